#include "common/grafik/png_kodla.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The IDAT data of a PNG, inflated; empty when zlib rejects it (bad stream or checksum).
QByteArray idat_ac(const QByteArray& png, qsizetype beklenen) {
    QByteArray z;
    for (qsizetype i = 8; i + 8 <= png.size();) {
        const quint32 n = (quint32(uchar(png[i])) << 24) | (quint32(uchar(png[i + 1])) << 16) |
                          (quint32(uchar(png[i + 2])) << 8) | quint32(uchar(png[i + 3]));
        if (png.mid(i + 4, 4) == "IDAT") z += png.mid(i + 8, n);
        i += 12 + n;
    }
    QByteArray ham(beklenen, Qt::Uninitialized);
    uLongf boy = static_cast<uLongf>(beklenen);
    if (uncompress(reinterpret_cast<Bytef*>(ham.data()), &boy, reinterpret_cast<const Bytef*>(z.constData()),
                   static_cast<uLong>(z.size())) != Z_OK || boy != static_cast<uLongf>(beklenen))
        return {};
    return ham;
}

void ayni_mi(const QImage& kaynak) {
    const QByteArray png = grafik::ic::png_kodla(kaynak);
    ASSERT_FALSE(idat_ac(png, qsizetype(kaynak.height()) * (kaynak.width() * 3 + 1)).isEmpty());
    const QImage geri = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(geri.size(), kaynak.size());
    const QImage beklenen = kaynak.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < beklenen.height(); ++y)
        for (int x = 0; x < beklenen.width(); ++x)
            ASSERT_EQ(geri.pixel(x, y), beklenen.pixel(x, y)) << x << "," << y;
}

}  // namespace

// Runs of every length around the deflate limits (3, 4, 258, 259, 260, 261, 516 ...) must decode
// to the same bytes, whatever falls between them.
TEST(PngKodla, TekrarUzunluklariSinirlardaDogruAcilir) {
    QImage r(1200, 40, QImage::Format_RGB32);
    auto* rng = QRandomGenerator::global();
    for (int y = 0; y < r.height(); ++y) {
        int x = 0;
        while (x < r.width()) {
            const int uzunluklar[] = {1, 2, 3, 4, 5, 85, 86, 87, 172, 173, 258, 259, 260, 261, 517};
            const int boy = uzunluklar[(x + y * 7) % 15];
            const QRgb renk = qRgb(rng->bounded(256), rng->bounded(256), rng->bounded(256));
            for (int i = 0; i < boy && x < r.width(); ++i, ++x) r.setPixel(x, y, renk);
        }
    }
    ayni_mi(r);
}

TEST(PngKodla, GurultuVeDuzRenkAcilir) {
    QImage gurultu(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < gurultu.height(); ++y)
        for (int x = 0; x < gurultu.width(); ++x) gurultu.setPixel(x, y, QRandomGenerator::global()->generate());
    ayni_mi(gurultu);

    QImage beyaz(2000, 300, QImage::Format_RGB32);
    beyaz.fill(Qt::white);
    ayni_mi(beyaz);
    // Flat colour compresses: far below the raw rows.
    EXPECT_LT(grafik::ic::png_kodla(beyaz).size(), 2000 * 3 * 300 / 50);
}
