/*
 * Drives the splash screen through its step callback and an optional wait hook. It checks the
 * seven loading labels, the progress value shown at each step, and the frameless 450×280 window
 * centred on the primary screen. It also checks that the given pause comes after every step while
 * the window is still visible, and that nothing of the window outlives the call.
 */
#include "shell/splash.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>

TEST(Splash, YediAdimMetinDegerVeOrtalama) {
    QStringList metinler;
    std::vector<double> degerler;
    QPoint konum;
    QSize boyut;
    // A pause of 0 is passed; the callback runs once per step with the window shown, so each label
    // and progress value is read at its own step.
    splash_ekrani(0, [&](const SplashAdimi& a) {
        metinler << a.pencere->findChild<QLabel*>("log_label")->text();
        degerler.push_back(a.pencere->findChild<QProgressBar*>("progress")->property("deger").toDouble());
        EXPECT_EQ(a.pencere->findChild<QLabel*>("lbl_baslik")->text(), QStringLiteral("VELMORA v1.0"));
        EXPECT_EQ(a.pencere->windowTitle(), QStringLiteral("Sistem Yükleniyor..."));
        EXPECT_TRUE(a.pencere->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(a.pencere->isVisible());
        konum = a.pencere->pos();
        boyut = a.pencere->size();
    });
    EXPECT_EQ(metinler, (QStringList{"Yükleniyor: sqlite3 (Veritabanı)", "Yükleniyor: matplotlib (Grafik Motoru)",
                                     "Yükleniyor: reportlab (PDF Oluşturucu)", "Yükleniyor: customtkinter (Arayüz)",
                                     "Yükleniyor: PIL (Görüntü İşleme)", "Yükleniyor: numpy (Matematiksel Hesaplama)",
                                     "Yükleniyor: Sistem Hazırlanıyor..."}));
    // Step k shows 100·k/7: step 1 gives 14.2857…, which lies within 0.005 of 14.29.
    const double beklenen[] = {14.29, 28.57, 42.86, 57.14, 71.43, 85.71, 100};
    ASSERT_EQ(degerler.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(degerler[i], beklenen[i], 0.005);
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    // Centred: 225 and 140 are half of the 450×280 size.
    EXPECT_EQ(konum, QPoint(ekran.width() / 2 - 225, ekran.height() / 2 - 140));
    EXPECT_EQ(boyut, QSize(450, 280));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("splash"));
}

// Seven pauses of the given length, each after its step is on screen; the window goes after the
// last one.
TEST(Splash, HerAdimdanSonraBeklemeSuresiKadarDurur) {
    QStringList olaylar;
    QPointer<QWidget> pencere;
    splash_ekrani(
        20, [&](const SplashAdimi& a) {
            pencere = a.pencere;
            olaylar << QStringLiteral("adim %1").arg(a.adim);
        },
        [&](int ms) {
            // The QPointer turns null once the window is destroyed, so a wait after the window is
            // gone would log yok instead of touching a dead widget.
            const bool gorunur = pencere && pencere->isVisible();
            olaylar << QStringLiteral("bekle %1 %2").arg(QString::number(ms), gorunur ? "gorunur" : "yok");
        });
    QStringList beklenen;
    for (int k = 1; k <= 7; ++k) beklenen << QStringLiteral("adim %1").arg(k) << QStringLiteral("bekle 20 gorunur");
    EXPECT_EQ(olaylar, beklenen);
    EXPECT_TRUE(pencere.isNull());
}
