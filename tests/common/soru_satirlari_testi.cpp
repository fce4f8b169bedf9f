/*
 * Exercises SoruSatirlari on a bare widget with a vertical layout. Rows are added, deleted one by
 * one or all at once, and each case checks the entered texts (metinler), the widget rows
 * (satirlar) and the line edits kept in soru_listesi.
 */
#include "common/soru_satirlari.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Reads the "SORU n:" text of the QLabel named soru_numarasi in each row, in row order, so it
// relies on every row holding such a label.
QStringList numaralar(const SoruSatirlari& s) {
    QStringList l;
    for (QWidget* satir : s.satirlar()) l << satir->findChild<QLabel*>("soru_numarasi")->text();
    return l;
}

struct Panel {
    QWidget konteyner;
    // Members are built in declaration order, so the layout attaches to an existing container and
    // SoruSatirlari receives both.
    QVBoxLayout* duzen = new QVBoxLayout(&konteyner);
    SoruSatirlari satirlar{&konteyner, duzen, SoruSatiriAyarlari{}};
};

}  // namespace

TEST(SoruSatirlari, SilinenSatirdanSonraYenidenNumaralanir) {
    Panel p;
    p.satirlar.yeni_soru_satiri("bir");
    QLineEdit* iki = p.satirlar.yeni_soru_satiri("iki");
    p.satirlar.yeni_soru_satiri("üç");
    // Deleting the middle row must renumber the rows after it: "üç" moves from SORU 3 to SORU 2,
    // and the next new row gets 3 with an empty text.
    p.satirlar.soru_satiri_sil(p.satirlar.satirlar()[1], iki);
    EXPECT_EQ(p.satirlar.metinler(), (QStringList{"bir", "üç"}));
    EXPECT_EQ(numaralar(p.satirlar), (QStringList{"SORU 1:", "SORU 2:"}));
    p.satirlar.yeni_soru_satiri();
    EXPECT_EQ(numaralar(p.satirlar), (QStringList{"SORU 1:", "SORU 2:", "SORU 3:"}));
    EXPECT_EQ(p.satirlar.metinler().last(), QString());
}

TEST(SoruSatirlari, ListedeOlmayanGirisSessizceGecilir) {
    Panel p;
    QLineEdit* tek = p.satirlar.yeni_soru_satiri("x");
    QWidget* satir = p.satirlar.satirlar()[0];
    QLineEdit yabanci;
    // The row is passed together with a line edit that was never added: the case expects the row
    // widget to go while soru_listesi keeps its one entry.
    p.satirlar.soru_satiri_sil(satir, &yabanci);
    EXPECT_EQ(p.satirlar.soru_listesi.size(), 1);
    EXPECT_EQ(p.satirlar.soru_listesi[0], tek);
    EXPECT_TRUE(p.satirlar.satirlar().isEmpty());
}

TEST(SoruSatirlari, HepsiniSilListeyiBosaltir) {
    Panel p;
    p.satirlar.yeni_soru_satiri("a");
    // metinler returns texts as entered, with their surrounding spaces kept.
    p.satirlar.yeni_soru_satiri("  b  ");
    EXPECT_EQ(p.satirlar.metinler(), (QStringList{"a", "  b  "}));
    p.satirlar.hepsini_sil();
    EXPECT_TRUE(p.satirlar.soru_listesi.isEmpty());
    EXPECT_TRUE(p.satirlar.satirlar().isEmpty());
}
