// The picture chart worksheet: this workbench's page frame, the chart drawn afresh and stretched
// to 19 x 8.5 cm under the header band, the stem and the question blocks.

#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/cikti_yolu.h"
#include "common/grafik/png_aktar.h"
#include "common/pdf/calisma_kagidi.h"

#include <QFile>
#include <QLineEdit>

#include <stdexcept>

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
    Tuval& c = kagit.tuval();
    const double H = kagit.H();

    // The figure of this drawing at the size it was drawn, or a blank one when it made none.
    grafik::PngAyarlari png;
    png.dpi = 300;
    png.siki = true;
    grafik::png_kaydet(son_figur_ ? *son_figur_ : grafik::Figur(), GECICI_RESIM, png);

    const double grafik_y = H - 4.2 * cm - GRAFIK_H;
    c.draw_image(GECICI_RESIM, 1 * cm, grafik_y, 19 * cm, GRAFIK_H);

    double y_takip = grafik_y - 1.2 * cm;
    const QString kok = entry_soru_koku->text();
    kagit.kok_ciz(kok.isEmpty() ? VARSAYILAN_KOK : kok, y_takip);
    y_takip -= 1.2 * cm;

    QStringList metinler;
    for (const QLineEdit* e : soru_listesi()) metinler << e->text();
    kagit.sorulari_ciz(metinler, y_takip, nesne_soru_geometrisi());

    kagit.kaydet(cikti.yol);
    if (QFile::exists(GECICI_RESIM) && !QFile::remove(GECICI_RESIM))
        throw std::runtime_error("cannot remove " + GECICI_RESIM.toStdString());
    title(QStringLiteral("Nesne Grafiği PDF HAZIR: ") + cikti.ad);
}
