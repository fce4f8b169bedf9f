// Large inputs a teacher may type: 200 labels, 500 questions, counts of a billion, texts longer
// than a page, large pictures, and the chart layer under 10^9 markers. The tests bound their work
// (pages, markers, drawing calls); what it costs in time is measured here. Every benchmark works
// in a fresh temporary working directory.

#include "bench/ortam.h"

#include "common/arayuz.h"
#include "common/grafik/figur.h"
#include "common/grafik/png_aktar.h"
#include "common/pdf/calisma_kagidi.h"
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <exception>
#include <functional>
#include <string>

namespace {

using Adet = std::function<QString(int)>;  // the count typed for label i (from 0)

QString etiket_listesi(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("E%1").arg(i);
    return l.join(QStringLiteral(", "));
}

template <typename Kayitlar>
void adetleri_yaz(Kayitlar& kayitlar, const Adet& adet) {
    int i = 0;
    for (auto& [ad, kayit] : kayitlar) kayit.adet->setText(adet(i++));
}

// The label rows rebuilt from `n` labels, as typed into each window.
void satirlar(SutunGrafigiTezgahi* p, int n, const Adet& adet) {
    p->entry_veriler->setText(etiket_listesi(n));
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri, adet);
}
void satirlar(SiklikTablosuTezgahi* p, int n, const Adet& adet) {
    p->entry_veriler->setText(etiket_listesi(n));
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri, adet);
}
void satirlar(CeteleTablosuTezgahi* p, int n, const Adet& adet) {
    p->entry_veriler->setText(etiket_listesi(n));
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri, adet);
}
void satirlar(SekilGrafigiTezgahi* p, int n, const Adet& adet) {
    p->entry_veriler->setText(etiket_listesi(n));
    p->sekil_listele();
    adetleri_yaz(p->veri_kontrolleri, adet);
}
void satirlar(NesneGrafigiTezgahi* p, int n, const Adet& adet) {
    p->entry_veriler->setText(etiket_listesi(n));
    p->nesne_satirlarini_olustur();
    adetleri_yaz(p->veri_kontrolleri, adet);
    for (const QString& ad : p->veri_kontrolleri.anahtarlar()) p->resim_sec(ad);
}

void soru_ekle(SutunGrafigiTezgahi* p, const QString& s) { p->yeni_soru_satiri(s); }
void soru_ekle(SiklikTablosuTezgahi* p, const QString& s) { p->yeni_soru_satiri(s); }
void soru_ekle(CeteleTablosuTezgahi* p, const QString& s) { p->yeni_soru_satiri(s); }
void soru_ekle(SekilGrafigiTezgahi* p, const QString& s) { p->yeni_soru_satiri_ekle(s); }
void soru_ekle(NesneGrafigiTezgahi* p, const QString& s) { p->yeni_soru_satiri_ekle(s); }

// 200 labels with small counts (1 to 9).
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
void BM_IkiYuzEtiket(benchmark::State& state) {
    CalismaOrtami ortam;
    Tezgah_* p = (ortam.*Doldur)();
    satirlar(p, 200, [](int i) { return QString::number(i % 9 + 1); });
    kagidi_olc(state, ortam, p);
}

// 500 questions of one line each.
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
void BM_BesYuzSoru(benchmark::State& state) {
    CalismaOrtami ortam;
    Tezgah_* p = (ortam.*Doldur)();
    for (int i = static_cast<int>(ornek::sorular().size()) + 1; i <= 500; ++i)
        soru_ekle(p, QStringLiteral("Soru metni %1").arg(i));
    kagidi_olc(state, ortam, p);
}

// A title and a stem of 600 letters, a question of one 4000-letter word and one of 400 words.
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
void BM_UzunMetinler(benchmark::State& state) {
    CalismaOrtami ortam;
    Tezgah_* p = (ortam.*Doldur)();
    p->template findChild<QLineEdit*>(QStringLiteral("entry_baslik"))->setText(QString(600, QChar(0x015F)));
    p->template findChild<QLineEdit*>(QStringLiteral("entry_soru_koku"))->setText(QStringLiteral("Kök ") + QString(600, 'k'));
    QStringList kelimeler;
    for (int i = 0; i < 400; ++i) kelimeler << QStringLiteral("kelime%1").arg(i);
    soru_ekle(p, QString(4000, 'm'));
    soru_ekle(p, kelimeler.join(' '));
    kagidi_olc(state, ortam, p);
}

// 200 labels, each counted a billion times (the bar chart: a billion less a step each).
template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
void BM_IkiYuzMilyar(benchmark::State& state) {
    CalismaOrtami ortam;
    Tezgah_* p = (ortam.*Doldur)();
    satirlar(p, 200, [](int i) { return QString::number(1000000000LL - i * 7919LL); });
    kagidi_olc(state, ortam, p);
}

template <typename Tezgah_, Tezgah_* (CalismaOrtami::*Doldur)()>
void kaydet(const std::string& tezgah, bool milyar) {
    const auto ekle = [&](const std::string& ad, void (*bm)(benchmark::State&)) {
        benchmark::RegisterBenchmark(("Sinir/" + tezgah + "/" + ad).c_str(), bm)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    };
    ekle("iki_yuz_etiket", BM_IkiYuzEtiket<Tezgah_, Doldur>);
    ekle("bes_yuz_soru", BM_BesYuzSoru<Tezgah_, Doldur>);
    ekle("uzun_metinler", BM_UzunMetinler<Tezgah_, Doldur>);
    if (milyar) ekle("iki_yuz_milyar", BM_IkiYuzMilyar<Tezgah_, Doldur>);
}

// The charts draw a billion as a bounded picture; the tables would print a row a page.
const bool kaydedildi = [] {
    kaydet<SutunGrafigiTezgahi, &CalismaOrtami::sutun>("sutun", true);
    kaydet<SiklikTablosuTezgahi, &CalismaOrtami::siklik>("siklik", false);
    kaydet<CeteleTablosuTezgahi, &CalismaOrtami::cetele>("cetele", false);
    kaydet<SekilGrafigiTezgahi, &CalismaOrtami::sekil>("sekil", true);
    kaydet<NesneGrafigiTezgahi, &CalismaOrtami::nesne>("nesne", true);
    return true;
}();

// The tally table at its limit: a row of 10 500 marks over ten pages between two short ones.
void BM_CeteleOnSayfa(benchmark::State& state) {
    CalismaOrtami ortam;
    CeteleTablosuTezgahi* p = ortam.cetele();
    const QStringList adetler = {"3", "10500", "4"};
    p->entry_veriler->setText(QStringLiteral("A, B, C"));
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri, [&](int i) { return adetler.value(i); });
    kagidi_olc(state, ortam, p);
}
BENCHMARK(BM_CeteleOnSayfa)->Name("Sinir/cetele/on_sayfa")->Unit(benchmark::kMillisecond)->Iterations(3);

// The picture chart with two rows drawn from one large picture (12 and 9 copies).
void BM_NesneBuyukResim(benchmark::State& state) {
    CalismaOrtami ortam;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const char* bicim = state.range(2) ? "png" : "jpg";
    const QString dosya = QDir(ortam.dizin()).filePath(QStringLiteral("buyuk.") + QString::fromLatin1(bicim));
    {
        QImage resim(w, h, QImage::Format_RGB32);
        resim.fill(QColor("#16a085"));
        if (!resim.save(dosya, bicim)) {
            state.SkipWithError("cannot write the picture");
            return;
        }
    }
    NesneGrafigiTezgahi* p = ortam.nesne();
    p->dosya_sec = [dosya](QWidget*, const QString&, const QString&) { return dosya; };
    satirlar(p, 2, [](int i) { return QString::number(i == 0 ? 12 : 9); });
    kagidi_olc(state, ortam, p);
}
BENCHMARK(BM_NesneBuyukResim)
    ->Name("Sinir/nesne/buyuk_resim_jpg_4000x3000")
    ->Args({4000, 3000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_NesneBuyukResim)
    ->Name("Sinir/nesne/buyuk_resim_png_5600x5600")
    ->Args({5600, 5600, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- The layers alone ------------------------------------------------------------------------

// 500 one-line questions in blocks on the worksheet layer, the document finished in memory.
void BM_SoruBloklari(benchmark::State& state) {
    CalismaOrtami ortam;
    QStringList sorular;
    for (int i = 0; i < 500; ++i) sorular << QStringLiteral("Kaç öğrenci oy kullanmıştır? %1").arg(i);
    SayfaCercevesi cerceve;
    cerceve.konu_satiri = QStringLiteral("KONU: DENEME");
    int sayfa = 0;
    for (auto _ : state) {
        CalismaKagidi kagit(cerceve);
        kagit.sorulari_ciz(sorular, kagit.H() - 15.1 * cm, nesne_soru_geometrisi());
        benchmark::DoNotOptimize(kagit.bitir());
        sayfa = kagit.sayfa_no();
    }
    state.counters["sayfa"] = sayfa;
}
BENCHMARK(BM_SoruBloklari)->Name("Sinir/pdf/bes_yuz_soru_blogu")->Unit(benchmark::kMillisecond);

// A tally of a billion marks on a page: only what lies on the page is drawn.
void BM_CeteleMilyarCizgi(benchmark::State& state) {
    for (auto _ : state) {
        Tuval t;
        CeteleTablosuTezgahi::cetele_ciz_dinamik(t, 2 * cm, 20 * cm, QVariant(1000000000LL), 7.5 * cm);
        benchmark::DoNotOptimize(t.bitir());
    }
}
BENCHMARK(BM_CeteleMilyarCizgi)->Name("Sinir/pdf/cetele_milyar_cizgi")->Unit(benchmark::kMillisecond);

// A figure painted at 100 dpi; the drawing calls it made as a counter.
void figuru_boya(benchmark::State& state, const grafik::Figur& f, double dpi) {
    QImage resim(qRound(f.genislik_inc() * dpi), qRound(f.yukseklik_inc() * dpi), QImage::Format_ARGB32_Premultiplied);
    std::int64_t cizim = 0;
    for (auto _ : state) {
        QPainter p(&resim);
        cizim = f.paint(p, QRectF(resim.rect()), dpi);
    }
    state.counters["cizim"] = static_cast<double>(cizim);
}

// A run of 10^9 star markers and 2 000 000 listed squares across a 10 x 3 inch figure.
void BM_MilyarIsaret(benchmark::State& state) {
    grafik::Figur f(10, 3);
    grafik::Eksen& ax = f.eksen();
    ax.x_araligi_ayarla(0, 1e9 + 0.5);
    ax.y_araligi_ayarla(0.3, 1.7);
    ax.ekle(grafik::Isaretler{.dizi = grafik::IsaretDizisi{{1, 1}, {1, 0}, 1'000'000'000},
                              .sekil = grafik::Isaret::yildiz,
                              .alan_pt2 = 150,
                              .dolgu = QColor("#2ecc71"),
                              .kenar = Qt::black,
                              .kenar_kalinlik_pt = 1});
    std::vector<QPointF> cok(2'000'000);
    for (std::size_t i = 0; i < cok.size(); ++i) cok[i] = QPointF(double(i) * 500, 1.5);
    ax.ekle(grafik::Isaretler{.noktalar = std::move(cok), .sekil = grafik::Isaret::kare, .alan_pt2 = 100, .dolgu = Qt::red});
    figuru_boya(state, f, 100);
}
BENCHMARK(BM_MilyarIsaret)->Name("Sinir/grafik/milyar_isaret_100dpi")->Unit(benchmark::kMillisecond);

// 10^9 copies of one picture in a row.
void BM_MilyarResim(benchmark::State& state) {
    QImage kirmizi(100, 100, QImage::Format_ARGB32);
    kirmizi.fill(Qt::red);
    grafik::Figur f(10, 3);
    grafik::Eksen& ax = f.eksen();
    ax.x_araligi_ayarla(0, 1e9 + 1);
    ax.y_araligi_ayarla(0, 2);
    ax.ekle(grafik::ResimDizisi{.resim = kirmizi, .ilk = {1, 1}, .adim = {1, 0}, .adet = 1'000'000'000, .zoom = 0.25});
    figuru_boya(state, f, 100);
}
BENCHMARK(BM_MilyarResim)->Name("Sinir/grafik/milyar_resim_100dpi")->Unit(benchmark::kMillisecond);

// 200 tick labels on a 10 x 100 inch figure exported at 300 dpi: lowered under the pixel cap.
void BM_IkiYuzEtiketPng(benchmark::State& state) {
    grafik::Figur f(10, 100);
    grafik::Eksen& ax = f.eksen();
    std::vector<double> tikler;
    for (int i = 0; i < 200; ++i) {
        tikler.push_back(i + 1);
        ax.y.tik_etiketleri.push_back(QStringLiteral("Etiket %1").arg(i));
    }
    ax.y.tikler = tikler;
    ax.y_araligi_ayarla(0.3, 200.7);
    QSize boyut;
    for (auto _ : state) boyut = grafik::png_goruntusu(f).size();
    state.counters["piksel_m"] = boyut.width() * double(boyut.height()) / 1e6;
}
BENCHMARK(BM_IkiYuzEtiketPng)->Name("Sinir/grafik/iki_yuz_etiket_png")->Unit(benchmark::kMillisecond);

}  // namespace
