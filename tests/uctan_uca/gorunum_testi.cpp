// The five workbench windows under the program's light look, as shown on screen: label rows show
// their whole label as typed, and each window opens at (or within a few pixels of) its size.

#include "tests/uctan_uca/uctan_uca_yardim.h"

#include "tests/destek/acik_gorunum.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// The main window and its workbenches under the look that start-up sets; the application is
// put back as it was afterwards.
class Gorunumlu : public UctanUcaTesti, public ::testing::WithParamInterface<int> {
protected:
    const TezgahSurucusu& s() const { return suruculer()[GetParam()]; }

private:
    // Made before the fixture's windows and gone after them.
    AcikGorunum gorunum_;
};

std::string tezgah_adi(const ::testing::TestParamInfo<int>& i) { return suruculer()[i.param].sinif.toStdString(); }

// The label widgets of the label rows showing `etiket` (some workbenches add a colon).
QList<QLabel*> etiket_pencereleri(QWidget* t, const QString& etiket) {
    QList<QLabel*> l;
    for (QLabel* e : t->findChildren<QLabel*>())
        if (e->text() == etiket || e->text() == etiket + QLatin1Char(':')) l << e;
    return l;
}

// A long label, markup that must stay letters, and a short one: each row's label is as wide as
// its text, and where a row is wider than its panel the panel scrolls sideways to all of it.
TEST_P(Gorunumlu, EtiketSatirlariTamVeDuzMetin) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    TezgahVerisi v = ornek_veriler()[GetParam()];
    v.etiketler = {QStringLiteral("Portakal Suyu Sevenler"), QStringLiteral("<b>Kalın</b>"), QStringLiteral("a&lt;b"),
                   QStringLiteral("Ev"),
                   QStringLiteral("Okul bahçesinde teneffüste en çok oynanan oyunu seçen öğrenciler")};
    v.adetler = {"3", "4", "5", "6", "7"};
    v.resimler.clear();
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    s().doldur(t, v);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    QApplication::processEvents();

    for (const QString& etiket : v.etiketler) {
        const QList<QLabel*> l = etiket_pencereleri(t, etiket);
        ASSERT_EQ(l.size(), 1) << etiket.toStdString();
        QLabel* e = l[0];
        EXPECT_EQ(e->textFormat(), Qt::PlainText) << etiket.toStdString();
        EXPECT_TRUE(e->isVisible());
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text())) << etiket.toStdString();

        QScrollArea* alan = nullptr;
        for (QWidget* w = e->parentWidget(); w && !alan; w = w->parentWidget()) alan = qobject_cast<QScrollArea*>(w);
        ASSERT_NE(alan, nullptr);
        QWidget* icerik = alan->widget();
        const QPoint sag = e->mapTo(icerik, QPoint(e->width(), 0));
        EXPECT_LE(sag.x(), icerik->width()) << etiket.toStdString();
        EXPECT_EQ(alan->horizontalScrollBar()->maximum(), std::max(0, icerik->width() - alan->viewport()->width()));
        EXPECT_LE(sag.x(), alan->viewport()->width() + alan->horizontalScrollBar()->maximum()) << etiket.toStdString();
    }
}

// With Roboto installed the windows open at their given size or a few pixels wider where a row
// of buttons still needs it, rather than cutting a button's text; the height is the given one.
TEST_P(Gorunumlu, PencereVerilenBoyuttaAcilir) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    const QSize verilen[] = {{1200, 850}, {1100, 850}, {1100, 850}, {1100, 700}, {1100, 850}};
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    QApplication::processEvents();
    const QSize boyut = t->size();
    EXPECT_GE(boyut.width(), verilen[GetParam()].width());
    EXPECT_LE(boyut.width(), verilen[GetParam()].width() + 16);
    EXPECT_EQ(boyut.height(), verilen[GetParam()].height());
    // No button text is cut to keep the width.
    for (QPushButton* b : t->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        const int yazi = b->fontMetrics().horizontalAdvance(b->text());
        EXPECT_GE(b->width(), yazi) << b->text().toStdString();
        // Nor is its centred text cut off at the edge of its panel or of the window.
        const QRect metin((b->width() - yazi) / 2, 0, yazi, b->height());
        EXPECT_TRUE(b->visibleRegion().boundingRect().contains(metin)) << b->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tezgahlar, Gorunumlu, ::testing::Range(0, 5), tezgah_adi);

}  // namespace
