/*
 * Tests font lookup and registration. font_klasorleri lists existing system font folders.
 * font_dosyasi_bul searches folders, subfolders included, for a file name in any letter case.
 * calisma_fontlarini_kaydet returns the Arial regular/bold pair only when both files are found and
 * register; otherwise it falls back to the Helvetica pair without printing anything. Further tests
 * show that the Helvetica names are served from Liberation Sans files, and that widths and heights
 * follow the file's advances. The fixture builds font folders by copying system Liberation Sans
 * files under chosen names.
 */
#include "common/pdf/tuval.h"
#include "common/pdf/yazi_tipleri.h"
#include "platform/font_klasorleri.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

#include <QFile>

namespace {

// The tests copy from this system folder, so the Liberation Sans files must be installed there.
const QString LIBERATION = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

// A font folder made by the test: Liberation Sans copied under the given names.
class YaziTipiTesti : public GeciciDizinTesti {
protected:
    void kopyala(const QString& kaynak, const QString& hedef) {
        // Parent folders are created first, because QFile::copy does not create them. A failed
        // ASSERT here returns only from kopyala, so the calling test carries on.
        QDir().mkpath(QFileInfo(yol(hedef)).path());
        ASSERT_TRUE(QFile::copy(LIBERATION + kaynak, yol(hedef))) << hedef.toStdString();
    }
};

}  // namespace

TEST(FontKlasorleri, VarOlanSistemKlasorleri) {
    // Every folder returned must exist, and the list must include /usr/share/fonts.
    const QStringList k = font_klasorleri();
    EXPECT_TRUE(k.contains(QStringLiteral("/usr/share/fonts")));
    for (const QString& d : k) EXPECT_TRUE(QFileInfo(d).isDir()) << d.toStdString();
}

TEST_F(YaziTipiTesti, DosyaAdiHarfBuyuklugundenBagimsizAltKlasorlerdeAranir) {
    kopyala(QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("fontlar/alt/derin/ARIAL.TTF"));
    // The lower-case name finds the upper-case file nested two folders deep. A missing file or a
    // missing folder gives an empty string.
    EXPECT_EQ(font_dosyasi_bul(QStringLiteral("arial.ttf"), {yol("fontlar")}), yol("fontlar/alt/derin/ARIAL.TTF"));
    EXPECT_TRUE(font_dosyasi_bul(QStringLiteral("arialbd.ttf"), {yol("fontlar")}).isEmpty());
    EXPECT_TRUE(font_dosyasi_bul(QStringLiteral("arial.ttf"), {yol("yok")}).isEmpty());
}

TEST_F(YaziTipiTesti, IkiArialDosyasiVarsaArialCifti) {
    kopyala(QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("f/Arial.ttf"));
    // The bold file sits in a subfolder and has a different case, and it is still found, so the
    // Arial pair is registered under these names.
    kopyala(QStringLiteral("LiberationSans-Bold.ttf"), QStringLiteral("f/b/ARIALBD.ttf"));
    const CalismaFontlari f = calisma_fontlarini_kaydet({yol("f")});
    EXPECT_EQ(f.normal, QStringLiteral("Arial"));
    EXPECT_EQ(f.kalin, QStringLiteral("Arial-Bold"));
    EXPECT_TRUE(font_kayitli(QStringLiteral("Arial")));
    EXPECT_TRUE(font_kayitli(QStringLiteral("Arial-Bold")));

    Tuval c;
    c.set_font(f.normal, 10);
    c.draw_string(50, 700, QStringLiteral("Arial ğüş"));
    c.set_font(f.kalin, 10);
    c.draw_string(50, 650, QStringLiteral("Arial-Bold ĞÜŞ"));
    const QString p = yol("arial.pdf");
    const PdfBelge b = pdf_bayt_oku(c.bitir(), p);
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Arial ğüş")));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Arial-Bold ĞÜŞ")));
    const auto fontlar = pdf_fontlari(p);
    ASSERT_EQ(fontlar.size(), 2u);
    for (const auto& x : fontlar) EXPECT_TRUE(x.gomulu);
}

TEST_F(YaziTipiTesti, BirArialEksikseHelveticaCifti) {
    kopyala(QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("yalniz/arial.ttf"));
    // The regular file alone is not enough, and the Helvetica pair is returned. A folder that does
    // not exist gives the same pair.
    const CalismaFontlari f = calisma_fontlarini_kaydet({yol("yalniz")});
    EXPECT_EQ(f.normal, QStringLiteral("Helvetica"));
    EXPECT_EQ(f.kalin, QStringLiteral("Helvetica-Bold"));

    const CalismaFontlari bos = calisma_fontlarini_kaydet({yol("hic-yok")});
    EXPECT_EQ(bos.normal, QStringLiteral("Helvetica"));
    EXPECT_EQ(bos.kalin, QStringLiteral("Helvetica-Bold"));
}

TEST_F(YaziTipiTesti, BozukArialDosyasindaSessizceHelvetica) {
    kopyala(QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("bozuk/arial.ttf"));
    QDir().mkpath(yol("bozuk"));
    QFile f(yol("bozuk/arialbd.ttf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bold file is 4000 bytes that are not a font, so registration fails.
    f.write(QByteArray(4000, 'x'));
    f.close();
    CiktiYakala hata(true);
    const CalismaFontlari s = calisma_fontlarini_kaydet({yol("bozuk")});
    EXPECT_EQ(s.normal, QStringLiteral("Helvetica"));
    EXPECT_EQ(s.kalin, QStringLiteral("Helvetica-Bold"));
    // Output is captured while registering, and the fallback must print nothing.
    EXPECT_EQ(hata.al(), "");  // no message
}

TEST_F(YaziTipiTesti, HelveticaLiberationSansDosyasindanGelir) {
    // The Helvetica pair comes from fonts-liberation2 whatever fontconfig would pick for the name.
    Tuval c;
    c.set_font(QStringLiteral("Helvetica"), 10);
    c.draw_string(10, 10, QStringLiteral("a"));
    c.set_font(QStringLiteral("Helvetica-Bold"), 10);
    c.draw_string(10, 30, QStringLiteral("b"));
    const QString p = yol("h.pdf");
    pdf_bayt_oku(c.bitir(), p);
    QStringList adlar;
    for (const auto& x : pdf_fontlari(p)) adlar << x.ad;
    adlar.sort();
    ASSERT_EQ(adlar.size(), 2);
    // The names are sorted before checking. endsWith accepts any prefix before the font name in
    // the embedded font's name.
    EXPECT_TRUE(adlar[0].endsWith(QStringLiteral("LiberationSans"))) << adlar[0].toStdString();
    EXPECT_TRUE(adlar[1].endsWith(QStringLiteral("LiberationSans-Bold"))) << adlar[1].toStdString();
}

TEST_F(YaziTipiTesti, KayitsizDosyaHataVerir) {
    // A missing file throws PdfHatasi and leaves the name unregistered, so measuring text with
    // that name also throws.
    EXPECT_THROW(ttf_fontu_kaydet(QStringLiteral("Deneme"), yol("yok.ttf")), PdfHatasi);
    EXPECT_FALSE(font_kayitli(QStringLiteral("Deneme")));
    EXPECT_THROW(metin_genisligi(QStringLiteral("a"), QStringLiteral("Deneme"), 10), PdfHatasi);
}

TEST_F(YaziTipiTesti, GenislikVeYukseklikReportLabGibi) {
    // The file's design advances (2048 per em), no kerning: "AV" is A + V (1366 + 1366).
    EXPECT_DOUBLE_EQ(metin_genisligi(QStringLiteral("AV"), QStringLiteral("Helvetica"), 10), 2732.0 / 2048.0 * 10);
    EXPECT_DOUBLE_EQ(metin_genisligi(QStringLiteral(" "), QStringLiteral("Helvetica-Bold"), 10), 569.0 / 2048.0 * 10);
    EXPECT_NEAR(metin_genisligi(QString(), QStringLiteral("Helvetica"), 10), 0, 1e-12);
    EXPECT_NEAR(font_yuksekligi(QStringLiteral("Helvetica"), 10), 7.18, 1e-9);
}
