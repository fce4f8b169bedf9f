/*
 * Tests the chart drawn by grafik_ciz by inspecting the Figur held by the FigurWidget in
 * canvas_frame, not its pixels. Each bar stands at its label's position. Its height is the rank of
 * its count among the distinct counts, 1 for the smallest, and the y axis labels ticks 1..n with
 * those distinct counts. The cases fix how counts are parsed and printed, the axis ranges, arrows,
 * guide lines, styling, bar colors, errors on non-numeric counts, and PNG output when a path is
 * given.
 */
#include "tests/sutun/sutun_yardim.h"

#include "workbenches/sutun/sutun_grafik.h"

#include "common/arayuz.h"
#include "common/grafik/figur_widget.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

using namespace grafik;

namespace {

// Copies every draw item of type T from the axis, in draw order, by testing each variant item with
// get_if.
template <typename T>
std::vector<T> cizimler(const Eksen& ax) {
    std::vector<T> l;
    for (const Cizim& c : ax.cizimler())
        if (const T* t = std::get_if<T>(&c)) l.push_back(*t);
    return l;
}

}  // namespace

class SutunGrafikTesti : public SutunTesti {
protected:
    // Draws into the window and returns the figure the chart area shows.
    const Figur& ciz() {
        p->grafik_ciz();
        auto* w = p->canvas_frame->findChild<FigurWidget*>();
        // A test that expects a chart fails with this error rather than using a null widget.
        if (!w) throw std::runtime_error("no chart shown");
        return w->figur();
    }
    static std::vector<double> yukseklikler(const Eksen& ax) {
        std::vector<double> l;
        for (const Cubuk& c : cizimler<Cubuk>(ax)) l.push_back(c.yukseklik);
        return l;
    }
};

// One case: label text, typed counts, expected bar heights (ranks) and bar x positions, expected y
// tick labels, and the expected y and x ranges.
struct DuzeyDurumu {
    const char* etiketler;
    QStringList adetler;
    std::vector<double> yukseklikler;
    std::vector<double> cubuk_x;
    QStringList tik_etiketleri;
    std::pair<double, double> y_araligi;
    std::pair<double, double> x_araligi;
};

TEST_F(SutunGrafikTesti, DuzeylerTiklerVeAraliklar) {
    // Examples: 5,3,5,10 have distinct values 3,5,10, so the heights are 2,1,2,3, and the y range
    // is 0 to n+1 = 4. An empty count reads as 0. Equal values written differently (4, 4.0, 04)
    // merge into one level. Labels print shortest: 2.50 as 2.5, 1e3 as 1000, 007 as 7, 0.00001 as
    // 1e-05, and -0 as 0. The x range runs from -1 to the number of labels.
    const DuzeyDurumu durumlar[] = {
        {"A,B,C,D", {"5", "3", "5", "10"}, {2, 1, 2, 3}, {0, 1, 2, 3}, {"3", "5", "10"}, {0, 4}, {-1, 4}},
        {"A,B,C", {"2.5", "", "7"}, {2, 1, 3}, {0, 1, 2}, {"0", "2.5", "7"}, {0, 4}, {-1, 3}},
        {"A,B,C", {"4", "4.0", "04"}, {1, 1, 1}, {0, 1, 2}, {"4"}, {0, 2}, {-1, 3}},
        {"A,B,C", {"2.50", "1e3", "007"}, {1, 3, 2}, {0, 1, 2}, {"2.5", "7", "1000"}, {0, 4}, {-1, 3}},
        {"A,B", {"-2", "3"}, {1, 2}, {0, 1}, {"-2", "3"}, {0, 3}, {-1, 2}},
        {"A", {" 7 "}, {1}, {0}, {"7"}, {0, 2}, {-1, 1}},
        {"A,B", {"1000000000", "0.00001"}, {2, 1}, {0, 1}, {"1e-05", "1000000000"}, {0, 3}, {-1, 2}},
        {"A,B", {"0.25", "-0"}, {2, 1}, {0, 1}, {"0", "0.25"}, {0, 3}, {-1, 2}},
        // Whole counts keep all their digits, however large.
        {"A,B,C,D",
         {"1e16", "12345678901234567890", "-1e16", "9999999999999998"},
         {3, 4, 1, 2},
         {0, 1, 2, 3},
         {"-10000000000000000", "9999999999999998", "10000000000000000", "12345678901234567168"},
         {0, 5},
         {-1, 4}},
        {"A,B", {"1e22", "2.5e16"}, {2, 1}, {0, 1}, {"25000000000000000", "10000000000000000000000"}, {0, 3}, {-1, 2}},
        // A twice: one position, both bars read the last A row; the range still counts 3 labels.
        {"A,B,A", {"1", "2", "3"}, {2, 1, 2}, {0, 1, 0}, {"2", "3"}, {0, 3}, {-1, 3}},
    };
    for (const DuzeyDurumu& d : durumlar) {
        // Each case's labels and counts are named in any failure message.
        SCOPED_TRACE(d.etiketler + (": " + d.adetler.join("|")).toStdString());
        satirlar(d.etiketler, d.adetler);
        const Eksen& ax = *ciz().eksen_ptr();
        EXPECT_EQ(yukseklikler(ax), d.yukseklikler);
        std::vector<double> xler;
        for (const Cubuk& c : cizimler<Cubuk>(ax)) xler.push_back(c.x);
        EXPECT_EQ(xler, d.cubuk_x);
        std::vector<double> beklenen_tikler;
        // The expected ticks are 1..n, where n is the number of distinct counts.
        for (int k = 1; k <= d.tik_etiketleri.size(); ++k) beklenen_tikler.push_back(k);
        EXPECT_EQ(ax.y.tikler, beklenen_tikler);
        EXPECT_EQ(QStringList(ax.y.tik_etiketleri.begin(), ax.y.tik_etiketleri.end()), d.tik_etiketleri);
        EXPECT_EQ(ax.y_araligi(), d.y_araligi);
        EXPECT_EQ(ax.x_araligi(), d.x_araligi);
    }
}

TEST_F(SutunGrafikTesti, CubuklarOklarVeKilavuzlar) {
    satirlar("Elma, Armut, Çilek, Üzüm", {"3", "5", "5", "8"});
    p->entry_x_eksen->setText("Meyveler");
    p->entry_y_eksen->setText("Öğrenci Sayısı");
    const Figur& f = ciz();
    // The figure is 9 by 5 inches.
    EXPECT_EQ(f.genislik_inc(), 9);
    EXPECT_EQ(f.yukseklik_inc(), 5);
    const Eksen& ax = *f.eksen_ptr();

    for (const Cubuk& c : cizimler<Cubuk>(ax)) {
        EXPECT_EQ(c.genislik, 0.8);
        EXPECT_EQ(c.taban, 0);
        EXPECT_EQ(c.kenar, QColor(Qt::black));
        EXPECT_EQ(c.kenar_kalinlik_pt, 1.5);
        EXPECT_EQ(c.zorder, 3);
    }
    const auto oklar = cizimler<Ok>(ax);
    ASSERT_EQ(oklar.size(), 2u);
    EXPECT_EQ(oklar[0].bas, QPointF(-0.7, 0));
    // For 3,5,5,8 there are three distinct counts, so the y range top is 3 + 1 = 4.
    EXPECT_EQ(oklar[0].uc, QPointF(-0.7, 4));  // value axis to the top of the range (d = 3)
    EXPECT_EQ(oklar[1].bas, QPointF(-0.7, 0));
    // The last bar is at x 3, so its right edge is 3 + 0.4, and the arrow ends at 3.4 + 0.6 = 4.
    EXPECT_EQ(oklar[1].uc, QPointF(4, 0));  // 0.6 right of the last bar's right edge
    for (const Ok& o : oklar) {
        EXPECT_EQ(o.stil, OkStili::basit);
        // Head and body sizes are stored in units of olcek_pt, and their product gives a 10 pt
        // head and a 0.2 pt body.
        EXPECT_NEAR(o.bas_uzunlugu * o.olcek_pt, 10, 1e-12);
        EXPECT_NEAR(o.bas_genisligi * o.olcek_pt, 10, 1e-12);
        EXPECT_NEAR(o.govde_genisligi * o.olcek_pt, 0.2, 1e-12);
        EXPECT_EQ(o.kisalt_bas_pt, 0);
        EXPECT_EQ(o.kisalt_uc_pt, 0);
        EXPECT_EQ(o.renk, QColor(Qt::black));
        EXPECT_EQ(o.dolgu, QColor(Qt::black));
        EXPECT_EQ(o.kalinlik_pt, 1.5);
        EXPECT_EQ(o.zorder, 4);
        EXPECT_FALSE(o.kirp);
    }
    const auto kilavuzlar = cizimler<Cizgi>(ax);
    ASSERT_EQ(kilavuzlar.size(), 4u);
    // One guide per bar runs from the y arrow at x -0.7 to the bar's left edge at its height.
    // Çilek is at x 2 with width 0.8, so the guide ends at 1.6, at rank 2.
    EXPECT_EQ(kilavuzlar[2].noktalar, (std::vector<QPointF>{{-0.7, 2}, {1.6, 2}}));
    for (const Cizgi& k : kilavuzlar) {
        EXPECT_EQ(k.renk, QColor(128, 128, 128));
        EXPECT_EQ(k.stil, CizgiStili::kesikli);
        EXPECT_EQ(k.alfa, 0.5);
        EXPECT_EQ(k.kalinlik_pt, 0.8);
        EXPECT_EQ(k.zorder, 1);
    }

    // All four frame sides are hidden, and the two arrows stand in for the axes.
    for (Taraf t : {Taraf::sol, Taraf::sag, Taraf::alt, Taraf::ust}) EXPECT_FALSE(ax.kenar(t).gorunur);
    EXPECT_EQ(ax.x.tikler, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(QStringList(ax.x.tik_etiketleri.begin(), ax.x.tik_etiketleri.end()),
              (QStringList{"Elma", "Armut", "Çilek", "Üzüm"}));
    EXPECT_EQ(ax.x.tik_donme_derece, 45);
    EXPECT_EQ(ax.x.tik_yatay, YatayHiza::sag);
    EXPECT_TRUE(ax.x.tik_yazisi.kalin);
    EXPECT_EQ(ax.x.tik_yazisi.boyut_pt, 10);
    EXPECT_TRUE(ax.y.tik_yazisi.kalin);
    EXPECT_EQ(ax.y.tik_uzunlugu_pt, 0);
    EXPECT_EQ(ax.y.tik_boslugu_pt, 12);

    EXPECT_EQ(ax.x.ad, "Meyveler");
    EXPECT_EQ(ax.x.ad_yeri, AdYeri::son);
    EXPECT_EQ(ax.x.ad_yazisi.renk, QColor("#099369"));
    EXPECT_TRUE(ax.x.ad_yazisi.kalin);
    EXPECT_EQ(ax.y.ad, QStringLiteral("Öğrenci Sayısı"));
    EXPECT_EQ(ax.y.ad_yeri, AdYeri::son);
    EXPECT_EQ(ax.y.ad_donme_derece, 0.0);
    EXPECT_EQ(ax.y.ad_boslugu_pt, 15);
    EXPECT_EQ(ax.y.ad_yazisi.renk, QColor("#099369"));
    // The tight layout moved the plot area off the library's default position.
    EXPECT_NE(ax.konum.sol, Kesirler{}.sol);
}

TEST_F(SutunGrafikTesti, TekEtiketinOkVeKilavuzu) {
    satirlar("Tek", {"9"});
    const Eksen& ax = *ciz().eksen_ptr();
    const auto oklar = cizimler<Ok>(ax);
    ASSERT_EQ(oklar.size(), 2u);
    // One distinct count gives a range top of 2. The single bar at x 0 sends the x arrow to 0 +
    // 0.4 + 0.6 = 1, and its guide ends at the bar's left edge, -0.4.
    EXPECT_EQ(oklar[0].uc, QPointF(-0.7, 2));
    EXPECT_EQ(oklar[1].uc, QPointF(1, 0));
    const auto kilavuzlar = cizimler<Cizgi>(ax);
    ASSERT_EQ(kilavuzlar.size(), 1u);
    EXPECT_EQ(kilavuzlar[0].noktalar, (std::vector<QPointF>{{-0.7, 1}, {-0.4, 1}}));
}

// With up to 50 labels, every bar color comes from the pool and no two repeat. With 60 labels, bar
// k takes pool[k % 50], so bar 55 gets pool[5].
TEST_F(SutunGrafikTesti, RenklerElliyeKadarFarkliSonraHavuzSirasi) {
    for (int n : {1, 8, 50}) {
        QStringList etiketler;
        for (int i = 0; i < n; ++i) etiketler << QString("E%1").arg(i);
        satirlar(etiketler.join(","));
        QSet<QRgb> renkler;
        for (const Cubuk& c : cizimler<Cubuk>(*ciz().eksen_ptr())) {
            EXPECT_TRUE(p->renk_havuzu.contains(c.dolgu.name(), Qt::CaseInsensitive)) << c.dolgu.name().toStdString();
            renkler.insert(c.dolgu.rgb());
        }
        EXPECT_EQ(renkler.size(), n);
    }
    QStringList etiketler;
    for (int i = 0; i < 60; ++i) etiketler << QString("E%1").arg(i);
    satirlar(etiketler.join(","));
    const auto cubuklar = cizimler<Cubuk>(*ciz().eksen_ptr());
    ASSERT_EQ(cubuklar.size(), 60u);
    for (int k = 0; k < 60; ++k) EXPECT_EQ(cubuklar[k].dolgu, QColor(p->renk_havuzu[k % 50])) << k;
}

TEST_F(SutunGrafikTesti, RenklerHerCizimdeYenidenSecilir) {
    satirlar("A,B,C,D,E,F,G,H");
    std::vector<QRgb> ilk;
    for (const Cubuk& c : cizimler<Cubuk>(*ciz().eksen_ptr())) ilk.push_back(c.dolgu.rgb());
    bool farkli = false;
    // Colors for up to 50 bars are picked anew on each draw, so the test redraws up to 10 times
    // until the order differs from the first draw.
    for (int kez = 0; kez < 10 && !farkli; ++kez) {
        std::vector<QRgb> sonraki;
        for (const Cubuk& c : cizimler<Cubuk>(*ciz().eksen_ptr())) sonraki.push_back(c.dolgu.rgb());
        farkli = sonraki != ilk;
    }
    EXPECT_TRUE(farkli);
}

TEST_F(SutunGrafikTesti, SayiOlmayanAdetHataVeBosAlan) {
    // Each input fails to parse: a comma decimal, blanks only, a word, spelled non-finite values,
    // an underscore, a bare exponent, hex and a doubled sign. Each one throws and also removes the
    // chart already on screen. Only an empty field reads as 0.
    for (const char* adet : {"3,5", "   ", "üç", "nan", "inf", "-Infinity", "1_0", "1e", "0x10", "--3"}) {
        satirlar("A, B", {"2", "1"});
        p->grafik_ciz();  // a chart on screen first
        ASSERT_NE(p->canvas_frame->findChild<FigurWidget*>(), nullptr);
        adet_girisleri()[1]->setText(adet);
        EXPECT_THROW(p->grafik_ciz(), std::runtime_error) << adet;
        EXPECT_EQ(p->canvas_frame->findChild<FigurWidget*>(), nullptr) << adet;
    }
    // From the button the error is reported and the window goes on.
    CiktiYakala hata(true);
    QTest::mouseClick(buton("GRAFİK ÇİZ"), Qt::LeftButton);
    EXPECT_NE(hata.al().find("--3"), std::string::npos);
}

TEST_F(SutunGrafikTesti, EtiketYoksaAlanBosalir) {
    satirlar("A", {"1"});
    p->grafik_ciz();
    // Both an empty entry and commas only leave no labels, so the chart area is emptied.
    for (const char* girdi : {"", " , ,"}) {
        p->entry_veriler->setText(girdi);
        p->grafik_ciz();
        EXPECT_TRUE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
        // With a path nothing is written and a file already there stays as it was.
        QFile eski("eski.png");
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
        eski.close();
        p->grafik_ciz(QStringLiteral("eski.png"));
        ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
        EXPECT_EQ(eski.readAll(), QByteArray("eski"));
        eski.close();
    }
}

TEST_F(SutunGrafikTesti, SatirsizEtiketSifirSayilir) {
    satirlar("Elma, Armut", {"3", "5"});
    p->entry_veriler->setText("Elma, Armut, Kiraz");
    const Eksen& ax = *ciz().eksen_ptr();
    // Kiraz has no count row, so it counts as 0, takes rank 1 and adds tick label 0.
    EXPECT_EQ(yukseklikler(ax), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(QStringList(ax.y.tik_etiketleri.begin(), ax.y.tik_etiketleri.end()), (QStringList{"0", "3", "5"}));
    EXPECT_EQ(QStringList(ax.x.tik_etiketleri.begin(), ax.x.tik_etiketleri.end()), (QStringList{"Elma", "Armut", "Kiraz"}));

    // Before any row was built as well.
    auto* yeni = new SutunGrafigiTezgahi(ana);
    yeni->entry_veriler->setText("X, Y");
    EXPECT_NO_THROW(yeni->grafik_ciz());
    EXPECT_NE(yeni->canvas_frame->findChild<FigurWidget*>(), nullptr);
}

TEST_F(SutunGrafikTesti, PngYaziliyorPencereDegismiyor) {
    satirlar("Elma, Armut, Çilek", {"3", "5", "8"});
    p->grafik_ciz();
    FigurWidget* ekrandaki = p->canvas_frame->findChild<FigurWidget*>();
    ASSERT_NE(ekrandaki, nullptr);
    // A copy taken before the PNG draw, used for its tight bounds below.
    const Figur ekran_figuru = ekrandaki->figur();

    p->entry_veriler->setText("Elma");
    p->grafik_ciz(QStringLiteral("grafik.png"));
    // Drawing to a file leaves the chart on screen alone: the same widget still shows 3 bars even
    // though only Elma is typed.
    EXPECT_EQ(p->canvas_frame->findChild<FigurWidget*>(), ekrandaki);
    EXPECT_EQ(cizimler<Cubuk>(*ekrandaki->figur().eksen_ptr()).size(), 3u);

    QImage png("grafik.png");
    ASSERT_FALSE(png.isNull());
    // 300 dpi, cropped to the drawn content of the 9 x 5 inch figure plus 0.1 inch on each side.
    p->entry_veriler->setText("Elma, Armut, Çilek");
    p->grafik_ciz(QStringLiteral("grafik3.png"));
    QImage png3("grafik3.png");
    const QRectF siki = ekran_figuru.siki_sinir_inc();
    // The file is the tight drawn bounds plus 0.1 inch on each side, at 300 dpi. The bounds stay
    // within the 9 by 5 inch figure, so the width falls between 2400 and 2800 pixels, or 8 to
    // about 9.3 inches.
    EXPECT_NEAR(png3.width(), (siki.width() + 0.2) * 300, 1.5);
    EXPECT_NEAR(png3.height(), (siki.height() + 0.2) * 300, 1.5);
    EXPECT_GT(png3.width(), 2400);
    EXPECT_LT(png3.width(), 2800);
    EXPECT_GT(png3.height(), 1300);
    EXPECT_LT(png3.height(), 1600);
    // The padding corner is white.
    EXPECT_EQ(png3.pixelColor(0, 0), QColor(Qt::white));
}

// 200 labels with counts at the ends of the number range: one bar and one guide a label, at most
// one level a label, and every value label short whatever was typed.
TEST_F(SutunGrafikTesti, BuyukGirdilerSinirliCizimVeEtiket) {
    QStringList etiketler, adetler;
    for (int i = 0; i < 200; ++i) {
        etiketler << QString("Etiket %1").arg(i);
        // Count i is 1000000000 - i * 7919, so label 199 gets 1000000000 - 1575881 = 998424119.
        adetler << QString::number(1000000000LL - i * 7919LL);
    }
    adetler[0] = "1e308";
    adetler[1] = "1e400";  // beyond the range: infinite
    adetler[2] = "-1e400";
    adetler[3] = "0." + QString(5000, '3');
    satirlar(etiketler.join(","), adetler);
    const Eksen& ax = *ciz().eksen_ptr();
    p->grafik_ciz(QStringLiteral("buyuk.png"));
    EXPECT_EQ(cizimler<Cubuk>(ax).size(), 200u);
    EXPECT_EQ(cizimler<Cizgi>(ax).size(), 200u);
    // 200 bars, 200 guides and the two arrows make 402 items.
    EXPECT_EQ(ax.cizimler().size(), 2 * 200u + 2);  // and the two axis arrows
    EXPECT_LE(ax.y.tik_etiketleri.size(), 200u);
    // The infinite counts print as -inf and inf at the two ends of the level list.
    EXPECT_EQ(ax.y.tik_etiketleri.front(), "-inf");
    EXPECT_EQ(ax.y.tik_etiketleri.back(), "inf");
    // A whole count keeps all its digits: 1e308 is written as its 309; every other label is short.
    const auto& tikler = ax.y.tik_etiketleri;
    ASSERT_GE(tikler.size(), 2u);
    // Second from the end is the largest finite count, 1e308, which sits just below inf.
    const QString& en_buyuk = tikler[tikler.size() - 2];
    EXPECT_EQ(en_buyuk.size(), 309);
    EXPECT_TRUE(en_buyuk.startsWith(QStringLiteral("100000000000000001097906"))) << en_buyuk.toStdString();
    for (std::size_t k = 0; k + 2 < tikler.size(); ++k) EXPECT_LE(tikler[k].size(), 24) << tikler[k].toStdString();
    EXPECT_FALSE(QImage("buyuk.png").isNull());
}
