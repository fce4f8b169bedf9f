#include "common/grafik/png_aktar.h"
#include "common/grafik/renk.h"
#include "tests/destek/bozuk_esitleme.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/kucuk_disk.h"
#include "grafik_yardim.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <stdexcept>

using namespace grafik;
using namespace grafik_test;

namespace {

// An axes with nothing around it: its tight box is the axes rectangle itself.
Figur yalin_figur(double w, double h, Kesirler k) {
    Figur f(w, h);
    Eksen& ax = f.eksen();
    ax.konum = k;
    for (int i = 0; i < 4; ++i) ax.kenar(static_cast<Taraf>(i)).gorunur = false;
    ax.x.tikler = std::vector<double>{};
    ax.y.tikler = std::vector<double>{};
    ax.x_araligi_ayarla(0, 1);
    ax.y_araligi_ayarla(0, 1);
    return f;
}

}  // namespace

class PngAktar : public GeciciDizinTesti {};

TEST_F(PngAktar, SikiKutuArtiOndaBirInc300Dpi) {
    Figur f = yalin_figur(4, 3, {0.25, 0.25, 0.75, 0.75});  // axes 2 x 1.5 in
    f.eksen().ekle(Cubuk{.x = 0.5, .yukseklik = 1, .genislik = 1, .dolgu = renk("red")});
    png_kaydet(f, "temp_deneme.png");
    QImage r("temp_deneme.png");
    ASSERT_FALSE(r.isNull());
    EXPECT_EQ(r.size(), QSize(660, 510));  // (2 + 0.2) x 300, (1.5 + 0.2) x 300
    // White frame of 0.1 in (30 px), red inside.
    EXPECT_EQ(r.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(r.pixel(330, 255), qRgb(255, 0, 0));
    EXPECT_EQ(r.pixel(32, 32), qRgb(255, 0, 0));
    EXPECT_EQ(r.pixel(28, 28), qRgb(255, 255, 255));
    EXPECT_NEAR(r.dotsPerMeterX() * 0.0254, 300, 0.5);
}

TEST_F(PngAktar, BosFigurBeyazVeTamBoyut) {
    // The shape worksheet's empty figure: 10 x 3 in with the pad, all white.
    const QImage r = png_goruntusu(Figur(10, 3));
    EXPECT_EQ(r.size(), QSize(3060, 960));
    EXPECT_EQ(renkli_piksel(r, Qt::white, 0), 3060 * 960);
}

TEST_F(PngAktar, BaskaBoyuttaAktarFigurDegismez) {
    Figur f = yalin_figur(9.84, 2.2, {0.15, 0.2, 0.95, 0.8});
    PngAyarlari a;
    a.boyut_inc = QSizeF(10, 3);
    const QImage r = png_goruntusu(f, a);
    EXPECT_EQ(r.size(), QSize(2460, 600));  // (8 + 0.2) x 300, (1.8 + 0.2) x 300
    EXPECT_DOUBLE_EQ(f.genislik_inc(), 9.84);
    a.siki = false;
    EXPECT_EQ(png_goruntusu(f, a).size(), QSize(3000, 900));
}

TEST_F(PngAktar, OrnekSutunGrafigiReferansBoyutunda) {
    png_kaydet(ornek_sutun_grafigi(), "temp_sutun_final.png");
    QImageReader okuyucu("temp_sutun_final.png");
    const QSize boyut = okuyucu.size();
    // The reference is 2670 x 1463; our text measures differ from the library's by a few pixels.
    EXPECT_NEAR(boyut.width(), 2670, 10);
    EXPECT_NEAR(boyut.height(), 1463, 12);
    const QImage r = okuyucu.read();
    // The highest bar ("Kiraz", level 7 of 8) in its colour, the value axis arrow in black.
    EXPECT_GT(renkli_piksel(r, renk("#ff3399"), 10), 150000);
    EXPECT_GT(renkli_piksel(r, renk("#099369"), 10), 3000);  // the two axis names
    EXPECT_EQ(r.pixel(5, r.height() - 5), qRgb(255, 255, 255));
}

TEST_F(PngAktar, OrnekSekilGrafigiReferansBoyutunda) {
    PngAyarlari a;
    a.boyut_inc = QSizeF(10, 3);
    const QImage r = png_goruntusu(ornek_sekil_grafigi(), a);
    EXPECT_NEAR(r.width(), 2921, 10);
    EXPECT_NEAR(r.height(), 791, 10);
    // 20 markers of 150 square points (about 9 x 9 px per point^2 at 300 dpi), minus their edges.
    EXPECT_GT(renkli_piksel(r, renk("#2ecc71"), 10), 20000);
    EXPECT_GT(renkli_piksel(r, renk("red"), 10), 2000);   // "Grafik:" and "Not:"
    EXPECT_GT(renkli_piksel(r, renk("blue"), 10), 5000);  // title and note
}

TEST_F(PngAktar, CokBuyukFigurSinirli) {
    Figur f = yalin_figur(1000, 1000, {0, 0, 1, 1});
    PngAyarlari a;
    a.en_fazla_piksel = 1'000'000;
    a.siki = false;
    const QImage r = png_goruntusu(f, a);
    EXPECT_LE(qint64(r.width()) * r.height(), 1'000'000);
    EXPECT_GE(r.width(), 990);
}

TEST_F(PngAktar, YazilamayanYolHata) {
    EXPECT_THROW(png_kaydet(Figur(1, 1), "yok/olmayan/klasor/x.png"), std::runtime_error);
    EXPECT_THROW(png_goruntusu(Figur(0, 1)), std::invalid_argument);
}

// A disk too full for the picture: no file of that name is left, neither a partial one nor the
// temporary, and the report says why. A picture of a few hundred bytes waits in a buffer until the
// file is closed; a chart is written at once.
TEST_F(PngAktar, DoluDiskteResimKalmazNedeniSoylenir) {
    struct Durum {
        const char* ad;
        qint64 bos;
        Figur figur;
    };
    const Durum durumlar[] = {
        {"kucuk resim, tam dolu disk", 0, Figur(1, 1)},
        {"grafik, 8 KiB bos", 8 * 1024, ornek_sutun_grafigi()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        KucukDisk disk(QStringLiteral("disk"), 256 * 1024);
        if (!disk.takili()) return;
        ASSERT_NO_FATAL_FAILURE(disk.doldur(d.bos));
        try {
            png_kaydet(d.figur, "disk/temp_sutun_final.png");
            ADD_FAILURE() << "no report";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "cannot write disk/temp_sutun_final.png: No space left on device");
        }
        EXPECT_EQ(QDir(QStringLiteral("disk"))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .join(QLatin1Char(' '))
                      .toStdString(),
                  KucukDisk::DOLGU.toStdString());
    }
}

// A disk that reports the lost picture only when its data is synced (a share over its quota, a
// stick pulled out): the same as a full disk, no file of that name and the cause in the report;
// once the disk answers again the picture is written.
TEST_F(PngAktar, EsitlenemeyenResimKalmazNedeniSoylenir) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("disk")));
    {
        BozukEsitleme bozuk({EIO});
        try {
            png_kaydet(ornek_sutun_grafigi(), "disk/temp_sutun_final.png");
            ADD_FAILURE() << "no report";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "cannot write disk/temp_sutun_final.png: Input/output error");
        }
        EXPECT_EQ(bozuk.cagrilar().size(), 1u);
        EXPECT_EQ(QDir(QStringLiteral("disk"))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList());
    }
    png_kaydet(ornek_sutun_grafigi(), "disk/temp_sutun_final.png");
    EXPECT_FALSE(QImage(QStringLiteral("disk/temp_sutun_final.png")).isNull());
}

TEST_F(PngAktar, IkiYuzEtiketPikselSiniriIcinde) {
    Figur f(10, 100);
    Eksen& ax = f.eksen();
    std::vector<double> tikler;
    for (int i = 0; i < 200; ++i) {
        tikler.push_back(i + 1);
        ax.y.tik_etiketleri.push_back(QString("Etiket %1").arg(i));
    }
    ax.y.tikler = tikler;
    ax.y_araligi_ayarla(0.3, 200.7);
    const QImage r = png_goruntusu(f);  // 3000 x 30000 would be 90 MP: reduced under the cap
    EXPECT_LE(qint64(r.width()) * r.height(), PngAyarlari{}.en_fazla_piksel);
    // Lowered just enough to fit, not further.
    EXPECT_GT(qint64(r.width()) * r.height(), PngAyarlari{}.en_fazla_piksel * 99 / 100);
}
