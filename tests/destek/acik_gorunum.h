#pragma once

#include "common/gorunum.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// The program's light look for as long as it lives; the application's look before it comes back
// afterwards, so the next test starts as the test main left it.
class AcikGorunum {
public:
    AcikGorunum()
        : stil_(QApplication::style()->name()), palet_(QApplication::palette()), yazi_(QApplication::font()),
          sayfa_(qApp->styleSheet()) {
        gorunumu_ayarla(*qApp);
    }
    ~AcikGorunum() {
        qApp->setStyleSheet(sayfa_);
        QApplication::setStyle(QStyleFactory::create(stil_));
        QApplication::setPalette(palet_);
        QApplication::setFont(yazi_);
    }
    AcikGorunum(const AcikGorunum&) = delete;
    AcikGorunum& operator=(const AcikGorunum&) = delete;

private:
    QString stil_;
    QPalette palet_;
    QFont yazi_;
    QString sayfa_;
};
