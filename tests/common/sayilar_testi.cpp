/*
 * Tests the number helpers in detail: ondalik_oku and tam_sayi_oku read typed text,
 * gruplu_tam_sayi_oku reads tally counts with underscore groups, several writers turn doubles into
 * text for axes, notes and storage, and Ondalik does exact decimal arithmetic on the shortest text
 * of a double. Reading is decided by the full decimal value, so huge mantissas and exponents never
 * overflow on the way, and signed zeros are checked as well as values.
 */
#include "common/sayilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// An empty beklenen means the text must be refused.
struct OndalikDurumu {
    const char* metin;
    std::optional<double> beklenen;
};

// Shared by the tables and checks below.
const double INF = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Sayilar, OndalikOkuma) {
    // Long mantissas whose exponent makes up for their length: the value decides, not the
    // exponent alone.
    const std::string sifirlar800 = "0." + std::string(800, '0') + "1e400";  // 1e-401
    const std::string eksi_sifirlar800 = "-" + sifirlar800;
    const std::string nokta_sifirlar800 = "." + std::string(800, '0') + "1E+400";
    // One followed by 500 zeros is 1e500; times 1e-500 that is exactly 1.
    const std::string bir_sifirlar500 = "1" + std::string(500, '0') + "e-500";
    const std::string bir_sifirlar400 = "1" + std::string(400, '0') + "e-800";  // 1e-400
    const std::string sifirlar500 = "0." + std::string(500, '0') + "1e800";     // 1e299
    // 1e-301 times 1e700 is 1e399, beyond the largest double, so the case expects infinity.
    const std::string sifirlar300 = "0." + std::string(300, '0') + "1e700";     // 1e399
    const std::string sifirlar400 = "0." + std::string(400, '0') + "1";         // 1e-401
    // 1e-31 with an exponent too large for any integer type, still expected as infinity.
    const std::string buyuk_ust = "0." + std::string(30, '0') + "1e99999999999999999999";
    const OndalikDurumu durumlar[] = {
        // The notation: sign, point, exponent, white space around.
        {"3", 3.0},          {" 2.5 ", 2.5},       {"\t-1e3\n", -1000.0}, {"+7", 7.0},       {".5", 0.5},
        {"5.", 5.0},         {"1E2", 100.0},       {"1e+2", 100.0},       {"25e-1", 2.5},    {"-0", -0.0},
        {"007", 7.0},        {"1e-320", 1e-320},   {"1.7976931348623157e308", 1.7976931348623157e308},
        // Beyond the range: infinite; below it: zero.
        {"1e400", INF},      {"-1e400", -INF},     {"1.7976931348623159e308", INF}, {"1e-400", 0.0},
        {"1e99999999999999999999", INF},
        {sifirlar800.c_str(), 0.0},   {eksi_sifirlar800.c_str(), -0.0}, {nokta_sifirlar800.c_str(), 0.0},
        {bir_sifirlar500.c_str(), 1.0}, {bir_sifirlar400.c_str(), 0.0}, {sifirlar500.c_str(), 1e299},
        {sifirlar300.c_str(), INF},   {sifirlar400.c_str(), 0.0},         {buyuk_ust.c_str(), INF},
        {"1e-99999999999999999999", 0.0}, {"-1e-99999999999999999999", -0.0}, {"0e99999999999999999999", 0.0},
        // Around the smallest subnormal (4.94e-324): what rounds to it is kept, what is below
        // half of it is zero of its sign.
        {"3e-324", 5e-324}, {"2.5e-324", 5e-324}, {"2e-324", 0.0}, {"-2e-324", -0.0}, {"-1e-400", -0.0},
        // Letters, spelled-out values, separators, other scripts: no number.
        {"inf", {}},         {"-inf", {}},         {"Infinity", {}},      {"-Infinity", {}}, {"nan", {}},
        {"NaN", {}},         {"1_0", {}},          {"1_000", {}},         {"1,5", {}},       {"3,5", {}},
        {"0x10", {}},        {"", {}},             {"   ", {}},           {"abc", {}},       {"1e", {}},
        {".", {}},           {"1 2", {}},          {"--3", {}},           {"+-3", {}},       {"1e2.5", {}},
        {"\xd9\xa1\xd9\xa2", {}},                  {"\xe2\x88\x92" "3", {}},  // Arabic-Indic 12, U+2212 minus
    };
    for (const auto& d : durumlar) {
        const auto sonuc = ondalik_oku(QString::fromUtf8(d.metin));
        ASSERT_EQ(sonuc.has_value(), d.beklenen.has_value()) << d.metin;
        if (d.beklenen) {
            EXPECT_EQ(*sonuc, *d.beklenen) << d.metin;
            // -0.0 compares equal to 0.0, so without this check "-0" read as +0 would pass.
            EXPECT_EQ(std::signbit(*sonuc), std::signbit(*d.beklenen)) << d.metin;
        }
    }
}

// White space is what Unicode calls white space: every such character around a number is
// ignored, for decimals and whole numbers alike; any other invisible character is not.
TEST(Sayilar, CevreBosluklari) {
    // Each code is paired with whether it counts as white space around a number.
    const std::pair<char16_t, bool> durumlar[] = {
        {u' ', true},     {u'\t', true},    {u'\n', true},    {u'\r', true},    {u'\v', true},
        {u'\f', true},    {0x0085, true},   {0x00A0, true},   {0x1680, true},   {0x2000, true},
        {0x200A, true},   {0x2028, true},   {0x2029, true},   {0x202F, true},   {0x205F, true},
        {0x3000, true},
        // Information separators, zero-width space, byte order mark, Mongolian vowel separator.
        {0x001C, false},  {0x001F, false},  {0x200B, false},  {0xFEFF, false},  {0x180E, false},
    };
    for (const auto& [kod, sayilir] : durumlar) {
        // Two copies on each side, so a reader that skips only one character fails.
        const QString b(2, QChar(kod));
        const QString metin = b + QStringLiteral("42") + b;
        EXPECT_EQ(ondalik_oku(metin), sayilir ? std::optional<double>(42.0) : std::nullopt) << static_cast<int>(kod);
        EXPECT_EQ(tam_sayi_oku(metin), sayilir ? std::optional<long long>(42) : std::nullopt) << static_cast<int>(kod);
        // A text of white space alone must be refused by both readers.
        EXPECT_EQ(ondalik_oku(b), std::nullopt) << "only white space is no number";
        EXPECT_EQ(tam_sayi_oku(b), std::nullopt);
    }
}

// In this file the plain reader refuses underscores, exponents and spelled-out values; only digits
// with an optional sign count.
TEST(Sayilar, TamSayiOkuma) {
    const std::pair<const char*, std::optional<long long>> durumlar[] = {
        {"12", 12},      {" -3 ", -3},   {"+0", 0},     {"\t7\n", 7},  {"007", 7},    {"1_2", {}},
        {"1_000", {}},   {"3.5", {}},    {"3.", {}},    {"", {}},      {"  ", {}},    {"1e3", {}},
        {"-", {}},       {"+", {}},      {"x1", {}},    {"1 2", {}},   {"inf", {}},   {"nan", {}},
        {"0x10", {}},    {"+-1", {}},    {"\xd9\xa3", {}},
        {"99999999999999999999", std::numeric_limits<long long>::max()},
        {"-99999999999999999999", std::numeric_limits<long long>::min()},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        EXPECT_EQ(tam_sayi_oku(QString::fromUtf8(metin)), beklenen) << metin;
        // Without an underscore a tally count reads as any whole number.
        if (std::string(metin).find('_') == std::string::npos) {
            EXPECT_EQ(gruplu_tam_sayi_oku(QString::fromUtf8(metin)), beklenen) << metin;
        }
    }
}

// A tally count may group its digits by single underscores, each between two digits.
TEST(Sayilar, GrupluTamSayiOkuma) {
    const std::pair<const char*, std::optional<long long>> durumlar[] = {
        {"1_0", 10},         {"2_6", 26},       {"1_000", 1000},   {" -1_2 ", -12},   {"+0_7", 7},
        {"1_2_3", 123},      {"\t10_500\n", 10500},
        {"9_223_372_036_854_775_807", std::numeric_limits<long long>::max()},
        {"99_999_999_999_999_999_999", std::numeric_limits<long long>::max()},
        {"1__0", {}},        {"_1", {}},        {"1_", {}},        {"1_.0", {}},      {"_", {}},
        {"-_1", {}},         {"+_1", {}},       {"1 _0", {}},      {"1_ 0", {}},      {"1_e3", {}},
        {"1_0.5", {}},       {"1-0", {}},       {"1\xd9\xa3", {}},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        EXPECT_EQ(gruplu_tam_sayi_oku(QString::fromUtf8(metin)), beklenen) << metin;
        EXPECT_EQ(tam_sayi_oku(QString::fromUtf8(metin)), std::nullopt) << metin << ": no groups there";
    }
}

// Truncation toward zero: 3.9 gives 3 and -3.9 gives -3; values past long long clamp, and infinity
// or NaN raise SayiHatasi.
TEST(Sayilar, SifiraDogruKesme) {
    EXPECT_EQ(sifira_dogru_kes(3.9), 3);
    EXPECT_EQ(sifira_dogru_kes(-3.9), -3);
    EXPECT_EQ(sifira_dogru_kes(1e300), std::numeric_limits<long long>::max());
    EXPECT_THROW(sifira_dogru_kes(INF), SayiHatasi);
    EXPECT_THROW(sifira_dogru_kes(std::nan("")), SayiHatasi);
}

TEST(Sayilar, KisaYazimGeriOkunur) {
    const std::pair<double, const char*> durumlar[] = {
        {0.1, "0.1"},     {1e-05, "1e-05"},  {0.0001, "0.0001"},  {1e16, "1e+16"},
        {2.5, "2.5"},     {100.0, "100.0"},  {-0.5, "-0.5"},      {1.2345678901234568e17, "1.2345678901234568e+17"},
        {123.456, "123.456"}, {1e22, "1e+22"}, {5e-324, "5e-324"}, {0.0, "0.0"}, {-0.0, "-0.0"},
        {9999999999999998.0, "9999999999999998.0"},
    };
    for (const auto& [x, beklenen] : durumlar) EXPECT_EQ(kisa_yaz(x).toStdString(), beklenen);
}

// The bar chart's value axis: a whole number in all its digits, however large.
TEST(Sayilar, EksenYazimiTamSayilardaNoktasiz) {
    const std::pair<double, const char*> durumlar[] = {
        {3.0, "3"},
        {-2.0, "-2"},
        {0.0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {1e-05, "1e-05"},
        {9999999999999998.0, "9999999999999998"},
        {1e16, "10000000000000000"},
        {-1e16, "-10000000000000000"},
        {12345678901234567890.0, "12345678901234567168"},
        {1e22, "10000000000000000000000"},
        {1.5e300,
         "15000000000000000787571403828066303730567028716622387323737811732677036869833622"
         "93679557062620671796065556665749325817265413784853040645863467188277180060474272"
         "58080138986370560674535069218213508905342985245619991762167855845146132011197911"
         "4170213741868888183230085264257173504208294580298189100810240"},
        {1.7976931348623157e308,
         "17976931348623157081452742373170435679807056752584499659891747680315726078002853"
         "87605895586327668781715404589535143824642343213268894641827684675467035375169860"
         "49910576551282076245490090389328944075868508455133942304583236903222948165808559"
         "332123348274797826204144723168738177180919299881250404026184124858368"},
        {std::nan(""), "nan"},
        {INF, "inf"},
        {-INF, "-inf"},
    };
    // The expected text doubles as the failure message, since the inputs do not print usefully.
    for (const auto& [x, beklenen] : durumlar) EXPECT_EQ(sayi_yaz(x).toStdString(), beklenen) << beklenen;
}

// tam_kisim_yaz truncates toward zero, so -0.5 gives "0" with no sign, and large values are
// written in all their digits.
TEST(Sayilar, TamKisimTamBasamaklar) {
    EXPECT_EQ(tam_kisim_yaz(7.9), "7");
    EXPECT_EQ(tam_kisim_yaz(-2.5), "-2");
    EXPECT_EQ(tam_kisim_yaz(-0.5), "0");
    EXPECT_EQ(tam_kisim_yaz(1e20), "100000000000000000000");
    EXPECT_THROW(tam_kisim_yaz(INF), SayiHatasi);
    EXPECT_THROW(tam_kisim_yaz(std::nan("")), SayiHatasi);
}

// A stored unit comes back as its whole part unless that is 0; then as its own text, which
// reads back to the same unit.
TEST(Sayilar, KayitliBirimYazimi) {
    const std::pair<double, const char*> durumlar[] = {
        {2.5, "2"},    {1.0, "1"},        {-1.5, "-1"},      {1e20, "100000000000000000000"},
        {0.5, "0.5"},  {-0.5, "-0.5"},    {0.1, "0.1"},      {0.999, "0.999"},
        {1e-05, "1e-05"}, {1e-300, "1e-300"}, {5e-324, "5e-324"},
    };
    for (const auto& [birim, beklenen] : durumlar) {
        const QString yazi = kayitli_birim_yaz(birim);
        EXPECT_EQ(yazi.toStdString(), beklenen);
        // Only units below 1 in size are written in full; for larger ones just the whole part is
        // written (2.5 gives "2"), which cannot read back to the unit.
        if (std::fabs(birim) < 1) {
            EXPECT_EQ(ondalik_oku(yazi), birim) << beklenen;
        }
    }
    EXPECT_THROW(kayitli_birim_yaz(INF), SayiHatasi);
    EXPECT_THROW(kayitli_birim_yaz(-INF), SayiHatasi);
}

// A finite unit passes even when its text underflowed to 0.0; an infinite one is refused with the
// typed text quoted in single quotes in the message.
TEST(Sayilar, SonsuzBirimSaklanmaz) {
    EXPECT_NO_THROW(saklanacak_birimi_denetle(1e308, QStringLiteral("1e308")));
    EXPECT_NO_THROW(saklanacak_birimi_denetle(0.0, QStringLiteral("1e-400")));
    for (double birim : {INF, -INF}) {
        try {
            saklanacak_birimi_denetle(birim, QStringLiteral("1e400"));
            ADD_FAILURE() << "an infinite unit must be refused";
        } catch (const SayiHatasi& h) {
            EXPECT_NE(std::string(h.what()).find("'1e400'"), std::string::npos) << h.what();
        }
    }
}

namespace {
// One case of counting a value against a scaled unit, with the note text the scaled unit must
// print as.
struct KatDurumu {
    double sayi;
    double birim;       // read from the shortest text of each
    int kat_rakami;     // the unit is multiplied by kat_rakami x 10^kat_ussu
    int kat_ussu;
    const char* not_birimi;
    long long beklenen;
};
}  // namespace

// Counting against a scaled unit in exact decimals: a count that is a multiple of the noted unit
// gives exactly that multiple, however the binary values of count and unit round.
TEST(Sayilar, OndalikKatlarKesin) {
    const KatDurumu durumlar[] = {
        {30000, 0.1, 1, 4, "1000", 30},
        {0.3, 0.001, 1, 1, "0.01", 30},
        {6, 0.3, 2, 0, "0.6", 10},
        {5.9999999999, 0.3, 2, 0, "0.6", 9},
        {-6, 0.3, 2, 0, "0.6", -10},
        {6, -0.3, 2, 0, "-0.6", -10},
        {7.7, 1e-300, 2, 299, "0.2", 38},
        {1e-317, 1e-320, 5, 1, "5e-319", 20},
        {4e-322, 5e-324, 2, 1, "1e-322", 4},
        {1.2e308, 3e305, 1, 1, "3e+306", 40},
        {123.456789012345, 1.23456789012345, 1, 1, "12.3456789012345", 10},
        {0.7, 0.07, 1, 0, "0.07", 10},
        {1e300, 1e-10, 5, 300, "5e+290", 2000000000},
        {1e300, 1e-300, 1, 0, "1e-300", 1000000000000000},  // saturates
        {0, 0.1, 1, 3, "100", 0},
        {99.99, 100, 1, 0, "100", 0},
    };
    for (const KatDurumu& d : durumlar) {
        // kisa takes the shortest text of the double, and basamak(d, e) is d x 10^e, so the note
        // unit is formed in decimals before any division.
        const Ondalik not_birimi = Ondalik::kisa(d.birim).carp(Ondalik::basamak(d.kat_rakami, d.kat_ussu));
        EXPECT_EQ(not_birimi.yaz().toStdString(), d.not_birimi) << d.sayi;
        EXPECT_EQ(Ondalik::kisa(d.sayi).kac_kat(not_birimi), d.beklenen) << d.sayi << " / " << d.not_birimi;
    }
    // Counting against a default-constructed Ondalik raises SayiHatasi.
    EXPECT_THROW(Ondalik::kisa(1).kac_kat(Ondalik()), SayiHatasi);
}

TEST(Sayilar, OndalikYazimVeCarpim) {
    const std::tuple<double, unsigned long long, const char*> durumlar[] = {
        {0.1, 3, "0.3"},     {0.2, 40, "8"},       {5e-05, 2, "0.0001"},   {1e-05, 3, "3e-05"},
        {2.5, 4, "10"},      {-0.25, 7, "-1.75"},  {1e15, 9, "9000000000000000"}, {1e15, 20, "2e+16"},
        {1.5, 0, "0"},       {3e-320, 7, "2.1e-319"},
    };
    // carp multiplies by a whole number in decimals: 1e15 times 9 is written in full, times 20
    // switches to exponent form, and times 0 gives "0".
    for (const auto& [x, k, beklenen] : durumlar) EXPECT_EQ(Ondalik::kisa(x).carp(k).yaz().toStdString(), beklenen);
    // Binary 0.1 * 3 is 0.30000000000000004, while the decimal product converts back to exactly
    // 0.3.
    EXPECT_EQ(Ondalik::kisa(0.1).carp(3).deger(), 0.3);
    EXPECT_EQ(Ondalik::basamak(5, 290).deger(), 5e290);
    // 10^400 is beyond the double range, so deger gives infinity.
    EXPECT_EQ(Ondalik::basamak(1, 400).deger(), INF);
}
