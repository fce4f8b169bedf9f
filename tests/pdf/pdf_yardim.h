#pragma once

#include "tests/destek/pdf_okuyucu.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

// Helpers of the worksheet-layer tests: read bytes back, find baselines, render pixels.

// Writes `pdf` to `yol` and reads it back.
PdfBelge pdf_bayt_oku(const QByteArray& pdf, const QString& yol);

// The baseline of a word as poppler boxes it, in points from the page's top edge: poppler spans
// a word from the font's ascent above the baseline to its descent below (Liberation Sans /
// Arial: 1854 and 434 of 2048).
double taban_ustten(const QRectF& kutu);

// The names of the fonts in the file and whether each is embedded.
struct PdfFontu {
    QString ad;
    bool gomulu = false;
};
std::vector<PdfFontu> pdf_fontlari(const QString& yol);

// The pixel under the point (x, y) in points from the bottom-left corner, on an image of a page
// `yukseklik` points high rendered at `dpi`.
QColor nokta_rengi(const QImage& goruntu, double x, double y, double yukseklik, double dpi);
