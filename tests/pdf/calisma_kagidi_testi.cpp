#include "common/cikti_yolu.h"
#include "common/pdf/calisma_kagidi.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

#include <QFile>
#include <QPainter>

namespace {

SayfaCercevesi sutun_cercevesi() {
    SayfaCercevesi f;
    f.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD  : "), 45);
    f.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 45);
    f.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    f.konu_satiri = QStringLiteral("KONU: SÜTUN GRAFİĞİ");
    f.alt_bilgi = QStringLiteral("ornek.site Velmora v1.0");
    return f;
}

// A stand-in chart picture: bars on a transparent ground.
void grafik_yaz(const QString& yol) {
    QImage g(1900, 950, QImage::Format_ARGB32);
    g.fill(Qt::transparent);
    QPainter p(&g);
    const QColor renkler[] = {QColor("#4dd0e1"), QColor("#33ff88"), QColor("#996633"), QColor("#880088")};
    for (int i = 0; i < 4; ++i) p.fillRect(200 + i * 400, 900 - (i + 2) * 120, 250, (i + 2) * 120, renkler[i]);
    p.setPen(QPen(Qt::black, 6));
    p.drawLine(150, 900, 1850, 900);
    p.drawLine(150, 50, 150, 900);
    p.end();
    g.save(yol);
}

// The bar chart worksheet, as a workbench would write it on this layer.
CiktiDosyasi sutun_calisma_kagidi(const QStringList& sorular) {
    CalismaKagidi kagit(sutun_cercevesi(), {QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")});
    grafik_yaz(QStringLiteral("temp_sutun_final.png"));
    const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Sutun_Grafik_"));
    Tuval& c = kagit.tuval();
    const double H = kagit.H();
    c.draw_image(QStringLiteral("temp_sutun_final.png"), 1 * cm, H - 14 * cm, 19 * cm, 9.5 * cm);
    c.set_font(kagit.fontlar().kalin, 12);
    c.set_fill_color(QColor("red"));
    c.draw_string(1.2 * cm, H - 14.2 * cm, QStringLiteral("Grafik: "));
    c.set_fill_color(QColor("#0000FF"));
    c.draw_string(2.8 * cm, H - 14.2 * cm, QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    double y = H - 15.1 * cm;
    kagit.kok_ciz(QStringLiteral("Aşağıdaki soruları sütun grafiğine göre cevaplayalım."), y);
    kagit.sorulari_ciz(sorular, y - 1.2 * cm, sutun_soru_geometrisi());
    kagit.kaydet(cikti.yol);
    QFile::remove(QStringLiteral("temp_sutun_final.png"));
    return cikti;
}

const QStringList ORNEK_SORULAR = {
    QStringLiteral("En çok sevilen meyve hangisidir? Kaç öğrenci onu seçmiştir?"),
    QStringLiteral("En az sevilen meyve hangisidir? Kaç öğrenci onu işaretledi?"),
    QStringLiteral("Armut ile çileği seven öğrencilerin sayısı eşit midir? Neden?"),
    QStringLiteral("Üzüm seven öğrenci sayısı şeftali sevenlerden kaç fazladır?"),
    QStringLiteral("x < 5 & y > 2"),
};

class CalismaKagidiTesti : public GeciciDizinTesti {};

}  // namespace

TEST_F(CalismaKagidiTesti, SutunCalismaKagidiBastanSona) {
    const CiktiDosyasi cikti = sutun_calisma_kagidi(ORNEK_SORULAR);
    EXPECT_TRUE(cikti.ad.startsWith(QStringLiteral("Sutun_Grafik_")));
    EXPECT_TRUE(cikti.yol.startsWith(QStringLiteral("Çıktılar/")));
    const PdfBelge b = pdf_oku(cikti.yol);
    ASSERT_TRUE(b.acildi);
    ASSERT_EQ(b.sayfa_sayisi, 2);
    const double H = b.sayfa_yuksekligi;
    const auto grafik = b.bul(0, QStringLiteral("Grafik:"));
    ASSERT_EQ(grafik.size(), 1u);
    EXPECT_NEAR(taban_ustten(grafik[0]), 14.2 * cm, 0.05);
    const auto asagidaki = b.bul(0, QStringLiteral("Aşağıdaki"));
    ASSERT_EQ(asagidaki.size(), 1u);
    EXPECT_NEAR(taban_ustten(asagidaki[0]), 15.1 * cm, 0.05);
    EXPECT_NEAR(asagidaki[0].left(), 1.2 * cm, 0.05);
    const auto s1 = b.bul(0, QStringLiteral("Soru-1:"));
    ASSERT_EQ(s1.size(), 1u);
    EXPECT_NEAR(taban_ustten(s1[0]), 16.3 * cm + 10, 0.05);
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Soru-5: x < 5 & y > 2")));
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Sayfa: 2")));
    const auto s5 = b.bul(1, QStringLiteral("Soru-5:"));
    ASSERT_EQ(s5.size(), 1u);
    EXPECT_NEAR(taban_ustten(s5[0]), 4.5 * cm + 10, 0.05);

    // The picture: stretched into its box, its transparent ground showing the page.
    const QImage g = sayfa_goruntusu(cikti.yol, 0, 72);
    // (poppler's downscaling may round a channel by one)
    const QColor cubuk = nokta_rengi(g, 1 * cm + 19 * cm * 325 / 1900.0, H - 14 * cm + 9.5 * cm * 100 / 950.0, H, 72);
    EXPECT_NEAR(cubuk.red(), 0x4d, 2);
    EXPECT_NEAR(cubuk.green(), 0xd0, 2);
    EXPECT_NEAR(cubuk.blue(), 0xe1, 2);
    EXPECT_EQ(nokta_rengi(g, 1 * cm + 19 * cm * 100 / 1900.0, H - 14 * cm + 9.5 * cm * 500 / 950.0, H, 72),
              QColor(Qt::white));
}

TEST_F(CalismaKagidiTesti, AyniAddaDosyaUzerineYazilmaz) {
    const CiktiDosyasi a = sutun_calisma_kagidi({QStringLiteral("a")});
    // The same second (or the same time of day on another day): a new name, the old file kept.
    QFile::copy(a.yol, a.yol + QStringLiteral(".yedek"));
    CiktiDosyasi b = sutun_calisma_kagidi({QStringLiteral("b")});
    if (b.ad.left(19) != a.ad.left(19)) GTEST_SKIP() << "the clock moved on between the two worksheets";
    EXPECT_EQ(b.ad, a.ad.left(a.ad.size() - 4) + QStringLiteral("_2.pdf"));
    EXPECT_TRUE(pdf_oku(a.yol).sayfa_metinleri[0].contains(QStringLiteral("Soru-1: a")));
    EXPECT_TRUE(pdf_oku(b.yol).sayfa_metinleri[0].contains(QStringLiteral("Soru-1: b")));
}

TEST_F(CalismaKagidiTesti, CiktilarDosyaysaHataDosyaYazilmaz) {
    QFile f(QStringLiteral("Çıktılar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dosya");
    f.close();
    EXPECT_THROW(sutun_calisma_kagidi({QStringLiteral("a")}), CiktiHatasi);
    EXPECT_TRUE(QFileInfo(QStringLiteral("Çıktılar")).isFile());
    EXPECT_EQ(QDir().entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 0);
}

TEST_F(CalismaKagidiTesti, YarimKalanCalismaKagidiDosyaBirakmaz) {
    {
        CalismaKagidi kagit(sutun_cercevesi());
        const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Sutun_Grafik_"));
        EXPECT_THROW(kagit.tuval().draw_image(QStringLiteral("temp_sutun_final.png"), 0, 0, 1, 1), PdfHatasi);
        // The worksheet stops here: kaydet() is never reached.
        (void)cikti;
    }
    EXPECT_TRUE(QFileInfo(QStringLiteral("Çıktılar")).isDir());
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(CalismaKagidiTesti, SistemFontlariylaCalismaKagidi) {
    // Whatever the machine has: Arial when both files are there, else the Helvetica pair.
    CalismaKagidi kagit(sutun_cercevesi());
    const bool arial = kagit.fontlar().normal == QLatin1String("Arial");
    EXPECT_EQ(kagit.fontlar().kalin, arial ? QStringLiteral("Arial-Bold") : QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(kagit.stil().font, kagit.fontlar().normal);
    EXPECT_EQ(kagit.sayfa_no(), 1);
    kagit.sorulari_ciz({QStringLiteral("ğüşıöçĞÜŞİÖÇ")}, 400, cetele_soru_geometrisi());
    const PdfBelge b = pdf_bayt_oku(kagit.bitir(), QStringLiteral("sistem.pdf"));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Soru-1: ğüşıöçĞÜŞİÖÇ")));
}
