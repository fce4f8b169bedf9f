/*
 * Implements the figure description apart from drawing: storing artists on the axes, working out
 * autoscaled view limits, and the arrow and marker-code helpers. Eksen::ekle prepares pictures
 * before storing anything. x_araligi and y_araligi fold the stored lines, bars and markers into an
 * Aralik span, which olcekle widens by the margin unless a fixed limit was set. Only bars add
 * sticky edges, and only on y. Figur makes its single axes on the first eksen() call.
 */
#include "common/grafik/figur.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grafik {

namespace {

// Pictures larger than this on a side are reduced when added: a 25-point copy never needs more,
// and a 20000 x 20000 picture would otherwise be scaled on every paint.
constexpr int en_buyuk_resim_kenari = 2048;

// Running min/max of finite values. It starts with alt = +inf and ust = -inf, so the first finite
// value sets both ends, and bos() stays true if no finite value ever arrives.
struct Aralik {
    double alt = std::numeric_limits<double>::infinity();
    double ust = -std::numeric_limits<double>::infinity();
    std::vector<double> yapiskan;  // sticky edges: autoscaling does not widen past these
    void ekle(double v) {
        // NaN and infinities are skipped, so a NaN that breaks a Cizgi does not spoil the span.
        if (!std::isfinite(v)) return;
        alt = std::min(alt, v);
        ust = std::max(ust, v);
    }
    bool bos() const { return alt > ust; }
};

// The library's autoscale: data span widened by the margin on each side, not past a sticky edge
// that lies on the data span's end; a span of zero width is widened as mtransforms.nonsingular does.
std::pair<double, double> olcekle(const Aralik& a, double pay) {
    if (a.bos()) return {0.0, 1.0};
    double alt = a.alt, ust = a.ust;
    // Zero-width example: data all at 4 first becomes 3.8..4.2, then the 0.05 margin gives
    // 3.78..4.22. Data all at 0 returns -0.05..0.05 directly, with no margin and no sticky check.
    if (alt == ust) {
        if (alt == 0.0) return {-0.05, 0.05};
        alt -= 0.05 * std::abs(alt);
        ust += 0.05 * std::abs(ust);
    }
    const double aciklik = ust - alt;
    double yeni_alt = alt - pay * aciklik;
    double yeni_ust = ust + pay * aciklik;
    // Sticky example: bars from 0 to 10 with margin 0.05 give -0.5..10.5. The base 0 is at or
    // below alt and above -0.5, so the limits become 0..10.5. A sticky value strictly inside the
    // data span passes neither test.
    for (double y : a.yapiskan) {
        if (y <= alt && y > yeni_alt) yeni_alt = y;
        if (y >= ust && y < yeni_ust) yeni_ust = y;
    }
    return {yeni_alt, yeni_ust};
}

// A picture as the figure keeps it; one already so is shared, not copied.
void resmi_hazirla(QImage& img, double& zoom) {
    // Example: a 4096x1024 picture at zoom 0.1 becomes 2048x512 at zoom 0.2, so the shown width
    // stays 409.6 points.
    if (img.width() > en_buyuk_resim_kenari || img.height() > en_buyuk_resim_kenari) {
        // Keep the shown size: the zoom grows by what the picture shrinks.
        const double once = img.width();
        img = img.scaled(en_buyuk_resim_kenari, en_buyuk_resim_kenari, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Guards the division when scaling yields an empty image.
        if (img.width() > 0) zoom *= once / img.width();
    }
    if (!img.isNull() && img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Visits the explicit points, then only the first and last of a run. Run positions are linear in
// the index, so the ends bound the whole run. For example, ilk (0,0), adim (1,0), adet 5 visits
// (0,0) and (4,0).
template <class F>
void noktalari_gez(const Isaretler& m, F f) {
    for (const QPointF& p : m.noktalar) f(p);
    if (m.dizi && m.dizi->adet > 0) {
        f(m.dizi->ilk);
        f(m.dizi->ilk + m.dizi->adim * static_cast<double>(m.dizi->adet - 1));
    }
}

}  // namespace

// dikdortgen has no code, so this never returns it.
Isaret isaret_kodundan(QChar kod) {
    switch (kod.unicode()) {
    case 's': return Isaret::kare;
    case 'o': return Isaret::daire;
    case 'p': return Isaret::besgen;
    case '*': return Isaret::yildiz;
    case 'h': return Isaret::altigen_kose;
    case 'H': return Isaret::altigen_duz;
    case '^': return Isaret::ucgen_yukari;
    case 'v': return Isaret::ucgen_asagi;
    case '<': return Isaret::ucgen_sol;
    case '>': return Isaret::ucgen_sag;
    case 'D': return Isaret::elmas;
    default: return Isaret::daire;
    }
}

// The shrink amounts keep the struct's 2 pt, and olcek_pt 1 makes the three sizes plain points.
Ok Ok::basit(QPointF bas, QPointF uc, double bas_uzunlugu_pt, double bas_genisligi_pt, double govde_genisligi_pt) {
    Ok ok;
    ok.stil = OkStili::basit;
    ok.bas = bas;
    ok.uc = uc;
    ok.bas_uzunlugu = bas_uzunlugu_pt;
    ok.bas_genisligi = bas_genisligi_pt;
    ok.govde_genisligi = govde_genisligi_pt;
    ok.olcek_pt = 1.0;
    ok.dolgu = QColor(0x1f, 0x77, 0xb4);
    ok.renk = Qt::black;
    ok.kalinlik_pt = 1.0;
    ok.zorder = 1.0;
    ok.kirp = true;
    return ok;
}

// Colours, width, alpha, zorder and clipping stay at the struct defaults, which are the
// annotation's.
Ok Ok::acik(QPointF bas, QPointF uc, double olcek_pt) {
    Ok ok;
    ok.stil = OkStili::acik;
    ok.bas = bas;
    ok.uc = uc;
    ok.bas_uzunlugu = 0.4;
    ok.bas_genisligi = 0.2;
    ok.olcek_pt = olcek_pt;
    ok.kisalt_bas_pt = 0.0;
    ok.kisalt_uc_pt = 0.0;
    return ok;
}

// Every stored Resim or ResimDizisi is premultiplied ARGB32 with sides of at most 2048. Insertion
// order is kept and breaks zorder ties.
void Eksen::ekle(Cizim cizim) {
    if (auto* r = std::get_if<Resim>(&cizim)) resmi_hazirla(r->resim, r->zoom);
    else if (auto* d = std::get_if<ResimDizisi>(&cizim)) resmi_hazirla(d->resim, d->zoom);
    cizimler_.push_back(std::move(cizim));
}

// A set limit replaces autoscaling from then on, and nothing here clears it. The pair is stored as
// given, so a reversed pair stays reversed.
void Eksen::x_araligi_ayarla(double alt_sinir, double ust_sinir) { x_sabit_ = std::make_pair(alt_sinir, ust_sinir); }
void Eksen::y_araligi_ayarla(double alt_sinir, double ust_sinir) { y_sabit_ = std::make_pair(alt_sinir, ust_sinir); }

void Eksen::kenar_payi_ayarla(double x_payi, double y_payi) {
    x_payi_ = x_payi;
    y_payi_ = y_payi;
}

// Bars count by their full width around x. Arrows and pictures never affect the limits.
std::pair<double, double> Eksen::x_araligi() const {
    if (x_sabit_) return *x_sabit_;
    Aralik a;
    for (const Cizim& c : cizimler_) {
        if (auto* l = std::get_if<Cizgi>(&c)) {
            for (const QPointF& p : l->noktalar) a.ekle(p.x());
        } else if (auto* b = std::get_if<Cubuk>(&c)) {
            a.ekle(b->x - b->genislik / 2);
            a.ekle(b->x + b->genislik / 2);
        } else if (auto* m = std::get_if<Isaretler>(&c)) {
            noktalari_gez(*m, [&](QPointF p) { a.ekle(p.x()); });
        }
    }
    return olcekle(a, x_payi_);
}

// A bar of negative height still works, because ekle keeps the min and max. The base is also
// recorded as sticky.
std::pair<double, double> Eksen::y_araligi() const {
    if (y_sabit_) return *y_sabit_;
    Aralik a;
    for (const Cizim& c : cizimler_) {
        if (auto* l = std::get_if<Cizgi>(&c)) {
            for (const QPointF& p : l->noktalar) a.ekle(p.y());
        } else if (auto* b = std::get_if<Cubuk>(&c)) {
            a.ekle(b->taban);
            a.ekle(b->taban + b->yukseklik);
            a.yapiskan.push_back(b->taban);
        } else if (auto* m = std::get_if<Isaretler>(&c)) {
            noktalari_gez(*m, [&](QPointF p) { a.ekle(p.y()); });
        }
    }
    return olcekle(a, y_payi_);
}

Figur::Figur(double genislik_inc, double yukseklik_inc, double dpi)
    : genislik_inc_(genislik_inc), yukseklik_inc_(yukseklik_inc), dpi_(dpi) {}

void Figur::boyut_ayarla(double genislik_inc, double yukseklik_inc) {
    genislik_inc_ = genislik_inc;
    yukseklik_inc_ = yukseklik_inc;
}

void Figur::dpi_ayarla(double dpi) { dpi_ = dpi; }

// Until this is called, eksen_var() is false and eksen_ptr() is null.
Eksen& Figur::eksen() {
    if (!eksen_) eksen_.emplace();
    return *eksen_;
}

void Figur::metin_ekle(FigurMetni metin) { metinler_.push_back(std::move(metin)); }

// Example: "a","b","c" give ticks 1,2,3 labelled "c","b","a", so "a" sits on the highest tick. An
// empty list sets an empty vector, meaning no ticks rather than automatic ones.
void Cetvel::satir_etiketleri_yukaridan(const QStringList& etiketler) {
    const int n = static_cast<int>(etiketler.size());
    std::vector<double> konumlar;
    tik_etiketleri.clear();
    for (int k = 1; k <= n; ++k) {
        konumlar.push_back(k);
        tik_etiketleri.push_back(etiketler[n - k]);
    }
    tikler = std::move(konumlar);
}

}  // namespace grafik
