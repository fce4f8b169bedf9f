/*
 * Drives the question rows of a tally window and the question memory held on the shared main
 * window as ana.soru_hafizasi. Rows are added with yeni_soru_satiri or the "+ SORU EKLE" button
 * and removed through each row's X button, after which numbering starts again from 1 without gaps.
 * Copying writes the stem and every question text, empty ones included, into the memory. Pasting
 * replaces the stem and rows, skipping only empty texts, and reports the outcome on the main
 * window's status label.
 */
#include "tests/cetele/cetele_yardim.h"
#include "tests/destek/gecici_dizin.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class CeteleSorulari : public CeteleTesti {
protected:
    CeteleTablosuTezgahi* t = nullptr;
    void SetUp() override {
        CeteleTesti::SetUp();
        // The window is parented to the fixture's master, which deletes it at teardown.
        t = new CeteleTablosuTezgahi(&ana);
    }
    // Copy and paste report on the main window's status label, not on the tally window.
    QString durum() const { return ana.alt_etiket->text(); }
    // Presses the row's "X", as the teacher does.
    void sil(int sira) {
        QWidget* satir = t->soru_satirlari().satirlar().at(sira);
        satir->findChild<QPushButton*>()->click();
        // Handles the events the click posted before the test reads the remaining rows.
        QApplication::processEvents();
    }
};

// The button creates one empty row inside soru_konteyner: a 750-wide entry with a placeholder and
// a 30-wide X button.
TEST_F(CeteleSorulari, SatirinGorunusu) {
    buton(t->alt_panel, "+ SORU EKLE")->click();
    ASSERT_EQ(t->soru_listesi().size(), 1);
    QWidget* satir = t->soru_satirlari().satirlar().at(0);
    EXPECT_EQ(satir->parentWidget(), t->soru_konteyner);
    EXPECT_EQ(soru_numaralari(*t), QStringList{"SORU 1:"});
    QLineEdit* e = t->soru_listesi()[0];
    EXPECT_EQ(e->placeholderText(), "Soru metnini yazın...");
    EXPECT_EQ(e->width(), 750);
    EXPECT_TRUE(e->text().isEmpty());
    auto* x = satir->findChild<QPushButton*>();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->text(), "X");
    EXPECT_EQ(x->width(), 30);
}

TEST_F(CeteleSorulari, SilmeYenidenNumaralar) {
    for (const char* s : {"bir", "iki", "üç", "dört"}) t->yeni_soru_satiri(QString::fromUtf8(s));
    // Removing "iki", the second of four, leaves three rows numbered 1 to 3.
    sil(1);
    EXPECT_EQ(soru_metinleri(*t), (QStringList{"bir", "üç", "dört"}));
    EXPECT_EQ(soru_numaralari(*t), (QStringList{"SORU 1:", "SORU 2:", "SORU 3:"}));
    t->yeni_soru_satiri("beş");
    // A new row is numbered after the rows that remain, so it is 4, not 5.
    EXPECT_EQ(soru_numaralari(*t).last(), "SORU 4:");
}

// Removing the only row empties both the entry list and the row list, and the next row starts
// again at 1.
TEST_F(CeteleSorulari, TekSatirSilinincePanelBos) {
    t->yeni_soru_satiri("tek");
    sil(0);
    EXPECT_TRUE(t->soru_listesi().isEmpty());
    EXPECT_TRUE(t->soru_satirlari().satirlar().isEmpty());
    t->yeni_soru_satiri();
    EXPECT_EQ(soru_numaralari(*t), QStringList{"SORU 1:"});
}

TEST_F(CeteleSorulari, KopyalaBoslariTutarYapistirBoslariAtar) {
    t->entry_soru_koku->setText("Kök");
    t->yeni_soru_satiri("ilk");
    t->yeni_soru_satiri();
    t->yeni_soru_satiri("  ");
    buton(t->ust_panel, "SORULARI KOPYALA")->click();
    EXPECT_EQ(ana.soru_hafizasi.kök, "Kök");
    EXPECT_EQ(ana.soru_hafizasi.sorular, (QStringList{"ilk", "", "  "}));
    EXPECT_EQ(durum(), "SİSTEM: Çetele soruları hafızaya alındı!");

    // The memory outlives the window it was copied from.
    t->destroy();
    auto* b = new CeteleTablosuTezgahi(&ana);
    b->yeni_soru_satiri("silinecek");
    buton(b->ust_panel, "HAFIZADAN GETİR")->click();
    EXPECT_EQ(b->entry_soru_koku->text(), "Kök");
    // "" is dropped but "  " is kept, so three copied texts give two rows.
    EXPECT_EQ(soru_metinleri(*b), (QStringList{"ilk", "  "}));
    EXPECT_EQ(soru_numaralari(*b), (QStringList{"SORU 1:", "SORU 2:"}));
    EXPECT_EQ(durum(), "BAŞARILI: Sorular hafızadan aktarıldı.");
    // Pasting only reads the memory.
    EXPECT_EQ(ana.soru_hafizasi.sorular.size(), 3);
}

// Copying with no rows still stores the stem. Pasting an empty question list reports an error and
// applies neither the stem nor any change to the rows.
TEST_F(CeteleSorulari, BosHafizaHataVerirKokuDeGetirmez) {
    t->entry_soru_koku->setText("kopyalanan kök");
    t->sorulari_hafizaya_al();
    EXPECT_TRUE(ana.soru_hafizasi.sorular.isEmpty());
    EXPECT_EQ(ana.soru_hafizasi.kök, "kopyalanan kök");

    auto* b = new CeteleTablosuTezgahi(&ana);
    b->entry_soru_koku->setText("benim");
    b->yeni_soru_satiri("kalır");
    b->hafizadan_sorulari_getir();
    EXPECT_EQ(durum(), "HATA: Hafızada soru bulunamadı!");
    EXPECT_EQ(b->entry_soru_koku->text(), "benim");
    EXPECT_EQ(soru_metinleri(*b), QStringList{"kalır"});
}

// A memory holding only empty texts is not empty. The paste succeeds, sets the stem to "" and
// removes every row.
TEST_F(CeteleSorulari, HepsiBosMetinlerKokuDegistirirSatirlariSiler) {
    ana.soru_hafizasi.kök = "";
    ana.soru_hafizasi.sorular = {"", ""};
    t->entry_soru_koku->setText("eski");
    t->yeni_soru_satiri("eski");
    t->hafizadan_sorulari_getir();
    EXPECT_EQ(t->entry_soru_koku->text(), "");
    EXPECT_TRUE(t->soru_listesi().isEmpty());
    EXPECT_TRUE(t->soru_satirlari().satirlar().isEmpty());
    EXPECT_EQ(durum(), "BAŞARILI: Sorular hafızadan aktarıldı.");
}

// A copy replaces the whole memory, so the empty stem overwrites "başka" and three questions
// become one.
TEST_F(CeteleSorulari, KopyaBaskaTezgahinKopyasiniEzer) {
    ana.soru_hafizasi.kök = "başka";
    ana.soru_hafizasi.sorular = {"a", "b", "c"};
    t->yeni_soru_satiri("tek");
    t->sorulari_hafizaya_al();
    EXPECT_EQ(ana.soru_hafizasi.kök, "");
    EXPECT_EQ(ana.soru_hafizasi.sorular, QStringList{"tek"});
}

}  // namespace
