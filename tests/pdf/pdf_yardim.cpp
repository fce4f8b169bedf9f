/*
 * Helpers for the PDF tests: write PDF bytes to disk and read them back, list a file's fonts
 * through poppler, find a word's baseline from its box, and read the pixel under a point in PDF
 * coordinates.
 */
#include "tests/pdf/pdf_yardim.h"

#include <QFile>

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>

// Returns an empty PdfBelge if the file cannot be opened or not every byte is written, so a failed
// write reads as an empty document.
PdfBelge pdf_bayt_oku(const QByteArray& pdf, const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {};
    f.close();
    return pdf_oku(yol);
}

// Example: a box with top 100 and height 22.88 gives 100 + 22.88 × 1854 / 2288 ≈ 118.54.
double taban_ustten(const QRectF& kutu) { return kutu.top() + kutu.height() * 1854.0 / (1854.0 + 434.0); }

std::vector<PdfFontu> pdf_fontlari(const QString& yol) {
    std::vector<PdfFontu> sonuc;
    // An unreadable file gives an empty list rather than a failure.
    std::unique_ptr<poppler::document> d(poppler::document::load_from_file(yol.toStdString()));
    if (!d) return sonuc;
    for (const auto& f : d->fonts()) sonuc.push_back({QString::fromStdString(f.name()), f.is_embedded()});
    return sonuc;
}

QColor nokta_rengi(const QImage& goruntu, double x, double y, double yukseklik, double dpi) {
    // Points to pixels, with y flipped from bottom-up to top-down; example: at 144 dpi on a page
    // 842 high, (10, 800) reads pixel (20, 84).
    const double o = dpi / 72.0;
    return goruntu.pixelColor(static_cast<int>(x * o), static_cast<int>((yukseklik - y) * o));
}
