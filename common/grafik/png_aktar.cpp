#include "common/grafik/png_aktar.h"

#include "common/grafik/png_kodla.h"
#include "common/grafik/sahne.h"

#include <QFile>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace grafik {

namespace {

// Qt's raster painter works in 16-bit device coordinates on a side.
constexpr double en_uzun_kenar = 32767.0;

}  // namespace

QImage png_goruntusu(const Figur& figur, const PngAyarlari& ayarlar) {
    double W = figur.genislik_inc(), H = figur.yukseklik_inc();
    if (ayarlar.boyut_inc) {
        W = ayarlar.boyut_inc->width();
        H = ayarlar.boyut_inc->height();
    }
    if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H))
        throw std::invalid_argument("figure size must be positive and finite");
    double dpi = ayarlar.dpi > 0 && std::isfinite(ayarlar.dpi) ? ayarlar.dpi : 100.0;

    const ic::Sahne sahne = ic::sahne_kur(figur, W, H);
    QRectF kutu(0, 0, W, H);
    if (ayarlar.siki) {
        const double p = std::isfinite(ayarlar.bosluk_inc) ? ayarlar.bosluk_inc : 0.0;
        kutu = ic::siki_kutu_inc(sahne).adjusted(-p, -p, p, p);
    }
    // Bounded: a figure that would make too many pixels is rendered at a lower dpi.
    const double sinir = ayarlar.en_fazla_piksel > 0 ? static_cast<double>(ayarlar.en_fazla_piksel) : 25e6;
    const double piksel = kutu.width() * dpi * kutu.height() * dpi;
    if (piksel > sinir) dpi *= std::sqrt(sinir / piksel);
    const double kenar = std::max(kutu.width(), kutu.height()) * dpi;
    if (kenar > en_uzun_kenar) dpi *= en_uzun_kenar / kenar;

    // The library's Agg canvas truncates the box's size in pixels.
    const int w = std::max(1, static_cast<int>(kutu.width() * dpi));
    const int h = std::max(1, static_cast<int>(kutu.height() * dpi));
    QImage resim(w, h, QImage::Format_ARGB32_Premultiplied);
    if (resim.isNull()) throw std::runtime_error("not enough memory for the picture");
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    resim.setDotsPerMeterX(dpm);
    resim.setDotsPerMeterY(dpm);
    resim.fill(figur.arka_plan.alpha() == 255 ? figur.arka_plan : QColor(Qt::white));
    {
        QPainter p(&resim);
        ic::sahne_boya(p, sahne, QPointF(-kutu.left() * dpi, -kutu.top() * dpi), dpi / 72.0, QRectF(0, 0, w, h));
    }
    return resim;
}

void png_kaydet(const Figur& figur, const QString& yol, const PngAyarlari& ayarlar) {
    const QByteArray veri = ic::png_kodla(png_goruntusu(figur, ayarlar));
    QFile dosya(yol);
    if (veri.isEmpty() || !dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        dosya.write(veri) != veri.size() || !dosya.flush())
        throw std::runtime_error(("cannot write " + yol + ": " + dosya.errorString()).toStdString());
}

}  // namespace grafik
