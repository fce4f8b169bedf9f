// Under a window manager (run through tests/destek/pencere_yoneticisiyle): the picture chooser
// switches the window's always-on-top state off and on, and the window stays where the teacher
// put it, as large as it was, the same window all along.

#include "tests/nesne/nesne_yardim.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// A property of a window, as `xprop` reads it off the X server.
QString ozellik(WId pencere, const QString& ad) {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(pencere), ad});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The window manager's state list of a window.
QString wm_durumu(WId pencere) { return ozellik(pencere, QStringLiteral("_NET_WM_STATE")); }

bool ustte(WId pencere) { return wm_durumu(pencere).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); }

// The window manager's answers to a window's title, as the window's own X connection receives
// them: openbox writes the title it shows, _NET_WM_VISIBLE_NAME, onto the window.
class GorunenAdCevaplari : public QAbstractNativeEventFilter {
public:
    explicit GorunenAdCevaplari(WId pencere) : pencere_(static_cast<xcb_window_t>(pencere)) {
        xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const char ad[] = "_NET_WM_VISIBLE_NAME";
        xcb_intern_atom_reply_t* cevap = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof ad - 1, ad), nullptr);
        if (cevap) atom_ = cevap->atom;
        std::free(cevap);
        qGuiApp->installNativeEventFilter(this);
    }
    ~GorunenAdCevaplari() override { qGuiApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& tur, void* mesaj, qintptr*) override {
        if (tur != "xcb_generic_event_t") return false;
        const auto* olay = static_cast<const xcb_generic_event_t*>(mesaj);
        if ((olay->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* o = static_cast<const xcb_property_notify_event_t*>(mesaj);
            if (o->window == pencere_ && o->atom == atom_ && atom_ != XCB_ATOM_NONE) ++sayi;
        }
        return false;
    }

    WId pencere() const { return pencere_; }
    int sayi = 0;

private:
    xcb_window_t pencere_;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

// Waits until the window manager has acted on everything asked of it so far and the window has
// received all it did. A new title reaches the manager after the earlier requests; the manager
// handles its events in order, so it answers the title after acting on those, and its answer
// reaches the window after any move or resize it made on the way.
bool yonetici_yetisti(QWidget* w, GorunenAdCevaplari& cevaplar, int tur) {
    // ASCII: xprop prints other letters escaped.
    const QString baslik = QStringLiteral("Velmora sinama %1").arg(tur);
    const int once = cevaplar.sayi;
    w->setWindowTitle(baslik);
    const bool yetisti = QTest::qWaitFor(
        [&] {
            return cevaplar.sayi > once &&
                   ozellik(cevaplar.pencere(), QStringLiteral("_NET_WM_VISIBLE_NAME")).contains(baslik);
        },
        5000);
    QCoreApplication::processEvents();
    return yetisti;
}

using NesnePencereYoneticisi = NesneTesti;

TEST_F(NesnePencereYoneticisi, ResimSecimiPencereyiYerindeBirakir) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs a window manager on X";
    satirlari_kur(QStringLiteral("Elma, Armut"));
    w->resize(900, 640);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Where the teacher put it: away from where the manager would place a new window.
    const QPoint yer(431, 187);
    w->move(yer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->pos() == yer; }, 5000)) << "the window manager did not move it";
    const WId kimlik = w->winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ustte(kimlik); }, 5000)) << wm_durumu(kimlik);
    GorunenAdCevaplari cevaplar(kimlik);
    ASSERT_TRUE(yonetici_yetisti(w, cevaplar, 0)) << "the window manager did not answer";
    const QRect cerceve = w->frameGeometry();
    const QRect icerik = w->QWidget::geometry();

    for (int tur = 0; tur < 3; ++tur) {
        bool secerken_ustte = true;
        w->dosya_sec = [&](QWidget*, const QString&, const QString&) {
            // While the dialog would be open, the manager no longer keeps the window above.
            secerken_ustte = !QTest::qWaitFor([&] { return !ustte(kimlik); }, 5000);
            return tur == 1 ? QString() : QStringLiteral("/resimler/elma%1.png").arg(tur);
        };
        w->resim_sec(QStringLiteral("Elma"));
        EXPECT_FALSE(secerken_ustte) << "round " << tur;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ustte(kimlik); }, 5000)) << "round " << tur << ": " << wm_durumu(kimlik);
        ASSERT_TRUE(yonetici_yetisti(w, cevaplar, tur + 1)) << "round " << tur << ": the window manager did not answer";
        EXPECT_EQ(w->winId(), kimlik) << "round " << tur;
        EXPECT_TRUE(w->isVisible()) << "round " << tur;
        EXPECT_EQ(w->frameGeometry(), cerceve) << "round " << tur;
        EXPECT_EQ(w->QWidget::geometry(), icerik) << "round " << tur;
    }
    EXPECT_EQ(w->veri_kontrolleri.bul(QStringLiteral("Elma"))->resim_yolu,
              std::optional<QString>(QStringLiteral("/resimler/elma2.png")));
}

}  // namespace
