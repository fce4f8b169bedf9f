// Under a window manager (run through tests/destek/pencere_yoneticisiyle): the picture chooser
// switches the window's always-on-top state off and on, and the window stays where the teacher
// put it, as large as it was, the same window all along.

#include "tests/nesne/nesne_yardim.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace {

// The window manager's state list of a window, as `xprop` reads it off the X server.
QString wm_durumu(WId pencere) {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(pencere), QStringLiteral("_NET_WM_STATE")});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool ustte(WId pencere) { return wm_durumu(pencere).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); }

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
        // Time for the manager to act on anything it was asked to do.
        QTest::qWait(300);
        EXPECT_EQ(w->winId(), kimlik) << "round " << tur;
        EXPECT_TRUE(w->isVisible()) << "round " << tur;
        EXPECT_EQ(w->frameGeometry(), cerceve) << "round " << tur;
        EXPECT_EQ(w->QWidget::geometry(), icerik) << "round " << tur;
    }
    EXPECT_EQ(w->veri_kontrolleri.bul(QStringLiteral("Elma"))->resim_yolu,
              std::optional<QString>(QStringLiteral("/resimler/elma2.png")));
}

}  // namespace
