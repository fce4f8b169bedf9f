/*
 * Checks the static tally drawing of CeteleTablosuTezgahi against what a recording Tuval captures.
 * ciz runs cetele_ciz_dinamik at a fixed point and turns each recorded line into a Cizgi; the
 * helpers then split vertical strokes from horizontal fifths and compare their positions, colours
 * and widths. The tests cover which values become counts, grouping in fives, wrapping at 35 marks
 * a line for 7.5 cm, narrow widths, clipping at the page bottom, and the stroke state the canvas
 * keeps afterwards. The row-count and cell-height functions are checked against the same 0.7 cm
 * line pitch.
 */
#include "common/pdf/tuval.h"
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include <QColor>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The tally marks read back as line segments from the recording canvas.

namespace {

constexpr double X = 10.3 * cm;
constexpr double Y = 20 * cm;
// The worksheet's width for the tally column; seven groups fit on one line at this width.
constexpr double MAX_W = 7.5 * cm;
constexpr double EPS = 1e-6;

// One recorded segment. Every stroke is vertical, so any segment that is not vertical is taken as
// a red fifth.
struct Cizgi {
    double x1, y1, x2, y2;
    QColor renk;
    double kalinlik;
    bool dikey() const { return std::abs(x1 - x2) < EPS; }
};

// A canvas passed in by the caller lets a test read the stroke colour and width left behind after
// drawing; otherwise a local canvas is used and then dropped. Only line records are returned, in
// drawing order.
std::vector<Cizgi> ciz(const QVariant& adet, double max_w = MAX_W, double y = Y, Tuval* disaridan = nullptr) {
    Tuval yerel;
    Tuval& t = disaridan ? *disaridan : yerel;
    t.kaydi_ac();
    CeteleTablosuTezgahi::cetele_ciz_dinamik(t, X, y, adet, max_w);
    std::vector<Cizgi> l;
    for (const auto& k : t.kayitlar(TuvalKaydiTuru::cizgi))
        l.push_back({k.cizgi.x1(), k.cizgi.y1(), k.cizgi.x2(), k.cizgi.y2(), k.cizgi_rengi, k.cizgi_kalinligi});
    return l;
}

std::vector<Cizgi> dikeyler(const std::vector<Cizgi>& l) {
    std::vector<Cizgi> s;
    std::copy_if(l.begin(), l.end(), std::back_inserter(s), [](const Cizgi& c) { return c.dikey(); });
    return s;
}
std::vector<Cizgi> kirmizilar(const std::vector<Cizgi>& l) {
    std::vector<Cizgi> s;
    std::copy_if(l.begin(), l.end(), std::back_inserter(s), [](const Cizgi& c) { return !c.dikey(); });
    return s;
}

// A stroke of line k (base Y - 0.7 k cm) at X + dx cm.
void cubuk_bekle(const Cizgi& c, double dx_cm, int k, double y = Y) {
    const double taban = y - k * 0.7 * cm;
    EXPECT_NEAR(c.x1, X + dx_cm * cm, EPS);
    EXPECT_NEAR(c.x2, X + dx_cm * cm, EPS);
    EXPECT_NEAR(std::min(c.y1, c.y2), taban + 0.15 * cm, EPS);
    EXPECT_NEAR(std::max(c.y1, c.y2), taban + 0.65 * cm, EPS);
    EXPECT_EQ(c.renk, QColor("black"));
    EXPECT_DOUBLE_EQ(c.kalinlik, 1.1);
}

// The red fifth of a group whose first stroke stands at X + dx cm, on line k.
void besinci_bekle(const Cizgi& c, double dx_cm, int k) {
    const double taban = Y - k * 0.7 * cm;
    // The fifth starts 0.12 cm left of the first stroke and ends 0.62 cm right of it, past the
    // fourth stroke at dx + 0.54 cm.
    EXPECT_NEAR(std::min(c.x1, c.x2), X + (dx_cm - 0.12) * cm, EPS);
    EXPECT_NEAR(std::max(c.x1, c.x2), X + (dx_cm + 0.62) * cm, EPS);
    EXPECT_NEAR(c.y1, taban + 0.4 * cm, EPS);
    EXPECT_NEAR(c.y2, taban + 0.4 * cm, EPS);
    EXPECT_EQ(c.renk, QColor("red"));
    EXPECT_DOUBLE_EQ(c.kalinlik, 1.5);
}

// Line index of a segment by its height.
int satiri(const Cizgi& c) { return static_cast<int>(std::lround((Y - std::min(c.y1, c.y2)) / (0.7 * cm) + 0.3)); }

TEST(CeteleCizgileri, SayiOlmayanlarHicbirSeyCizmezVeTuvaleDokunmaz) {
    for (const QVariant& adet : {QVariant(0), QVariant(-3), QVariant(QStringLiteral("abc")), QVariant(QString()),
                                 QVariant(QStringLiteral("3.5")), QVariant(QStringLiteral("1,5")), QVariant(),
                                 QVariant(std::nan("")), QVariant(-2.5)}) {
        Tuval t;
        t.set_stroke_color(QColor("blue"));
        t.set_line_width(3);
        // Each of these values (zero, negatives, non-numeric or fractional text, empty text, null,
        // NaN, a negative double) must record nothing and leave the stroke settings as they were.
        const auto l = ciz(adet, MAX_W, Y, &t);
        EXPECT_TRUE(l.empty()) << adet.toString().toStdString();
        // What the canvas holds afterwards shows on the next line drawn.
        t.line(0, 0, 1, 1);
        const auto son = t.kayitlar(TuvalKaydiTuru::cizgi).back();
        EXPECT_EQ(son.cizgi_rengi, QColor("blue"));
        EXPECT_DOUBLE_EQ(son.cizgi_kalinligi, 3);
    }
}

TEST(CeteleCizgileri, SayiyaDonenDegerler) {
    struct Durum {
        QVariant adet;
        int isaret;
    };
    // Strings are trimmed of ordinary, ideographic and no-break spaces and may start with +.
    // Underscores, exponents, "inf" and a zero-width space make them zero. A double is cut toward
    // zero, so 9.99 gives 9 marks.
    for (const auto& d : std::vector<Durum>{{QVariant(QStringLiteral(" 12 ")), 12},
                                            {QVariant(QStringLiteral("+7")), 7},
                                            {QVariant(QStringLiteral("\u3000" "8" "\u00a0")), 8},
                                            {QVariant(QStringLiteral("1_2")), 0},
                                            {QVariant(QStringLiteral("1e1")), 0},
                                            {QVariant(QStringLiteral("inf")), 0},
                                            {QVariant(QStringLiteral("\u200b" "6")), 0},
                                            {QVariant(3.5), 3},
                                            {QVariant(9.99), 9},
                                            {QVariant(7LL), 7}}) {
        const auto l = ciz(d.adet);
        // Each full five is one horizontal fifth plus four strokes, so 12 marks give 2 fifths and
        // 10 vertical strokes.
        const int beklenen_kirmizi = d.isaret / 5;
        EXPECT_EQ(static_cast<int>(kirmizilar(l).size()), beklenen_kirmizi) << d.adet.toString().toStdString();
        EXPECT_EQ(static_cast<int>(dikeyler(l).size()), d.isaret - beklenen_kirmizi) << d.adet.toString().toStdString();
    }
}

TEST(CeteleCizgileri, DortCubuk) {
    const auto l = ciz(4);
    ASSERT_EQ(l.size(), 4u);
    // Strokes are 0.18 cm apart, so the fourth stands at X + 0.54 cm.
    for (int i = 0; i < 4; ++i) cubuk_bekle(l[i], 0.18 * i, 0);
}

TEST(CeteleCizgileri, BesinciDortCubugunUstundenGecer) {
    const auto l = ciz(5);
    ASSERT_EQ(l.size(), 5u);
    for (int i = 0; i < 4; ++i) cubuk_bekle(l[i], 0.18 * i, 0);
    besinci_bekle(l[4], 0, 0);  // drawn last, over the strokes
}

TEST(CeteleCizgileri, OnIkiTekSatirdaVeTuvalSiyahKalir) {
    Tuval t;
    const auto l = ciz(12, MAX_W, Y, &t);
    ASSERT_EQ(l.size(), 12u);
    besinci_bekle(l[4], 0, 0);
    // A group takes 1.07 cm including its gap. The second group therefore starts at 1.07 cm, and
    // the two leftover strokes stand at 2.14 and 2.32 cm.
    for (int i = 0; i < 4; ++i) cubuk_bekle(l[5 + i], 1.07 + 0.18 * i, 0);
    besinci_bekle(l[9], 1.07, 0);
    cubuk_bekle(l[10], 2.14, 0);
    cubuk_bekle(l[11], 2.32, 0);
    // The canvas keeps the settings of the last mark drawn; after a plain stroke they are black at
    // 1.1.
    t.line(0, 0, 1, 1);
    EXPECT_EQ(t.kayitlar(TuvalKaydiTuru::cizgi).back().cizgi_rengi, QColor("black"));
    EXPECT_DOUBLE_EQ(t.kayitlar(TuvalKaydiTuru::cizgi).back().cizgi_kalinligi, 1.1);
}

// Ten marks end on a fifth, so the settings left behind are red at 1.5.
TEST(CeteleCizgileri, BesinciIleBitenTuvaliKirmiziBirakir) {
    Tuval t;
    ciz(10, MAX_W, Y, &t);
    t.line(0, 0, 1, 1);
    EXPECT_EQ(t.kayitlar(TuvalKaydiTuru::cizgi).back().cizgi_rengi, QColor("red"));
    EXPECT_DOUBLE_EQ(t.kayitlar(TuvalKaydiTuru::cizgi).back().cizgi_kalinligi, 1.5);
}

// Marks per line k for the worksheet's 7.5 cm: 35 to a line, whole groups only.
TEST(CeteleCizgileri, SatirlaraBolunme) {
    struct Durum {
        int adet;
        std::vector<int> satirda;  // marks on line 0, 1, 2 ...
    };
    for (const auto& d : std::vector<Durum>{{35, {35}}, {36, {35, 1}}, {40, {35, 5}}, {71, {35, 35, 1}}}) {
        const auto l = ciz(d.adet);
        std::vector<int> sayim(d.satirda.size(), 0);
        for (const auto& c : l) {
            const int k = satiri(c);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, static_cast<int>(sayim.size())) << "adet " << d.adet;
            ++sayim[k];
        }
        EXPECT_EQ(sayim, d.satirda) << "adet " << d.adet;
        // Every line starts again at x; a full line ends 7.04 cm right of it.
        double en_sag = 0;
        for (const auto& c : l) en_sag = std::max({en_sag, c.x1, c.x2});
        EXPECT_NEAR(en_sag, X + 7.04 * cm, EPS);
    }
    const auto l36 = ciz(36);
    cubuk_bekle(l36.back(), 0, 1);
    const auto l40 = kirmizilar(ciz(40));
    besinci_bekle(l40.back(), 0, 1);
}

TEST(CeteleCizgileri, DarGenislikteHerSatirBirGrup) {
    // Any width smaller than one group, even a negative one, still fits one group per line rather
    // than none, so 12 marks take three lines.
    for (double max_w : {0.5 * cm, 0.2 * cm, -3 * cm}) {
        const auto l = ciz(12, max_w);
        ASSERT_EQ(l.size(), 12u);
        besinci_bekle(l[4], 0, 0);
        besinci_bekle(l[9], 0, 1);
        cubuk_bekle(l[10], 0, 2);
        cubuk_bekle(l[11], 0.18, 2);
    }
}

// A typo of a billion marks: only what lies on the page is drawn.
TEST(CeteleCizgileri, DevSayiSayfaDisinaCizmez) {
    Tuval t;
    const auto l = ciz(QVariant(1000000000LL), MAX_W, Y, &t);
    ASSERT_FALSE(l.empty());
    int en_alt_satir = 0;
    for (const auto& c : l) {
        EXPECT_GE(std::max(c.y1, c.y2), 0.0);
        EXPECT_LE(std::min(c.y1, c.y2), t.yukseklik());
        en_alt_satir = std::max(en_alt_satir, satiri(c));
    }
    // Full lines down to the bottom edge: line k has its base 0.7 k cm below Y.
    const int gorunen = static_cast<int>(std::floor((Y + 0.65 * cm) / (0.7 * cm))) + 1;
    EXPECT_EQ(en_alt_satir, gorunen - 1);
    EXPECT_EQ(static_cast<int>(l.size()), gorunen * 35);
    // The canvas ends as the billionth mark (a fifth) leaves it.
    t.line(0, 0, 1, 1);
    EXPECT_EQ(t.kayitlar(TuvalKaydiTuru::cizgi).back().cizgi_rengi, QColor("red"));
    // Nothing at all for marks that start below the page.
    EXPECT_TRUE(ciz(QVariant(1000000000LL), MAX_W, -1 * cm).empty());
    // A count too large for a 64-bit integer, given as text, also draws nothing when the start is
    // already below the page.
    EXPECT_TRUE(ciz(QStringLiteral("99999999999999999999999"), MAX_W, -1 * cm).empty());
}

TEST(CeteleCizgileri, SatirSayisiVeHucreYuksekligi) {
    struct Durum {
        long long adet;
        long long satir;
        double yukseklik_cm;
    };
    for (const auto& d : std::vector<Durum>{{-30, 0, 0.7},
                                            {0, 0, 0.7},
                                            {1, 1, 0.7},
                                            {25, 1, 0.7},
                                            {35, 1, 0.7},
                                            {36, 2, 1.4},
                                            {51, 2, 1.4},
                                            {70, 2, 1.4},
                                            {71, 3, 2.1},
                                            {1000000000LL, 28571429, 28571429 * 0.7}}) {
        // At 7.5 cm the line count is the number of marks divided by 35, rounded up; zero and
        // negative counts give 0 lines. A billion marks give 28571428.57, so 28571429 lines.
        EXPECT_EQ(CeteleTablosuTezgahi::cetele_satir_sayisi(d.adet, MAX_W), d.satir) << d.adet;
        // The cell keeps one line's 0.7 cm even with no marks, and otherwise grows 0.7 cm per
        // line. The tolerance scales with the height because the largest case is about 20 million
        // cm.
        EXPECT_NEAR(CeteleTablosuTezgahi::hucre_yuksekligi(d.adet), d.yukseklik_cm * cm, 1e-6 * d.yukseklik_cm)
            << d.adet;
    }
}

}  // namespace
