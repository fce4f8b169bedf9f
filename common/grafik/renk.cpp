/*
 * Turns a colour text into a QColor. The text is trimmed and lowercased, then tried against each
 * form in turn: "none" or "transparent", a '#' hex form with the alpha last, the fixed table of
 * short names, and finally Qt's own colour names. Any text that none of these accept throws
 * std::invalid_argument. The two-argument overload parses the text the same way and then scales
 * the result's opacity.
 */
#include "common/grafik/renk.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace grafik {

namespace {

// The library's single-letter and tab10 ("C0".."C9") colours, which CSS does not have.
QColor kisa_ad(const QString& ad) {
    static const struct {
        const char* ad;
        QRgb deger;
    } tablo[] = {
        {"b", qRgb(0, 0, 255)},      {"g", qRgb(0, 128, 0)},      {"r", qRgb(255, 0, 0)},
        {"c", qRgb(0, 191, 191)},    {"m", qRgb(191, 0, 191)},    {"y", qRgb(191, 191, 0)},
        {"k", qRgb(0, 0, 0)},        {"w", qRgb(255, 255, 255)},  {"c0", qRgb(0x1f, 0x77, 0xb4)},
        {"c1", qRgb(0xff, 0x7f, 0x0e)}, {"c2", qRgb(0x2c, 0xa0, 0x2c)}, {"c3", qRgb(0xd6, 0x27, 0x28)},
        {"c4", qRgb(0x94, 0x67, 0xbd)}, {"c5", qRgb(0x8c, 0x56, 0x4b)}, {"c6", qRgb(0xe3, 0x77, 0xc2)},
        {"c7", qRgb(0x7f, 0x7f, 0x7f)}, {"c8", qRgb(0xbc, 0xbd, 0x22)}, {"c9", qRgb(0x17, 0xbe, 0xcf)},
    };
    // A linear search with case-sensitive compares against lowercase keys, so the caller must
    // lowercase first, as renk does. An invalid QColor means no match, which tells renk to go on
    // to Qt's names.
    for (const auto& s : tablo)
        if (ad == QLatin1String(s.ad)) return QColor::fromRgb(s.deger);
    return {};
}

// Only lowercase hex digits are accepted, which is enough after renk's toLower; -1 marks any other
// character.
int onaltili(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    return -1;
}

}  // namespace

QColor renk(const QString& tanim) {
    const QString ad = tanim.trimmed().toLower();
    if (ad == QLatin1String("none") || ad == QLatin1String("transparent")) return QColor(Qt::transparent);
    if (ad.startsWith(QLatin1Char('#'))) {
        // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA": the alpha comes last, unlike Qt's "#AARRGGBB".
        const QString h = ad.mid(1);
        // Every character is checked before the length, so "#12g" throws for its 'g'; an empty "#"
        // yields no digits and throws at the length check.
        std::vector<int> basamak;
        for (QChar c : h) {
            const int d = onaltili(c);
            if (d < 0) throw std::invalid_argument(("Invalid RGBA argument: " + tanim).toStdString());
            basamak.push_back(d);
        }
        auto iki = [&](int i) { return basamak[i] * 16 + basamak[i + 1]; };
        // Short forms repeat each digit: times 17 turns 0xf into 255 and 0x8 into 136, so "#f80"
        // becomes (255,136,0,255).
        if (basamak.size() == 3 || basamak.size() == 4) {
            const int a = basamak.size() == 4 ? basamak[3] * 17 : 255;
            return QColor(basamak[0] * 17, basamak[1] * 17, basamak[2] * 17, a);
        }
        // In "#ff000080" the last pair is the alpha, giving red with alpha 128. Lengths 1, 2, 5, 7
        // and above 8 fall through to the throw.
        if (basamak.size() == 6 || basamak.size() == 8)
            return QColor(iki(0), iki(2), iki(4), basamak.size() == 8 ? iki(6) : 255);
        throw std::invalid_argument(("Invalid RGBA argument: " + tanim).toStdString());
    }
    if (QColor k = kisa_ad(ad); k.isValid()) return k;
    // CSS colour names, which are the SVG names Qt knows ("gray" is #808080, "green" #008000).
    QColor c = QColor::fromString(ad);
    if (!c.isValid()) throw std::invalid_argument(("Invalid RGBA argument: " + tanim).toStdString());
    return c;
}

QColor renk(const QString& tanim, double alfa) {
    QColor c = renk(tanim);
    // The parsed alpha is multiplied, not replaced: "#ff000080" with alfa 0.5 gives about 0.25.
    // The clamp keeps an alfa above 1 or below 0 inside 0..1.
    c.setAlphaF(static_cast<float>(std::clamp(c.alphaF() * alfa, 0.0, 1.0)));
    return c;
}

}  // namespace grafik
