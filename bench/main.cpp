/*
 * Runs the registered benchmarks, or, when the first argument is "--soguk-baslatma", performs a
 * single cold start and prints its timings instead. The timer is started at the very top of main,
 * so both figures the child prints count from main's entry. The offscreen platform is chosen only
 * if QT_QPA_PLATFORM is not already set, and the message filter is installed before the branch, so
 * it covers both paths.
 */
#include "shell/baslat.h"
#include "shell/velmora_uygulamasi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// The offscreen platform says this for every window shown; it would bury the table.
QtMessageHandler onceki_isleyici = nullptr;
void mesaj_suzgeci(QtMsgType tur, const QMessageLogContext& baglam, const QString& mesaj) {
    if (mesaj.contains(QLatin1String("propagateSizeHints"))) return;
    // Any other message goes to the handler that was installed before, if there was one.
    if (onceki_isleyici) onceki_isleyici(tur, baglam, mesaj);
}

// One cold start in this fresh process: prints "<ms to main window shown> <ms of QApplication>".
int soguk_baslatma(int argc, char** argv, const QElapsedTimer& t) {
    QApplication uygulama(argc, argv);
    const double qapp_ms = t.nsecsElapsed() / 1e6;
    double gosterildi_ms = -1;
    // The callback runs when the main window is shown. It takes the time and posts a close, so
    // program_calistir can return.
    const int kod = program_calistir(uygulama, 0, [&](VelmoraUygulamasi& app) {
        gosterildi_ms = t.nsecsElapsed() / 1e6;
        QTimer::singleShot(0, &app, [&app] { app.close(); });
    });
    // A nonzero exit code, or a callback that never ran, gives status 1 and prints nothing.
    if (kod != 0 || gosterildi_ms < 0) return 1;
    std::printf("%.3f %.3f\n", gosterildi_ms, qapp_ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer t;
    t.start();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    onceki_isleyici = qInstallMessageHandler(mesaj_suzgeci);
    if (argc > 1 && std::strcmp(argv[1], "--soguk-baslatma") == 0) return soguk_baslatma(argc, argv, t);

    QLocale::setDefault(QLocale::c());
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
