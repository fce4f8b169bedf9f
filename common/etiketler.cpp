/*
 * Splits at commas and trims each piece, so " a, ,b ," yields "a" and "b".
 */
#include "common/etiketler.h"

QStringList etiketleri_ayir(const QString& metin) {
    QStringList sonuc;
    const auto parcalar = metin.split(QLatin1Char(','));
    for (const QString& p : parcalar) {
        const QString t = p.trimmed();
        if (!t.isEmpty()) sonuc << t;
    }
    return sonuc;
}
