#include "workbenches/nesne/nesne_sayilar.h"

#include "common/sayilar.h"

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
