#pragma once

#include <QImage>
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
// megapixels (16320 x 12240). Beyond it a file counts as unreadable.
inline constexpr std::int64_t NESNE_RESMI_EN_FAZLA_PIKSEL = 200'000'000;
// Up to this size a picture is decoded whole and resized from its full pixels (4 bytes a pixel,
// at most two copies alive). A larger JPEG, PNG or BMP is read row by row and averaged into
// boxes on the way, so that no full-size copy is held (nesne_buyuk_resim.h).
inline constexpr std::int64_t NESNE_RESMI_TAM_COZUM_SINIRI = 32'000'000;
inline constexpr int NESNE_RESMI_KENARI = 100;

struct ResimCozumIzi;

// Any picture to `genislik` x `yukseklik` (the aspect ratio is not kept); result ARGB32, not
// premultiplied. A picture already of that size comes back as it is (converted to ARGB32).
QImage lanczos_boyutlandir(QImage kaynak, int genislik, int yukseklik);

// Reads the file at `yol`, converts it to RGBA and resizes it to 100 x 100. Raises ResimHatasi
// when the path is a folder, the file is no picture that can be read, or it is too large.
// `iz`, when given, records how the pixels were read.
QImage nesne_resmi_oku(const QString& yol, ResimCozumIzi* iz = nullptr);
