/*
 * Reads a PDF through poppler's C++ API into a PdfBelge for checks: whether it opened, its page
 * count, its font names, each page's physical-layout text, and per page the words with their
 * boxes, which bul searches. sayfa_goruntusu reloads the file and renders a single page to an
 * ARGB32 image.
 */
#include "tests/destek/pdf_okuyucu.h"

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <memory>

namespace {
// Goes through UTF-8 so that non-ASCII characters survive the conversion.
QString q(const poppler::ustring& s) {
    auto b = s.to_utf8();
    return QString::fromUtf8(b.data(), static_cast<int>(b.size()));
}
}  // namespace

std::vector<QRectF> PdfBelge::bul(int sayfa, const QString& metin) const {
    std::vector<QRectF> sonuc;
    // An out-of-range page, including any page of a document that failed to open, gives no boxes.
    if (sayfa < 0 || sayfa >= static_cast<int>(kelimeler.size())) return sonuc;
    for (const auto& k : kelimeler[sayfa])
        if (k.metin == metin) sonuc.push_back(k.kutu);
    return sonuc;
}

PdfBelge pdf_oku(const QString& yol) {
    PdfBelge b;
    std::unique_ptr<poppler::document> d(poppler::document::load_from_file(yol.toStdString()));
    // A missing, unreadable or locked file leaves acildi false and every list empty.
    if (!d || d->is_locked()) return b;
    b.acildi = true;
    b.sayfa_sayisi = d->pages();
    for (const auto& f : d->fonts()) b.fontlar << QString::fromStdString(f.name());
    for (int i = 0; i < b.sayfa_sayisi; ++i) {
        std::unique_ptr<poppler::page> p(d->create_page(i));
        auto r = p->page_rect();
        // Overwritten on each page, so the last page's size is what remains.
        b.sayfa_genisligi = r.width();
        b.sayfa_yuksekligi = r.height();
        // An empty rectangle asks for the whole page's text.
        b.sayfa_metinleri.push_back(q(p->text(poppler::rectf(), poppler::page::physical_layout)));
        std::vector<PdfKelime> ks;
        for (const auto& t : p->text_list()) {
            auto k = t.bbox();
            ks.push_back({q(t.text()), QRectF(k.x(), k.y(), k.width(), k.height())});
        }
        b.kelimeler.push_back(std::move(ks));
    }
    return b;
}

QImage sayfa_goruntusu(const QString& yol, int sayfa, double dpi) {
    std::unique_ptr<poppler::document> d(poppler::document::load_from_file(yol.toStdString()));
    // A failed load or a page past the end gives a null QImage.
    if (!d || sayfa >= d->pages()) return {};
    std::unique_ptr<poppler::page> p(d->create_page(sayfa));
    poppler::page_renderer r;
    r.set_image_format(poppler::image::format_argb32);
    // The same dpi on both axes: at 72, one point of the page becomes one pixel.
    const poppler::image g = r.render_page(p.get(), dpi, dpi);
    if (!g.is_valid()) return {};
    QImage q(reinterpret_cast<const uchar*>(g.const_data()), g.width(), g.height(), g.bytes_per_row(),
             QImage::Format_ARGB32);
    // The QImage only wraps poppler's buffer, which is freed when g goes out of scope, so a deep
    // copy is returned.
    return q.copy();
}
