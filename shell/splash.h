#pragma once

#include <functional>

class QWidget;

// What the splash shows at one step (for whoever watches it, e.g. a test).
struct SplashAdimi {
    QWidget* pencere;
    int adim;      // 1..7
    double deger;  // progress, k / 7 * 100
};

// The blue start-up window: seven step texts, `adim_ms` each (400 at start-up), then it is gone.
// Each pause blocks the thread through `bekle` (QThread::msleep when empty).
void splash_ekrani(int adim_ms = 400, const std::function<void(const SplashAdimi&)>& gozlemci = {},
                   const std::function<void(int ms)>& bekle = {});
