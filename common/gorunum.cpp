#include "common/gorunum.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

QColor renk(const QString& ad) {
    if (ad.isEmpty() || ad == QLatin1String("transparent")) return QColor(Qt::transparent);
    QColor c = QColor::fromString(ad);
    return c.isValid() ? c : QColor(Qt::black);
}

void arka_plan_uygula(QWidget* w, const QString& renk_adi) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, renk(renk_adi));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void gorunumu_ayarla(QApplication& uygulama) {
    uygulama.setStyle(QStringLiteral("Fusion"));
    QPalette p = uygulama.palette();
    p.setColor(QPalette::Window, renk(PENCERE_ARKA_PLANI));
    p.setColor(QPalette::WindowText, renk(ETIKET_RENGI));
    p.setColor(QPalette::Base, renk(GIRIS_ARKA_PLANI));
    p.setColor(QPalette::Text, renk(ETIKET_RENGI));
    p.setColor(QPalette::PlaceholderText, renk(YER_TUTUCU_RENGI));
    p.setColor(QPalette::Button, renk(BUTON_RENGI));
    p.setColor(QPalette::ButtonText, renk(BUTON_METIN_RENGI));
    uygulama.setPalette(p);

    QFont f(QFontDatabase::families().contains(QStringLiteral("Roboto")) ? QStringLiteral("Roboto")
                                                                          : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    uygulama.setFont(f);

    uygulama.setStyleSheet(QStringLiteral(
        "QLineEdit { background: %1; border: 2px solid %2; border-radius: %3px; color: %4;"
        " padding: 0px 4px; }"
        "QPushButton { background: %5; color: %6; border: none; border-radius: %3px; padding: 0px 4px; }"
        "QPushButton:hover { background: %7; }"
        "QComboBox { background: %5; color: %6; border: none; border-radius: %3px; padding: 0px 8px; }"
        "QComboBox::drop-down { background: %7; border-top-right-radius: %3px;"
        " border-bottom-right-radius: %3px; width: 24px; }"
        "QScrollArea { background: transparent; border: none; }")
                                .arg(GIRIS_ARKA_PLANI, GIRIS_KENARI)
                                .arg(KOSE_YARICAPI)
                                .arg(ETIKET_RENGI)
                                .arg(BUTON_RENGI, BUTON_METIN_RENGI)
                                .arg(BUTON_UZERINDE_RENGI));
}
