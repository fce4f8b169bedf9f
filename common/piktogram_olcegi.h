#pragma once

#include "common/sayilar.h"

#include <QString>

#include <vector>

// How many figures (shapes or pictures) each row of a pictograph shows, and what its x tick
// labels and its note say. Up to `sinir` figures in the longest row every figure stands for the
// typed unit. Beyond that every figure stands for a rounder multiple of the unit (1, 2 or 5
// times a power of ten) chosen so that the longest row has at most `olcekli_en_fazla` figures,
// which stay apart at the chart's width; the note names that unit and only every few x ticks
// carry a label. Rows are counted in exact decimals, against the typed or the noted unit:
// binary division would draw 6 figures for 0.7 at 0.1 and drop the last figure of any exact
// multiple of a unit such as 0.1.
// The work does not grow with the counts: a count of 10^9 gives at most `olcekli_en_fazla`.
class PiktogramOlcegi {
public:
    struct Sinirlar {
        long long sinir = 100;            // the longest row drawn as typed, at most
        long long olcekli_en_fazla = 40;  // the longest row once rescaled, at most
    };

    // What ends a drawing at a row before anything is counted: a zero unit (SayiHatasi
    // "float division by zero") or a quotient that is not finite. Both pictographs raise the
    // same, so a teacher gets the same report from either.
    static void bolumu_denetle(double adet, double birim_degeri);

    // `adetler`: each row's count. The caller has made sure the unit divides them (bolumu_denetle).
    PiktogramOlcegi(double birim_degeri, const std::vector<double>& adetler, Sinirlar sinirlar);

    bool olcekli() const { return olcekli_; }
    // Figures of each row, in the order of `adetler`: whole numbers, negative for a negative
    // quotient.
    const std::vector<double>& sayilar() const { return sayilar_; }
    // The longest row, at least 0: the last x tick.
    double en_uzun() const { return en_uzun_; }
    // The unit one figure stands for, as the note writes it: a whole typed unit in all its digits
    // ("2", "100000000000000000000"; raises for an infinite one), any other in its shortest
    // decimal ("0.5", "2.5", "1e-05"); once rescaled the noted unit ("5", "0.05", "5e+306").
    QString birim_notu() const;

    // Labels of the x ticks 1, 2, ..., en_uzun(): k times the unit of the note, exact, written as
    // the note writes it ("0.5 1 1.5"); once rescaled on every few ticks only, so that labels of
    // 9 pt standing `tik_araligi_pt` points apart do not run into each other.
    std::vector<QString> tik_etiketleri(double tik_araligi_pt) const;

private:
    double birim_degeri_ = 1.0;
    bool olcekli_ = false;
    bool ondalik_not_ = false;  // the note and the ticks are written from birim_notu_
    Ondalik birim_notu_;
    std::vector<double> sayilar_;
    double en_uzun_ = 0;
};
