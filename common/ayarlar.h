#pragma once

#include <QString>

// The publisher label shown next to the product name (window titles, footers, status texts).
// A build setting: cmake -DVELMORA_SITE_ETIKETI=...
QString site_etiketi();

// The green of the worksheet band, the main window's bottom band and every answer-box outline.
inline constexpr const char* FAV_COLOR = "#099369";
