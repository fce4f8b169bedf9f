#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

// Pictures beyond what is decoded whole (NESNE_RESMI_TAM_COZUM_SINIRI), up to 200 megapixels:
// a JPEG, PNG or BMP is read row by row (a JPEG at a reduced size through its own scaled
// decoding) and its rows are averaged into boxes as they come, so that memory stays a few
// megabytes whatever the picture's size. The Lanczos resize to 100 x 100 then starts from the
// averaged picture, which keeps at least ARA_EN_AZ_KENAR pixels on each side: four times what
// is shown, so the box average takes nothing visible away.

inline constexpr int ARA_EN_AZ_KENAR = 400;
// What libjpeg may hold for a progressive JPEG, which keeps every coefficient of the whole
// picture until its last scan (2 bytes each): about 3 bytes a pixel at 4:2:0, 6 at 4:4:4.
inline constexpr std::int64_t JPEG_KATSAYI_BUTCESI = 640LL * 1024 * 1024;
// Most scans a JPEG may have. Encoders write 1 to 4 (sequential) or about 10 (progressive), a few
// dozen at most; each scan makes the decoder pass over every coefficient of the picture again,
// so a small file of thousands of empty scans would keep it busy for minutes.
inline constexpr int JPEG_EN_FAZLA_TARAMA = 100;

// Premultiplied RGBA, 4 bytes a pixel, rows packed.
struct CarpilmisResim {
    int w = 0, h = 0;
    std::vector<std::uint8_t> p;
};

// How a picture's pixels were read: whole (as a small picture) or reduced, at what size the
// decoder gave them, the size handed to the resize, and the largest pixel memory held at once
// by the reading (decoder rows or band, box sums; not the decoder's own tables). For a JPEG also
// the scans counted before decoding (the count stops one past JPEG_EN_FAZLA_TARAMA).
struct ResimCozumIzi {
    bool kucultuldu = false;
    QSize cozulen;
    QSize ara;
    std::int64_t en_buyuk_tampon_bayt = 0;
    int jpeg_taramasi = 0;
};

// a * b / 255 rounded, as the imaging libraries premultiply.
inline std::uint8_t carp255(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return static_cast<std::uint8_t>(((t >> 8) + t) >> 8);
}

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

// The first bytes of a file tell which of the three readers fits; empty for anything else.
QByteArray buyuk_resim_bicimi(const QString& yol);

// The size a PNG or BMP header gives (a BMP stored top row first has a negative height there: its
// size is the same picture's); invalid for another kind or a header that gives none.
QSize baslik_boyutu(const QString& yol, const QByteArray& bicim);

// The scans of the JPEG at `yol`, found by walking its markers up to the end of the picture
// without decoding anything; the count stops at `sinir` + 1.
int jpeg_taramalarini_say(const QString& yol, int sinir);

// Reads the picture at `yol` (JPEG, PNG or BMP as `bicim` says, `boyut` as its header gives)
// into an averaged picture of at least ARA_EN_AZ_KENAR pixels a side (or the picture's side).
// Raises ResimHatasi when it cannot be read.
CarpilmisResim buyuk_resmi_oku(const QString& yol, const QByteArray& bicim, QSize boyut, ResimCozumIzi* iz);

// The Lanczos resize of nesne_resmi.h from premultiplied pixels; result ARGB32, straight alpha.
QImage lanczos_carpilmistan(CarpilmisResim t, int genislik, int yukseklik);
