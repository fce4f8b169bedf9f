#pragma once

#include <functional>

class QApplication;
class VelmoraUygulamasi;

// Start-up after the libraries are ready: splash, store, look, main window, event loop.
// Returns the exit status: 0 after the main window is closed, 1 when start-up failed (with a
// report on standard error). `ana_pencere_hazir` is called once the main window is shown.
int program_calistir(QApplication& uygulama, int splash_adim_ms = 400,
                     const std::function<void(VelmoraUygulamasi&)>& ana_pencere_hazir = {});
