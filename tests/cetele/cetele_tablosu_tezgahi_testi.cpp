/*
 * Checks a freshly built tally window: its title, size, on-top flag, ownership by the main window,
 * empty entries and named widgets. It also checks the top-to-bottom panel layout and how
 * satirlari_olustur turns the comma-separated labels into rows. One row appears per non-empty
 * trimmed label, in typed order. veri_kontrolleri keeps one entry per distinct label, pointing at
 * the last row with that label. Rows change only when they are rebuilt, and a rebuild replaces
 * them with fresh rows that have blank counts.
 */
#include "tests/cetele/cetele_yardim.h"
#include "tests/destek/gecici_dizin.h"

#include "common/ayarlar.h"
#include "common/gorunum.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class CetelePencere : public CeteleTesti {
protected:
    CeteleTablosuTezgahi* t = nullptr;
    void SetUp() override {
        CeteleTesti::SetUp();
        // The window is parented to the fixture's master, which deletes it at teardown.
        t = new CeteleTablosuTezgahi(&ana);
    }
};

// The window is built hidden, on top and as a child of the master, and it does not touch the
// database file.
TEST_F(CetelePencere, AcilistaBosVeUsttedir) {
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Çetele Tablosu Tezgâhı v1.0 | ") + site_etiketi());
    EXPECT_EQ(t->size(), QSize(1100, 850));
    EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(t->isWindow());
    EXPECT_EQ(t->master, &ana);
    EXPECT_EQ(t->parentWidget(), &ana);
    EXPECT_FALSE(t->isVisible());  // the shell shows it

    for (Giris* g : {t->entry_baslik, t->entry_sutun_sol, t->entry_sutun_sag, t->entry_veriler, t->entry_soru_koku})
        EXPECT_TRUE(g->text().isEmpty()) << g->objectName().toStdString();
    EXPECT_TRUE(t->veri_kontrolleri.empty());
    EXPECT_TRUE(t->soru_listesi().isEmpty());
    EXPECT_TRUE(ekrandaki_satirlar(*t).empty());
    EXPECT_EQ(t->fav_color, "#099369");
    // Nothing is read from the database when a window opens.
    EXPECT_FALSE(QFile::exists("grafik_verileri.db"));
}

TEST_F(CetelePencere, ParcalarAdlariVeMetinleriyle) {
    struct Beklenen {
        const char* ad;
        QString yer_tutucu;
        int genislik;
    };
    for (const auto& b : std::vector<Beklenen>{{"entry_baslik", "", 150},
                                               {"entry_sutun_sol", "Örn: Meyveler", 120},
                                               {"entry_sutun_sag", "Örn: Sayı", 120},
                                               {"entry_veriler", "", 200},
                                               {"entry_soru_koku", "SORU KÖKÜ...", 600}}) {
        // Widgets are found by object name, so renaming one breaks this lookup.
        auto* g = t->findChild<QLineEdit*>(b.ad);
        ASSERT_NE(g, nullptr) << b.ad;
        EXPECT_EQ(g->placeholderText(), b.yer_tutucu) << b.ad;
        EXPECT_EQ(g->width(), b.genislik) << b.ad;
    }
    for (const char* ad : {"ust_panel", "orta_panel", "sol_veri_panel", "alt_panel", "soru_konteyner"})
        EXPECT_NE(t->findChild<QWidget*>(ad), nullptr) << ad;
    EXPECT_EQ(t->sol_veri_panel->parentWidget(), t->orta_panel);
    EXPECT_EQ(t->sol_veri_panel->baslik()->text(), "VERİ GİRİŞİ");
    EXPECT_EQ(t->alt_panel->baslik()->text(), "ÇALIŞMA KAĞIDI SORULARI");
    EXPECT_TRUE(t->ust_panel->isAncestorOf(t->entry_veriler));
    EXPECT_TRUE(t->alt_panel->isAncestorOf(t->entry_soru_koku));
    EXPECT_TRUE(t->alt_panel->isAncestorOf(t->soru_konteyner));
    // The top panel's foreground colour is expected as the name "white", not as a hex value.
    EXPECT_EQ(t->ust_panel->fg_color(), "white");

    for (const char* metin : {"SATIRLARI OLUŞTUR", "DB KAYDET", "PDF OLUŞTUR", "SORULARI KOPYALA", "HAFIZADAN GETİR"}) {
        auto* b = buton(t->ust_panel, QString::fromUtf8(metin));
        ASSERT_NE(b, nullptr) << metin;
    }
    auto* ekle = buton(t->alt_panel, "+ SORU EKLE");
    ASSERT_NE(ekle, nullptr);
    EXPECT_EQ(ekle->width(), 100);
}

// The panels stack top to bottom; the question panel keeps its height at the bottom.
TEST_F(CetelePencere, PanellerYukaridanAsagiya) {
    // Geometry is only laid out once the window is shown and its events have run.
    t->show();
    QApplication::processEvents();
    const QRect ust = t->ust_panel->geometry();
    const QRect orta = t->orta_panel->geometry();
    const QRect alt = t->alt_panel->geometry();
    EXPECT_EQ(ust.left(), 10);
    EXPECT_EQ(ust.top(), 10);
    // The window may widen a little where the screen font is wider than the top row allows.
    EXPECT_EQ(ust.width(), t->width() - 20);
    EXPECT_EQ(t->height(), 850);
    // The +1 turns QRect's inclusive bottom into the first row below the panel, and a further 15
    // px gap separates the panels. For example, if ust.bottom() is 59, orta starts at 75.
    EXPECT_EQ(orta.top(), ust.bottom() + 1 + 10 + 5);
    EXPECT_EQ(alt.top(), orta.bottom() + 1 + 5 + 10);
    // The bottom panel ends 10 px above the 850-high window, so its inclusive bottom is 839.
    EXPECT_EQ(alt.bottom() + 1, 850 - 10);
    // The middle panel takes the remaining height, which must stay above 300 px.
    EXPECT_GT(orta.height(), 300);
    t->hide();
}

struct EtiketDurumu {
    const char* girdi;
    QStringList satirlar;  // on screen, in order
    QStringList anahtarlar;  // veri_kontrolleri, in order
};

// Each case supplies typed labels and the expected rows on screen and keys in veri_kontrolleri.
class EtiketSatirlari : public CetelePencere, public ::testing::WithParamInterface<EtiketDurumu> {};

TEST_P(EtiketSatirlari, KuraliUygular) {
    const auto& d = GetParam();
    t->entry_veriler->setText(QString::fromUtf8(d.girdi));
    t->satirlari_olustur();
    QStringList ekranda;
    for (const auto& s : ekrandaki_satirlar(*t)) {
        ekranda << s.etiket;
        // Fresh rows have an empty, 120-wide count entry with no placeholder.
        EXPECT_TRUE(s.adet->text().isEmpty());
        EXPECT_EQ(s.adet->width(), 120);
        EXPECT_TRUE(s.adet->placeholderText().isEmpty());
    }
    EXPECT_EQ(ekranda, d.satirlar);
    EXPECT_EQ(t->veri_kontrolleri.anahtarlar(), d.anahtarlar);
}

// The cases cover spaces trimmed, empty pieces between commas dropped, all-blank or empty input
// giving no rows, non-ASCII letters kept, and "A,B,A" giving three rows but only the keys A and B.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, EtiketSatirlari,
    ::testing::Values(EtiketDurumu{" Elma,Armut , Kiraz ", {"Elma", "Armut", "Kiraz"}, {"Elma", "Armut", "Kiraz"}},
                      EtiketDurumu{"Elma,,Armut,", {"Elma", "Armut"}, {"Elma", "Armut"}},
                      EtiketDurumu{" , ,, ", {}, {}},
                      EtiketDurumu{"", {}, {}},
                      EtiketDurumu{"Çilek ,Üzüm", {"Çilek", "Üzüm"}, {"Çilek", "Üzüm"}},
                      EtiketDurumu{"A,B,A", {"A", "B", "A"}, {"A", "B"}}));

TEST_F(CetelePencere, TekrarlananEtiketSonSatirinKaydiniTutar) {
    satirlari_doldur(*t, "A,B,A", {"1", "2", "3"});
    auto satirlar = ekrandaki_satirlar(*t);
    ASSERT_EQ(satirlar.size(), 3u);
    // The key for A holds the third row's entry, the last A, while B holds the second row's.
    EXPECT_EQ(t->veri_kontrolleri.bul("A")->adet, satirlar[2].adet);
    EXPECT_EQ(t->veri_kontrolleri.bul("B")->adet, satirlar[1].adet);
}

// Rebuilding from the same labels replaces the rows, so the counts 4 and 7 are gone.
TEST_F(CetelePencere, YenidenOlusturmakAdetleriSiler) {
    satirlari_doldur(*t, "Elma,Armut", {"4", "7"});
    t->satirlari_olustur();
    auto satirlar = ekrandaki_satirlar(*t);
    ASSERT_EQ(satirlar.size(), 2u);
    for (const auto& s : satirlar) EXPECT_TRUE(s.adet->text().isEmpty());
    EXPECT_TRUE(t->veri_kontrolleri.bul("Elma")->adet->text().isEmpty());
    // The old rows are gone from the panel, not just hidden.
    EXPECT_EQ(t->sol_veri_panel->icerik()->findChildren<QLineEdit*>("adet").size(), 2);
}

// Typing new labels alone changes neither the rows nor the keys, and the counts already typed are
// kept.
TEST_F(CetelePencere, EtiketMetniDegisinceSatirlarKendiligindenDegismez) {
    satirlari_doldur(*t, "Elma,Armut", {"4", "7"});
    t->entry_veriler->setText("Kiraz");
    EXPECT_EQ(ekrandaki_satirlar(*t).size(), 2u);
    EXPECT_EQ(t->veri_kontrolleri.anahtarlar(), (QStringList{"Elma", "Armut"}));
    EXPECT_EQ(t->veri_kontrolleri.bul("Armut")->adet->text(), "7");
}

// The button runs the same rebuild as calling satirlari_olustur directly.
TEST_F(CetelePencere, DugmeSatirlariOlusturur) {
    t->entry_veriler->setText("X,Y");
    buton(t->ust_panel, "SATIRLARI OLUŞTUR")->click();
    EXPECT_EQ(t->veri_kontrolleri.anahtarlar(), (QStringList{"X", "Y"}));
}

}  // namespace
