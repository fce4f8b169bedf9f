#pragma once

#include "common/pdf/paragraf.h"
#include "common/pdf/sayfa_cercevesi.h"
#include "common/pdf/soru_bloklari.h"
#include "common/pdf/tuval.h"
#include "common/pdf/yazi_tipleri.h"

#include <QString>
#include <QStringList>

#include <vector>

// One worksheet being written: the canvas, the fonts chosen for it, "SoruStili", the page
// frame and the page counter. Constructing it is steps "fonts, style, canvas, frame of page 1"
// of every worksheet; the workbench draws its own content (chart picture, table, title
// line) on tuval(), then the stem and the question blocks, then kaydet(). Nothing reaches the
// disk before kaydet(), so a worksheet that throws half-way leaves no file.
//
//   CalismaKagidi kagit(cerceve);                    // fonts registered, page 1 framed
//   auto& c = kagit.tuval();  const double H = kagit.H();
//   c.draw_image("temp_sutun_final.png", 1 * cm, H - 14 * cm, 19 * cm, 9.5 * cm);
//   double y = H - 15.1 * cm;  kagit.kok_ciz(kok, y);
//   kagit.sorulari_ciz(soru_metinleri, y - 1.2 * cm, sutun_soru_geometrisi());
//   kagit.kaydet(cikti_yolu_hazirla("Sutun_Grafik_").yol);
class CalismaKagidi {
public:
    // Lowest baseline of a stem: its descenders stay above the footer line (8 pt at 1.2 cm).
    static constexpr double KOK_ALT_SINIRI = 2.0 * cm;

    explicit CalismaKagidi(SayfaCercevesi cerceve);  // calisma_fontlarini_kaydet()
    CalismaKagidi(SayfaCercevesi cerceve, CalismaFontlari fontlar);

    Tuval& tuval() { return tuval_; }
    const CalismaFontlari& fontlar() const { return fontlar_; }
    const ParagrafStili& stil() const { return stil_; }  // "SoruStili"
    const SayfaCercevesi& cerceve() const { return cerceve_; }
    double W() const { return tuval_.genislik(); }
    double H() const { return tuval_.yukseklik(); }
    int sayfa_no() const { return sayfa_no_; }

    // The workbench's sablon_ciz(canvas, p_no): the frame on the current page.
    void sablon_ciz(Tuval& tuval, int p_no) const;
    // Page break: end the page, count it, frame the new one (table rows and question blocks).
    void yeni_sayfa();

    void kok_ciz(const QString& kok, double y);
    // The caption line above a table's stem and the stem itself stay together and clear of the
    // footer: when the stem (`kok_araligi` below the caption) would stand lower than
    // KOK_ALT_SINIRI, a new page begins and the caption goes to `yeni_sayfada`. Returns the
    // caption's baseline.
    double baslik_ve_kok_yeri(double baslik_y, double kok_araligi, double yeni_sayfada);
    // soru_bloklarini_ciz with this worksheet's canvas, fonts, style and page breaks.
    double sorulari_ciz(const QStringList& sorular, double ust, const SoruBlokGeometrisi& geometri,
                        std::vector<SoruBlogu>* bloklar = nullptr);

    QByteArray bitir() { return tuval_.bitir(); }
    void kaydet(const QString& yol) { tuval_.save(yol); }

private:
    SayfaCercevesi cerceve_;
    CalismaFontlari fontlar_;
    ParagrafStili stil_;
    Tuval tuval_;
    int sayfa_no_ = 1;
};
