#pragma once

#include "common/grafik/figur.h"

#include <QString>
#include <QStringList>

#include <random>
#include <vector>

// The bar chart of the workbench, apart from any window: the value axis is not proportional,
// every distinct count is one level (the smallest 1), a bar stands as high as its count's level.
namespace sutun {

struct Duzeyler {
    std::vector<double> sirali_degerler;  // distinct counts, ascending
    std::vector<int> cizilecek_y;         // level of each count, in order
};

// Counts equal as numbers share one level ("5", "05" and "5.0"). O(n log n).
Duzeyler duzeyleri_bul(const std::vector<double>& degerler);

// Up to the pool's size: n different colours of the pool in random order. Beyond it: the whole
// pool in its own order, bar k taking colour (k - 1) mod size.
QStringList renkleri_sec(int n, const QStringList& havuz, std::mt19937& uretec);

// Reads a count entry's text: empty is 0; otherwise a decimal number with white space around
// it. A comma, letters, blanks only or "nan" raise std::runtime_error naming the label.
double adet_oku(const QString& etiket, const QString& metin);

// The 9 x 5 inch figure: bars at the positions of the distinct labels (first occurrence order),
// level ticks labelled with the counts, the two arrows, the dashed guides, the axis names, fitted
// by the tight layout. `degerler` and `renkler` hold one entry per label of `etiketler`.
grafik::Figur sutun_figuru(const QStringList& etiketler, const std::vector<double>& degerler,
                           const QStringList& renkler, const QString& x_adi, const QString& y_adi);

}  // namespace sutun
