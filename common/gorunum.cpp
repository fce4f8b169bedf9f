/*
 * Builds the application's light look. renk turns colour names into QColor, and acik_palet fills
 * every role of the Active, Inactive and Disabled groups from the header constants plus shades
 * derived from the window colour. gorunumu_ayarla installs the Fusion style, that palette, a
 * 13-pixel font and one style sheet for entries, buttons, combo boxes and scroll areas.
 * arka_plan_uygula gives a single widget a background of its own.
 */
#include "common/gorunum.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

// An empty name and "transparent" both give a fully transparent colour. A name QColor cannot parse
// falls back to black instead of an invalid colour.
QColor renk(const QString& ad) {
    if (ad.isEmpty() || ad == QLatin1String("transparent")) return QColor(Qt::transparent);
    QColor c = QColor::fromString(ad);
    return c.isValid() ? c : QColor(Qt::black);
}

void arka_plan_uygula(QWidget* w, const QString& renk_adi) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, renk(renk_adi));
    w->setPalette(p);
    // Setting the Window role alone is not painted; autoFillBackground makes the widget fill its
    // background with that role.
    w->setAutoFillBackground(true);
}

QPalette acik_palet() {
    const QColor pencere = renk(PENCERE_ARKA_PLANI);
    const QColor yazi = renk(ETIKET_RENGI);
    const QColor pasif = renk(PASIF_METIN_RENGI);
    // Fusion draws frames, grooves and sunken edges with these shades of the window colour.
    const QColor acik = pencere.lighter(150);
    const QColor orta = pencere.darker(130);
    const QColor koyu = pencere.darker(150);
    const QColor golge = koyu.darker(135);

    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // In the disabled group, texts turn gray60 and an entry's base takes the window colour, so
        // a disabled entry loses its white field.
        const bool kapali = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, pencere);
        p.setColor(g, QPalette::WindowText, kapali ? pasif : yazi);
        p.setColor(g, QPalette::Base, kapali ? pencere : renk(GIRIS_ARKA_PLANI));
        p.setColor(g, QPalette::AlternateBase, renk(CERCEVE_RENGI));
        p.setColor(g, QPalette::ToolTipBase, renk(GIRIS_ARKA_PLANI));
        p.setColor(g, QPalette::ToolTipText, yazi);
        p.setColor(g, QPalette::PlaceholderText, kapali ? pasif : renk(YER_TUTUCU_RENGI));
        p.setColor(g, QPalette::Text, kapali ? pasif : yazi);
        p.setColor(g, QPalette::Button, renk(BUTON_RENGI));
        p.setColor(g, QPalette::ButtonText, kapali ? pasif : renk(BUTON_METIN_RENGI));
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Light, acik);
        p.setColor(g, QPalette::Midlight, orta.lighter(110));
        p.setColor(g, QPalette::Mid, orta);
        p.setColor(g, QPalette::Dark, koyu);
        p.setColor(g, QPalette::Shadow, golge);
        p.setColor(g, QPalette::Highlight, kapali ? pasif : renk(BUTON_RENGI));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::Link, renk(BUTON_UZERINDE_RENGI));
        p.setColor(g, QPalette::LinkVisited, renk(BUTON_UZERINDE_RENGI).darker(130));
    }
    return p;
}

void gorunumu_ayarla(QApplication& uygulama) {
    uygulama.setStyle(QStringLiteral("Fusion"));
    // Built from nothing: a role taken over from the current palette would be the desktop's.
    uygulama.setPalette(acik_palet());

    // Roboto when it is installed, otherwise DejaVu Sans. A pixel size keeps text the same height
    // in pixels whatever the screen's DPI.
    QFont f(QFontDatabase::families().contains(QStringLiteral("Roboto")) ? QStringLiteral("Roboto")
                                                                          : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    uygulama.setFont(f);

    // Entries take their text colour from the palette, not from the sheet: a sheet colour would
    // tint the placeholder with it.
    uygulama.setStyleSheet(QStringLiteral(
        "QLineEdit { background: %1; border: 2px solid %2; border-radius: %3px; padding: 0px 4px; }"
        "QPushButton { background: %4; color: %5; border: none; border-radius: %3px; padding: 0px 4px; }"
        "QPushButton:hover { background: %6; }"
        "QComboBox { background: %4; color: %5; border: none; border-radius: %3px; padding: 0px 8px; }"
        "QComboBox::drop-down { background: %6; border-top-right-radius: %3px;"
        " border-bottom-right-radius: %3px; width: 28px; }"
        "QComboBox QAbstractItemView { background: %7; color: %8; selection-background-color: %9;"
        " selection-color: %8; border: none; outline: 0px; }"
        "QScrollArea { background: transparent; border: none; }")
                                .arg(GIRIS_ARKA_PLANI, GIRIS_KENARI, QString::number(KOSE_YARICAPI), BUTON_RENGI,
                                     BUTON_METIN_RENGI, BUTON_UZERINDE_RENGI, LISTE_ARKA_PLANI, LISTE_METIN_RENGI,
                                     LISTE_UZERINDE_RENGI));
}
