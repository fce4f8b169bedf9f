#pragma once

#include <QString>
#include <QStringList>

// Worksheet fonts. A font is known to the canvas by a name, as ReportLab's registerFont:
// "Arial" / "Arial-Bold" when the system has arial.ttf and arialbd.ttf, otherwise
// "Helvetica" / "Helvetica-Bold", which are Liberation Sans (fonts-liberation2) loaded by file,
// metric-compatible with Helvetica, and always available. Every font is embedded in the PDF.
// A font file is read once per process; the choice is made again for every worksheet.

// The two names a worksheet writes with (regular and bold).
struct CalismaFontlari {
    QString normal;  // "Arial" or "Helvetica": date, footer, page label, cells, question texts
    QString kalin;   // "Arial-Bold" or "Helvetica-Bold": name/class, lesson/topic, stem, labels
};

// Step 1 of every worksheet: register "Arial" from arial.ttf, then "Arial-Bold" from
// arialbd.ttf, found by file name in any letter case in `klasorler` and their sub-folders;
// when either is missing or unusable, the Helvetica pair, silently.
CalismaFontlari calisma_fontlarini_kaydet();  // the platform's font folders (platform/font_klasorleri.h)
CalismaFontlari calisma_fontlarini_kaydet(const QStringList& klasorler);

// The first file named `dosya_adi` (letter case ignored) in `klasorler`, searched in order,
// each with its sub-folders; empty when there is none.
QString font_dosyasi_bul(const QString& dosya_adi, const QStringList& klasorler);

// registerFont(TTFont(ad, dosya)): makes `ad` usable by the canvas. Raises PdfHatasi when the
// file is missing or not a usable TrueType font. Registering a name again with another file
// replaces it.
void ttf_fontu_kaydet(const QString& ad, const QString& dosya);
bool font_kayitli(const QString& ad);

// stringWidth(metin, font, boyut): the advance width in points, design metrics, no kerning
// (as ReportLab measures). Raises PdfHatasi for an unknown font.
double metin_genisligi(const QString& metin, const QString& font, double boyut);
// The font's ascent in points at `boyut` (ReportLab's getAscentDescent: the TrueType hhea
// ascender; Helvetica's 718/1000 for the Helvetica pair).
double font_yuksekligi(const QString& font, double boyut);
