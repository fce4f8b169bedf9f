#include "common/piktogram_olcegi.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest of 1, 2, 5, 10, 20, 50, ... that is at least `deger`, as an exact decimal.
Ondalik yuvarlak_kat(double deger) {
    if (!(deger > 1.0)) return Ondalik::basamak(1, 0);
    const int us = static_cast<int>(std::floor(std::log10(deger)));
    const double on = std::pow(10.0, us);
    for (int k : {1, 2, 5})
        if (k * on >= deger) return Ondalik::basamak(k, us);
    return Ondalik::basamak(1, us + 1);
}

// Figures of a row at the typed unit: the count over the unit truncated toward zero, taken from
// the decimals that were typed (0.7 over 0.1 is 7). Decimal counting saturates at 10^15, so a
// larger quotient, and the zero of an infinite unit, keep the binary one; those are rescaled or
// empty rows either way.
double satir_sayisi(double adet, double birim_degeri) {
    const double ikili = std::trunc(adet / birim_degeri);
    if (!std::isfinite(birim_degeri) || !(std::fabs(ikili) < 1e15)) return ikili;
    return static_cast<double>(Ondalik::kisa(adet).kac_kat(Ondalik::kisa(birim_degeri)));
}

}  // namespace

void PiktogramOlcegi::bolumu_denetle(double adet, double birim_degeri) {
    if (birim_degeri == 0.0) throw SayiHatasi("float division by zero");
    sifira_dogru_kes(adet / birim_degeri);  // a quotient that is not finite has no figure count
}

PiktogramOlcegi::PiktogramOlcegi(double birim_degeri, const std::vector<double>& adetler, Sinirlar sinirlar)
    : birim_degeri_(birim_degeri) {
    sayilar_.reserve(adetler.size());
    for (double adet : adetler) {
        sayilar_.push_back(satir_sayisi(adet, birim_degeri));
        en_uzun_ = std::max(en_uzun_, sayilar_.back());
    }
    olcekli_ = en_uzun_ > static_cast<double>(sinirlar.sinir);
    if (!olcekli_) {
        // A whole unit keeps its whole-number writing; any other is named as it was typed.
        ondalik_not_ = std::isfinite(birim_degeri) && birim_degeri != std::trunc(birim_degeri);
        if (ondalik_not_) birim_notu_ = Ondalik::kisa(birim_degeri);
        return;
    }
    ondalik_not_ = true;

    birim_notu_ = Ondalik::kisa(birim_degeri)
                      .carp(yuvarlak_kat(en_uzun_ / static_cast<double>(sinirlar.olcekli_en_fazla)));
    en_uzun_ = 0;
    for (std::size_t i = 0; i < adetler.size(); ++i) {
        sayilar_[i] = static_cast<double>(Ondalik::kisa(adetler[i]).kac_kat(birim_notu_));
        en_uzun_ = std::max(en_uzun_, sayilar_[i]);
    }
}

QString PiktogramOlcegi::birim_notu() const {
    return ondalik_not_ ? birim_notu_.yaz() : tam_kisim_yaz(birim_degeri_);
}

std::vector<QString> PiktogramOlcegi::tik_etiketleri(double tik_araligi_pt) const {
    const long long son_durak = static_cast<long long>(en_uzun_);
    long long adim = 1;
    if (olcekli_) {
        const QString en_uzun_etiket = birim_notu_.carp(static_cast<unsigned long long>(son_durak)).yaz();
        const double en_genis = 0.6 * 9 * en_uzun_etiket.size() + 6;  // points, 9 pt digits
        adim = static_cast<long long>(yuvarlak_kat(en_genis / tik_araligi_pt).deger());
    }
    std::vector<QString> etiketler;
    etiketler.reserve(static_cast<std::size_t>(std::max(son_durak, 0LL)));
    for (long long k = 1; k <= son_durak; ++k) {
        if (!ondalik_not_)
            etiketler.push_back(tam_kisim_yaz(static_cast<double>(k) * birim_degeri_));
        else
            etiketler.push_back(k % adim == 0 ? birim_notu_.carp(static_cast<unsigned long long>(k)).yaz() : QString());
    }
    return etiketler;
}
