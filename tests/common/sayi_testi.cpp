/*
 * Tests the number helpers: reading decimals and whole numbers from typed text, truncating toward
 * zero, and writing doubles both in shortest round-trip form and in an axis form without a
 * trailing point.
 */
#include "common/sayilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// An empty beklenen means the text must be refused, not read as zero.
struct OndalikDurumu {
    const char* metin;
    std::optional<double> beklenen;
};
}  // namespace

// In these cases white space around the number is ignored, a single underscore between digits is
// accepted, a comma is refused, out-of-range values become infinite or zero, and spelled-out
// infinities are read.
TEST(Sayilar, OndalikOkuma) {
    const double inf = std::numeric_limits<double>::infinity();
    const OndalikDurumu durumlar[] = {
        {"3", 3.0},        {" 2.5 ", 2.5},     {"\t-1e3\n", -1000.0}, {"+7", 7.0},     {".5", 0.5},
        {"5.", 5.0},       {"1E2", 100.0},     {"1_000", 1000.0},     {"1e400", inf},  {"-1e400", -inf},
        {"1e-400", 0.0},   {"inf", inf},       {"-Infinity", -inf},   {"3,5", {}},     {"", {}},
        {"   ", {}},       {"abc", {}},        {"1__0", {}},          {"_1", {}},      {"1e", {}},
        {".", {}},         {"1 2", {}},        {"١٢", {}},
    };
    for (const auto& d : durumlar) {
        const auto sonuc = ondalik_oku(QString::fromUtf8(d.metin));
        ASSERT_EQ(sonuc.has_value(), d.beklenen.has_value()) << d.metin;
        if (d.beklenen) {
            EXPECT_EQ(*sonuc, *d.beklenen) << d.metin;
        }
    }
    // NaN never compares equal to itself, so it is checked with isnan instead of being put in the
    // table.
    EXPECT_TRUE(std::isnan(*ondalik_oku(QStringLiteral("NaN"))));
}

// Values beyond long long are expected to clamp to its limits instead of being refused.
TEST(Sayilar, TamSayiOkuma) {
    const std::pair<const char*, std::optional<long long>> durumlar[] = {
        {"12", 12},      {" -3 ", -3},   {"+0", 0},  {"1_2", 12}, {"3.5", {}}, {"", {}},
        {"  ", {}},      {"1e3", {}},    {"-", {}},  {"1__2", {}}, {"x1", {}},
        {"99999999999999999999", std::numeric_limits<long long>::max()},
        {"-99999999999999999999", std::numeric_limits<long long>::min()},
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(tam_sayi_oku(QString::fromUtf8(metin)), beklenen) << metin;
}

TEST(Sayilar, SifiraDogruKesme) {
    EXPECT_EQ(sifira_dogru_kes(3.9), 3);
    EXPECT_EQ(sifira_dogru_kes(-3.9), -3);
    EXPECT_EQ(sifira_dogru_kes(1e300), std::numeric_limits<long long>::max());
    // Infinity and NaN have no whole part, so they raise SayiHatasi rather than clamping.
    EXPECT_THROW(sifira_dogru_kes(std::numeric_limits<double>::infinity()), SayiHatasi);
    EXPECT_THROW(sifira_dogru_kes(std::nan("")), SayiHatasi);
}

// Whole values keep ".0" (100.0), and exponent form carries a sign and at least two digits (1e-05,
// 1e+16).
TEST(Sayilar, KisaYazimGeriOkunur) {
    const std::pair<double, const char*> durumlar[] = {
        {0.1, "0.1"},     {1e-05, "1e-05"},  {0.0001, "0.0001"},  {1e16, "1e+16"},
        {2.5, "2.5"},     {100.0, "100.0"},  {-0.5, "-0.5"},      {1.2345678901234568e17, "1.2345678901234568e+17"},
        {123.456, "123.456"}, {1e22, "1e+22"}, {5e-324, "5e-324"}, {0.0, "0.0"},
    };
    for (const auto& [x, beklenen] : durumlar) EXPECT_EQ(kisa_yaz(x).toStdString(), beklenen);
}

// sayi_yaz differs from kisa_yaz only for whole values, which lose the ".0".
TEST(Sayilar, EksenYazimiTamSayilardaNoktasiz) {
    EXPECT_EQ(sayi_yaz(3.0).toStdString(), "3");
    EXPECT_EQ(sayi_yaz(-2.0).toStdString(), "-2");
    EXPECT_EQ(sayi_yaz(2.5).toStdString(), "2.5");
    EXPECT_EQ(sayi_yaz(1e-05).toStdString(), "1e-05");
}
