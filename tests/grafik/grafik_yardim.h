#pragma once

// Helpers of the chart layer's tests: painting a figure into a picture and reading pixels back,
// and the two sample charts of the reference renderings (bar chart 2670 x 1463, shape chart
// 2921 x 791 pixels when exported), built the way the bar and shape workbenches draw them.

#include "common/grafik/figur.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <cstdint>

namespace grafik_test {

// The figure painted at `dpi` into a picture of its own size (W x dpi by H x dpi pixels);
// `cizim`, when given, receives the number of drawing calls the painting made.
inline QImage ciz(const grafik::Figur& f, double dpi, std::int64_t* cizim = nullptr) {
    QImage resim(static_cast<int>(std::lround(f.genislik_inc() * dpi)),
                 static_cast<int>(std::lround(f.yukseklik_inc() * dpi)), QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::magenta);
    QPainter p(&resim);
    const std::int64_t n = f.paint(p, QRectF(resim.rect()), dpi);
    if (cizim) *cizim = n;
    return resim;
}

// Inked area in pixels: each pixel counts by how far it is from white in its green channel (a
// red, blue or black fill on white counts fully), so antialiased edges count by their coverage.
inline double murekkep(const QImage& resim, QRect alan = QRect()) {
    if (alan.isNull()) alan = resim.rect();
    double toplam = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x) toplam += (255 - qGreen(resim.pixel(x, y))) / 255.0;
    return toplam;
}

// Pixels close to a colour (each channel within `tolerans`).
inline int renkli_piksel(const QImage& resim, QColor renk, int tolerans = 10, QRect alan = QRect()) {
    if (alan.isNull()) alan = resim.rect();
    int n = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x) {
            const QRgb p = resim.pixel(x, y);
            if (std::abs(qRed(p) - renk.red()) <= tolerans && std::abs(qGreen(p) - renk.green()) <= tolerans &&
                std::abs(qBlue(p) - renk.blue()) <= tolerans)
                ++n;
        }
    return n;
}

// The bounding rectangle of the pixels darker than `esik` (grey level), or a null rect.
inline QRect koyu_alan(const QImage& resim, int esik = 128, QRect alan = QRect()) {
    if (alan.isNull()) alan = resim.rect();
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (qGray(resim.pixel(x, y)) < esik) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The bounding rectangle of the pixels close to a colour, or a null rect.
inline QRect renk_alani(const QImage& resim, QColor renk, int tolerans = 10) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QRgb p = resim.pixel(x, y);
            if (std::abs(qRed(p) - renk.red()) <= tolerans && std::abs(qGreen(p) - renk.green()) <= tolerans &&
                std::abs(qBlue(p) - renk.blue()) <= tolerans) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// A bare axes filling the figure: no spines, no ticks, fixed limits.
inline grafik::Eksen& bos_eksen(grafik::Figur& f, double x0, double x1, double y0, double y1) {
    grafik::Eksen& ax = f.eksen();
    ax.konum = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) ax.kenar(static_cast<grafik::Taraf>(i)).gorunur = false;
    ax.x.tikler = std::vector<double>{};
    ax.y.tikler = std::vector<double>{};
    ax.x_araligi_ayarla(x0, x1);
    ax.y_araligi_ayarla(y0, y1);
    return ax;
}

grafik::Figur ornek_sutun_grafigi();
grafik::Figur ornek_sekil_grafigi();

}  // namespace grafik_test
