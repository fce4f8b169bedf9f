#pragma once

// The chart layer: a figure description in the units of the plotting library whose charts it
// reproduces, drawn by QPainter. Units everywhere:
//   figure size in inches; dpi = pixels per inch; 1 pt = 1/72 inch = dpi/72 pixels;
//   text sizes, line widths, tick lengths, pads and arrow sizes in points;
//   marker areas in square points (a scatter's `s`);
//   artist positions in data coordinates of the axes; the axes and figure texts in figure
//   fractions measured from the bottom-left corner (y upwards, as in the library).
// A Figur holds copies of everything it shows (QImage is implicitly shared), so it can be copied,
// drawn into a widget, exported to PNG at any dpi, resized and drawn again; nothing needs a widget.
// Use it on the GUI thread (fonts come from Qt's font database).
//
// The library's calls and their counterparts here:
//   plt.subplots(figsize=(w, h))          Figur f(w, h); Eksen& ax = f.eksen();
//   fig.subplots_adjust(l, r, b, t)       ax.konum = {.sol = l, .alt = b, .sag = r, .ust = t};
//   fig.tight_layout()                    f.siki_yerlesim();  (after everything is added)
//   ax.bar / ax.plot / ax.scatter         ax.ekle(Cubuk{...}) / ax.ekle(Cizgi{...}) / ax.ekle(Isaretler{...})
//   FancyArrowPatch / annotate arrow      ax.ekle(Ok::basit(...)) / ax.ekle(Ok::acik(...))
//   AnnotationBbox(OffsetImage(img, z))   ax.ekle(Resim{.resim = img, .konum = {x, y}, .zoom = z})
//   (the same picture in a row)           ax.ekle(ResimDizisi{.resim = img, .ilk = p, .adim = d, .adet = n})
//   ax.set_xlim / set_ylim                ax.x_araligi_ayarla(a, b) / ax.y_araligi_ayarla(a, b)
//   ax.spines[...].set_visible/position   ax.kenar(Taraf::sol).gorunur / .veri_konumu / .sinirlar
//   ax.set_xticks(pos, labels)            ax.x.tikler = std::vector<double>{...}; ax.x.tik_etiketleri = {...};
//   ax.tick_params(length, pad)           ax.y.tik_uzunlugu_pt / ax.y.tik_boslugu_pt
//   ax.set_xlabel(s, loc="right")         ax.x.ad = s; ax.x.ad_yeri = AdYeri::son;
//   fig.text(x, y, s, ...)                f.metin_ekle({s, {x, y}, Yazi{...}});
//   savefig(p, dpi=300, bbox_inches=...)  png_kaydet(f, p);  (png_aktar.h)
//   FigureCanvasTkAgg                     new FigurWidget(f, parent);  (figur_widget.h)

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class QPainter;

namespace grafik {

// Horizontal alignment of a text box (the library's `ha`).
enum class YatayHiza { sol, orta, sag };
// Vertical alignment of a text box (`va`): bottom, center, baseline, center_baseline, top.
enum class DikeyHiza { alt, orta, taban, orta_taban, ust };

// Line styles: '-', '--', ':', '-.' with the library's dash patterns (scaled by the line width).
enum class CizgiStili { duz, kesikli, noktali, kesik_noktali };

// Font of a text: DejaVu Sans at `boyut_pt` points, regular or bold.
struct Yazi {
    double boyut_pt = 10.0;
    bool kalin = false;
    QColor renk = Qt::black;
};

// ---- Artists of the axes (positions in data coordinates) -----------------------------------

// A polyline (ax.plot): colour, width in points, style, opacity and drawing layer. A point that is
// not finite (NaN) breaks the line, as in the library: many separate segments of one style can be
// one Cizgi, and each piece starts its dash pattern afresh.
struct Cizgi {
    std::vector<QPointF> noktalar{};
    QColor renk = QColor(0x1f, 0x77, 0xb4);
    double kalinlik_pt = 1.5;
    CizgiStili stil = CizgiStili::duz;
    double alfa = 1.0;
    double zorder = 2.0;
    bool kirp = true;  // clip_on: clipped to the axes rectangle
};

// One bar (a rectangle of ax.bar): centred on x, from `taban` up to `taban + yukseklik`.
// No edge when kenar_kalinlik_pt is 0 or the edge colour is transparent (the library's default).
struct Cubuk {
    double x = 0.0;
    double yukseklik = 0.0;
    double genislik = 0.8;  // data units
    double taban = 0.0;
    QColor dolgu = QColor(0x1f, 0x77, 0xb4);
    QColor kenar = Qt::transparent;
    double kenar_kalinlik_pt = 0.0;
    double alfa = 1.0;
    double zorder = 1.0;
    bool kirp = true;
};

// Marker shapes of the library, by marker code. All are centred on their point and scaled so that
// their size is sqrt(area) points as the library does: the square 's' has side sqrt(s) (area s), the
// circle 'o' diameter sqrt(s), the polygons 'p', 'h', 'H' and the star '*' a circumradius of
// sqrt(s)/2, the triangles are sqrt(s) wide and high. `dikdortgen` is not a library marker: a
// rectangle 1.6 times as wide as high whose area is exactly s.
enum class Isaret {
    kare,             // 's'
    daire,            // 'o'
    besgen,           // 'p', a corner at the top
    yildiz,           // '*', five points, one at the top
    altigen_kose,     // 'h', hexagon with a corner at the top
    altigen_duz,      // 'H', hexagon with a flat top and bottom
    ucgen_yukari,     // '^'
    ucgen_asagi,      // 'v'
    ucgen_sol,        // '<'
    ucgen_sag,        // '>'
    elmas,            // 'D'
    dikdortgen,       // rectangle 1.6 : 1, area s
};

// The shape for a marker code of the library ('s', 'o', 'p', '*', 'h', 'H', '^', 'v', '<', '>', 'D');
// any other code gives the circle.
Isaret isaret_kodundan(QChar kod);

// A regular run of markers: at ilk, ilk + adim, ilk + 2 adim, ... (`adet` of them). Lets a chart ask
// for a row of 10^9 markers without building 10^9 points: only what can be seen is drawn.
struct IsaretDizisi {
    QPointF ilk{};
    QPointF adim{1.0, 0.0};
    std::int64_t adet = 0;
};

// Filled markers (ax.scatter): every point of `noktalar` and of `dizi` gets one marker.
struct Isaretler {
    std::vector<QPointF> noktalar{};
    std::optional<IsaretDizisi> dizi{};
    Isaret sekil = Isaret::daire;
    double alan_pt2 = 36.0;  // square points
    QColor dolgu = QColor(0x1f, 0x77, 0xb4);
    QColor kenar = Qt::transparent;
    double kenar_kalinlik_pt = 1.0;
    double alfa = 1.0;
    double zorder = 1.0;
    bool kirp = true;
};

// Arrow styles: "Simple" (a filled wedge head on a thin filled shaft) and "->" (an open head of
// two strokes on a stroked line).
enum class OkStili { basit, acik };

// An arrow from `bas` (posA / xytext) to its tip at `uc` (posB / xy), in data coordinates, as a
// FancyArrowPatch or an annotation's arrow. The style's sizes are multiples of `olcek_pt` (the
// mutation scale, in points): "Simple" head_length, head_width, tail_width; "->" head_length and
// head_width (the half opening, as the library). Both ends are first shortened by kisalt_bas_pt /
// kisalt_uc_pt points (shrinkA / shrinkB). Joins and caps are round, as the library draws arrows.
// Use the factories: they hold the library's defaults.
struct Ok {
    OkStili stil = OkStili::acik;
    QPointF bas{};
    QPointF uc{};
    double bas_uzunlugu = 0.4;
    double bas_genisligi = 0.2;
    double govde_genisligi = 0.2;
    double olcek_pt = 10.0;
    double kisalt_bas_pt = 2.0;
    double kisalt_uc_pt = 2.0;
    QColor renk = Qt::black;   // edge (and the line of "->")
    QColor dolgu = Qt::black;  // fill of "Simple"
    double kalinlik_pt = 1.0;
    double alfa = 1.0;
    double zorder = 3.0;
    bool kirp = false;

    // FancyArrowPatch(bas, uc, arrowstyle="Simple, head_length=L, head_width=W, tail_width=T"):
    // mutation scale 1, so L, W, T are points; shrinkA/B 2 points, and the patch defaults of the
    // library (fill "#1f77b4", edge black 1 pt, zorder 1, clipped): set what the chart needs.
    static Ok basit(QPointF bas, QPointF uc, double bas_uzunlugu_pt = 0.5, double bas_genisligi_pt = 0.5,
                    double govde_genisligi_pt = 0.2);
    // ax.annotate("", xy=uc, xytext=bas, arrowprops={arrowstyle: "->", mutation_scale: olcek_pt}):
    // head 0.4 x olcek long, half opening 0.2 x olcek; black, 1 pt, zorder 3, not clipped (an
    // annotation's defaults). Not shortened (shrink 0): the tip lands on `uc`, as the charts need
    // ("to its tip at") and the reference renderings show; set kisalt_*_pt to 2 for the library's
    // plain default.
    static Ok acik(QPointF bas, QPointF uc, double olcek_pt = 10.0);
};

// A picture centred on a data point (OffsetImage in an AnnotationBbox without frame): shown at
// W x zoom by H x zoom points for a picture of W x H pixels, whatever the dpi (the library's
// dpi correction). The picture is kept as premultiplied ARGB32, so transparency shows; pictures
// larger than 2048 pixels on a side are reduced when added (the zoom grows so the shown size stays).
struct Resim {
    QImage resim{};
    QPointF konum{};
    double zoom = 1.0;
    double alfa = 1.0;
    double zorder = 3.0;
    bool kirp = false;
};

// A run of copies of one picture: centred at ilk, ilk + adim, ilk + 2 adim, ... (`adet` of them),
// each shown as a Resim with this picture, zoom and opacity would be. One description instead of
// thousands of artists: only the copies that can be seen are drawn. A run with more than
// `tam_yerlesim_siniri` copies in view is drawn from the picture scaled once, each copy moved to
// the nearest whole device pixel (at most half a pixel off) and copies landing on the same pixel
// drawn once; a shorter run is drawn copy by copy, pixel for pixel as separate Resims.
struct ResimDizisi {
    static constexpr std::int64_t tam_yerlesim_siniri = 32;

    QImage resim{};
    QPointF ilk{};
    QPointF adim{1.0, 0.0};
    std::int64_t adet = 0;
    double zoom = 1.0;
    double alfa = 1.0;
    double zorder = 3.0;
    bool kirp = false;
};

using Cizim = std::variant<Cizgi, Cubuk, Isaretler, Ok, Resim, ResimDizisi>;

// ---- Axes decorations ------------------------------------------------------------------------

enum class Taraf { sol, sag, alt, ust };

// A spine (the frame line of one side). By default it lies on its side of the axes rectangle and
// spans it; `veri_konumu` moves it to a data position (set_position(("data", v))), and the ticks
// and tick labels of its axis follow it; `sinirlar` limits its span (set_bounds), in data units.
struct Kenar {
    bool gorunur = true;
    std::optional<double> veri_konumu{};
    std::optional<std::pair<double, double>> sinirlar{};
    QColor renk = Qt::black;
    double kalinlik_pt = 0.8;
};

// Where an axis name stands along its axis (`loc`): left/bottom, centre, right/top.
enum class AdYeri { bas, orta, son };

// One axis of the axes (x or y): its ticks, tick labels and name. Ticks stand on the axis's spine
// (bottom for x, left for y), point outwards, and only those inside the view limits are drawn.
struct Cetvel {
    // Tick positions in data units; nullopt: chosen automatically as the library's AutoLocator,
    // an empty vector: no ticks.
    std::optional<std::vector<double>> tikler{};
    // Labels of the ticks in order; a tick without one is labelled with its value
    // (whole numbers without a point, otherwise the shortest text that reads back).
    std::vector<QString> tik_etiketleri{};
    // One tick per label at 1, 2, ..., n, the first label on the highest (the pictographs' rows,
    // read from the top).
    void satir_etiketleri_yukaridan(const QStringList& etiketler);
    Yazi tik_yazisi{};                        // 10 pt regular black
    double tik_donme_derece = 0.0;          // counter-clockwise, rotated about the box (rotation_mode "default")
    std::optional<YatayHiza> tik_yatay{};     // default: x centre, y right
    std::optional<DikeyHiza> tik_dikey{};     // default: x top, y center_baseline
    double tik_uzunlugu_pt = 3.5;
    double tik_kalinligi_pt = 0.8;
    double tik_boslugu_pt = 3.5;            // pad between tick end and label
    QColor tik_rengi = Qt::black;

    // Axis name (set_xlabel / set_ylabel). Placed `ad_boslugu_pt` beyond the tick labels and the
    // spine (labelpad), at the start, centre or end of the axis; for y rotated 90 degrees unless
    // `ad_donme_derece` says otherwise (a y name with rotation 0 stands with its bottom on the top
    // of the axes and its right end `labelpad` left of the tick labels, as the library puts it).
    QString ad{};
    Yazi ad_yazisi{};
    AdYeri ad_yeri = AdYeri::orta;
    double ad_boslugu_pt = 4.0;
    std::optional<double> ad_donme_derece{};
    // set_label_coords: the name's anchor in axes fractions (0..1), which turns off the placement
    // by labelpad; the alignment stays that of `ad_yeri`.
    std::optional<QPointF> ad_koordinati{};
};

// Position of the axes in figure fractions from the bottom-left corner (subplots_adjust).
struct Kesirler {
    double sol = 0.125;
    double alt = 0.11;
    double sag = 0.9;
    double ust = 0.88;
};

// The one plot area of a figure: view limits, spines, two axes and the artists in drawing order.
// Artists are drawn by ascending zorder, those with equal zorder in the order they were added;
// the ticks and tick labels lie at zorder 1.5 and the spines at 2.5, as in the library.
class Eksen {
public:
    Kesirler konum{};
    QColor arka_plan = Qt::white;
    Cetvel x{};
    Cetvel y{};

    void ekle(Cizim cizim);
    const std::vector<Cizim>& cizimler() const { return cizimler_; }

    // set_xlim / set_ylim; until they are set the limits follow the data with the margins.
    void x_araligi_ayarla(double alt_sinir, double ust_sinir);
    void y_araligi_ayarla(double alt_sinir, double ust_sinir);
    // get_xlim / get_ylim: the set limits, or the autoscaled ones (data limits of lines, bars and
    // markers widened by the margins; a bar's base is not widened past, as the library's sticky
    // edges; (0, 1) with no data).
    std::pair<double, double> x_araligi() const;
    std::pair<double, double> y_araligi() const;
    // ax.margins: fractions of the data span added on each side when autoscaling (default 0.05).
    void kenar_payi_ayarla(double x_payi, double y_payi);

    Kenar& kenar(Taraf taraf) { return kenarlar_[static_cast<int>(taraf)]; }
    const Kenar& kenar(Taraf taraf) const { return kenarlar_[static_cast<int>(taraf)]; }

private:
    std::vector<Cizim> cizimler_{};
    std::optional<std::pair<double, double>> x_sabit_{};
    std::optional<std::pair<double, double>> y_sabit_{};
    double x_payi_ = 0.05;
    double y_payi_ = 0.05;
    Kenar kenarlar_[4];
};

// A text at a point given in figure fractions (fig.text); by default its left end on its baseline.
struct FigurMetni {
    QString metin{};
    QPointF konum{};
    Yazi yazi{};
    YatayHiza yatay = YatayHiza::sol;
    DikeyHiza dikey = DikeyHiza::taban;
    double donme_derece = 0.0;
    double zorder = 3.0;
};

// A figure: size in inches, dpi, white background, at most one axes and any figure texts.
class Figur {
public:
    explicit Figur(double genislik_inc = 6.4, double yukseklik_inc = 4.8, double dpi = 100.0);

    double genislik_inc() const { return genislik_inc_; }
    double yukseklik_inc() const { return yukseklik_inc_; }
    double dpi() const { return dpi_; }
    // set_size_inches: the axes keep their fractions, so the layout spreads over the new size.
    void boyut_ayarla(double genislik_inc, double yukseklik_inc);
    void dpi_ayarla(double dpi);

    // The axes (made on first use, at the library's default subplot position).
    Eksen& eksen();
    const Eksen* eksen_ptr() const { return eksen_ ? &*eksen_ : nullptr; }
    bool eksen_var() const { return eksen_.has_value(); }

    void metin_ekle(FigurMetni metin);
    const std::vector<FigurMetni>& metinler() const { return metinler_; }

    QColor arka_plan = Qt::white;

    // tight_layout(pad): moves the axes so that their tick labels, axis names (counted by their
    // middle only along their axis, as the library does) and unclipped artists lie inside the
    // figure with a margin of pad x 10 pt (the default font size). Computed once for the current
    // size; afterwards the fractions stay as they are (like the library, no relayout on resize).
    void siki_yerlesim(double pad = 1.08);

    // The library's tight bounding box (bbox_inches="tight" before its padding): the union of the
    // axes rectangle, ticks labels, axis names (along their axis by their middle only), visible
    // spines with their ticks, unclipped artists and figure texts. In inches from the figure's
    // top-left corner (x right, y down), so it can be used directly with Qt rectangles. With
    // nothing drawn it is the whole figure. May reach beyond the figure.
    QRectF siki_sinir_inc() const;

    // Draws the figure into `hedef` (painter's logical coordinates). The figure fills the target:
    // it is drawn as if its size were hedef / dpi_etkin inches, where dpi_etkin is the smaller of
    // hedef.width() / genislik_inc and hedef.height() / yukseklik_inc, so texts and line widths keep
    // their size relative to the figure and a target of another shape only changes the aspect.
    // Both return the number of drawing calls made (paths, markers, texts, pictures): the work
    // depends on what can be seen at that size, not on the counts in the data.
    std::int64_t paint(QPainter& painter, const QRectF& hedef) const;
    // Draws the figure at `dpi` pixels per inch: the figure takes the size of the target (target /
    // dpi inches), as the Tk canvas does when the window is resized. Texts are dpi/72 px per point.
    std::int64_t paint(QPainter& painter, const QRectF& hedef, double dpi) const;

private:
    double genislik_inc_{};
    double yukseklik_inc_{};
    double dpi_{};
    std::optional<Eksen> eksen_{};
    std::vector<FigurMetni> metinler_{};
};

}  // namespace grafik
