/*
 * Lists the five workbenches in a fixed order, each with its menu text, the name used in batch
 * error lines, whether the shell guards its opening, and a factory. A workbench left out of the
 * build still has its entry, but with an empty factory, so names and order never change.
 */
#include "shell/tezgah_kayitlari.h"

#include "common/tezgah.h"

#ifdef VELMORA_TEZGAH_sutun
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"
#endif
#ifdef VELMORA_TEZGAH_siklik
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"
#endif
#ifdef VELMORA_TEZGAH_cetele
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"
#endif
#ifdef VELMORA_TEZGAH_sekil
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"
#endif
#ifdef VELMORA_TEZGAH_nesne
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"
#endif

namespace {
// Each factory makes a workbench whose parent is the main window.
template <typename T>
Tezgah* uret(AnaPencere* ana) {
    return new T(ana);
}
}  // namespace

const std::vector<TezgahKaydi>& tezgah_kayitlari() {
    // Built once on first call and kept for the process's life, so references to its entries stay
    // valid.
    static const std::vector<TezgahKaydi> kayitlar = {
#ifdef VELMORA_TEZGAH_sutun
        {QStringLiteral("Sütun Grafiği"), QStringLiteral("SutunGrafigiTezgahi"), true, uret<SutunGrafigiTezgahi>},
#else
        {QStringLiteral("Sütun Grafiği"), QStringLiteral("SutunGrafigiTezgahi"), true, {}},
#endif
#ifdef VELMORA_TEZGAH_siklik
        {QStringLiteral("Sıklık Tablosu"), QStringLiteral("SiklikTablosuTezgahi"), true, uret<SiklikTablosuTezgahi>},
#else
        {QStringLiteral("Sıklık Tablosu"), QStringLiteral("SiklikTablosuTezgahi"), true, {}},
#endif
#ifdef VELMORA_TEZGAH_cetele
        {QStringLiteral("Çetele Tablosu"), QStringLiteral("CeteleTablosuTezgahi"), true, uret<CeteleTablosuTezgahi>},
#else
        {QStringLiteral("Çetele Tablosu"), QStringLiteral("CeteleTablosuTezgahi"), true, {}},
#endif
#ifdef VELMORA_TEZGAH_sekil
        {QStringLiteral("Şekil Grafiği"), QStringLiteral("SekilGrafigiTezgahi"), false, uret<SekilGrafigiTezgahi>},
#else
        {QStringLiteral("Şekil Grafiği"), QStringLiteral("SekilGrafigiTezgahi"), false, {}},
#endif
#ifdef VELMORA_TEZGAH_nesne
        {QStringLiteral("Nesne Grafiği"), QStringLiteral("NesneGrafigiTezgahi"), true, uret<NesneGrafigiTezgahi>},
#else
        {QStringLiteral("Nesne Grafiği"), QStringLiteral("NesneGrafigiTezgahi"), true, {}},
#endif
    };
    return kayitlar;
}
