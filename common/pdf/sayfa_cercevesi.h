#pragma once

#include "common/pdf/tuval.h"
#include "common/pdf/yazi_tipleri.h"

#include <QColor>
#include <QString>

// The worksheet page frame: what every workbench draws the
// same way is code in sayfa_cercevesi_ciz; what differs is this struct, filled by the workbench.
//   band "#099369" over the top 3.5 cm; date "%d.%m.%Y" white, regular 9, right end W - 0.5 cm;
//   white rounded name card 7.5 x 2.5 cm, radius 0.4 cm, lower-left (0.8 cm, H - 3 cm);
//   name / class lines black, bold 10, from x 1.2 cm, baselines H - 1.4 cm / H - 2.2 cm;
//   lesson / topic lines white, bold 11, right end W - 1 cm, same baselines;
//   footer gray, regular 8, centred on W / 2, baseline 1.2 cm;
//   page label "Sayfa: <n>" gray, regular 8, right-aligned.
// It leaves the fill colour "gray" and the font regular 8 behind; stroke colour and line width
// are untouched.
//
// The five workbenches' values, as each workbench sets them (S = site_etiketi()):
//   workbench  name line (dots)      class line dots  lesson / topic                         footer              date  page label
//   sutun      "AD SOYAD  : " (45)   45               "DERS: MATEMATİK" / "KONU: SÜTUN GRAFİĞİ"  S + " Velmora v1.0"    0.7   W - 1 cm, 1 cm
//   siklik     "AD SOYAD  : " (45)   45               "DERS: MATEMATİK" / "KONU: SIKLIK TABLOSU" S + " | Velmora v1.0"  0.7   W - 1 cm, 1 cm
//   cetele     "AD SOYAD  : " (45)   45               "DERS: MATEMATİK" / "KONU: ÇETELE TABLOSU" S + " | Velmora v1.0"  0.7   W - 1 cm, 1 cm
//   sekil      "AD SOYAD : " (45)    46               "Ders: Matematik" / "Konu: ŞEKİL GRAFİĞİ"  S + " | Velmora v1.0"  0.6   W - 1 cm, 1.2 cm
//   nesne      "AD SOYAD : " (45)    46               "Ders: Matematik" / "Konu: Nesne Grafiği"  S + " | Velmora v1.0"  0.6   W - 1.2 cm, 1.2 cm
// (class line: "SINIF / NO : " and the dots; date: baseline cm below the top edge.)
struct SayfaCercevesi {
    QString ad_satiri;    // e.g. noktali_satir("AD SOYAD  : ", 45)
    QString sinif_satiri; // e.g. noktali_satir("SINIF / NO : ", 45)
    QString ders_satiri;  // "DERS: MATEMATİK"
    QString konu_satiri;  // "KONU: SÜTUN GRAFİĞİ"
    QString alt_bilgi;    // footer text, e.g. site_etiketi() + " | Velmora v1.0"
    double tarih_ustten = 0.7 * cm;          // date baseline below the top edge (0.6 cm: shape, picture)
    double sayfa_etiketi_sagdan = 1.0 * cm;  // page label's right end from the right edge
    double sayfa_etiketi_y = 1.0 * cm;       // page label's baseline above the bottom edge
    QColor bant_rengi = QColor(0x09, 0x93, 0x69);  // fav_color
};

// `bas` followed by `nokta` full stops: the dotted name and class lines.
QString noktali_satir(const QString& bas, int nokta);

// Draws the whole frame on the canvas's current page with page number `p_no`; the date is read
// now (local time). The workbench's sablon_ciz(canvas, p_no) calls this.
void sayfa_cercevesi_ciz(Tuval& tuval, const SayfaCercevesi& cerceve, const CalismaFontlari& fontlar,
                         int p_no);
