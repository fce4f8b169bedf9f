#pragma once

// Inside the worksheet layer: a PNG that PDF can take as it is (8-bit RGB or grey, not
// interlaced, no transparency) goes into the file without being decoded and compressed again.
// Its zlib stream with PNG's per-row filters is what a PDF image with /Predictor 15 holds.
// Qt's writer cannot be given such data, so the canvas draws a tiny placeholder picture at the
// same place (Qt writes the placement) and, once Qt has finished, the placeholder's image object
// is replaced by the PNG's data and the cross-reference table is shifted to match.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <map>
#include <optional>

namespace pdf_ic {

struct DogrudanPng {
    int genislik = 0;
    int yukseklik = 0;
    int renk = 3;     // colour components: 3 RGB, 1 grey
    QByteArray zlib;  // the IDAT chunks' data, concatenated
};

// The file's bytes as a PNG that PDF takes unchanged, or nothing for anything else (another
// format, palette, alpha or tRNS, 16-bit, interlaced, colour profile or gamma, a damaged chunk).
std::optional<DogrudanPng> dogrudan_png(const QByteArray& dosya);

// A 3 x 1 RGB picture whose pixels spell `no`; never grey, so Qt keeps it as it is.
QImage yer_tutucu(std::uint32_t no);

// Qt's finished PDF with every placeholder of `resimler` (by number) replaced by its PNG.
// Nothing when the file is not laid out as expected or a placeholder is missing or repeated.
std::optional<QByteArray> yer_tutuculari_degistir(const QByteArray& pdf,
                                                  const std::map<std::uint32_t, DogrudanPng>& resimler);

}  // namespace pdf_ic
