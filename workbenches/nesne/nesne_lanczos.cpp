/*
 * Resizes a picture with a Lanczos filter of radius 3 in two separable passes over premultiplied
 * RGBA bytes. lanczos_boyutlandir premultiplies into a CarpilmisResim. lanczos_carpilmistan runs
 * the horizontal pass, then the vertical one, skipping either when that size already matches, and
 * returns straight-alpha ARGB32. Each pass first computes, per output column or row, which input
 * pixels to read and their fixed-point weights, then sums the four channels in 32-bit integers.
 */
#include "workbenches/nesne/nesne_lanczos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// 22 fraction bits, so a weight of 1.0 is 4194304 and a 255 sample at full weight sums to about
// 1.07e9, within int32.
constexpr int HASSASIYET = 32 - 8 - 2;  // fixed-point bits of a weight
constexpr double LANCZOS_DESTEGI = 3.0;

double sinc(double x) {
    if (x == 0.0) return 1.0;
    x *= M_PI;
    return std::sin(x) / x;
}

double lanczos(double x) { return (-3.0 <= x && x < 3.0) ? sinc(x) * sinc(x / 3.0) : 0.0; }

// Weights of one pass: for every output pixel the first input pixel, how many are used and
// their fixed-point weights (`boy` slots per output pixel).
struct Agirliklar {
    int boy = 0;
    std::vector<int> ilk;
    std::vector<int> adet;
    std::vector<std::int32_t> k;
};

// Downscaling widens the filter by the ratio: 400 to 100 px gives olcek 4, destek 12 and boy 25
// slots per output pixel; upscaling keeps filtre_olcegi at 1, so destek is 3 and boy 7.
Agirliklar agirliklari_hesapla(int girdi, int cikti) {
    const double olcek = static_cast<double>(girdi) / cikti;
    const double filtre_olcegi = std::max(olcek, 1.0);
    const double destek = LANCZOS_DESTEGI * filtre_olcegi;
    Agirliklar a;
    a.boy = static_cast<int>(std::ceil(destek)) * 2 + 1;
    a.ilk.resize(cikti);
    a.adet.resize(cikti);
    a.k.assign(static_cast<std::size_t>(cikti) * a.boy, 0);
    std::vector<double> w(a.boy);
    const double ss = 1.0 / filtre_olcegi;
    for (int xx = 0; xx < cikti; ++xx) {
        // For 400 to 100, xx = 0 has its centre at 2.0; int(-9.5) = -9 gives xmin 0, and xmax
        // becomes min(14, 400) - 0 = 14, a count from here on.
        const double merkez = (xx + 0.5) * olcek;
        const int xmin = std::max(static_cast<int>(merkez - destek + 0.5), 0);
        const int xmax = std::min(static_cast<int>(merkez + destek + 0.5), girdi) - xmin;
        double toplam = 0.0;
        for (int x = 0; x < xmax; ++x) {
            // Distance from the centre, scaled by 1 / filtre_olcegi: x = 0 above gives (0 - 2 +
            // 0.5) / 4 = -0.375.
            w[x] = lanczos((x + xmin - merkez + 0.5) * ss);
            toplam += w[x];
        }
        for (int x = 0; x < xmax; ++x) {
            // Normalised so the weights sum to 1 and a flat area keeps its value; a zero sum
            // leaves them raw.
            const double n = toplam != 0.0 ? w[x] / toplam : w[x];
            const double s = n * (1 << HASSASIYET);
            a.k[static_cast<std::size_t>(xx) * a.boy + x] = static_cast<std::int32_t>(s < 0 ? s - 0.5 : s + 0.5);
        }
        a.ilk[xx] = xmin;
        a.adet[xx] = xmax;
    }
    return a;
}

inline std::uint8_t kirp8(std::int32_t t) {
    const std::int32_t v = t >> HASSASIYET;  // arithmetic: rounds toward minus infinity
    // Clamped because the filter's negative lobes can push a sum below 0 or above 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// One output pixel: `adet` input pixels `adim` bytes apart, weighed by `k`, all four channels.
inline void agirlikli_topla(const std::uint8_t* p, std::size_t adim, const std::int32_t* k, int adet,
                            std::uint8_t* hedef) {
    // Each sum starts at half a unit (2^21), so the floor in kirp8 rounds to nearest.
    std::int32_t s0 = 1 << (HASSASIYET - 1), s1 = s0, s2 = s0, s3 = s0;
    for (int i = 0; i < adet; ++i, p += adim) {
        s0 += p[0] * k[i];
        s1 += p[1] * k[i];
        s2 += p[2] * k[i];
        s3 += p[3] * k[i];
    }
    hedef[0] = kirp8(s0);
    hedef[1] = kirp8(s1);
    hedef[2] = kirp8(s2);
    hedef[3] = kirp8(s3);
}

CarpilmisResim yatay_gecis(const CarpilmisResim& g, int cikti) {
    const Agirliklar a = agirliklari_hesapla(g.w, cikti);
    CarpilmisResim c{cikti, g.h, std::vector<std::uint8_t>(static_cast<std::size_t>(cikti) * g.h * 4)};
    for (int y = 0; y < g.h; ++y) {
        const std::uint8_t* satir = &g.p[static_cast<std::size_t>(y) * g.w * 4];
        std::uint8_t* hedef = &c.p[static_cast<std::size_t>(y) * cikti * 4];
        for (int xx = 0; xx < cikti; ++xx) {
            agirlikli_topla(satir + static_cast<std::size_t>(a.ilk[xx]) * 4, 4,
                            &a.k[static_cast<std::size_t>(xx) * a.boy], a.adet[xx], hedef + xx * 4);
        }
    }
    return c;
}

CarpilmisResim dikey_gecis(const CarpilmisResim& g, int cikti) {
    const Agirliklar a = agirliklari_hesapla(g.h, cikti);
    CarpilmisResim c{g.w, cikti, std::vector<std::uint8_t>(static_cast<std::size_t>(g.w) * cikti * 4)};
    // Neighbours in a column are one row (w × 4 bytes) apart; every column of an output row uses
    // the same weights.
    const std::size_t adim = static_cast<std::size_t>(g.w) * 4;
    for (int yy = 0; yy < cikti; ++yy) {
        const std::int32_t* k = &a.k[static_cast<std::size_t>(yy) * a.boy];
        std::uint8_t* hedef = &c.p[static_cast<std::size_t>(yy) * adim];
        for (int x = 0; x < g.w; ++x) {
            agirlikli_topla(&g.p[static_cast<std::size_t>(a.ilk[yy]) * adim + static_cast<std::size_t>(x) * 4], adim,
                            k, a.adet[yy], hedef + x * 4);
        }
    }
    return c;
}

}  // namespace

QImage lanczos_boyutlandir(QImage kaynak, int genislik, int yukseklik) {
    if (kaynak.isNull() || genislik <= 0 || yukseklik <= 0) throw ResimHatasi("cannot resize an empty picture");
    // Converted in place where the depth allows it, so a large picture is held twice at most.
    QImage rgba = std::move(kaynak).convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) throw ResimHatasi("not enough memory to convert the picture");
    // Same size: no filtering, only the ARGB32 format the filtered path also returns.
    if (rgba.width() == genislik && rgba.height() == yukseklik) return rgba.convertToFormat(QImage::Format_ARGB32);

    // Straight alpha to premultiplied, rounded as the imaging libraries do.
    CarpilmisResim t{rgba.width(), rgba.height(), {}};
    t.p.resize(static_cast<std::size_t>(t.w) * t.h * 4);
    for (int y = 0; y < t.h; ++y) {
        const uchar* s = rgba.constScanLine(y);
        std::uint8_t* d = &t.p[static_cast<std::size_t>(y) * t.w * 4];
        for (int x = 0; x < t.w; ++x, s += 4, d += 4) {
            const unsigned a = s[3];
            d[0] = carp255(s[0], a);
            d[1] = carp255(s[1], a);
            d[2] = carp255(s[2], a);
            d[3] = s[3];
        }
    }
    // Dropped before the passes, so the RGBA copy is not held beside the filtered buffers.
    rgba = QImage();
    return lanczos_carpilmistan(std::move(t), genislik, yukseklik);
}

QImage lanczos_carpilmistan(CarpilmisResim t, int genislik, int yukseklik) {
    // A pass runs only for a size that changes, so a width-only change costs one pass.
    if (t.w != genislik) t = yatay_gecis(t, genislik);
    if (t.h != yukseklik) t = dikey_gecis(t, yukseklik);

    // Back to straight alpha: truncating division, colours of fully transparent pixels kept.
    QImage sonuc(genislik, yukseklik, QImage::Format_RGBA8888);
    if (sonuc.isNull()) throw ResimHatasi("not enough memory for the resized picture");
    for (int y = 0; y < yukseklik; ++y) {
        const std::uint8_t* s = &t.p[static_cast<std::size_t>(y) * genislik * 4];
        uchar* d = sonuc.scanLine(y);
        for (int x = 0; x < genislik; ++x, s += 4, d += 4) {
            const unsigned a = s[3];
            for (int c = 0; c < 3; ++c)
                d[c] = (a == 255 || a == 0) ? s[c] : static_cast<uchar>(std::min(255u, (255u * s[c]) / a));
            d[3] = s[3];
        }
    }
    return sonuc.convertToFormat(QImage::Format_ARGB32);
}
