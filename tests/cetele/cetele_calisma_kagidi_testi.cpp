#include "tests/cetele/cetele_yardim.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/pdf_okuyucu.h"

#include "common/ayarlar.h"
#include "common/pdf/calisma_kagidi.h"
#include "common/pdf/pdf_hatasi.h"

#include <QDir>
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
                                      {" 4 ", 0.7, 4}, {"1e1", 0.7, 0},
                                      // Digits grouped by single underscores.
                                      {"1_0", 0.7, 10}, {"2_6", 0.7, 26}, {" +3_6 ", 1.4, 36}, {"1_000", 20.3, 1000},
                                      {"1__0", 0.7, 0}, {"_1", 0.7, 0},   {"1_", 0.7, 0},    {"1_.0", 0.7, 0},
                                      {"-_5", 0.7, 0}};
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
    {
        CiktiYakala hata(true);
        buton(t->ust_panel, "PDF OLUŞTUR")->click();
        EXPECT_FALSE(hata.al().empty());
    }
    // The same window goes on: once the way is clear its button writes the worksheet.
    ASSERT_TRUE(QFile::remove("Çıktılar"));
    buton(t->ust_panel, "PDF OLUŞTUR")->click();
    EXPECT_EQ(QDir("Çıktılar").entryList({"*.pdf"}).size(), 1);
    EXPECT_TRUE(t->windowTitle().startsWith("Çetele Tablosu PDF HAZIR: ")) << t->windowTitle().toStdString();
}

// ---- Rows and texts inside the frame -----------------------------------------------------------

bool isaret_mi(const TuvalKaydi& r) {
    return r.tur == TuvalKaydiTuru::cizgi && (r.cizgi_kalinligi == 1.1 || r.cizgi_kalinligi == 1.5);
}

// Nothing leaves the frame: lines and data rows between the band's 4.7 cm and the lowest row
// line at 3.8 cm and inside the table's width; texts other than the footer and the page label
// clear of the footer; answer boxes above 2.5 cm.
void cerceve_icinde(const std::vector<TuvalKaydi>& k) {
    const QString alt_bilgi = site_etiketi() + " | Velmora v1.0";
    for (const auto& r : k) {
        if (r.tur == TuvalKaydiTuru::cizgi) {
            EXPECT_GE(std::min(r.cizgi.y1(), r.cizgi.y2()), 3.8 * cm - EPS) << "page " << r.sayfa;
            EXPECT_LE(std::max(r.cizgi.y1(), r.cizgi.y2()), H - 4.7 * cm + EPS) << "page " << r.sayfa;
            EXPECT_GE(std::min(r.cizgi.x1(), r.cizgi.x2()), TX);
            EXPECT_LE(std::max(r.cizgi.x1(), r.cizgi.x2()), TX + 14 * cm);
        } else if (r.tur == TuvalKaydiTuru::dikdortgen && std::abs(r.kutu.width() - 14 * cm) < EPS) {
            EXPECT_GE(r.kutu.y(), 3.8 * cm - EPS) << "page " << r.sayfa;
            EXPECT_LE(r.kutu.y() + r.kutu.height(), H - 4.7 * cm + EPS) << "page " << r.sayfa;
        } else if (r.tur == TuvalKaydiTuru::dikdortgen && std::abs(r.kutu.width() - 9 * cm) < EPS) {
            EXPECT_GE(r.kutu.y(), 2.5 * cm - EPS) << "page " << r.sayfa;
        } else if (r.tur == TuvalKaydiTuru::yazi && r.metin != alt_bilgi && !r.metin.startsWith("Sayfa: ")) {
            EXPECT_GE(r.kutu.y(), 2.0 * cm - EPS) << r.metin.toStdString() << " page " << r.sayfa;
        }
    }
}

// One part of a row on one page: its page and the lines of marks it holds.
struct Parca {
    int sayfa;
    int satir;
};

struct UzunSatirDurumu {
    const char* adet;
    std::vector<Parca> parcalar;
    int sonra_sayfa;  // page of the row after it
};

void PrintTo(const UzunSatirDurumu& d, std::ostream* o) { *o << d.adet; }

class UzunSatir : public CeteleKagidi, public ::testing::WithParamInterface<UzunSatirDurumu> {};

// A row between two short ones: when taller than the room left it starts on the next page,
// when taller than a page its marks go on over the following pages, 30 lines (1050 marks) a
// page, and every mark is drawn once, inside its part of the row.
TEST_P(UzunSatir, SayfalaraBolunurCerceveyiTasmaz) {
    const UzunSatirDurumu& d = GetParam();
    satirlari_doldur(*t, "Once,Uzun,Sonra", {"3", d.adet, "4"});
    const auto k = kaydet();
    cerceve_icinde(k);

    const auto kutular = satir_kutulari(k);
    ASSERT_EQ(kutular.size(), d.parcalar.size() + 2);
    EXPECT_EQ(kutular.front().sayfa, 1);
    const long long n = QString::fromLatin1(d.adet).remove('_').toLongLong();
    long long kalan = n;
    for (size_t i = 0; i < d.parcalar.size(); ++i) {
        const TuvalKaydi& parca = kutular[i + 1];
        const double ust = parca.kutu.y() + parca.kutu.height();
        EXPECT_EQ(parca.sayfa, d.parcalar[i].sayfa) << i;
        EXPECT_NEAR(parca.kutu.height(), d.parcalar[i].satir * 0.7 * cm, 1e-6) << i;
        EXPECT_NEAR(ust, parca.sayfa == 1 ? H - 6.2 * cm : H - 4.7 * cm, 1e-6) << i;
        long long icinde = 0;
        for (const auto& r : k)
            if (isaret_mi(r) && r.sayfa == parca.sayfa && std::min(r.cizgi.y1(), r.cizgi.y2()) >= parca.kutu.y() &&
                std::max(r.cizgi.y1(), r.cizgi.y2()) <= ust)
                ++icinde;
        const long long beklenen = std::min(kalan, d.parcalar[i].satir * 35LL);
        EXPECT_EQ(icinde, beklenen) << i;
        kalan -= beklenen;
    }
    EXPECT_EQ(kalan, 0);
    EXPECT_EQ(std::count_if(k.begin(), k.end(), isaret_mi), n + 7);

    const auto etiket = yazilar(k, "Uzun");
    ASSERT_EQ(etiket.size(), 1u);
    EXPECT_EQ(etiket[0].sayfa, d.parcalar.front().sayfa);
    EXPECT_NEAR(etiket[0].kutu.y(), kutular[1].kutu.y() + kutular[1].kutu.height() - 0.6 * cm, 1e-6);

    const TuvalKaydi& sonra = kutular.back();
    const TuvalKaydi& son_parca = kutular[kutular.size() - 2];
    EXPECT_EQ(sonra.sayfa, d.sonra_sayfa);
    EXPECT_NEAR(sonra.kutu.y() + sonra.kutu.height(),
                sonra.sayfa == son_parca.sayfa ? son_parca.kutu.y() : H - 4.7 * cm, 1e-6);
}

std::vector<UzunSatirDurumu> uzun_satirlar() {
    std::vector<Parca> on_sayfa;
    for (int s = 2; s <= 11; ++s) on_sayfa.push_back({s, 30});
    return {
        {"980", {{1, 28}}, 2},            // fills page 1 down to 3.9 cm
        {"981", {{2, 29}}, 2},            // one line too many for page 1
        {"1050", {{2, 30}}, 3},           // a whole page, down to 3.8 cm
        {"1051", {{2, 30}, {3, 1}}, 3},   // one line more goes on
        {"2100", {{2, 30}, {3, 30}}, 4},
        {"10500", on_sayfa, 12},          // the largest count: ten pages
        {"10_500", on_sayfa, 12},         // the same in digit groups
    };
}

INSTANTIATE_TEST_SUITE_P(Adetler, UzunSatir, ::testing::ValuesIn(uzun_satirlar()));

struct SigmayanDurum {
    const char* adet;     // as typed
    const char* gorunen;  // as the report names it
};

void PrintTo(const SigmayanDurum& d, std::ostream* o) { *o << '"' << d.adet << '"'; }

class SigmayanAdet : public CeteleKagidi, public ::testing::WithParamInterface<SigmayanDurum> {};

// A count whose marks would need more than ten pages: nothing is drawn, no file is written,
// the report names the label and the count, the title stays.
TEST_P(SigmayanAdet, ReddedilirRaporEtiketVeSayiyiSoyler) {
    const auto [adet, gorunen] = GetParam();
    satirlari_doldur(*t, "Once,Uzun,Sonra", {"3", QString::fromLatin1(adet), "4"});
    const std::string beklenen = QStringLiteral("Çetele çizgileri sığmıyor: \"Uzun\" satırının sayısı %1, en fazla "
                                                "10500 olabilir (10 sayfa).")
                                     .arg(QString::fromLatin1(gorunen))
                                     .toStdString();

    try {
        kaydet();
        ADD_FAILURE() << "drawn";
    } catch (const PdfHatasi& e) {
        EXPECT_EQ(e.what(), beklenen);
    }
    EXPECT_EQ(kagit_->sayfa_no(), 1);
    for (const auto& r : kagit_->tuval().kayitlar()) EXPECT_FALSE(isaret_mi(r));

    const QString baslik = t->windowTitle();
    CiktiYakala hata(true);
    buton(t->ust_panel, "PDF OLUŞTUR")->click();
    EXPECT_NE(hata.al().find(beklenen), std::string::npos);
    EXPECT_EQ(t->windowTitle(), baslik);
    EXPECT_TRUE(QDir("Çıktılar").entryList({"*.pdf"}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Adetler, SigmayanAdet,
                         ::testing::Values(SigmayanDurum{"10501", "10501"}, SigmayanDurum{" 20000 ", "20000"},
                                           SigmayanDurum{"10_501", "10_501"}, SigmayanDurum{"1_000_000", "1_000_000"},
                                           SigmayanDurum{"1000000000", "1000000000"},
                                           SigmayanDurum{"9223372036854775807", "9223372036854775807"},
                                           SigmayanDurum{"99999999999999999999999", "99999999999999999999999"}));

// A label is named as typed, even when it holds what a message template would read as a place
// for a value.
TEST_F(CeteleKagidi, SigmayanAdetRaporuEtiketiYazildigiGibiAnar) {
    for (const QString& etiket : {QStringLiteral("%1 indirim"), QStringLiteral("%2 ve %3"), QStringLiteral("%%4")}) {
        satirlari_doldur(*t, etiket, {"20000"});
        const std::string beklenen = (QStringLiteral("Çetele çizgileri sığmıyor: \"") + etiket +
                                      QStringLiteral("\" satırının sayısı 20000, en fazla 10500 olabilir (10 sayfa)."))
                                         .toStdString();
        try {
            kaydet();
            ADD_FAILURE() << "drawn";
        } catch (const PdfHatasi& e) {
            EXPECT_EQ(e.what(), beklenen);
        }
    }
}

struct AltyaziDurumu {
    std::vector<const char*> adetler;
    int sayfa;     // page of the caption
    double y_cm;   // caption baseline above the lower edge
    bool tasindi;  // on a fresh page of its own, after the table's last page
};

void PrintTo(const AltyaziDurumu& d, std::ostream* o) { *o << d.adetler.size() << " rows"; }

class Altyazi : public CeteleKagidi, public ::testing::WithParamInterface<AltyaziDurumu> {};

// Caption and stem stay together; when the stem would come within reach of the footer both move
// to a fresh page, the caption on the headings' baseline, and the questions follow them.
TEST_P(Altyazi, KokleBirlikteAltbilgininUstunde) {
    const AltyaziDurumu& d = GetParam();
    QStringList etiketler, adetler;
    for (size_t i = 0; i < d.adetler.size(); ++i) {
        etiketler << QStringLiteral("E%1").arg(i + 1);
        adetler << QString::fromLatin1(d.adetler[i]);
    }
    satirlari_doldur(*t, etiketler.join(','), adetler);
    t->entry_baslik->setText("Renk");
    t->yeni_soru_satiri("Kaç?");
    const auto k = kaydet();
    cerceve_icinde(k);

    const auto tablo = yazilar(k, "Tablo: ");
    const auto baslik = yazilar(k, "Renk Çetele Tablosu");
    const auto kok = yazilar(k, "Aşağıdaki soruları tabloya göre cevaplayalım.");
    ASSERT_EQ(tablo.size(), 1u);
    ASSERT_EQ(baslik.size(), 1u);
    ASSERT_EQ(kok.size(), 1u);
    EXPECT_EQ(tablo[0].sayfa, d.sayfa);
    EXPECT_NEAR(tablo[0].kutu.y(), d.y_cm * cm, 1e-6);
    EXPECT_EQ(baslik[0].sayfa, d.sayfa);
    EXPECT_NEAR(baslik[0].kutu.y(), d.y_cm * cm, 1e-6);
    EXPECT_EQ(kok[0].sayfa, d.sayfa);
    EXPECT_NEAR(kok[0].kutu.y(), (d.y_cm - 1.2) * cm, 1e-6);
    EXPECT_EQ(satir_kutulari(k).back().sayfa + (d.tasindi ? 1 : 0), d.sayfa);
    // The first block 1.2 cm below the stem, or on the next page when it would end below 2.5 cm.
    const auto kutular = cevap_kutulari(k);
    ASSERT_EQ(kutular.size(), 1u);
    const double blok_alt = (d.y_cm - 2.4 - 4.0) * cm;
    EXPECT_EQ(kutular[0].sayfa, blok_alt >= 2.5 * cm ? d.sayfa : d.sayfa + 1);
}

std::vector<AltyaziDurumu> altyazi_durumlari() {
    const auto satirlar = [](int n) { return std::vector<const char*>(n, "1"); };
    return {
        {satirlar(27), 1, 3.7, false},           // stem at 2.5 cm: stays
        {satirlar(28), 2, 29.7 - 5.25, true},    // stem would stand at 1.8 cm
        {satirlar(29), 2, 29.7 - 5.25, true},    // table down to 3.9 cm
        {{"1", "1050"}, 3, 29.7 - 5.25, true},   // table down to the lowest row line
        {satirlar(32), 2, 29.7 - 8.4, false},    // three rows on page 2, caption right below them
    };
}

INSTANTIATE_TEST_SUITE_P(Tablolar, Altyazi, ::testing::ValuesIn(altyazi_durumlari()));

// The written file of a tally over four pages, read back: the long row on pages 2 and 3, the
// row after it on page 3, which it leaves too low for the stem, so caption, stem and question
// stand on page 4; no word but the footer's and the page label's comes near the footer.
TEST_F(CeteleKagidi, DortSayfalikCeteleDosyasi) {
    satirlari_doldur(*t, "Elma,Uzun,Armut", {"12", "2030", "7"});
    t->entry_baslik->setText("Meyve");
    t->yeni_soru_satiri("Hangisi en çok?");
    t->pdf_olustur();
    const QStringList dosyalar = QDir("Çıktılar").entryList({"*.pdf"});
    ASSERT_EQ(dosyalar.size(), 1);
    const PdfBelge b = pdf_oku("Çıktılar/" + dosyalar[0]);
    ASSERT_TRUE(b.acildi);
    ASSERT_EQ(b.sayfa_sayisi, 4);
    EXPECT_FALSE(b.bul(0, "Elma").empty());
    EXPECT_FALSE(b.bul(1, "Uzun").empty());
    EXPECT_TRUE(b.bul(2, "Uzun").empty());
    EXPECT_FALSE(b.bul(2, "Armut").empty());
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(b.bul(s, "Tablo:").empty()) << s;
    const auto tablo = b.bul(3, "Tablo:");
    ASSERT_EQ(tablo.size(), 1u);
    EXPECT_NEAR(tablo[0].bottom(), 5.25 * cm, 0.2 * cm);  // on the headings' baseline, from the top
    EXPECT_FALSE(b.bul(3, "Soru-1:").empty());
    const QStringList alt_kelimeler = (site_etiketi() + " | Velmora v1.0").split(' ', Qt::SkipEmptyParts);
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(b.bul(s, QString::number(s + 1)).empty()) << s;
        for (const PdfKelime& w : b.kelimeler[s]) {
            const double alttan = b.sayfa_yuksekligi - w.kutu.bottom();  // the word's lowest point
            if (alttan < 1.7 * cm) {
                EXPECT_TRUE(w.metin == "Sayfa:" || w.metin == QString::number(s + 1) || alt_kelimeler.contains(w.metin))
                    << w.metin.toStdString() << " page " << s + 1;
            }
        }
    }
}
}  // namespace
