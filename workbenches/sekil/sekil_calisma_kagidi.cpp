#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/cikti_yolu.h"
#include "common/grafik/png_aktar.h"
#include "common/pdf/calisma_kagidi.h"
#include "common/pdf/grafik_kagidi.h"
#include "common/soru_satirlari.h"

#include <algorithm>

// The worksheet: page frame, the pictograph of this window's own drawing as a picture, the
// stem and the questions two to a block. Written only when complete.

namespace {
const QString TEMP_IMG = QStringLiteral("temp_grafik.png");
const QString VARSAYILAN_KOK = QStringLiteral("Aşağıdaki soruları yukarıdaki grafiğe göre cevaplayalım.");
}  // namespace

SayfaCercevesi SekilGrafigiTezgahi::sayfa_cercevesi() {
    SayfaCercevesi c;
    c.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD : "), 45);
    c.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 46);
    c.ders_satiri = QStringLiteral("Ders: Matematik");
    c.konu_satiri = QStringLiteral("Konu: ŞEKİL GRAFİĞİ");
    c.alt_bilgi = site_etiketi() + QStringLiteral(" | Velmora v1.0");
    c.tarih_ustten = 0.6 * cm;
    c.sayfa_etiketi_sagdan = 1.0 * cm;
    c.sayfa_etiketi_y = 1.2 * cm;
    c.bant_rengi = QColor(QString::fromLatin1(FAV_COLOR));
    return c;
}

void SekilGrafigiTezgahi::pdf_olustur() {
    grafik_ciz();

    const int n = static_cast<int>(etiketleri_ayir(entry_veriler->text()).size());

    const CiktiDosyasi pdf_yolu = cikti_yolu_hazirla(QStringLiteral("Sekil_Grafigi_"));
    CalismaKagidi kagit(sayfa_cercevesi());

    // This window's own figure, or an empty one when the drawing found no label.
    const grafik::Figur figur = son_figur_ ? *son_figur_ : grafik::Figur();
    const double dinamik_yukseklik_inc = std::max(3.0, 0.5 * n);
    grafik::PngAyarlari ayarlar;
    ayarlar.dpi = 300;
    ayarlar.siki = true;
    ayarlar.boyut_inc = QSizeF(10.0, dinamik_yukseklik_inc);
    // Up to 20 labels the picture has its full 300 dpi; a taller one is squeezed into at most
    // 10 cm anyway, so a lower dpi keeps a long label list from taking seconds.
    ayarlar.en_fazla_piksel = 12'000'000;
    grafik::png_kaydet(figur, TEMP_IMG, ayarlar);

    grafik_kagidini_bitir(kagit,
                          {TEMP_IMG, std::min(10 * cm, 1.9 * cm * dinamik_yukseklik_inc), entry_soru_koku->text(),
                           VARSAYILAN_KOK, soru_satirlari_->metinler(), sekil_soru_geometrisi()},
                          pdf_yolu.yol);
    title(QStringLiteral("Şekil Grafiği PDF HAZIR: ") + pdf_yolu.ad);
}
