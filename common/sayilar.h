#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

// Reading numbers from what a teacher typed, as the workbenches define it.

// A decimal number: white space around, an optional sign, digits with at most one point (at
// least one digit), an optional exponent ("e" or "E", an optional sign, digits). It reads as the
// double nearest the written value, however many digits the mantissa has: beyond the
// floating-point range as infinite, below the smallest subnormal as a zero of its sign.
// Nothing else is a number: no "inf" or "nan", no comma, no underscore, no digits of other
// scripts, not blanks only.
// White space is what Unicode calls so (QChar::isSpace): blanks, tabs, line breaks, the
// no-break and ideographic spaces; not the zero-width space or the control separators.
std::optional<double> ondalik_oku(const QString& metin);

// A whole number: white space around as above, an optional sign and decimal digits 0-9,
// nothing else. Values beyond the 64-bit range saturate (they are only ever counts to be
// capped).
std::optional<long long> tam_sayi_oku(const QString& metin);

// A tally count as typed: a whole number as above whose digits may be grouped by single
// underscores between two digits ("1_000", not "1__0", "_1", "1_").
std::optional<long long> gruplu_tam_sayi_oku(const QString& metin);

// Truncation toward zero of a real number into a whole one. NaN and infinities are no whole
// number: they raise an error ("cannot convert float NaN to integer", ...).
long long sifira_dogru_kes(double deger);

// The truncation toward zero written in decimal digits, exactly however large ("7", "-2",
// "100000000000000000000"); "0" for -0.5, never "-0". Raises for NaN and infinities.
QString tam_kisim_yaz(double deger);

// The shortest text that reads back to the same double ("0.1", "1e-05", "1e+16", "2.5").
QString kisa_yaz(double deger);

// A number as the bar chart's value axis writes it: whole numbers in all their digits without a
// point ("3", "10000000000000000"), everything else as kisa_yaz.
QString sayi_yaz(double deger);

// A stored chart unit as its entry shows it again: its whole part, or, when that would be 0 (a
// unit such as 0.5), its own shortest text, so that the restored unit still divides.
QString kayitli_birim_yaz(double birim);

// A chart unit about to be stored: an infinite one has no whole part, so its record could never
// be reopened. Raises SayiHatasi naming the typed text.
void saklanacak_birimi_denetle(double birim, const QString& metin);

class SayiHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decimal number held exactly, for arithmetic that must not lose a unit to binary rounding:
// the digits d1 d2 d3 ... (no leading or trailing zeros; none for zero) stand for
// d1.d2d3... x 10^us.
struct Ondalik {
    bool eksi = false;
    std::string rakamlar;
    int us = 0;

    bool sifir() const { return rakamlar.empty(); }

    // The shortest decimal that reads back to `deger` (finite).
    static Ondalik kisa(double deger);
    // 1, 2 or 5 (or any digit) times 10^us.
    static Ondalik basamak(int rakam, int us);

    // The exact product with a whole number.
    Ondalik carp(unsigned long long k) const;
    // The exact product with another decimal.
    Ondalik carp(const Ondalik& o) const;
    // How many whole `birim` fit into this number, truncated toward zero, exactly; saturates at
    // plus or minus 10^15. `birim` is not zero.
    long long kac_kat(const Ondalik& birim) const;

    double deger() const;
    // For a chart note: whole numbers below 10^16 in digits without a point, everything else
    // in the layout of the shortest text (plain from 0.0001 to below 10^16, otherwise with an
    // exponent: "5e+306", "5e-319"), so that a note stays one short line.
    QString yaz() const;
};
