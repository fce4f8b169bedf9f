#include "common/cikti_yolu.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/sabit_saat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

using CiktiYolu = GeciciDizinTesti;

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
