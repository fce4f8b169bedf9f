/*
 * Tests Tuval, the PDF canvas: an A4 page in points with the origin at the bottom left, and text
 * placed on its baseline with left, right or centred alignment and widths taken from the font
 * file's advances. Other tests cover embedded fonts, shapes and images checked by rendering
 * pixels, page breaks resetting the drawing state, save_state and restore_state, and the drawing
 * record. Nothing is recorded until kaydi_ac is called; the record is then read with kayitlar or
 * cizgiler, optionally filtered by type and page. Also tested: saving to a file with its errors,
 * and bitir, which returns the bytes and closes the canvas. pdf_bayt_oku writes the bytes to the
 * given path before parsing them, and sayfa_goruntusu later renders from that path.
 */
#include "common/cikti_yolu.h"
#include "common/pdf/tuval.h"
#include "common/pdf/yazi_tipleri.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

class TuvalTesti : public GeciciDizinTesti {};

// Allowed error for positions read back from the PDF.
constexpr double TOLERANS = 0.05;  // points

}  // namespace

// A4 is 210 × 297 mm. At 72 points per inch (2.54 cm), 210 mm is 595.2756 pt, and cm converts
// centimetres to points.
TEST_F(TuvalTesti, A4SayfasiReportLabOlculerinde) {
    EXPECT_DOUBLE_EQ(A4_GENISLIK, 595.2755905511812);
    EXPECT_DOUBLE_EQ(A4_YUKSEKLIK, 841.8897637795277);
    EXPECT_DOUBLE_EQ(cm, 72.0 / 2.54);
    Tuval c;
    EXPECT_DOUBLE_EQ(c.genislik(), A4_GENISLIK);
    EXPECT_DOUBLE_EQ(c.yukseklik(), A4_YUKSEKLIK);
    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("a4.pdf"));
    ASSERT_TRUE(b.acildi);
    EXPECT_EQ(b.sayfa_sayisi, 1);
    EXPECT_NEAR(b.sayfa_genisligi, 595.2756, 0.001);
    EXPECT_NEAR(b.sayfa_yuksekligi, 841.8898, 0.001);
}

// The fonts are switched between draws to show that each text keeps the font that was active when
// it was drawn.
TEST_F(TuvalTesti, YazilarTabanCizgisindeSolaSagaVeOrtaya) {
    Tuval c;
    c.set_font(QStringLiteral("Helvetica"), 10);
    c.draw_string(2 * cm, 20 * cm, QStringLiteral("solda"));
    c.draw_right_string(19 * cm, 15 * cm, QStringLiteral("sağda"));
    c.draw_centred_string(10.5 * cm, 10 * cm, QStringLiteral("ortada"));
    c.set_font(QStringLiteral("Helvetica-Bold"), 20);
    c.draw_string(3 * cm, 5 * cm, QStringLiteral("kalın"));
    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("yazi.pdf"));
    const double H = A4_YUKSEKLIK;

    auto tek = [&](const QString& m) {
        auto k = b.bul(0, m);
        EXPECT_EQ(k.size(), 1u) << m.toStdString();
        return k.empty() ? QRectF() : k.front();
    };
    const QRectF sol = tek(QStringLiteral("solda"));
    EXPECT_NEAR(sol.left(), 2 * cm, TOLERANS);
    EXPECT_NEAR(taban_ustten(sol), H - 20 * cm, TOLERANS);
    // Text height scales with the font size: at 10 pt it is 10 × 2288 / 2048 ≈ 11.17 pt, and at 20
    // pt twice that.
    EXPECT_NEAR(sol.height(), 10 * (1854.0 + 434.0) / 2048.0, TOLERANS);  // 10 pt

    const QRectF sag = tek(QStringLiteral("sağda"));
    EXPECT_NEAR(sag.right(), 19 * cm, TOLERANS);
    EXPECT_NEAR(taban_ustten(sag), H - 15 * cm, TOLERANS);

    const QRectF orta = tek(QStringLiteral("ortada"));
    EXPECT_NEAR(orta.center().x(), 10.5 * cm, TOLERANS);
    EXPECT_NEAR(taban_ustten(orta), H - 10 * cm, TOLERANS);

    const QRectF kalin = tek(QStringLiteral("kalın"));
    EXPECT_NEAR(kalin.left(), 3 * cm, TOLERANS);
    EXPECT_NEAR(taban_ustten(kalin), H - 5 * cm, TOLERANS);
    EXPECT_NEAR(kalin.height(), 20 * (1854.0 + 434.0) / 2048.0, TOLERANS);
}

TEST_F(TuvalTesti, YaziGenisligiOlculenGenislikle) {
    Tuval c;
    c.kaydi_ac();
    c.set_font(QStringLiteral("Helvetica"), 10);
    // Liberation Sans advances of 2048 per em: H 1479, e 1139, l 455, l 455, o 1139.
    const double hello = 4667.0 / 2048.0 * 10;
    EXPECT_DOUBLE_EQ(c.string_width(QStringLiteral("Hello")), hello);
    c.draw_right_string(300, 400, QStringLiteral("Hello"));
    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("g.pdf"));
    auto k = b.bul(0, QStringLiteral("Hello"));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k.front().width(), hello, 0.01);
    EXPECT_NEAR(k.front().right(), 300, 0.01);
    ASSERT_EQ(c.kayitlar().size(), 1u);
    // draw_right_string starts the text at x minus its measured width, so the recorded box begins
    // at 300 - hello.
    EXPECT_DOUBLE_EQ(c.kayitlar().front().kutu.x(), 300 - hello);
}

TEST_F(TuvalTesti, TurkceHarflerVeIsaretlerYazildigiGibiCikar) {
    Tuval c;
    c.set_font(QStringLiteral("Helvetica"), 12);
    c.draw_string(50, 700, QStringLiteral("ğüşıöçĞÜŞİÖÇ"));
    // Angle brackets, ampersands and tag-like text must come out literally, not read as markup.
    c.draw_string(50, 650, QStringLiteral("x < 5 & y > 2 <b>kalın</b> &amp;"));
    c.set_font(QStringLiteral("Helvetica-Bold"), 12);
    c.draw_string(50, 600, QStringLiteral("ÇETELE TABLOSU ŞEKİL GRAFİĞİ"));
    const QString p = yol("tr.pdf");
    const PdfBelge b = pdf_bayt_oku(c.bitir(), p);
    const QString metin = b.sayfa_metinleri.at(0);
    EXPECT_TRUE(metin.contains(QStringLiteral("ğüşıöçĞÜŞİÖÇ"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("x < 5 & y > 2 <b>kalın</b> &amp;"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("ÇETELE TABLOSU ŞEKİL GRAFİĞİ"))) << metin.toStdString();
}

// Only the two fonts actually used end up in the file, both embedded from Liberation Sans.
TEST_F(TuvalTesti, FontlarGomulur) {
    Tuval c;
    c.set_font(QStringLiteral("Helvetica"), 12);
    c.draw_string(50, 700, QStringLiteral("normal"));
    c.set_font(QStringLiteral("Helvetica-Bold"), 12);
    c.draw_string(50, 650, QStringLiteral("kalın"));
    const QString p = yol("font.pdf");
    pdf_bayt_oku(c.bitir(), p);
    const auto fontlar = pdf_fontlari(p);
    ASSERT_EQ(fontlar.size(), 2u);
    for (const auto& f : fontlar) {
        EXPECT_TRUE(f.gomulu) << f.ad.toStdString();
        EXPECT_TRUE(f.ad.contains(QStringLiteral("LiberationSans"))) << f.ad.toStdString();
    }
}

TEST_F(TuvalTesti, BilinmeyenFontHataVerir) {
    Tuval c;
    // An unknown name throws PdfHatasi and leaves the current font, the default Helvetica, in
    // place.
    EXPECT_THROW(c.set_font(QStringLiteral("Yok-Boyle-Font"), 10), PdfHatasi);
    EXPECT_EQ(c.font_adi(), QStringLiteral("Helvetica"));  // unchanged
}

TEST_F(TuvalTesti, SekillerSoldanAlttanYerlesir) {
    Tuval c;
    c.set_fill_color(QColor("red"));
    // rect takes x, y, width, height, then stroke and fill flags. This rect is filled only,
    // spanning x 100–150 and y 100–120.
    c.rect(100, 100, 50, 20, false, true);
    c.set_fill_color(QColor("#099369"));
    c.round_rect(300, 500, 100, 60, 10, false, true);
    c.set_stroke_color(QColor("blue"));
    c.set_line_width(4);
    c.line(100, 300, 200, 300);
    c.rect(300, 300, 100, 50);  // outlined only
    const QString p = yol("sekil.pdf");
    pdf_bayt_oku(c.bitir(), p);
    const double dpi = 72;
    const QImage g = sayfa_goruntusu(p, 0, dpi);
    ASSERT_FALSE(g.isNull());
    const double H = A4_YUKSEKLIK;
    // The rect runs from y 100 to 120 measured from the bottom, so 110 is inside it and 125 and 95
    // are outside it.
    EXPECT_EQ(nokta_rengi(g, 125, 110, H, dpi), QColor(255, 0, 0));
    EXPECT_EQ(nokta_rengi(g, 125, 125, H, dpi), QColor(255, 255, 255));  // above the rect
    EXPECT_EQ(nokta_rengi(g, 125, 95, H, dpi), QColor(255, 255, 255));   // below it
    EXPECT_EQ(nokta_rengi(g, 350, 530, H, dpi), QColor(0x09, 0x93, 0x69));
    // This point is 1 pt inside the round rect's top-left corner but outside its 10 pt arc.
    EXPECT_EQ(nokta_rengi(g, 301, 559, H, dpi), QColor(255, 255, 255));  // the rounded corner
    EXPECT_EQ(nokta_rengi(g, 150, 300, H, dpi), QColor(0, 0, 255));
    EXPECT_EQ(nokta_rengi(g, 350, 325, H, dpi), QColor(255, 255, 255));  // not filled
    // The outline, 4 pt wide, covers its lower edge at y = 300, while the inside stays unfilled.
    EXPECT_EQ(nokta_rengi(g, 350, 300.5, H, dpi), QColor(0, 0, 255));    // its lower edge
}

TEST_F(TuvalTesti, ResimKutuyaGerilirSaydamlikKalirKayipsiz) {
    // Left half opaque in an exact colour, right half transparent.
    QImage r(40, 10, QImage::Format_ARGB32);
    r.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) r.setPixelColor(x, y, QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(r.save(yol("resim.png")));

    Tuval c;
    c.set_fill_color(QColor("red"));
    c.rect(0, 0, A4_GENISLIK, A4_YUKSEKLIK, false, true);
    // Stretched to 400 × 50 at (100, 200), the opaque half covers x 100–300 and the transparent
    // half covers x 300–500.
    c.draw_image(yol("resim.png"), 100, 200, 400, 50);  // 10x wide, 5x high: stretched
    const QByteArray pdf = c.bitir();
    // No DCTDecode filter means the image is not JPEG-compressed, and an SMask entry carries the
    // alpha.
    EXPECT_FALSE(pdf.contains("/DCTDecode"));  // no JPEG
    EXPECT_TRUE(pdf.contains("/SMask"));
    const QString p = yol("resim.pdf");
    pdf_bayt_oku(pdf, p);
    const QImage g = sayfa_goruntusu(p, 0, 72);
    const double H = A4_YUKSEKLIK;
    // The exact colour survives, so the image was stored without loss. At 450, inside the
    // transparent half, the red page shows through.
    EXPECT_EQ(nokta_rengi(g, 150, 225, H, 72), QColor(0x12, 0x34, 0x56));  // lossless
    EXPECT_EQ(nokta_rengi(g, 450, 225, H, 72), QColor(255, 0, 0));         // shows through
    // The box top is at 250, so y 255 is above it and y 245 is inside.
    EXPECT_EQ(nokta_rengi(g, 150, 255, H, 72), QColor(255, 0, 0));         // above the box
    EXPECT_EQ(nokta_rengi(g, 150, 245, H, 72), QColor(0x12, 0x34, 0x56));  // top of the box
}

TEST_F(TuvalTesti, OkunamayanResimHataVerir) {
    Tuval c;
    // Both a missing file and a file that is not an image throw PdfHatasi.
    EXPECT_THROW(c.draw_image(yol("yok.png"), 0, 0, 10, 10), PdfHatasi);
    QFile f(yol("bozuk.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bu bir resim değil");
    f.close();
    EXPECT_THROW(c.draw_image(yol("bozuk.png"), 0, 0, 10, 10), PdfHatasi);
}

TEST_F(TuvalTesti, SayfaSonuYeniSayfaAcarSonSayfaBosKalmaz) {
    Tuval c;
    c.kaydi_ac();
    c.set_font(QStringLiteral("Helvetica"), 10);
    c.draw_string(50, 50, QStringLiteral("bir"));
    EXPECT_EQ(c.sayfa(), 1);
    c.show_page();
    EXPECT_EQ(c.sayfa(), 2);
    c.draw_string(50, 50, QStringLiteral("iki"));
    c.show_page();
    const PdfBelge b = pdf_bayt_oku(c.bitir(), yol("sayfa.pdf"));
    // The show_page after the last drawing does not leave an empty trailing page. Records carry
    // the page they were drawn on.
    EXPECT_EQ(b.sayfa_sayisi, 2);  // the last show_page opened nothing
    EXPECT_EQ(b.bul(0, QStringLiteral("bir")).size(), 1u);
    EXPECT_EQ(b.bul(1, QStringLiteral("iki")).size(), 1u);
    ASSERT_EQ(c.kayitlar().size(), 2u);
    EXPECT_EQ(c.kayitlar()[0].sayfa, 1);
    EXPECT_EQ(c.kayitlar()[1].sayfa, 2);
}

TEST_F(TuvalTesti, SayfaSonuDurumuBaslangicaDondurur) {
    Tuval c;
    c.set_font(QStringLiteral("Helvetica-Bold"), 20);
    c.set_fill_color(QColor("red"));
    c.set_stroke_color(QColor("blue"));
    c.set_line_width(0.01);
    // A page break returns the font to Helvetica 12, the stroke and fill to black, and the line
    // width to 1.
    c.show_page();
    EXPECT_EQ(c.font_adi(), QStringLiteral("Helvetica"));
    EXPECT_EQ(c.font_boyutu(), 12);
    c.kaydi_ac();
    c.line(0, 0, 10, 10);
    ASSERT_EQ(c.kayitlar().size(), 1u);
    EXPECT_EQ(c.kayitlar()[0].cizgi_rengi, QColor(Qt::black));
    EXPECT_EQ(c.kayitlar()[0].dolgu_rengi, QColor(Qt::black));
    EXPECT_EQ(c.kayitlar()[0].cizgi_kalinligi, 1);
}

TEST_F(TuvalTesti, DurumSaklanipGeriGelir) {
    Tuval c;
    c.set_font(QStringLiteral("Helvetica-Bold"), 8);
    // save_state and restore_state bring back the font saved before the change.
    c.save_state();
    c.set_font(QStringLiteral("Helvetica"), 30);
    c.restore_state();
    EXPECT_EQ(c.font_adi(), QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(c.font_boyutu(), 8);
}

TEST_F(TuvalTesti, CizgilerKaydedilir) {
    Tuval c;
    // Drawing before kaydi_ac is not recorded. cizgiler() lists lines on every page and
    // cizgiler(n) those on page n; the rect counts as a rectangle, not as a line.
    c.line(1, 2, 3, 4);  // before recording: not kept
    c.kaydi_ac();
    c.set_line_width(1.5);
    c.line(10, 20, 10, 40);
    c.show_page();
    c.line(5, 5, 6, 6);
    c.rect(0, 0, 1, 1);
    EXPECT_EQ(c.cizgiler().size(), 2u);
    ASSERT_EQ(c.cizgiler(1).size(), 1u);
    EXPECT_EQ(c.cizgiler(1)[0], QLineF(10, 20, 10, 40));
    EXPECT_EQ(c.cizgiler(2)[0], QLineF(5, 5, 6, 6));
    EXPECT_EQ(c.kayitlar(TuvalKaydiTuru::cizgi, 1)[0].cizgi_kalinligi, 1.5);
    EXPECT_EQ(c.kayitlar(TuvalKaydiTuru::dikdortgen).size(), 1u);
}

TEST_F(TuvalTesti, KaydetTekParcadaYazar) {
    Tuval c;
    c.draw_string(10, 10, QStringLiteral("tamam"));
    c.save(yol("tam.pdf"));
    EXPECT_TRUE(pdf_oku(yol("tam.pdf")).acildi);
}

TEST_F(TuvalTesti, YazilamayanYolHataVerirDosyaKalmaz) {
    Tuval c;
    c.draw_string(10, 10, QStringLiteral("x"));
    // A folder named like the target makes the save fail with CiktiHatasi.
    ASSERT_TRUE(QDir().mkdir(yol("klasor.pdf")));  // the target is a folder
    EXPECT_THROW(c.save(yol("klasor.pdf")), CiktiHatasi);
    Tuval c2;
    try {
        // A missing parent folder also fails. The error message names the path, and the missing
        // folders are not created.
        c2.save(yol("olmayan/alt/dosya.pdf"));
        FAIL() << "yazılamayan yol hata vermedi";
    } catch (const CiktiHatasi& h) {
        EXPECT_TRUE(QString::fromUtf8(h.what()).contains(QStringLiteral("olmayan/alt/dosya.pdf"))) << h.what();
    }
    EXPECT_FALSE(QFileInfo::exists(yol("olmayan")));
    // Neither failed save leaves a file in the temporary folder; the klasor.pdf folder is not
    // listed as a file.
    EXPECT_EQ(QDir(dizin()).entryList(QDir::Files).size(), 0);
}

TEST_F(TuvalTesti, BitenTuvaleCizilmez) {
    Tuval c;
    // A second bitir returns the same bytes. Any drawing after bitir throws PdfHatasi.
    const QByteArray a = c.bitir();
    EXPECT_EQ(c.bitir(), a);  // the same bytes again
    EXPECT_THROW(c.line(0, 0, 1, 1), PdfHatasi);
}
