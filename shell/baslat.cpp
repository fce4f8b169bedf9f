/*
 * Runs start-up stage by stage and turns any standard exception into a one-line report naming the
 * stage, then exit status 1. When start-up succeeds, the event loop runs until the main window
 * closes.
 */
#include "shell/baslat.h"

#include "common/ceviriler.h"
#include "common/gorunum.h"
#include "common/komut.h"
#include "common/grafik_db.h"
#include "shell/splash.h"
#include "shell/velmora_uygulamasi.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <exception>

namespace {

[[noreturn]] void baslatma_hatasi(const char* adim, const std::exception& e) {
    std::fprintf(stderr, "Başlatma durdu (%s): %s: %s\n", adim, hata_turu(e).c_str(), e.what());
    std::fflush(stderr);
    // The thrown int is caught in `program_calistir` and returned as the exit status.
    throw 1;
}

}  // namespace

int program_calistir(QApplication& uygulama, int splash_adim_ms,
                     const std::function<void(VelmoraUygulamasi&)>& ana_pencere_hazir) {
    try {
        // Updated before each stage, so a report names the stage that failed.
        const char* adim = "splash";
        try {
            splash_ekrani(splash_adim_ms);
            adim = "veritabanı";
            db_servis = std::make_unique<GrafikDB>();
            adim = "görünüm";
            qt_cevirilerini_yukle();
            gorunumu_ayarla(uygulama);
            adim = "ana pencere";
            // The main window deletes itself when closed, so no owner holds it here.
            auto* app = new VelmoraUygulamasi();
            app->show();
            if (ana_pencere_hazir) ana_pencere_hazir(*app);
        } catch (const std::exception& e) {
            baslatma_hatasi(adim, e);
        }
    } catch (int kod) {
        return kod;
    }
    // The event loop's own return value is ignored and 0 is returned.
    uygulama.exec();
    return 0;
}
