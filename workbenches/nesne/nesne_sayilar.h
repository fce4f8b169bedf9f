#pragma once

#include <QString>

// Number conversions of the picture chart workbench, with the messages of the failures the
// teacher sees reported.

// A typed text read as a decimal number; raises SayiHatasi when it is none.
double ondalik_zorunlu(const QString& metin);
