#pragma once

#include <QColor>
#include <QString>

namespace grafik {

// Colours as the charts are given them: "#RRGGBB", "#RRGGBBAA", "#RGB" and the CSS colour names
// ("red", "white", "black", "gray", "blue", "lightgray", ...; letter case ignored), plus "none" and
// "transparent" for no colour. An unknown text throws std::invalid_argument, as the plotting library
// raises on an unknown colour.
QColor renk(const QString& tanim);

// The same colour with its opacity multiplied by `alfa` (0..1), as the library's alpha argument.
QColor renk(const QString& tanim, double alfa);

}  // namespace grafik
