#include "common/grafik/png_kodla.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

// Every random byte comes from this seed: a failure is the same on every run, and its message
// names the seed.
constexpr quint32 TOHUM = 20261217;

// The IDAT data of a PNG, inflated as far as zlib gets: `tam` only when the stream ends where
// expected with a good checksum.
struct Acilan {
    QByteArray veri;
    bool tam = false;
};

Acilan idat_ac(const QByteArray& png, qsizetype beklenen) {
    QByteArray z;
    for (qsizetype i = 8; i + 8 <= png.size();) {
        const quint32 n = (quint32(uchar(png[i])) << 24) | (quint32(uchar(png[i + 1])) << 16) |
                          (quint32(uchar(png[i + 2])) << 8) | quint32(uchar(png[i + 3]));
        if (png.mid(i + 4, 4) == "IDAT") z += png.mid(i + 8, n);
        i += 12 + n;
    }
    Acilan a;
    a.veri.resize(beklenen + 1);  // room for one byte too many
    z_stream akis{};
    if (inflateInit(&akis) != Z_OK) return a;
    akis.next_in = reinterpret_cast<Bytef*>(z.data());
    akis.avail_in = static_cast<uInt>(z.size());
    akis.next_out = reinterpret_cast<Bytef*>(a.veri.data());
    akis.avail_out = static_cast<uInt>(a.veri.size());
    const int sonuc = inflate(&akis, Z_FINISH);
    a.veri.resize(static_cast<qsizetype>(akis.total_out));
    inflateEnd(&akis);
    a.tam = sonuc == Z_STREAM_END && a.veri.size() == beklenen;
    return a;
}

void ayni_mi(const QImage& kaynak) {
    const QByteArray png = grafik::ic::png_kodla(kaynak);
    ASSERT_TRUE(idat_ac(png, qsizetype(kaynak.height()) * (kaynak.width() * 3 + 1)).tam);
    const QImage geri = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(geri.size(), kaynak.size());
    const QImage beklenen = kaynak.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < beklenen.height(); ++y)
        for (int x = 0; x < beklenen.width(); ++x)
            ASSERT_EQ(geri.pixel(x, y), beklenen.pixel(x, y)) << x << "," << y;
}

struct Dizi {
    int uzunluk;
    uchar bayt;
};

struct DiziliResim {
    QImage resim;
    QByteArray suzulmus;                                  // the rows as the IDAT must inflate to
    std::vector<std::pair<qsizetype, Dizi>> yerlesimler;  // where each run starts in `suzulmus`
};

// A picture whose "Sub"-filtered rows (the encoder's input to deflate) hold exactly the given
// runs, each inside one row, after 1 to 3 random bytes that differ from it; the rest of a row is
// random bytes. The pixels follow from the filtered bytes: each channel is the byte plus the
// same channel of the pixel on its left.
DiziliResim dizili_resim(const std::vector<Dizi>& diziler, int genislik, QRandomGenerator& rng) {
    const qsizetype satir_boyu = qsizetype(genislik) * 3;
    DiziliResim r;
    QByteArray satir;
    int son_dizi = -1;  // the byte of the run that ends the row so far: the next byte must differ
    const auto rastgele = [&](int yasak) {
        for (;;) {
            const int b = static_cast<int>(rng.bounded(256));
            if (b != yasak && b != son_dizi) return static_cast<char>(b);
        }
    };
    const auto satiri_bitir = [&] {
        while (satir.size() < satir_boyu) {
            satir.append(rastgele(-1));
            son_dizi = -1;
        }
        r.suzulmus.append('\1');  // filter type Sub
        r.suzulmus.append(satir);
        satir.clear();
    };
    for (const Dizi& d : diziler) {
        const int once = 1 + static_cast<int>(rng.bounded(3));
        if (satir.size() + once + d.uzunluk + 1 > satir_boyu) satiri_bitir();
        EXPECT_LE(once + d.uzunluk + 1, satir_boyu) << "a run longer than a row";
        for (int i = 0; i < once; ++i) {
            satir.append(rastgele(d.bayt));
            son_dizi = -1;
        }
        r.yerlesimler.push_back({r.suzulmus.size() + 1 + satir.size(), d});
        satir.append(QByteArray(d.uzunluk, static_cast<char>(d.bayt)));
        son_dizi = d.bayt;
    }
    satiri_bitir();

    const int yukseklik = static_cast<int>(r.suzulmus.size() / (satir_boyu + 1));
    r.resim = QImage(genislik, yukseklik, QImage::Format_RGB32);
    for (int y = 0; y < yukseklik; ++y) {
        const auto* f = reinterpret_cast<const uchar*>(r.suzulmus.constData()) + y * (satir_boyu + 1) + 1;
        uchar kanal[3] = {0, 0, 0};
        auto* piksel = reinterpret_cast<QRgb*>(r.resim.scanLine(y));
        for (int x = 0; x < genislik; ++x) {
            for (int c = 0; c < 3; ++c) kanal[c] = static_cast<uchar>(kanal[c] + f[x * 3 + c]);
            piksel[x] = qRgb(kanal[0], kanal[1], kanal[2]);
        }
    }
    return r;
}

}  // namespace

// The encoder codes a run of equal bytes as one literal and copies of at most 258 from distance
// 1, a tail of 1 or 2 bytes as literals, and a run under 4 as literals only. Every run length
// from 1 to 530 (each copy length 3 to 258 alone, then with a full copy before it, the tails of
// 1 and 2 after one and two full copies) and long runs, of zeros (a flat colour after the Sub
// filter) and of another byte, must inflate to exactly the filtered rows.
TEST(PngKodla, TekrarUzunluklariSinirlardaDogruAcilir) {
    SCOPED_TRACE(::testing::Message() << "seed " << TOHUM);
    QRandomGenerator rng(TOHUM);
    std::vector<int> uzunluklar;
    for (int n = 1; n <= 530; ++n) uzunluklar.push_back(n);
    for (int n : {4 * 258 + 1, 4 * 258 + 2, 4 * 258 + 3, 10'000, 65'536, 70'000}) uzunluklar.push_back(n);
    std::vector<Dizi> diziler;
    for (int n : uzunluklar) diziler.push_back({n, 0});
    for (int n : uzunluklar) diziler.push_back({n, static_cast<uchar>(1 + rng.bounded(255))});

    const DiziliResim r = dizili_resim(diziler, 24'000, rng);
    const QByteArray png = grafik::ic::png_kodla(r.resim);
    const Acilan acilan = idat_ac(png, r.suzulmus.size());
    if (!acilan.tam || acilan.veri != r.suzulmus) {
        // The first byte that is wrong or missing, and the run it lies in or follows.
        qsizetype i = 0;
        while (i < acilan.veri.size() && i < r.suzulmus.size() && acilan.veri[i] == r.suzulmus[i]) ++i;
        Dizi d{0, 0};
        for (const auto& [bas, dizi] : r.yerlesimler)
            if (bas <= i) d = dizi;
        FAIL() << "inflated " << acilan.veri.size() << " of " << r.suzulmus.size() << " bytes (stream "
               << (acilan.tam ? "whole" : "broken") << "); first wrong byte at " << i << ", in or after the run of "
               << d.uzunluk << " bytes " << int(d.bayt);
    }
    ayni_mi(r.resim);
}

TEST(PngKodla, GurultuVeDuzRenkAcilir) {
    SCOPED_TRACE(::testing::Message() << "seed " << TOHUM);
    QRandomGenerator rng(TOHUM);
    QImage gurultu(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < gurultu.height(); ++y)
        for (int x = 0; x < gurultu.width(); ++x) gurultu.setPixel(x, y, rng.generate());
    ayni_mi(gurultu);

    QImage beyaz(2000, 300, QImage::Format_RGB32);
    beyaz.fill(Qt::white);
    ayni_mi(beyaz);
    // Flat colour compresses: far below the raw rows.
    EXPECT_LT(grafik::ic::png_kodla(beyaz).size(), 2000 * 3 * 300 / 50);
}
