#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include "common/pdf/tuval.h"
#include "common/sayilar.h"

#include <QColor>

#include <cmath>
#include <limits>

// The tally marks. The pen moves exactly as when every mark is drawn one after the other
// (positions are sums of the same steps, so they match to the last bit), but lines and marks
// that lie wholly off the page are skipped: a count of a billion costs a page of marks.

namespace {

constexpr double GAP = 0.18 * cm;           // stroke pitch
constexpr double SATIR_ARALIGI = 0.7 * cm;  // line pitch
constexpr double GRUP_ARALIGI = 0.35 * cm;  // after the red fifth
constexpr double CIZGI_ALT = 0.15 * cm, CIZGI_UST = 0.65 * cm, BESINCI_Y = 0.4 * cm;
constexpr double BESINCI_SAG = 0.08 * cm, BESINCI_SOL = 0.02 * cm;
constexpr long long SINIRSIZ = std::numeric_limits<long long>::max();

long long adet_cevir(const QVariant& adet) {
    switch (adet.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: {
        bool tamam = false;
        const long long n = adet.toLongLong(&tamam);
        if (tamam) return n;
        return adet.toULongLong() > 0 ? SINIRSIZ : 0;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        try {
            return sifira_dogru_kes(adet.toDouble());
        } catch (const SayiHatasi&) {
            return 0;
        }
    case QMetaType::QString:
        return tam_sayi_oku(adet.toString()).value_or(0);
    default:
        return 0;
    }
}

// Groups on one line: the line ends after the first group that takes the pen more than
// max_w - 0.5 cm right of x. The pen's offset is summed as the drawing sums it; past a few
// thousand groups the line is far off any page and the count is taken arithmetically.
long long satirdaki_grup(double max_w) {
    const double sinir = max_w - 0.5 * cm;
    if (std::isnan(sinir) || sinir == std::numeric_limits<double>::infinity()) return SINIRSIZ;
    double kalem = 0;
    for (long long g = 1; g <= 4096; ++g) {
        for (int i = 0; i < 4; ++i) kalem += GAP;
        kalem += GRUP_ARALIGI;
        if (kalem > sinir) return g;
    }
    const double g = std::floor(sinir / (4 * GAP + GRUP_ARALIGI)) + 1;
    return g >= 1e17 ? SINIRSIZ : static_cast<long long>(g);
}

long long satirdaki_isaret(double max_w) {
    const long long g = satirdaki_grup(max_w);
    return g > SINIRSIZ / 5 ? SINIRSIZ : g * 5;
}

// One line of `adet` marks from the pen (x, taban); marks right of `sag_sinir` are not drawn.
void satir_ciz(Tuval& canv, double x, double taban, long long adet, double sag_sinir) {
    double curr_x = x;
    for (long long i = 1; i <= adet; ++i) {
        // Every later mark of this line lies right of this point: nothing more to see.
        if (curr_x - GAP - BESINCI_SOL - 4 * GAP > sag_sinir) return;
        if (i % 5 != 0) {
            canv.set_stroke_color(QColor("black"));
            canv.set_line_width(1.1);
            canv.line(curr_x, taban + CIZGI_ALT, curr_x, taban + CIZGI_UST);
            curr_x += GAP;
        } else {
            canv.set_stroke_color(QColor("red"));
            canv.set_line_width(1.5);
            const double x_bitis = curr_x - GAP + BESINCI_SAG;
            const double x_basla = x_bitis - 4 * GAP - BESINCI_SOL;
            canv.line(x_basla, taban + BESINCI_Y, x_bitis, taban + BESINCI_Y);
            curr_x += GRUP_ARALIGI;
        }
    }
}

}  // namespace

long long CeteleTablosuTezgahi::satirdaki_isaret_sayisi(double max_w) { return satirdaki_isaret(max_w); }

long long CeteleTablosuTezgahi::cetele_satir_sayisi(long long adet, double max_w) {
    if (adet <= 0) return 0;
    const long long satirda = satirdaki_isaret(max_w);
    return adet / satirda + (adet % satirda != 0 ? 1 : 0);
}

void CeteleTablosuTezgahi::cetele_ciz_dinamik(Tuval& canv, double x, double y, const QVariant& adet,
                                              double max_w) {
    const long long n = adet_cevir(adet);
    if (n <= 0) return;

    const long long satirda = satirdaki_isaret(max_w);
    const long long satir_sayisi = cetele_satir_sayisi(n, max_w);
    const double H = canv.yukseklik();

    // Lines wholly above the page are skipped in one step; then line after line downward
    // until the marks leave the page at its lower edge.
    long long k = 0;
    double taban = y;
    if (y + CIZGI_ALT > H) {
        const double atla = std::ceil((y + CIZGI_ALT - H) / SATIR_ARALIGI);
        if (!(atla < static_cast<double>(satir_sayisi))) k = satir_sayisi;
        else {
            k = static_cast<long long>(atla);
            taban = y - static_cast<double>(k) * SATIR_ARALIGI;
        }
    }
    for (; k < satir_sayisi && taban + CIZGI_UST >= 0; ++k, taban -= SATIR_ARALIGI) {
        if (taban + CIZGI_ALT > H) continue;
        const long long bu_satir = (k == satir_sayisi - 1) ? n - k * satirda : satirda;
        satir_ciz(canv, x, taban, bu_satir, canv.genislik());
    }

    // The canvas is left as the last mark leaves it, drawn or not.
    if (n % 5 == 0) {
        canv.set_stroke_color(QColor("red"));
        canv.set_line_width(1.5);
    } else {
        canv.set_stroke_color(QColor("black"));
        canv.set_line_width(1.1);
    }
}
