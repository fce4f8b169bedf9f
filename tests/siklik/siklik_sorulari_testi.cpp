/*
 * Tests the question panel. Each row holds a "Soru-N:" label, an entry and a ✖ button that removes
 * that row, after which the rows left are numbered again from 1. Copying moves the non-empty texts
 * and the stem into the master window's memory. Pasting replaces the stem and all rows with what
 * memory holds. Rows delete themselves with deleteLater, so each deletion is followed by flushing
 * the posted deletes before the lists are read.
 */
#include "tests/destek/gecici_dizin.h"
#include "tests/siklik/siklik_yardim.h"

namespace {

class SiklikSorular : public GeciciDizinTesti {};

// A row's delete button is found as a push button among the children of the entry's parent row
// widget.
QPushButton* sil_butonu(QLineEdit* giris) { return giris->parentWidget()->findChild<QPushButton*>(); }

TEST_F(SiklikSorular, SatirGorunumu) {
    SiklikPenceresi p;
    // A new row has an empty entry with a placeholder, a row widget directly under soru_konteyner,
    // a 35x28 ✖ button and the number Soru-1:.
    p.buton(QStringLiteral("+ SORU EKLE"))->click();
    ASSERT_EQ(p->soru_listesi().size(), 1);
    QLineEdit* giris = p->soru_listesi()[0];
    EXPECT_TRUE(giris->text().isEmpty());
    EXPECT_EQ(giris->placeholderText(), QStringLiteral("Sorunuzu buraya yazın..."));
    EXPECT_EQ(giris->parentWidget()->parentWidget(), p->soru_konteyner);
    QPushButton* sil = sil_butonu(giris);
    ASSERT_NE(sil, nullptr);
    EXPECT_EQ(sil->text(), QStringLiteral("✖"));
    EXPECT_EQ(sil->size(), QSize(35, 28));
    EXPECT_EQ(p.numaralar(), QStringList{QStringLiteral("Soru-1:")});
}

TEST_F(SiklikSorular, SilmekKalanlariYenidenNumaralar) {
    SiklikPenceresi p;
    // The second text contains a number pattern, to show that renumbering changes only the labels
    // and leaves the typed text alone.
    p.sorular({QStringLiteral("bir"), QStringLiteral("iki Soru-9: burada"), QStringLiteral("üç")});
    QLineEdit* ikinci = p->soru_listesi()[1];
    sil_butonu(p->soru_listesi()[0])->click();
    // Without flushing DeferredDelete events, the deleted row would still be a child and would
    // still be counted.
    silinenleri_bitir();
    EXPECT_EQ(p.soru_metinleri(), (QStringList{QStringLiteral("iki Soru-9: burada"), QStringLiteral("üç")}));
    EXPECT_EQ(p.numaralar(), (QStringList{QStringLiteral("Soru-1:"), QStringLiteral("Soru-2:")}));
    // The surviving entry is the same object, moved up, not a rebuilt row.
    EXPECT_EQ(p->soru_listesi()[0], ikinci);

    // Each button still deletes its own row, whatever number it shows now.
    sil_butonu(p->soru_listesi()[1])->click();
    silinenleri_bitir();
    EXPECT_EQ(p.soru_metinleri(), QStringList{QStringLiteral("iki Soru-9: burada")});
    // After the deletion, a new row takes the next free number, 2.
    p->yeni_soru_satiri();
    EXPECT_EQ(p.numaralar(), (QStringList{QStringLiteral("Soru-1:"), QStringLiteral("Soru-2:")}));

    // Deleting every row leaves an empty panel; the next row is number 1.
    while (!p->soru_listesi().isEmpty()) {
        sil_butonu(p->soru_listesi()[0])->click();
        silinenleri_bitir();
    }
    EXPECT_TRUE(p.numaralar().isEmpty());
    p->yeni_soru_satiri(QStringLiteral("yeni"));
    // After every row is gone, numbering starts over at 1.
    EXPECT_EQ(p.numaralar(), QStringList{QStringLiteral("Soru-1:")});
}

TEST_F(SiklikSorular, KopyalaBosMetinleriAtarDurumuYazar) {
    SiklikPenceresi p;
    QLabel durum;
    // The status label is local, so it is unhooked at the end of the test; it is destroyed before
    // p and would otherwise leave a dangling pointer.
    p.ana.alt_etiket = &durum;
    p.sorular({QStringLiteral("bir"), {}, QStringLiteral("   "), QStringLiteral("iki")});
    // The stem entry is empty, so copying replaces "eski" with empty text.
    p.ana.soru_hafizasi.kök = QStringLiteral("eski");
    p.buton(QStringLiteral("SORULARI KOPYALA"))->click();
    EXPECT_EQ(p.ana.soru_hafizasi.kök, QString());
    // Only fully empty texts are dropped; the blanks-only "   " is kept.
    EXPECT_EQ(p.ana.soru_hafizasi.sorular,
              (QStringList{QStringLiteral("bir"), QStringLiteral("   "), QStringLiteral("iki")}));
    EXPECT_EQ(durum.text(), QStringLiteral("SİSTEM: Sıklık soruları hafızaya kopyalandı!"));
    // Copying leaves the rows on screen untouched.
    EXPECT_EQ(p->soru_listesi().size(), 4);
    p.ana.alt_etiket = nullptr;
}

TEST_F(SiklikSorular, YapistirSessizVeTekrarlanabilir) {
    SiklikPenceresi p;
    QLabel durum(QStringLiteral("önce"));
    p.ana.alt_etiket = &durum;
    p->entry_soru_koku->setText(QStringLiteral("kök"));
    p.sorular({QStringLiteral("eski")});

    // An empty list pastes nothing, even with a stem in memory.
    p.ana.soru_hafizasi = {QStringLiteral("yeni kök"), {}};
    p.buton(QStringLiteral("HAFIZADAN GETİR"))->click();
    EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral("kök"));
    EXPECT_EQ(p.soru_metinleri(), QStringList{QStringLiteral("eski")});

    // On paste the empty text is skipped and the blanks around " a " are kept.
    p.ana.soru_hafizasi = {QStringLiteral(" boşluklu kök "), {QStringLiteral(" a "), {}, QStringLiteral("b")}};
    // Pasting twice still gives two rows, numbered 1 and 2, because each paste replaces the rows.
    for (int i = 0; i < 2; ++i) {
        p.buton(QStringLiteral("HAFIZADAN GETİR"))->click();
        EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral(" boşluklu kök "));
        EXPECT_EQ(p.soru_metinleri(), (QStringList{QStringLiteral(" a "), QStringLiteral("b")}));
        EXPECT_EQ(p.numaralar(), (QStringList{QStringLiteral("Soru-1:"), QStringLiteral("Soru-2:")}));
    }
    // Pasting never writes to the status label.
    EXPECT_EQ(durum.text(), QStringLiteral("önce"));

    // Only empty texts: not empty memory, so the stem is replaced and every row goes.
    p.ana.soru_hafizasi = {QString(), {QString()}};
    // Memory holding only an empty text is not empty, so the paste runs: the stem becomes empty,
    // the old rows go, and no rows are added.
    p->hafizadan_sorulari_getir();
    EXPECT_TRUE(p->entry_soru_koku->text().isEmpty());
    EXPECT_TRUE(p->soru_listesi().isEmpty());
    p.ana.alt_etiket = nullptr;
}

}  // namespace
