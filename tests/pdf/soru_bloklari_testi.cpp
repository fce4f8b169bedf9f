/*
 * Tests CalismaKagidi::sorulari_ciz, which lays question texts out in blocks of two boxes side by
 * side and moves to a new page when a block will not fit. Each geometry function (sutun, siklik,
 * cetele, sekil, nesne) sets how tall a block is and how far apart blocks sit. Each test passes
 * the top of the first block, measured in points from the page bottom, and gets back SoruBlogu
 * records giving each block's page, top, box bottom, question numbers and paragraph heights. The
 * checks cover blocks per page and their positions. Other tests show that empty questions are
 * skipped without gaps in the numbering, that each new page gets a frame and page label, the style
 * of the stem line, and that the work grows only with the number of questions.
 */
#include "common/pdf/calisma_kagidi.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

#include <cmath>

namespace {

const CalismaFontlari HELVETICA{QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")};
// A4 height in points. Block positions are measured from the bottom of the page, so tops are
// written as H minus a distance.
constexpr double H = A4_YUKSEKLIK;

// This frame is drawn on every page the sheet opens.
SayfaCercevesi cerceve() {
    SayfaCercevesi f;
    f.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD  : "), 45);
    f.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 45);
    f.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    f.konu_satiri = QStringLiteral("KONU: DENEME");
    f.alt_bilgi = QStringLiteral("site | Velmora v1.0");
    return f;
}

// Produces n short texts, "Soru metni 1" to "Soru metni n", each short enough to fill one line.
QStringList tek_satirlik(int n) {
    QStringList s;
    for (int i = 1; i <= n; ++i) s << QStringLiteral("Soru metni %1").arg(i);
    return s;
}

// How many blocks went on each page.
std::vector<int> sayfa_basina_blok(const std::vector<SoruBlogu>& bloklar) {
    // The vector grows to the highest page seen, so a page with no blocks would show as 0. For
    // example, pages 1, 1, 2 give {2, 1}.
    std::vector<int> sayilar;
    for (const auto& b : bloklar) {
        if (static_cast<int>(sayilar.size()) < b.sayfa) sayilar.resize(b.sayfa, 0);
        ++sayilar[b.sayfa - 1];
    }
    return sayilar;
}

std::vector<SoruBlogu> yerlestir(const QStringList& sorular, double ust, const SoruBlokGeometrisi& g) {
    // A new sheet per call, so every layout starts on page 1 with its frame.
    CalismaKagidi kagit(cerceve(), HELVETICA);
    std::vector<SoruBlogu> bloklar;
    kagit.sorulari_ciz(sorular, ust, g, &bloklar);
    return bloklar;
}

class SoruBlokTesti : public GeciciDizinTesti {};

}  // namespace

// Only empty entries are dropped. The whitespace-only "  " stays, and the order is kept.
TEST(SoruBloklari, BasilacakSorularBosOlmayanlar) {
    EXPECT_EQ(basilacak_sorular({QStringLiteral("a"), QString(), QStringLiteral("  "), QString(), QStringLiteral("b")}),
              (QStringList{QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("b")}));
}

// Bar chart: page 1 block tops 13.4 and 8.4 cm above the bottom, further pages 25.2, 20.2,
// 15.2, 10.2 cm; page p >= 2 carries questions 8p - 11 to 8p - 4.
TEST(SoruBloklari, SutunSabitBloklar) {
    // H - 16.3 cm is 13.4 cm above the bottom. The 13 questions fill 7 blocks, 2 questions each
    // except the last. Blocks step 5 cm apart and their boxes are 4.5 cm high, so the box under a
    // 10.2 cm top ends at 5.7 cm, and a further block would not fit.
    const auto bloklar = yerlestir(tek_satirlik(13), H - 15.1 * cm - 1.2 * cm, sutun_soru_geometrisi());
    EXPECT_EQ(sayfa_basina_blok(bloklar), (std::vector<int>{2, 4, 1}));
    const std::vector<double> ustler = {13.4, 8.4, 25.2, 20.2, 15.2, 10.2, 25.2};
    ASSERT_EQ(bloklar.size(), ustler.size());
    for (std::size_t i = 0; i < ustler.size(); ++i) {
        EXPECT_NEAR(bloklar[i].ust / cm, ustler[i], 1e-9) << i;
        EXPECT_NEAR(bloklar[i].kutu_alt, bloklar[i].ust - 4.5 * cm, 1e-9);
    }
    // Page 2 starts with block 3, so its left question is 8 × 2 - 11 = 5. Its last block, the
    // sixth, ends on question 8 × 2 - 4 = 12.
    EXPECT_EQ(bloklar[2].sol_no, 5);
    EXPECT_EQ(bloklar[5].sag_no, 12);
    EXPECT_EQ(bloklar[6].sol_no, 13);
    // With an odd count, the last block has no right question, and sag_no is 0.
    EXPECT_EQ(bloklar[6].sag_no, 0);
}

// Twelve questions fill the first two pages exactly, and no empty third page is opened.
TEST(SoruBloklari, SutunOnIkiSoruIkiSayfa) {
    EXPECT_EQ(sayfa_basina_blok(yerlestir(tek_satirlik(12), H - 16.3 * cm, sutun_soru_geometrisi())),
              (std::vector<int>{2, 4}));
    EXPECT_EQ(sayfa_basina_blok(yerlestir(tek_satirlik(4), H - 16.3 * cm, sutun_soru_geometrisi())),
              (std::vector<int>{2}));
}

// Frequency table, no label rows: stem at H - 8.7 cm, first block H - 9.9 cm; page 1 holds 4 blocks,
// every further page 5.
TEST(SoruBloklari, SiklikParagrafaGore) {
    // Twenty questions make 10 blocks. Each box ends 2.7 cm below a 12 pt one-line paragraph, and
    // the next block starts 0.8 cm below that box. The first block of a new page starts at H - 4.5
    // cm.
    const auto bloklar = yerlestir(tek_satirlik(20), H - 9.9 * cm, siklik_soru_geometrisi());
    EXPECT_EQ(sayfa_basina_blok(bloklar), (std::vector<int>{4, 5, 1}));
    for (const auto& b : bloklar) EXPECT_NEAR(b.kutu_alt, b.ust - 12 - 2.7 * cm, 1e-9);
    EXPECT_NEAR(bloklar[1].ust, bloklar[0].kutu_alt - 0.8 * cm, 1e-9);
    EXPECT_NEAR(bloklar[4].ust, H - 4.5 * cm, 1e-9);
}

// Tally table, no label rows: caption 7.1 cm below the top, stem 1.2 cm lower, first block 1.2 cm
// below the stem; a page begun for questions holds five blocks.
TEST(SoruBloklari, CeteleSabitBloklar) {
    // The start here is H - 9.5 cm. Blocks step 4.4 cm apart with 4.0 cm boxes, leaving a 0.4 cm
    // gap.
    const auto bloklar = yerlestir(tek_satirlik(20), H - 7.1 * cm - 1.2 * cm - 1.2 * cm, cetele_soru_geometrisi());
    EXPECT_EQ(sayfa_basina_blok(bloklar), (std::vector<int>{4, 5, 1}));
    EXPECT_NEAR(bloklar[1].ust, bloklar[0].ust - 4.4 * cm, 1e-9);
    EXPECT_NEAR(bloklar[0].kutu_alt, bloklar[0].ust - 4.0 * cm, 1e-9);
}

// Shape chart with up to 7 labels: page 1 holds 4 blocks, further pages 6.
TEST(SoruBloklari, SekilParagrafaGore) {
    // The chart height is capped at 10 cm; 1.9 cm × 3 = 5.7 cm is below the cap, so the chart ends
    // at H - 9.9 cm and the first block starts at H - 12.3 cm.
    const double grafik_y = H - 4.2 * cm - std::min(10 * cm, 1.9 * cm * 3.0);
    const auto bloklar = yerlestir(tek_satirlik(24), grafik_y - 1.2 * cm - 1.2 * cm, sekil_soru_geometrisi());
    EXPECT_EQ(sayfa_basina_blok(bloklar), (std::vector<int>{4, 6, 2}));
    for (const auto& b : bloklar) EXPECT_NEAR(b.kutu_alt, b.ust - 12 - 2.3 * cm, 1e-9);
}

// Picture chart: page 1 block tops 15.1, 18.62 and 22.15 cm below the top; further pages 6 blocks.
TEST(SoruBloklari, NesneBlokUstleri) {
    // 4.2 + 8.5 + 1.2 + 1.2 = 15.1 cm below the top. The 30 questions make 15 blocks: 3, then 6
    // and 6.
    const auto bloklar = yerlestir(tek_satirlik(30), H - 4.2 * cm - 8.5 * cm - 1.2 * cm - 1.2 * cm,
                                   nesne_soru_geometrisi());
    EXPECT_EQ(sayfa_basina_blok(bloklar), (std::vector<int>{3, 6, 6}));
    EXPECT_NEAR((H - bloklar[0].ust) / cm, 15.1, 1e-9);
    // The step between tops is about 3.52 cm, so these two checks use a 0.01 cm tolerance rather
    // than 1e-9.
    EXPECT_NEAR((H - bloklar[1].ust) / cm, 18.62, 0.01);
    EXPECT_NEAR((H - bloklar[2].ust) / cm, 22.15, 0.01);
    EXPECT_NEAR((H - bloklar[3].ust) / cm, 4.5, 1e-9);
}

// The block's box bottom is set by the taller paragraph. The short one is one 12 pt line, the long
// one wraps past two lines, and both boxes share the bottom 600 - sag_yukseklik - 2.7 cm.
TEST(SoruBloklari, FarkliYuksekliklerdeKutularAyniAltta) {
    QString uzun;
    for (int i = 0; i < 30; ++i) uzun += QStringLiteral("uzun ");
    const auto bloklar = yerlestir({QStringLiteral("kısa"), uzun}, 600, siklik_soru_geometrisi());
    ASSERT_EQ(bloklar.size(), 1u);
    EXPECT_EQ(bloklar[0].sol_yukseklik, 12);
    EXPECT_GT(bloklar[0].sag_yukseklik, 24);
    EXPECT_NEAR(bloklar[0].kutu_alt, 600 - bloklar[0].sag_yukseklik - 2.7 * cm, 1e-9);
}

// This hand-built geometry gives fixed 100 pt blocks, 10 pt apart, with a lower limit of 50.
TEST(SoruBloklari, SinirdaKalanBlokSayfadaKalir) {
    SoruBlokGeometrisi g;
    g.yukseklik_turu = BlokYuksekligi::sabit;
    g.blok_yuksekligi = 100;
    g.blok_araligi = 10;
    g.alt_sinir = 50;
    // Box bottoms 50 (exactly on the limit: stays), then 150 - 110 - 100 = -60: new page.
    const auto bloklar = yerlestir(tek_satirlik(4), 150, g);
    ASSERT_EQ(bloklar.size(), 2u);
    EXPECT_EQ(bloklar[0].sayfa, 1);
    EXPECT_EQ(bloklar[0].kutu_alt, 50);
    EXPECT_EQ(bloklar[1].sayfa, 2);
}

// The long third question makes the second block too tall even for a fresh page. It is moved to
// page 2 once and drawn at the usual top, not moved again, so only two blocks come back.
TEST(SoruBloklari, TazeSayfayaSigmayanBlokBirKezTasinir) {
    QString cok_uzun;
    for (int i = 0; i < 900; ++i) cok_uzun += QStringLiteral("kelime ");
    const auto bloklar = yerlestir({QStringLiteral("a"), QStringLiteral("b"), cok_uzun, QStringLiteral("c")}, 500,
                                   sekil_soru_geometrisi());
    ASSERT_EQ(bloklar.size(), 2u);
    EXPECT_EQ(bloklar[1].sayfa, 2);
    EXPECT_NEAR(bloklar[1].ust, H - 4.5 * cm, 1e-9);
    EXPECT_LT(bloklar[1].kutu_alt, 0);  // drawn there all the same, past the bottom edge
}

// The sheet's constructor draws page 1's frame before kaydi_ac, so only the answer boxes are
// recorded as rectangles. Three questions remain after the empty entries are dropped: the first
// block holds 1 and 2, and the second holds only 3.
TEST_F(SoruBlokTesti, KutularCizilirTekSoruSoldaNumaralarBoslukBirakmaz) {
    CalismaKagidi kagit(cerceve(), HELVETICA);
    kagit.tuval().kaydi_ac();
    const QStringList sorular = {QStringLiteral("bir"), QString(), QStringLiteral("iki"), QString(),
                                 QStringLiteral("üç")};
    std::vector<SoruBlogu> bloklar;
    kagit.sorulari_ciz(sorular, 500, siklik_soru_geometrisi(), &bloklar);
    ASSERT_EQ(bloklar.size(), 2u);
    EXPECT_EQ(bloklar[1].sol_no, 3);
    EXPECT_EQ(bloklar[1].sag_no, 0);
    const auto kutular = kagit.tuval().kayitlar(TuvalKaydiTuru::dikdortgen);
    ASSERT_EQ(kutular.size(), 3u);  // two in the first block, the left one in the second
    // Left boxes start at 1.2 cm and right ones at 10.5 cm, each 9 × 2.5 cm, with the box bottom
    // taken from the block record.
    EXPECT_EQ(kutular[0].kutu, QRectF(1.2 * cm, bloklar[0].kutu_alt, 9 * cm, 2.5 * cm));
    EXPECT_EQ(kutular[1].kutu, QRectF(10.5 * cm, bloklar[0].kutu_alt, 9 * cm, 2.5 * cm));
    EXPECT_EQ(kutular[2].kutu, QRectF(1.2 * cm, bloklar[1].kutu_alt, 9 * cm, 2.5 * cm));
    // Boxes are stroked only, in the band green, with line width 0.01.
    for (const auto& k : kutular) {
        EXPECT_TRUE(k.cizgi_var);
        EXPECT_FALSE(k.dolgu_var);
        EXPECT_EQ(k.cizgi_kalinligi, 0.01);
        EXPECT_EQ(k.cizgi_rengi, QColor(QStringLiteral("#099369")));
    }
    const PdfBelge b = pdf_bayt_oku(kagit.bitir(), yol("s.pdf"));
    const QString metin = b.sayfa_metinleri[0];
    EXPECT_TRUE(metin.contains(QStringLiteral("Soru-1: bir")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Soru-2: iki")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Soru-3: üç")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Soru-4")));
    // The right paragraph starts at 10.5 cm, both tops at the block top.
    const auto iki = b.bul(0, QStringLiteral("Soru-2:"));
    ASSERT_EQ(iki.size(), 1u);
    EXPECT_NEAR(iki[0].left(), 10.5 * cm, 0.05);
    // The first baseline of a paragraph sits 10 pt below the block top of 500.
    EXPECT_NEAR(taban_ustten(iki[0]), H - (500 - 10), 0.05);
}

TEST_F(SoruBlokTesti, SayfaSonundaCerceveVeSayfaNumarasi) {
    CalismaKagidi kagit(cerceve(), HELVETICA);
    // These 13 questions start from the same top as SutunSabitBloklar, so they span three pages,
    // and sayfa_no reports the last one.
    kagit.sorulari_ciz(tek_satirlik(13), H - 16.3 * cm, sutun_soru_geometrisi());
    EXPECT_EQ(kagit.sayfa_no(), 3);
    const PdfBelge b = pdf_bayt_oku(kagit.bitir(), yol("sayfalar.pdf"));
    ASSERT_EQ(b.sayfa_sayisi, 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(b.sayfa_metinleri[s].contains(QStringLiteral("Sayfa: %1").arg(s + 1))) << s;
        EXPECT_TRUE(b.sayfa_metinleri[s].contains(QStringLiteral("KONU: DENEME"))) << s;
    }
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Soru-5: Soru metni 5")));
    EXPECT_TRUE(b.sayfa_metinleri[2].contains(QStringLiteral("Soru-13: Soru metni 13")));
    const auto bes = b.bul(1, QStringLiteral("Soru-5:"));
    ASSERT_EQ(bes.size(), 1u);
    // Question 5 opens page 2. Its block top is 4.5 cm below the page top, and its baseline 10 pt
    // lower.
    EXPECT_NEAR(taban_ustten(bes[0]), 4.5 * cm + 10, 0.05);
}

TEST_F(SoruBlokTesti, KokSatiri) {
    CalismaKagidi kagit(cerceve(), HELVETICA);
    kagit.tuval().kaydi_ac();
    // kok_ciz draws a single red bold 11 text, whose recorded box has its top-left at x 1.2 cm and
    // the given y.
    kagit.kok_ciz(QStringLiteral("Aşağıdaki soruları grafiğe göre cevaplayalım."), H - 15.1 * cm);
    const auto yazilar = kagit.tuval().kayitlar(TuvalKaydiTuru::yazi);
    ASSERT_EQ(yazilar.size(), 1u);
    EXPECT_EQ(yazilar[0].kutu.topLeft(), QPointF(1.2 * cm, H - 15.1 * cm));
    EXPECT_EQ(yazilar[0].dolgu_rengi, QColor(Qt::red));
    EXPECT_EQ(yazilar[0].font, QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(yazilar[0].boyut, 11);
}

TEST_F(SoruBlokTesti, SorusuzCalismaKagidiTekSayfa) {
    CalismaKagidi kagit(cerceve(), HELVETICA);
    // With every question empty, nothing is drawn, the starting y comes back unchanged, and no
    // page is added.
    const double y = kagit.sorulari_ciz({QString(), QString()}, 300, cetele_soru_geometrisi());
    EXPECT_EQ(y, 300);
    EXPECT_EQ(pdf_bayt_oku(kagit.bitir(), yol("bos.pdf")).sayfa_sayisi, 1);
}

// 500 questions: the work grows with them and nothing more: one box a question, one frame a
// page, and a file of a few hundred kilobytes.
TEST_F(SoruBlokTesti, BesYuzSoruSoruBasinaBirKutuSayfaBasinaBirCerceve) {
    // 500 one-line questions make 250 blocks. With 3 on page 1 and 6 on each later page, that is 1
    // + ceil(247 / 6) = 43 pages.
    CalismaKagidi kagit(cerceve());  // the system's fonts, searched as a worksheet does
    kagit.tuval().kaydi_ac();
    QStringList sorular;
    for (int i = 0; i < 500; ++i)
        sorular << QStringLiteral("Kaç öğrenci oy kullanmıştır? %1").arg(i);  // one line each
    std::vector<SoruBlogu> bloklar;
    kagit.sorulari_ciz(sorular, H - 15.1 * cm, nesne_soru_geometrisi(), &bloklar);
    const QByteArray pdf = kagit.bitir();
    EXPECT_EQ(bloklar.size(), 250u);
    const int sayfa = kagit.sayfa_no();
    EXPECT_EQ(sayfa, 1 + (250 - 3 + 5) / 6);  // 3 blocks on page 1, 6 on every further page
    // Page 1's frame was drawn before the recording began.
    EXPECT_EQ(kagit.tuval().kayitlar(TuvalKaydiTuru::dikdortgen).size(), 500u + (sayfa - 1));  // boxes, bands
    EXPECT_EQ(kagit.tuval().kayitlar(TuvalKaydiTuru::yuvarlak_dikdortgen).size(), std::size_t(sayfa - 1));
    // The whole PDF must stay under 1 MiB.
    EXPECT_LT(pdf.size(), 1024 * 1024);
}
