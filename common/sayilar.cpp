/*
 * Parses what a user typed into doubles or saturating 64-bit whole numbers, and writes doubles
 * back as decimal text. Parsing trims the text, keeps ASCII only, checks a fixed grammar, then
 * lets from_chars produce the nearest double; buyukluk decides between infinity and zero when
 * from_chars reports out of range. Writing goes through Ondalik::kisa, the shortest round-trip
 * digits, which duzen or Ondalik::yaz lay out. Ondalik also multiplies and divides exactly on
 * digit strings, using 128-bit integers for quotients.
 */
#include "common/sayilar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <vector>

namespace {

bool rakam_mi(char c) { return c >= '0' && c <= '9'; }

// The text without its surrounding white space, when all that is left is ASCII; a letter of
// any other script is never part of a number.
std::optional<std::string> ascii_govde(const QString& metin) {
    // trimmed removes Unicode white space at both ends; any remaining non-ASCII character, such as
    // a digit of another script, rejects the whole text.
    const QString t = metin.trimmed();
    std::string s;
    s.reserve(static_cast<std::size_t>(t.size()));
    for (QChar c : t) {
        if (c.unicode() > 127) return std::nullopt;
        s.push_back(static_cast<char>(c.unicode()));
    }
    return s;
}

// Where the first significant digit of an out-of-range mantissa/exponent text stands: the value
// lies in [10^(b-1), 10^b), so b > 0 is an overflow and b <= 0 an underflow. Zeros after the
// point shift it as much as the exponent does ("0.001e400" is 1e397).
long long buyukluk(const std::string& govde) {
    // e is the exponent marker's position or the length; the point is clipped to e, so a text
    // without a point treats e as its position.
    const std::size_t e = std::min(govde.find_first_of("eE"), govde.size());
    const std::size_t nokta = std::min(govde.find('.'), e);
    std::size_t ilk = 0;
    while (ilk < e && (govde[ilk] == '0' || govde[ilk] == '.')) ++ilk;
    if (ilk == e) return 0;  // zero is never out of range
    // "123.4": ilk 0, nokta 3, b 3, in [100, 1000). "0.001": ilk 4, nokta 1, b −2, in [0.001,
    // 0.01).
    long long b = ilk < nokta ? static_cast<long long>(nokta - ilk) : -static_cast<long long>(ilk - nokta - 1);
    if (e < govde.size()) {
        std::size_t j = e + 1;
        // Leading zeros of the exponent are skipped but its last digit is kept, so "e000" still
        // reads as 0.
        const bool ust_eksi = j < govde.size() && govde[j] == '-';
        if (j < govde.size() && (govde[j] == '-' || govde[j] == '+')) ++j;
        while (j + 1 < govde.size() && govde[j] == '0') ++j;
        const std::string ust = govde.substr(j);
        // Far beyond any text's length, so the mantissa's own scale never turns the sign.
        const long long u = ust.size() > 15 ? 1000000000000000LL : std::stoll(ust);
        b += ust_eksi ? -u : u;
    }
    return b;
}

using u128 = unsigned __int128;

u128 tam_deger(const std::string& rakamlar) {
    u128 x = 0;
    for (char c : rakamlar) x = x * 10 + static_cast<unsigned>(c - '0');
    return x;
}

u128 on_uzeri(int n) {
    u128 x = 1;
    while (n-- > 0) x *= 10;
    return x;
}

// The layout of the shortest text: plain from 10^-4 to below 10^16, otherwise d.ddde+XX with at
// least two exponent digits. `nokta_sifir` writes a whole number in the plain range as "100.0".
std::string duzen(const Ondalik& o, bool nokta_sifir) {
    const std::string& r = o.rakamlar;
    const int n = static_cast<int>(r.size());
    std::string s;
    // Examples: digits "25", us 0 give "2.5"; "1", us 2 with nokta_sifir give "100.0"; "1", us −5
    // give "1e-05".
    if (o.us >= -4 && o.us < 16) {
        if (o.us >= 0) {
            if (n <= o.us + 1)
                s = r + std::string(static_cast<std::size_t>(o.us + 1 - n), '0') + (nokta_sifir ? ".0" : "");
            else
                s = r.substr(0, static_cast<std::size_t>(o.us + 1)) + "." + r.substr(static_cast<std::size_t>(o.us + 1));
        } else {
            // Digits "5" with us −2 become "0.05".
            s = "0." + std::string(static_cast<std::size_t>(-o.us - 1), '0') + r;
        }
    } else {
        s = r.substr(0, 1);
        if (n > 1) s += "." + r.substr(1);
        char ust[16];
        // At least two exponent digits: us 16 writes "e+16", us 306 writes "e+306".
        std::snprintf(ust, sizeof ust, "e%c%02d", o.us < 0 ? '-' : '+', o.us < 0 ? -o.us : o.us);
        s += ust;
    }
    if (o.eksi) s.insert(0, "-");
    return s;
}

}  // namespace

std::optional<double> ondalik_oku(const QString& metin) {
    const auto s = ascii_govde(metin);
    if (!s || s->empty()) return std::nullopt;
    std::size_t i = 0;
    const bool eksi = (*s)[0] == '-';
    if ((*s)[0] == '+' || (*s)[0] == '-') i = 1;
    // The sign is taken off first because from_chars does not accept a leading '+'; it is put back
    // at the end, so "-0" reads as −0.0.
    const std::string govde = s->substr(i);

    // digits [. digits] [e [sign] digits], at least one digit in the mantissa
    std::size_t j = 0, rakam = 0;
    while (j < govde.size() && rakam_mi(govde[j])) ++j, ++rakam;
    if (j < govde.size() && govde[j] == '.') {
        ++j;
        while (j < govde.size() && rakam_mi(govde[j])) ++j, ++rakam;
    }
    // Texts such as "." or "e5" have no mantissa digit and are rejected.
    if (rakam == 0) return std::nullopt;
    if (j < govde.size() && (govde[j] == 'e' || govde[j] == 'E')) {
        ++j;
        if (j < govde.size() && (govde[j] == '+' || govde[j] == '-')) ++j;
        std::size_t us = 0;
        while (j < govde.size() && rakam_mi(govde[j])) ++j, ++us;
        // An exponent marker must be followed by digits: "1e" and "1e+" are rejected.
        if (us == 0) return std::nullopt;
    }
    // Anything left over, such as ",5" in "1,5" or trailing letters, rejects the text.
    if (j != govde.size()) return std::nullopt;

    double deger = 0;
    const auto [p, ec] = std::from_chars(govde.data(), govde.data() + govde.size(), deger);
    // from_chars reports overflow and underflow alike; buyukluk tells them apart, so "1e400"
    // becomes infinity and "1e-400" becomes zero.
    if (ec == std::errc::result_out_of_range)
        deger = buyukluk(govde) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || p != govde.data() + govde.size())
        return std::nullopt;
    return eksi ? -deger : deger;
}

namespace {

// Sign and digits 0-9; with `gruplu`, single underscores between two digits are skipped.
std::optional<long long> tam_oku(const QString& metin, bool gruplu) {
    const auto s = ascii_govde(metin);
    if (!s || s->empty()) return std::nullopt;
    std::size_t i = 0;
    const bool eksi = (*s)[0] == '-';
    if ((*s)[0] == '+' || (*s)[0] == '-') i = 1;
    // A sign on its own is not a number.
    if (i == s->size()) return std::nullopt;
    long long deger = 0;
    bool tasti = false;
    for (; i < s->size(); ++i) {
        const char c = (*s)[i];
        // "1_000" skips its underscore; in "1__0" the second underscore has no digit before it and
        // is rejected below.
        if (gruplu && c == '_' && i > 0 && rakam_mi((*s)[i - 1]) && i + 1 < s->size() && rakam_mi((*s)[i + 1]))
            continue;
        if (!rakam_mi(c)) return std::nullopt;
        const int d = c - '0';
        // Before the step deger × 10 + d would pass the maximum, the flag is set and later digits
        // are ignored; "-9223372036854775808" sets it and returns the minimum, which is that exact
        // value.
        if (deger > (std::numeric_limits<long long>::max() - d) / 10)
            tasti = true;
        else
            deger = deger * 10 + d;
    }
    if (tasti) return eksi ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return eksi ? -deger : deger;
}

}  // namespace

std::optional<long long> tam_sayi_oku(const QString& metin) { return tam_oku(metin, false); }

std::optional<long long> gruplu_tam_sayi_oku(const QString& metin) { return tam_oku(metin, true); }

long long sifira_dogru_kes(double deger) {
    if (std::isnan(deger)) throw SayiHatasi("cannot convert float NaN to integer");
    if (std::isinf(deger)) throw SayiHatasi("cannot convert float infinity to integer");
    const double t = std::trunc(deger);
    // At or past this bound the result is the saturated limit, because converting an out-of-range
    // double to long long is undefined.
    if (t >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (t <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(t);
}

QString tam_kisim_yaz(double deger) {
    // Called only for its exceptions; the return value is discarded.
    sifira_dogru_kes(deger);  // raises for NaN and infinities
    char tampon[400];         // the largest double has 309 digits
    const auto [son, ec] =
        std::to_chars(tampon, tampon + sizeof tampon, std::trunc(deger) + 0.0, std::chars_format::fixed, 0);
    (void)ec;
    return QString::fromLatin1(tampon, static_cast<int>(son - tampon));
}

QString kisa_yaz(double deger) {
    if (std::isnan(deger)) return QStringLiteral("nan");
    if (std::isinf(deger)) return deger > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Zero is handled here because Ondalik::kisa gives zero no digits.
    if (deger == 0.0) return std::signbit(deger) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    return QString::fromStdString(duzen(Ondalik::kisa(deger), true));
}

QString sayi_yaz(double deger) {
    // 3.0 writes "3", 1e16 writes "10000000000000000", 2.5 falls through to "2.5".
    if (std::isfinite(deger) && deger == std::trunc(deger)) return tam_kisim_yaz(deger);
    return kisa_yaz(deger);
}

QString kayitli_birim_yaz(double birim) {
    const QString tam = tam_kisim_yaz(birim);  // raises for an infinite unit
    // 2.7 gives "2"; 0.5 and −0.5 have a whole part of "0" and give "0.5" and "-0.5".
    return tam == QStringLiteral("0") ? kisa_yaz(birim) : tam;
}

void saklanacak_birimi_denetle(double birim, const QString& metin) {
    if (std::isinf(birim))
        throw SayiHatasi(QStringLiteral("Birim değeri sonsuz, kaydedilmedi: '%1'").arg(metin).toStdString());
}

Ondalik Ondalik::kisa(double deger) {
    Ondalik o;
    if (deger == 0.0 || !std::isfinite(deger)) return o;
    char tampon[64];
    // Scientific to_chars gives the shortest round-trip digits, e.g. 2.5 as "2.5e+00", from which
    // the digits "25" and us 0 are taken.
    const auto [son, ec] = std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::scientific);
    (void)ec;
    const std::string bilimsel(tampon, son);
    const auto e = bilimsel.find('e');
    o.us = std::stoi(bilimsel.substr(e + 1));
    for (char c : bilimsel.substr(0, e)) {
        if (c == '-') o.eksi = true;
        else if (rakam_mi(c)) o.rakamlar.push_back(c);
    }
    while (!o.rakamlar.empty() && o.rakamlar.back() == '0') o.rakamlar.pop_back();
    return o;
}

Ondalik Ondalik::basamak(int rakam, int us) {
    Ondalik o;
    // A zero digit leaves the digit string empty, which is the zero value.
    if (rakam != 0) o.rakamlar = std::string(1, static_cast<char>('0' + rakam));
    o.us = us;
    return o;
}

Ondalik Ondalik::carp(unsigned long long k) const {
    if (k == 0) return {};
    // k 200 gives digits "2" and us 2 after trailing zeros are stripped.
    const std::string r = std::to_string(k);
    Ondalik o;
    o.rakamlar = r;
    o.us = static_cast<int>(r.size()) - 1;
    while (o.rakamlar.back() == '0') o.rakamlar.pop_back();
    return carp(o);
}

Ondalik Ondalik::carp(const Ondalik& o) const {
    if (sifir() || o.sifir()) return {};
    // Schoolbook product of the digit strings; the first digit's place follows from the length.
    std::vector<int> basamaklar(rakamlar.size() + o.rakamlar.size(), 0);
    for (std::size_t a = rakamlar.size(); a-- > 0;)
        for (std::size_t b = o.rakamlar.size(); b-- > 0;)
            basamaklar[a + b + 1] += (rakamlar[a] - '0') * (o.rakamlar[b] - '0');
    for (std::size_t k = basamaklar.size(); k-- > 1;) {
        basamaklar[k - 1] += basamaklar[k] / 10;
        basamaklar[k] %= 10;
    }
    Ondalik c;
    c.eksi = eksi != o.eksi;
    // 5 × 2: cells [1, 0], us 1, giving 10. 2 × 3: cells [0, 6], so the leading cell is dropped
    // and us falls to 0, giving 6.
    c.us = us + o.us + 1;
    std::size_t bas = 0;
    if (basamaklar[0] == 0) {
        bas = 1;
        c.us -= 1;
    }
    for (std::size_t k = bas; k < basamaklar.size(); ++k) c.rakamlar.push_back(static_cast<char>('0' + basamaklar[k]));
    while (c.rakamlar.back() == '0') c.rakamlar.pop_back();
    return c;
}

long long Ondalik::kac_kat(const Ondalik& birim) const {
    constexpr long long SINIR = 1000000000000000LL;  // 10^15
    if (sifir()) return 0;
    if (birim.sifir()) throw SayiHatasi("float division by zero");
    if (rakamlar.size() > 19 || birim.rakamlar.size() > 19)
        throw std::logic_error("kac_kat: more digits than a double holds");
    // The quotient lies in [10^(fark-1), 10^(fark+1)).
    const int fark = us - birim.us;
    long long q = 0;
    // A quotient of at least 10^15 saturates without dividing; a fark below −1 leaves q at 0,
    // since the quotient is below 1.
    if (fark > 15) {
        q = SINIR;
    } else if (fark >= -1) {
        // pay / payda as whole numbers; at most 34 digits either way, within 128 bits.
        u128 pay = tam_deger(rakamlar);
        u128 payda = tam_deger(birim.rakamlar);
        // Both numbers become whole digit strings at a common scale: for 25 over 0.5, e is 1, so
        // 250 / 5 = 50; for 0.7 over 0.1, e is 0, so 7 / 1 = 7.
        const int e = (us - static_cast<int>(rakamlar.size())) - (birim.us - static_cast<int>(birim.rakamlar.size()));
        if (e >= 0)
            pay *= on_uzeri(e);
        else
            payda *= on_uzeri(-e);
        q = static_cast<long long>(std::min<u128>(pay / payda, SINIR));
    }
    // The sign is applied after the unsigned division, so the quotient is truncated toward zero.
    return eksi != birim.eksi ? -q : q;
}

double Ondalik::deger() const {
    if (sifir()) return 0.0;
    // Digits "25" with us −1 become the text "2.5e-1" and are parsed back.
    const std::string metin = rakamlar.substr(0, 1) + "." + rakamlar.substr(1) + "e" + std::to_string(us);
    double d = 0;
    const auto [p, ec] = std::from_chars(metin.data(), metin.data() + metin.size(), d);
    (void)p;
    if (ec == std::errc::result_out_of_range) d = us > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return eksi ? -d : d;
}

QString Ondalik::yaz() const {
    if (sifir()) return QStringLiteral("0");
    // Whole numbers below 10^16 are written without a point: "5" with us 1 gives "50", while "25"
    // with us 0 goes to duzen as "2.5".
    if (static_cast<int>(rakamlar.size()) - 1 <= us && us < 16) {
        std::string s = rakamlar + std::string(static_cast<std::size_t>(us + 1 - static_cast<int>(rakamlar.size())), '0');
        if (eksi) s.insert(0, "-");
        return QString::fromStdString(s);
    }
    return QString::fromStdString(duzen(*this, false));
}
