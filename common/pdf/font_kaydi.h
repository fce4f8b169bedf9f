#pragma once

#include <QRawFont>
#include <QString>

// Inside the worksheet layer only: the loaded face behind a registered font name, at a pixel
// size of its own units per em, so that its advances are the exact design units of the file
// (ReportLab measures with them: width = advance / unitsPerEm x size). The face
// comes from the font database entry that addApplicationFont made for the file, which keeps the
// file name: that is what lets QPdfWriter embed it (a QRawFont read from bytes would be drawn
// as outlines, and its text could not be extracted).
struct FontKaydi {
    QString ad;     // registered name, "Arial-Bold"
    QString dosya;  // the TrueType file
    QRawFont ham;   // pixel size = birim
    double birim = 1000;  // units per em
};

// Raises PdfHatasi for a name that is not registered. "Helvetica" and "Helvetica-Bold" are
// registered on first use.
const FontKaydi& font_kaydi(const QString& ad);
