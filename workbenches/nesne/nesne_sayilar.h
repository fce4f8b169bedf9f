#pragma once

#include <QString>

// Number conversions of the picture chart workbench, with the messages of the failures the
// teacher sees reported.

// A typed text read as a decimal number; raises SayiHatasi when it is none.
double ondalik_zorunlu(const QString& metin);

// A real number truncated toward zero and written in decimal digits, exactly, however large
// ("7", "-2", "1000000000000000019884624838656"); raises SayiHatasi for NaN and infinities.
QString tam_sayi_metni(double deger);
