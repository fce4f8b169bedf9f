#include "common/grafik/figur.h"
#include "common/grafik/renk.h"
#include "common/grafik/sahne.h"
#include "grafik_yardim.h"

#include <gtest/gtest.h>

#include <QtNumeric>

#include <cmath>
#include <limits>

using namespace grafik;
using namespace grafik_test;

TEST(Eksen, CubuklarKendiRenginde) {
    Figur f(4, 3);
    Eksen& ax = bos_eksen(f, -0.5, 1.5, 0, 2);
    ax.ekle(Cubuk{.x = 0, .yukseklik = 1, .dolgu = renk("red")});
    ax.ekle(Cubuk{.x = 1, .yukseklik = 2, .dolgu = renk("blue")});
    const QImage r = ciz(f, 100);  // 400 x 300; x: 200 px per unit, y: 150 px per unit
    EXPECT_EQ(r.pixel(100, 225), qRgb(255, 0, 0));   // (0, 0.5)
    EXPECT_EQ(r.pixel(300, 75), qRgb(0, 0, 255));    // (1, 1.5)
    EXPECT_EQ(r.pixel(100, 75), qRgb(255, 255, 255)); // above the red bar
    EXPECT_EQ(r.pixel(200, 280), qRgb(255, 255, 255)); // between the bars (0.4 .. 0.6)
    // The red bar spans 0.8 units = 160 px, from x 20 to 180.
    EXPECT_EQ(r.pixel(22, 290), qRgb(255, 0, 0));
    EXPECT_EQ(r.pixel(17, 290), qRgb(255, 255, 255));
}

TEST(Eksen, CubukKenariSiyahVeKalinligiNoktaCinsinden) {
    Figur f(4, 3);
    Eksen& ax = bos_eksen(f, -1, 1, -1, 2);
    ax.ekle(Cubuk{.x = 0, .yukseklik = 1, .genislik = 1, .dolgu = renk("white"), .kenar = renk("black"),
                  .kenar_kalinlik_pt = 3});
    const QImage r = ciz(f, 144);  // 3 pt = 6 px
    // The left edge lies at x = -0.5: 576 px wide figure, 288 px per unit -> 144 px.
    const QRect sol = koyu_alan(r, 128, QRect(120, 200, 50, 10));
    ASSERT_FALSE(sol.isNull());
    EXPECT_NEAR(sol.width(), 6, 1);
    EXPECT_NEAR(sol.center().x(), 144, 1);
}

TEST(Eksen, IsaretAlaniKareNokta) {
    // At 72 dpi a point is a pixel: a square of area 400 covers 400 pixels, a circle pi/4 of that,
    // the rectangle 400 too, 1.6 times as wide as high.
    struct Durum {
        Isaret sekil;
        double alan;
    } durumlar[] = {{Isaret::kare, 400}, {Isaret::daire, 400 * M_PI / 4}, {Isaret::dikdortgen, 400},
                    {Isaret::ucgen_yukari, 200}, {Isaret::elmas, 400}};
    for (const Durum& d : durumlar) {
        Figur f(2, 2);
        Eksen& ax = bos_eksen(f, 0, 2, 0, 2);
        ax.ekle(Isaretler{.noktalar = {{1, 1}}, .sekil = d.sekil, .alan_pt2 = 400, .dolgu = renk("red")});
        const QImage r = ciz(f, 72);
        EXPECT_NEAR(murekkep(r), d.alan, d.alan * 0.03) << static_cast<int>(d.sekil);
    }
    Figur f(2, 2);
    bos_eksen(f, 0, 2, 0, 2).ekle(
        Isaretler{.noktalar = {{1, 1}}, .sekil = Isaret::dikdortgen, .alan_pt2 = 1600, .dolgu = renk("black")});
    const QRect k = koyu_alan(ciz(f, 72));
    EXPECT_NEAR(double(k.width()) / k.height(), 1.6, 0.1);
}

TEST(Eksen, IsaretBicimleri) {
    // Each shape drawn big; the side with more ink tells its direction.
    auto ciz_sekil = [](Isaret s) {
        Figur f(2, 2);
        bos_eksen(f, 0, 2, 0, 2).ekle(Isaretler{.noktalar = {{1, 1}}, .sekil = s, .alan_pt2 = 10000, .dolgu = renk("black")});
        return ciz(f, 72);  // 144 x 144, marker centred at (72, 72), 100 px
    };
    const QImage sag = ciz_sekil(Isaret::ucgen_sag);
    EXPECT_GT(murekkep(sag, QRect(22, 22, 20, 100)), 3 * murekkep(sag, QRect(102, 22, 20, 100)));
    const QImage yukari = ciz_sekil(Isaret::ucgen_yukari);
    EXPECT_GT(murekkep(yukari, QRect(22, 102, 100, 20)), 3 * murekkep(yukari, QRect(22, 22, 100, 20)));
    // 'H' has a flat top: its top rows are full across; 'h' has a corner there.
    const QImage duz = ciz_sekil(Isaret::altigen_duz), koseli = ciz_sekil(Isaret::altigen_kose);
    EXPECT_GT(murekkep(duz, QRect(22, 30, 100, 4)), 1.4 * murekkep(koseli, QRect(22, 30, 100, 4)));
    // The star has less ink than the pentagon of the same size.
    EXPECT_LT(murekkep(ciz_sekil(Isaret::yildiz)), 0.7 * murekkep(ciz_sekil(Isaret::besgen)));
    EXPECT_EQ(isaret_kodundan('>'), Isaret::ucgen_sag);
    EXPECT_EQ(isaret_kodundan('H'), Isaret::altigen_duz);
    EXPECT_EQ(isaret_kodundan('h'), Isaret::altigen_kose);
    EXPECT_EQ(isaret_kodundan('x'), Isaret::daire);
}

TEST(Eksen, KesikliCizgiSaydamVeKatmanli) {
    Figur f(4, 1);
    Eksen& ax = bos_eksen(f, 0, 4, 0, 1);
    ax.ekle(Cizgi{.noktalar = {{0, 0.5}, {4, 0.5}}, .renk = renk("black"), .kalinlik_pt = 4, .stil = CizgiStili::kesikli,
                  .alfa = 0.5, .zorder = 1});
    ax.ekle(Cubuk{.x = 3, .yukseklik = 1, .genislik = 1, .dolgu = renk("red"), .zorder = 3});
    const QImage r = ciz(f, 72);  // 288 x 72; line 4 px thick at y 36
    // Dashes of 3.7 x 4 = 14.8 pt and gaps of 6.4 pt: both dark and white pixels on the line.
    int koyu = 0, beyaz = 0;
    for (int x = 0; x < 100; ++x) {
        const int g = qGray(r.pixel(x, 36));
        if (g > 250) ++beyaz;
        if (g < 140 && g > 110) ++koyu;  // black at half opacity is mid grey
    }
    EXPECT_GT(koyu, 50);
    EXPECT_GT(beyaz, 15);
    // The bar (zorder 3) covers the line (zorder 1).
    EXPECT_EQ(r.pixel(216, 36), qRgb(255, 0, 0));
}

TEST(Eksen, KirpmaVeKirpilmayanlar) {
    Figur f(4, 4);
    Eksen& ax = f.eksen();
    ax.konum = {0.25, 0.25, 0.75, 0.75};
    for (int i = 0; i < 4; ++i) ax.kenar(static_cast<Taraf>(i)).gorunur = false;
    ax.x.tikler = std::vector<double>{};
    ax.y.tikler = std::vector<double>{};
    ax.x_araligi_ayarla(0, 1);
    ax.y_araligi_ayarla(0, 1);
    // Outside the axes, to the left: x = -0.5 lies at 0.25 - 0.25 = 0 .. hence at 1 inch - 1 inch.
    ax.ekle(Isaretler{.noktalar = {{-0.25, 0.5}}, .sekil = Isaret::kare, .alan_pt2 = 400, .dolgu = renk("red")});
    ax.ekle(Isaretler{.noktalar = {{-0.25, 0.25}}, .sekil = Isaret::kare, .alan_pt2 = 400, .dolgu = renk("blue"),
                      .kirp = false});
    const QImage r = ciz(f, 72);  // axes from 72 to 216 px; x = -0.25 at 36 px
    EXPECT_EQ(renkli_piksel(r, renk("red")), 0);
    EXPECT_GT(renkli_piksel(r, renk("blue")), 300);
}

TEST(Eksen, OtomatikAraliklarKutuphaneGibi) {
    Figur f;
    Eksen& ax = f.eksen();
    EXPECT_EQ(ax.x_araligi(), std::make_pair(0.0, 1.0));
    for (int i = 0; i < 4; ++i) ax.ekle(Cubuk{.x = double(i), .yukseklik = double(i + 2)});
    const auto [x0, x1] = ax.x_araligi();
    EXPECT_NEAR(x0, -0.4 - 0.19, 1e-9);
    EXPECT_NEAR(x1, 3.4 + 0.19, 1e-9);
    const auto [y0, y1] = ax.y_araligi();
    EXPECT_DOUBLE_EQ(y0, 0.0);  // the bars' base is sticky
    EXPECT_NEAR(y1, 5.25, 1e-9);
    ax.y_araligi_ayarla(0, 4);
    EXPECT_EQ(ax.y_araligi(), std::make_pair(0.0, 4.0));
}

TEST(Eksen, OtomatikTiklerVeYazilari) {
    const std::vector<double> t = ic::otomatik_tikler(0, 1, 300, 10, false);
    ASSERT_EQ(t.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(t[i], 0.2 * i, 1e-12);
    EXPECT_EQ(ic::otomatik_tikler(0, 10, 300, 10, true), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    const auto yazilar = ic::tik_yazilari({-1, 0, 0.5, 1});
    EXPECT_EQ(yazilar[0], QString(QChar(0x2212)) + "1.0");
    EXPECT_EQ(yazilar[1], "0.0");
    EXPECT_EQ(yazilar[2], "0.5");
    EXPECT_EQ(ic::tik_yazilari({1, 2, 10})[2], "10");
}

TEST(Ok, BasitOkunUcuHedefteDoluVeSiyah) {
    Figur f(4, 2);
    Eksen& ax = bos_eksen(f, 0, 4, 0, 2);
    Ok ok = Ok::basit({0.5, 1}, {3.5, 1}, 10, 10);
    ok.kisalt_bas_pt = ok.kisalt_uc_pt = 0;
    ok.dolgu = ok.renk = renk("black");
    ok.kalinlik_pt = 1.5;
    ok.kirp = false;
    ax.ekle(ok);
    const QImage r = ciz(f, 72);  // 72 px per unit: tip at x 252, y 72
    const QRect k = koyu_alan(r);
    EXPECT_NEAR(k.right(), 252, 2);   // the tip and its 0.75 pt stroke
    EXPECT_NEAR(k.left(), 36, 2);
    EXPECT_NEAR(k.height(), 10 + 1.5, 2);  // head 10 pt wide plus the stroke
    // The shaft is thin: 0.2 pt plus 1.5 pt of stroke.
    EXPECT_LE(koyu_alan(r, 128, QRect(100, 0, 1, 144)).height(), 3);
}

TEST(Ok, AcikOkKisaOlsaDaUcuHedefte) {
    // The y arrowhead of the shape chart: 0.1 data units long, a few points only.
    Figur f(2, 2);
    Eksen& ax = bos_eksen(f, -1, 1, 0, 10);
    Ok ok = Ok::acik({0, 9.0}, {0, 9.2});
    ok.kalinlik_pt = 1.5;
    ax.ekle(ok);
    const QImage r = ciz(f, 72);  // 14.4 px per unit: tip at y = 144 - 9.2 * 14.4 = 11.5
    const QRect k = koyu_alan(r, 200);
    ASSERT_FALSE(k.isNull());
    EXPECT_NEAR(k.top(), 11.5, 1.5);
    EXPECT_NEAR(k.center().x(), 72, 1);
    EXPECT_GE(k.width(), 5);  // the two legs of the head, 2 x 2 pt apart plus the stroke
}

TEST(Resim, YakinlastirmaNoktaCinsinden) {
    // 100 x 100 pixels at zoom 0.25 are 25 x 25 points, whatever the dpi.
    QImage kirmizi(100, 100, QImage::Format_ARGB32);
    kirmizi.fill(Qt::red);
    for (double dpi : {72.0, 144.0}) {
        Figur f(2, 2);
        bos_eksen(f, 0, 2, 0, 2).ekle(Resim{.resim = kirmizi, .konum = {1, 1}, .zoom = 0.25});
        const QImage r = ciz(f, dpi);
        const double kenar = 25 * dpi / 72;
        EXPECT_NEAR(renkli_piksel(r, renk("red"), 30), kenar * kenar, kenar * 4) << dpi;
        const QRect k = koyu_alan(r, 200);
        EXPECT_NEAR(k.center().x(), r.width() / 2.0, 1.5);
    }
}

TEST(Resim, BuyukResimKuculurBoyuKalir) {
    QImage buyuk(4000, 1000, QImage::Format_ARGB32);
    buyuk.fill(Qt::blue);
    Figur f(2, 2);
    Eksen& ax = bos_eksen(f, 0, 2, 0, 2);
    ax.ekle(Resim{.resim = buyuk, .konum = {1, 1}, .zoom = 0.01});
    const Resim& r = std::get<Resim>(ax.cizimler().front());
    EXPECT_LE(r.resim.width(), 2048);
    EXPECT_NEAR(r.resim.width() * r.zoom, 40, 0.01);  // still 40 points wide
}

TEST(Metin, FigurMetniCiziliyorKalinDahaKoyu) {
    auto ciz_metin = [](bool kalin, double dpi) {
        Figur f(3, 1);
        f.metin_ekle({"Grafik: deneme", {0.1, 0.3}, {10, kalin, renk("red")}});
        return ciz(f, dpi);
    };
    const QImage normal = ciz_metin(false, 100), kalin = ciz_metin(true, 100);
    EXPECT_GT(renkli_piksel(normal, renk("red"), 40), 50);
    EXPECT_GT(murekkep(kalin), 1.2 * murekkep(normal));
    // The text starts at 0.1 of the width, its baseline at 0.3 of the height from the bottom.
    const QRect k = koyu_alan(normal, 220);
    EXPECT_NEAR(k.left(), 30, 3);
    EXPECT_NEAR(k.bottom(), 70, 3);  // "Grafik" has no descender
    // Points scale with dpi: twice the dpi, twice the width.
    const QRect k2 = koyu_alan(ciz_metin(false, 200), 220);
    EXPECT_NEAR(double(k2.width()) / k.width(), 2.0, 0.06);
    // 10 pt DejaVu Sans: "Grafik: deneme" is about 80 points wide.
    EXPECT_NEAR(k.width() * 72.0 / 100, 80, 8);
}

TEST(Metin, EksenAdlariVeTikYazilariYerlerinde) {
    Figur f(6, 4);
    Eksen& ax = f.eksen();
    ax.x_araligi_ayarla(0, 10);
    ax.y_araligi_ayarla(0, 10);
    ax.x.ad = "Meyveler";
    ax.x.ad_yeri = AdYeri::son;
    ax.y.ad = "Sayi";
    ax.y.ad_yeri = AdYeri::son;
    ax.y.ad_donme_derece = 0;
    ax.y.ad_boslugu_pt = 15;
    const ic::Sahne s = ic::sahne_kur(f, 6, 4);
    const QRectF e = s.eksen_kutusu;
    std::vector<ic::MetinYeri> adlar;
    std::vector<QRectF> y_tikleri;
    for (const ic::Oge& o : s.ogeler)
        if (auto* m = std::get_if<ic::MetinOgesi>(&o.icerik)) {
            if (m->metin == "Meyveler" || m->metin == "Sayi") adlar.push_back(m->yer);
            else if (m->yer.kutu.right() < e.left()) y_tikleri.push_back(m->yer.kutu);
        }
    ASSERT_EQ(adlar.size(), 2u);
    // x name: right end at the axes' right edge, below the tick labels.
    EXPECT_NEAR(adlar[0].kutu.right(), e.right(), 0.5);
    EXPECT_LT(adlar[0].kutu.bottom(), e.top() - 3.5 - 3.5 - 4);
    // y name, not rotated: its bottom on the axes' top, its right end 15 pt left of the tick labels.
    ASSERT_FALSE(y_tikleri.empty());
    double sol = e.left();
    for (const QRectF& k : y_tikleri) sol = std::min(sol, k.left());
    EXPECT_NEAR(adlar[1].kutu.right(), sol - 15, 0.5);
    EXPECT_NEAR(adlar[1].kutu.top(), e.bottom(), 0.5);
    // y tick labels end 7 pt (tick 3.5 + pad 3.5) left of the spine.
    for (const QRectF& k : y_tikleri) EXPECT_NEAR(k.right(), e.left() - 7, 0.5);
}

TEST(Yerlesim, SikiYerlesimKenarlaraBirBuyukPayBirakir) {
    Figur f(6, 4);
    Eksen& ax = f.eksen();
    ax.x_araligi_ayarla(0, 100);
    ax.y_araligi_ayarla(0, 1000);
    ax.x.ad = "x adı";
    ax.y.ad = "y adı";
    f.siki_yerlesim();
    // Tight box 1.08 x 10 pt = 0.15 in inside every edge.
    const QRectF k = f.siki_sinir_inc();
    EXPECT_NEAR(k.left(), 0.15, 0.005);
    EXPECT_NEAR(k.top(), 0.15, 0.005);
    EXPECT_NEAR(6 - k.right(), 0.15, 0.005);
    EXPECT_NEAR(4 - k.bottom(), 0.15, 0.005);
    EXPECT_GT(ax.konum.sol, 0.1);
    EXPECT_LT(ax.konum.sag, 1.0);
}

TEST(Yerlesim, BosFigurunSikiKutusuFigurunKendisi) {
    Figur f(10, 3);
    EXPECT_EQ(f.siki_sinir_inc(), QRectF(0, 0, 10, 3));
}

TEST(Yerlesim, KenarVeriKonumundaVeSinirli) {
    Figur f(4, 4);
    Eksen& ax = f.eksen();
    ax.konum = {0, 0, 1, 1};
    ax.x_araligi_ayarla(-1, 1);
    ax.y_araligi_ayarla(0, 4);
    ax.x.tikler = std::vector<double>{};
    ax.y.tikler = std::vector<double>{};
    ax.kenar(Taraf::sol).veri_konumu = 0;
    ax.kenar(Taraf::sol).sinirlar = std::make_pair(1.0, 3.0);
    ax.kenar(Taraf::sol).kalinlik_pt = 2;
    ax.kenar(Taraf::alt).gorunur = ax.kenar(Taraf::ust).gorunur = ax.kenar(Taraf::sag).gorunur = false;
    const QImage r = ciz(f, 72);  // 288 px, x = 0 at 144, y from 216 (1) to 72 (3)
    const QRect k = koyu_alan(r);
    EXPECT_NEAR(k.center().x(), 144, 1);
    EXPECT_NEAR(k.top(), 72, 1);
    EXPECT_NEAR(k.bottom(), 216, 1);
}

// 10^9 markers in a run and 2 000 000 listed ones: the work is bounded by the pixels along each
// row (at most four markers a pixel), not by the counts.
TEST(Boyama, BirMilyarIsaretPikselBasinaSinirli) {
    Figur f(10, 3);
    Eksen& ax = f.eksen();
    ax.x_araligi_ayarla(0, 1e9 + 0.5);
    ax.y_araligi_ayarla(0.3, 1.7);
    ax.ekle(Isaretler{.dizi = IsaretDizisi{{1, 1}, {1, 0}, 1'000'000'000}, .sekil = Isaret::yildiz, .alan_pt2 = 150,
                      .dolgu = renk("#2ecc71"), .kenar = renk("black"), .kenar_kalinlik_pt = 1});
    std::vector<QPointF> cok(2'000'000);
    for (std::size_t i = 0; i < cok.size(); ++i) cok[i] = QPointF(double(i) * 500, 1.5);
    ax.ekle(Isaretler{.noktalar = std::move(cok), .sekil = Isaret::kare, .alan_pt2 = 100, .dolgu = renk("red")});
    std::int64_t cizim = 0;
    const QImage r = ciz(f, 100, &cizim);
    EXPECT_LE(cizim, 2 * 4 * (r.width() + 10) + 50);  // two rows, axes and ticks
    EXPECT_GE(cizim, 2 * r.width());
    // So dense that the markers' black edges make one dark band across the axes at y = 1 (and
    // the red squares, 500 units apart, a red one at y = 1.5).
    const QRect bant = koyu_alan(r, 100, QRect(0, 0, r.width(), 200));
    EXPECT_GT(bant.width(), 700);
    EXPECT_GT(renkli_piksel(r, renk("red"), 20), 5000);
}

TEST(Boyama, AsiriDegerlerTakilmaz) {
    // Non-finite and enormous values: nothing hangs or crashes; the finite part is drawn.
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    Figur f(4, 3);
    Eksen& ax = f.eksen();
    ax.x_araligi_ayarla(0, 10);
    ax.y_araligi_ayarla(0, 10);
    ax.ekle(Cizgi{.noktalar = {{-1e12, 5}, {10, 5}}, .renk = renk("gray"), .kalinlik_pt = 0.8, .stil = CizgiStili::kesikli});
    ax.ekle(Cizgi{.noktalar = {{1e15, 1e15}, {-1e15, -1e15}}, .stil = CizgiStili::noktali, .kirp = false});
    ax.ekle(Cizgi{.noktalar = {{nan, 1}, {1, inf}, {2, 2}}});
    ax.ekle(Cubuk{.x = nan, .yukseklik = 1});
    ax.ekle(Cubuk{.x = 1, .yukseklik = inf});
    ax.ekle(Cubuk{.x = 2, .yukseklik = 1e300, .dolgu = renk("red")});
    ax.ekle(Isaretler{.noktalar = {{nan, nan}, {inf, 1}}, .dizi = IsaretDizisi{{-1e18, 3}, {1, 0}, INT64_MAX}});
    ax.ekle(Isaretler{.dizi = IsaretDizisi{{1e17, 3}, {-1, 0}, INT64_MAX}, .kirp = false});
    ax.ekle(Ok::acik({nan, 0}, {1, 1}));
    ax.ekle(Ok::acik({1, 1}, {1, 1}));
    f.metin_ekle({"nan", {nan, 0.5}});
    ax.x.tikler = std::vector<double>{nan, inf, 1, 2};
    std::int64_t cizim = 0;
    const QImage r = ciz(f, 100, &cizim);
    (void)f.siki_sinir_inc();
    f.siki_yerlesim();
    // Runs of 2^63 markers: only the few inside the view are drawn.
    EXPECT_LT(cizim, 100);
    EXPECT_GT(renkli_piksel(r, renk("red")), 100);

    Figur g(2, 2);
    g.eksen().x_araligi_ayarla(nan, nan);
    g.eksen().y_araligi_ayarla(-inf, inf);
    g.eksen().ekle(Cubuk{.x = 0.5, .yukseklik = 1});
    (void)ciz(g, 100);
    (void)g.siki_sinir_inc();
}

TEST(Boyama, HedefeSigdirma) {
    // paint(painter, target): the figure fills the target; a 9 x 5 figure into 450 x 250 is drawn
    // at 50 dpi, the axes keeping their fractions.
    Figur f(9, 5);
    Eksen& ax = bos_eksen(f, 0, 1, 0, 1);
    ax.konum = {0.5, 0.5, 1, 1};
    ax.ekle(Cubuk{.x = 0.5, .yukseklik = 1, .genislik = 1, .dolgu = renk("red")});
    QImage r(500, 300, QImage::Format_ARGB32_Premultiplied);
    r.fill(Qt::black);
    QPainter p(&r);
    f.paint(p, QRectF(25, 25, 450, 250));
    p.end();
    EXPECT_EQ(renk_alani(r, renk("red")), QRect(250, 25, 225, 125));
    EXPECT_EQ(r.pixel(10, 10), qRgb(0, 0, 0));        // outside the target: untouched
    EXPECT_EQ(r.pixel(30, 270), qRgb(255, 255, 255)); // the figure's white background
}

TEST(Metin, EtiketKoordinati) {
    // set_label_coords: the name's anchor in axes fractions; x names hang from it (va top).
    Figur f(4, 4);
    Eksen& ax = f.eksen();
    ax.konum = {0.25, 0.25, 0.75, 0.75};
    ax.x.ad = "Ad";
    ax.x.ad_koordinati = QPointF(0.5, -0.5);
    const ic::Sahne s = ic::sahne_kur(f, 4, 4);
    for (const ic::Oge& o : s.ogeler)
        if (auto* m = std::get_if<ic::MetinOgesi>(&o.icerik); m && m->metin == "Ad") {
            EXPECT_NEAR(m->yer.kutu.center().x(), 144, 0.5);
            // y upwards: bottom() is the upper edge, at 72 + (-0.5) x 144 = 0 pt.
            EXPECT_NEAR(m->yer.kutu.bottom(), 0, 0.5);
            return;
        }
    ADD_FAILURE() << "no axis name";
}

namespace {

// A picture whose colours and transparency change across it, so that any shift or resampling
// shows: a red-to-blue ramp, half transparent in its top half, a clear column on the left.
QImage desenli_resim() {
    QImage r(100, 100, QImage::Format_ARGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            r.setPixel(x, y, x < 10 ? qRgba(0, 0, 0, 0) : qRgba(255 - 2 * x, 40 + y, 2 * x, y < 50 ? 128 : 255));
    return r;
}

// A row drawn as one run and as separate pictures, at `dpi`; `yer` gives the centre a separate
// copy k is drawn at.
template <class Yer>
std::pair<QImage, QImage> dizi_ve_tek_tek(const ResimDizisi& d, double dpi, Yer yer) {
    Figur a(4, 2), b(4, 2);
    bos_eksen(a, 0, 288, 0, 144).ekle(d);
    Eksen& eb = bos_eksen(b, 0, 288, 0, 144);
    for (std::int64_t k = 0; k < d.adet; ++k)
        eb.ekle(Resim{.resim = d.resim, .konum = yer(k), .zoom = d.zoom, .alfa = d.alfa, .zorder = d.zorder});
    return {ciz(a, dpi), ciz(b, dpi)};
}

}  // namespace

// A short run is drawn copy by copy at the exact places: the same pixels as separate pictures.
TEST(ResimDizisi, AzKopyaTekTekCizilenlerleAyni) {
    const ResimDizisi d{.resim = desenli_resim(), .ilk = {30.37, 70.21}, .adim = {9.13, 0.5}, .adet = 30, .zoom = 0.25};
    for (double dpi : {72.0, 100.0, 300.0}) {
        const auto [dizi, tek] = dizi_ve_tek_tek(d, dpi, [&](std::int64_t k) { return d.ilk + d.adim * double(k); });
        EXPECT_EQ(dizi, tek) << dpi;
        EXPECT_GT(murekkep(dizi), 1000) << dpi;
    }
}

// A long run is drawn from one scaled copy: where the copies' corners lie on whole pixels it is
// pixel for pixel what separate pictures give, overlapping and half transparent as they are.
TEST(ResimDizisi, CokKopyaTamPikselde) {
    // At 72 dpi a data unit is a pixel; corners at whole pixels, 25 x 25 and 25.37 x 25.37 pixels.
    for (double zoom : {0.25, 0.2537}) {
        const double yarim = 50 * zoom;
        const ResimDizisi d{.resim = desenli_resim(), .ilk = {20 + yarim, 144 - 61 - yarim}, .adim = {3, 0},
                            .adet = 80, .zoom = zoom};
        const auto [dizi, tek] = dizi_ve_tek_tek(d, 72, [&](std::int64_t k) { return d.ilk + d.adim * double(k); });
        EXPECT_EQ(dizi, tek) << zoom;
    }
}

// Elsewhere each copy is the one a separate picture gives with its corner moved to the nearest
// whole pixel: at most half a pixel off, and looking the same.
TEST(ResimDizisi, CokKopyaEnYakinPiksele) {
    const ResimDizisi d{.resim = desenli_resim(), .ilk = {20.3, 70.77}, .adim = {2.71, 0.13}, .adet = 90, .zoom = 0.2537};
    const double w = 100 * d.zoom;
    const auto [dizi, tek] = dizi_ve_tek_tek(d, 72, [&](std::int64_t k) {
        const QPointF m = d.ilk + d.adim * double(k);  // the centre; pixels are data units, y up
        const double sol = std::round(m.x() - w / 2), ust = std::round(144 - m.y() - w / 2);
        return QPointF(sol + w / 2, 144 - ust - w / 2);
    });
    EXPECT_EQ(dizi, tek);
    // And the unmoved copies differ only by that sub-pixel shift: little ink moves.
    const auto [_, tam] = dizi_ve_tek_tek(d, 72, [&](std::int64_t k) { return d.ilk + d.adim * double(k); });
    EXPECT_NEAR(murekkep(dizi), murekkep(tam), 0.01 * murekkep(tam));
}

// 10^9 copies in a row: bounded by the pixels along the row (one copy a pixel), not by the count.
TEST(ResimDizisi, MilyarKopyaPikselBasinaBirKez) {
    QImage kirmizi(100, 100, QImage::Format_ARGB32);
    kirmizi.fill(Qt::red);
    Figur f(10, 3);
    Eksen& ax = bos_eksen(f, 0, 1e9 + 1, 0, 2);
    ax.ekle(ResimDizisi{.resim = kirmizi, .ilk = {1, 1}, .adim = {1, 0}, .adet = 1'000'000'000, .zoom = 0.25});
    std::int64_t cizim = 0;
    const QImage r = ciz(f, 100, &cizim);
    EXPECT_LE(cizim, r.width() + 2);  // a copy for each pixel from the first centre to the last
    EXPECT_GE(cizim, r.width() - 30);
    // One red band 25 points high across the whole width.
    const QRect k = renk_alani(r, renk("red"), 20);
    EXPECT_NEAR(k.width(), r.width(), 20);
    EXPECT_NEAR(k.height(), 25 * 100 / 72.0, 2);
}

// A line broken by NaN points: its pieces look exactly as separate lines, each dashed from its start.
TEST(Cizgi, NaNIleBolunenParcalarAyriCizgilerGibi) {
    Figur a(4, 2), b(4, 2);
    Eksen& ea = bos_eksen(a, 0, 10, 0, 5);
    Eksen& eb = bos_eksen(b, 0, 10, 0, 5);
    Cizgi butun{.renk = renk("#D3D3D3"), .kalinlik_pt = 0.8, .stil = CizgiStili::kesikli};
    for (int x = 1; x <= 9; ++x) {
        const std::vector<QPointF> parca = {{x + 0.13, 0.5}, {x + 0.13, 0.5 + 0.43 * x}};
        if (x > 1) butun.noktalar.emplace_back(qQNaN(), qQNaN());
        butun.noktalar.insert(butun.noktalar.end(), parca.begin(), parca.end());
        Cizgi tek = butun;
        tek.noktalar = parca;
        eb.ekle(tek);
    }
    ea.ekle(butun);
    for (double dpi : {100.0, 300.0}) {
        const QImage r = ciz(a, dpi);
        EXPECT_EQ(r, ciz(b, dpi)) << dpi;
        EXPECT_GT(murekkep(r), 20 * dpi / 100) << dpi;  // light grey: each pixel counts a little
    }
}
