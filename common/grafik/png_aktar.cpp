#include "common/grafik/png_aktar.h"

#include "common/dosya_yazimi.h"
#include "common/grafik/png_kodla.h"
#include "common/grafik/sahne.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace grafik {

namespace {

// Qt's raster painter works in 16-bit device coordinates on a side.
constexpr double en_uzun_kenar = 32767.0;

}  // namespace

namespace {

// What one export draws: the scene, the box in inches and the pixel size at the final dpi.
struct AktarimPlani {
    ic::Sahne sahne;
    QRectF kutu;
    double dpi = 100;
    int w = 1, h = 1;
};

AktarimPlani cizim_hazirla(const Figur& figur, const PngAyarlari& ayarlar) {
    double W = figur.genislik_inc(), H = figur.yukseklik_inc();
    if (ayarlar.boyut_inc) {
        W = ayarlar.boyut_inc->width();
        H = ayarlar.boyut_inc->height();
    }
    if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H))
        throw std::invalid_argument("figure size must be positive and finite");
    AktarimPlani c{ic::sahne_kur(figur, W, H), QRectF(0, 0, W, H), 100, 1, 1};
    c.dpi = ayarlar.dpi > 0 && std::isfinite(ayarlar.dpi) ? ayarlar.dpi : 100.0;
    if (ayarlar.siki) {
        const double p = std::isfinite(ayarlar.bosluk_inc) ? ayarlar.bosluk_inc : 0.0;
        c.kutu = ic::siki_kutu_inc(c.sahne).adjusted(-p, -p, p, p);
    }
    // Bounded: a figure that would make too many pixels is rendered at a lower dpi.
    const double sinir = ayarlar.en_fazla_piksel > 0 ? static_cast<double>(ayarlar.en_fazla_piksel) : 25e6;
    const double piksel = c.kutu.width() * c.dpi * c.kutu.height() * c.dpi;
    if (piksel > sinir) c.dpi *= std::sqrt(sinir / piksel);
    const double kenar = std::max(c.kutu.width(), c.kutu.height()) * c.dpi;
    if (kenar > en_uzun_kenar) c.dpi *= en_uzun_kenar / kenar;

    // The library's Agg canvas truncates the box's size in pixels.
    c.w = std::max(1, static_cast<int>(c.kutu.width() * c.dpi));
    c.h = std::max(1, static_cast<int>(c.kutu.height() * c.dpi));
    return c;
}

void ciz(const Figur& figur, const AktarimPlani& c, QImage& resim) {
    if (resim.isNull()) throw std::runtime_error("not enough memory for the picture");
    const int dpm = static_cast<int>(std::lround(c.dpi / 0.0254));
    resim.setDotsPerMeterX(dpm);
    resim.setDotsPerMeterY(dpm);
    resim.fill(figur.arka_plan.alpha() == 255 ? figur.arka_plan : QColor(Qt::white));
    QPainter p(&resim);
    ic::sahne_boya(p, c.sahne, QPointF(-c.kutu.left() * c.dpi, -c.kutu.top() * c.dpi), c.dpi / 72.0,
                   QRectF(0, 0, c.w, c.h));
}

// The pixels of the last export, kept for the next one: a 300-dpi chart is tens of megabytes,
// and fresh pages for them cost more than drawing and compressing it. Only the GUI thread exports.
constexpr std::size_t TUTULAN_EN_FAZLA = 64u * 1024 * 1024;

std::vector<uchar>& piksel_tamponu() {
    static std::vector<uchar> tampon;
    return tampon;
}

}  // namespace

QImage png_goruntusu(const Figur& figur, const PngAyarlari& ayarlar) {
    const AktarimPlani c = cizim_hazirla(figur, ayarlar);
    QImage resim(c.w, c.h, QImage::Format_ARGB32_Premultiplied);
    ciz(figur, c, resim);
    return resim;
}

void png_kaydet(const Figur& figur, const QString& yol, const PngAyarlari& ayarlar) {
    const AktarimPlani c = cizim_hazirla(figur, ayarlar);
    std::vector<uchar>& tampon = piksel_tamponu();
    const std::size_t gerekli = std::size_t(c.w) * std::size_t(c.h) * 4;
    if (tampon.size() < gerekli) {
        tampon.clear();
        tampon.shrink_to_fit();
        tampon.resize(gerekli);
    }
    QByteArray veri;
    {
        QImage resim(tampon.data(), c.w, c.h, c.w * 4, QImage::Format_ARGB32_Premultiplied);
        ciz(figur, c, resim);
        veri = ic::png_kodla(resim);
    }
    // An unusually large picture is not kept.
    if (tampon.size() > TUTULAN_EN_FAZLA) {
        tampon.clear();
        tampon.shrink_to_fit();
    }
    if (const auto hata = butun_yaz(yol, veri))
        throw std::runtime_error(("cannot write " + yol + ": " + hata->metin).toStdString());
}

}  // namespace grafik
