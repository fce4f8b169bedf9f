#pragma once

#include "workbenches/nesne/nesne_resim_sinirlari.h"

#include <QImage>

#include <cstdint>
#include <vector>

// The resize of the pictograph's pictures: Lanczos-3 as the classic imaging libraries resize
// (premultiplied alpha, separable passes horizontal then vertical, the filter's support widened
// by the scale when shrinking, 22-bit fixed-point weights, 8-bit results between the passes).

// Premultiplied RGBA, 4 bytes a pixel, rows packed.
struct CarpilmisResim {
    int w = 0, h = 0;
    std::vector<std::uint8_t> p;
};

// a * b / 255 rounded, as the imaging libraries premultiply.
inline std::uint8_t carp255(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return static_cast<std::uint8_t>(((t >> 8) + t) >> 8);
}

// Any picture to `genislik` x `yukseklik` (the aspect ratio is not kept); result ARGB32, not
// premultiplied. A picture already of that size comes back as it is (converted to ARGB32).
// Raises ResimHatasi when memory runs out.
QImage lanczos_boyutlandir(QImage kaynak, int genislik, int yukseklik);

// The same from premultiplied pixels.
QImage lanczos_carpilmistan(CarpilmisResim t, int genislik, int yukseklik);
