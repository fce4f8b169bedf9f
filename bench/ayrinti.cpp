// Where a chart worksheet's time goes, step by step, for the bar chart's 300-dpi picture: drawing
// the picture, compressing it as the PNG writer does and as zlib's run-length strategy would,
// reading the PNG back, and embedding it in a PDF page.

#include "bench/ortam.h"

#include "common/arayuz.h"
#include "common/grafik/figur_widget.h"
#include "common/grafik/png_aktar.h"
#include "common/pdf/tuval.h"
#include "common/pdf/yazi_tipleri.h"
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <zlib.h>

#include <stdexcept>

namespace {

const QString PNG = QStringLiteral("temp_ayrinti.png");

// The bar chart's figure as its window draws it.
grafik::Figur sutun_figuru(CalismaOrtami& ortam) {
    SutunGrafigiTezgahi* p = ortam.sutun();
    p->grafik_ciz();
    auto* w = p->canvas_frame->findChild<grafik::FigurWidget*>();
    if (!w) throw std::runtime_error("no chart widget");
    return w->figur();
}

// Rows of 8-bit RGB, each behind the PNG "Sub" filter byte.
QByteArray sub_filtreli(const QImage& resim) {
    const int w = resim.width(), h = resim.height();
    QByteArray ham(qsizetype(h) * (qsizetype(w) * 3 + 1), Qt::Uninitialized);
    auto* yaz = reinterpret_cast<uchar*>(ham.data());
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
        *yaz++ = 1;
        uchar r0 = 0, g0 = 0, b0 = 0;
        for (int x = 0; x < w; ++x) {
            const uchar r = qRed(s[x]), g = qGreen(s[x]), b = qBlue(s[x]);
            *yaz++ = uchar(r - r0);
            *yaz++ = uchar(g - g0);
            *yaz++ = uchar(b - b0);
            r0 = r, g0 = g, b0 = b;
        }
    }
    return ham;
}

qsizetype sikistir(const QByteArray& ham, int seviye, int strateji) {
    z_stream z{};
    if (deflateInit2(&z, seviye, Z_DEFLATED, 15, 8, strateji) != Z_OK) return -1;
    QByteArray cikti(deflateBound(&z, uLong(ham.size())), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ham.constData()));
    z.avail_in = uInt(ham.size());
    z.next_out = reinterpret_cast<Bytef*>(cikti.data());
    z.avail_out = uInt(cikti.size());
    const int r = deflate(&z, Z_FINISH);
    const qsizetype n = qsizetype(z.total_out);
    deflateEnd(&z);
    return r == Z_STREAM_END ? n : -1;
}

void BM_Resim(benchmark::State& state) {
    CalismaOrtami ortam;
    const grafik::Figur f = sutun_figuru(ortam);
    for (auto _ : state) benchmark::DoNotOptimize(grafik::png_goruntusu(f));
}
BENCHMARK(BM_Resim)->Name("Ayrinti/sutun/1_resmi_ciz_300dpi")->Unit(benchmark::kMillisecond);

// zlib over the Sub-filtered rows: level 1 (what the chart layer's PNG writer asks of qCompress),
// level 1 with Z_RLE, Huffman codes alone, and level 6 (the level Qt's PDF writer uses).
void BM_Sikistir(benchmark::State& state) {
    CalismaOrtami ortam;
    const QByteArray ham = sub_filtreli(grafik::png_goruntusu(sutun_figuru(ortam)));
    const int seviye = int(state.range(0)), strateji = int(state.range(1));
    qsizetype n = 0;
    for (auto _ : state) n = sikistir(ham, seviye, strateji);
    state.counters["cikti_kib"] = n / 1024.0;
    state.counters["girdi_mib"] = ham.size() / 1048576.0;
}
BENCHMARK(BM_Sikistir)->Name("Ayrinti/sutun/2_zlib_sub_seviye1")->Args({1, Z_DEFAULT_STRATEGY})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sikistir)->Name("Ayrinti/sutun/2_zlib_sub_seviye1_rle")->Args({1, Z_RLE})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sikistir)->Name("Ayrinti/sutun/2_zlib_sub_huffman")->Args({1, Z_HUFFMAN_ONLY})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sikistir)->Name("Ayrinti/sutun/2_zlib_sub_seviye6")->Args({6, Z_DEFAULT_STRATEGY})->Unit(benchmark::kMillisecond);

void BM_PngOku(benchmark::State& state) {
    CalismaOrtami ortam;
    grafik::png_kaydet(sutun_figuru(ortam), PNG);
    for (auto _ : state) benchmark::DoNotOptimize(QImage(PNG));
}
BENCHMARK(BM_PngOku)->Name("Ayrinti/sutun/3_png_oku")->Unit(benchmark::kMillisecond);

// A page with the picture alone, finished in memory: the PNG's data taken as it is, or (argument
// 0, the path of any other picture) decoded and compressed again by Qt's PDF writer.
void BM_PdfResim(benchmark::State& state) {
    CalismaOrtami ortam;
    grafik::png_kaydet(sutun_figuru(ortam), PNG);
    Tuval::png_dogrudan_gomulsun(state.range(0) != 0);
    qsizetype n = 0;
    for (auto _ : state) {
        Tuval t;
        t.draw_image(PNG, 1 * cm, A4_YUKSEKLIK - 14 * cm, 19 * cm, 9.5 * cm);
        n = t.bitir().size();
    }
    Tuval::png_dogrudan_gomulsun(true);
    state.counters["pdf_kib"] = n / 1024.0;
}
BENCHMARK(BM_PdfResim)->Name("Ayrinti/sutun/4_pdf_resim_gom")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfResim)->Name("Ayrinti/sutun/4_pdf_resim_gom_cozerek")->Arg(0)->Unit(benchmark::kMillisecond);

// The same page with only a text on it: what a page costs without the picture.
void BM_PdfYazi(benchmark::State& state) {
    CalismaOrtami ortam;
    const CalismaFontlari fontlar = calisma_fontlarini_kaydet();
    for (auto _ : state) {
        Tuval t;
        t.set_font(fontlar.normal, 12);
        t.draw_string(2 * cm, 20 * cm, QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
        benchmark::DoNotOptimize(t.bitir());
    }
}
BENCHMARK(BM_PdfYazi)->Name("Ayrinti/sutun/5_pdf_yalniz_yazi")->Unit(benchmark::kMillisecond);

}  // namespace
