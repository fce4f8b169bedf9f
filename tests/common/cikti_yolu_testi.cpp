#include "common/cikti_yolu.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/kucuk_disk.h"
#include "tests/destek/sabit_saat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <optional>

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

// ---- Writing on a disk that cannot take the file ----------------------------------------------

namespace {

// Everything in the folder, hidden files too: "dolgu Deneme_142501.pdf".
std::string klasordekiler(const QString& klasor) {
    return QDir(klasor)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}

struct YazmaDurumu {
    const char* ad;
    qint64 bos;         // bytes the disk has free
    int boyut;          // bytes written
    bool kapali;        // a folder the writing user may not write into
    const char* rapor;  // nullptr: written whole
};

}  // namespace

// Whole or nothing: a write the disk cannot take leaves no file (neither the worksheet nor its
// temporary), and the report names the cause. Qt buffers up to 16 KiB and writes that out in
// commit(), which drops the write's error: hence a small and a large case.
TEST_F(CiktiYolu, SigmayanYazimDosyaBirakmazNedeniniSoyler) {
    const YazmaDurumu durumlar[] = {
        {"sigan kucuk yazim", 8 * 1024, 4 * 1024, false, nullptr},
        {"kucuk yazim", 8 * 1024, 12 * 1024, false, "[Errno 28] No space left on device: '%1'"},
        {"buyuk yazim", 8 * 1024, 200 * 1024, false, "[Errno 28] No space left on device: '%1'"},
        {"tam dolu disk", 0, 100, false, "[Errno 28] No space left on device: '%1'"},
        {"yazma izni olmayan klasor", 64 * 1024, 4 * 1024, true, "[Errno 13] Permission denied: '%1'"},
    };
    int i = 0;
    for (const YazmaDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString klasor = QStringLiteral("disk%1").arg(i++);
        KucukDisk disk(klasor, 256 * 1024);
        if (!disk.takili()) return;
        ASSERT_NO_FATAL_FAILURE(disk.doldur(d.bos));
        const QString hedef = klasor + QStringLiteral("/Deneme_142501.pdf");
        QByteArray veri(d.boyut, 'x');
        veri.replace(0, 8, "%PDF-1.4");

        std::optional<SiradanKullanici> ogretmen;
        if (d.kapali) {
            ASSERT_TRUE(QFile::setPermissions(dizin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ExeGroup | QFile::ExeOther));
            ASSERT_TRUE(QFile::setPermissions(klasor, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
            ogretmen.emplace();
        }
        std::string rapor;
        try {
            dosyaya_yaz(hedef, veri);
        } catch (const CiktiHatasi& e) {
            rapor = e.what();
        }
        ogretmen.reset();
        if (d.rapor == nullptr) {
            EXPECT_EQ(rapor, "");
            QFile f(hedef);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), veri);
        } else {
            EXPECT_EQ(rapor, QString::fromLatin1(d.rapor).arg(hedef).toStdString());
            EXPECT_EQ(klasordekiler(klasor), KucukDisk::DOLGU.toStdString());
        }
    }
}

// The folder itself cannot be made: on a disk without room for one more entry, or where the user
// may not write.
TEST_F(CiktiYolu, KlasorYapilamazsaNedeniSoylenir) {
    {
        // Where no disk can be mounted the test is skipped, but the refused folder below is still tried.
        KucukDisk disk(QStringLiteral("disk"), 64 * 1024, 1);
        if (disk.takili()) {
            ASSERT_TRUE(QDir::setCurrent(QStringLiteral("disk")));
            try {
                cikti_yolu_hazirla("Deneme_");
                ADD_FAILURE() << "no report";
            } catch (const CiktiHatasi& e) {
                EXPECT_STREQ(e.what(), "[Errno 28] No space left on device: 'Çıktılar'");
            }
            ASSERT_TRUE(QDir::setCurrent(dizin()));
        }
    }
    ASSERT_TRUE(QFile::setPermissions(dizin(), QFile::ReadOwner | QFile::ExeOwner | QFile::ExeOther));
    {
        const SiradanKullanici ogretmen;
        try {
            cikti_yolu_hazirla("Deneme_");
            ADD_FAILURE() << "no report";
        } catch (const CiktiHatasi& e) {
            EXPECT_STREQ(e.what(), "[Errno 13] Permission denied: 'Çıktılar'");
        }
    }
    ASSERT_TRUE(QFile::setPermissions(dizin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Çıktılar")));
}
