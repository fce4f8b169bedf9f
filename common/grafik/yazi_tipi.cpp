/*
 * Finds the chart font once, measures text at a fixed 100-pixel size with a cache per weight, and
 * scales those measures to points. metin_olc is the only path to measures: metin_yerlestir builds
 * its rotated box from them, and yazi_tipi makes painting fonts from the same unhinted base font,
 * so drawn widths agree with measured ones.
 */
#include "common/grafik/yazi_tipi.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace grafik::ic {

namespace {

// Measures are taken at this pixel size and scaled: fine enough for sub-point accuracy.
constexpr double olcu_pikseli = 100.0;

// The lambda runs once per process. When DejaVu Sans is not already a known family, the two files
// are registered, and the first family reported by a file that loads is used. If neither file
// loads, the requested name is still returned.
QString aile_adi() {
    static const QString ad = [] {
        const QString aranan = QStringLiteral("DejaVu Sans");
        if (QFontDatabase::families().contains(aranan)) return aranan;
        // Without fontconfig knowing it, load the files of fonts-dejavu-core ourselves.
        QString bulunan;
        for (const char* dosya : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
            const int kimlik = QFontDatabase::addApplicationFont(QString::fromLatin1(dosya));
            if (kimlik >= 0 && bulunan.isEmpty()) {
                const QStringList aileler = QFontDatabase::applicationFontFamilies(kimlik);
                if (!aileler.isEmpty()) bulunan = aileler.first();
            }
        }
        return bulunan.isEmpty() ? aranan : bulunan;
    }();
    return ad;
}

QFont temel_yazi_tipi(bool kalin) {
    QFont f(aile_adi());
    f.setWeight(kalin ? QFont::Bold : QFont::Normal);
    // Without hinting, glyph advances scale linearly with size, which the
    // measure-at-100-px-then-scale approach in metin_olc relies on.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

struct HamOlcu {
    double genislik, yukseklik, inis;  // at olcu_pikseli
};

// There are two tables, regular and bold, keyed by the exact text. Past 4096 entries a table is
// emptied whole rather than trimmed.
HamOlcu ham_olc(const QString& metin, bool kalin) {
    static QHash<QString, HamOlcu> onbellek[2];
    auto& tablo = onbellek[kalin ? 1 : 0];
    if (auto it = tablo.constFind(metin); it != tablo.constEnd()) return *it;
    QFont f = temel_yazi_tipi(kalin);
    f.setPixelSize(static_cast<int>(olcu_pikseli));
    const QFontMetricsF fm(f);
    const QRectF murekkep = fm.tightBoundingRect(metin);  // y downwards
    // tightBoundingRect is y-down, so bottom() is how far the ink reaches below the baseline. Ink
    // wholly above the baseline gives a negative bottom, which is clamped to 0.
    HamOlcu o{fm.horizontalAdvance(metin), murekkep.height(), std::max(0.0, murekkep.bottom())};
    if (tablo.size() > 4096) tablo.clear();  // bounded: labels are few, but texts may be many
    tablo.insert(metin, o);
    return o;
}

}  // namespace

MetinOlcusu metin_olc(const QString& metin, const Yazi& yazi) {
    // Example: a 10 pt text has olcek 0.1, so an advance of 523 px at 100 px becomes 52.3 pt.
    const double olcek = yazi.boyut_pt / olcu_pikseli;
    const HamOlcu satir = ham_olc(metin, yazi.kalin);
    const HamOlcu lp = ham_olc(QStringLiteral("lp"), yazi.kalin);
    return {satir.genislik * olcek, std::max(satir.yukseklik, lp.yukseklik) * olcek,
            std::max(satir.inis, lp.inis) * olcek};
}

QFont yazi_tipi(const Yazi& yazi, double piksel, const QPaintDevice* aygit) {
    QFont f = temel_yazi_tipi(yazi.kalin);
    // With no device the DPI is 72, so `piksel` is taken as points. For example, 20 px at 96 dpi
    // gives 15 pt. The 0.01 floor keeps the size positive.
    const double dpi = aygit ? aygit->logicalDpiY() : 72.0;
    f.setPointSizeF(std::max(0.01, piksel * 72.0 / (dpi > 0 ? dpi : 72.0)));
    return f;
}

MetinYeri metin_yerlestir(const QString& metin, const Yazi& yazi, QPointF capa, YatayHiza yatay,
                          DikeyHiza dikey, double donme_derece, bool capa_modu) {
    const MetinOlcusu o = metin_olc(metin, yazi);
    const double w = o.genislik, h = o.yukseklik, d = o.inis;
    const double ust = h - d;  // top of the box above the baseline
    QTransform r;
    r.rotate(donme_derece);  // counter-clockwise in y-up coordinates
    const QPointF koseler[4] = {r.map(QPointF(0, -d)), r.map(QPointF(0, ust)), r.map(QPointF(w, ust)),
                                r.map(QPointF(w, -d))};
    // The axis-aligned box of the rotated text is the min/max of its four rotated corners.
    double xmin = koseler[0].x(), xmax = xmin, ymin = koseler[0].y(), ymax = ymin;
    for (const QPointF& k : koseler) {
        xmin = std::min(xmin, k.x());
        xmax = std::max(xmax, k.x());
        ymin = std::min(ymin, k.y());
        ymax = std::max(ymax, k.y());
    }
    QPointF kayma;  // the anchor's place relative to the baseline start
    if (!capa_modu) {
        kayma.setX(yatay == YatayHiza::orta ? (xmin + xmax) / 2 : yatay == YatayHiza::sag ? xmax : xmin);
        switch (dikey) {
        case DikeyHiza::orta: kayma.setY((ymin + ymax) / 2); break;
        case DikeyHiza::ust: kayma.setY(ymax); break;
        // At rotation 0, ymin is -d, so ymin + d is 0, which puts the anchor on the baseline.
        case DikeyHiza::taban: kayma.setY(ymin + d); break;
        // At rotation 0, ymax is ust, so this gives ust / 2, the middle of the part above the
        // baseline.
        case DikeyHiza::orta_taban: kayma.setY(ymax - ust / 2); break;
        case DikeyHiza::alt: kayma.setY(ymin); break;
        }
    } else {
        // Anchor mode picks the anchor in the unrotated text frame and then rotates it. Example:
        // centred, baseline, w = 40, 90 degrees: (20, 0) maps to (0, 20).
        const double kx = yatay == YatayHiza::orta ? w / 2 : yatay == YatayHiza::sag ? w : 0.0;
        double ky = -d;
        switch (dikey) {
        case DikeyHiza::orta: ky = (ust - d) / 2; break;
        case DikeyHiza::ust: ky = ust; break;
        case DikeyHiza::taban: ky = 0.0; break;
        case DikeyHiza::orta_taban: ky = ust / 2; break;
        case DikeyHiza::alt: ky = -d; break;
        }
        kayma = r.map(QPointF(kx, ky));
    }
    MetinYeri yer;
    // Moving the baseline start back by the offset puts the chosen anchor exactly on `capa`. The
    // box moves with it.
    yer.taban_basi = capa - kayma;
    yer.donme_derece = donme_derece;
    yer.kutu = QRectF(QPointF(xmin, ymin) + yer.taban_basi, QPointF(xmax, ymax) + yer.taban_basi);
    return yer;
}

}  // namespace grafik::ic
