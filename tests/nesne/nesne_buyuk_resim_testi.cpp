#include "tests/nesne/nesne_yardim.h"

#include "workbenches/nesne/nesne_buyuk_resim.h"
#include "workbenches/nesne/nesne_resmi.h"

#include "common/grafik/figur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <variant>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace {

// ---- Pictures made row by row, so that a 40-megapixel one needs no full-size buffer ----------

// A photo-like scene that looks the same at any resolution: a sky fading to the horizon, a sun at
// the upper left, rolling green hills, a red house; alpha (when asked for) a soft-edged oval.
// What depends on the column alone is worked out once per width.
void foto_satiri(int y, int w, int h, bool alfa, std::uint8_t* p) {
    static int sutunlar = -1;
    static std::vector<double> tepe, cimen;
    if (sutunlar != w) {
        sutunlar = w;
        tepe.resize(w);
        cimen.resize(w);
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w;
            tepe[x] = 0.62 + 0.08 * std::sin(u * 9.0) + 0.04 * std::sin(u * 23.0 + 1.0);
            cimen[x] = 20 * std::sin(u * 40.0);
        }
    }
    const double v = (y + 0.5) / h;
    for (int x = 0; x < w; ++x, p += 4) {
        const double u = (x + 0.5) / w;
        double r, g, b;
        if (v < tepe[x]) {
            r = 90 + 110 * v;
            g = 150 + 80 * v;
            b = 250 - 30 * v;
            const double gx = (u - 0.22) * 1.6, gy = v - 0.2;
            if (gx * gx + gy * gy < 0.09 * 0.09) r = 255, g = 220, b = 60;
        } else {
            const double k = (v - tepe[x]) / (1.0 - tepe[x]);
            r = 40 + 30 * k;
            g = 150 - 60 * k + cimen[x];
            b = 40;
        }
        if (u > 0.6 && u < 0.78 && v > 0.5 && v < 0.75) r = 200, g = 40, b = 30;
        p[0] = static_cast<std::uint8_t>(std::clamp(r, 0.0, 255.0));
        p[1] = static_cast<std::uint8_t>(std::clamp(g, 0.0, 255.0));
        p[2] = static_cast<std::uint8_t>(std::clamp(b, 0.0, 255.0));
        p[3] = 255;
        if (alfa) {
            const double ox = (u - 0.5) / 0.48, oy = (v - 0.5) / 0.46;
            const double oval = ox * ox + oy * oy;  // soft edge over about a 1/500 of the oval
            p[3] = static_cast<std::uint8_t>(std::clamp((1.0 - oval) * 1000.0, 0.0, 255.0));
        }
    }
}

enum class PngTuru { rgba, rgb16, palet, gri };

// Writes a PNG through libpng: `baslik(png, bilgi)` sets its header (and palette, filter),
// `satir(y)` gives row y; an interlaced picture's passes each take every row again.
template <class Baslik, class Satir>
void png_dosyasi_yaz(const QString& yol, int h, int sikistirma, Baslik baslik, Satir satir) {
    std::FILE* f = std::fopen(QFile::encodeName(yol).constData(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop bilgi = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &bilgi);
        std::fclose(f);
        FAIL() << "libpng failed";
    }
    png_init_io(png, f);
    png_set_compression_level(png, sikistirma);
    baslik(png, bilgi);
    png_write_info(png, bilgi);
    const int gecis =
        png_get_interlace_type(png, bilgi) == PNG_INTERLACE_ADAM7 ? png_set_interlace_handling(png) : 1;
    for (int g = 0; g < gecis; ++g)
        for (int y = 0; y < h; ++y) png_write_row(png, satir(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &bilgi);
    std::fclose(f);
}

void png_yaz(const QString& yol, int w, int h, PngTuru tur, bool gecisli) {
    // Palette: a 6 x 6 x 6 colour cube, its first entry transparent.
    std::vector<png_color> palet;
    for (int i = 0; i < 216; ++i)
        palet.push_back(png_color{static_cast<png_byte>(i / 36 * 51), static_cast<png_byte>(i / 6 % 6 * 51),
                                  static_cast<png_byte>(i % 6 * 51)});
    png_byte saydam = 0;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * 4), satir(static_cast<std::size_t>(w) * 8);
    const int renk = tur == PngTuru::rgba ? PNG_COLOR_TYPE_RGBA
                     : tur == PngTuru::rgb16 ? PNG_COLOR_TYPE_RGB
                     : tur == PngTuru::palet ? PNG_COLOR_TYPE_PALETTE
                                             : PNG_COLOR_TYPE_GRAY;
    png_dosyasi_yaz(
        yol, h, 1,
        [&](png_structp png, png_infop bilgi) {
            png_set_IHDR(png, bilgi, w, h, tur == PngTuru::rgb16 ? 16 : 8, renk,
                         gecisli ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            if (tur == PngTuru::palet) {
                png_set_PLTE(png, bilgi, palet.data(), 216);
                png_set_tRNS(png, bilgi, &saydam, 1, nullptr);
            }
        },
        [&](int y) {
            foto_satiri(y, w, h, tur == PngTuru::rgba || tur == PngTuru::palet, rgba.data());
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* s = &rgba[x * 4];
                switch (tur) {
                case PngTuru::rgba: std::copy(s, s + 4, &satir[x * 4]); break;
                case PngTuru::rgb16:
                    for (int c = 0; c < 3; ++c) satir[x * 6 + c * 2] = satir[x * 6 + c * 2 + 1] = s[c];
                    break;
                case PngTuru::palet:
                    satir[x] = s[3] < 128 ? 0 : static_cast<std::uint8_t>((s[0] + 25) / 51 * 36 + (s[1] + 25) / 51 * 6 + (s[2] + 25) / 51);
                    break;
                case PngTuru::gri: satir[x] = static_cast<std::uint8_t>((s[0] * 3 + s[1] * 6 + s[2]) / 10); break;
                }
            }
            return satir.data();
        });
}

void jpeg_yaz(const QString& yol, int w, int h, bool asamali, bool gri, bool tam_renk = false) {
    std::FILE* f = std::fopen(QFile::encodeName(yol).constData(), "wb");
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct c{};
    jpeg_error_mgr hata{};
    c.err = jpeg_std_error(&hata);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 4;
    c.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&c);
    if (gri) jpeg_set_colorspace(&c, JCS_GRAYSCALE);
    if (tam_renk) c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = 1;  // 4:4:4
    jpeg_set_quality(&c, 90, TRUE);
    if (asamali) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> satir(static_cast<std::size_t>(w) * 4);
    while (c.next_scanline < c.image_height) {
        foto_satiri(static_cast<int>(c.next_scanline), w, h, false, satir.data());
        JSAMPROW p = satir.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// BMP as the common writers make it: 24-bit bottom-up, 32-bit with an alpha mask (V4 header),
// 8-bit palette (plain or RLE8), 1-bit ordered-dithered grey; `ustten` stores rows top first.
enum class BmpTuru { b24, b32, b8, rle8, b1 };

int bmp_biti(BmpTuru tur) { return tur == BmpTuru::b24 ? 24 : tur == BmpTuru::b32 ? 32 : tur == BmpTuru::b1 ? 1 : 8; }

// Header and colour table (8-bit: a 6 x 6 x 6 colour cube, black first); the pixels start
// `bosluk` bytes after them.
QByteArray bmp_basi(int w, int h, BmpTuru tur, bool ustten, int bosluk = 0) {
    const int bit = bmp_biti(tur);
    const int dib = tur == BmpTuru::b32 ? 108 : 40;
    const int renkler = bit == 8 ? 216 : bit == 1 ? 2 : 0;
    const std::uint32_t veri_yeri = 14 + dib + renkler * 4 + bosluk;
    QByteArray bas(static_cast<int>(veri_yeri - bosluk), '\0');
    char* b = bas.data();
    b[0] = 'B', b[1] = 'M';
    qToLittleEndian<quint32>(veri_yeri, b + 10);
    qToLittleEndian<quint32>(static_cast<quint32>(dib), b + 14);
    qToLittleEndian<qint32>(w, b + 18);
    qToLittleEndian<qint32>(ustten ? -h : h, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(static_cast<quint16>(bit), b + 28);
    qToLittleEndian<quint32>(tur == BmpTuru::b32 ? 3 : tur == BmpTuru::rle8 ? 1 : 0, b + 30);
    qToLittleEndian<quint32>(static_cast<quint32>(renkler), b + 46);
    if (tur == BmpTuru::b32) {
        qToLittleEndian<quint32>(0x00FF0000, b + 54);
        qToLittleEndian<quint32>(0x0000FF00, b + 58);
        qToLittleEndian<quint32>(0x000000FF, b + 62);
        qToLittleEndian<quint32>(0xFF000000, b + 66);
    }
    for (int i = 0; i < renkler; ++i) {
        char* c = b + 14 + dib + i * 4;
        if (bit == 8) c[0] = static_cast<char>(i % 6 * 51), c[1] = static_cast<char>(i / 6 % 6 * 51), c[2] = static_cast<char>(i / 36 * 51);
        else c[0] = c[1] = c[2] = static_cast<char>(i * 255);
    }
    return bas;
}

void bmp_yaz(const QString& yol, int w, int h, BmpTuru tur, bool ustten) {
    const int bit = bmp_biti(tur);
    const std::int64_t adim = (static_cast<std::int64_t>(w) * bit + 31) / 32 * 4;
    const QByteArray bas = bmp_basi(w, h, tur, ustten);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bas);
    static const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * 4);
    QByteArray satir;
    for (int i = 0; i < h; ++i) {
        const int y = ustten ? i : h - 1 - i;
        foto_satiri(y, w, h, tur == BmpTuru::b32, rgba.data());
        satir.fill('\0', static_cast<int>(adim));
        auto indeks = [&](int x) {
            const std::uint8_t* s = &rgba[x * 4];
            return static_cast<char>((s[0] + 25) / 51 * 36 + (s[1] + 25) / 51 * 6 + (s[2] + 25) / 51);
        };
        if (tur == BmpTuru::rle8) {
            satir.clear();
            for (int x = 0; x < w;) {
                int n = 1;
                while (x + n < w && n < 255 && indeks(x + n) == indeks(x)) ++n;
                satir += static_cast<char>(n);
                satir += indeks(x);
                x += n;
            }
            satir += QByteArray("\0\0", 2);
            if (i == h - 1) satir += QByteArray("\0\1", 2);
        } else {
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* s = &rgba[x * 4];
                switch (tur) {
                case BmpTuru::b24:
                    satir[x * 3] = static_cast<char>(s[2]), satir[x * 3 + 1] = static_cast<char>(s[1]), satir[x * 3 + 2] = static_cast<char>(s[0]);
                    break;
                case BmpTuru::b32:
                    satir[x * 4] = static_cast<char>(s[2]), satir[x * 4 + 1] = static_cast<char>(s[1]);
                    satir[x * 4 + 2] = static_cast<char>(s[0]), satir[x * 4 + 3] = static_cast<char>(s[3]);
                    break;
                case BmpTuru::b8: satir[x] = indeks(x); break;
                case BmpTuru::b1:
                    if ((s[0] * 3 + s[1] * 6 + s[2]) / 10 * 16 / 256 > BAYER[y % 4][x % 4]) satir[x / 8] = static_cast<char>(satir[x / 8] | (0x80 >> (x % 8)));
                    break;
                case BmpTuru::rle8: break;
                }
            }
        }
        f.write(satir);
    }
}

using Yazici = std::function<void(const QString&, int, int)>;

// Difference of two 100 x 100 results, premultiplied (the colour under alpha 0 is no part of
// the look): mean and largest over every channel, on 0..255.
struct Fark {
    double ortalama = 0;
    int en_buyuk = 0;
};

Fark fark(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    Fark f;
    if (x.size() != y.size()) return {1e9, 1 << 30};
    long long toplam = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width() * 4; ++i) {
            const int d = std::abs(x.constScanLine(j)[i] - y.constScanLine(j)[i]);
            toplam += d;
            f.en_buyuk = std::max(f.en_buyuk, d);
        }
    f.ortalama = static_cast<double>(toplam) / (x.width() * x.height() * 4.0);
    return f;
}

struct Ornek {
    const char* ad;
    const char* dosya;
    Yazici yaz;
};

void PrintTo(const Ornek& o, std::ostream* s) { *s << o.ad; }

const Ornek ORNEKLER[] = {
    {"png_rgba", "a.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::rgba, false); }},
    {"png_rgba_gecisli", "a.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::rgba, true); }},
    {"png_rgb16", "a.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::rgb16, false); }},
    {"png_palet_saydam", "a.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::palet, false); }},
    {"png_gri", "a.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::gri, false); }},
    {"jpeg", "a.jpg", [](const QString& p, int w, int h) { jpeg_yaz(p, w, h, false, false); }},
    {"jpeg_asamali", "a.jpg", [](const QString& p, int w, int h) { jpeg_yaz(p, w, h, true, false); }},
    {"jpeg_gri", "a.jpg", [](const QString& p, int w, int h) { jpeg_yaz(p, w, h, false, true); }},
    {"bmp24", "a.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::b24, false); }},
    {"bmp24_ustten", "a.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::b24, true); }},
    {"bmp32_alfa", "a.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::b32, false); }},
    {"bmp8", "a.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::b8, false); }},
    {"bmp_rle8", "a.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::rle8, false); }},
    {"bmp1", "a.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::b1, false); }},
};

class BuyukResimYolu : public GeciciDizinTesti, public ::testing::WithParamInterface<Ornek> {};

}  // namespace

// The reduced reading of every kind of file looks as the full decoding of the same file does:
// the same picture (not flipped, no channel swapped, transparency where it was), within a few
// levels at hard edges.
TEST_P(BuyukResimYolu, TamCozumleAyniGorunur) {
    const Ornek& o = GetParam();
    const int w = 1700, h = 1100;
    o.yaz(o.dosya, w, h);
    ResimCozumIzi tam_iz, iz;
    const QImage tam = nesne_resmi_oku(o.dosya, &tam_iz);
    ASSERT_FALSE(tam_iz.kucultuldu);
    ResimDosyasi dosya(o.dosya);
    const ResimTuru tur = resim_basligi(dosya).tur;
    ASSERT_TRUE(satir_satir_okunur(tur));
    const QImage kucuk = lanczos_carpilmistan(buyuk_resmi_oku(dosya, tur, QSize(w, h), &iz), 100, 100);
    EXPECT_TRUE(iz.kucultuldu);
    EXPECT_LT(iz.ara.width(), w);
    EXPECT_GE(std::min(iz.ara.width(), iz.ara.height()), ARA_EN_AZ_KENAR);
    const Fark f = fark(tam, kucuk);
    EXPECT_LE(f.ortalama, 0.5) << f.en_buyuk;
    EXPECT_LE(f.en_buyuk, 6) << f.ortalama;
}

INSTANTIATE_TEST_SUITE_P(Bicimler, BuyukResimYolu, ::testing::ValuesIn(ORNEKLER),
                         [](const auto& i) { return std::string(i.param.ad); });

// A picture within what is decoded whole takes that path: the result is the resize of Qt's own
// decoding of the file.
TEST_F(GeciciDizinTesti, KucukResimButunCozulur) {
    png_yaz("k.png", 640, 480, PngTuru::rgba, false);
    jpeg_yaz("k.jpg", 640, 480, false, false);
    for (const char* ad : {"k.png", "k.jpg"}) {
        ResimCozumIzi iz;
        const QImage r = nesne_resmi_oku(ad, &iz);
        EXPECT_FALSE(iz.kucultuldu);
        EXPECT_EQ(iz.cozulen, QSize(640, 480));
        EXPECT_EQ(r, lanczos_boyutlandir(QImage(ad), 100, 100)) << ad;
    }
}

// 40 megapixels (beyond what is decoded whole): each kind is read in a few megabytes instead of
// the 160 of its full pixels, a JPEG at an eighth of its size, and looks as the same scene at a
// quarter of the size decoded whole (hard edges fall on other pixels at the other size).
TEST_F(GeciciDizinTesti, KirkMegapikselAzBellekle) {
    const int w = 7300, h = 5480;
    struct Durum {
        const char* dosya;
        Yazici yaz;
        QSize cozulen;
    };
    const Durum durumlar[] = {
        {"b.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::rgba, false); }, {w, h}},
        {"b.jpg", [](const QString& p, int w, int h) { jpeg_yaz(p, w, h, false, false); }, {913, 685}},
        {"b.bmp", [](const QString& p, int w, int h) { bmp_yaz(p, w, h, BmpTuru::b1, false); }, {w, h}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        d.yaz(d.dosya, w, h);
        ResimCozumIzi iz;
        const QImage r = nesne_resmi_oku(d.dosya, &iz);
        ASSERT_EQ(r.size(), QSize(100, 100));
        EXPECT_TRUE(iz.kucultuldu);
        EXPECT_EQ(iz.cozulen, d.cozulen);
        EXPECT_LE(iz.en_buyuk_tampon_bayt, 16LL * 1024 * 1024);
        QFile::remove(d.dosya);

        const QString kucuk = QStringLiteral("kucuk_") + d.dosya;
        d.yaz(kucuk, w / 4, h / 4);
        const Fark f = fark(r, nesne_resmi_oku(kucuk));
        EXPECT_LE(f.ortalama, 1.0) << f.en_buyuk;
        EXPECT_LE(f.en_buyuk, 24) << f.ortalama;
    }
}

namespace {

// A small real file of the kind, its header then claiming w x h pixels (the pixel data stays
// that of the small picture: damaged for any larger size). "pjpg": a progressive JPEG with
// full-resolution colour.
QByteArray basligi_degistir(const char* bicim, int w, int h) {
    const bool asamali = qstrcmp(bicim, "pjpg") == 0;
    const QString ad = QStringLiteral("kaynak.") + (asamali ? "jpg" : bicim);
    if (asamali) jpeg_yaz(ad, 16, 16, true, false, true);
    else EXPECT_TRUE(opak_resim(16, 16).save(ad));
    QFile f(ad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray v = f.readAll();
    char* d = v.data();
    if (qstrcmp(bicim, "png") == 0) {
        qToBigEndian<quint32>(static_cast<quint32>(w), d + 16);
        qToBigEndian<quint32>(static_cast<quint32>(h), d + 20);
        qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(d + 12), 17)), d + 29);
    } else if (qstrcmp(bicim, "jpg") == 0 || asamali) {
        const qsizetype sof = v.indexOf(asamali ? "\xFF\xC2" : "\xFF\xC0");
        EXPECT_GT(sof, 0);
        qToBigEndian<quint16>(static_cast<quint16>(h), d + sof + 5);
        qToBigEndian<quint16>(static_cast<quint16>(w), d + sof + 7);
    } else {
        qToLittleEndian<qint32>(w, d + 18);
        qToLittleEndian<qint32>(h, d + 22);
    }
    return v;
}

}  // namespace

// Beyond 200 megapixels or the longest side by the header, beyond what a progressive JPEG's
// decoder may hold, or damaged: the drawing ends with its report on standard error, the chart
// area empty, as for any unreadable picture; nothing is decoded for the refusal.
TEST_F(NesneTesti, SinirOtesiVeHasarliResimCizilmez) {
    struct Durum {
        const char* bicim;
        int w, h;
        const char* rapor;
    };
    const Durum durumlar[] = {
        {"jpg", 16384, 12300, "picture too large to load (16384 x 12300 pixels)"},
        {"png", 16321, 12255, "picture too large to load (16321 x 12255 pixels)"},
        {"bmp", 14143, 14143, "picture too large to load (14143 x 14143 pixels)"},
        // Within 200 megapixels, but its decoder would hold 6 bytes a pixel.
        {"pjpg", 15000, 12000, "picture too large to load (15000 x 12000 pixels)"},
        // A BMP stored top row first gives its height negative.
        {"bmp", 14143, -14143, "picture too large to load (14143 x 14143 pixels)"},
        // A side beyond the longest, whatever the pixel count.
        {"png", 1000001, 1, "picture too large to load (1000001 x 1 pixels)"},
        {"bmp", 1, 1000001, "picture too large to load (1 x 1000001 pixels)"},
        {"png", 16320, 12240, "cannot identify image file"},
        {"bmp", 16320, 12240, "cannot identify image file"},
    };
    satirlari_kur("A", "1");
    adet("A")->setText("2");
    auto* buton = w->findChild<QPushButton*>(QStringLiteral("alt_buton_0"));
    ASSERT_NE(buton, nullptr);
    int i = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.rapor);
        const QString ad = QStringLiteral("r%1.%2").arg(QString::number(i++), d.bicim);
        QFile f(ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(basligi_degistir(d.bicim, d.w, d.h));
        f.close();
        resim_sec("A", yol(ad));
        CiktiYakala hata(true);
        buton->click();
        const std::string rapor = hata.al();
        EXPECT_NE(rapor.find(d.rapor), std::string::npos) << rapor;
        EXPECT_NE(rapor.find(ad.toStdString()), std::string::npos) << rapor;
        EXPECT_TRUE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
    }
}

// A 40-megapixel photo through the window: drawn as its copies (not placeholder circles) and
// printed on the worksheet.
TEST_F(NesneTesti, BuyukFotografCizilirVeBasilir) {
    jpeg_yaz("foto.jpg", 7300, 5480, false, false);
    satirlari_kur("Elma, Armut", "1");
    adet("Elma")->setText("3");
    adet("Armut")->setText("2");
    resim_sec("Elma", yol("foto.jpg"));
    resim_sec("Armut", yol("foto.jpg"));
    w->pdf_olustur();
    ASSERT_TRUE(w->son_figur().has_value());
    int kopya = 0;
    for (const grafik::Cizim& z : w->son_figur()->eksen_ptr()->cizimler())
        if (auto* r = std::get_if<grafik::ResimDizisi>(&z)) {
            EXPECT_EQ(r->resim.size(), QSize(100, 100));
            kopya += static_cast<int>(r->adet);
        } else {
            EXPECT_FALSE(std::holds_alternative<grafik::Isaretler>(z));
        }
    EXPECT_EQ(kopya, 5);
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Nesne Grafiği PDF HAZIR: "))) << w->windowTitle();
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files).size(), 1);
}

namespace {

::testing::AssertionResult renk_yakin(QRgb bulunan, QRgb beklenen, int pay = 2) {
    const int farklar[] = {qRed(bulunan) - qRed(beklenen), qGreen(bulunan) - qGreen(beklenen),
                         qBlue(bulunan) - qBlue(beklenen), qAlpha(bulunan) - qAlpha(beklenen)};
    for (int f : farklar)
        if (std::abs(f) > pay)
            return ::testing::AssertionFailure()
                   << "(" << qRed(bulunan) << ", " << qGreen(bulunan) << ", " << qBlue(bulunan) << ", " << qAlpha(bulunan)
                   << ") instead of (" << qRed(beklenen) << ", " << qGreen(beklenen) << ", " << qBlue(beklenen) << ", "
                   << qAlpha(beklenen) << ")";
    return ::testing::AssertionSuccess();
}

// 16-bit samples whose low byte differs from the high one; 8 bits of them are v / 257 rounded.
constexpr std::uint16_t SOL16[] = {200 * 257 + 100, 30 * 257 + 100, 100 * 257 + 100};
constexpr std::uint16_t SAG16[] = {10 * 257 + 100, 180 * 257 + 100, 240 * 257 + 100};
constexpr std::uint16_t YARIM16 = 128 * 257 + 100;

// A 16-bit PNG, left half SOL16 and right half SAG16; with alpha the lower half is half
// transparent. Every row but two repeats the one above, so at the highest compression the file
// is a few hundred kilobytes.
void png16_yaz(const QString& yol, int w, int h, bool alfa) {
    const int kanal = alfa ? 4 : 3;
    std::vector<std::uint8_t> ust(static_cast<std::size_t>(w) * kanal * 2), alt;
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < kanal; ++c) {
            const std::uint16_t v = c == 3 ? 0xFFFF : x < w / 2 ? SOL16[c] : SAG16[c];
            qToBigEndian<quint16>(v, &ust[(static_cast<std::size_t>(x) * kanal + c) * 2]);
        }
    alt = ust;
    if (alfa)
        for (int x = 0; x < w; ++x) qToBigEndian<quint16>(YARIM16, &alt[(static_cast<std::size_t>(x) * 4 + 3) * 2]);
    png_dosyasi_yaz(
        yol, h, 9,
        [&](png_structp png, png_infop bilgi) {
            png_set_filter(png, 0, PNG_FILTER_UP);
            png_set_IHDR(png, bilgi, w, h, 16, alfa ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        },
        [&](int y) { return y < h / 2 ? ust.data() : alt.data(); });
}

QRgb renk8(const std::uint16_t* v, std::uint16_t alfa = 0xFFFF) {
    auto b = [](std::uint16_t s) { return static_cast<int>(std::lround(s / 257.0)); };
    return qRgba(b(v[0]), b(v[1]), b(v[2]), b(alfa));
}

}  // namespace

// A 16-bit PNG of 20 megapixels takes 8 bytes a pixel decoded whole, 160 MB: it is read row by
// row instead, and comes out as the same colours, halves and transparency.
TEST_F(GeciciDizinTesti, OnAltiBitPngSatirSatirOkunur) {
    for (const bool alfa : {false, true}) {
        SCOPED_TRACE(alfa ? "RGBA" : "RGB");
        png16_yaz("derin.png", 5000, 4000, alfa);
        ResimCozumIzi iz;
        const QImage r = nesne_resmi_oku("derin.png", &iz);
        ASSERT_EQ(r.size(), QSize(100, 100));
        EXPECT_TRUE(iz.kucultuldu);
        EXPECT_EQ(iz.cozulen, QSize(5000, 4000));
        EXPECT_TRUE(renk_yakin(r.pixel(25, 25), renk8(SOL16)));
        EXPECT_TRUE(renk_yakin(r.pixel(75, 25), renk8(SAG16)));
        EXPECT_TRUE(renk_yakin(r.pixel(25, 75), renk8(SOL16, alfa ? YARIM16 : 0xFFFF)));
        EXPECT_TRUE(renk_yakin(r.pixel(75, 75), renk8(SAG16, alfa ? YARIM16 : 0xFFFF)));
    }
}

namespace {

// A BMP of w x h whose top `ust` rows are the cube colour (204, 51, 102) (opaque), every other
// pixel all zero bits: black, or transparent with the alpha mask of 32 bits. Only the coloured
// rows are written; the gap and the rest of an uncompressed file are holes.
void seyrek_bmp_yaz(const QString& yol, int w, int h, BmpTuru tur, bool ustten, int ust, int bosluk) {
    const QByteArray bas = bmp_basi(w, h, tur, ustten, bosluk);
    const std::int64_t veri_yeri = bas.size() + bosluk;
    const std::int64_t adim = (static_cast<std::int64_t>(w) * bmp_biti(tur) + 31) / 32 * 4;
    const char indeks = 4 * 36 + 1 * 6 + 2;
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bas);
    ASSERT_TRUE(f.seek(veri_yeri));
    if (tur == BmpTuru::rle8) {
        for (int i = 0; i < h; ++i) {
            const int y = ustten ? i : h - 1 - i;
            QByteArray satir;
            for (int x = 0; x < w; x += 255) {
                satir += static_cast<char>(std::min(255, w - x));
                satir += y < ust ? indeks : '\0';
            }
            satir += QByteArray(i == h - 1 ? "\0\1" : "\0\0", 2);
            f.write(satir);
        }
        return;
    }
    QByteArray satir(static_cast<int>(adim), '\0');
    for (int x = 0; x < w; ++x) {
        switch (tur) {
        case BmpTuru::b24: satir[x * 3] = 102, satir[x * 3 + 1] = 51, satir[x * 3 + 2] = static_cast<char>(204); break;
        case BmpTuru::b32:
            satir[x * 4] = 102, satir[x * 4 + 1] = 51, satir[x * 4 + 2] = static_cast<char>(204);
            satir[x * 4 + 3] = static_cast<char>(255);
            break;
        default: satir[x] = indeks; break;
        }
    }
    // The picture's top rows: first in the file when stored top row first, last otherwise.
    ASSERT_TRUE(f.seek(veri_yeri + (ustten ? 0 : (h - ust) * adim)));
    for (int i = 0; i < ust; ++i) f.write(satir);
    ASSERT_TRUE(f.resize(veri_yeri + h * adim));
}

}  // namespace

// BMPs beyond 32 megapixels that are read row by row, however their rows are laid out: stored top
// row first (a negative height in the header), RLE-compressed, or with their pixels far after
// the header (a large colour profile or gap, none of it held). Not flipped, colours and
// transparency kept; rows cut into bands stay within a few megabytes.
TEST_F(GeciciDizinTesti, BuyukBmpDuzenleriOkunur) {
    struct Durum {
        const char* ad;
        BmpTuru tur;
        bool ustten;
        int bosluk;
    };
    const Durum durumlar[] = {
        {"ustten24", BmpTuru::b24, true, 0},
        {"ustten32_alfa", BmpTuru::b32, true, 0},
        {"ustten_rle8", BmpTuru::rle8, true, 0},
        {"ustten24_bosluklu", BmpTuru::b24, true, 70'000},
        {"palet_bosluklu", BmpTuru::b8, false, 64 << 20},
    };
    const int w = 7000, h = 5000;  // 35 megapixels
    const QRgb renk = qRgb(204, 51, 102);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        seyrek_bmp_yaz("b.bmp", w, h, d.tur, d.ustten, 300, d.bosluk);
        ResimCozumIzi iz;
        const QImage r = nesne_resmi_oku("b.bmp", &iz);
        ASSERT_EQ(r.size(), QSize(100, 100));
        EXPECT_TRUE(iz.kucultuldu);
        EXPECT_EQ(iz.cozulen, QSize(w, h));
        if (d.tur != BmpTuru::rle8) {
            EXPECT_LE(iz.en_buyuk_tampon_bayt, 32LL << 20);
        }
        for (int y = 0; y < 3; ++y) EXPECT_TRUE(renk_yakin(r.pixel(50, y), renk)) << "row " << y;
        if (d.tur == BmpTuru::b32) {
            EXPECT_EQ(qAlpha(r.pixel(50, 80)), 0);
        } else {
            EXPECT_TRUE(renk_yakin(r.pixel(50, 80), qRgb(0, 0, 0)));
        }
        QFile::remove("b.bmp");
    }
}

namespace {

// A progressive JPEG of 64 x 64 pixels (10 scans), its header then claiming w x h, with empty
// scans added before its end until it has `tarama`: each refines the first component's AC
// coefficients and carries no data, 10 bytes.
QByteArray taramali_jpeg(int w, int h, int tarama) {
    jpeg_yaz("kaynak.jpg", 64, 64, true, false);
    QFile f("kaynak.jpg");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray v = f.readAll();
    const qsizetype sof = v.indexOf("\xFF\xC2");
    EXPECT_GT(sof, 0);
    qToBigEndian<quint16>(static_cast<quint16>(h), v.data() + sof + 5);
    qToBigEndian<quint16>(static_cast<quint16>(w), v.data() + sof + 7);
    EXPECT_EQ(v.count("\xFF\xDA"), 10);
    EXPECT_TRUE(v.endsWith("\xFF\xD9"));
    const QByteArray bos("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x10", 10);
    v.insert(v.size() - 2, bos.repeated(tarama - 10));
    return v;
}

}  // namespace

// A JPEG of more scans than the bound is refused as unreadable before either decoder starts
// (each scan would make the decoder go over the whole picture again): the count of scans stops
// one past the bound and nothing is decoded, on Qt's path (a 6400 x 5000 header) and on the
// reduced one (14142 x 14142). Up to the bound a picture is drawn.
TEST_F(GeciciDizinTesti, CokTaramaliJpegCozulmedenReddedilir) {
    struct Durum {
        int w, h, tarama;
        bool okunur;
    };
    const Durum durumlar[] = {
        {64, 64, JPEG_EN_FAZLA_TARAMA, true},
        {64, 64, JPEG_EN_FAZLA_TARAMA + 1, false},
        {6400, 5000, 2000, false},
        {14142, 14142, 2000, false},
    };
    int i = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.w << " x " << d.h << ", " << d.tarama << " scans");
        const QString ad = QStringLiteral("t") + QString::number(i++) + QStringLiteral(".jpg");
        QFile f(ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(taramali_jpeg(d.w, d.h, d.tarama));
        f.close();
        ResimCozumIzi iz;
        if (d.okunur) {
            EXPECT_EQ(nesne_resmi_oku(ad, &iz).size(), QSize(100, 100));
            EXPECT_EQ(iz.jpeg_taramasi, d.tarama);
            continue;
        }
        try {
            nesne_resmi_oku(ad, &iz);
            ADD_FAILURE() << "was read";
        } catch (const ResimHatasi& e) {
            EXPECT_EQ(std::string(e.what()), "cannot identify image file '" + ad.toStdString() + "'");
        }
        EXPECT_EQ(iz.jpeg_taramasi, JPEG_EN_FAZLA_TARAMA + 1);
        EXPECT_FALSE(iz.cozulen.isValid());
    }
}

// The longest side is drawn (a PNG 1 000 000 pixels wide).
TEST_F(GeciciDizinTesti, EnUzunKenarCizilir) {
    png_yaz("serit.png", NESNE_RESMI_EN_UZUN_KENAR, 1, PngTuru::rgba, false);
    EXPECT_EQ(nesne_resmi_oku("serit.png").size(), QSize(100, 100));
}

namespace {

// Cuts the file to half its size where the reading stops between its checks and the decoding,
// while it lives.
struct YaridaKesen {
    YaridaKesen() {
        nesne_resmi_cozum_oncesi = [](const QString& yol) { QFile::resize(yol, QFileInfo(yol).size() / 2); };
    }
    ~YaridaKesen() { nesne_resmi_cozum_oncesi = nullptr; }
};

}  // namespace

// A file that shrinks after its structure was checked (another program cuts it, a stick is
// pulled out) ends the reading with its report, whichever decoder was reading it: Qt's for a
// small picture, the row readers beyond; no signal, no picture of what was left. The same files
// whole are drawn.
TEST_F(GeciciDizinTesti, OkunurkenKisalanDosyaRaporlaBiter) {
    struct Durum {
        const char* dosya;
        Yazici yaz;
        int w, h;
    };
    const Durum durumlar[] = {
        {"k.jpg", [](const QString& p, int w, int h) { jpeg_yaz(p, w, h, false, false); }, 640, 480},
        {"k.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::rgba, false); }, 640, 480},
        {"b.jpg", [](const QString& p, int w, int h) { jpeg_yaz(p, w, h, false, false); }, 5800, 5800},
        {"b.png", [](const QString& p, int w, int h) { png_yaz(p, w, h, PngTuru::gri, false); }, 5800, 5800},
        {"b.bmp", [](const QString& p, int w, int h) { seyrek_bmp_yaz(p, w, h, BmpTuru::b24, false, 300, 0); }, 5800, 5800},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        d.yaz(d.dosya, d.w, d.h);
        ResimCozumIzi iz;
        EXPECT_EQ(nesne_resmi_oku(d.dosya, &iz).size(), QSize(100, 100));
        EXPECT_EQ(iz.kucultuldu, d.w > 1000);
        const YaridaKesen kesen;
        try {
            nesne_resmi_oku(d.dosya);
            ADD_FAILURE() << "was read";
        } catch (const ResimHatasi& e) {
            EXPECT_EQ(e.what(), "cannot identify image file '" + std::string(d.dosya) + "'");
        }
    }
}
