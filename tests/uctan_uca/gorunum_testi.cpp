// The five workbench windows under the program's light look, as shown on screen: label rows show
// their label as typed and stay inside their panel, each window opens at its size or as wide as its
// rows need, panels have the widget set's heights and fills.

#include "tests/uctan_uca/uctan_uca_yardim.h"

#include "common/arayuz.h"
#include "tests/destek/acik_gorunum.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <optional>

namespace {

// The main window and its workbenches under the look that start-up sets; the application is
// put back as it was afterwards.
class Gorunumlu : public UctanUcaTesti, public ::testing::WithParamInterface<int> {
protected:
    const TezgahSurucusu& s() const { return suruculer()[GetParam()]; }

    // The workbench opened from the menu with these labels' rows built and counts typed in, on screen.
    Tezgah* etiketlerle_ac(const QStringList& etiketler) {
        TezgahVerisi v = ornek_veriler()[GetParam()];
        v.etiketler = etiketler;
        v.adetler.clear();
        for (int i = 0; i < etiketler.size(); ++i) v.adetler << QString::number(i + 3);
        v.resimler.clear();
        Tezgah* t = ac(s());
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        s().doldur(t, v);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(t));
        QApplication::processEvents();
        return t;
    }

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

// A label narrower than its text, that is one shown cut.
bool kisaltilmis(const QLabel* e) { return e->width() < e->fontMetrics().horizontalAdvance(e->text()); }

// A label shows its whole text; or it is cut with "…", its last letters drawn inside it rather than
// clipped at its edge, and its whole text is its tooltip.
void etiket_tam_ya_da_kisaltilmis(QLabel* e) {
    const std::string ad = e->text().toStdString();
    if (!kisaltilmis(e)) {
        EXPECT_TRUE(e->toolTip().isEmpty()) << ad;
        return;
    }
    EXPECT_EQ(e->toolTip(), e->text()) << ad;
    const QImage im = e->grab().toImage();
    int sag = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128) sag = std::max(sag, x);
    EXPECT_GE(sag, 0) << ad;
    EXPECT_LT(sag, im.width() - 2) << ad << ": text clipped at the edge";
}

// The scroll area around a label row's widget.
QScrollArea* kaydirma_alani(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(p)) return alan;
    return nullptr;
}

// A long label, markup that must stay letters, and a short one: each row's label shows its text
// as typed, whole or, where its row has no room, cut with "…" and whole in its tooltip; no row is
// wider than its panel.
TEST_P(Gorunumlu, EtiketSatirlariDuzMetinPanelinIcinde) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    const QStringList etiketler = {QStringLiteral("Portakal Suyu Sevenler"), QStringLiteral("<b>Kalın</b>"),
                                   QStringLiteral("a&lt;b"), QStringLiteral("Ev"),
                                   QStringLiteral("Okul bahçesinde teneffüste en çok oynanan oyunu seçen öğrenciler")};
    Tezgah* t = etiketlerle_ac(etiketler);
    ASSERT_NE(t, nullptr);

    for (const QString& etiket : etiketler) {
        const QList<QLabel*> l = etiket_pencereleri(t, etiket);
        ASSERT_EQ(l.size(), 1) << etiket.toStdString();
        QLabel* e = l[0];
        EXPECT_EQ(e->textFormat(), Qt::PlainText) << etiket.toStdString();
        EXPECT_TRUE(e->isVisible());
        etiket_tam_ya_da_kisaltilmis(e);
        QScrollArea* alan = kaydirma_alani(e);
        ASSERT_NE(alan, nullptr);
        EXPECT_EQ(alan->horizontalScrollBar()->maximum(), 0) << etiket.toStdString();
        EXPECT_LE(e->mapTo(alan->viewport(), QPoint(e->width(), 0)).x(), alan->viewport()->width()) << etiket.toStdString();
    }
    // Short labels are never cut.
    for (const QString& kisa : {QStringLiteral("Ev"), QStringLiteral("a&lt;b"), QStringLiteral("<b>Kalın</b>")}) {
        QLabel* e = etiket_pencereleri(t, kisa).value(0);
        EXPECT_FALSE(kisaltilmis(e)) << kisa.toStdString();
    }
}

// The count entry's width in each workbench's label rows, in batch order.
constexpr int ADET_GENISLIGI[] = {80, 120, 120, 80, 60};

// One long label among short ones changes its own row only: every count entry keeps its width and
// the place the others have, inside the panel, and the long label gives way, cut with "…" and
// whole in its tooltip. The longest is wider than any panel; the other one than the bar chart's.
TEST_P(Gorunumlu, UzunEtiketYalnizKendiSatiriniDegistirir) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    const QString uzun = QStringLiteral("Karpuz Kavun ve Üzüm Sevenlerin Grubu");
    const QString en_uzun = QStringList(5, uzun).join(QStringLiteral(" ve "));
    const QStringList etiketler = {QStringLiteral("Elma"), uzun, QStringLiteral("Armut"), en_uzun, QStringLiteral("Muz")};
    Tezgah* t = etiketlerle_ac(etiketler);
    ASSERT_NE(t, nullptr);

    std::optional<int> ortak_x;
    for (const QString& etiket : etiketler) {
        const QList<QLabel*> l = etiket_pencereleri(t, etiket);
        ASSERT_EQ(l.size(), 1) << etiket.toStdString();
        QLabel* e = l[0];
        QWidget* satir = e->parentWidget();
        auto* adet = satir->findChild<QLineEdit*>();
        ASSERT_NE(adet, nullptr) << etiket.toStdString();
        QScrollArea* alan = kaydirma_alani(adet);
        ASSERT_NE(alan, nullptr);

        EXPECT_EQ(adet->width(), ADET_GENISLIGI[GetParam()]) << etiket.toStdString();
        const QRect ekranda(adet->mapTo(alan->viewport(), QPoint(0, 0)), adet->size());
        if (!ortak_x) ortak_x = ekranda.x();
        EXPECT_EQ(ekranda.x(), *ortak_x) << etiket.toStdString();
        // Across the panel, not cut at either side (the panel scrolls down to later rows).
        EXPECT_GE(ekranda.left(), 0) << etiket.toStdString();
        EXPECT_LE(ekranda.right(), alan->viewport()->width() - 1) << etiket.toStdString();
        EXPECT_EQ(alan->horizontalScrollBar()->maximum(), 0);
        // Nothing else of the row reaches into the label.
        for (QWidget* komsu : satir->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (komsu != e && komsu->isVisible())
                EXPECT_FALSE(komsu->geometry().intersects(e->geometry())) << etiket.toStdString();

        if (etiket == en_uzun || (etiket == uzun && GetParam() == 0)) EXPECT_TRUE(kisaltilmis(e)) << etiket.toStdString();
        etiket_tam_ya_da_kisaltilmis(e);
    }
}

// With Roboto installed the windows open at their given size or wider where a row still needs
// it, rather than cutting a button's text; the height is the given one. The shape window's first
// row (five entries, 1140 px with their margins) makes it 1180 px wide.
TEST_P(Gorunumlu, PencereVerilenBoyuttaAcilir) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    const QSize verilen[] = {{1200, 850}, {1100, 850}, {1100, 850}, {1100, 700}, {1100, 850}};
    const int en_genis[] = {1216, 1116, 1116, 1180, 1116};
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    QApplication::processEvents();
    const QSize boyut = t->size();
    EXPECT_GE(boyut.width(), verilen[GetParam()].width());
    EXPECT_LE(boyut.width(), en_genis[GetParam()]);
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

// One measure of one window, as shown on screen with Roboto.
struct Olcu {
    int tezgah;  // index into suruculer()
    const char* ad;
    enum Tur { Yukseklik, GorunurGenislik } tur;
    int deger;
};

void PrintTo(const Olcu& o, std::ostream* os) { *os << o.tezgah << ' ' << o.ad << ' ' << o.deger; }

class GorunumOlcusu : public UctanUcaTesti, public ::testing::WithParamInterface<Olcu> {
private:
    AcikGorunum gorunum_;
};

// Labels are the widget set's 28 px high, so a grid row whose label has pady 5 is 38 px and one
// whose button has pady 10 is 48 px. Entries and buttons are shown whole at the width they were
// given: no row is cut at its window's edge.
TEST_P(GorunumOlcusu, TemaninOlculeri) {
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    const Olcu o = GetParam();
    Tezgah* t = ac(suruculer()[o.tezgah]);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    QApplication::processEvents();
    auto* w = t->findChild<QWidget*>(QString::fromLatin1(o.ad));
    ASSERT_NE(w, nullptr) << o.ad;
    ASSERT_TRUE(w->isVisible());
    if (o.tur == Olcu::Yukseklik) {
        EXPECT_EQ(w->height(), o.deger) << o.ad;
    } else {
        EXPECT_EQ(w->width(), o.deger) << o.ad;
        EXPECT_EQ(w->visibleRegion().boundingRect().width(), o.deger) << o.ad;
    }
}

INSTANTIATE_TEST_SUITE_P(Tezgahlar, GorunumOlcusu,
                         ::testing::Values(Olcu{0, "ust_panel", Olcu::Yukseklik, 2 * 38},
                                           Olcu{1, "ust_panel", Olcu::Yukseklik, 38 + 48},
                                           Olcu{2, "ust_panel", Olcu::Yukseklik, 38 + 48},
                                           Olcu{3, "entry_soru_koku", Olcu::GorunurGenislik, 250},
                                           Olcu{3, "btn_yapistir", Olcu::GorunurGenislik, 140},
                                           Olcu{4, "entry_soru_koku", Olcu::GorunurGenislik, 250},
                                           Olcu{4, "btn_yapistir", Olcu::GorunurGenislik, 140}));

// A scrollable panel of a window and the grey the widget set fills it with.
struct PanelDolgusu {
    int tezgah;
    const char* ad;
    const char* renk;
};

void PrintTo(const PanelDolgusu& d, std::ostream* os) { *os << d.tezgah << ' ' << d.ad; }

class PanelRengi : public UctanUcaTesti, public ::testing::WithParamInterface<PanelDolgusu> {
private:
    AcikGorunum gorunum_;
};

// The whole panel, below its heading band and up to its edges, is the frame colour (the inner
// grey where the panel sits in another frame), not the window's background.
TEST_P(PanelRengi, PanelCerceveRengiyleDolu) {
    const PanelDolgusu d = GetParam();
    Tezgah* t = ac(suruculer()[d.tezgah]);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    QApplication::processEvents();
    auto* panel = t->findChild<KaydirmaliCerceve*>(QString::fromLatin1(d.ad));
    ASSERT_NE(panel, nullptr) << d.ad;
    const QImage im = panel->grab().toImage();
    const QRect baslik = panel->baslik()->geometry();
    const int alt = im.height() - 7;
    const QPoint noktalar[] = {{6, baslik.bottom() + 4}, {im.width() - 7, baslik.bottom() + 4}, {6, alt},
                               {im.width() / 2, alt}, {im.width() - 7, alt}};
    for (const QPoint& n : noktalar)
        EXPECT_EQ(QColor(im.pixel(n)).name(), QString::fromLatin1(d.renk)) << d.ad << " at " << n.x() << ',' << n.y();
    EXPECT_EQ(QColor(im.pixel(baslik.left() + 4, baslik.center().y())).name(), QStringLiteral("#c7c7c7"));
}

INSTANTIATE_TEST_SUITE_P(Tezgahlar, PanelRengi,
                         ::testing::Values(PanelDolgusu{0, "sol_veri_panel", "#cfcfcf"},
                                           PanelDolgusu{0, "alt_panel", "#dbdbdb"},
                                           PanelDolgusu{1, "sol_veri_panel", "#cfcfcf"},
                                           PanelDolgusu{1, "alt_panel", "#dbdbdb"},
                                           PanelDolgusu{2, "sol_veri_panel", "#cfcfcf"},
                                           PanelDolgusu{2, "alt_panel", "#dbdbdb"},
                                           PanelDolgusu{3, "sekil_frame", "#dbdbdb"},
                                           PanelDolgusu{3, "soru_panel_frame", "#dbdbdb"},
                                           PanelDolgusu{4, "nesne_scroll_frame", "#dbdbdb"},
                                           PanelDolgusu{4, "soru_panel_frame", "#dbdbdb"}));

}  // namespace
