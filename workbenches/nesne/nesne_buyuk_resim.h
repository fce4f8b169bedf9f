#pragma once

#include "workbenches/nesne/nesne_lanczos.h"
#include "workbenches/nesne/nesne_resim_basligi.h"
#include "workbenches/nesne/nesne_resim_dosyasi.h"
#include "workbenches/nesne/nesne_resim_sinirlari.h"

#include <QSize>

#include <cstdint>
#include <vector>

// Pictures beyond what is decoded whole (NESNE_RESMI_TAM_COZUM_SINIRI), up to 200 megapixels:
// a JPEG, PNG or BMP is read row by row (a JPEG at a reduced size through its own scaled
// decoding) and its rows are averaged into boxes as they come, so that memory stays a few
// megabytes whatever the picture's size. The Lanczos resize to 100 x 100 then starts from the
// averaged picture, which keeps at least ARA_EN_AZ_KENAR pixels on each side.

// Sums straight-alpha RGBA rows of a w x h picture into boxes of fx x fy pixels, premultiplied;
// the last column and row of boxes also take what is left over. Rows may come in any order
// (an interlaced PNG gives every pass as its own sparse rows).
class KutuOrtalayici {
public:
    KutuOrtalayici(int w, int h, int fx, int fy);
    // Box side for a picture side: as many pixels as keep at least ARA_EN_AZ_KENAR boxes.
    static int kutu_kenari(int kenar) { return kenar > ARA_EN_AZ_KENAR ? kenar / ARA_EN_AZ_KENAR : 1; }

    QSize boyut() const { return {ow_, oh_}; }
    std::int64_t bayt() const { return static_cast<std::int64_t>(toplam_.size()) * sizeof(std::uint32_t); }
    // Row y, every pixel; `bgra`: blue first, as Qt's 32-bit formats lie in memory here.
    void satir_ekle(int y, const std::uint8_t* rgba, bool bgra = false);
    // Row y, `adet` pixels at x0, x0 + adim, ...
    void seyrek_satir_ekle(int y, const std::uint8_t* rgba, int x0, int adim, int adet);
    CarpilmisResim bitir() const;

private:
    int w_, h_, fx_, fy_, ow_, oh_;
    std::vector<std::uint32_t> toplam_;  // r, g, b, a sums per box
};

// Reads the picture in `dosya` (a JPEG, PNG or BMP as `tur` says, `boyut` as its header gives)
// into an averaged picture of at least ARA_EN_AZ_KENAR pixels a side (or the picture's side).
// Raises ResimHatasi when it cannot be read, also when the file shrinks while it is read.
CarpilmisResim buyuk_resmi_oku(ResimDosyasi& dosya, ResimTuru tur, QSize boyut, ResimCozumIzi* iz);
