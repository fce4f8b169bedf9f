#include "tests/sutun/sutun_yardim.h"
#include "tests/destek/bugun.h"
#include "tests/destek/pdf_okuyucu.h"
#include "tests/destek/sabit_saat.h"

#include "common/ayarlar.h"
#include "common/arayuz.h"
#include "common/pdf/tuval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <memory>

namespace {

const double SAYFA_H = A4_YUKSEKLIK;

// The one worksheet written into Çıktılar.
QString tek_pdf() {
    const QStringList l = QDir(QStringLiteral("Çıktılar")).entryList({"*.pdf"}, QDir::Files);
    return l.size() == 1 ? QStringLiteral("Çıktılar/") + l.first() : QString();
}

// Baseline of a word, in points below the top edge, from poppler's box (which reaches below
// the baseline by the font's descent, about 0.21 em for Arial / Liberation Sans).
double taban_ustten(const QRectF& kutu, double boyut) { return kutu.bottom() - 0.212 * boyut; }

// Page `sayfa` (0-based) rendered at 72 dpi: one pixel per point, y from the top edge.
QImage sayfa_resmi(const QString& yol, int sayfa) {
    std::unique_ptr<poppler::document> d(poppler::document::load_from_file(yol.toStdString()));
    if (!d) return {};
    std::unique_ptr<poppler::page> s(d->create_page(sayfa));
    poppler::page_renderer r;
    const poppler::image im = r.render_page(s.get(), 72, 72);
    return QImage(reinterpret_cast<const uchar*>(im.const_data()), im.width(), im.height(), im.bytes_per_row(),
                  QImage::Format_ARGB32)
        .copy();
}

}  // namespace

class SutunKagitTesti : public SutunTesti {
protected:
    void ornek(int soru_sayisi) {
        p->entry_baslik->setText(QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
        p->entry_x_eksen->setText("Meyveler");
        p->entry_y_eksen->setText(QStringLiteral("Öğrenci Sayısı"));
        satirlar(QStringLiteral("Elma, Armut, Çilek, Üzüm, Şeftali, Kiraz, Muz, Portakal"),
                 {"3", "5", "5", "8", "2", "9", "4", "7"});
        for (int i = 1; i <= soru_sayisi; ++i) p->yeni_soru_satiri(QString("Soru metni %1").arg(i));
    }
    PdfBelge yaz() {
        p->pdf_olustur();
        const QString yol = tek_pdf();
        EXPECT_FALSE(yol.isEmpty());
        return pdf_oku(yol);
    }
};

TEST_F(SutunKagitTesti, SayfaSayilariVeSayfaEtiketleri) {
    const std::pair<int, int> durumlar[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {12, 2}, {13, 3}};
    for (auto [soru, sayfa] : durumlar) {
        SCOPED_TRACE(soru);
        QDir(QStringLiteral("Çıktılar")).removeRecursively();
        p->destroy();
        p = new SutunGrafigiTezgahi(ana);
        ornek(soru);
        const PdfBelge b = yaz();
        ASSERT_TRUE(b.acildi);
        EXPECT_EQ(b.sayfa_sayisi, sayfa);
        for (int i = 0; i < b.sayfa_sayisi; ++i) {
            const auto etiket = b.bul(i, "Sayfa:");
            ASSERT_EQ(etiket.size(), 1u);
            const auto no = b.bul(i, QString::number(i + 1));
            bool yaninda = false;
            for (const QRectF& k : no) yaninda |= std::abs(k.top() - etiket[0].top()) < 1 && k.left() > etiket[0].right();
            EXPECT_TRUE(yaninda) << "page " << i + 1;
            // Right end 1 cm from the right edge, baseline 1 cm above the bottom.
            EXPECT_NEAR(taban_ustten(etiket[0], 8), SAYFA_H - 1 * cm, 1.5);
        }
        // Every printed question once, on the page its row falls on: 4 on page 1, 8 on each further page.
        for (int k = 1; k <= soru; ++k) {
            const int beklenen_sayfa = k <= 4 ? 0 : (k - 5) / 8 + 1;
            EXPECT_EQ(b.bul(beklenen_sayfa, QString("Soru-%1:").arg(k)).size(), 1u) << k;
        }
    }
}

TEST_F(SutunKagitTesti, IlkSayfaGeometrisi) {
    ornek(5);
    BugunTarihi bugun(QStringLiteral("dd.MM.yyyy"));
    const PdfBelge b = yaz();
    bugun.bitti();
    ASSERT_TRUE(b.acildi);
    EXPECT_NEAR(b.sayfa_yuksekligi, SAYFA_H, 0.01);

    const auto grafik = b.bul(0, "Grafik:");
    ASSERT_EQ(grafik.size(), 1u);
    EXPECT_NEAR(grafik[0].left(), 1.2 * cm, 0.5);
    EXPECT_NEAR(taban_ustten(grafik[0], 12), 14.2 * cm, 1.5);
    const auto baslik = b.bul(0, QStringLiteral("Sınıfımızın"));
    ASSERT_EQ(baslik.size(), 1u);
    EXPECT_NEAR(baslik[0].left(), 2.8 * cm, 0.5);

    const auto kok = b.bul(0, QStringLiteral("Aşağıdaki"));
    ASSERT_EQ(kok.size(), 1u);
    EXPECT_NEAR(kok[0].left(), 1.2 * cm, 0.5);
    EXPECT_NEAR(taban_ustten(kok[0], 11), 15.1 * cm, 1.5);

    // First block top 16.3 cm below the top edge: the first baseline lies one ascent lower.
    const auto s1 = b.bul(0, "Soru-1:");
    const auto s2 = b.bul(0, "Soru-2:");
    const auto s3 = b.bul(0, "Soru-3:");
    ASSERT_EQ(s1.size(), 1u);
    ASSERT_EQ(s2.size(), 1u);
    ASSERT_EQ(s3.size(), 1u);
    EXPECT_NEAR(s1[0].left(), 1.2 * cm, 0.5);
    EXPECT_NEAR(s2[0].left(), 10.5 * cm, 0.5);
    EXPECT_NEAR(s1[0].top(), s2[0].top(), 0.1);
    EXPECT_GT(taban_ustten(s1[0], 10), 16.3 * cm + 7);
    EXPECT_LT(taban_ustten(s1[0], 10), 16.3 * cm + 11);
    // Blocks 5 cm apart.
    EXPECT_NEAR(s3[0].top() - s1[0].top(), 5 * cm, 0.5);
    // Page 2 starts 4.5 cm below the top, question 5 alone on the left.
    const auto s5 = b.bul(1, "Soru-5:");
    ASSERT_EQ(s5.size(), 1u);
    EXPECT_NEAR(s5[0].left(), 1.2 * cm, 0.5);
    EXPECT_GT(taban_ustten(s5[0], 10), 4.5 * cm + 7);
    EXPECT_LT(taban_ustten(s5[0], 10), 4.5 * cm + 11);

    // The frame on both pages.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(b.sayfa_metinleri[i].contains(QStringLiteral("KONU: SÜTUN GRAFİĞİ")));
        EXPECT_TRUE(b.sayfa_metinleri[i].contains(QStringLiteral("DERS: MATEMATİK")));
        EXPECT_EQ(b.bul(i, "SOYAD").size(), 1u);
        EXPECT_EQ(b.bul(i, QString(45, '.')).size(), 2u);  // name and class lines
        EXPECT_TRUE(b.sayfa_metinleri[i].contains(site_etiketi() + " Velmora v1.0"));
        const QString tarih = bugun.icinde(b.sayfa_metinleri[i]);
        EXPECT_TRUE(b.sayfa_metinleri[i].contains(tarih)) << tarih.toStdString();
    }
}

TEST_F(SutunKagitTesti, BosBaslikVeKokVarsayilanlariBosluklarKalir) {
    satirlar("A", {"1"});
    PdfBelge b = yaz();
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Sütun Grafiği")));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Aşağıdaki soruları grafiğe göre cevaplayalım.")));

    QDir(QStringLiteral("Çıktılar")).removeRecursively();
    p->entry_baslik->setText("   ");
    p->entry_soru_koku->setText("  ");
    b = yaz();
    EXPECT_FALSE(b.sayfa_metinleri[0].contains(QStringLiteral("Sütun Grafiği")));
    EXPECT_FALSE(b.sayfa_metinleri[0].contains(QStringLiteral("Aşağıdaki")));
}

TEST_F(SutunKagitTesti, BasilanSorularNumaralarVeOzelKarakterler) {
    satirlar("A", {"1"});
    p->yeni_soru_satiri("x < y & z > w");
    p->yeni_soru_satiri();
    p->yeni_soru_satiri("   ");
    p->yeni_soru_satiri(QStringLiteral("ğüşiöç İĞÜŞÖÇı"));
    const PdfBelge b = yaz();
    const QString& metin = b.sayfa_metinleri[0];
    EXPECT_TRUE(metin.contains("x < y & z > w"));
    EXPECT_TRUE(metin.contains(QStringLiteral("ğüşiöç İĞÜŞÖÇı")));
    EXPECT_EQ(b.bul(0, "Soru-1:").size(), 1u);
    EXPECT_EQ(b.bul(0, "Soru-2:").size(), 1u);  // the blanks-only row, printed
    EXPECT_EQ(b.bul(0, "Soru-3:").size(), 1u);
    EXPECT_TRUE(b.bul(0, "Soru-4:").empty());
    // The worksheet's own regular and bold faces (Arial, or the metric-compatible fallback).
    int kalin = 0, normal = 0;
    for (const QString& f : b.fontlar) {
        EXPECT_TRUE(f.contains("Arial", Qt::CaseInsensitive) || f.contains("Liberation")) << f.toStdString();
        (f.contains("Bold", Qt::CaseInsensitive) ? kalin : normal)++;
    }
    EXPECT_GE(kalin, 1);
    EXPECT_GE(normal, 1);
}

TEST_F(SutunKagitTesti, GeciciResimSilinirBaslikDegisir) {
    satirlar("A, B", {"1", "2"});
    const SabitSaat saat(QTime(8, 4, 30));
    p->pdf_olustur();
    EXPECT_EQ(tek_pdf(), QStringLiteral("Çıktılar/Sutun_Grafik_080430.pdf"));
    EXPECT_FALSE(QFile::exists("temp_sutun_final.png"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("SÜTUN GRAFİĞİ PDF HAZIR: Sutun_Grafik_080430.pdf"));
}

TEST_F(SutunKagitTesti, VarOlanDosyaUzerineYazilmaz) {
    satirlar("A", {"1"});
    const SabitSaat saat(QTime(14, 25, 1));
    QDir().mkdir(QStringLiteral("Çıktılar"));
    {
        QFile f(QStringLiteral("Çıktılar/Sutun_Grafik_142501.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    // Pressed twice in the same second: "_2", then "_3"; the old file keeps what it held.
    p->pdf_olustur();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("SÜTUN GRAFİĞİ PDF HAZIR: Sutun_Grafik_142501_2.pdf"));
    p->pdf_olustur();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("SÜTUN GRAFİĞİ PDF HAZIR: Sutun_Grafik_142501_3.pdf"));
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList({"*.pdf"}, QDir::Files, QDir::Name),
              QStringList({"Sutun_Grafik_142501.pdf", "Sutun_Grafik_142501_2.pdf", "Sutun_Grafik_142501_3.pdf"}));
    QFile eski(QStringLiteral("Çıktılar/Sutun_Grafik_142501.pdf"));
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
    for (const char* ad : {"Çıktılar/Sutun_Grafik_142501_2.pdf", "Çıktılar/Sutun_Grafik_142501_3.pdf"}) {
        const PdfBelge b = pdf_oku(QString::fromUtf8(ad));
        EXPECT_TRUE(b.acildi) << ad;
        EXPECT_EQ(b.sayfa_sayisi, 1) << ad;
    }
}

TEST_F(SutunKagitTesti, EtiketYoksaPdfYokEskiResimKullanilmaz) {
    // A picture left behind by an earlier failed run.
    QImage eski(100, 50, QImage::Format_ARGB32);
    eski.fill(Qt::red);
    ASSERT_TRUE(eski.save("temp_sutun_final.png"));
    const QString baslik = p->windowTitle();
    EXPECT_THROW(p->pdf_olustur(), std::exception);
    EXPECT_TRUE(tek_pdf().isEmpty());
    EXPECT_TRUE(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(p->windowTitle(), baslik);
}

TEST_F(SutunKagitTesti, SayiOlmayanAdetHicbirSeyYazmaz) {
    satirlar("A, B", {"1", "3,5"});
    const QString baslik = p->windowTitle();
    EXPECT_THROW(p->pdf_olustur(), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Çıktılar")));
    EXPECT_FALSE(QFile::exists("temp_sutun_final.png"));
    EXPECT_EQ(p->windowTitle(), baslik);
}

TEST_F(SutunKagitTesti, KlasorYerineDosyaVarsa) {
    satirlar("A", {"1"});
    QFile engel(QStringLiteral("Çıktılar"));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.write("dosya");
    engel.close();
    const QString baslik = p->windowTitle();
    EXPECT_THROW(p->pdf_olustur(), std::runtime_error);
    EXPECT_TRUE(QFileInfo(QStringLiteral("Çıktılar")).isFile());
    EXPECT_EQ(p->windowTitle(), baslik);
}

// The batch print's path: a hidden window filled from the stored entry writes the worksheet.
TEST_F(SutunKagitTesti, GizliPencereKayittanYazar) {
    ornek(2);
    p->db_kaydet();
    auto* gizli = new SutunGrafigiTezgahi(ana);
    gizli->withdraw();
    gizli->db_verilerini_yukle();
    gizli->pdf_olustur();
    const PdfBelge b = pdf_oku(tek_pdf());
    ASSERT_TRUE(b.acildi);
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Sınıfımızın Sevdiği Meyveler")));
    EXPECT_TRUE(b.sayfa_metinleri[0].contains("Soru metni 2"));
    gizli->destroy();
}

// 500 questions: four on page 1, eight on every further page, the last one on the last page.
TEST_F(SutunKagitTesti, BesYuzSoruSayfalaraDagilir) {
    satirlar("A", {"1"});
    for (int i = 0; i < 500; ++i) p->yeni_soru_satiri(QString("Soru %1 ").arg(i).repeated(5));
    const PdfBelge b = yaz();
    EXPECT_EQ(b.sayfa_sayisi, 1 + (500 - 4 + 7) / 8);
    EXPECT_EQ(b.bul(b.sayfa_sayisi - 1, QStringLiteral("Soru-500:")).size(), 1u);
}

// The chart picture is stretched over its box, 1 cm from the left, 19 x 9.5 cm, its top 4.5 cm
// below the top edge: its ink (the picture's own margin is 0.1 inch) reaches close to the box's
// left, right and top edges and nowhere beyond its sides.
TEST_F(SutunKagitTesti, GrafikResmiKutusunaGerilir) {
    ornek(0);
    const PdfBelge b = yaz();
    ASSERT_TRUE(b.acildi);
    const QImage g = sayfa_resmi(tek_pdf(), 0);
    ASSERT_FALSE(g.isNull());
    // From below the band down to just above the title line under the picture.
    const int ust = qRound(3.6 * cm), alt = qRound(13.7 * cm);
    int sol = g.width(), sag = -1, ilk_satir = -1;
    for (int y = ust; y <= alt; ++y)
        for (int x = 0; x < g.width(); ++x)
            if (qGray(g.pixel(x, y)) < 200) {
                sol = std::min(sol, x);
                sag = std::max(sag, x);
                if (ilk_satir < 0) ilk_satir = y;
            }
    ASSERT_GE(sag, 0) << "no chart on the page";
    EXPECT_GE(sol, 1 * cm - 1);
    EXPECT_LE(sol, 1.5 * cm);
    EXPECT_LE(sag, 20 * cm + 1);
    EXPECT_GE(sag, 19.5 * cm);
    EXPECT_GE(ilk_satir, 4.5 * cm - 1);
    EXPECT_LE(ilk_satir, 5 * cm);
}
