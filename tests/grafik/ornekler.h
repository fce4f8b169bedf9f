#pragma once

// The two sample charts of the reference renderings (shared reference README), built with the
// chart layer the way the bar and shape workbenches draw them. The tests compare their exported
// size with the reference pictures (bar chart 2670 x 1463, shape chart 2921 x 791 pixels).

#include "common/grafik/figur.h"

namespace grafik_test {

grafik::Figur ornek_sutun_grafigi();
grafik::Figur ornek_sekil_grafigi();

}  // namespace grafik_test
