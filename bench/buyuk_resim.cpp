// Phone and camera photos in the picture chart: a 50-megapixel (8160 x 6120) and a 200-megapixel
// (16320 x 12240) JPEG chosen for all 8 labels, through grafik_ciz and pdf_olustur. The photos
// are made once per process (a landscape with sensor-like noise, quality 90, as phones save).
// "tepe_bellek_mib" is the process's peak resident size during the step (VmHWM, reset before
// each run).

#include "bench/ortam.h"

#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

// `tepe` and `cimen`: the hill line and the grass texture of every column.
void foto_satiri(int y, int h, const std::vector<double>& tepe, const std::vector<double>& cimen, std::uint32_t& tohum,
                 std::uint8_t* p) {
    const double v = (y + 0.5) / h;
    for (std::size_t x = 0; x < tepe.size(); ++x, p += 3) {
        double r, g, b;
        if (v < tepe[x]) {
            r = 90 + 110 * v, g = 150 + 80 * v, b = 250 - 30 * v;
        } else {
            const double k = (v - tepe[x]) / (1.0 - tepe[x]);
            r = 40 + 30 * k, g = 150 - 60 * k + cimen[x], b = 40;
        }
        tohum = tohum * 1664525u + 1013904223u;
        const double gurultu = static_cast<double>(tohum >> 28) - 7.5;
        p[0] = static_cast<std::uint8_t>(std::clamp(r + gurultu, 0.0, 255.0));
        p[1] = static_cast<std::uint8_t>(std::clamp(g + gurultu, 0.0, 255.0));
        p[2] = static_cast<std::uint8_t>(std::clamp(b + gurultu, 0.0, 255.0));
    }
}

// The photo of that size, written on first use into a folder that lives as long as the process.
QString foto(int w, int h) {
    static QTemporaryDir klasor;
    static std::map<std::pair<int, int>, QString> yapilan;
    auto it = yapilan.find({w, h});
    if (it != yapilan.end()) return it->second;
    const QString yol = klasor.filePath(QStringLiteral("foto_%1x%2.jpg").arg(QString::number(w), QString::number(h)));
    std::FILE* f = std::fopen(QFile::encodeName(yol).constData(), "wb");
    if (!f) return {};
    jpeg_compress_struct c{};
    jpeg_error_mgr hata{};
    c.err = jpeg_std_error(&hata);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> satir(static_cast<std::size_t>(w) * 3);
    std::vector<double> tepe(w), cimen(w);
    for (int x = 0; x < w; ++x) {
        const double u = (x + 0.5) / w;
        tepe[x] = 0.62 + 0.08 * std::sin(u * 9.0);
        cimen[x] = 20 * std::sin(u * 400.0);
    }
    std::uint32_t tohum = 12345;
    while (c.next_scanline < c.image_height) {
        foto_satiri(static_cast<int>(c.next_scanline), h, tepe, cimen, tohum, satir.data());
        JSAMPROW p = satir.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return yapilan[{w, h}] = yol;
}

template <bool Kagit>
void BM_BuyukFoto(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const QString yol = foto(w, h);
    if (yol.isEmpty()) {
        state.SkipWithError("cannot write the photo");
        return;
    }
    CalismaOrtami ortam;
    NesneGrafigiTezgahi* p = ortam.nesne(yol);
    const bool sifirlanir = bellek::tepeyi_sifirla();
    long long tepe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (sifirlanir) bellek::tepeyi_sifirla();
        state.ResumeTiming();
        if (Kagit) p->pdf_olustur();
        else p->grafik_ciz();
        state.PauseTiming();
        tepe = std::max(tepe, sifirlanir ? bellek::vm_hwm_kib() : bellek::ru_maxrss_kib());
        if (Kagit) {
            if (ortam.ciktilar().size() != 1) {
                state.SkipWithError("pdf_olustur wrote no worksheet");
                state.ResumeTiming();
                break;
            }
            ortam.ciktilari_sil();
        }
        state.ResumeTiming();
    }
    state.counters["mpiksel"] = w * static_cast<double>(h) / 1e6;
    state.counters["dosya_mib"] = QFileInfo(yol).size() / (1024.0 * 1024.0);
    state.counters["tepe_bellek_mib"] = tepe / 1024.0;
    state.counters["vmhwm_sifirlandi"] = sifirlanir ? 1 : 0;
}

BENCHMARK_TEMPLATE(BM_BuyukFoto, false)
    ->Name("BuyukFoto/grafik_ciz")
    ->Args({8160, 6120})
    ->Args({16320, 12240})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_TEMPLATE(BM_BuyukFoto, true)
    ->Name("BuyukFoto/pdf_olustur")
    ->Args({8160, 6120})
    ->Args({16320, 12240})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
