#include "common/grafik/sahne.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <unordered_set>
#include <utility>

namespace grafik {

namespace ic {

namespace {

// Above this many explicit markers, markers landing on the same quarter pixel are drawn once:
// they would cover each other exactly.
constexpr std::size_t ayiklama_esigi = 20000;

QPen kalem(const QColor& renk, double genislik_px, CizgiStili stil, Qt::PenJoinStyle birlesim, Qt::PenCapStyle uc) {
    QPen p(renk, genislik_px);
    p.setJoinStyle(birlesim);
    p.setCapStyle(uc);
    // The library's dash patterns in line widths (lines.scale_dashes), drawn with butt caps.
    switch (stil) {
    case CizgiStili::duz: break;
    case CizgiStili::kesikli: p.setDashPattern({3.7, 1.6}); break;
    case CizgiStili::noktali: p.setDashPattern({1.0, 1.65}); break;
    case CizgiStili::kesik_noktali: p.setDashPattern({6.4, 1.6, 1.0, 1.6}); break;
    }
    return p;
}

bool gorunur_renk(const QColor& c) { return c.isValid() && c.alpha() > 0; }

// The indices k in [0, adet) whose place p0 + k * adim lies in `sinir`, as [alt, ust] (whole
// numbers held as doubles); alt > ust when there is none.
std::pair<double, double> gorunen_indisler(QPointF p0, QPointF adim, std::int64_t adet, const QRectF& sinir) {
    double k_alt = 0, k_ust = static_cast<double>(adet - 1);
    auto kisitla = [&](double bas, double a, double lo, double hi) {
        if (!std::isfinite(bas) || !std::isfinite(a)) {
            k_ust = -1;
            return;
        }
        if (std::abs(a) < 1e-12) {
            if (bas < lo || bas > hi) k_ust = -1;
            return;
        }
        double k1 = (lo - bas) / a, k2 = (hi - bas) / a;
        if (k1 > k2) std::swap(k1, k2);
        k_alt = std::max(k_alt, std::ceil(k1));
        k_ust = std::min(k_ust, std::floor(k2));
    };
    kisitla(p0.x(), adim.x(), sinir.left(), sinir.right());
    kisitla(p0.y(), adim.y(), sinir.top(), sinir.bottom());
    return {k_alt, k_ust};
}

// Calls f(k) for the indices alt, alt + atlama, ... up to ust, and for ust itself. Counted with an
// integer: past 2^53 adding 1 to a double index no longer moves it. The count is bounded by the
// visible length anyway; the cap only guards rounding.
template <class F>
void indisleri_gez(double k_alt, double k_ust, double atlama, F f) {
    const double sayi = std::min(std::floor((k_ust - k_alt) / atlama) + 1, 4e6);
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(sayi); ++i) f(k_alt + static_cast<double>(i) * atlama);
    if (atlama > 1) f(k_ust);
}

// A scaled copy of a picture larger than this many pixels is not kept: such a run is drawn copy
// by copy.
constexpr double en_buyuk_karo_pikseli = 4.0 * 1024 * 1024;

class Boyaci {
public:
    Boyaci(QPainter& p, const Sahne& s, QPointF orijin, double olcek, const QRectF& gorunur)
        : p_(p), s_(s), olcek_(olcek), gorunur_(gorunur),
          donusum_(olcek, 0, 0, -olcek, orijin.x(), orijin.y() + s.yukseklik_pt * olcek),
          temel_(p.transform()) {
        eksen_px_ = donusum_.mapRect(s.eksen_kutusu);
    }

    std::int64_t ciz() {
        for (const Oge& o : s_.ogeler) {
            p_.save();
            QRectF alan = gorunur_;
            if (o.kirp) {
                p_.setClipRect(eksen_px_, Qt::IntersectClip);
                alan = alan.intersected(eksen_px_);
            }
            std::visit([&](const auto& icerik) { ciz(icerik, alan); }, o.icerik);
            p_.restore();
        }
        return cizim_sayisi_;
    }

private:
    void ciz(const YolOgesi& y, const QRectF&) {
        const bool dolu = gorunur_renk(y.dolgu);
        const bool kenarli = gorunur_renk(y.kenar) && y.kalinlik_pt > 0;
        if (!dolu && !kenarli) return;
        p_.setBrush(dolu ? QBrush(y.dolgu) : Qt::NoBrush);
        p_.setPen(kenarli ? kalem(y.kenar, y.kalinlik_pt * olcek_, y.stil, y.birlesim, y.uc) : QPen(Qt::NoPen));
        p_.drawPath(donusum_.map(y.yol));
        ++cizim_sayisi_;
    }

    void ciz(const MetinOgesi& m, const QRectF& alan) {
        const QPointF taban = donusum_.map(m.yer.taban_basi);
        if (!alan.intersects(donusum_.mapRect(m.yer.kutu).adjusted(-2, -2, 2, 2))) return;
        p_.setFont(yazi_tipi(m.yazi, m.yazi.boyut_pt * olcek_, p_.device()));
        p_.setPen(m.yazi.renk);
        p_.translate(taban);
        if (m.yer.donme_derece != 0) p_.rotate(-m.yer.donme_derece);
        p_.drawText(QPointF(0, 0), m.metin);
        ++cizim_sayisi_;
    }

    void ciz(const ResimOgesi& r, const QRectF& alan) {
        const QRectF hedef = donusum_.mapRect(r.kutu);
        if (!alan.intersects(hedef)) return;
        p_.setOpacity(p_.opacity() * std::clamp(r.alfa, 0.0, 1.0));
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        p_.drawImage(hedef, r.resim);
        ++cizim_sayisi_;
    }

    // A run of pictures. Few copies in view: each drawn as a single picture is, scaled smoothly at
    // its exact place. Many: the picture is scaled once, as a single picture at a whole pixel would
    // be, and that copy is blended unscaled at the whole device pixel nearest to each copy's corner
    // (a plain blend instead of a filtered scale per copy); copies closer than a pixel to the last
    // one drawn add nothing new and are left out.
    void ciz(const ResimDizisiOgesi& r, const QRectF& alan) {
        const double w = r.genislik_pt * olcek_, h = r.yukseklik_pt * olcek_;
        if (!(w > 0) || !(h > 0)) return;
        const QPointF c0 = donusum_.map(r.kutu(0).center());
        const QPointF dc(olcek_ * r.ax * r.adim.x(), -olcek_ * r.ay * r.adim.y());
        const QRectF sinir = alan.adjusted(-w / 2 - 1, -h / 2 - 1, w / 2 + 1, h / 2 + 1);
        const auto [k_alt, k_ust] = gorunen_indisler(c0, dc, r.adet, sinir);
        if (k_alt > k_ust) return;
        p_.setOpacity(p_.opacity() * std::clamp(r.alfa, 0.0, 1.0));

        const bool az = k_ust - k_alt + 1 <= static_cast<double>(ResimDizisi::tam_yerlesim_siniri);
        const double adim_px = std::hypot(dc.x(), dc.y());
        const double atlama = az || adim_px >= 1 ? 1.0 : std::ceil(1.0 / std::max(adim_px, 1e-300));
        const QTransform cihaz = p_.deviceTransform();
        const bool karo_olur = !az && p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster &&
                               cihaz.type() <= QTransform::TxTranslate && w * h <= en_buyuk_karo_pikseli;
        if (!karo_olur) {
            p_.setRenderHint(QPainter::SmoothPixmapTransform);
            indisleri_gez(k_alt, k_ust, atlama, [&](double k) {
                const QRectF hedef = donusum_.mapRect(r.kutu(static_cast<std::int64_t>(k)));
                if (!alan.intersects(hedef)) return;
                p_.drawImage(hedef, r.resim);
                ++cizim_sayisi_;
            });
            return;
        }
        const QImage& karo = karo_al(r.resim, w, h);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QSizeF karo_boyu = karo.size();
        const QPointF kayma(cihaz.dx(), cihaz.dy());
        std::optional<std::pair<double, double>> son;
        indisleri_gez(k_alt, k_ust, atlama, [&](double k) {
            const QPointF kose = c0 + dc * k - QPointF(w / 2, h / 2) + kayma;
            const std::pair<double, double> piksel(std::round(kose.x()), std::round(kose.y()));
            if (son == piksel) return;
            const QPointF yer = QPointF(piksel.first, piksel.second) - kayma;
            if (!alan.intersects(QRectF(yer, karo_boyu))) return;
            son = piksel;
            p_.drawImage(yer, karo);
            ++cizim_sayisi_;
        });
    }

    // The picture scaled to w x h device pixels with its corner on a whole pixel, exactly as a
    // single picture there is drawn (same filter, same edge coverage).
    const QImage& karo_al(const QImage& resim, double w, double h) {
        for (const Karo& k : karolar_)
            if (k.anahtar == resim.cacheKey() && k.w == w && k.h == h) return k.resim;
        QImage karo(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), QImage::Format_ARGB32_Premultiplied);
        karo.fill(Qt::transparent);
        {
            QPainter kp(&karo);
            kp.setRenderHint(QPainter::Antialiasing);
            kp.setRenderHint(QPainter::SmoothPixmapTransform);
            kp.drawImage(QRectF(0, 0, w, h), resim);
        }
        karolar_.push_back({resim.cacheKey(), w, h, std::move(karo)});
        return karolar_.back().resim;
    }

    void ciz(const IsaretOgesi& m, const QRectF& alan) {
        if (!m.kaynak) return;
        const bool dolu = gorunur_renk(m.dolgu);
        const bool kenarli = gorunur_renk(m.kenar) && m.kalinlik_pt > 0;
        if (!dolu && !kenarli) return;
        sablon_ = QTransform::fromScale(olcek_, -olcek_).map(m.sablon);
        p_.setBrush(dolu ? QBrush(m.dolgu) : Qt::NoBrush);
        p_.setPen(kenarli ? kalem(m.kenar, m.kalinlik_pt * olcek_, CizgiStili::duz, m.birlesim, Qt::FlatCap)
                          : QPen(Qt::NoPen));
        const double r = m.yaricap_pt * olcek_ + 1;
        const QRectF sinir = alan.adjusted(-r, -r, r, r);
        // data -> device: a linear map, composed from the axes' map and the scene's.
        auto cihaz = [&](QPointF v) { return donusum_.map(QPointF(m.ax * v.x() + m.bx, m.ay * v.y() + m.by)); };

        const auto& noktalar = m.kaynak->noktalar;
        if (noktalar.size() > ayiklama_esigi) {
            std::unordered_set<std::uint64_t> gorulen;
            for (const QPointF& v : noktalar) {
                const QPointF q = cihaz(v);
                if (!sinir.contains(q)) continue;
                const auto kx = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(q.x() * 4)));
                const auto ky = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(q.y() * 4)));
                if (gorulen.insert((kx << 32) | ky).second) bas(q);
            }
        } else {
            for (const QPointF& v : noktalar) {
                const QPointF q = cihaz(v);
                if (sinir.contains(q)) bas(q);
            }
        }
        if (m.kaynak->dizi && m.kaynak->dizi->adet > 0) dizi_ciz(*m.kaynak->dizi, cihaz, sinir);
    }

    // A run of markers: only the indices whose place lies in `sinir`, and no more than four per
    // pixel along the run, so the work depends on the picture's size, not on the count.
    template <class F>
    void dizi_ciz(const IsaretDizisi& d, F cihaz, const QRectF& sinir) {
        const QPointF p0 = cihaz(d.ilk);
        const QPointF adim = cihaz(d.ilk + d.adim) - p0;
        const auto [k_alt, k_ust] = gorunen_indisler(p0, adim, d.adet, sinir);
        if (k_alt > k_ust) return;
        const double adim_px = std::hypot(adim.x(), adim.y());
        const double atlama = adim_px > 0.25 ? 1.0 : std::ceil(0.25 / std::max(adim_px, 1e-300));
        indisleri_gez(k_alt, k_ust, atlama, [&](double k) { bas(p0 + adim * k); });
    }

    void bas(QPointF q) {
        p_.setTransform(QTransform::fromTranslate(q.x(), q.y()) * temel_);
        p_.drawPath(sablon_);
        ++cizim_sayisi_;
    }

    QPainter& p_;
    const Sahne& s_;
    double olcek_;
    QRectF gorunur_;
    QTransform donusum_;  // points (y up) -> painter coordinates
    QTransform temel_;    // the painter's own transform
    QRectF eksen_px_;
    QPainterPath sablon_;
    std::int64_t cizim_sayisi_ = 0;
    struct Karo {
        qint64 anahtar;
        double w, h;
        QImage resim;
    };
    std::deque<Karo> karolar_;  // scaled pictures of this painting (a deque keeps references valid)
};

}  // namespace

std::int64_t sahne_boya(QPainter& painter, const Sahne& sahne, QPointF orijin, double olcek, const QRectF& gorunur) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const std::int64_t sayi = Boyaci(painter, sahne, orijin, olcek, gorunur).ciz();
    painter.restore();
    return sayi;
}

QRectF siki_kutu_inc(const Sahne& s) {
    if (!s.siki_kutu.isValid()) return QRectF(0, 0, s.genislik_pt / 72.0, s.yukseklik_pt / 72.0);
    const QRectF k = s.siki_kutu;  // y upwards: top() is the lower edge
    return QRectF(k.left() / 72.0, (s.yukseklik_pt - k.bottom()) / 72.0, k.width() / 72.0, k.height() / 72.0);
}

}  // namespace ic

namespace {

// What the painter can show, in its own coordinates.
QRectF gorunen_alan(const QPainter& p, const QRectF& hedef) {
    QRectF alan = hedef;
    if (const QPaintDevice* d = p.device()) {
        QRectF cihaz(0, 0, d->width(), d->height());
        bool tersi_var = false;
        const QTransform ters = p.transform().inverted(&tersi_var);
        if (tersi_var) alan = alan.intersected(ters.mapRect(cihaz));
    }
    if (p.hasClipping()) alan = alan.intersected(p.clipBoundingRect());
    return alan;
}

}  // namespace

std::int64_t Figur::paint(QPainter& painter, const QRectF& hedef) const {
    if (!(genislik_inc_ > 0) || !(yukseklik_inc_ > 0)) return 0;
    const double dpi = std::min(hedef.width() / genislik_inc_, hedef.height() / yukseklik_inc_);
    return paint(painter, hedef, dpi);
}

std::int64_t Figur::paint(QPainter& painter, const QRectF& hedef, double dpi) const {
    if (!(dpi > 0) || !std::isfinite(dpi) || hedef.isEmpty()) return 0;
    const ic::Sahne s = ic::sahne_kur(*this, hedef.width() / dpi, hedef.height() / dpi);
    painter.save();
    painter.setClipRect(hedef, Qt::IntersectClip);
    painter.fillRect(hedef, arka_plan);
    const std::int64_t sayi = ic::sahne_boya(painter, s, hedef.topLeft(), dpi / 72.0, gorunen_alan(painter, hedef));
    painter.restore();
    return sayi;
}

QRectF Figur::siki_sinir_inc() const {
    return ic::siki_kutu_inc(ic::sahne_kur(*this, genislik_inc_, yukseklik_inc_));
}

void Figur::siki_yerlesim(double pad) {
    if (!eksen_ || !(genislik_inc_ > 0) || !(yukseklik_inc_ > 0)) return;
    const ic::Sahne s = ic::sahne_kur(*this, genislik_inc_, yukseklik_inc_);
    if (!s.eksen_siki_kutusu.isValid()) return;
    const QRectF e = s.eksen_kutusu, t = s.eksen_siki_kutusu;  // y upwards
    const double W = s.genislik_pt, H = s.yukseklik_pt;
    const double dolgu_pt = pad * 10.0;  // pad in font sizes of the default 10 points
    const double sol = std::max(e.left() - t.left(), 0.0) / W + dolgu_pt / W;
    const double sag = std::max(t.right() - e.right(), 0.0) / W + dolgu_pt / W;
    const double alt = std::max(e.top() - t.top(), 0.0) / H + dolgu_pt / H;
    const double ust = std::max(t.bottom() - e.bottom(), 0.0) / H + dolgu_pt / H;
    // As the library: when the decorations leave no room, the layout is left as it was.
    if (sol + sag >= 1 || alt + ust >= 1) return;
    eksen_->konum = {sol, alt, 1 - sag, 1 - ust};
}

}  // namespace grafik
