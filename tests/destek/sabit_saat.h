#pragma once

#include "common/cikti_yolu.h"

#include <QTime>

// Worksheets are named after `saat` while it lives, whatever the clock says: a name taken
// beforehand is then the one asked for, every run. The clock before it comes back afterwards.
class SabitSaat {
public:
    explicit SabitSaat(QTime saat) : onceki_(cikti_saatini_ayarla([saat] { return saat; })) {}
    ~SabitSaat() { cikti_saatini_ayarla(onceki_); }
    SabitSaat(const SabitSaat&) = delete;
    SabitSaat& operator=(const SabitSaat&) = delete;

private:
    CiktiSaati onceki_;
};
