#pragma once

#include "common/sayilar.h"

#include <QString>

#include <vector>

// How many figures (shapes or pictures) each row of a pictograph shows, and what its x tick
// labels and its note say. Up to `sinir` figures in the longest row every figure stands for the
// typed unit. Beyond that every figure stands for a rounder multiple of the unit (1, 2 or 5
// times a power of ten) chosen so that the longest row has at most `olcekli_en_fazla` figures,
// which stay apart at the chart's width; the note names that unit and only every few x ticks
// carry a label. The rows are then counted against the noted unit in exact decimals: binary
// rounding of a unit such as 0.1 would otherwise drop the last figure of an exact multiple.
// The work does not grow with the counts: a count of 10^9 gives at most `olcekli_en_fazla`.
class PiktogramOlcegi {
public:
    struct Sinirlar {
        long long sinir = 100;            // the longest row drawn as typed, at most
        long long olcekli_en_fazla = 40;  // the longest row once rescaled, at most
    };

    // `adetler`: each row's count. The caller has made sure the unit divides them: it is not 0
    // and every quotient is finite.
    PiktogramOlcegi(double birim_degeri, const std::vector<double>& adetler, Sinirlar sinirlar);

    bool olcekli() const { return olcekli_; }
    // Figures of each row, in the order of `adetler`: whole numbers, negative for a negative
    // quotient.
    const std::vector<double>& sayilar() const { return sayilar_; }
    // The longest row, at least 0: the last x tick.
    double en_uzun() const { return en_uzun_; }
    // The unit one figure stands for once rescaled, as the note writes it ("5", "0.05", "5e+306").
    QString birim_notu() const { return birim_notu_.yaz(); }

    // Labels of the x ticks 1, 2, ..., en_uzun(): k times the typed unit, truncated to a whole
    // number; once rescaled, k times the noted unit, on every few ticks only, so that labels of
    // 9 pt standing `tik_araligi_pt` points apart do not run into each other.
    std::vector<QString> tik_etiketleri(double tik_araligi_pt) const;

private:
    double birim_degeri_ = 1.0;
    bool olcekli_ = false;
    Ondalik birim_notu_;
    std::vector<double> sayilar_;
    double en_uzun_ = 0;
};
