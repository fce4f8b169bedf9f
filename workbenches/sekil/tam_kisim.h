#pragma once

#include "common/sayilar.h"

#include <QString>

#include <cmath>
#include <cstdio>

// int(x) written in decimal, as the stored entries and the chart's tick labels show it: exact
// digits also beyond the 64-bit range, "0" for -0.5. NaN and infinities raise.
inline QString tam_kisim_yaz(double deger) {
    sifira_dogru_kes(deger);  // raises for NaN and infinities
    char tampon[400];         // the largest double has 309 digits
    std::snprintf(tampon, sizeof tampon, "%.0f", std::trunc(deger) + 0.0);
    return QString::fromLatin1(tampon);
}
