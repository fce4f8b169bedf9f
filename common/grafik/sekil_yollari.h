#pragma once

// Inside the chart layer: the outlines of markers and arrows in points, y upwards, as the
// plotting library builds them.

#include "common/grafik/figur.h"

#include <QPainterPath>

namespace grafik::ic {

// The marker outline for a marker of size 1 point (sqrt of the area), centred on (0, 0).
QPainterPath isaret_yolu(Isaret sekil);
// Whether the library joins the marker's edge with mitres (polygons) or round (circle).
bool isaret_koseli(Isaret sekil);

// The outlines of an arrow whose ends are already in points. `dolu` is the part that is filled
// and stroked ("Simple"), `cizgi` the part that is only stroked ("->"). Both empty when the ends
// coincide after shrinking.
struct OkYollari {
    QPainterPath dolu;
    QPainterPath cizgi;
};

OkYollari ok_yollari(const Ok& ok, QPointF bas_pt, QPointF uc_pt);

}  // namespace grafik::ic
