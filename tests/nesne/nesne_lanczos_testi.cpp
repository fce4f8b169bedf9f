/*
 * Checks `lanczos_boyutlandir` against fixed reference output. A patterned RGBA picture is shrunk
 * and enlarged and compared byte by byte, 100 x 100 results are compared by FNV-1a digest, and an
 * opaque source must stay fully opaque. Each result is flattened to RGBA bytes by `rgba_baytlari`
 * before comparison, and `fnv` hashes that flat list.
 */
#include "workbenches/nesne/nesne_lanczos.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The fixture the reference values were made from: every channel varies, alpha runs through
// 0, 255 and values between.
QImage desen(int w, int h) {
    // Alpha cycles through these five values by (x + 2*y) % 5, so each row starts two steps
    // further on; for example, pixel (1,1) gives index 3, alpha 64.
    static const int A[] = {0, 255, 128, 64, 200};
    QImage r(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y) {
        uchar* p = r.scanLine(y);
        for (int x = 0; x < w; ++x, p += 4) {
            p[0] = static_cast<uchar>((x * 37 + y * 91) % 256);
            p[1] = static_cast<uchar>((x * x * 13 + y * 7) % 256);
            // C++ % keeps the sign of a negative left side, so 256 is added and % taken again; for
            // example, x=10, y=0 gives -35, then 221.
            p[2] = static_cast<uchar>(((255 - x * 29 - y * 17) % 256 + 256) % 256);
            p[3] = static_cast<uchar>(A[(x + 2 * y) % 5]);
        }
    }
    return r;
}

std::vector<int> rgba_baytlari(const QImage& resim) {
    // Converting first gives R,G,B,A byte order whatever format the result has (ARGB32 here),
    // matching the reference lists.
    const QImage r = resim.convertToFormat(QImage::Format_RGBA8888);
    std::vector<int> v;
    for (int y = 0; y < r.height(); ++y) {
        const uchar* p = r.constScanLine(y);
        for (int x = 0; x < r.width() * 4; ++x) v.push_back(p[x]);
    }
    return v;
}

std::uint64_t fnv(const std::vector<int>& baytlar) {
    // 64-bit FNV-1a offset basis and prime; each value is 0..255, so it is hashed as one byte.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (int b : baytlar) {
        h ^= static_cast<std::uint64_t>(b);
        h *= 0x100000001b3ULL;
    }
    return h;
}

}  // namespace

// Reference values: the classic imaging library's LANCZOS resize of the same RGBA pixels.
TEST(LanczosBoyutlandirma, KucultmeBilinenDegerleri) {
    // 3 x 2 pixels at 4 bytes each: 24 values.
    const std::vector<int> beklenen = {75,  10,  218, 125, 114, 124, 153, 131, 164, 177, 88,  121,
                                       83,  29,  186, 137, 117, 133, 111, 128, 136, 155, 46,  133};
    const QImage sonuc = lanczos_boyutlandir(desen(7, 5), 3, 2);
    EXPECT_EQ(sonuc.format(), QImage::Format_ARGB32);
    EXPECT_EQ(rgba_baytlari(sonuc), beklenen);
}

TEST(LanczosBoyutlandirma, BuyutmeBilinenDegerleri) {
    const std::vector<int> ilk_satirlar = {0,   0,   0,   0,   20,  10,  224, 25,  32,  10,  226, 172,
                                           38,  15,  255, 255, 32,  19,  222, 248, 36,  46,  202, 132,
                                           69,  96,  172, 77,  99,  115, 162, 77,  111, 125, 164, 73,
                                           23,  0,   255, 11,  31,  6,   230, 41,  33,  8,   228, 152};
    const std::vector<int> v = rgba_baytlari(lanczos_boyutlandir(desen(4, 3), 9, 7));
    // 9*7*4 = 252 bytes; the first 48 cover the first row (9 pixels) plus 3 pixels of the second,
    // and the digest covers the rest.
    ASSERT_EQ(v.size(), 9u * 7u * 4u);
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 48), ilk_satirlar);
    EXPECT_EQ(fnv(v), 0x5754c5493a727216ULL);
}

// The pictograph's own size, from a wide and from a one-pixel-high picture: every byte as the
// reference library makes it.
TEST(LanczosBoyutlandirma, YuzeYuzBilinenOzetler) {
    struct Durum {
        int w, h;
        std::uint64_t ozet;
    };
    for (const Durum& d : {Durum{250, 60, 0x6f565cccc8885d02ULL}, Durum{33, 1, 0x5210cb71c6e4191dULL}}) {
        const QImage sonuc = lanczos_boyutlandir(desen(d.w, d.h), 100, 100);
        EXPECT_EQ(sonuc.size(), QSize(100, 100));
        EXPECT_EQ(fnv(rgba_baytlari(sonuc)), d.ozet) << d.w << "x" << d.h;
    }
}

TEST(LanczosBoyutlandirma, OpakResimTamamenOpakKalir) {
    // RGB32 has no alpha, so every source pixel is opaque; Lanczos' negative weights must not pull
    // any output alpha below 255.
    QImage r(317, 45, QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) r.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    const QImage sonuc = lanczos_boyutlandir(r, 100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(qAlpha(sonuc.pixel(x, y)), 255) << x << "," << y;
}
