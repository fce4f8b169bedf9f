#include "common/piktogram_olcegi.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

struct OlcekDurumu {
    double birim;
    std::vector<double> adetler;
    std::vector<double> sayilar;  // figures of each row
    bool olcekli;
    const char* not_birimi;
    std::vector<const char*> tikler;  // every x tick label, in order
};

void PrintTo(const OlcekDurumu& d, std::ostream* o) {
    *o << "birim " << d.birim << ", adetler";
    for (double a : d.adetler) *o << ' ' << a;
}

std::vector<std::string> yazilar(const std::vector<QString>& v) {
    std::vector<std::string> l;
    for (const QString& s : v) l.push_back(s.toStdString());
    return l;
}

std::vector<std::string> yazilar(const std::vector<const char*>& v) { return {v.begin(), v.end()}; }

class Olcek : public ::testing::TestWithParam<OlcekDurumu> {};

}  // namespace

// Rows are counted from the decimals typed, not from their binary approximations, and a unit that
// is not whole is named as typed, in the note and in k x unit on every tick.
TEST_P(Olcek, SayilarNotVeTikler) {
    const OlcekDurumu& d = GetParam();
    const PiktogramOlcegi olcek(d.birim, d.adetler, {100, 40});
    EXPECT_EQ(olcek.sayilar(), d.sayilar);
    EXPECT_EQ(olcek.olcekli(), d.olcekli);
    EXPECT_EQ(olcek.birim_notu().toStdString(), d.not_birimi);
    EXPECT_EQ(yazilar(olcek.tik_etiketleri(1000)), yazilar(d.tikler));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Olcek,
    ::testing::Values(
        // Binary quotients just short of a whole number: 6.999..., 2.999..., 29.999...
        OlcekDurumu{0.1, {0.7, 0.3, -0.7}, {7, 3, -7}, false, "0.1",
                    {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        OlcekDurumu{0.2, {0.6}, {3}, false, "0.2", {"0.2", "0.4", "0.6"}},
        OlcekDurumu{0.05, {1.15, 0.1}, {23, 2}, false, "0.05",
                    {"0.05", "0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.55", "0.6",
                     "0.65", "0.7", "0.75", "0.8", "0.85", "0.9", "0.95", "1", "1.05", "1.1", "1.15"}},
        OlcekDurumu{1e-05, {0.00005}, {5}, false, "1e-05", {"1e-05", "2e-05", "3e-05", "4e-05", "5e-05"}},
        OlcekDurumu{0.5, {3, 2.5}, {6, 5}, false, "0.5", {"0.5", "1", "1.5", "2", "2.5", "3"}},
        OlcekDurumu{2.5, {7}, {2}, false, "2.5", {"2.5", "5"}},
        OlcekDurumu{-0.5, {-2}, {4}, false, "-0.5", {"-0.5", "-1", "-1.5", "-2"}},
        // Whole units are written as before: all digits, no point.
        OlcekDurumu{2, {7, 4}, {3, 2}, false, "2", {"2", "4", "6"}},
        OlcekDurumu{1e20, {3e20}, {3}, false, "100000000000000000000",
                    {"100000000000000000000", "200000000000000000000", "300000000000000000000"}},
        OlcekDurumu{1, {0, -4}, {0, -4}, false, "1", {}},
        // 10.1 is 101 tenths, one past the rows drawn as typed (binary division gives 100.99...).
        OlcekDurumu{0.1, {10.1}, {20}, true, "0.5",
                    {"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5",
                     "8", "8.5", "9", "9.5", "10"}}));

// Thirty tenths are thirty figures, and the hundredth tenth is still drawn as typed.
TEST(OlcekSiniri, OndaBirlerSayilir) {
    const PiktogramOlcegi otuz(0.1, {3}, {100, 40});
    EXPECT_EQ(otuz.sayilar(), std::vector<double>{30});
    const auto tikler = otuz.tik_etiketleri(1000);
    ASSERT_EQ(tikler.size(), 30u);
    EXPECT_EQ(tikler[2].toStdString(), "0.3");
    EXPECT_EQ(tikler[29].toStdString(), "3");
    const PiktogramOlcegi yuz(0.1, {10}, {100, 40});
    EXPECT_FALSE(yuz.olcekli());
    EXPECT_EQ(yuz.en_uzun(), 100);
}

// A unit that reads as infinite leaves every row empty; it has no whole part to name.
TEST(OlcekSiniri, SonsuzBirimSatirsizNotsuz) {
    const double inf = std::numeric_limits<double>::infinity();
    const PiktogramOlcegi olcek(inf, {5, -5}, {100, 40});
    EXPECT_EQ(olcek.en_uzun(), 0);
    EXPECT_TRUE(olcek.tik_etiketleri(1000).empty());
    EXPECT_THROW(olcek.birim_notu(), SayiHatasi);
}

// Both pictographs refuse a row through this one check, so they report the same kind and text.
TEST(OlcekSiniri, BolunemeyenSatirlar) {
    try {
        PiktogramOlcegi::bolumu_denetle(3, 0.0);
        ADD_FAILURE() << "a zero unit must be refused";
    } catch (const SayiHatasi& h) {
        EXPECT_STREQ(h.what(), "float division by zero");
    }
    EXPECT_THROW(PiktogramOlcegi::bolumu_denetle(0, -0.0), SayiHatasi);
    EXPECT_THROW(PiktogramOlcegi::bolumu_denetle(1e300, 1e-300), SayiHatasi);
    EXPECT_NO_THROW(PiktogramOlcegi::bolumu_denetle(0.7, 0.1));
    EXPECT_NO_THROW(PiktogramOlcegi::bolumu_denetle(5, std::numeric_limits<double>::infinity()));
}
