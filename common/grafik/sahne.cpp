/*
 * Builds a drawable scene in points from a figure. A linear data-to-points mapping is taken from
 * the axes' ranges, and each plotted item, spine, tick mark, tick label and axis name becomes an
 * Oge tagged with a zorder. Items are clipped to generous bounds and sorted stably by zorder. A
 * tight box is gathered along the way from the axes, their decorations, items not clipped to the
 * axes, and the figure texts. The axes' contents form one block that takes zorder 0 among the
 * figure-level texts.
 */
#include "common/grafik/sahne.h"

#include "common/grafik/sekil_yollari.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace grafik::ic {

namespace {

constexpr double sonsuz = std::numeric_limits<double>::infinity();
// Half the width, in points, that the library leaves of an axis name along its axis when it
// collapses the name for the layout (half a pixel at 100 dpi).
constexpr double daraltma_yarisi_pt = 0.36;

// Union of boxes in points, y upwards.
struct Kutu {
    // The box starts inverted, so an empty Kutu is invalid and the first rectangle added becomes
    // the whole box.
    double x0 = sonsuz, y0 = sonsuz, x1 = -sonsuz, y1 = -sonsuz;
    void ekle(const QRectF& r) {
        const QRectF n = r.normalized();
        // Non-finite rectangles are skipped, so one stray point cannot stretch the box to
        // infinity.
        if (!std::isfinite(n.left()) || !std::isfinite(n.right()) || !std::isfinite(n.top()) ||
            !std::isfinite(n.bottom()))
            return;
        // Only a bare point is dropped; a zero-width but tall rectangle, such as a vertical spine,
        // still counts.
        if (n.width() <= 0 && n.height() <= 0) return;
        x0 = std::min(x0, n.left());
        x1 = std::max(x1, n.right());
        y0 = std::min(y0, n.top());
        y1 = std::max(y1, n.bottom());
    }
    void ekle(const Kutu& k) {
        if (k.gecerli()) ekle(k.rect());
    }
    bool gecerli() const { return x0 <= x1 && y0 <= y1; }
    // An empty box gives a null QRectF; callers check gecerli or merge through ekle, which skips
    // it.
    QRectF rect() const { return gecerli() ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF(); }
};

struct ZOge {
    double z;
    Oge oge;
};

QColor soluk(QColor c, double alfa) {
    c.setAlphaF(static_cast<float>(std::clamp(c.alphaF() * alfa, 0.0, 1.0)));
    return c;
}

// The axes' mapping from data to points.
struct Donusum {
    double ax = 1, bx = 0, ay = 1, by = 0;
    QPointF operator()(QPointF p) const { return {ax * p.x() + bx, ay * p.y() + by}; }
    double x(double v) const { return ax * v + bx; }
    double y(double v) const { return ay * v + by; }
};

// The smallest k in 0..6 for which v·10^k lies within a relative 1e-6 of an integer. For example,
// 0.25 gives 2, while 1/3 never matches and gives 6.
int ondalik_sayisi(double v) {
    for (int k = 0; k <= 6; ++k) {
        const double olcekli = v * std::pow(10.0, k);
        if (std::abs(olcekli - std::round(olcekli)) < 1e-6 * std::max(1.0, std::abs(olcekli))) return k;
    }
    return 6;
}

// Liang-Barsky: the part of segment a-b inside r, if any.
bool parcayi_kirp(QPointF& a, QPointF& b, const QRectF& r) {
    // The segment is a + t·(b−a) with t in [0,1]; each edge narrows t. Example: a=(−10,5),
    // b=(10,5) and r=(0,0,100,100) give t0=0.5 from the left edge, so a becomes (0,5) and b stays
    // (10,5).
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is rejected whole if it lies outside that edge, and is
        // otherwise not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF d(dx, dy);
    // b is set first because both ends are computed from the original a.
    b = a + d * t1;
    a = a + d * t0;
    return true;
}

// Adds segment a-b to `yol`, cut down to `sinir`. Lines reaching far outside what can be seen
// are cut first: QPainterPath drops coordinates beyond 1e128, a raster painter chokes on 10^12
// pixels, and a dashed line that long would be dashed all the way.
void parca_ekle(QPainterPath& yol, QPointF a, QPointF b, const QRectF& sinir) {
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())) return;
    if (!parcayi_kirp(a, b, sinir)) return;
    // A segment starting where the last one ended continues the same subpath, so a polyline gets
    // joins, not caps; after a gap or a clipped-away segment a new subpath begins.
    if (yol.elementCount() == 0 || yol.currentPosition() != a) yol.moveTo(a);
    yol.lineTo(b);
}

// What a path may reach: the axes (with room for strokes) when clipped, else a wide band
// around the figure.
struct Sinirlar {
    // sahne_kur fills these with the axes box widened by 50 pt and the figure widened by 5000 pt.
    QRectF eksen;
    QRectF figur;
    const QRectF& sec(bool kirp) const { return kirp ? eksen : figur; }
};

// Maps one plotted item through d and appends it with its zorder. Items that are not clipped to
// the axes also add their box to serbest, which feeds the tight box; clipped items never do.
void cizim_ekle(const Cizim& cizim, const Donusum& d, const Sinirlar& sinirlar, std::vector<ZOge>& ogeler,
                Kutu& serbest) {
    if (auto* l = std::get_if<Cizgi>(&cizim)) {
        YolOgesi y;
        const QRectF& sinir = sinirlar.sec(l->kirp);
        bool onceki_var = false;
        QPointF onceki;
        for (const QPointF& p : l->noktalar) {
            const QPointF q = d(p);
            // A non-finite point makes a gap: the segments both before and after it are skipped.
            const bool gecerli = std::isfinite(q.x()) && std::isfinite(q.y());
            if (gecerli && onceki_var) parca_ekle(y.yol, onceki, q, sinir);
            onceki = q;
            onceki_var = gecerli;
        }
        y.kenar = soluk(l->renk, l->alfa);
        y.kalinlik_pt = l->kalinlik_pt;
        y.stil = l->stil;
        y.birlesim = Qt::RoundJoin;
        // Solid lines end projecting, dashed ones butt (lines.solid_capstyle / dash_capstyle).
        y.uc = l->stil == CizgiStili::duz ? Qt::SquareCap : Qt::FlatCap;
        // The box of the already-cut path is used, so an unclipped line adds at most the figure
        // band.
        if (!l->kirp) serbest.ekle(y.yol.boundingRect());
        ogeler.push_back({l->zorder, Oge{std::move(y), l->kirp}});
    } else if (auto* b = std::get_if<Cubuk>(&cizim)) {
        YolOgesi y;
        const QPointF p0 = d({b->x - b->genislik / 2, b->taban});
        const QPointF p1 = d({b->x + b->genislik / 2, b->taban + b->yukseklik});
        QRectF r = QRectF(p0, p1).normalized();
        if (!std::isfinite(r.left()) || !std::isfinite(r.right()) || !std::isfinite(r.top()) ||
            !std::isfinite(r.bottom()))
            return;
        // The box is added before the cut, so an unclipped bar counts its full extent, while the
        // drawn rectangle is cut to the limits.
        if (!b->kirp) serbest.ekle(r);
        r = r.intersected(sinirlar.sec(b->kirp));
        if (r.isEmpty()) return;
        y.yol.addRect(r);
        y.dolgu = soluk(b->dolgu, b->alfa);
        if (b->kenar_kalinlik_pt > 0) {
            y.kenar = soluk(b->kenar, b->alfa);
            y.kalinlik_pt = b->kenar_kalinlik_pt;
        }
        ogeler.push_back({b->zorder, Oge{std::move(y), b->kirp}});
    } else if (auto* m = std::get_if<Isaretler>(&cizim)) {
        IsaretOgesi o;
        o.kaynak = m;
        // alan_pt2 is an area, so the marker's scale is its square root: 36 gives 6 pt. A negative
        // area scales the marker to nothing.
        const double boy = std::sqrt(std::max(0.0, m->alan_pt2));
        o.sablon = QTransform::fromScale(boy, boy).map(isaret_yolu(m->sekil));
        // Only the mapping is copied; the points are reached through o.kaynak, so the Isaretler it
        // points at must stay alive as long as the scene is used.
        o.ax = d.ax;
        o.bx = d.bx;
        o.ay = d.ay;
        o.by = d.by;
        o.dolgu = soluk(m->dolgu, m->alfa);
        o.kenar = m->kenar_kalinlik_pt > 0 ? soluk(m->kenar, m->alfa) : QColor(Qt::transparent);
        o.kalinlik_pt = m->kenar_kalinlik_pt;
        o.birlesim = isaret_koseli(m->sekil) ? Qt::MiterJoin : Qt::RoundJoin;
        const QRectF s = o.sablon.boundingRect();
        // The largest distance of the template from its origin, plus the whole stroke width rather
        // than half of it.
        o.yaricap_pt = std::max({std::abs(s.left()), std::abs(s.right()), std::abs(s.top()), std::abs(s.bottom())}) +
                       std::max(0.0, o.kalinlik_pt);  // mitre corners of the star reach out further
        if (!m->kirp) {
            Kutu k;
            auto ekle = [&](QPointF p) {
                const QPointF q = d(p);
                k.ekle(QRectF(q + s.topLeft(), s.size()));
            };
            for (const QPointF& p : m->noktalar) ekle(p);
            // The points of an evenly spaced series lie on a straight line, so the boxes at the
            // first and last point cover all of them.
            if (m->dizi && m->dizi->adet > 0) {
                ekle(m->dizi->ilk);
                ekle(m->dizi->ilk + m->dizi->adim * static_cast<double>(m->dizi->adet - 1));
            }
            serbest.ekle(k);
        }
        ogeler.push_back({m->zorder, Oge{std::move(o), m->kirp}});
    } else if (auto* ok = std::get_if<Ok>(&cizim)) {
        // An arrow is drawn whole or not at all: one reaching 10^6 points off the figure is absurd.
        const QPointF a = d(ok->bas), b = d(ok->uc);
        // Both ends must lie within 1e6 pt of the figure, or nothing of the arrow is added.
        const QRectF genis = sinirlar.figur.adjusted(-1e6, -1e6, 1e6, 1e6);
        if (!genis.contains(a) || !genis.contains(b)) return;
        const OkYollari yollar = ok_yollari(*ok, a, b);
        // The filled and the stroked paths become separate items with the same zorder; the stable
        // sort later keeps the filled one first.
        if (!yollar.dolu.isEmpty()) {
            YolOgesi y;
            y.yol = yollar.dolu;
            y.dolgu = soluk(ok->dolgu, ok->alfa);
            y.kenar = soluk(ok->renk, ok->alfa);
            y.kalinlik_pt = ok->kalinlik_pt;
            y.birlesim = Qt::RoundJoin;
            y.uc = Qt::RoundCap;
            if (!ok->kirp) serbest.ekle(y.yol.boundingRect());
            ogeler.push_back({ok->zorder, Oge{std::move(y), ok->kirp}});
        }
        if (!yollar.cizgi.isEmpty()) {
            YolOgesi y;
            y.yol = yollar.cizgi;
            y.kenar = soluk(ok->renk, ok->alfa);
            y.kalinlik_pt = ok->kalinlik_pt;
            y.birlesim = Qt::RoundJoin;
            y.uc = Qt::RoundCap;
            if (!ok->kirp) serbest.ekle(y.yol.boundingRect());
            ogeler.push_back({ok->zorder, Oge{std::move(y), ok->kirp}});
        }
    } else if (auto* r = std::get_if<Resim>(&cizim)) {
        if (r->resim.isNull()) return;
        const QPointF m = d(r->konum);
        // The image is sized in points as pixels times zoom and centred on its mapped position; a
        // non-finite position drops it.
        const double w = r->resim.width() * r->zoom, h = r->resim.height() * r->zoom;
        ResimOgesi o{r->resim, QRectF(m.x() - w / 2, m.y() - h / 2, w, h), r->alfa};
        if (!std::isfinite(m.x()) || !std::isfinite(m.y())) return;
        if (!r->kirp) serbest.ekle(o.kutu);
        ogeler.push_back({r->zorder, Oge{std::move(o), r->kirp}});
    } else if (auto* r = std::get_if<ResimDizisi>(&cizim)) {
        if (r->resim.isNull() || r->adet <= 0) return;
        ResimDizisiOgesi o;
        o.resim = r->resim;
        o.ilk = r->ilk;
        o.adim = r->adim;
        o.adet = r->adet;
        o.ax = d.ax;
        o.bx = d.bx;
        o.ay = d.ay;
        o.by = d.by;
        o.genislik_pt = r->resim.width() * r->zoom;
        o.yukseklik_pt = r->resim.height() * r->zoom;
        o.alfa = r->alfa;
        // Copies step linearly, so checking and boxing only the first and last copy covers the
        // whole series.
        const QRectF ilk = o.kutu(0), son = o.kutu(o.adet - 1);
        for (const QRectF& k : {ilk, son})
            if (!std::isfinite(k.left()) || !std::isfinite(k.top()) || !std::isfinite(k.right()) ||
                !std::isfinite(k.bottom()))
                return;
        if (!r->kirp) {
            serbest.ekle(ilk);
            serbest.ekle(son);
        }
        ogeler.push_back({r->zorder, Oge{std::move(o), r->kirp}});
    }
}

// One axis: tick marks, tick labels and its name, as the library's XAxis / YAxis draw them.
struct EksenSonucu {
    Kutu sinir;        // tick labels and the (collapsed) name: the axis's tight box
    bool tik_cizildi = false;
};

EksenSonucu cetvel_kur(const Cetvel& c, bool x_ekseni, double alt, double ust, const Donusum& d, const QRectF& eksen,
                       double cizgi_konumu, QRectF kenar_kutusu, const QRectF& figur_siniri, std::vector<ZOge>& ogeler) {
    EksenSonucu sonuc;
    const double L = eksen.left(), R = eksen.right(), B = eksen.top(), T = eksen.bottom();
    // Explicit ticks are used as given; otherwise they are computed for the axis length in points.
    std::vector<double> tikler = c.tikler ? *c.tikler
                                          : otomatik_tikler(alt, ust, x_ekseni ? R - L : T - B,
                                                            c.tik_yazisi.boyut_pt, x_ekseni);
    std::vector<QString> otomatik;
    // Automatic labels fill in only where the explicit labels run short, matched by the same index
    // i.
    if (c.tik_etiketleri.size() < tikler.size()) otomatik = tik_yazilari(tikler);

    const double vmin = std::min(alt, ust), vmax = std::max(alt, ust);
    // The tolerance lets ticks at the range ends count despite rounding. Out-of-range ticks are
    // skipped but keep their index, so labels stay paired with their ticks.
    const double tolerans = 1e-10 * std::max(1.0, vmax - vmin);
    const double disari = c.tik_uzunlugu_pt + c.tik_boslugu_pt;
    YolOgesi isaretler;
    Kutu etiket_kutusu;
    for (std::size_t i = 0; i < tikler.size(); ++i) {
        const double t = tikler[i];
        if (!std::isfinite(t) || t < vmin - tolerans || t > vmax + tolerans) continue;
        // This is set even when the tick length is zero, and later decides whether the spine's box
        // is widened.
        sonuc.tik_cizildi = true;
        const double p = x_ekseni ? d.x(t) : d.y(t);
        if (c.tik_uzunlugu_pt > 0) {
            // Ticks point outward toward smaller coordinates, down for x and left for y, since y
            // grows upwards.
            if (x_ekseni)
                parca_ekle(isaretler.yol, {p, cizgi_konumu}, {p, cizgi_konumu - c.tik_uzunlugu_pt}, figur_siniri);
            else
                parca_ekle(isaretler.yol, {cizgi_konumu, p}, {cizgi_konumu - c.tik_uzunlugu_pt, p}, figur_siniri);
        }
        const QString yazi = i < c.tik_etiketleri.size() ? c.tik_etiketleri[i] : otomatik[i];
        // An empty label still leaves its tick mark but adds no text and no box.
        if (yazi.isEmpty()) continue;
        const QPointF capa = x_ekseni ? QPointF(p, cizgi_konumu - disari) : QPointF(cizgi_konumu - disari, p);
        const YatayHiza ha = c.tik_yatay.value_or(x_ekseni ? YatayHiza::orta : YatayHiza::sag);
        const DikeyHiza va = c.tik_dikey.value_or(x_ekseni ? DikeyHiza::ust : DikeyHiza::orta_taban);
        MetinOgesi m{yazi, c.tik_yazisi, metin_yerlestir(yazi, c.tik_yazisi, capa, ha, va, c.tik_donme_derece, false)};
        etiket_kutusu.ekle(m.yer.kutu);
        ogeler.push_back({1.5, Oge{std::move(m), false}});
    }
    // All tick marks form one path item, added only with a positive stroke width.
    if (!isaretler.yol.isEmpty() && c.tik_kalinligi_pt > 0) {
        isaretler.kenar = c.tik_rengi;
        isaretler.kalinlik_pt = c.tik_kalinligi_pt;
        ogeler.push_back({1.5, Oge{std::move(isaretler), false}});
    }
    sonuc.sinir.ekle(etiket_kutusu);

    // Without a name the axis's box is its tick labels alone.
    if (c.ad.isEmpty()) return sonuc;
    // The name stands `labelpad` beyond the tick labels and the spine with its ticks.
    if (sonuc.tik_cizildi && c.tik_uzunlugu_pt > 0) {
        if (x_ekseni) kenar_kutusu.setTop(kenar_kutusu.top() - c.tik_uzunlugu_pt);
        else kenar_kutusu.setLeft(kenar_kutusu.left() - c.tik_uzunlugu_pt);
    }
    Kutu yan = etiket_kutusu;
    yan.ekle(kenar_kutusu);
    // Reached only when there are no labels and the spine is a bare point; its corner is then used
    // as the reference.
    if (!yan.gecerli()) {
        yan.x0 = yan.x1 = kenar_kutusu.left();
        yan.y0 = yan.y1 = kenar_kutusu.top();
    }
    const double donme = c.ad_donme_derece.value_or(x_ekseni ? 0.0 : 90.0);
    // bas gives a left-aligned name at fraction 0, son a right-aligned one at 1, and anything else
    // a centred one at 0.5.
    const YatayHiza ha = c.ad_yeri == AdYeri::bas ? YatayHiza::sol : c.ad_yeri == AdYeri::son ? YatayHiza::sag : YatayHiza::orta;
    const double oran = c.ad_yeri == AdYeri::bas ? 0.0 : c.ad_yeri == AdYeri::son ? 1.0 : 0.5;
    QPointF capa;
    if (c.ad_koordinati) {
        // ad_koordinati is a fraction of the axes box, not a data value.
        capa = QPointF(L + c.ad_koordinati->x() * (R - L), B + c.ad_koordinati->y() * (T - B));
    } else if (x_ekseni) {
        // The x name hangs below the lowest labels or ticks by ad_boslugu_pt; the y name stands
        // left of them, rotated 90° by default.
        capa = QPointF(L + oran * (R - L), yan.y0 - c.ad_boslugu_pt);
    } else {
        capa = QPointF(yan.x0 - c.ad_boslugu_pt, B + oran * (T - B));
    }
    MetinOgesi m{c.ad, c.ad_yazisi,
                 metin_yerlestir(c.ad, c.ad_yazisi, capa, ha, x_ekseni ? DikeyHiza::ust : DikeyHiza::alt, donme,
                                 !x_ekseni)};
    // For the layout the library counts the name only by its middle along its axis.
    QRectF k = m.yer.kutu;
    // Along its axis the name counts as only 0.72 pt: a name centred at x=200 adds 199.64..200.36
    // however long it is.
    if (x_ekseni) k = QRectF(k.center().x() - daraltma_yarisi_pt, k.top(), 2 * daraltma_yarisi_pt, k.height());
    else k = QRectF(k.left(), k.center().y() - daraltma_yarisi_pt, k.width(), 2 * daraltma_yarisi_pt);
    sonuc.sinir.ekle(k);
    ogeler.push_back({1.5, Oge{std::move(m), false}});
    return sonuc;
}

}  // namespace

// Example: 360 pt and a 10 pt font on x give room for 12 labels, capped at 9. For 0..10 the raw
// step is 1.11 and the scale is 1, so the first step at least that large is 2, giving ticks 0, 2,
// 4, 6, 8 and 10.
std::vector<double> otomatik_tikler(double alt, double ust, double uzunluk_pt, double yazi_pt, bool x_ekseni) {
    double vmin = std::min(alt, ust), vmax = std::max(alt, ust);
    // A NaN, infinite or zero-width range gives no ticks.
    if (!std::isfinite(vmin) || !std::isfinite(vmax) || vmax <= vmin) return {};
    // Axis.get_tick_space: room for one label per 3 (x) or 2 (y) font sizes; MaxNLocator caps at 9.
    const double bosluk = std::max(1.0, yazi_pt * (x_ekseni ? 3.0 : 2.0));
    const int bolme = static_cast<int>(std::clamp(std::floor(uzunluk_pt / bosluk), 1.0, 9.0));
    const double olcek = std::pow(10.0, std::floor(std::log10((vmax - vmin) / bolme)));
    static const double adimlar[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, 20};
    const double ham = (vmax - vmin) / bolme;
    int ilk_buyuk = 9;
    for (int i = 0; i < 10; ++i)
        if (adimlar[i] * olcek >= ham) {
            ilk_buyuk = i;
            break;
        }
    std::vector<double> tikler;
    // Smaller steps are tried only while fewer than two ticks fall inside the range. The first
    // tick starts from a floored value and may lie below vmin; cetvel_kur filters such ticks out.
    for (int i = ilk_buyuk; i >= 0; --i) {
        const double adim = adimlar[i] * olcek;
        const double bas = std::floor(vmin / adim + 1e-10) * adim;
        tikler.clear();
        int gorunen = 0;
        for (int k = 0; k < 1000; ++k) {
            const double t = bas + k * adim;
            if (t > vmax + adim * 1e-10) break;
            // A value within rounding of zero is stored as exactly 0.
            tikler.push_back(std::abs(t) < adim * 1e-10 ? 0.0 : t);
            if (t >= vmin - adim * 1e-10) ++gorunen;
        }
        if (gorunen >= 2) break;
    }
    return tikler;
}

// Every label gets the largest decimal count among the values: 0, 0.25 and 0.5 become "0.00",
// "0.25" and "0.50".
std::vector<QString> tik_yazilari(const std::vector<double>& degerler) {
    int ondalik = 0;
    for (double v : degerler)
        if (std::isfinite(v)) ondalik = std::max(ondalik, ondalik_sayisi(v));
    std::vector<QString> yazilar;
    yazilar.reserve(degerler.size());
    for (double v : degerler) {
        QString s = QString::number(v, 'f', ondalik);
        // A negative that rounds to zero, such as "-0.00", loses its sign; other negatives get
        // U+2212 in place of the hyphen.
        if (s.startsWith(QLatin1Char('-'))) {
            bool sifir = true;
            for (QChar ch : s.mid(1))
                if (ch != QLatin1Char('0') && ch != QLatin1Char('.')) sifir = false;
            s = sifir ? s.mid(1) : QChar(0x2212) + s.mid(1);
        }
        yazilar.push_back(s);
    }
    return yazilar;
}

Sahne sahne_kur(const Figur& figur, double genislik_inc, double yukseklik_inc) {
    Sahne s;
    // Points are 1/72 inch.
    s.genislik_pt = genislik_inc * 72.0;
    s.yukseklik_pt = yukseklik_inc * 72.0;
    s.arka_plan = figur.arka_plan;
    const double W = s.genislik_pt, H = s.yukseklik_pt;

    std::vector<ZOge> ust_duzey;  // figure level: the axes as one block (zorder 0) and the texts
    std::vector<Oge> eksen_blogu;
    Kutu eksen_siki;
    if (const Eksen* ax = figur.eksen_ptr()) {
        s.eksen_var = true;
        const double L = ax->konum.sol * W, R = ax->konum.sag * W, B = ax->konum.alt * H, T = ax->konum.ust * H;
        s.eksen_kutusu = QRectF(QPointF(L, B), QPointF(R, T));
        s.eksen_arka_plani = ax->arka_plan;
        auto [x0, x1] = ax->x_araligi();
        auto [y0, y1] = ax->y_araligi();
        // !(x1 != x0) also catches NaN. A zero, NaN or overflowing span is widened to one unit so
        // the divisions below stay defined.
        if (!(x1 != x0) || !std::isfinite(x1 - x0)) x1 = x0 + 1;
        if (!(y1 != y0) || !std::isfinite(y1 - y0)) y1 = y0 + 1;
        Donusum d;
        // Example: L=72 and R=432 with x from 0 to 10 give ax=36 and bx=72, so x=5 maps to 252.
        d.ax = (R - L) / (x1 - x0);
        d.bx = L - x0 * d.ax;
        d.ay = (T - B) / (y1 - y0);
        d.by = B - y0 * d.ay;

        std::vector<ZOge> ogeler;
        Kutu serbest;
        const Sinirlar sinirlar{s.eksen_kutusu.adjusted(-50, -50, 50, 50), QRectF(0, 0, W, H).adjusted(-5000, -5000, 5000, 5000)};
        for (const Cizim& c : ax->cizimler()) cizim_ekle(c, d, sinirlar, ogeler, serbest);

        // Spines at zorder 2.5, after the artists.
        QRectF kenar_kutulari[4];
        // Index 0 is treated as the left spine and index 2 as the bottom spine, both below and in
        // the tight box.
        for (int i = 0; i < 4; ++i) {
            const Kenar& k = ax->kenar(static_cast<Taraf>(i));
            const Taraf t = static_cast<Taraf>(i);
            const bool dikey = t == Taraf::sol || t == Taraf::sag;
            QPointF a, b;
            if (dikey) {
                // A spine may sit at a data value and span only a data interval; by default it
                // lies on the axes edge.
                const double x = k.veri_konumu ? d.x(*k.veri_konumu) : (t == Taraf::sol ? L : R);
                const double ya = k.sinirlar ? d.y(k.sinirlar->first) : B;
                const double yb = k.sinirlar ? d.y(k.sinirlar->second) : T;
                a = {x, ya};
                b = {x, yb};
            } else {
                const double y = k.veri_konumu ? d.y(*k.veri_konumu) : (t == Taraf::alt ? B : T);
                const double xa = k.sinirlar ? d.x(k.sinirlar->first) : L;
                const double xb = k.sinirlar ? d.x(k.sinirlar->second) : R;
                a = {xa, y};
                b = {xb, y};
            }
            // The boxes are recorded for hidden spines too, because the tick and name positions
            // are taken from them.
            kenar_kutulari[i] = QRectF(a, b).normalized();
            if (k.gorunur && k.kalinlik_pt > 0) {
                YolOgesi y;
                parca_ekle(y.yol, a, b, sinirlar.figur);
                y.kenar = k.renk;
                y.kalinlik_pt = k.kalinlik_pt;
                ogeler.push_back({2.5, Oge{std::move(y), false}});
            }
        }

        const EksenSonucu xs = cetvel_kur(ax->x, true, x0, x1, d, s.eksen_kutusu, kenar_kutulari[2].top(),
                                          kenar_kutulari[2], sinirlar.figur, ogeler);
        const EksenSonucu ys = cetvel_kur(ax->y, false, y0, y1, d, s.eksen_kutusu, kenar_kutulari[0].left(),
                                          kenar_kutulari[0], sinirlar.figur, ogeler);

        // The tight box: axes, axes' decorations, visible spines (with their outward ticks) and
        // everything that is not clipped to the axes.
        eksen_siki.ekle(s.eksen_kutusu);
        eksen_siki.ekle(xs.sinir);
        eksen_siki.ekle(ys.sinir);
        eksen_siki.ekle(serbest);
        for (int i = 0; i < 4; ++i) {
            const Kenar& k = ax->kenar(static_cast<Taraf>(i));
            if (!k.gorunur) continue;
            QRectF r = kenar_kutulari[i];
            if (i == 0 && ys.tik_cizildi) r.setLeft(r.left() - std::max(0.0, ax->y.tik_uzunlugu_pt));
            if (i == 2 && xs.tik_cizildi) r.setTop(r.top() - std::max(0.0, ax->x.tik_uzunlugu_pt));
            eksen_siki.ekle(r);
        }

        // A stable sort keeps items with equal zorder in their insertion order; tick items at 1.5
        // come before spines at 2.5.
        std::stable_sort(ogeler.begin(), ogeler.end(), [](const ZOge& a, const ZOge& b) { return a.z < b.z; });
        // The background comes first in the block, so it lies under every item of the axes
        // whatever their zorder.
        YolOgesi zemin;
        zemin.yol.addRect(s.eksen_kutusu);
        zemin.dolgu = ax->arka_plan;
        eksen_blogu.push_back(Oge{std::move(zemin), false});
        for (ZOge& o : ogeler) eksen_blogu.push_back(std::move(o.oge));
        // An empty path placeholder, later replaced by the whole axes block.
        ust_duzey.push_back({0.0, Oge{YolOgesi{}, false}});  // marks the place of the axes block
    }
    s.eksen_siki_kutusu = eksen_siki.rect();

    Kutu figur_siki = eksen_siki;
    std::vector<ZOge> metinler;
    for (const FigurMetni& m : figur.metinler()) {
        // Empty texts add neither an item nor a box.
        if (m.metin.isEmpty()) continue;
        MetinOgesi o{m.metin, m.yazi,
                     metin_yerlestir(m.metin, m.yazi, QPointF(m.konum.x() * W, m.konum.y() * H), m.yatay, m.dikey,
                                     m.donme_derece, false)};
        figur_siki.ekle(o.yer.kutu);
        ust_duzey.push_back({m.zorder, Oge{std::move(o), false}});
    }
    s.siki_kutu = figur_siki.rect();

    // The placeholder is pushed before the texts, so texts with zorder 0 or more are drawn over
    // the axes and negative ones under them.
    std::stable_sort(ust_duzey.begin(), ust_duzey.end(), [](const ZOge& a, const ZOge& b) { return a.z < b.z; });
    for (ZOge& o : ust_duzey) {
        // Figure texts are MetinOgesi, so the only YolOgesi at this level is the axes placeholder.
        if (std::holds_alternative<YolOgesi>(o.oge.icerik)) {
            for (Oge& e : eksen_blogu) s.ogeler.push_back(std::move(e));
        } else {
            s.ogeler.push_back(std::move(o.oge));
        }
    }
    return s;
}

}  // namespace grafik::ic
