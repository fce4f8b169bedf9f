#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <cstdint>
#include <stdexcept>

// The pictures of the picture pictograph: a file read as RGBA and resized to 100 x 100 pixels
// with Lanczos-3, as the classic imaging libraries resize (premultiplied alpha, separable passes
// horizontal then vertical, the filter's support widened by the scale when shrinking, 22-bit
// fixed-point weights, 8-bit results between the passes).

class ResimHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest picture that is read (by the size its header gives): phone and camera photos reach 200
// megapixels (16320 x 12240). Beyond it, or beyond the longest side, a file is refused as too
// large before anything is decoded.
inline constexpr std::int64_t NESNE_RESMI_EN_FAZLA_PIKSEL = 200'000'000;
// Widest or tallest picture (libpng's own default limit, applied to every kind alike).
inline constexpr int NESNE_RESMI_EN_UZUN_KENAR = 1'000'000;
// A picture whose full decoding takes at most this many bytes (32 megapixels at 4 bytes a pixel;
// fewer at 8, as a 16-bit PNG is decoded) is decoded whole and resized from its full pixels, at
// most two copies alive. A larger JPEG, PNG or BMP is read row by row and averaged into boxes on
// the way, so that no full-size copy is held (nesne_buyuk_resim.h).
inline constexpr std::int64_t NESNE_RESMI_TAM_COZUM_SINIRI = 32'000'000;
inline constexpr std::int64_t NESNE_RESMI_TAM_COZUM_BAYTI = NESNE_RESMI_TAM_COZUM_SINIRI * 4;
inline constexpr int NESNE_RESMI_KENARI = 100;
// Qt's decoder allocation limit in MiB. It counts at least 4 bytes a pixel; the largest picture it
// decodes whole for us is a 200-megapixel RLE BMP (held at one byte a pixel, nesne_buyuk_resim.cpp).
// Pictures read whole otherwise stay within NESNE_RESMI_TAM_COZUM_BAYTI by the check made before.
inline constexpr int NESNE_RESMI_AYIRMA_SINIRI_MIB =
    static_cast<int>((NESNE_RESMI_EN_FAZLA_PIKSEL * 4 + (1 << 20) - 1) / (1 << 20));

// The limit is one setting for the whole process: set once where the program starts (and where
// the tests and benchmarks start, so that they read pictures as the program does).
inline void resim_ayirma_sinirini_kur() { QImageReader::setAllocationLimit(NESNE_RESMI_AYIRMA_SINIRI_MIB); }

struct ResimCozumIzi;

// Any picture to `genislik` x `yukseklik` (the aspect ratio is not kept); result ARGB32, not
// premultiplied. A picture already of that size comes back as it is (converted to ARGB32).
QImage lanczos_boyutlandir(QImage kaynak, int genislik, int yukseklik);

// Reads the file at `yol`, converts it to RGBA and resizes it to 100 x 100. Raises ResimHatasi
// when the path is a folder, the file is no picture that can be read, or it is too large.
// `iz`, when given, records how the pixels were read.
QImage nesne_resmi_oku(const QString& yol, ResimCozumIzi* iz = nullptr);

// The two reports of a picture that is not drawn, the path quoted as the file dialog gave it.
ResimHatasi okunamayan_resim(const QString& yol);
ResimHatasi cok_buyuk_resim(const QString& yol, QSize boyut);
