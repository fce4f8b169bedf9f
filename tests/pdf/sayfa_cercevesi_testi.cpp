/*
 * Tests sayfa_cercevesi_ciz, which draws a worksheet page frame: a green band across the top
 * carrying the date, a white rounded card holding the name and class lines, lesson and topic lines
 * on the right, and a footer with a centred site line and a page label. The two helper frames
 * differ in their texts and in the optional offsets for the date and the page label.
 * YazilarYerlerinde and DegisenYerlerYapidan read text positions back from the written PDF.
 * IsAkisiSekilVeRenkler checks the drawing record's order and colours and the state left on the
 * canvas. BantVeKartPikselde samples rendered pixels. Each date check creates BugunTarihi before
 * drawing and calls bitti() afterwards, then uses icinde on the page text to get the date string
 * to search for.
 */
#include "common/pdf/sayfa_cercevesi.h"
#include "common/pdf/tuval.h"
#include "tests/destek/bugun.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

namespace {

// Every frame is drawn with this regular/bold pair, so positions and widths do not depend on which
// fonts the system has.
const CalismaFontlari HELVETICA{QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")};
// Allowed error, in points, for positions read back from the PDF.
constexpr double TOLERANS = 0.05;

// The bar chart worksheet's frame.
SayfaCercevesi sutun_cercevesi() {
    SayfaCercevesi f;
    // This frame leaves tarih_ustten and the page label offsets at their defaults, which
    // YazilarYerlerinde pins at 0.7 cm from the top and 1 cm from the right and the bottom.
    f.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD  : "), 45);
    f.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 45);
    f.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    f.konu_satiri = QStringLiteral("KONU: SÜTUN GRAFİĞİ");
    f.alt_bilgi = QStringLiteral("ornek.site Velmora v1.0");
    return f;
}

// The picture chart worksheet's frame: date 0.6 cm, page label W - 1.2 cm / 1.2 cm.
SayfaCercevesi nesne_cercevesi() {
    SayfaCercevesi f;
    f.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD : "), 45);
    f.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 46);
    f.ders_satiri = QStringLiteral("Ders: Matematik");
    f.konu_satiri = QStringLiteral("Konu: Nesne Grafiği");
    f.alt_bilgi = QStringLiteral("ornek.site | Velmora v1.0");
    // These three fields move the date to 0.6 cm and the page label to W - 1.2 cm, 1.2 cm above
    // the bottom, as DegisenYerlerYapidan checks.
    f.tarih_ustten = 0.6 * cm;
    f.sayfa_etiketi_sagdan = 1.2 * cm;
    f.sayfa_etiketi_y = 1.2 * cm;
    return f;
}

// The fixture supplies yol(), paths in a temporary folder where the PDFs are written.
class CerceveTesti : public GeciciDizinTesti {};

}  // namespace

// noktali_satir appends the requested number of dots to the label. The second check counts only
// dots, because the label itself contains none.
TEST(NoktaliSatir, NoktaSayisi) {
    EXPECT_EQ(noktali_satir(QStringLiteral("AD SOYAD  : "), 45),
              QStringLiteral("AD SOYAD  : ............................................."));
    EXPECT_EQ(noktali_satir(QStringLiteral("SINIF / NO : "), 46).count(QLatin1Char('.')), 46);
}

// The page number argument only sets the label, so a frame numbered 12 lands on the second
// physical page. show_page between the two calls is what starts that page. taban_ustten gives a
// baseline's distance from the page top.
TEST_F(CerceveTesti, YazilarYerlerinde) {
    Tuval c;
    const double W = c.genislik(), H = c.yukseklik();
    BugunTarihi bugun(QStringLiteral("dd.MM.yyyy"));
    sayfa_cercevesi_ciz(c, sutun_cercevesi(), HELVETICA, 1);
    c.show_page();
    sayfa_cercevesi_ciz(c, sutun_cercevesi(), HELVETICA, 12);
    bugun.bitti();
    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("c.pdf"));
    ASSERT_EQ(b.sayfa_sayisi, 2);

    for (int s = 0; s < 2; ++s) {
        // A text must be found exactly once. If it is missing, an empty rect comes back, so the
        // checks after it fail instead of reading an empty vector.
        auto tek = [&](const QString& m) {
            auto k = b.bul(s, m);
            EXPECT_EQ(k.size(), 1u) << m.toStdString();
            return k.empty() ? QRectF() : k.front();
        };
        const QRectF t = tek(bugun.icinde(b.sayfa_metinleri[s]));
        EXPECT_NEAR(t.right(), W - 0.5 * cm, TOLERANS);
        EXPECT_NEAR(taban_ustten(t), 0.7 * cm, TOLERANS);
        // A 9 pt date is 9 × 2288 / 2048 ≈ 10.05 pt tall, the same formula the canvas test uses
        // with 1854 + 434 = 2288.
        EXPECT_NEAR(t.height(), 9 * 2288.0 / 2048.0, TOLERANS);

        const QRectF ad = tek(QStringLiteral("AD"));
        // The card lines start 1.2 cm from the left, with baselines 1.4 cm and 2.2 cm below the
        // top. The right-aligned lesson and topic lines below share those two baselines.
        EXPECT_NEAR(ad.left(), 1.2 * cm, TOLERANS);
        EXPECT_NEAR(taban_ustten(ad), 1.4 * cm, TOLERANS);
        const QRectF sinif = tek(QStringLiteral("SINIF"));
        EXPECT_NEAR(sinif.left(), 1.2 * cm, TOLERANS);
        EXPECT_NEAR(taban_ustten(sinif), 2.2 * cm, TOLERANS);

        const QRectF ders = tek(QStringLiteral("MATEMATİK"));
        EXPECT_NEAR(ders.right(), W - 1 * cm, TOLERANS);
        EXPECT_NEAR(taban_ustten(ders), 1.4 * cm, TOLERANS);
        const QRectF konu = tek(QStringLiteral("GRAFİĞİ"));
        EXPECT_NEAR(konu.right(), W - 1 * cm, TOLERANS);
        EXPECT_NEAR(taban_ustten(konu), 2.2 * cm, TOLERANS);

        const QRectF site = tek(QStringLiteral("ornek.site"));
        const QRectF surum = tek(QStringLiteral("v1.0"));
        // The footer is centred: the midpoint between the first word's left edge and the last
        // word's right edge falls on W / 2.
        EXPECT_NEAR((site.left() + surum.right()) / 2, W / 2, TOLERANS);
        EXPECT_NEAR(taban_ustten(site), H - 1.2 * cm, TOLERANS);

        // The number is searched for on its own: "1" on the first page and "12" on the second. The
        // height check then shows the "Sayfa:" word uses the same font and size as the number.
        const QRectF no = tek(QString::number(s == 0 ? 1 : 12));
        EXPECT_NEAR(no.right(), W - 1 * cm, TOLERANS);
        EXPECT_NEAR(taban_ustten(no), H - 1 * cm, TOLERANS);
        EXPECT_EQ(tek(QStringLiteral("Sayfa:")).height(), no.height());
    }
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral(".............................................")));
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Sayfa: 12")));
}

// The stroke is set to blue, width 3, before drawing, so the end of the test can show the frame
// never touches stroke state. Nine records are expected: band, date, card, two card lines, lesson,
// topic, footer and page label.
TEST_F(CerceveTesti, IsAkisiSekilVeRenkler) {
    Tuval c;
    c.kaydi_ac();
    c.set_stroke_color(Qt::blue);
    c.set_line_width(3);
    const double W = c.genislik(), H = c.yukseklik();
    sayfa_cercevesi_ciz(c, sutun_cercevesi(), HELVETICA, 1);
    const auto& k = c.kayitlar();
    ASSERT_EQ(k.size(), 9u);
    // Band, then the date, then the card, in drawing order.
    EXPECT_EQ(k[0].tur, TuvalKaydiTuru::dikdortgen);
    // The band spans the full width, from H - 3.5 cm to the page top, and is filled only.
    EXPECT_EQ(k[0].kutu, QRectF(0, H - 3.5 * cm, W, 3.5 * cm));
    EXPECT_TRUE(k[0].dolgu_var);
    EXPECT_FALSE(k[0].cizgi_var);
    EXPECT_EQ(k[0].dolgu_rengi, QColor(QStringLiteral("#099369")));
    EXPECT_EQ(k[1].tur, TuvalKaydiTuru::yazi);
    EXPECT_EQ(k[1].dolgu_rengi, QColor(Qt::white));
    EXPECT_EQ(k[1].font, QStringLiteral("Helvetica"));
    EXPECT_EQ(k[1].boyut, 9);
    EXPECT_EQ(k[2].tur, TuvalKaydiTuru::yuvarlak_dikdortgen);
    // The card starts at x 0.8 cm with its bottom at H - 3 cm; being 2.5 cm high, its top is at H
    // - 0.5 cm.
    EXPECT_EQ(k[2].kutu, QRectF(0.8 * cm, H - 3 * cm, 7.5 * cm, 2.5 * cm));
    EXPECT_EQ(k[2].yaricap, 0.4 * cm);
    EXPECT_TRUE(k[2].dolgu_var);
    EXPECT_FALSE(k[2].cizgi_var);
    EXPECT_EQ(k[2].dolgu_rengi, QColor(Qt::white));
    // The card lines are black bold 10, drawn on the white card.
    for (int i : {3, 4}) {
        EXPECT_EQ(k[i].dolgu_rengi, QColor(Qt::black));
        EXPECT_EQ(k[i].font, QStringLiteral("Helvetica-Bold"));
        EXPECT_EQ(k[i].boyut, 10);
    }
    // Lesson and topic are white bold 11, because they sit on the green band.
    for (int i : {5, 6}) {
        EXPECT_EQ(k[i].dolgu_rengi, QColor(Qt::white));
        EXPECT_EQ(k[i].font, QStringLiteral("Helvetica-Bold"));
        EXPECT_EQ(k[i].boyut, 11);
    }
    // Footer and page label are gray regular 8.
    for (int i : {7, 8}) {
        EXPECT_EQ(k[i].dolgu_rengi, QColor(QStringLiteral("gray")));
        EXPECT_EQ(k[i].font, QStringLiteral("Helvetica"));
        EXPECT_EQ(k[i].boyut, 8);
    }
    EXPECT_EQ(k[3].metin, QStringLiteral("AD SOYAD  : ............................................."));
    EXPECT_EQ(k[4].metin, QStringLiteral("SINIF / NO : ............................................."));
    EXPECT_EQ(k[5].metin, QStringLiteral("DERS: MATEMATİK"));
    EXPECT_EQ(k[6].metin, QStringLiteral("KONU: SÜTUN GRAFİĞİ"));
    EXPECT_EQ(k[7].metin, QStringLiteral("ornek.site Velmora v1.0"));
    EXPECT_EQ(k[8].metin, QStringLiteral("Sayfa: 1"));
    // Left behind: gray, regular 8; stroke untouched.
    EXPECT_EQ(c.font_adi(), QStringLiteral("Helvetica"));
    EXPECT_EQ(c.font_boyutu(), 8);
    // A line drawn afterwards still has the blue stroke of width 3 set before the frame, with the
    // gray fill carried over.
    c.line(0, 0, 1, 1);
    EXPECT_EQ(c.kayitlar().back().cizgi_rengi, QColor(Qt::blue));
    EXPECT_EQ(c.kayitlar().back().cizgi_kalinligi, 3);
    EXPECT_EQ(c.kayitlar().back().dolgu_rengi, QColor(QStringLiteral("gray")));
}

TEST_F(CerceveTesti, DegisenYerlerYapidan) {
    Tuval c;
    const double W = c.genislik(), H = c.yukseklik();
    BugunTarihi bugun(QStringLiteral("dd.MM.yyyy"));
    sayfa_cercevesi_ciz(c, nesne_cercevesi(), HELVETICA, 3);
    bugun.bitti();
    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("n.pdf"));
    const auto tarih = b.bul(0, bugun.icinde(b.sayfa_metinleri[0]));
    ASSERT_EQ(tarih.size(), 1u);
    EXPECT_NEAR(taban_ustten(tarih[0]), 0.6 * cm, TOLERANS);
    // The page label for page 3 is matched by its number alone.
    const auto no = b.bul(0, QStringLiteral("3"));
    ASSERT_EQ(no.size(), 1u);
    EXPECT_NEAR(no[0].right(), W - 1.2 * cm, TOLERANS);
    EXPECT_NEAR(taban_ustten(no[0]), H - 1.2 * cm, TOLERANS);
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Konu: Nesne Grafiği")));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("ornek.site | Velmora v1.0")));
}

// The page is rendered at 72 dpi. nokta_rengi takes PDF coordinates, with the origin at the bottom
// left, plus the page height, so every point is written as H minus a distance from the top.
TEST_F(CerceveTesti, BantVeKartPikselde) {
    Tuval c;
    sayfa_cercevesi_ciz(c, sutun_cercevesi(), HELVETICA, 1);
    const QString p = yol("piksel.pdf");
    pdf_bayt_oku(c.bitir(), p);
    const QImage g = sayfa_goruntusu(p, 0, 72);
    const double H = A4_YUKSEKLIK;
    const QColor yesil(0x09, 0x93, 0x69);
    EXPECT_EQ(nokta_rengi(g, 300, H - 0.2 * cm, H, 72), yesil);
    // The band is 3.5 cm deep, so 3.4 cm down is still green near the left edge, and 3.6 cm down
    // is white page.
    EXPECT_EQ(nokta_rengi(g, 2, H - 3.4 * cm, H, 72), yesil);
    EXPECT_EQ(nokta_rengi(g, 300, H - 3.6 * cm, H, 72), QColor(Qt::white));
    EXPECT_EQ(nokta_rengi(g, 4 * cm, H - 2.8 * cm, H, 72), QColor(Qt::white));  // the card
    // This point is inside the card's bounding box (left 0.8 cm, top 0.5 cm down) but outside the
    // 0.4 cm corner arc, so the band's green shows through.
    EXPECT_EQ(nokta_rengi(g, 0.82 * cm, H - 0.52 * cm, H, 72), yesil);           // its round corner
}
