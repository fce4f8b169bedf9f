#include "common/ana_pencere.h"

#include <QLabel>

AnaPencere::AnaPencere(QWidget* parent) : QWidget(parent) {
    // A bare master still needs a status label; the main window replaces it with its own.
    alt_etiket = new QLabel(this);
    alt_etiket->setTextFormat(Qt::PlainText);
    alt_etiket->setObjectName("alt_etiket");
    alt_etiket->hide();
}
