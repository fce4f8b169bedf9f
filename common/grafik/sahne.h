#pragma once

// Inside the chart layer: a figure laid out for one size, as a list of drawing items in points
// (y upwards, origin at the figure's bottom-left corner) in drawing order, with the boxes that
// the library's tight layout and tight bounding box are made of. Painting, the tight box and the
// tight layout all read the same scene, so what is measured is what is drawn.

#include "common/grafik/figur.h"
#include "common/grafik/yazi_tipi.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace grafik::ic {

// A path filled and/or stroked (transparent colours are skipped).
struct YolOgesi {
    QPainterPath yol;
    QColor dolgu = Qt::transparent;
    QColor kenar = Qt::transparent;
    double kalinlik_pt = 0.0;
    CizgiStili stil = CizgiStili::duz;
    Qt::PenJoinStyle birlesim = Qt::MiterJoin;
    Qt::PenCapStyle uc = Qt::FlatCap;
};

struct MetinOgesi {
    QString metin;
    Yazi yazi;
    MetinYeri yer;
};

// Markers: one outline repeated at many places. The places stay in the figure (`kaynak`) and are
// mapped on the fly from data to points, x_pt = ax * x + bx, y_pt = ay * y + by.
struct IsaretOgesi {
    const Isaretler* kaynak = nullptr;
    QPainterPath sablon;   // the marker outline in points, centred on (0, 0)
    double yaricap_pt = 0; // half of the outline's extent plus half the edge width
    double ax = 1, bx = 0, ay = 1, by = 0;
    QColor dolgu, kenar;
    double kalinlik_pt = 0;
    Qt::PenJoinStyle birlesim = Qt::MiterJoin;
};

struct ResimOgesi {
    QImage resim;
    QRectF kutu;  // points, y upwards
    double alfa = 1.0;
};

// A run of pictures. As for markers the places stay in data units and are mapped on the fly, by
// the very arithmetic a single picture's box is made with: copy k is centred at
// (ax * x + bx, ay * y + by) for (x, y) = ilk + adim * k, and is genislik x yukseklik points.
struct ResimDizisiOgesi {
    QImage resim;
    QPointF ilk, adim;
    std::int64_t adet = 0;
    double ax = 1, bx = 0, ay = 1, by = 0;
    double genislik_pt = 0, yukseklik_pt = 0;
    double alfa = 1.0;

    QRectF kutu(std::int64_t k) const {
        const QPointF v = k == 0 ? ilk : ilk + adim * static_cast<double>(k);
        const QPointF m(ax * v.x() + bx, ay * v.y() + by);
        return QRectF(m.x() - genislik_pt / 2, m.y() - yukseklik_pt / 2, genislik_pt, yukseklik_pt);
    }
};

struct Oge {
    std::variant<YolOgesi, MetinOgesi, IsaretOgesi, ResimOgesi, ResimDizisiOgesi> icerik;
    bool kirp = false;  // clipped to the axes rectangle
};

struct Sahne {
    double genislik_pt = 0;
    double yukseklik_pt = 0;
    QColor arka_plan = Qt::white;
    bool eksen_var = false;
    QRectF eksen_kutusu;  // points, y upwards: left(), top() is the bottom edge
    QColor eksen_arka_plani = Qt::white;
    std::vector<Oge> ogeler;
    // The axes' tight box (axes, axis decorations, visible spines, unclipped artists) and the
    // figure's (that and the figure texts); invalid when there is nothing.
    QRectF eksen_siki_kutusu;
    QRectF siki_kutu;
};

Sahne sahne_kur(const Figur& figur, double genislik_inc, double yukseklik_inc);

// Paints a scene: the figure's top-left corner at `orijin` (painter coordinates), `olcek` pixels
// per point (dpi / 72). Nothing outside `gorunur` (painter coordinates) is drawn, which is what
// keeps 10^9 markers cheap. The figure background is not filled here. Returns the number of
// drawing calls made (paths, markers, texts, pictures).
std::int64_t sahne_boya(QPainter& painter, const Sahne& sahne, QPointF orijin, double olcek, const QRectF& gorunur);

// The scene's tight box in inches from the figure's top-left corner (y downwards); the whole
// figure when nothing is drawn.
QRectF siki_kutu_inc(const Sahne& sahne);

// Automatic tick positions (the library's AutoLocator for an axis `uzunluk_pt` long).
std::vector<double> otomatik_tikler(double alt, double ust, double uzunluk_pt, double yazi_pt, bool x_ekseni);
// Tick values as the library's ScalarFormatter writes them (same decimals for all, U+2212 minus).
std::vector<QString> tik_yazilari(const std::vector<double>& degerler);

}  // namespace grafik::ic
