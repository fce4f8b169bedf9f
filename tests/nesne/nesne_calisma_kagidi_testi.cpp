#include "tests/destek/pdf_okuyucu.h"
#include "tests/nesne/nesne_yardim.h"

#include "common/ayarlar.h"
#include "common/pdf/tuval.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <memory>

namespace {

QString tek_cikti() {
    const QStringList l = QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files);
    return l.size() == 1 ? QStringLiteral("Çıktılar/") + l[0] : QString();
}

// Whether the worksheet's picture area (1 to 20 cm across, 4.2 to 12.7 cm below the top) holds
// nothing drawn, rendered at 36 dpi a little inside its edges (smoothing may tint the white).
bool resim_alani_bos(const QString& pdf) {
    std::unique_ptr<poppler::document> d(poppler::document::load_from_file(pdf.toStdString()));
    std::unique_ptr<poppler::page> p(d->create_page(0));
    poppler::page_renderer r;
    const poppler::image img = r.render_page(p.get(), 36, 36);
    const QImage q(reinterpret_cast<const uchar*>(img.const_data()), img.width(), img.height(), img.bytes_per_row(),
                   QImage::Format_ARGB32);
    const double px = 36 / 2.54;
    for (int y = int(4.2 * px) + 2; y < int(12.7 * px) - 2; ++y)
        for (int x = int(1 * px) + 2; x < int(20 * px) - 2; ++x)
            if (qGray(q.pixel(x, y)) < 200) return false;
    return true;
}

double ustten_cm(const QRectF& kutu) { return kutu.top() / (72 / 2.54); }

}  // namespace

TEST_F(NesneTesti, EtiketsizKagitBosResimAlaniVarsayilanKok) {
    const QString baslik = w->windowTitle();
    w->pdf_olustur();
    const QString yol = tek_cikti();
    ASSERT_FALSE(yol.isEmpty());
    EXPECT_TRUE(QRegularExpression("^Çıktılar/Nesne_Grafigi_\\d{6}\\.pdf$").match(yol).hasMatch()) << yol;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği PDF HAZIR: ") + yol.mid(9));
    EXPECT_NE(w->windowTitle(), baslik);
    EXPECT_FALSE(QFile::exists(NesneGrafigiTezgahi::GECICI_RESIM));
    EXPECT_TRUE(w->canvas_frame->findChildren<QWidget*>().isEmpty());

    const PdfBelge b = pdf_oku(yol);
    ASSERT_TRUE(b.acildi);
    EXPECT_EQ(b.sayfa_sayisi, 1);
    const QString t = b.sayfa_metinleri[0];
    for (const QString& parca :
         {QStringLiteral("AD SOYAD : ") + QString(45, '.'), QStringLiteral("SINIF / NO : ") + QString(46, '.'),
          QStringLiteral("Ders: Matematik"), QStringLiteral("Konu: Nesne Grafiği"),
          site_etiketi() + QStringLiteral(" | Velmora v1.0"), QStringLiteral("Sayfa: 1"),
          QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım.")})
        EXPECT_TRUE(t.contains(parca)) << parca;
    EXPECT_FALSE(t.contains("Soru-"));
    EXPECT_TRUE(resim_alani_bos(yol));
}

// The chart of another window never reaches this worksheet; this window's own one does.
TEST_F(NesneTesti, KagittakiGrafikBuPencereninkidir) {
    auto* diger = new NesneGrafigiTezgahi(ana);
    diger->entry_veriler->setText("A");
    diger->nesne_satirlarini_olustur();
    diger->grafik_ciz();
    w->pdf_olustur();
    EXPECT_TRUE(resim_alani_bos(tek_cikti()));
    diger->destroy();

    QDir(QStringLiteral("Çıktılar")).removeRecursively();
    satirlari_kur("A", "1");
    w->pdf_olustur();
    EXPECT_FALSE(resim_alani_bos(tek_cikti()));
}

// Stem 1.2 cm under the picture, blocks of max_h + 2.3 cm: three on page 1 and six on every
// further page; empty rows leave no gap in the numbering; texts print as typed.
TEST_F(NesneTesti, KagitDuzeni) {
    w->entry_soru_koku->setText("Kök <b>&amp;</b>");
    w->yeni_soru_satiri_ekle("a < b & c > d");
    w->yeni_soru_satiri_ekle("");
    for (int i = 2; i <= 20; ++i) w->yeni_soru_satiri_ekle(i == 3 ? QStringLiteral("   ") : QStringLiteral("Soru metni %1").arg(i));
    w->pdf_olustur();
    const PdfBelge b = pdf_oku(tek_cikti());
    ASSERT_EQ(b.sayfa_sayisi, 3);
    EXPECT_TRUE(b.sayfa_metinleri[0].contains("Kök <b>&amp;</b>"));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains("a < b & c > d"));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains("Sayfa: 1"));
    EXPECT_TRUE(b.sayfa_metinleri[1].contains("Sayfa: 2"));
    EXPECT_TRUE(b.sayfa_metinleri[2].contains("Sayfa: 3"));

    struct Beklenen {
        int sayfa;
        int no;
        double ust_cm;  // block top below the page's top edge
    };
    // One line of 10 pt text: its glyph tops lie a little under the block top.
    for (const Beklenen& e : {Beklenen{0, 1, 15.1}, Beklenen{0, 3, 18.62}, Beklenen{0, 5, 22.15},
                              Beklenen{1, 7, 4.5}, Beklenen{1, 17, 4.5 + 5 * 3.52}, Beklenen{2, 19, 4.5}}) {
        const auto kutular = b.bul(e.sayfa, QStringLiteral("Soru-%1:").arg(e.no));
        ASSERT_EQ(kutular.size(), 1u) << e.no;
        EXPECT_NEAR(ustten_cm(kutular[0]), e.ust_cm, 0.12) << e.no;
        EXPECT_NEAR(kutular[0].left() / (72 / 2.54), e.no % 2 ? 1.2 : 10.5, 0.05) << e.no;
    }
    for (int no : {6, 18, 20}) EXPECT_TRUE(b.sayfa_metinleri[no <= 6 ? 0 : no <= 18 ? 1 : 2].contains(QStringLiteral("Soru-%1:").arg(no)));
    EXPECT_FALSE(b.sayfa_metinleri[2].contains("Soru-21:"));
    // The stem's baseline 13.9 cm below the top.
    const auto kok = b.bul(0, QStringLiteral("Kök"));
    ASSERT_EQ(kok.size(), 1u);
    EXPECT_NEAR(kok[0].bottom() / (72 / 2.54), 13.9, 0.15);
}

// A drawing that fails ends the worksheet before anything is written.
TEST_F(NesneTesti, CizimHatasiKagitYazdirmaz) {
    satirlari_kur("A", "1");
    adet("A")->setText("çok");
    const QString baslik = w->windowTitle();
    EXPECT_ANY_THROW(w->pdf_olustur());
    EXPECT_FALSE(QDir(QStringLiteral("Çıktılar")).exists());
    EXPECT_FALSE(QFile::exists(NesneGrafigiTezgahi::GECICI_RESIM));
    EXPECT_EQ(w->windowTitle(), baslik);
}

TEST_F(NesneTesti, BoslukluKokVarsayilaniAlmaz) {
    w->entry_soru_koku->setText("   ");
    w->pdf_olustur();
    EXPECT_FALSE(pdf_oku(tek_cikti()).sayfa_metinleri[0].contains("Aşağıdaki"));
}

// The budget's extremes: 200 labels with a count of 10^9 each and a picture, 500 questions.
TEST_F(NesneTesti, BuyukGirdilerleKagit) {
    ASSERT_TRUE(seffaf_resim(64, 64).save("k.png"));
    QStringList etiketler;
    for (int i = 0; i < 200; ++i) etiketler << QStringLiteral("E%1").arg(i);
    satirlari_kur(etiketler.join(','), "1");
    for (auto& [isim, k] : w->veri_kontrolleri) k.adet->setText("1000000000");
    resim_sec("E0", yol("k.png"));
    for (int i = 0; i < 500; ++i) w->yeni_soru_satiri_ekle(QStringLiteral("Soru %1").arg(i));
    w->pdf_olustur();
    const PdfBelge b = pdf_oku(tek_cikti());
    EXPECT_TRUE(b.sayfa_metinleri.back().contains("Soru-500:"));
}
