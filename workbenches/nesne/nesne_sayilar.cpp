#include "workbenches/nesne/nesne_sayilar.h"

#include "common/sayilar.h"

#include <charconv>
#include <cmath>

namespace {
// The text as the error reports quote it: in single quotes, or double ones when it holds a
// single quote and no double one.
QString tirnakla(const QString& metin) {
    const QChar t = (metin.contains(QLatin1Char('\'')) && !metin.contains(QLatin1Char('"'))) ? QLatin1Char('"')
                                                                                            : QLatin1Char('\'');
    QString s = metin;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    if (t == QLatin1Char('\'')) s.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return t + s + t;
}
}  // namespace

double ondalik_zorunlu(const QString& metin) {
    const auto d = ondalik_oku(metin);
    if (!d) throw SayiHatasi(("could not convert string to float: " + tirnakla(metin)).toStdString());
    return *d;
}

QString tam_sayi_metni(double deger) {
    sifira_dogru_kes(deger);  // raises for NaN and infinities
    const double t = std::trunc(deger);
    if (t == 0.0) return QStringLiteral("0");  // also -0.5 -> "0", never "-0"
    char tampon[400];
    const auto [son, ec] = std::to_chars(tampon, tampon + sizeof tampon, t, std::chars_format::fixed, 0);
    if (ec != std::errc()) throw SayiHatasi("number too long to write");
    return QString::fromLatin1(tampon, static_cast<int>(son - tampon));
}
