#include "tests/cetele/cetele_yardim.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/pdf_okuyucu.h"

#include "common/ayarlar.h"
#include "common/pdf/calisma_kagidi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EPS = 1e-6;
const double H = A4_YUKSEKLIK;
const double TX = 3.5 * cm;
const double AYRIM = 10 * cm;

class CeteleKagidi : public CeteleTesti {
protected:
    CeteleTablosuTezgahi* t = nullptr;
    void SetUp() override {
        CeteleTesti::SetUp();
        t = new CeteleTablosuTezgahi(&ana);
    }

    // Draws the worksheet onto a recording canvas; the frame of page 1 is not recorded.
    std::vector<TuvalKaydi> kaydet() {
        kagit_ = std::make_unique<CalismaKagidi>(t->sayfa_cercevesi());
        kagit_->tuval().kaydi_ac();
        t->calisma_kagidini_ciz(*kagit_);
        return kagit_->tuval().kayitlar();
    }

    // The data rows' outlines: black, 14 cm wide, not filled, in drawing order.
    static std::vector<TuvalKaydi> satir_kutulari(const std::vector<TuvalKaydi>& k) {
        std::vector<TuvalKaydi> s;
        for (const auto& r : k)
            if (r.tur == TuvalKaydiTuru::dikdortgen && !r.dolgu_var && std::abs(r.kutu.width() - 14 * cm) < EPS)
                s.push_back(r);
        return s;
    }
    static std::vector<TuvalKaydi> yazilar(const std::vector<TuvalKaydi>& k, const QString& metin) {
        std::vector<TuvalKaydi> s;
        for (const auto& r : k)
            if (r.tur == TuvalKaydiTuru::yazi && r.metin == metin) s.push_back(r);
        return s;
    }
    static std::vector<TuvalKaydi> cevap_kutulari(const std::vector<TuvalKaydi>& k) {
        std::vector<TuvalKaydi> s;
        for (const auto& r : k)
            if (r.tur == TuvalKaydiTuru::dikdortgen && std::abs(r.kutu.width() - 9 * cm) < EPS) s.push_back(r);
        return s;
    }

    std::unique_ptr<CalismaKagidi> kagit_;
};

TEST_F(CeteleKagidi, BaslikSatiriVarsayilanBasliklarla) {
    const auto k = kaydet();
    std::vector<TuvalKaydi> dolu;
    for (const auto& r : k)
        if (r.tur == TuvalKaydiTuru::dikdortgen && r.dolgu_var) dolu.push_back(r);
    ASSERT_EQ(dolu.size(), 1u);
    EXPECT_NEAR(dolu[0].kutu.x(), TX, EPS);
    EXPECT_NEAR(dolu[0].kutu.y(), H - 5.5 * cm, EPS);
    EXPECT_NEAR(dolu[0].kutu.width(), 14 * cm, EPS);
    EXPECT_NEAR(dolu[0].kutu.height(), 0.8 * cm, EPS);
    EXPECT_EQ(dolu[0].dolgu_rengi, QColor("#099369"));
    EXPECT_EQ(dolu[0].cizgi_rengi, QColor("black"));
    EXPECT_DOUBLE_EQ(dolu[0].cizgi_kalinligi, 1);

    const auto sol = yazilar(k, "Varlık / Etiket Adı");
    const auto sag = yazilar(k, "Çetele Çizgileri");
    ASSERT_EQ(sol.size(), 1u);
    ASSERT_EQ(sag.size(), 1u);
    EXPECT_NEAR(sol[0].kutu.x(), TX + 0.5 * cm, EPS);
    EXPECT_NEAR(sol[0].kutu.y(), H - 5.25 * cm, EPS);
    EXPECT_NEAR(sag[0].kutu.x(), AYRIM + 0.5 * cm, EPS);
    EXPECT_EQ(sol[0].dolgu_rengi, QColor("white"));
    EXPECT_EQ(sol[0].font, kagit_->fontlar().kalin);
    EXPECT_DOUBLE_EQ(sol[0].boyut, 11);
}

TEST_F(CeteleKagidi, YazilanBasliklarBosluksaBileAynenBasilir) {
    t->entry_sutun_sol->setText("Meyveler");
    t->entry_sutun_sag->setText("   ");
    const auto k = kaydet();
    EXPECT_EQ(yazilar(k, "Meyveler").size(), 1u);
    EXPECT_EQ(yazilar(k, "   ").size(), 1u);
    EXPECT_TRUE(yazilar(k, "Çetele Çizgileri").empty());
}

// Rows are as tall as the lines their marks take, and no stroke reaches below its row.
TEST_F(CeteleKagidi, SatirYuksekligiIsaretSatirlarina) {
    struct Durum {
        QString adet;
        double yukseklik_cm;
        int isaret;
    };
    const std::vector<Durum> durumlar{{"0", 0.7, 0},   {"", 0.7, 0},     {"abc", 0.7, 0},  {"3.5", 0.7, 0},
                                      {"-5", 0.7, 0},  {"-27", 0.7, 0},  {"25", 0.7, 25},  {"35", 0.7, 35},
                                      {"36", 1.4, 36}, {"51", 1.4, 51},  {"71", 2.1, 71},  {"77", 2.1, 77},
                                      {" 4 ", 0.7, 4}, {"1_0", 0.7, 10}};
    for (const auto& d : durumlar) {
        satirlari_doldur(*t, "Tek", {d.adet});
        const auto k = kaydet();
        const auto kutular = satir_kutulari(k);
        ASSERT_EQ(kutular.size(), 1u) << d.adet.toStdString();
        const QRectF satir = kutular[0].kutu;
        EXPECT_NEAR(satir.y() + satir.height(), H - 5.5 * cm, EPS) << d.adet.toStdString();
        EXPECT_NEAR(satir.height(), d.yukseklik_cm * cm, 1e-6) << d.adet.toStdString();
        int isaret = 0;
        for (const auto& r : k) {
            if (r.tur != TuvalKaydiTuru::cizgi) continue;
            if (r.cizgi_rengi == QColor("red") || r.cizgi_kalinligi == 1.1) {
                ++isaret;
                EXPECT_GE(std::min(r.cizgi.y1(), r.cizgi.y2()), satir.y() + 0.09 * cm) << d.adet.toStdString();
                EXPECT_LE(std::max(r.cizgi.y1(), r.cizgi.y2()), satir.y() + satir.height()) << d.adet.toStdString();
                EXPECT_GT(std::min(r.cizgi.x1(), r.cizgi.x2()), AYRIM);
            }
        }
        EXPECT_EQ(isaret, d.isaret) << d.adet.toStdString();
        const auto etiket = yazilar(k, "Tek");
        ASSERT_EQ(etiket.size(), 1u);
        EXPECT_NEAR(etiket[0].kutu.y(), H - 5.5 * cm - 0.6 * cm, EPS);  // 0.6 cm below the row's top
        EXPECT_NEAR(etiket[0].kutu.x(), TX + 0.5 * cm, EPS);
    }
}

TEST_F(CeteleKagidi, SigmayanSatirYeniSayfadaBaslikSatirsizDevamEder) {
    QStringList etiketler, adetler;
    for (int i = 1; i <= 32; ++i) {
        etiketler << QStringLiteral("E%1").arg(i);
        adetler << "3";
    }
    satirlari_doldur(*t, etiketler.join(','), adetler);
    const auto k = kaydet();
    const auto kutular = satir_kutulari(k);
    ASSERT_EQ(kutular.size(), 32u);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(kutular[i].sayfa, 1) << i;
    EXPECT_EQ(kutular[29].sayfa, 2);
    EXPECT_NEAR(kutular[29].kutu.y() + kutular[29].kutu.height(), H - 4.7 * cm, EPS);
    for (const auto& r : kutular) EXPECT_GE(r.kutu.y(), 3.8 * cm - EPS);
    // No header row on the new page; the frame with its page number is there.
    for (const auto& r : k) {
        if (r.sayfa == 2 && r.tur == TuvalKaydiTuru::dikdortgen) {
            EXPECT_FALSE(r.dolgu_var && std::abs(r.kutu.width() - 14 * cm) < EPS);
        }
    }
    bool etiket2 = false;
    for (const auto& r : yazilar(k, "Sayfa: 2")) etiket2 = etiket2 || r.sayfa == 2;
    EXPECT_TRUE(etiket2);
    EXPECT_EQ(yazilar(k, "E32")[0].sayfa, 2);
    for (const QString& cerceve : {QStringLiteral("AD SOYAD  : ") + QString(45, '.'),
                                   QStringLiteral("SINIF / NO : ") + QString(45, '.'), QStringLiteral("DERS: MATEMATİK"),
                                   QStringLiteral("KONU: ÇETELE TABLOSU"), site_etiketi() + " | Velmora v1.0"}) {
        const auto y = yazilar(k, cerceve);
        ASSERT_EQ(y.size(), 1u) << cerceve.toStdString();
        EXPECT_EQ(y[0].sayfa, 2);
    }
    // The caption follows the last row on page 2.
    const auto tablo = yazilar(k, "Tablo: ");
    ASSERT_EQ(tablo.size(), 1u);
    EXPECT_EQ(tablo[0].sayfa, 2);
    EXPECT_NEAR(tablo[0].kutu.y(), kutular.back().kutu.y() - 1.6 * cm, EPS);
}

TEST_F(CeteleKagidi, BasliksizTablodaAltyaziKokVeIlkBlok) {
    t->entry_baslik->setText("Meyve");
    t->yeni_soru_satiri("Bir");
    const auto k = kaydet();
    const auto tablo = yazilar(k, "Tablo: ");
    ASSERT_EQ(tablo.size(), 1u);
    EXPECT_NEAR(tablo[0].kutu.x(), TX, EPS);
    EXPECT_NEAR(tablo[0].kutu.y(), H - 7.1 * cm, EPS);
    EXPECT_EQ(tablo[0].dolgu_rengi, QColor("red"));
    const auto baslik = yazilar(k, "Meyve Çetele Tablosu");
    ASSERT_EQ(baslik.size(), 1u);
    EXPECT_NEAR(baslik[0].kutu.x(), TX + 1.4 * cm, EPS);
    EXPECT_EQ(baslik[0].dolgu_rengi, QColor("blue"));
    const auto kok = yazilar(k, "Aşağıdaki soruları tabloya göre cevaplayalım.");
    ASSERT_EQ(kok.size(), 1u);
    EXPECT_NEAR(kok[0].kutu.x(), 1.2 * cm, EPS);
    EXPECT_NEAR(kok[0].kutu.y(), H - 8.3 * cm, EPS);
    EXPECT_EQ(kok[0].dolgu_rengi, QColor("red"));
    const auto kutular = cevap_kutulari(k);
    ASSERT_EQ(kutular.size(), 1u);
    EXPECT_NEAR(kutular[0].kutu.x(), 1.2 * cm, EPS);
    EXPECT_NEAR(kutular[0].kutu.y(), H - 9.5 * cm - 4.0 * cm, EPS);
    EXPECT_NEAR(kutular[0].kutu.height(), 2.2 * cm, EPS);
}

TEST_F(CeteleKagidi, BosBaslikVeBoslukluKok) {
    t->entry_soru_koku->setText("  ");
    const auto k = kaydet();
    EXPECT_EQ(yazilar(k, " Çetele Tablosu").size(), 1u);
    EXPECT_EQ(yazilar(k, "  ").size(), 1u);
    EXPECT_TRUE(yazilar(k, "Aşağıdaki soruları tabloya göre cevaplayalım.").empty());
}

TEST_F(CeteleKagidi, SorularIkiserBloklardaVeSayfaSonu) {
    for (int i = 1; i <= 13; ++i) t->yeni_soru_satiri(i == 2 ? QString() : QStringLiteral("Soru metni %1").arg(i));
    const auto k = kaydet();
    // 12 printed questions, numbered without the gap of the empty row: 6 blocks.
    const auto kutular = cevap_kutulari(k);
    ASSERT_EQ(kutular.size(), 12u);
    const double ilk_ust = H - 9.5 * cm;
    for (int b = 0; b < 4; ++b) {
        for (int yan = 0; yan < 2; ++yan) {
            const auto& r = kutular[2 * b + yan];
            EXPECT_EQ(r.sayfa, 1);
            EXPECT_NEAR(r.kutu.x(), yan ? 10.5 * cm : 1.2 * cm, EPS);
            EXPECT_NEAR(r.kutu.y(), ilk_ust - b * 4.4 * cm - 4.0 * cm, 1e-6);
            EXPECT_EQ(r.cizgi_rengi, QColor("#099369"));
            EXPECT_DOUBLE_EQ(r.cizgi_kalinligi, 0.01);
            EXPECT_FALSE(r.dolgu_var);
        }
    }
    // The fifth block would end below 2.5 cm: a new page, its top 4.5 cm below the upper edge.
    EXPECT_EQ(kutular[8].sayfa, 2);
    EXPECT_NEAR(kutular[8].kutu.y(), H - 4.5 * cm - 4.0 * cm, EPS);
    EXPECT_NEAR(kutular[10].kutu.y(), H - 8.9 * cm - 4.0 * cm, EPS);
    bool son = false, fazla = false;
    for (const auto& r : k)
        if (r.tur == TuvalKaydiTuru::yazi) {
            son = son || r.metin.contains("Soru-12:");
            fazla = fazla || r.metin.contains("Soru-13:");
        }
    EXPECT_TRUE(son);
    EXPECT_FALSE(fazla);
}

TEST_F(CeteleKagidi, TekSayidaSorudaSonBlokYalnizSolda) {
    for (const char* s : {"a", "b", "c"}) t->yeni_soru_satiri(s);
    const auto kutular = cevap_kutulari(kaydet());
    ASSERT_EQ(kutular.size(), 3u);
    EXPECT_NEAR(kutular[2].kutu.x(), 1.2 * cm, EPS);
}

// A typed billion gets its own page, draws only what that page can show, and the rows after
// it continue on a fresh page.
TEST_F(CeteleKagidi, DevSayiSayfayiTasmaz) {
    satirlari_doldur(*t, "Dev,Sonra", {"1000000000", "3"});
    t->yeni_soru_satiri("q");
    const auto k = kaydet();
    const auto kutular = satir_kutulari(k);
    ASSERT_EQ(kutular.size(), 2u);
    EXPECT_EQ(kutular[0].sayfa, 2);
    EXPECT_NEAR(kutular[0].kutu.y() + kutular[0].kutu.height(), H - 4.7 * cm, EPS);
    EXPECT_EQ(kutular[1].sayfa, 3);
    EXPECT_NEAR(kutular[1].kutu.y() + kutular[1].kutu.height(), H - 4.7 * cm, EPS);
    size_t cizgi = 0;
    for (const auto& r : k) {
        if (r.tur == TuvalKaydiTuru::cizgi) {
            ++cizgi;
            EXPECT_GE(std::max(r.cizgi.y1(), r.cizgi.y2()), -2.0);
        }
        if (r.tur == TuvalKaydiTuru::yazi || r.tur == TuvalKaydiTuru::dikdortgen) {
            EXPECT_GE(r.kutu.y() + r.kutu.height() + 20, 0.0) << r.metin.toStdString();
            EXPECT_LE(r.kutu.y(), H);
        }
    }
    EXPECT_LT(cizgi, 2000u);
}

TEST_F(CeteleKagidi, PdfDosyasiVeBaslik) {
    satirlari_doldur(*t, "Elma,Armut", {"12", "5"});
    t->entry_baslik->setText("Meyve");
    t->yeni_soru_satiri("Elma & armut <b>kaç</b> tane?");
    t->pdf_olustur();
    const QStringList dosyalar = QDir("Çıktılar").entryList({"*.pdf"});
    ASSERT_EQ(dosyalar.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Cetele_Tablo_\\d{6}\\.pdf$").match(dosyalar[0]).hasMatch());
    EXPECT_EQ(t->windowTitle(), "Çetele Tablosu PDF HAZIR: " + dosyalar[0]);
    const PdfBelge b = pdf_oku("Çıktılar/" + dosyalar[0]);
    ASSERT_TRUE(b.acildi);
    ASSERT_EQ(b.sayfa_sayisi, 1);
    const QString metin = b.sayfa_metinleri[0];
    for (const char* parca : {"Elma", "Armut", "Meyve Çetele Tablosu", "Soru-1:", "&", "<b>kaç</b>", "Sayfa: 1",
                              "KONU: ÇETELE TABLOSU", "Varlık / Etiket Adı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

TEST_F(CeteleKagidi, CiktiKlasoruYazilamazsaHataVeBaslikDegismez) {
    QFile engel("Çıktılar");
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    const QString once = t->windowTitle();
    EXPECT_ANY_THROW(t->pdf_olustur());
    EXPECT_EQ(t->windowTitle(), once);
}

TEST_F(CeteleKagidi, DugmeHatayiYutarPencereAyakta) {
    QFile engel("Çıktılar");
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    CiktiYakala hata(true);
    buton(t->ust_panel, "PDF OLUŞTUR")->click();
    EXPECT_FALSE(hata.al().empty());
}

TEST_F(CeteleKagidi, DevSayiliKagitHemenYazilir) {
    satirlari_doldur(*t, "A,B,C", {"1000000000", "999999999999999999999", "-1000000000"});
    QElapsedTimer saat;
    saat.start();
    t->pdf_olustur();
    EXPECT_LT(saat.elapsed(), 1000);
    const QStringList dosyalar = QDir("Çıktılar").entryList({"*.pdf"});
    ASSERT_EQ(dosyalar.size(), 1);
    const PdfBelge b = pdf_oku("Çıktılar/" + dosyalar[0]);
    ASSERT_TRUE(b.acildi);
    EXPECT_EQ(b.sayfa_sayisi, 4);  // header, A, B, then C with the caption
}

}  // namespace
