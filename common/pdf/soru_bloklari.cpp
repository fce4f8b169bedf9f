/*
 * Lays out worksheet questions two per row, with an answer box under each, and moves a whole row
 * to a fresh page when its box bottom would fall below the limit. Five factory functions give each
 * workbench's geometry. soru_bloklarini_ciz drops empty texts through basilacak_sorular, wraps
 * both paragraphs, finds the box bottom, calls sayfa_sonu for a break, draws, and steps down to
 * the next top. kok_satiri_ciz draws the stem line on its own and leaves the fill colour red and
 * the font bold 11.
 */
#include "common/pdf/soru_bloklari.h"

#include <algorithm>

SoruBlokGeometrisi sutun_soru_geometrisi() {
    SoruBlokGeometrisi g;
    g.paragraf_genisligi = 7.5 * cm;
    g.yukseklik_turu = BlokYuksekligi::sabit;
    g.blok_yuksekligi = 4.5 * cm;
    g.kutu_yuksekligi = 2.4 * cm;
    g.blok_araligi = 0.5 * cm;
    g.alt_sinir = 3.0 * cm;
    return g;
}

SoruBlokGeometrisi siklik_soru_geometrisi() {
    SoruBlokGeometrisi g;
    g.paragraf_genisligi = 7.5 * cm;
    g.yukseklik_turu = BlokYuksekligi::paragrafa_gore;
    g.kutu_boslugu = 2.7 * cm;
    g.kutu_yuksekligi = 2.5 * cm;
    g.blok_araligi = 0.8 * cm;
    g.alt_sinir = 2.5 * cm;
    return g;
}

SoruBlokGeometrisi cetele_soru_geometrisi() {
    SoruBlokGeometrisi g;
    g.paragraf_genisligi = 7.2 * cm;
    g.yukseklik_turu = BlokYuksekligi::sabit;
    g.blok_yuksekligi = 4.0 * cm;
    g.kutu_yuksekligi = 2.2 * cm;
    g.blok_araligi = 0.4 * cm;
    g.adim_tek_parca = true;  // y_takip -= blok_yuksekligi + 0.4 cm
    g.alt_sinir = 2.5 * cm;
    return g;
}

SoruBlokGeometrisi sekil_soru_geometrisi() {
    SoruBlokGeometrisi g;
    g.paragraf_genisligi = 7.5 * cm;
    g.yukseklik_turu = BlokYuksekligi::paragrafa_gore;
    g.kutu_boslugu = 2.3 * cm;
    g.kutu_yuksekligi = 2.3 * cm;
    g.blok_araligi = 0.8 * cm;
    g.alt_sinir = 2.5 * cm;
    return g;
}

// A copy of the shape values, so any change to sekil_soru_geometrisi applies to nesne too.
SoruBlokGeometrisi nesne_soru_geometrisi() { return sekil_soru_geometrisi(); }

QStringList basilacak_sorular(const QStringList& metinler) {
    QStringList sonuc;
    for (const QString& m : metinler)
        if (!m.isEmpty()) sonuc << m;
    return sonuc;
}

void kok_satiri_ciz(Tuval& tuval, const CalismaFontlari& fontlar, const QString& kok, double y) {
    tuval.set_fill_color(QColor(0xFF, 0x00, 0x00));
    tuval.set_font(fontlar.kalin, 11);
    tuval.draw_string(1.2 * cm, y, kok);
}

double soru_bloklarini_ciz(Tuval& tuval, const CalismaFontlari& fontlar, const ParagrafStili& stil,
                           const QStringList& sorular, double ust, const SoruBlokGeometrisi& g,
                           const std::function<void()>& sayfa_sonu, std::vector<SoruBlogu>* bloklar) {
    // Numbers follow the filtered list: with texts "a", "", "b", the text "b" is question 2.
    const QStringList basilan = basilacak_sorular(sorular);
    // The box bottom from the block top, in the workbenches' own order of operations, so that a
    // block lying exactly on the limit is decided as they decide it.
    auto kutu_alti = [&g](double t, double max_h) {
        return g.yukseklik_turu == BlokYuksekligi::sabit ? t - g.blok_yuksekligi : t - max_h - g.kutu_boslugu;
    };
    double y = ust;
    for (qsizetype i = 0; i < basilan.size(); i += 2) {
        // i steps by 2, so the rows carry the numbers 1/2, 3/4 and so on.
        const int sol_no = static_cast<int>(i) + 1;
        const bool sag_var = i + 1 < basilan.size();
        Paragraf sol = soru_paragrafi(sol_no, basilan[i], stil, fontlar);
        const double h0 = sol.wrap(g.paragraf_genisligi);
        // The right paragraph is always built, with empty text when it is missing, but it is
        // wrapped only when present, so max_h is then h0.
        Paragraf sag = soru_paragrafi(sol_no + 1, sag_var ? basilan[i + 1] : QString(), stil, fontlar);
        const double h1 = sag_var ? sag.wrap(g.paragraf_genisligi) : 0.0;
        const double max_h = std::max(h0, h1);

        // In the sutun example, a top of 10 cm gives a bottom of 5.5 cm, which passes the 3.0 cm
        // limit; a top of 7 cm gives 2.5 cm, which breaks the page.
        double alt = kutu_alti(y, max_h);
        if (alt < g.alt_sinir) {  // once per block: a block too tall for a fresh page is drawn there anyway
            sayfa_sonu();
            y = tuval.yukseklik() - g.yeni_sayfa_ustten;
            alt = kutu_alti(y, max_h);
        }

        sol.ustten_ciz(tuval, g.sol_x, y);
        // Set on every block, so a page break between blocks cannot leave other stroke values
        // behind.
        tuval.set_line_width(g.kutu_cizgi_kalinligi);
        tuval.set_stroke_color(g.kutu_rengi);
        tuval.rect(g.sol_x, alt, g.kutu_genisligi, g.kutu_yuksekligi, true, false);
        if (sag_var) {
            sag.ustten_ciz(tuval, g.sag_x, y);
            tuval.rect(g.sag_x, alt, g.kutu_genisligi, g.kutu_yuksekligi, true, false);
        }
        if (bloklar)
            bloklar->push_back(SoruBlogu{tuval.sayfa(), sol_no, sag_var ? sol_no + 1 : 0, y, alt, h0, h1});

        // Cetele subtracts 4.0 + 0.4 cm as one sum rather than going through alt; in exact
        // arithmetic both give the same top.
        if (g.yukseklik_turu == BlokYuksekligi::sabit && g.adim_tek_parca)
            y -= g.blok_yuksekligi + g.blok_araligi;
        else
            y = alt - g.blok_araligi;
    }
    // With no printed questions the loop never runs, and ust comes back unchanged.
    return y;
}
