#include "common/grafik/sekil_yollari.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace grafik::ic {

namespace {

constexpr double pi = std::numbers::pi;

// unit_regular_polygon / unit_regular_star of the library, radius r, first corner at `aci0`.
QPainterPath cokgen(int kose, double r, double aci0) {
    QPainterPath yol;
    for (int i = 0; i < kose; ++i) {
        const double a = aci0 + 2 * pi * i / kose;
        const QPointF p(r * std::cos(a), r * std::sin(a));
        if (i == 0) yol.moveTo(p);
        else yol.lineTo(p);
    }
    yol.closeSubpath();
    return yol;
}

QPainterPath yildiz(int uc, double r, double ic_oran) {
    QPainterPath yol;
    for (int i = 0; i < 2 * uc; ++i) {
        const double a = pi / 2 + pi * i / uc;
        const double ri = (i % 2) ? r * ic_oran : r;
        const QPointF p(ri * std::cos(a), ri * std::sin(a));
        if (i == 0) yol.moveTo(p);
        else yol.lineTo(p);
    }
    yol.closeSubpath();
    return yol;
}

QPainterPath ucgen(double aci_derece) {
    // The library's triangle path (0, 1), (-1, -1), (1, -1) scaled by 0.5, then rotated.
    QPainterPath yol;
    const QPointF p[3] = {{0, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
    const double a = aci_derece * pi / 180;
    for (int i = 0; i < 3; ++i) {
        const QPointF q(p[i].x() * std::cos(a) - p[i].y() * std::sin(a), p[i].x() * std::sin(a) + p[i].y() * std::cos(a));
        if (i == 0) yol.moveTo(q);
        else yol.lineTo(q);
    }
    yol.closeSubpath();
    return yol;
}

}  // namespace

QPainterPath isaret_yolu(Isaret sekil) {
    QPainterPath yol;
    switch (sekil) {
    case Isaret::kare: yol.addRect(QRectF(-0.5, -0.5, 1, 1)); break;
    case Isaret::daire: yol.addEllipse(QPointF(0, 0), 0.5, 0.5); break;
    case Isaret::besgen: yol = cokgen(5, 0.5, pi / 2); break;
    case Isaret::yildiz: yol = yildiz(5, 0.5, 0.381966); break;
    case Isaret::altigen_kose: yol = cokgen(6, 0.5, pi / 2); break;
    case Isaret::altigen_duz: yol = cokgen(6, 0.5, 0.0); break;
    case Isaret::ucgen_yukari: yol = ucgen(0); break;
    case Isaret::ucgen_asagi: yol = ucgen(180); break;
    case Isaret::ucgen_sol: yol = ucgen(90); break;
    case Isaret::ucgen_sag: yol = ucgen(-90); break;
    case Isaret::elmas: {
        // The library's 'D': the unit square turned by 45 degrees (diagonal sqrt(2)).
        const double k = std::sqrt(0.5);
        yol.moveTo(0, k);
        yol.lineTo(k, 0);
        yol.lineTo(0, -k);
        yol.lineTo(-k, 0);
        yol.closeSubpath();
        break;
    }
    case Isaret::dikdortgen: {
        const double w = std::sqrt(1.6), h = 1 / std::sqrt(1.6);  // w / h = 1.6, w * h = 1
        yol.addRect(QRectF(-w / 2, -h / 2, w, h));
        break;
    }
    }
    return yol;
}

bool isaret_koseli(Isaret sekil) { return sekil != Isaret::daire; }

OkYollari ok_yollari(const Ok& ok, QPointF bas_pt, QPointF uc_pt) {
    OkYollari sonuc;
    const QPointF fark = uc_pt - bas_pt;
    const double boy = std::hypot(fark.x(), fark.y());
    if (!(boy > 0) || !std::isfinite(boy)) return sonuc;
    const QPointF u = fark / boy;           // along the arrow
    const QPointF n(-u.y(), u.x());         // to its left
    // shrinkA, then shrinkB: each end moves inwards along the straight path, but only when the
    // path leaves the circle around that end; a path wholly inside it is kept (the library's
    // split_path_inout fails there and the path stays as it was). So a very short arrow keeps its
    // tip on the end point.
    double bas_kisa = std::max(0.0, ok.kisalt_bas_pt);
    if (bas_kisa >= boy) bas_kisa = 0;
    double uc_kisa = std::max(0.0, ok.kisalt_uc_pt);
    if (uc_kisa >= boy - bas_kisa) uc_kisa = 0;
    const QPointF a = bas_pt + u * bas_kisa;
    const QPointF b = uc_pt - u * uc_kisa;
    const double kalan = boy - bas_kisa - uc_kisa;
    const double m = ok.olcek_pt;

    if (ok.stil == OkStili::basit) {
        const double bas_boy = ok.bas_uzunlugu * m;
        const double bas_yari = ok.bas_genisligi * m / 2;
        const double govde_yari = ok.govde_genisligi * m / 2;
        const QPointF taban = b - u * bas_boy;
        QPainterPath& yol = sonuc.dolu;
        if (kalan > bas_boy) {
            yol.moveTo(a - n * govde_yari);
            yol.lineTo(taban - n * govde_yari);
            yol.lineTo(taban - n * bas_yari);
            yol.lineTo(b);
            yol.lineTo(taban + n * bas_yari);
            yol.lineTo(taban + n * govde_yari);
            yol.lineTo(a + n * govde_yari);
        } else {
            // Shorter than its head: the library draws the head alone, head_length long.
            yol.moveTo(taban - n * bas_yari);
            yol.lineTo(b);
            yol.lineTo(taban + n * bas_yari);
        }
        yol.closeSubpath();
        return sonuc;
    }

    // "->": a line and an open wedge; the wedge's corner is set back so that the stroke's
    // projection lands on the end point (ArrowStyle._Curve._get_arrow_wedge).
    const double bas_boy = ok.bas_uzunlugu * m;
    const double bas_gen = ok.bas_genisligi * m;
    const double uzaklik = std::hypot(bas_boy, bas_gen);
    if (!(uzaklik > 0)) {
        sonuc.cizgi.moveTo(a);
        sonuc.cizgi.lineTo(b);
        return sonuc;
    }
    const double cos_t = bas_boy / uzaklik, sin_t = bas_gen / uzaklik;
    const double geri = sin_t > 0 ? 0.5 * ok.kalinlik_pt / sin_t : 0.0;
    const QPointF tepe = b - u * geri;
    const QPointF d = -u * uzaklik;
    const QPointF d1(cos_t * d.x() + sin_t * d.y(), -sin_t * d.x() + cos_t * d.y());
    const QPointF d2(cos_t * d.x() - sin_t * d.y(), sin_t * d.x() + cos_t * d.y());
    sonuc.cizgi.moveTo(a);
    sonuc.cizgi.lineTo(tepe);
    sonuc.cizgi.moveTo(tepe + d1);
    sonuc.cizgi.lineTo(tepe);
    sonuc.cizgi.lineTo(tepe + d2);
    return sonuc;
}

}  // namespace grafik::ic
