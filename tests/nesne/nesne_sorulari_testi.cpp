/*
 * Tests the question rows of the picture chart workbench through its widgets: adding a row and how
 * it looks, deleting and renumbering, copying to the main window's question memory and pasting it
 * back, and how empty texts are handled. Two local helpers read the row labels and the row texts
 * back as lists, so each test compares whole lists at once. Copying writes `ana->soru_hafizasi`,
 * and a second workbench over the same main window reads it when pasting.
 */
#include "tests/nesne/nesne_yardim.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Collects the text of every QLabel named "soru_numarasi" anywhere under the question panel, in
// the order findChildren returns them; the tests expect the labels of deleted rows to be gone from
// this list.
QStringList numaralar(NesneGrafigiTezgahi* w) {
    QStringList l;
    for (QLabel* e : w->soru_panel_frame->findChildren<QLabel*>(QStringLiteral("soru_numarasi"))) l << e->text();
    return l;
}

// Texts of the line edits that soru_listesi() reports, in its order.
QStringList metinler(NesneGrafigiTezgahi* w) {
    QStringList l;
    for (QLineEdit* e : w->soru_listesi()) l << e->text();
    return l;
}

}  // namespace

TEST_F(NesneTesti, SoruSatiriGorunumu) {
    w->btn_soru_ekle->click();
    ASSERT_EQ(w->soru_listesi().size(), 1);
    QLineEdit* e = w->soru_listesi()[0];
    EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(e->placeholderText(), QStringLiteral("Soru metnini yazın..."));
    EXPECT_EQ(e->width(), 600);
    const QLabel* lbl = w->soru_panel_frame->findChild<QLabel*>(QStringLiteral("soru_numarasi"));
    EXPECT_EQ(lbl->text(), QStringLiteral("Soru-1:"));
    EXPECT_TRUE(lbl->font().bold());
    EXPECT_EQ(lbl->font().pixelSize(), 12);
    EXPECT_EQ(lbl->palette().color(QPalette::WindowText), QColor("red"));
}

TEST_F(NesneTesti, SilmeYenidenNumaralar) {
    // Four rows with texts; deleting index 1 ("iki") must keep the other three in order and close
    // the labels up to 1, 2, 3.
    for (const char* m : {"bir", "iki", "uc", "dort"}) w->yeni_soru_satiri_ekle(m);
    // Finds row i's delete button as a child of its line edit's parent widget, so this works only
    // while each row's edit and button share one parent.
    auto silici = [&](int i) {
        return w->soru_listesi()[i]->parentWidget()->findChild<QPushButton*>(QStringLiteral("soru_sil"));
    };
    silici(1)->click();
    EXPECT_EQ(metinler(w), (QStringList{"bir", "uc", "dort"}));
    EXPECT_EQ(numaralar(w), (QStringList{"Soru-1:", "Soru-2:", "Soru-3:"}));
    // A row added after the delete takes the number after the three that remain, 4, not 5.
    w->yeni_soru_satiri_ekle();
    EXPECT_EQ(numaralar(w).last(), QStringLiteral("Soru-4:"));

    while (!w->soru_listesi().isEmpty()) silici(0)->click();
    // Deleting index 0 until nothing is left removes every label; a fresh row then starts again at
    // "Soru-1:".
    EXPECT_TRUE(numaralar(w).isEmpty());
    w->yeni_soru_satiri_ekle();
    EXPECT_EQ(numaralar(w), QStringList{"Soru-1:"});
}

TEST_F(NesneTesti, KopyalaYapistir) {
    w->entry_soru_koku->setText("Kök");
    // On copy "" is dropped but "  " is kept, so only a wholly empty text is skipped, not one of
    // blanks.
    for (const char* m : {"ilk", "", "  "}) w->yeni_soru_satiri_ekle(m);
    w->btn_kopyala->click();
    EXPECT_EQ(ana->soru_hafizasi.kök, QStringLiteral("Kök"));
    EXPECT_EQ(ana->soru_hafizasi.sorular, (QStringList{"ilk", "  "}));
    EXPECT_EQ(durum->text(), QStringLiteral("SİSTEM: Nesne grafiği soruları hafızaya alındı!"));

    // A second workbench with the same parent reads the memory the first one wrote; its own "eski"
    // row is replaced, not kept.
    auto* ikinci = new NesneGrafigiTezgahi(ana);
    ikinci->yeni_soru_satiri_ekle("eski");
    ikinci->btn_yapistir->click();
    EXPECT_EQ(ikinci->entry_soru_koku->text(), QStringLiteral("Kök"));
    EXPECT_EQ(metinler(ikinci), (QStringList{"ilk", "  "}));
    EXPECT_EQ(numaralar(ikinci), (QStringList{"Soru-1:", "Soru-2:"}));
    EXPECT_EQ(durum->text(), QStringLiteral("BAŞARILI: Sorular hafızadan aktarıldı."));
    ikinci->destroy();
}

TEST_F(NesneTesti, BosHafizaYapistirilmaz) {
    w->entry_soru_koku->setText("Kopyalanan kök");
    w->yeni_soru_satiri_ekle("");
    // Copying with only an empty row leaves the memory's question list empty.
    w->sorulari_hafizaya_al();
    EXPECT_TRUE(ana->soru_hafizasi.sorular.isEmpty());

    w->entry_soru_koku->setText("Bu kalır");
    w->yeni_soru_satiri_ekle("bu da");
    // Pasting from that empty memory reports an error and leaves the stem and both rows unchanged.
    w->hafizadan_sorulari_getir();
    EXPECT_EQ(durum->text(), QStringLiteral("HATA: Hafızada soru bulunamadı!"));
    EXPECT_EQ(w->entry_soru_koku->text(), QStringLiteral("Bu kalır"));
    EXPECT_EQ(metinler(w), (QStringList{"", "bu da"}));
}

// Another workbench may copy empty texts: only the others become rows.
TEST_F(NesneTesti, HafizadakiBosMetinlerAtlanir) {
    ana->soru_hafizasi = {QStringLiteral("K"), {"", "a", "", "b"}};
    w->hafizadan_sorulari_getir();
    EXPECT_EQ(metinler(w), (QStringList{"a", "b"}));
    EXPECT_EQ(numaralar(w), (QStringList{"Soru-1:", "Soru-2:"}));

    // Memory with a null stem and only empty texts still reports success, and it clears both the
    // rows and the stem field.
    ana->soru_hafizasi = {QString(), {"", ""}};
    w->hafizadan_sorulari_getir();
    EXPECT_TRUE(w->soru_listesi().isEmpty());
    EXPECT_TRUE(w->entry_soru_koku->text().isEmpty());
    EXPECT_EQ(durum->text(), QStringLiteral("BAŞARILI: Sorular hafızadan aktarıldı."));
}
