// The figures of the program as a teacher meets them: start-up, each worksheet, the batch of five,
// each chart on screen and as its picture, and the batch's peak memory. Every benchmark runs in a
// fresh temporary working directory; what an iteration leaves behind is removed outside the timing.

#include "bench/ortam.h"

#include "common/arayuz.h"
#include "common/dosya_yazimi.h"
#include "common/grafik/figur_widget.h"
#include "common/grafik/png_aktar.h"
#include "common/tezgah.h"
#include "shell/baslat.h"
#include "common/grafik_db.h"
#include "shell/velmora_uygulamasi.h"
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double MIB = 1024.0;

// ---- Start-up --------------------------------------------------------------------------------

// Within this process (fonts, style and plugins already loaded): from program_calistir to the
// main window shown, the splash pause zero, a new working directory (and database) each time.
void BM_Baslatma(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dizin;
        const QString onceki = QDir::currentPath();
        QDir::setCurrent(dizin.path());
        QElapsedTimer t;
        t.start();
        double gecen = -1;
        const int kod = program_calistir(*qApp, 0, [&](VelmoraUygulamasi& app) {
            gecen = t.nsecsElapsed() / 1e9;
            QTimer::singleShot(0, &app, [&app] { app.close(); });
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db_servis.reset();
        QDir::setCurrent(onceki);
        if (kod != 0 || gecen < 0) {
            state.SkipWithError("start-up failed");
            break;
        }
        state.SetIterationTime(gecen);
    }
}
BENCHMARK(BM_Baslatma)->Name("Baslatma/sicak")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A new process each time (velmora_bench --soguk-baslatma): from main() to the main window shown,
// QApplication, fonts and the style included. The iteration time is the child's own figure; the
// whole process life (loading the libraries and exiting included) is the counter "surec_ms".
void BM_SogukBaslatma(benchmark::State& state) {
    double qapp_toplam = 0, surec_toplam = 0;
    for (auto _ : state) {
        QTemporaryDir dizin;
        QProcess p;
        p.setWorkingDirectory(dizin.path());
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--soguk-baslatma")});
        const bool bitti = p.waitForFinished(30000);
        const double surec = t.nsecsElapsed() / 1e6;
        const QStringList alanlar = QString::fromUtf8(p.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
        if (!bitti || p.exitCode() != 0 || alanlar.size() < 2) {
            state.SkipWithError("the child did not report its start-up");
            break;
        }
        state.SetIterationTime(alanlar[0].toDouble() / 1e3);
        qapp_toplam += alanlar[1].toDouble();
        surec_toplam += surec;
    }
    const double n = std::max<double>(1, state.iterations());
    state.counters["qapplication_ms"] = qapp_toplam / n;
    state.counters["surec_ms"] = surec_toplam / n;
}
BENCHMARK(BM_SogukBaslatma)
    ->Name("Baslatma/soguk_surec")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// ---- Worksheets ------------------------------------------------------------------------------

// pdf_olustur of a filled window (8 labels, 12 questions), not shown, as the batch uses it.
// `Esitlemeden`: the writer's data sync left out (commit() syncs on its own and ignores the
// answer), which shows what checking it costs.
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)(), bool Esitlemeden = false>
void BM_Kagit(benchmark::State& state) {
    const auto esitle = veri_esitle;
    if constexpr (Esitlemeden) veri_esitle = [](int) { return 0; };
    {
        CalismaOrtami ortam;
        kagidi_olc(state, ortam, (ortam.*Doldur)());
    }
    veri_esitle = esitle;
}
// Each worksheet with the sync and without it, side by side.
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
bool kagit_kaydet(const std::string& ad) {
    benchmark::RegisterBenchmark(("Kagit/" + ad).c_str(), BM_Kagit<Tezgah_, Doldur>)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2);
    benchmark::RegisterBenchmark(("Kagit/" + ad + "/esitlemesiz").c_str(), BM_Kagit<Tezgah_, Doldur, true>)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2);
    return true;
}
[[maybe_unused]] const bool kagitlar = kagit_kaydet<SutunGrafigiTezgahi, &CalismaOrtami::sutun>("sutun") &&
                                       kagit_kaydet<SiklikTablosuTezgahi, &CalismaOrtami::siklik>("siklik") &&
                                       kagit_kaydet<CeteleTablosuTezgahi, &CalismaOrtami::cetele>("cetele") &&
                                       kagit_kaydet<SekilGrafigiTezgahi, &CalismaOrtami::sekil>("sekil") &&
                                       kagit_kaydet<NesneGrafigiTezgahi, &CalismaOrtami::nesne>("nesne");

// ---- Batch of five ---------------------------------------------------------------------------

// "DB Geri Yükle" then "TOPLU PDF BAS" over one stored entry per workbench. The peak resident size
// during the batch is read after resetting it before each run (VmHWM); "tepe_artis_mib" is that
// peak above the resident size just before the batch.
void BM_Toplu(benchmark::State& state) {
    CalismaOrtami ortam;
    ortam.bes_kaydi_sakla();
    ortam.ana().buton_islem(QStringLiteral("DB Geri Yükle"));
    const bool sifirlanir = bellek::tepeyi_sifirla();
    long long tepe = 0, artis = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ortam.ciktilari_sil();
        const long long once = bellek::vm_rss_kib();
        if (sifirlanir) bellek::tepeyi_sifirla();
        state.ResumeTiming();

        ortam.ana().buton_islem(QStringLiteral("TOPLU PDF BAS"));

        state.PauseTiming();
        const long long bu_tepe = sifirlanir ? bellek::vm_hwm_kib() : bellek::ru_maxrss_kib();
        tepe = std::max(tepe, bu_tepe);
        artis = std::max(artis, bu_tepe - once);
        const QString durum = ortam.ana().alt_etiket->text();
        if (ortam.ciktilar().size() != 5 || !durum.startsWith(QStringLiteral("BAŞARILI"))) {
            static std::string hata;
            hata = ("the batch did not write five worksheets: " + durum).toStdString();
            state.SkipWithError(hata.c_str());
            state.ResumeTiming();
            break;
        }
        state.ResumeTiming();
    }
    state.counters["tepe_bellek_mib"] = tepe / MIB;
    state.counters["tepe_artis_mib"] = artis / MIB;
    state.counters["vmhwm_sifirlandi"] = sifirlanir ? 1 : 0;
}
BENCHMARK(BM_Toplu)->Name("Toplu/bes_kagit")->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Charts ----------------------------------------------------------------------------------

grafik::FigurWidget* gosterim(QWidget* canvas_frame) { return canvas_frame->findChild<grafik::FigurWidget*>(); }

// grafik_ciz of a filled window, then its chart widget painted at 1000 x 600.
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
void BM_GrafikPencere(benchmark::State& state) {
    CalismaOrtami ortam;
    Tezgah_* p = (ortam.*Doldur)();
    QImage hedef(1000, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        p->grafik_ciz();
        grafik::FigurWidget* w = gosterim(p->canvas_frame);
        if (!w) {
            state.SkipWithError("grafik_ciz made no chart widget");
            break;
        }
        w->resize(1000, 600);
        hedef.fill(Qt::transparent);
        w->render(&hedef);
        benchmark::DoNotOptimize(hedef.constBits());
    }
    // Sanity: the chart did paint (share of non-white pixels).
    long long dolu = 0;
    for (int y = 0; y < hedef.height(); y += 4)
        for (int x = 0; x < hedef.width(); x += 4)
            if ((hedef.pixel(x, y) & 0xffffff) != 0xffffff && qAlpha(hedef.pixel(x, y)) != 0) ++dolu;
    state.counters["boyali_oran"] = dolu / double((hedef.width() / 4) * (hedef.height() / 4));
}
BENCHMARK_TEMPLATE(BM_GrafikPencere, SutunGrafigiTezgahi, &CalismaOrtami::sutun)
    ->Name("Grafik/sutun/pencere_1000x600")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GrafikPencere, SekilGrafigiTezgahi, &CalismaOrtami::sekil)
    ->Name("Grafik/sekil/pencere_1000x600")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GrafikPencere, NesneGrafigiTezgahi, &CalismaOrtami::nesne)
    ->Name("Grafik/nesne/pencere_1000x600")
    ->Unit(benchmark::kMillisecond);

// The 300-dpi PNG that each worksheet embeds, written as the worksheet writes it (figure built
// afresh from the window's entries each time).
const QString PNG = QStringLiteral("temp_bench.png");

void png_sayaclari(benchmark::State& state) {
    const QImage r(PNG);
    state.counters["png_piksel_m"] = r.width() * double(r.height()) / 1e6;
    state.counters["png_kib"] = QFileInfo(PNG).size() / 1024.0;
}

void BM_GrafikPngSutun(benchmark::State& state) {
    CalismaOrtami ortam;
    SutunGrafigiTezgahi* p = ortam.sutun();
    for (auto _ : state) p->grafik_ciz(PNG);
    png_sayaclari(state);
}
BENCHMARK(BM_GrafikPngSutun)->Name("Grafik/sutun/png_300dpi")->Unit(benchmark::kMillisecond);

void BM_GrafikPngSekil(benchmark::State& state) {
    CalismaOrtami ortam;
    SekilGrafigiTezgahi* p = ortam.sekil();
    const double n = p->veri_kontrolleri.size();
    for (auto _ : state) {
        p->grafik_ciz();
        grafik::PngAyarlari a;
        a.dpi = 300;
        a.boyut_inc = QSizeF(10.0, std::max(3.0, 0.5 * n));  // as the worksheet does
        grafik::png_kaydet(*p->son_figur(), PNG, a);
    }
    png_sayaclari(state);
}
BENCHMARK(BM_GrafikPngSekil)->Name("Grafik/sekil/png_300dpi")->Unit(benchmark::kMillisecond);

void BM_GrafikPngNesne(benchmark::State& state) {
    CalismaOrtami ortam;
    NesneGrafigiTezgahi* p = ortam.nesne();
    for (auto _ : state) {
        p->grafik_ciz();
        grafik::PngAyarlari a;
        a.dpi = 300;
        grafik::png_kaydet(*p->son_figur(), PNG, a);
    }
    png_sayaclari(state);
}
BENCHMARK(BM_GrafikPngNesne)->Name("Grafik/nesne/png_300dpi")->Unit(benchmark::kMillisecond);

}  // namespace
