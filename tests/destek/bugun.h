#pragma once

#include <QDate>
#include <QString>

#include <utility>

// Today's date as the program prints it (`bicim`), taken before and after the step that prints
// it: the step printed one of the two, also when midnight passes in between.
class BugunTarihi {
public:
    explicit BugunTarihi(QString bicim) : bicim_(std::move(bicim)), once_(QDate::currentDate().toString(bicim_)) {}
    // Called once the step is done.
    void bitti() { sonra_ = QDate::currentDate().toString(bicim_); }
    // The one of the two dates that `metin` holds; the date before the step when it holds
    // neither, so that the check that follows fails and shows it.
    QString icinde(const QString& metin) const {
        return !sonra_.isEmpty() && !metin.contains(once_) && metin.contains(sonra_) ? sonra_ : once_;
    }

private:
    QString bicim_, once_, sonra_;
};
