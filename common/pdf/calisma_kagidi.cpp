/*
 * Keeps one worksheet's canvas, fonts, question style and page frame together so that every page
 * break runs through yeni_sayfa. That method ends the page, counts it and frames the next one, so
 * the page counter and the frames stay in step.
 */
#include "common/pdf/calisma_kagidi.h"

CalismaKagidi::CalismaKagidi(SayfaCercevesi cerceve) : CalismaKagidi(std::move(cerceve), calisma_fontlarini_kaydet()) {}

CalismaKagidi::CalismaKagidi(SayfaCercevesi cerceve, CalismaFontlari fontlar)
    : cerceve_(std::move(cerceve)), fontlar_(std::move(fontlar)), stil_(soru_stili(fontlar_)) {
    // Page 1 is framed here because the counter starts at 1 and yeni_sayfa frames only the pages
    // it opens.
    sablon_ciz(tuval_, 1);
}

void CalismaKagidi::sablon_ciz(Tuval& tuval, int p_no) const { sayfa_cercevesi_ciz(tuval, cerceve_, fontlar_, p_no); }

void CalismaKagidi::yeni_sayfa() {
    tuval_.show_page();
    ++sayfa_no_;
    // The frame comes after show_page and the increment, so each new page carries its own number.
    sablon_ciz(tuval_, sayfa_no_);
}

void CalismaKagidi::kok_ciz(const QString& kok, double y) { kok_satiri_ciz(tuval_, fontlar_, kok, y); }

double CalismaKagidi::baslik_ve_kok_yeri(double baslik_y, double kok_araligi, double yeni_sayfada) {
    // Example: a caption at 3.5 cm with a 1.2 cm gap puts the stem at 2.3 cm, which is not below
    // the 2 cm limit, so the caption stays where it is.
    if (baslik_y - kok_araligi >= KOK_ALT_SINIRI) return baslik_y;
    yeni_sayfa();
    return yeni_sayfada;
}

double CalismaKagidi::sorulari_ciz(const QStringList& sorular, double ust, const SoruBlokGeometrisi& geometri,
                                   std::vector<SoruBlogu>* bloklar) {
    // Page breaks go through the lambda so that the block drawer also updates this worksheet's
    // counter and frame.
    return soru_bloklarini_ciz(tuval_, fontlar_, stil_, sorular, ust, geometri, [this] { yeni_sayfa(); }, bloklar);
}
