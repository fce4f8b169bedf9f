#pragma once

// Export of a figure to a PNG picture, as savefig(path, dpi=..., bbox_inches="tight") does:
// the figure is rendered at `dpi`, cropped to its tight bounding box widened by `bosluk_inc`
// (pad_inches) on every side, on a white background. The pixel size is the box size in inches
// times dpi, truncated (as the library's Agg canvas). Sizes are bounded: when the picture would
// exceed PngAyarlari::en_fazla_piksel pixels (or 32767 on a side) the dpi is lowered until it fits,
// so no figure can exhaust memory or take long.

#include "common/grafik/figur.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

namespace grafik {

struct PngAyarlari {
    double dpi = 300.0;
    bool siki = true;           // bbox_inches="tight"; false: the whole figure
    double bosluk_inc = 0.1;    // pad_inches, with `siki` only
    // Export at another figure size (set_size_inches before savefig), in inches; the axes keep
    // their fractions. The figure given is not changed.
    std::optional<QSizeF> boyut_inc;
    std::int64_t en_fazla_piksel = 25'000'000;
};

// The rendered picture (ARGB32, opaque white background).
QImage png_goruntusu(const Figur& figur, const PngAyarlari& ayarlar = {});

// Writes the picture as a PNG file at `yol`; throws std::runtime_error when the file cannot be written.
void png_kaydet(const Figur& figur, const QString& yol, const PngAyarlari& ayarlar = {});

}  // namespace grafik
