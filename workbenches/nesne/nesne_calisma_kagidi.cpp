// The picture chart worksheet: this workbench's page frame, the chart drawn afresh and stretched
// to 19 x 8.5 cm under the header band, the stem and the question blocks.

#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/cikti_yolu.h"
#include "common/grafik/png_aktar.h"
#include "common/pdf/calisma_kagidi.h"
#include "common/pdf/grafik_kagidi.h"
#include "common/soru_satirlari.h"

namespace {

SayfaCercevesi nesne_sayfa_cercevesi() {
    SayfaCercevesi c;
    c.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD : "), 45);
    c.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 46);
    c.ders_satiri = QStringLiteral("Ders: Matematik");
    c.konu_satiri = QStringLiteral("Konu: Nesne Grafiği");
    c.alt_bilgi = site_etiketi() + QStringLiteral(" | Velmora v1.0");
    c.tarih_ustten = 0.6 * cm;
    c.sayfa_etiketi_sagdan = 1.2 * cm;
    c.sayfa_etiketi_y = 1.2 * cm;
    return c;
}

const QString VARSAYILAN_KOK = QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım.");
constexpr double GRAFIK_H = 8.5 * cm;

}  // namespace

void NesneGrafigiTezgahi::pdf_olustur() {
    grafik_ciz();

    const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Nesne_Grafigi_"));
    CalismaKagidi kagit(nesne_sayfa_cercevesi());

    // The figure of this drawing at the size it was drawn, or a blank one when it made none.
    grafik::PngAyarlari png;
    png.dpi = 300;
    png.siki = true;
    grafik::png_kaydet(son_figur_ ? *son_figur_ : grafik::Figur(), GECICI_RESIM, png);

    grafik_kagidini_bitir(kagit,
                          {GECICI_RESIM, GRAFIK_H, entry_soru_koku->text(), VARSAYILAN_KOK,
                           soru_satirlari_->metinler(), nesne_soru_geometrisi()},
                          cikti.yol);
    title(QStringLiteral("Nesne Grafiği PDF HAZIR: ") + cikti.ad);
}
