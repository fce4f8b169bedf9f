#pragma once

#include "common/pdf/paragraf.h"
#include "common/pdf/tuval.h"
#include "common/pdf/yazi_tipleri.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The worksheet question area. Common: the stem line (red,
// bold 11, x 1.2 cm), questions two per row (left paragraph at 1.2 cm, right one at 10.5 cm,
// both tops at the block top), an answer box 9 cm wide under each, outlined 0.01 pt in
// fav_color, a page break with the frame and the next top 4.5 cm below the top edge.
// Per workbench: this geometry. With T the block top and max_h the taller paragraph's height:
//   box bottom  B = T - blok_yuksekligi              (sabit: bar chart, tally)
//               B = (T - max_h) - kutu_boslugu        (paragrafa_gore: frequency, shape, picture)
//   page break  when B < alt_sinir: new page, T = H - yeni_sayfa_ustten, B computed again,
//               not tested again (a block never splits, moves at most once)
//   boxes       lower-left (sol_x, B) and (sag_x, B), kutu_genisligi x kutu_yuksekligi
//   next top    B - blok_araligi, or T - (blok_yuksekligi + blok_araligi) in one subtraction
//               when adim_tek_parca (the tally worksheet's arithmetic, kept to the last bit)
enum class BlokYuksekligi { sabit, paragrafa_gore };

struct SoruBlokGeometrisi {
    double paragraf_genisligi = 7.5 * cm;  // wrap width
    BlokYuksekligi yukseklik_turu = BlokYuksekligi::paragrafa_gore;
    double blok_yuksekligi = 0;      // sabit: block top to the boxes' bottom edge
    double kutu_boslugu = 0;         // paragrafa_gore: taller paragraph's bottom to boxes' bottom
    double kutu_yuksekligi = 2.5 * cm;
    double blok_araligi = 0.8 * cm;  // boxes' bottom edge to the next block's top
    bool adim_tek_parca = false;
    double alt_sinir = 2.5 * cm;     // lowest allowed box bottom (strictly below: new page)
    double yeni_sayfa_ustten = 4.5 * cm;
    double sol_x = 1.2 * cm;
    double sag_x = 10.5 * cm;
    double kutu_genisligi = 9.0 * cm;
    double kutu_cizgi_kalinligi = 0.01;
    QColor kutu_rengi = QColor(0x09, 0x93, 0x69);  // fav_color
};

// The five workbenches' values.
SoruBlokGeometrisi sutun_soru_geometrisi();   // sabit 4.5, box 2.4, gap 0.5, limit 3.0, width 7.5
SoruBlokGeometrisi siklik_soru_geometrisi();  // max_h + 2.7, box 2.5, gap 0.8, limit 2.5, width 7.5
SoruBlokGeometrisi cetele_soru_geometrisi();  // sabit 4.0, box 2.2, step 4.4, limit 2.5, width 7.2
SoruBlokGeometrisi sekil_soru_geometrisi();   // max_h + 2.3, box 2.3, gap 0.8, limit 2.5, width 7.5
SoruBlokGeometrisi nesne_soru_geometrisi();   // as sekil

// The printed questions: the texts that are not empty (blanks count as text), in order.
QStringList basilacak_sorular(const QStringList& metinler);

// The stem line: red, bold 11, left end at x 1.2 cm, baseline y, one line, never wrapped.
void kok_satiri_ciz(Tuval& tuval, const CalismaFontlari& fontlar, const QString& kok, double y);

// Where one block went (for tests and for callers that draw more).
struct SoruBlogu {
    int sayfa = 1;
    int sol_no = 0;   // question numbers; sag_no 0 when the block has no right question
    int sag_no = 0;
    double ust = 0;   // block top T
    double kutu_alt = 0;  // boxes' bottom edge B
    double sol_yukseklik = 0, sag_yukseklik = 0;  // h0, h1 (0 without a right question)
};

// Lays out `sorular` (filtered by basilacak_sorular, numbered 1, 2, 3 ...) in blocks of two,
// the first block's top at `ust`. `sayfa_sonu` is called at every page break and must end the
// page, count it and draw the new page's frame (CalismaKagidi::yeni_sayfa does). Returns the
// top the next block would have; `bloklar`, when given, receives every block.
double soru_bloklarini_ciz(Tuval& tuval, const CalismaFontlari& fontlar, const ParagrafStili& stil,
                           const QStringList& sorular, double ust, const SoruBlokGeometrisi& geometri,
                           const std::function<void()>& sayfa_sonu,
                           std::vector<SoruBlogu>* bloklar = nullptr);
