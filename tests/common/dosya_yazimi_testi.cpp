#include "common/dosya_yazimi.h"
#include "tests/destek/bozuk_esitleme.h"
#include "tests/destek/gecici_dizin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <vector>

namespace {

struct EsitlemeDurumu {
    const char* ad;
    std::vector<int> yanitlar;  // the sync's answers, call by call (0: synced)
    std::size_t cagri;          // syncs asked for
    int hata;                   // errno reported, 0: written whole
    const char* metin;
};

}  // namespace

using DosyaYazimi = GeciciDizinTesti;

// The disk's answer to the sync decides: a lost write leaves no file, neither the target nor the
// temporary, and is named by its cause; a file system that cannot sync keeps the file; a sync cut
// short by a signal is asked again. The sync sees all the data, before the file has its name.
TEST_F(DosyaYazimi, EsitlemeninYanitiDosyayiBelirler) {
    const EsitlemeDurumu durumlar[] = {
        {"giris cikis hatasi", {EIO}, 1, EIO, "Input/output error"},
        {"dolu disk", {ENOSPC}, 1, ENOSPC, "No space left on device"},
        {"kota asildi", {EDQUOT}, 1, EDQUOT, "Disk quota exceeded"},
        {"sinyal sonra giris cikis hatasi", {EINTR, EINTR, EIO}, 3, EIO, "Input/output error"},
        {"esitlenemeyen dosya sistemi", {EINVAL}, 1, 0, nullptr},
        {"esitleme desteklenmiyor", {ENOTSUP}, 1, 0, nullptr},
        {"sinyal sonra esitlendi", {EINTR, 0}, 2, 0, nullptr},
        {"esitlendi", {0}, 1, 0, nullptr},
    };
    // Larger than Qt's write buffer, with a byte that changes along the file.
    QByteArray veri(100 * 1024, '\0');
    for (int i = 0; i < veri.size(); ++i) veri[i] = char(i * 7);

    int i = 0;
    for (const EsitlemeDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString klasor = QStringLiteral("disk%1").arg(i++);
        ASSERT_TRUE(QDir().mkdir(klasor));
        const QString hedef = klasor + QStringLiteral("/Deneme_142501.pdf");

        BozukEsitleme bozuk(d.yanitlar);
        const auto hata = butun_yaz(hedef, veri);

        ASSERT_EQ(bozuk.cagrilar().size(), d.cagri);
        for (const BozukEsitleme::Cagri& c : bozuk.cagrilar()) {
            EXPECT_NE(c.yol, QFileInfo(hedef).absoluteFilePath()) << "synced after taking its name";
            EXPECT_EQ(c.boyut, veri.size());
        }
        if (d.hata == 0) {
            EXPECT_FALSE(hata.has_value()) << hata->metin.toStdString();
            QFile f(hedef);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), veri);
        } else {
            ASSERT_TRUE(hata.has_value());
            EXPECT_EQ(hata->no, d.hata);
            EXPECT_EQ(hata->metin.toStdString(), d.metin);
            EXPECT_EQ(QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList());
        }
    }
}

// A file already under the name stays as it was when the new one is lost, and is replaced once
// the disk answers again.
TEST_F(DosyaYazimi, KayipYazimEskiDosyayiBozmaz) {
    const QString hedef = QStringLiteral("temp_sutun_final.png");
    ASSERT_FALSE(butun_yaz(hedef, "eski").has_value());
    {
        BozukEsitleme bozuk({EIO});
        ASSERT_TRUE(butun_yaz(hedef, "kayip").has_value());
    }
    const auto icerik = [&] {
        QFile f(hedef);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(icerik(), QByteArray("eski"));
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{hedef});
    EXPECT_FALSE(butun_yaz(hedef, "yeni").has_value());
    EXPECT_EQ(icerik(), QByteArray("yeni"));
}
