#include "platform/pencere_stili.h"

#include <QWidget>

void apply_style(QWidget* pencere, const QString& stil) {
    // No title-bar theming on this platform: the window manager draws the frame.
    Q_UNUSED(pencere);
    Q_UNUSED(stil);
}
