// The widget kit as a teacher sees it under the light look: labels that show their text as typed,
// whole or, in a label row short of room, cut with "…", buttons that answer the pointer, grey
// placeholders, readable option lists that open below their menu, a palette that no desktop theme
// leaks into, and a workbench window that stays where it is.

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/etiket_satiri.h"
#include "common/gorunum.h"
#include "common/tezgah.h"
#include "tests/destek/acik_gorunum.h"

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QImage>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextDocument>
#include <QToolTip>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>

static void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }

namespace {

// The light look for one case; the application is put back as it was afterwards.
class Gorunum : public ::testing::Test {
protected:
    // Shows a top-level window and waits until it is on screen.
    static void goster(QWidget& pencere) {
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        QApplication::processEvents();
    }

private:
    AcikGorunum gorunum_;
};

QString ad(QRgb r) { return QColor(r).name(); }

// Columns of `im` that hold a pixel darker than the background by a clear margin.
std::pair<int, int> murekkep_araligi(const QImage& im) {
    int sol = im.width(), sag = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128) {
                sol = std::min(sol, x);
                sag = std::max(sag, x);
            }
    return {sol, sag};
}

// ---- Labels ---------------------------------------------------------------------------------------

struct EtiketDurumu {
    const char* metin;
    int genislik;
    bool saga_yasli;  // the entry packed at the row's right end, else after the label
    bool kisalir;     // wider than its row has room for
};

void PrintTo(const EtiketDurumu& d, std::ostream* o) { *o << d.metin << ' ' << d.genislik << (d.saga_yasli ? " right" : ""); }

class EtiketSatiri : public Gorunum, public ::testing::WithParamInterface<EtiketDurumu> {};

// A label row as the workbenches build it, in a data panel 280 wide below a short row: the label
// is as wide as its text or its given width, whichever is more, where its row has room for it (up
// to the entry at the right end; its given width where the entry follows it). A longer text ends
// in "…" drawn inside the label and is whole in the tooltip, shown as typed. The entry keeps its
// width and the short row's place, and the panel never scrolls sideways.
TEST_P(EtiketSatiri, YazisiSigmazsaKisalirGirisYerinde) {
    const EtiketDurumu d = GetParam();
    const QString metin = QString::fromUtf8(d.metin);
    QWidget pencere;
    auto* duzen = new QVBoxLayout(&pencere);
    auto* panel = new KaydirmaliCerceve(&pencere, QStringLiteral("ADET GİRİŞİ"), 280, 200);
    duzen->addWidget(panel);
    const auto satir_kur = [&](const QString& m) {
        auto* satir = new Cerceve(panel->icerik());
        auto* adet = new Giris(satir, 80);
        Etiket* e = etiket_satiri_kur(satir, m, QStringLiteral("etiket"), {d.genislik, false, 5, d.saga_yasli}, {{adet, 5}});
        panel->icerik_duzeni()->addWidget(satir);
        return std::pair{e, adet};
    };
    const auto [kisa, kisa_adet] = satir_kur(QStringLiteral("Ev"));
    const auto [etiket, adet] = satir_kur(metin);
    goster(pencere);

    ASSERT_EQ(etiket->objectName(), QStringLiteral("etiket"));
    ASSERT_EQ(etiket->textFormat(), Qt::PlainText);
    const int yazi = etiket->fontMetrics().horizontalAdvance(metin);
    const int yer = d.saga_yasli ? etiket->parentWidget()->width() - 5 - 5 - 5 - 80 - 5 : d.genislik;
    const auto [sol, sag] = murekkep_araligi(etiket->grab().toImage());
    ASSERT_LE(sol, sag) << "no text drawn";
    EXPECT_GT(sol, 0);
    ASSERT_EQ(std::max(d.genislik, yazi) > yer, d.kisalir) << yazi << " px of text, " << yer << " px of room";
    if (!d.kisalir) {
        EXPECT_GE(etiket->width(), std::max(d.genislik, yazi));
        EXPECT_LE(etiket->width(), std::max(d.genislik, yazi + 4));
        // Every pixel of the text is inside the label: nothing cut at either end.
        EXPECT_LT(sag, etiket->width() - 1);
        EXPECT_GE(sag - sol + 1, yazi - 4);
        EXPECT_FALSE(etiket->kisaltilmis());
        EXPECT_TRUE(etiket->toolTip().isEmpty());
    } else {
        EXPECT_EQ(etiket->width(), yer);
        EXPECT_TRUE(etiket->kisaltilmis());
        // The "…" ends the text inside the label instead of the letters running into its edge.
        EXPECT_LT(sag, etiket->width() - 2);
        EXPECT_GT(sag, etiket->width() - etiket->fontMetrics().horizontalAdvance(QStringLiteral("W…")) - 2);
        EXPECT_EQ(etiket->toolTip(), metin);
        QHelpEvent ipucu(QEvent::ToolTip, QPoint(4, 4), etiket->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(etiket, &ipucu);
        ASSERT_TRUE(QToolTip::isVisible());
        QTextDocument gosterilen;
        gosterilen.setHtml(QToolTip::text());
        EXPECT_EQ(gosterilen.toPlainText(), metin);
        QToolTip::hideText();
    }
    EXPECT_FALSE(kisa->kisaltilmis());

    // The entry: its width, the short row's place, inside the panel.
    auto* alan = panel->findChild<QScrollArea*>();
    ASSERT_NE(alan, nullptr);
    EXPECT_EQ(adet->width(), 80);
    EXPECT_EQ(adet->mapTo(panel->icerik(), QPoint(0, 0)).x(), kisa_adet->mapTo(panel->icerik(), QPoint(0, 0)).x());
    EXPECT_LE(adet->mapTo(alan->viewport(), QPoint(adet->width(), 0)).x(), alan->viewport()->width());
    EXPECT_LE(etiket->geometry().right() + 5 + 5, adet->geometry().left());
    EXPECT_EQ(alan->horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Etiketler, EtiketSatiri,
                         ::testing::Values(EtiketDurumu{"Elma", 100, true, false},
                                           EtiketDurumu{"Portakal Suyu Sevenler", 100, true, false},
                                           EtiketDurumu{"Portakal Suyu Sevenler:", 120, false, true},
                                           EtiketDurumu{"Elma:", 120, false, false}, EtiketDurumu{"Kısa", 0, true, false},
                                           EtiketDurumu{"Karpuz Kavun ve Üzüm Sevenlerin Grubu", 100, true, true},
                                           EtiketDurumu{"Sınıfta en çok sevilen öğle yemeği: mercimek çorbası", 150, true, true},
                                           EtiketDurumu{"<b>Karpuz Kavun ve Üzüm</b> &amp; Sevenlerin Grubu", 100, false, true}));

// A label outside a label row grows to its text, never cut.
TEST_F(Gorunum, EtiketYazisinaGoreBuyur) {
    const QString metin = QStringLiteral("Sınıfta en çok sevilen öğle yemeği: mercimek çorbası");
    QWidget pencere;
    auto* yatay = new QHBoxLayout(&pencere);
    auto* etiket = new Etiket(&pencere, metin, {}, 150);
    yatay->addWidget(etiket);
    yatay->addStretch(1);
    pencere.resize(100, 40);
    goster(pencere);
    EXPECT_GE(etiket->width(), etiket->fontMetrics().horizontalAdvance(metin));
    EXPECT_FALSE(etiket->kisaltilmis());
    EXPECT_TRUE(etiket->toolTip().isEmpty());
}

TEST_F(Gorunum, UzunBaslikCerceveyiGenisletir) {
    const QString baslik = QStringLiteral("Nesne Detayları ve Resimler, uzun bir başlık");
    KaydirmaliCerceve cerceve(nullptr, baslik, 120, 100);
    cerceve.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cerceve));
    EXPECT_GE(cerceve.baslik()->width(), cerceve.baslik()->fontMetrics().horizontalAdvance(baslik));
    EXPECT_EQ(cerceve.baslik()->textFormat(), Qt::PlainText);
    // A short caption keeps the width given.
    KaydirmaliCerceve kisa(nullptr, QStringLiteral("Soru"), 120, 100);
    EXPECT_EQ(kisa.width(), 126);
}

struct YukseklikDurumu {
    const char* metin;
    int boyut_px;  // 0: the default font
    Qt::Alignment hiza;
};

void PrintTo(const YukseklikDurumu& d, std::ostream* o) { *o << d.metin << ' ' << d.boyut_px; }

class EtiketYuksekligi : public Gorunum, public ::testing::WithParamInterface<YukseklikDurumu> {};

// The widget set's label is 28 px high with its text centred in that height; a font taller than
// that makes the label as tall as its text.
TEST_P(EtiketYuksekligi, YirmiSekizPikselOrtali) {
    const YukseklikDurumu d = GetParam();
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto* etiket = new Etiket(&pencere, QString::fromUtf8(d.metin), QStringLiteral("black"), 120);
    if (d.boyut_px > 0) etiket->setFont(yazi_tipi(QStringLiteral("Arial"), d.boyut_px, true));
    etiket->setAlignment(d.hiza);
    duzen->addWidget(etiket);
    goster(pencere);

    const int yazi = etiket->fontMetrics().height();
    if (yazi < 28) {
        EXPECT_EQ(etiket->height(), 28);
    } else {
        EXPECT_GE(etiket->height(), yazi);
    }
    EXPECT_EQ(pencere.height(), etiket->height());
    const QImage im = etiket->grab().toImage();
    int ust = im.height(), alt = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128) {
                ust = std::min(ust, y);
                alt = std::max(alt, y);
            }
    ASSERT_LE(ust, alt) << "no text drawn";
    EXPECT_GT(ust, 0);
    EXPECT_LT(alt, im.height() - 1);
    if (yazi < 28) {
        EXPECT_NEAR((ust + alt) / 2.0, im.height() / 2.0, 2.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Etiketler, EtiketYuksekligi,
                         ::testing::Values(YukseklikDurumu{"GRAFIK BASLIGI:", 0, Qt::AlignCenter},
                                           YukseklikDurumu{"ETIKETLER:", 0, Qt::AlignLeft | Qt::AlignVCenter},
                                           YukseklikDurumu{"HEPSI", 11, Qt::AlignLeft | Qt::AlignVCenter},
                                           YukseklikDurumu{"BUYUK", 40, Qt::AlignCenter}));

struct DolguDurumu {
    bool cercevede;  // inside another frame, or straight on the window
    const char* renk;
};

void PrintTo(const DolguDurumu& d, std::ostream* o) { *o << (d.cercevede ? "in a frame" : "on the window"); }

class KaydirmaliDolgu : public Gorunum, public ::testing::WithParamInterface<DolguDurumu> {};

// A scrollable frame is the frame colour all over, below its heading band and up to its edges:
// no ring of it around the window's background.
TEST_P(KaydirmaliDolgu, ButunPanelCerceveRengi) {
    const DolguDurumu d = GetParam();
    QWidget pencere;
    auto* duzen = new QVBoxLayout(&pencere);
    QWidget* ebeveyn = &pencere;
    if (d.cercevede) {
        auto* dis = new Cerceve(&pencere, QStringLiteral("transparent"));
        duzen->addWidget(dis);
        ebeveyn = dis;
        duzen = new QVBoxLayout(dis);
    }
    auto* panel = new KaydirmaliCerceve(ebeveyn, QStringLiteral("ADET GİRİŞİ"), 280, 150);
    duzen->addWidget(panel);
    goster(pencere);

    const QImage im = pencere.grab().toImage();
    const QRect r(panel->mapTo(&pencere, QPoint(0, 0)), panel->size());
    const QRect baslik(panel->baslik()->mapTo(&pencere, QPoint(0, 0)), panel->baslik()->size());
    EXPECT_EQ(ad(im.pixel(r.left() - 3, r.center().y())), QStringLiteral("#ebebeb"));
    EXPECT_EQ(ad(im.pixel(baslik.left() + 4, baslik.center().y())), QStringLiteral("#c7c7c7"));
    const int ic_ust = baslik.bottom() + 1;
    for (int y : {ic_ust + 1, ic_ust + 4, (ic_ust + r.bottom()) / 2, r.bottom() - 4})
        for (int x : {r.left() + 1, r.left() + 4, r.center().x(), r.right() - 4, r.right() - 1})
            EXPECT_EQ(ad(im.pixel(x, y)), QString::fromLatin1(d.renk)) << x - r.left() << ',' << y - r.top();
}

INSTANTIATE_TEST_SUITE_P(Paneller, KaydirmaliDolgu,
                         ::testing::Values(DolguDurumu{false, "#dbdbdb"}, DolguDurumu{true, "#cfcfcf"}));

class EtiketMetni : public Gorunum, public ::testing::WithParamInterface<const char*> {};

// Markup characters are letters like any other: the label draws the text as typed, as wide as
// the typed text, not as markup would render it.
TEST_P(EtiketMetni, YazildigiGibiGosterilir) {
    const QString metin = QString::fromUtf8(GetParam());
    Etiket etiket(nullptr, metin);
    etiket.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&etiket));
    EXPECT_EQ(etiket.textFormat(), Qt::PlainText);
    const int yazi = etiket.fontMetrics().horizontalAdvance(metin);
    const auto [sol, sag] = murekkep_araligi(etiket.grab().toImage());
    EXPECT_NEAR(sag - sol + 1, yazi, 4) << "drawn " << sag - sol + 1 << " px for " << yazi << " px of text";
}

INSTANTIATE_TEST_SUITE_P(Isaretler, EtiketMetni, ::testing::Values("<b>Kalın</b>", "a&lt;b", "x < y & z > 0"));

// ---- Buttons --------------------------------------------------------------------------------------

struct UzerindeDurumu {
    const char* fg_color;
    const char* hover_color;
    const char* dolgu;
    const char* uzerinde;
};

class ButonUzerinde : public Gorunum, public ::testing::WithParamInterface<UzerindeDurumu> {};

// The pointer moves onto the button: a button without a hover colour of its own turns the
// theme's #36719F, whatever its fill; one with a hover colour turns that.
TEST_P(ButonUzerinde, IsaretciyeCevapVerir) {
    const UzerindeDurumu d = GetParam();
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    auto* b = new Buton(&pencere, QStringLiteral("PDF OLUŞTUR"),
                        {QString::fromLatin1(d.fg_color), QString::fromLatin1(d.hover_color), {}});
    duzen->addWidget(b);
    duzen->addWidget(new Etiket(&pencere, QStringLiteral("yan")));
    goster(pencere);
    // Above the text, inside the rounded corners.
    const QPoint nokta(b->width() / 2, 3);
    EXPECT_EQ(ad(b->grab().toImage().pixel(nokta)), QString::fromLatin1(d.dolgu));

    QTest::mouseMove(b, b->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(b->underMouse());
    EXPECT_EQ(ad(b->grab().toImage().pixel(nokta)), QString::fromLatin1(d.uzerinde));

    QTest::mouseMove(&pencere, QPoint(pencere.width() - 2, pencere.height() - 2));
    QApplication::processEvents();
    EXPECT_EQ(ad(b->grab().toImage().pixel(nokta)), QString::fromLatin1(d.dolgu));
}

INSTANTIATE_TEST_SUITE_P(Renkler, ButonUzerinde,
                         ::testing::Values(UzerindeDurumu{"#3498db", "", "#3498db", "#36719f"},
                                           UzerindeDurumu{"#099369", "", "#099369", "#36719f"},
                                           UzerindeDurumu{"", "", "#3b8ed0", "#36719f"},
                                           UzerindeDurumu{"red", "#c0392b", "#ff0000", "#c0392b"}));

// ---- Entries --------------------------------------------------------------------------------------

// The blue question entry: its placeholder is the theme's grey, its typed text blue.
TEST_F(Gorunum, YerTutucuGriYaziMavi) {
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    auto* g = new Giris(&pencere, 300, QStringLiteral("Soru metnini yazın..."));
    g->text_color(QStringLiteral("blue"));
    duzen->addWidget(g);
    goster(pencere);
    g->clearFocus();  // no text cursor among the pixels

    const QImage bos = g->grab().toImage();
    int yazi_pikseli = 0, en_koyu = 255;
    // Inside the 2 px border only.
    for (int y = 4; y < bos.height() - 4; ++y)
        for (int x = 4; x < bos.width() - 4; ++x) {
            const QColor c = bos.pixelColor(x, y);
            if (c == QColor(GIRIS_ARKA_PLANI)) continue;
            ++yazi_pikseli;
            EXPECT_LE(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 8)
                << "tinted placeholder pixel " << c.name().toStdString();
            en_koyu = std::min(en_koyu, c.red());
        }
    EXPECT_GT(yazi_pikseli, 50);
    EXPECT_NEAR(en_koyu, 0x85, 10);

    g->setText(QStringLiteral("Mavi metin"));
    const QImage dolu = g->grab().toImage();
    int mavi = 0;
    for (int y = 0; y < dolu.height(); ++y)
        for (int x = 0; x < dolu.width(); ++x) {
            const QColor c = dolu.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ++mavi;
        }
    EXPECT_GT(mavi, 20);
}

// A stored text longer than QLineEdit's default limit of 32767 characters is kept whole.
TEST(Giris, UzunMetniKesmez) {
    Giris g(nullptr, 200);
    const QString uzun = QString(40000, QLatin1Char('a')) + QStringLiteral("son");
    g.insert_at_start(uzun);
    EXPECT_EQ(g.text(), uzun);
    g.setText(uzun + uzun);
    EXPECT_EQ(g.text().size(), 2 * uzun.size());
}

// ---- Option menus ---------------------------------------------------------------------------------

class SecimListesi : public Gorunum, public ::testing::WithParamInterface<const char*> {};

// The open list: gray90 behind gray10 text; the item under the pointer gray75. Also for a menu
// with a fill of its own (the shape workbench's bulk menu).
TEST_P(SecimListesi, AcikListeOkunur) {
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    auto* m = new SecimMenusu(&pencere, {"Kare", "Dikdörtgen", "Üçgen", "Daire", "Beşgen", "Yıldız", "Altıgen"});
    m->setStyleSheet(QString::fromLatin1(GetParam()));
    duzen->addWidget(m);
    goster(pencere);
    m->showPopup();
    QListView* liste = qobject_cast<QListView*>(m->view());
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->window()));
    QApplication::processEvents();

    const QModelIndex ucuncu = m->model()->index(3, 0);
    const QRect oge = liste->visualRect(ucuncu);
    ASSERT_FALSE(oge.isEmpty());
    // The popup as drawn on screen, list background included.
    QWidget* acilan = liste->window();
    const QRect ekranda = QRect(liste->viewport()->mapTo(acilan, oge.topLeft()), oge.size()) & acilan->rect();
    const auto arka_plan = [&] { return ad(acilan->grab().toImage().pixel(ekranda.right() - 3, ekranda.center().y())); };
    const auto en_koyu = [&] {
        const QImage im = acilan->grab(ekranda).toImage();
        int k = 255;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) k = std::min(k, qGray(im.pixel(x, y)));
        return k;
    };
    // Where the item's text starts, in the popup's pixels.
    const auto yazi_basi = [&] { return ekranda.left() + murekkep_araligi(acilan->grab(ekranda).toImage()).first; };
    EXPECT_EQ(arka_plan(), QStringLiteral("#e5e5e5"));
    EXPECT_LT(en_koyu(), 0x40) << "item text is not dark";
    const int once = yazi_basi();
    const QRect ustteki = liste->visualRect(m->model()->index(2, 0));
    const int ustteki_basi = liste->viewport()->mapTo(acilan, ustteki.topLeft()).x() +
                             murekkep_araligi(acilan->grab(QRect(liste->viewport()->mapTo(acilan, ustteki.topLeft()),
                                                                 ustteki.size()))
                                                  .toImage())
                                 .first;

    // From another item onto this one: a move to where the pointer already is sends nothing.
    QTest::mouseMove(liste->viewport(), liste->visualRect(m->model()->index(1, 0)).center());
    QTest::mouseMove(liste->viewport(), oge.center());
    QApplication::processEvents();
    EXPECT_EQ(arka_plan(), QStringLiteral("#bfbfbf"));
    EXPECT_LT(en_koyu(), 0x40);
    // The hovered item's text stays where it was, where the other items' texts start.
    EXPECT_NEAR(yazi_basi(), once, 1);
    EXPECT_NEAR(yazi_basi(), ustteki_basi, 2);
    m->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Menuler, SecimListesi, ::testing::Values("", "QComboBox { background: #e67e22; }"));

struct AcilisDurumu {
    const char* deger;     // the menu's current value
    bool ekranin_dibinde;  // the menu stands near the screen's lower edge
};

void PrintTo(const AcilisDurumu& d, std::ostream* o) { *o << d.deger << (d.ekranin_dibinde ? " at the bottom" : ""); }

class SecimAcilisi : public Gorunum, public ::testing::WithParamInterface<AcilisDurumu> {};

// The open list hangs from the menu's lower edge at its left end, whichever value is current,
// and leaves the menu itself in sight; only where the screen has no room below does it open
// above the menu.
TEST_P(SecimAcilisi, ListeMenununAltindaAcilir) {
    const AcilisDurumu d = GetParam();
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    auto* m = new SecimMenusu(&pencere, {"Kare", "Dikdörtgen", "Üçgen", "Daire", "Beşgen", "Yıldız", "Altıgen"});
    m->set(QString::fromUtf8(d.deger));
    duzen->addWidget(m);
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    pencere.move(ekran.left() + 40, d.ekranin_dibinde ? ekran.bottom() - 90 : ekran.top() + 40);
    goster(pencere);
    m->showPopup();
    QWidget* liste = m->view()->window();
    ASSERT_NE(liste, &pencere);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste));
    QApplication::processEvents();

    const QRect menu(m->mapToGlobal(QPoint(0, 0)), m->size());
    const QRect acik = liste->geometry();
    ASSERT_EQ(menu.bottom() + acik.height() <= ekran.bottom(), !d.ekranin_dibinde) << "room below the menu";
    if (d.ekranin_dibinde) {
        EXPECT_EQ(acik.bottom() + 1, menu.top());
    } else {
        EXPECT_EQ(acik.top(), menu.bottom() + 1);
    }
    EXPECT_EQ(acik.left(), menu.left());
    EXPECT_FALSE(acik.intersects(menu));
    EXPECT_EQ(m->get(), QString::fromUtf8(d.deger));
    m->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Menuler, SecimAcilisi,
                         ::testing::Values(AcilisDurumu{"Kare", false}, AcilisDurumu{"Daire", false},
                                           AcilisDurumu{"Altıgen", false}, AcilisDurumu{"Daire", true}));

struct OkDurumu {
    const char* sayfa;  // the menu's own style sheet
    const char* deger;  // the value set on it, listed or not
    const char* dolgu;  // its fill left of the arrow area
};

void PrintTo(const OkDurumu& d, std::ostream* o) { *o << '"' << d.sayfa << "\" " << d.deger; }

class SecimOku : public Gorunum, public ::testing::WithParamInterface<OkDurumu> {};

// The arrow area at the right end is the theme's darker blue with a small downward triangle in
// the text colour centred in it; the menu's own fill does not reach into the area.
TEST_P(SecimOku, OkAlanindaAsagiUcgen) {
    const OkDurumu d = GetParam();
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    auto* m = new SecimMenusu(&pencere, {"Kare", "Dikdörtgen", "Üçgen"});
    m->setStyleSheet(QString::fromLatin1(d.sayfa));
    m->set(QString::fromUtf8(d.deger));
    duzen->addWidget(m);
    goster(pencere);
    const QImage im = m->grab().toImage();
    ASSERT_EQ(im.size(), QSize(140, 28));

    const int alan_solu = im.width() - 28;
    EXPECT_EQ(ad(im.pixel(alan_solu - 4, 3)), QString::fromLatin1(d.dolgu));
    EXPECT_EQ(ad(im.pixel(alan_solu + 3, 3)), QStringLiteral("#36719f"));
    EXPECT_EQ(ad(im.pixel(alan_solu + 3, im.height() - 4)), QStringLiteral("#36719f"));

    // The triangle: the arrow area's pixels nearer the text colour than the area's blue.
    int sol = im.width(), sag = -1, ust = im.height(), alt = -1;
    QList<int> satir_genisligi(im.height(), 0);
    for (int y = 0; y < im.height(); ++y)
        for (int x = alan_solu; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) > (qGray(qRgb(0x36, 0x71, 0x9f)) + qGray(qRgb(0xdc, 0xe4, 0xee))) / 2) {
                sol = std::min(sol, x);
                sag = std::max(sag, x);
                ust = std::min(ust, y);
                alt = std::max(alt, y);
                ++satir_genisligi[y];
            }
    ASSERT_LE(sol, sag) << "no arrow drawn";
    EXPECT_GE(sag - sol + 1, 7);
    EXPECT_LE(sag - sol + 1, 10);
    EXPECT_GE(alt - ust + 1, 3);
    EXPECT_LE(alt - ust + 1, 6);
    EXPECT_NEAR((sol + sag) / 2.0, alan_solu + 14, 1.5);
    EXPECT_NEAR((ust + alt) / 2.0, im.height() / 2.0, 1.5);
    // Pointing down: wide at the top, narrow at the bottom.
    EXPECT_GT(satir_genisligi[ust], satir_genisligi[alt]);
    // Its middle is the text colour itself.
    const QColor orta = im.pixelColor((sol + sag) / 2, ust + 1);
    EXPECT_NEAR(orta.red(), 0xdc, 24);
    EXPECT_NEAR(orta.green(), 0xe4, 24);
    EXPECT_NEAR(orta.blue(), 0xee, 24);
}

INSTANTIATE_TEST_SUITE_P(Menuler, SecimOku,
                         ::testing::Values(OkDurumu{"", "Kare", "#3b8ed0"},
                                           OkDurumu{"QComboBox { background: #e67e22; }", "Kare", "#e67e22"},
                                           OkDurumu{"", "Oval", "#3b8ed0"}));

// A value that is none of the list's (an older record) is shown and read as it is; the list
// keeps its seven choices, and a pick from the list replaces it.
TEST_F(Gorunum, ListeDisiDegerGosterilirListeyeEklenmez) {
    const QStringList sekiller = {"Kare", "Dikdörtgen", "Üçgen", "Daire", "Beşgen", "Yıldız", "Altıgen"};
    QWidget pencere;
    auto* duzen = new QHBoxLayout(&pencere);
    auto* m = new SecimMenusu(&pencere, sekiller);
    // The same value as a listed one, for how it must look.
    auto* ornek = new SecimMenusu(&pencere, {"Oval"});
    duzen->addWidget(m);
    duzen->addWidget(ornek);
    goster(pencere);

    QStringList secilenler;
    m->command([&](const QString& s) { secilenler << s; });
    m->set(QStringLiteral("Oval"));
    EXPECT_EQ(m->get(), QStringLiteral("Oval"));
    EXPECT_EQ(m->count(), 7);
    EXPECT_EQ(m->findText(QStringLiteral("Oval")), -1);
    EXPECT_EQ(m->grab().toImage(), ornek->grab().toImage());

    // Picking "Kare", the menu's first value, from its open list.
    m->showPopup();
    QListView* liste = qobject_cast<QListView*>(m->view());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->window()));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(m->model()->index(0, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(m->get(), QStringLiteral("Kare"));
    EXPECT_EQ(secilenler, QStringList{"Kare"});
    m->set(QStringLiteral("Daire"));
    EXPECT_EQ(m->get(), QStringLiteral("Daire"));
    EXPECT_EQ(m->count(), 7);
}

// ---- Look -----------------------------------------------------------------------------------------

TEST_F(Gorunum, YaziTipiRoboto13Piksel) {
    const QFontInfo f(QApplication::font());
    EXPECT_EQ(f.family(), QStringLiteral("Roboto")) << "fonts-roboto is not installed";
    EXPECT_EQ(f.pixelSize(), 13);
}

// A dark desktop palette set before the look: none of its colours is left in any role of any
// colour group, and the roles the widgets draw with are the light theme's.
TEST(Palet, KoyuMasaustuSizmaz) {
    const QPalette onceki = QApplication::palette();
    const QColor koyu(0x20, 0x21, 0x24);
    QPalette masaustu;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            masaustu.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r), koyu);
    QApplication::setPalette(masaustu);
    gorunumu_ayarla(*qApp);

    const QPalette p = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            if (r == QPalette::NoRole) continue;
            const auto grup = QPalette::ColorGroup(g);
            const auto rol = QPalette::ColorRole(r);
            EXPECT_TRUE(p.isBrushSet(grup, rol)) << "group " << g << " role " << r;
            EXPECT_NE(p.color(grup, rol), koyu) << "group " << g << " role " << r;
        }
    const struct {
        QPalette::ColorGroup grup;
        QPalette::ColorRole rol;
        const char* renk;
    } beklenen[] = {
        {QPalette::Active, QPalette::Window, "#ebebeb"},          {QPalette::Active, QPalette::WindowText, "#1a1a1a"},
        {QPalette::Active, QPalette::Base, "#f9f9fa"},            {QPalette::Active, QPalette::Text, "#1a1a1a"},
        {QPalette::Active, QPalette::PlaceholderText, "#858585"}, {QPalette::Active, QPalette::Button, "#3b8ed0"},
        {QPalette::Active, QPalette::ButtonText, "#dce4ee"},      {QPalette::Active, QPalette::ToolTipBase, "#f9f9fa"},
        {QPalette::Active, QPalette::ToolTipText, "#1a1a1a"},     {QPalette::Active, QPalette::Highlight, "#3b8ed0"},
        {QPalette::Active, QPalette::HighlightedText, "#ffffff"}, {QPalette::Inactive, QPalette::Highlight, "#3b8ed0"},
        {QPalette::Disabled, QPalette::Text, "#999999"},          {QPalette::Disabled, QPalette::WindowText, "#999999"},
        {QPalette::Disabled, QPalette::ButtonText, "#999999"},
    };
    for (const auto& b : beklenen)
        EXPECT_EQ(p.color(b.grup, b.rol).name(), QString::fromLatin1(b.renk)) << "group " << b.grup << " role " << b.rol;
    // Fusion's frame shades are shades of the light window grey.
    for (const auto rol : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
        const QColor c = p.color(QPalette::Active, rol);
        EXPECT_EQ(c.red(), c.green());
        EXPECT_EQ(c.green(), c.blue());
    }
    EXPECT_GT(p.color(QPalette::Light).lightness(), p.color(QPalette::Dark).lightness());
    QApplication::setPalette(onceki);
}

// ---- The workbench window and its always-on-top switch -------------------------------------------

class BosTezgah : public Tezgah {
public:
    using Tezgah::Tezgah;
    void db_verilerini_yukle() override {}
    void pdf_olustur() override {}
};

// Counts the times a window is hidden, shown or given a new native window: each of them lets
// the window manager place the window anew.
class PencereOlaylari : public QObject {
public:
    int sayi = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Show || e->type() == QEvent::WinIdChange) ++sayi;
        return false;
    }
};

// Around the picture chooser the switch goes off and on: the window stays the same native
// window, where it was, as large as it was, and shown all the time.
TEST(UstKatman, PencereYerindeVeAyniKalir) {
    AnaPencere ana;
    auto* t = new BosTezgah(&ana);
    t->ust_katman(true);
    t->resize(640, 420);
    t->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    t->move(137, 91);
    QApplication::processEvents();
    const QRect yer = t->QWidget::geometry();
    const WId kimlik = t->winId();
    QWindow* pencere = t->windowHandle();
    PencereOlaylari olaylar;
    t->installEventFilter(&olaylar);

    for (const bool acik : {false, true, false, true}) {
        t->ust_katman(acik);
        QApplication::processEvents();
        EXPECT_EQ(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint), acik);
        ASSERT_EQ(t->windowHandle(), pencere);
        EXPECT_EQ(pencere->flags().testFlag(Qt::WindowStaysOnTopHint), acik);
        EXPECT_EQ(t->winId(), kimlik);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->QWidget::geometry(), yer);
    }
    EXPECT_EQ(olaylar.sayi, 0) << "the window was hidden and shown again";
    t->removeEventFilter(&olaylar);
    t->destroy();
}

// Before the window is first shown the switch only records the wish.
TEST(UstKatman, GosterilmedenOnceBayrakKalir) {
    AnaPencere ana;
    auto* t = new BosTezgah(&ana);
    t->ust_katman(false);
    EXPECT_FALSE(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    t->ust_katman(true);
    t->show();
    ASSERT_NE(t->windowHandle(), nullptr);
    EXPECT_TRUE(t->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(t->windowFlags().testFlag(Qt::Window));
    t->destroy();
}

}  // namespace
