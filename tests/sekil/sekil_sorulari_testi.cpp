/*
 * Checks the shape window's question rows: how a new row looks, how deleting renumbers the rest,
 * and copying questions to and pasting them from the main window's shared question memory. Copying
 * skips empty texts and keeps the stem. Pasting replaces the stem and all rows, including empty
 * texts, unless the memory holds no questions.
 */
#include "tests/sekil/sekil_yardim.h"

#include <QApplication>
#include <QPushButton>

namespace {
// The delete button is looked up by name beside the line edit, so both must share one row widget.
QPushButton* sil_butonu(QLineEdit* e) { return e->parentWidget()->findChild<QPushButton*>(QStringLiteral("soru_sil")); }
}  // namespace

TEST_F(SekilTesti, SoruSatiriGorunumu) {
    p->yeni_soru_satiri_ekle();
    QLineEdit* e = p->soru_listesi().at(0);
    auto* no = e->parentWidget()->findChild<QLabel*>(QStringLiteral("soru_numarasi"));
    ASSERT_TRUE(no);
    EXPECT_EQ(no->text(), QStringLiteral("Soru-1:"));
    p->show();  // the width is the label's least width: a laid-out row gives it
    EXPECT_EQ(no->width(), 60);
    EXPECT_TRUE(no->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(no->font().bold());
    EXPECT_EQ(no->font().pixelSize(), 10);
    EXPECT_EQ(e->placeholderText(), QStringLiteral("Sorunuzu yazın..."));
    EXPECT_EQ(sil_butonu(e)->text(), QStringLiteral("X"));
}

TEST_F(SekilTesti, SilmeYenidenNumaralar) {
    for (const char* m : {"bir", "iki", "üç", "dört"}) p->yeni_soru_satiri_ekle(QString::fromUtf8(m));
    // Deletion is deferred: the posted deletions are delivered before the rows are read.
    sil_butonu(p->soru_listesi()[1])->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(soru_metinleri(), (QStringList{"bir", "üç", "dört"}));
    EXPECT_EQ(soru_numaralari(), (QStringList{"Soru-1:", "Soru-2:", "Soru-3:"}));
    // A row added after deletes is numbered after the survivors.
    p->yeni_soru_satiri_ekle();
    EXPECT_EQ(soru_numaralari().last(), QStringLiteral("Soru-4:"));

    // Four clicks on the first row clear all four rows; the next new row starts again at Soru-1.
    for (int i = 0; i < 4; ++i) sil_butonu(p->soru_listesi()[0])->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p->soru_listesi().isEmpty());
    p->yeni_soru_satiri_ekle();
    EXPECT_EQ(soru_numaralari(), QStringList{"Soru-1:"});
}

TEST_F(SekilTesti, KopyalaBosMetinleriAtlarYapistirHepsiniGetirir) {
    p->entry_soru_koku->setText(QStringLiteral("Kök"));
    for (const char* m : {"a", "", "  "}) p->yeni_soru_satiri_ekle(QString::fromUtf8(m));
    // A status label is given so the test can see that copying leaves its text alone.
    ana->alt_etiket = new QLabel(QStringLiteral("durum"), ana);
    // The empty row is left out, the blank "  " row kept.
    p->sorulari_hafizaya_al();
    EXPECT_EQ(ana->soru_hafizasi.kök, QStringLiteral("Kök"));
    EXPECT_EQ(ana->soru_hafizasi.sorular, (QStringList{"a", "  "}));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("SORULAR KOPYALANDI!"));
    EXPECT_EQ(ana->alt_etiket->text(), QStringLiteral("durum"));

    // Another workbench may have left empty texts in the memory: each gets its row.
    ana->soru_hafizasi.sorular = QStringList{"x", "", "z"};
    ana->soru_hafizasi.kök = QString();
    auto* ikinci = new SekilGrafigiTezgahi(ana);
    ikinci->entry_soru_koku->setText(QStringLiteral("eski"));
    ikinci->yeni_soru_satiri_ekle(QStringLiteral("eski soru"));
    // Pasting replaces the existing stem and row with the memory's, even an empty stem and an
    // empty question.
    ikinci->hafizadan_sorulari_getir();
    QStringList metinler;
    for (auto* e : ikinci->soru_listesi()) metinler << e->text();
    EXPECT_EQ(metinler, (QStringList{"x", "", "z"}));
    EXPECT_TRUE(ikinci->entry_soru_koku->text().isEmpty());
    EXPECT_EQ(ikinci->windowTitle(), QStringLiteral("HAFIZADAN GETİRİLDİ!"));
    EXPECT_EQ(ana->soru_hafizasi.sorular, (QStringList{"x", "", "z"}));
}

// With no questions in memory, pasting keeps this window's stem, rows and title, though a stem is
// stored.
TEST_F(SekilTesti, BosHafizadanYapistirmaHicbirSeyDegistirmez) {
    p->sorulari_hafizaya_al();  // no rows: an empty list
    EXPECT_TRUE(ana->soru_hafizasi.sorular.isEmpty());
    ana->soru_hafizasi.kök = QStringLiteral("kök var");
    p->entry_soru_koku->setText(QStringLiteral("benim"));
    p->yeni_soru_satiri_ekle(QStringLiteral("kalır"));
    p->title(QStringLiteral("başlık"));
    p->hafizadan_sorulari_getir();
    EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral("benim"));
    EXPECT_EQ(soru_metinleri(), QStringList{"kalır"});
    EXPECT_EQ(p->windowTitle(), QStringLiteral("başlık"));
}
