/*
 * Checks the worksheet PDF that pdf_olustur writes. Each test fills the SekilTesti window through
 * its fields and calls pdf_olustur. It then finds the single PDF in "Çıktılar" and reads it back
 * with pdf_oku to check text, word boxes in points, page count and questions per page. A few tests
 * also render page 1 with poppler and look for ink inside the chart picture's box. Layout figures
 * are given in centimetres and converted with CM, and the failure tests check that a thrown error
 * leaves no folder, no temporary picture and an unchanged window title.
 */
#include "tests/sekil/sekil_yardim.h"

#include "common/ayarlar.h"
#include "tests/destek/bugun.h"
#include "tests/destek/pdf_okuyucu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace {

// Points per centimetre: a PDF point is 1/72 inch and an inch is 2.54 cm, so 1 cm ≈ 28.35 points;
// for example, 4.2 cm ≈ 119.1 points.
constexpr double CM = 72 / 2.54;

QString tek_pdf() {
    // An empty result when the folder holds no PDF or several of them makes the caller's emptiness
    // check or later read fail, instead of picking one file at random.
    const QStringList l = QDir(QStringLiteral("Çıktılar")).entryList({"*.pdf"}, QDir::Files);
    return l.size() == 1 ? QStringLiteral("Çıktılar/") + l[0] : QString();
}

QString etiketler(int n) {
    QStringList l;
    // For n = 3 this gives "E0, E1, E2"; for n = 0 it gives an empty string, which means no
    // labels.
    for (int i = 0; i < n; ++i) l << QStringLiteral("E%1").arg(i);
    return l.join(", ");
}

// Page 1 rendered at 72 dpi, one pixel per point.
QImage ilk_sayfa(const QString& yol) {
    std::unique_ptr<poppler::document> d(poppler::document::load_from_file(yol.toStdString()));
    std::unique_ptr<poppler::page> s(d->create_page(0));
    poppler::page_renderer r;
    // Rendering at 72 dpi on both axes makes one pixel equal one PDF point, so the CM-based box in
    // resimde_cizim_var maps straight onto pixel coordinates.
    const poppler::image im = r.render_page(s.get(), 72, 72);
    // The QImage only wraps poppler's buffer, which belongs to im and dies on return, so copy()
    // gives the result its own pixels.
    return QImage(reinterpret_cast<const uchar*>(im.const_data()), im.width(), im.height(), im.bytes_per_row(),
                  QImage::Format_ARGB32)
        .copy();
}

// Whether the chart picture's box on page 1 (19 cm x h from 1 cm, 4.2 cm below the top) holds
// anything darker than the faint grey of resampling.
bool resimde_cizim_var(const QImage& sayfa, double h_cm) {
    // The scan stays 2 pixels inside each edge of the box so the box's own border is not counted;
    // for h = 5.7 the rows run from 121 up to 277 and the columns from 30 up to 563.
    for (int y = static_cast<int>(4.2 * CM) + 2; y < static_cast<int>((4.2 + h_cm) * CM) - 2; ++y)
        for (int x = static_cast<int>(CM) + 2; x < static_cast<int>(20 * CM) - 2; ++x)
            if (qGray(sayfa.pixel(x, y)) < 200) return true;
    return false;
}

// Question numbers printed on each page.
std::vector<int> sayfa_basina_soru(const PdfBelge& b) {
    std::vector<int> l;
    // The pattern must match a whole word, so "Soru-12:" counts but a word with more text around
    // the number does not; static compiles it once.
    static const QRegularExpression no(QStringLiteral("^Soru-\\d+:$"));
    for (const auto& kelimeler : b.kelimeler) {
        int n = 0;
        // hasMatch is a bool, added as 0 or 1, so n is the number of question-number words on this
        // page.
        for (const auto& k : kelimeler) n += no.match(k.metin).hasMatch();
        // One entry per page in page order; a page with no questions gives 0.
        l.push_back(n);
    }
    return l;
}

}  // namespace

TEST_F(SekilTesti, CalismaKagidiYaziliyorVeGeciciResimSiliniyor) {
    p->entry_baslik->setText(QStringLiteral("Evcil Hayvan Tercihlerimiz"));
    satirlar(QStringLiteral("Kedi, Köpek"), {{"Kare", "8"}, {"Üçgen", "6"}});
    // The <, & and > characters must reach the PDF text unchanged.
    p->yeni_soru_satiri_ekle(QStringLiteral("a < b & c > d"));
    BugunTarihi bugun(QStringLiteral("dd.MM.yyyy"));
    p->pdf_olustur();
    bugun.bitti();
    const QString yol = tek_pdf();
    ASSERT_FALSE(yol.isEmpty());
    // The file name is the fixed prefix plus six digits.
    EXPECT_TRUE(QFileInfo(yol).fileName().contains(QRegularExpression("^Sekil_Grafigi_\\d{6}\\.pdf$")));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Şekil Grafiği PDF HAZIR: ") + QFileInfo(yol).fileName());
    // The chart picture written for the PDF must be deleted once the file is done.
    EXPECT_FALSE(QFile::exists(QStringLiteral("temp_grafik.png")));
    // The window shows the chart drawn for the worksheet.
    EXPECT_TRUE(p->son_figur());
    // Child widgets in canvas_frame mean the chart was also placed in the window.
    EXPECT_FALSE(p->canvas_frame->findChildren<QWidget*>().isEmpty());

    const PdfBelge b = pdf_oku(yol);
    ASSERT_EQ(b.sayfa_sayisi, 1);
    const QString metin = b.sayfa_metinleri[0];
    const QString tarih = bugun.icinde(metin);
    for (const QString& parca :
         {QStringLiteral("AD SOYAD : ") + QString(45, '.'), QStringLiteral("SINIF / NO : ") + QString(46, '.'),
          QStringLiteral("Ders: Matematik"), QStringLiteral("Konu: ŞEKİL GRAFİĞİ"),
          site_etiketi() + QStringLiteral(" | Velmora v1.0"), QStringLiteral("a < b & c > d"),
          QStringLiteral("Aşağıdaki soruları yukarıdaki grafiğe göre cevaplayalım."),
          tarih})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString();

    // Page label: right end 1 cm from the right edge, on the footer's baseline.
    const auto sayfa = b.bul(0, QStringLiteral("Sayfa:"));
    ASSERT_EQ(sayfa.size(), 1u);
    const auto alt = b.bul(0, site_etiketi());
    ASSERT_EQ(alt.size(), 1u);
    // Word boxes are measured from the top edge, so a matching bottom puts "Sayfa:" on the same
    // baseline as the footer, which sits 1.2 cm above the bottom edge.
    EXPECT_NEAR(sayfa[0].bottom(), alt[0].bottom(), 0.5);
    EXPECT_NEAR(alt[0].bottom(), b.sayfa_yuksekligi - 1.2 * CM, 3);
    // The last "1" on the page is taken as the page number, whose right end must be 1 cm from the
    // right edge.
    const auto no = b.bul(0, QStringLiteral("1"));
    ASSERT_FALSE(no.empty());
    EXPECT_NEAR(no.back().right(), b.sayfa_genisligi - 1 * CM, 0.5);
    // Date 0.6 cm below the top edge, right end 0.5 cm from the right.
    const auto tarih_kutusu = b.bul(0, tarih);
    ASSERT_EQ(tarih_kutusu.size(), 1u);
    EXPECT_NEAR(tarih_kutusu[0].right(), b.sayfa_genisligi - 0.5 * CM, 0.5);
    EXPECT_NEAR(tarih_kutusu[0].bottom(), 0.6 * CM, 3);
}

struct ResimDurumu {
    int etiket;
    // Expected picture height in centimetres for that many labels.
    double yukseklik_cm;
};

class SekilResimTesti : public SekilTesti, public ::testing::WithParamInterface<ResimDurumu> {};

// The stem stands 1.2 cm below the picture, whose top is 4.2 cm below the top edge.
TEST_P(SekilResimTesti, ResimYuksekligiEtiketSayisindan) {
    p->entry_veriler->setText(etiketler(GetParam().etiket));
    p->pdf_olustur();
    const PdfBelge b = pdf_oku(tek_pdf());
    const auto kok = b.bul(0, QStringLiteral("Aşağıdaki"));
    ASSERT_EQ(kok.size(), 1u);
    // Expected bottom = picture top 4.2 + height + 1.2 cm gap; for 7 labels, 12.05 × 28.35 ≈ 341.6
    // points, within 3.5 points.
    EXPECT_NEAR(kok[0].bottom(), (4.2 + GetParam().yukseklik_cm + 1.2) * CM, 3.5);
}

// The cases trace the height rule: 5.7 cm for up to 6 labels, then 0.95 cm more per label (7 →
// 6.65, 8 → 7.6, 10 → 9.5), capped at 10 cm (11 and 40).
INSTANTIATE_TEST_SUITE_P(Durumlar, SekilResimTesti,
                         ::testing::Values(ResimDurumu{1, 5.7}, ResimDurumu{6, 5.7}, ResimDurumu{7, 6.65},
                                           ResimDurumu{8, 7.6}, ResimDurumu{10, 9.5}, ResimDurumu{11, 10},
                                           ResimDurumu{40, 10}));

TEST_F(SekilTesti, EtiketsizPencereBosResimBasar) {
    // Another window's chart never reaches this worksheet.
    auto* diger = new SekilGrafigiTezgahi(ana);
    // A chart is drawn in a second window first, so any sharing of the last chart between windows
    // would show up on this worksheet.
    diger->grafik_ciz();
    ASSERT_TRUE(diger->son_figur());

    // Only blanks and commas, so no labels are left.
    p->entry_veriler->setText(QStringLiteral(" , "));
    p->pdf_olustur();
    EXPECT_FALSE(p->son_figur());
    EXPECT_TRUE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
    const QString bos = tek_pdf();
    const PdfBelge b = pdf_oku(bos);
    const auto kok = b.bul(0, QStringLiteral("Aşağıdaki"));
    ASSERT_EQ(kok.size(), 1u);
    // With no labels the picture keeps the smallest height, 5.7 cm.
    EXPECT_NEAR(kok[0].bottom(), (4.2 + 5.7 + 1.2) * CM, 3.5);
    EXPECT_FALSE(resimde_cizim_var(ilk_sayfa(bos), 5.7));
    // Removing the first file lets tek_pdf find just the second one below.
    QFile::remove(bos);

    // The same page with labels does show a chart there.
    p->entry_veriler->setText(QStringLiteral("a"));
    p->pdf_olustur();
    EXPECT_TRUE(resimde_cizim_var(ilk_sayfa(tek_pdf()), 5.7));
}

struct BlokDurumu {
    int etiket;
    int soru;
    // Expected number of questions on each page, in page order.
    std::vector<int> sayfalar;
};

class SekilBlokTesti : public SekilTesti, public ::testing::WithParamInterface<BlokDurumu> {};

TEST_P(SekilBlokTesti, SayfaBasinaBlok) {
    const auto& d = GetParam();
    p->entry_veriler->setText(etiketler(d.etiket));
    for (int i = 0; i < d.soru; ++i) p->yeni_soru_satiri_ekle(QStringLiteral("Kısa soru"));
    p->pdf_olustur();
    const PdfBelge b = pdf_oku(tek_pdf());
    EXPECT_EQ(sayfa_basina_soru(b), d.sayfalar);
    for (int s = 0; s < b.sayfa_sayisi; ++s) {
        const auto no = b.bul(s, QString::number(s + 1));
        const auto etiket = b.bul(s, QStringLiteral("Sayfa:"));
        ASSERT_EQ(etiket.size(), 1u);
        EXPECT_TRUE(std::any_of(no.begin(), no.end(), [&](const QRectF& r) {
            // The page number must sit right of "Sayfa:" with its bottom within 1 point of the
            // label's bottom.
            return std::abs(r.bottom() - etiket[0].bottom()) < 1 && r.left() > etiket[0].right();
        })) << "Sayfa: " << s + 1;
    }
}

// Questions go two to a block: page 1 holds 8 questions under a 5.7 or 6.65 cm chart and 6 under a
// 7.6 cm chart, and later pages hold 12; for example, 21 questions with 8 labels split 6, 12, 3.
INSTANTIATE_TEST_SUITE_P(Durumlar, SekilBlokTesti,
                         ::testing::Values(BlokDurumu{3, 0, {0}}, BlokDurumu{7, 20, {8, 12}},
                                           BlokDurumu{8, 21, {6, 12, 3}}, BlokDurumu{3, 9, {8, 1}}));

TEST_F(SekilTesti, BosSorularAtlanirNumaralarBosluksuz) {
    // Empty entries are dropped, while the blank-only "   " still counts as question 2, so
    // numbering runs 1 to 3 without gaps.
    for (const char* m : {"", "ilk", "", "   ", "son"}) p->yeni_soru_satiri_ekle(QString::fromUtf8(m));
    p->entry_soru_koku->setText(QStringLiteral("Kendi kökümüz"));
    p->pdf_olustur();
    const PdfBelge b = pdf_oku(tek_pdf());
    const QString metin = b.sayfa_metinleri[0];
    EXPECT_TRUE(metin.contains(QStringLiteral("Kendi kökümüz")));
    // A stem of its own replaces the default stem sentence.
    EXPECT_FALSE(metin.contains(QStringLiteral("Aşağıdaki")));
    EXPECT_EQ(b.bul(0, QStringLiteral("Soru-1:")).size(), 1u);
    EXPECT_EQ(b.bul(0, QStringLiteral("Soru-3:")).size(), 1u);
    EXPECT_TRUE(b.bul(0, QStringLiteral("Soru-4:")).empty());
    // "ilk" is question 1, the blank one question 2, "son" question 3 (a left paragraph).
    const auto ilk = b.bul(0, QStringLiteral("ilk"));
    const auto son = b.bul(0, QStringLiteral("son"));
    ASSERT_EQ(ilk.size(), 1u);
    ASSERT_EQ(son.size(), 1u);
    EXPECT_GT(son[0].top(), ilk[0].bottom());
    // Question 3 starts in the left half of the page, left of 10.5 cm.
    EXPECT_LT(son[0].left(), 10.5 * CM);
}

TEST_F(SekilTesti, CizimHatasindaDosyaYazilmaz) {
    satirlar(QStringLiteral("A, B"), {{"Kare", "3"}});  // B's count stays empty
    p->title(QStringLiteral("önce"));
    // A missing count makes drawing fail, and the error leaves pdf_olustur as an exception.
    EXPECT_THROW(p->pdf_olustur(), std::exception);
    // The output folder must not be created when drawing fails.
    EXPECT_FALSE(QDir(QStringLiteral("Çıktılar")).exists());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("önce"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("temp_grafik.png")));
}

TEST_F(SekilTesti, GizliPenceredeCalisir) {
    // Hidden windows must still write the PDF and stay hidden afterwards.
    p->withdraw();
    satirlar(QStringLiteral("A"), {{"Yıldız", "2"}});
    p->pdf_olustur();
    EXPECT_FALSE(tek_pdf().isEmpty());
    EXPECT_FALSE(p->isVisible());
}

// 200 labels of 10^9 and 500 questions: 20 markers a row, and the questions' 250 blocks three on
// page 1 under the 10 cm chart, six on every further page.
TEST_F(SekilTesti, BuyukGirdilerSinirliIsaretVeSayfa) {
    p->entry_veriler->setText(etiketler(200));
    p->sekil_listele();
    for (Giris* a : satir_adetleri()) a->setText(QStringLiteral("1e9"));
    for (int i = 0; i < 500; ++i) p->yeni_soru_satiri_ekle(QStringLiteral("Soru %1").arg(i));
    p->pdf_olustur();
    std::int64_t isaret = 0;
    for (const grafik::Cizim& c : p->son_figur()->eksen_ptr()->cizimler())
        if (const auto* i = std::get_if<grafik::Isaretler>(&c)) isaret += (i->dizi ? i->dizi->adet : 0) + i->noktalar.size();
    // Each label is capped at 20 markers however large its count.
    EXPECT_EQ(isaret, 200 * 20);
    const PdfBelge b = pdf_oku(tek_pdf());
    // 3 blocks on page 1 leave 247; ceil(247 / 6) = (247 + 5) / 6 = 42 further pages, 43 in all.
    EXPECT_EQ(b.sayfa_sayisi, 1 + (250 - 3 + 5) / 6);
    EXPECT_EQ(b.bul(b.sayfa_sayisi - 1, QStringLiteral("Soru-500:")).size(), 1u);
}

TEST_F(SekilTesti, YazilamayanKlasorHataVerir) {
    // A plain file named "Çıktılar" stands where the output folder must go, so writing the PDF
    // fails.
    QFile dosya(QStringLiteral("Çıktılar"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    p->title(QStringLiteral("önce"));
    EXPECT_THROW(p->pdf_olustur(), std::exception);
    // The failure leaves the title as it was.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("önce"));
}
