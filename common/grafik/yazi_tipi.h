#pragma once

// Inside the chart layer: the chart font (DejaVu Sans), text measures in points and the placement
// of a text box as the plotting library aligns it.

#include "common/grafik/figur.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPaintDevice;

namespace grafik::ic {

// Measures of one line of text in points, as the library takes them: `genislik` the advance width,
// `yukseklik` and `inis` (h and d) the ink height and the ink depth below the baseline, each at
// least those of "lp", so that every line has the same room for ascenders and descenders.
struct MetinOlcusu {
    double genislik = 0.0;
    double yukseklik = 0.0;
    double inis = 0.0;
};

MetinOlcusu metin_olc(const QString& metin, const Yazi& yazi);

// The chart font at `piksel` pixels per em for `aygit` (fractional sizes kept), unhinted so that
// widths scale with the size as they were measured.
QFont yazi_tipi(const Yazi& yazi, double piksel, const QPaintDevice* aygit);

// A text placed in points (y upwards): the start of its baseline, its rotation and its box.
struct MetinYeri {
    QPointF taban_basi;
    double donme_derece = 0.0;
    QRectF kutu;  // axis-aligned box of the rotated text, y upwards (top() is the lower edge)
};

// Places a text with its anchor at `capa` (points). capa_modu false: the library's
// rotation_mode "default" (the box of the rotated text is aligned); true: "anchor" (aligned first,
// then rotated about the anchor), which the library uses for axis names.
MetinYeri metin_yerlestir(const QString& metin, const Yazi& yazi, QPointF capa, YatayHiza yatay,
                          DikeyHiza dikey, double donme_derece, bool capa_modu);

}  // namespace grafik::ic
