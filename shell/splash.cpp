/*
 * Shows a fixed-size blue splash window, steps its text and progress bar through seven entries
 * while pausing the thread between them, then deletes it. Each step redraws and handles pending
 * events by hand, because the pauses block the event loop.
 */
#include "shell/splash.h"

#include "common/ayarlar.h"
#include "common/arayuz.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Seven step texts; their count sets each step's share of the bar.
const char* const ADIMLAR[] = {
    "sqlite3 (Veritabanı)",       "matplotlib (Grafik Motoru)",     "reportlab (PDF Oluşturucu)",
    "customtkinter (Arayüz)",     "PIL (Görüntü İşleme)",           "numpy (Matematiksel Hesaplama)",
    "Sistem Hazırlanıyor...",
};

// Packs a label centred against the top with the given space above and below (Tk's pady).
QLabel* etiket_ekle(QWidget* splash, QVBoxLayout* duzen, const char* ad, const QString& metin, const QFont& font,
                    int ust, int alt) {
    auto* l = new QLabel(metin, splash);
    l->setObjectName(ad);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background: #0000FF; }"));
    duzen->addSpacing(ust);
    duzen->addWidget(l, 0, Qt::AlignHCenter);
    duzen->addSpacing(alt);
    return l;
}

// Sizes are set in points, unlike the pixel sizes used by the workbench widgets.
QFont nokta_font(const QString& aile, int pt, bool kalin, bool italik) {
    QFont f(aile);
    f.setPointSize(pt);
    f.setBold(kalin);
    f.setItalic(italik);
    return f;
}

}  // namespace

void splash_ekrani(int adim_ms, const std::function<void(const SplashAdimi&)>& gozlemci,
                   const std::function<void(int ms)>& bekle) {
    // Undecorated and not managed by the window manager, like an override-redirect Tk root.
    auto* splash = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    splash->setObjectName("splash");
    splash->setWindowTitle(QStringLiteral("Sistem Yükleniyor..."));
    splash->setFixedSize(450, 280);
    splash->setStyleSheet(QStringLiteral("QWidget#splash { background: #0000FF; }"));
    splash->setAttribute(Qt::WA_StyledBackground);

    const QRect ekran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // Centres the 450 by 280 window on the primary screen: half its width is 225, half its height
    // 140.
    splash->move(ekran.width() / 2 - 225, ekran.height() / 2 - 140);

    auto* duzen = new QVBoxLayout(splash);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    etiket_ekle(splash, duzen, "lbl_baslik", QStringLiteral("VELMORA v1.0"), nokta_font("Segoe UI", 14, true, false), 30,
                10);
    etiket_ekle(splash, duzen, "lbl_alt", site_etiketi(), nokta_font("Segoe UI", 9, false, true), 0, 20);
    QLabel* log_label = etiket_ekle(splash, duzen, "log_label", QStringLiteral("Sistem dosyaları kontrol ediliyor..."),
                                    nokta_font("Consolas", 10, false, false), 5, 5);

    // Progress in hundredths so the fractional values (14.29, ...) are kept.
    auto* progress = new QProgressBar(splash);
    progress->setObjectName("progress");
    progress->setOrientation(Qt::Horizontal);
    // With k = 1 the value is 1 / 7 * 100 = 14.2857..., stored as 1428.57 + 0.5 rounded down,
    // which is 1428; the last step reaches exactly 10000.
    progress->setRange(0, 10000);
    progress->setValue(0);
    progress->setTextVisible(false);
    progress->setFixedSize(350, 15);
    progress->setStyleSheet(QStringLiteral(
        "QProgressBar { background: #0000FF; border: 1px solid white; }"
        "QProgressBar::chunk { background: white; }"));
    duzen->addSpacing(20);
    duzen->addWidget(progress, 0, Qt::AlignHCenter);
    duzen->addSpacing(20);
    duzen->addStretch(1);

    const int adim_sayisi = static_cast<int>(std::size(ADIMLAR));
    for (int k = 1; k <= adim_sayisi; ++k) {
        log_label->setText(QStringLiteral("Yükleniyor: ") + QString::fromUtf8(ADIMLAR[k - 1]));
        const double deger = static_cast<double>(k) / adim_sayisi * 100.0;
        progress->setValue(static_cast<int>(deger * 100.0 + 0.5));
        // The exact percentage is also kept as a property for anyone reading the bar.
        progress->setProperty("deger", deger);
        // Shown only after the first text and value are set, so the window never appears blank.
        if (k == 1) splash->show();
        splash->repaint();
        // The thread is about to sleep, so without this the new text and value would not reach the
        // screen.
        QCoreApplication::processEvents();
        if (gozlemci) gozlemci({splash, k, deger});
        // A zero or negative step time skips waiting entirely.
        if (adim_ms <= 0) continue;
        if (bekle)
            bekle(adim_ms);
        else
            QThread::msleep(static_cast<unsigned long>(adim_ms));
    }
    delete splash;
    // Lets the removal of the deleted window be processed before start-up goes on.
    QCoreApplication::processEvents();
}
