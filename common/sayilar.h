#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

// Reading numbers from what a teacher typed, as the workbenches define it.

// A decimal number: optional sign, digits with a point, an exponent, white space around;
// "inf", "infinity" and "nan" in any case; single underscores between digits. A value beyond
// the floating-point range reads as infinite. A comma, letters or only blanks: no number.
std::optional<double> ondalik_oku(const QString& metin);

// A whole number: white space around, an optional sign, digits with single underscores between
// them. Values beyond the 64-bit range saturate (they are only ever counts to be capped).
std::optional<long long> tam_sayi_oku(const QString& metin);

// Truncation toward zero of a real number into a whole one. NaN and infinities are no whole
// number: they raise an error ("cannot convert float NaN to integer", ...).
long long sifira_dogru_kes(double deger);

// The shortest text that reads back to the same double ("0.1", "1e-05", "1e+16", "2.5").
QString kisa_yaz(double deger);

// A number as the bar chart's value axis writes it: whole numbers without a point ("3"),
// everything else as kisa_yaz.
QString sayi_yaz(double deger);

class SayiHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
