/*
 * Tests how question paragraphs are styled, wrapped and drawn. soru_paragrafi builds a paragraph
 * from a bold red "Soru-n:" label and the blue question text. wrap(width) breaks it into lines and
 * returns the height, which is the line count times a 12 pt leading. Later cases cover collapsing
 * blanks, writing markup as plain text, splitting words too long for a line letter by letter, the
 * font and colour of each fragment, and letters outside the basic plane. The drawing tests record
 * on a Tuval, check where each text lands, and then check the same baselines in the written PDF.
 */
#include "common/pdf/paragraf.h"
#include "common/pdf/tuval.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

namespace {

// The font pair handed to soru_stili and soru_paragrafi: the bold name measures and draws the
// label and the regular one the text, as ParcalarAyriFontVeRenkte checks.
const CalismaFontlari HELVETICA{QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")};
// The reference worksheets were set in Liberation Sans registered as Arial: the same metrics.

class ParagrafTesti : public GeciciDizinTesti {};

// One wrapping case: the question number, its raw UTF-8 text, and the lines expected after
// wrapping, the first of which begins with the label.
struct SarmaOrnegi {
    int no;
    const char* metin;
    QStringList satirlar;
};

}  // namespace

// A 10 pt size with a 12 pt leading, so every paragraph height checked below is a multiple of 12.
TEST(SoruStili, Degerleri) {
    const ParagrafStili s = soru_stili(HELVETICA);
    EXPECT_EQ(s.font, QStringLiteral("Helvetica"));
    EXPECT_EQ(s.boyut, 10);
    EXPECT_EQ(s.satir_araligi, 12);
    EXPECT_EQ(s.renk, QColor(QStringLiteral("#0000FF")));
}

// Line breaks of the reference pages (sutun_calisma_kagidi_s1.png, sekil_calisma_kagidi_s1.png)
// at the 7.5 cm width.
TEST(Paragraf, ReferansSayfalarindakiGibiSarilir) {
    // Every case wraps to exactly two lines, so wrap must return 2 × 12 = 24.
    const std::vector<SarmaOrnegi> ornekler = {
        {1, "En çok sevilen meyve hangisidir? Kaç öğrenci onu seçmiştir?",
         {"Soru-1: En çok sevilen meyve hangisidir? Kaç", "öğrenci onu seçmiştir?"}},
        {2, "En az sevilen meyve hangisidir? Kaç öğrenci onu işaretledi?",
         {"Soru-2: En az sevilen meyve hangisidir? Kaç", "öğrenci onu işaretledi?"}},
        {3, "Armut ile çileği seven öğrencilerin sayısı eşit midir? Neden?",
         {"Soru-3: Armut ile çileği seven öğrencilerin", "sayısı eşit midir? Neden?"}},
        {4, "Üzüm seven öğrenci sayısı şeftali sevenlerden kaç fazladır?",
         {"Soru-4: Üzüm seven öğrenci sayısı şeftali", "sevenlerden kaç fazladır?"}},
        {5, "Kiraz ve muz seven öğrencilerin toplamı kaçtır? Gösteriniz.",
         {"Soru-5: Kiraz ve muz seven öğrencilerin", "toplamı kaçtır? Gösteriniz."}},
        {6, "Grafiğe göre sınıfta toplam kaç öğrenci oy kullanmıştır?",
         {"Soru-6: Grafiğe göre sınıfta toplam kaç öğrenci", "oy kullanmıştır?"}},
    };
    for (const auto& o : ornekler) {
        // The texts are UTF-8 byte strings with Turkish letters, so they go through fromUtf8.
        Paragraf p = soru_paragrafi(o.no, QString::fromUtf8(o.metin), soru_stili(HELVETICA), HELVETICA);
        EXPECT_EQ(p.wrap(7.5 * cm), 24);
        EXPECT_EQ(p.satirlar(), o.satirlar) << o.metin;
    }
}

TEST(Paragraf, YukseklikSatirSayisiCarpiOnIki) {
    const ParagrafStili s = soru_stili(HELVETICA);
    // "Kısa" fits on one line after the label, so the height is a single leading, 12.
    Paragraf kisa = soru_paragrafi(1, QStringLiteral("Kısa"), s, HELVETICA);
    EXPECT_EQ(kisa.wrap(7.5 * cm), 12);
    EXPECT_EQ(kisa.satir_sayisi(), 1);
    QString uzun;
    // Sixty copies of "kelime " with a trailing blank, many lines' worth at this width.
    for (int i = 0; i < 60; ++i) uzun += QStringLiteral("kelime ");
    Paragraf p = soru_paragrafi(7, uzun, s, HELVETICA);
    const double h = p.wrap(7.2 * cm);
    // Exact equality: the height is the line count times the leading, with nothing added for the
    // first or last line.
    EXPECT_EQ(h, 12.0 * p.satir_sayisi());
    EXPECT_EQ(p.yukseklik(), h);
    EXPECT_GT(p.satir_sayisi(), 5);
    // The 1e-9 allows for rounding in the cm-based width.
    for (const auto& satir : p.satir_duzeni()) EXPECT_LE(satir.genislik, 7.2 * cm + 1e-9);
    // Every line but the last is full: the next word would not have fitted.
    const auto& d = p.satir_duzeni();
    // The width of a blank plus the word, which is what one more word would add to a line.
    const double kelime = metin_genisligi(QStringLiteral(" kelime"), QStringLiteral("Helvetica"), 10);
    for (std::size_t i = 0; i + 1 < d.size(); ++i) EXPECT_GT(d[i].genislik + kelime, 7.2 * cm);
}

TEST(Paragraf, BosluklarTekBoslukSayilir) {
    const ParagrafStili s = soru_stili(HELVETICA);
    // Leading, repeated and trailing blanks and the tab all become single blanks between words, or
    // disappear at the ends.
    Paragraf p = soru_paragrafi(2, QStringLiteral("   iki   boşluk\tsekme   "), s, HELVETICA);
    p.wrap(7.5 * cm);
    EXPECT_EQ(p.satirlar(), QStringList{QStringLiteral("Soru-2: iki boşluk sekme")});
    // An all-blank text leaves only the label, which is still one line of height 12.
    Paragraf bos = soru_paragrafi(3, QStringLiteral("     "), s, HELVETICA);
    EXPECT_EQ(bos.wrap(7.5 * cm), 12);
    EXPECT_EQ(bos.satirlar(), QStringList{QStringLiteral("Soru-3:")});
    // The no-break space is no break, as in ReportLab.
    Paragraf nb = soru_paragrafi(4, QStringLiteral("a\u00A0b"), s, HELVETICA);
    nb.wrap(7.5 * cm);
    EXPECT_EQ(nb.satirlar(), QStringList{QStringLiteral("Soru-4: a\u00A0b")});
}

TEST(Paragraf, IsaretlerYazildigiGibi) {
    // The markup characters and the entity are written exactly as given, not read as tags.
    Paragraf p = soru_paragrafi(1, QStringLiteral("x < 5 & y > 2 <b>&amp;</b>"), soru_stili(HELVETICA), HELVETICA);
    p.wrap(7.5 * cm);
    EXPECT_EQ(p.satirlar(), QStringList{QStringLiteral("Soru-1: x < 5 & y > 2 <b>&amp;</b>")});
}

TEST(Paragraf, SatirdanUzunKelimeHarflerdenBolunur) {
    // ReportLab's splitLongWords: the word starts on the current line and fills whole lines;
    // nothing runs past the width into the right column.
    const QString kelime(150, QLatin1Char('W'));
    // 150 W letters are far wider than 7.5 cm, so the word has to be split by letters.
    Paragraf p = soru_paragrafi(1, QStringLiteral("bak ") + kelime + QStringLiteral(" son"), soru_stili(HELVETICA), HELVETICA);
    const double genislik = 7.5 * cm;
    p.wrap(genislik);
    const QStringList s = p.satirlar();
    ASSERT_GE(s.size(), 3);
    EXPECT_TRUE(s[0].startsWith(QStringLiteral("Soru-1: bak W")));
    // Counting the W letters over all lines shows that none was lost or doubled by the split.
    EXPECT_EQ(s.join(QString()).count(QLatin1Char('W')), 150);
    for (const auto& satir : p.satir_duzeni()) EXPECT_LE(satir.genislik, genislik + 1e-9);
    const double w = metin_genisligi(QStringLiteral("W"), QStringLiteral("Helvetica"), 10);
    // Full lines of W, then the rest of the word and " son" after it when they fit.
    const int satir_basina = static_cast<int>(genislik / w);
    EXPECT_EQ(s[1], QString(satir_basina, QLatin1Char('W')));
    EXPECT_TRUE(s.last().endsWith(QStringLiteral(" son")));
}

TEST(Paragraf, IlkSatirdaSigmayanUzunKelime) {
    // Nothing of the word fits after the label: the label's line keeps the label alone.
    const double genislik = metin_genisligi(QStringLiteral("Soru-1:"), QStringLiteral("Helvetica-Bold"), 10) + 1;
    Paragraf p = soru_paragrafi(1, QStringLiteral("MMMMMMMMMM"), soru_stili(HELVETICA), HELVETICA);
    p.wrap(genislik);
    const QStringList s = p.satirlar();
    EXPECT_EQ(s.first(), QStringLiteral("Soru-1:"));
    // The whole word follows on the next lines, split by letters, with nothing dropped.
    EXPECT_EQ(s.mid(1).join(QString()), QStringLiteral("MMMMMMMMMM"));
    for (const auto& satir : p.satir_duzeni()) EXPECT_LE(satir.genislik, genislik + 1e-9);
}

TEST(Paragraf, ParcalarAyriFontVeRenkte) {
    Paragraf p = soru_paragrafi(12, QStringLiteral("Metin"), soru_stili(HELVETICA), HELVETICA);
    p.wrap(7.5 * cm);
    const auto& d = p.satir_duzeni();
    ASSERT_EQ(d.size(), 1u);
    // Two fragments on the line: the label and the text, each with its own font and colour.
    ASSERT_EQ(d[0].parcalar.size(), 2u);
    EXPECT_EQ(d[0].parcalar[0].yazi.metin, QStringLiteral("Soru-12:"));
    EXPECT_EQ(d[0].parcalar[0].yazi.font, QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(d[0].parcalar[0].yazi.renk, QColor(Qt::red));
    EXPECT_EQ(d[0].parcalar[0].x, 0);
    EXPECT_EQ(d[0].parcalar[1].yazi.metin, QStringLiteral("Metin"));
    EXPECT_EQ(d[0].parcalar[1].yazi.font, QStringLiteral("Helvetica"));
    EXPECT_EQ(d[0].parcalar[1].yazi.renk, QColor(0, 0, 255));
    const double etiket = metin_genisligi(QStringLiteral("Soru-12:"), QStringLiteral("Helvetica-Bold"), 10);
    // 569/2048 em at 10 pt is a blank of about 2.78 pt, so the text starts one blank after the end
    // of the label.
    EXPECT_DOUBLE_EQ(d[0].parcalar[1].x, etiket + 569.0 / 2048.0 * 10);  // one blank
}

TEST(Paragraf, ParcaSinirindaBoslukYoksaTekKelime) {
    const ParagrafStili s = soru_stili(HELVETICA);
    // Built straight from fragments, with no label: a bold red "ab" followed by a blue "cd ef".
    Paragraf p({{QStringLiteral("Helvetica-Bold"), 10, Qt::red, QStringLiteral("ab")},
                {QStringLiteral("Helvetica"), 10, Qt::blue, QStringLiteral("cd ef")}},
               s);
    const double ab_cd = metin_genisligi(QStringLiteral("ab"), QStringLiteral("Helvetica-Bold"), 10) +
                         metin_genisligi(QStringLiteral("cd"), QStringLiteral("Helvetica"), 10);
    // With no blank at the fragment boundary, "ab" and "cd" form the single word "abcd"; the width
    // fits that word, but not " ef" after it.
    p.wrap(ab_cd + 1);  // "abcd" fits, " ef" does not
    EXPECT_EQ(p.satirlar(), (QStringList{QStringLiteral("abcd"), QStringLiteral("ef")}));
}

TEST_F(ParagrafTesti, TabanCizgileriReportLabDrawOnGibi) {
    Tuval c;
    c.kaydi_ac();
    // The canvas font and colour are set beforehand so the test can check afterwards that draw_on
    // restored them.
    c.set_font(QStringLiteral("Helvetica-Bold"), 30);
    c.set_fill_color(Qt::green);
    Paragraf p = soru_paragrafi(1, QStringLiteral("En çok sevilen meyve hangisidir? Kaç öğrenci onu seçmiştir?"),
                                soru_stili(HELVETICA), HELVETICA);
    const double h = p.wrap(7.5 * cm);
    // With two lines, h is 24, so the top edge is 500 + 24 = 524.
    p.draw_on(c, 1.2 * cm, 500);  // lower-left corner
    const double ust = 500 + h;
    // The canvas state is left as it was.
    EXPECT_EQ(c.font_adi(), QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(c.font_boyutu(), 30);
    const auto yazilar = c.kayitlar(TuvalKaydiTuru::yazi);
    ASSERT_EQ(yazilar.size(), 3u);  // red label, blue rest of line 1, line 2
    EXPECT_EQ(yazilar[0].metin, QStringLiteral("Soru-1:"));
    EXPECT_EQ(yazilar[0].dolgu_rengi, QColor(Qt::red));
    EXPECT_EQ(yazilar[0].font, QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(yazilar[0].kutu.x(), 1.2 * cm);
    // For a top edge of 524, the first baseline is at 514 and the second at 502.
    EXPECT_EQ(yazilar[0].kutu.y(), ust - 10);  // first baseline: the font size below the top
    EXPECT_EQ(yazilar[1].metin, QStringLiteral("En çok sevilen meyve hangisidir? Kaç"));
    EXPECT_EQ(yazilar[1].dolgu_rengi, QColor(0, 0, 255));
    EXPECT_EQ(yazilar[1].kutu.y(), ust - 10);
    EXPECT_EQ(yazilar[2].metin, QStringLiteral("öğrenci onu seçmiştir?"));
    EXPECT_EQ(yazilar[2].kutu.x(), 1.2 * cm);
    EXPECT_EQ(yazilar[2].kutu.y(), ust - 22);  // one leading lower

    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("p.pdf"));
    const auto soru = b.bul(0, QStringLiteral("Soru-1:"));
    ASSERT_EQ(soru.size(), 1u);
    // The PDF measures from the top, so the expected value is the A4 height minus the baseline,
    // within 0.05 pt.
    EXPECT_NEAR(taban_ustten(soru[0]), A4_YUKSEKLIK - (ust - 10), 0.05);
    const auto ogrenci = b.bul(0, QStringLiteral("öğrenci"));
    ASSERT_EQ(ogrenci.size(), 1u);
    EXPECT_NEAR(taban_ustten(ogrenci[0]), A4_YUKSEKLIK - (ust - 22), 0.05);
    EXPECT_NEAR(ogrenci[0].left(), 1.2 * cm, 0.05);
}

TEST_F(ParagrafTesti, UsttenCizimUstKenaraGore) {
    Tuval c;
    c.kaydi_ac();
    Paragraf p = soru_paragrafi(3, QStringLiteral("a"), soru_stili(HELVETICA), HELVETICA);
    p.wrap(7.5 * cm);
    // ustten_ciz takes y as the top edge, so the one-line paragraph has its baseline at 400 − 10 =
    // 390.
    p.ustten_ciz(c, 10.5 * cm, 400);
    const auto yazilar = c.kayitlar(TuvalKaydiTuru::yazi);
    ASSERT_FALSE(yazilar.empty());
    EXPECT_EQ(yazilar[0].kutu.y(), 390);
    EXPECT_EQ(yazilar[0].kutu.x(), 10.5 * cm);
}

TEST_F(ParagrafTesti, DuzlemDisiHarflerVeSifirGenislik) {
    // Letters beyond the basic plane (two UTF-16 units each) are one letter; a zero width
    // still ends: every letter on a line of its own.
    Paragraf p = soru_paragrafi(1, QStringLiteral("a😀b 𝒳"), soru_stili(HELVETICA), HELVETICA);
    // At 7.5 cm the emoji and the letter outside the basic plane each count as one letter and stay
    // on the label's line.
    p.wrap(7.5 * cm);
    EXPECT_EQ(p.satirlar(), QStringList{QStringLiteral("Soru-1: a😀b 𝒳")});
    Paragraf dar = soru_paragrafi(1, QStringLiteral("ab😀"), soru_stili(HELVETICA), HELVETICA);
    // At width 0 wrapping still ends, with one letter per line; joined back together, the lines
    // give the label and the letters with no blanks between them.
    dar.wrap(0);
    EXPECT_EQ(dar.satirlar().join(QString()), QStringLiteral("Soru-1:ab😀"));
    Tuval c;
    p.draw_on(c, 50, 500);
    c.draw_string(50, 400, QStringLiteral("😀 ğ"));
    // The PDF must still open after emoji have been drawn both through the paragraph and through
    // draw_string.
    EXPECT_TRUE(pdf_bayt_oku(c.bitir(), yol("emoji.pdf")).acildi);
}
