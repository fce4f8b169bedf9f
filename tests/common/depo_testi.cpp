#include "common/cikti_yolu.h"
#include "common/veritabani.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/sabit_saat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

using CiktiYolu = GeciciDizinTesti;
using VeritabaniSarmalayici = GeciciDizinTesti;

TEST_F(CiktiYolu, KlasorOlusturulurVeAlinmisAdEzilmez) {
    const SabitSaat saat(QTime(14, 25, 1));
    const CiktiDosyasi ilk = cikti_yolu_hazirla("Deneme_");
    EXPECT_TRUE(QFileInfo(QStringLiteral("Çıktılar")).isDir());
    EXPECT_EQ(ilk.ad, QStringLiteral("Deneme_142501.pdf"));
    EXPECT_EQ(ilk.yol, QStringLiteral("Çıktılar/Deneme_142501.pdf"));
    EXPECT_FALSE(QFileInfo::exists(ilk.yol));

    // Each name written in turn: the next one asked for in the same second takes the next number.
    dosyaya_yaz(ilk.yol, "eski");
    const CiktiDosyasi ikinci = cikti_yolu_hazirla("Deneme_");
    EXPECT_EQ(ikinci.ad, QStringLiteral("Deneme_142501_2.pdf"));
    EXPECT_EQ(ikinci.yol, QStringLiteral("Çıktılar/Deneme_142501_2.pdf"));
    dosyaya_yaz(ikinci.yol, "ikinci");
    EXPECT_EQ(cikti_yolu_hazirla("Deneme_").ad, QStringLiteral("Deneme_142501_3.pdf"));

    // Another prefix, or another second, has a name of its own.
    EXPECT_EQ(cikti_yolu_hazirla("Baska_").ad, QStringLiteral("Baska_142501.pdf"));
    {
        const SabitSaat sonraki(QTime(14, 25, 2));
        EXPECT_EQ(cikti_yolu_hazirla("Deneme_").ad, QStringLiteral("Deneme_142502.pdf"));
    }
    EXPECT_EQ(cikti_yolu_hazirla("Deneme_").ad, QStringLiteral("Deneme_142501_3.pdf"));
    QFile eski(ilk.yol);
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
}

// Hours, minutes and seconds in two digits each, on the 24-hour clock.
TEST_F(CiktiYolu, SaatAltiHaneyle) {
    const std::pair<QTime, const char*> durumlar[] = {
        {QTime(0, 0, 0), "Deneme_000000.pdf"},
        {QTime(9, 5, 7), "Deneme_090507.pdf"},
        {QTime(13, 0, 59), "Deneme_130059.pdf"},
        {QTime(23, 59, 59), "Deneme_235959.pdf"},
    };
    for (const auto& [zaman, ad] : durumlar) {
        const SabitSaat saat(zaman);
        EXPECT_EQ(cikti_yolu_hazirla("Deneme_").ad, QString::fromUtf8(ad));
    }
}

// Without a clock of the test's, the name is the local time of day while it is picked: between
// the times read just before and just after (across midnight, after the one or before the other).
TEST_F(CiktiYolu, YerelSaatKullanilir) {
    const QTime once = QTime::currentTime();
    const CiktiDosyasi cikti = cikti_yolu_hazirla("Deneme_");
    const QTime sonra = QTime::currentTime();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^Deneme_\\d{6}\\.pdf$")).match(cikti.ad).hasMatch())
        << cikti.ad.toStdString();
    const QTime zaman = QTime::fromString(cikti.ad.mid(7, 6), QStringLiteral("HHmmss"));
    ASSERT_TRUE(zaman.isValid()) << cikti.ad.toStdString();
    const QTime ilk(once.hour(), once.minute(), once.second());
    const bool arada = ilk <= sonra ? ilk <= zaman && zaman <= sonra : zaman >= ilk || zaman <= sonra;
    EXPECT_TRUE(arada) << cikti.ad.toStdString() << " read between " << ilk.toString().toStdString() << " and "
                       << sonra.toString().toStdString();
}

TEST_F(CiktiYolu, KlasorYerindeDosyaVarsaHata) {
    QFile f(QStringLiteral("Çıktılar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(cikti_yolu_hazirla("Deneme_"), CiktiHatasi);
}

TEST_F(VeritabaniSarmalayici, SqliteMesajiTasinir) {
    Veritabani db("x.db");
    try {
        db.tek_satir("SELECT * FROM SutunGrafik");
        FAIL();
    } catch (const VeritabaniHatasi& e) {
        EXPECT_STREQ(e.what(), "no such table: SutunGrafik");
    }
}

TEST_F(VeritabaniSarmalayici, OnaylanmayanIslemGeriAlinir) {
    Veritabani db("x.db");
    db.calistir("CREATE TABLE t (a TEXT)");
    db.hazirla("INSERT INTO t VALUES (?)").bagla(1, QStringLiteral("eski")).adim();
    try {
        Islem islem(db);
        db.calistir("DROP TABLE t");
        throw std::runtime_error("yarıda");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db.tek_satir("SELECT a FROM t").value(0).toString(), QStringLiteral("eski"));
}

TEST_F(VeritabaniSarmalayici, DegerlerSqliteTurleriyleDoner) {
    Veritabani db("x.db");
    db.calistir("CREATE TABLE t (a TEXT, b REAL, c INTEGER)");
    db.hazirla("INSERT INTO t VALUES (?,?,?)").bagla_hepsi({QStringLiteral("ğ'; DROP TABLE t;--"), 2.5, QVariant()}).adim();
    const QVariantList r = db.tek_satir("SELECT * FROM t");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].toString(), QStringLiteral("ğ'; DROP TABLE t;--"));
    EXPECT_EQ(r[1].typeId(), QMetaType::Double);
    EXPECT_TRUE(r[2].isNull());
}

// Another process's lock is waited for before a statement gives up (the locked-database cases
// rely on it).
TEST_F(VeritabaniSarmalayici, KilitIcinBeklemeSuresiAyarli) {
    Veritabani db("x.db");
    EXPECT_EQ(db.tek_satir("PRAGMA busy_timeout").value(0).toInt(), Veritabani::BEKLEME_MS);
}
