#include "workbenches/siklik/siklik_tablosu_tezgahi.h"

#include "common/arayuz.h"
#include "common/cikti_yolu.h"
#include "common/gorunum.h"
#include "common/pdf/calisma_kagidi.h"
#include "common/soru_satirlari.h"

namespace {

// Table geometry, points.
constexpr double TABLO_GENISLIGI = 12 * cm;   // tw
constexpr double SATIR_YUKSEKLIGI = 0.9 * cm; // hh, header and data rows
constexpr double BASLIK_SATIRI_USTTEN = 5.5 * cm;  // header row's bottom edge below the top
constexpr double BASLIK_YAZI_USTTEN = 5.2 * cm;    // header texts' baseline below the top
constexpr double YAZI_YUKARI = 0.3 * cm;           // cell text baseline above the row's bottom
constexpr double BASLIK_SATIRINA = 1.7 * cm;       // last row's bottom edge to the title line
constexpr double KOK_SATIRINA = 1.5 * cm;          // title line to the stem
constexpr double ILK_BLOGA = 1.2 * cm;             // stem to the first question block's top

// Long tables (more than 21 rows) go on over further pages. A row never reaches below
// TABLO_ALT_SINIRI (clear of the footer and the page label); a further page takes its rows from
// DEVAM_USTTEN below the top edge. Title line and stem stay together; when the stem would come
// too close to the footer they move to a fresh page, the title line on the header texts'
// baseline. Up to 21 rows none of this applies.
constexpr double TABLO_ALT_SINIRI = 2.5 * cm;
constexpr double DEVAM_USTTEN = 4.7 * cm;

const QString VARSAYILAN_SOL = QStringLiteral("Varlık");
const QString VARSAYILAN_SAG = QStringLiteral("Sıklık");
const QString VARSAYILAN_KOK = QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım.");

}  // namespace

SayfaCercevesi SiklikTablosuTezgahi::sayfa_cercevesi() const {
    SayfaCercevesi c;
    c.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD  : "), 45);
    c.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 45);
    c.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    c.konu_satiri = QStringLiteral("KONU: SIKLIK TABLOSU");
    c.alt_bilgi = site_etiketi() + QStringLiteral(" | Velmora v1.0");
    c.tarih_ustten = 0.7 * cm;
    c.sayfa_etiketi_sagdan = 1.0 * cm;
    c.sayfa_etiketi_y = 1.0 * cm;
    c.bant_rengi = renk(fav_color);
    return c;
}

void SiklikTablosuTezgahi::pdf_olustur() {
    const CalismaFontlari fontlar = calisma_fontlarini_kaydet();
    const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Siklik_Tablo_"));
    CalismaKagidi kagit(sayfa_cercevesi(), fontlar);
    calisma_kagidini_ciz(kagit);
    kagit.kaydet(cikti.yol);
    title(QStringLiteral("Sıklık Tablosu PDF HAZIR: ") + cikti.ad);
}

void SiklikTablosuTezgahi::calisma_kagidini_ciz(CalismaKagidi& kagit) const {
    Tuval& c = kagit.tuval();
    const CalismaFontlari& f = kagit.fontlar();
    const double W = kagit.W();
    const double H = kagit.H();
    const double tx = (W - TABLO_GENISLIGI) / 2;
    const double ayrim_x = tx + 8 * cm;
    const QColor yesil = renk(fav_color);

    const QString s_sol = entry_sutun_sol->text().isEmpty() ? VARSAYILAN_SOL : entry_sutun_sol->text();
    const QString s_sag = entry_sutun_sag->text().isEmpty() ? VARSAYILAN_SAG : entry_sutun_sag->text();

    // Header row: green, outlined in black, white headings and divider.
    const double baslik_alt = H - BASLIK_SATIRI_USTTEN;
    c.set_stroke_color(renk(QStringLiteral("black")));
    c.set_fill_color(yesil);
    c.rect(tx, baslik_alt, TABLO_GENISLIGI, SATIR_YUKSEKLIGI, true, true);
    c.set_fill_color(renk(QStringLiteral("white")));
    c.set_font(f.kalin, 11);
    c.draw_string(tx + 0.5 * cm, H - BASLIK_YAZI_USTTEN, s_sol);
    c.draw_string(ayrim_x + 0.5 * cm, H - BASLIK_YAZI_USTTEN, s_sag);
    c.set_stroke_color(renk(QStringLiteral("white")));
    c.line(ayrim_x, baslik_alt, ayrim_x, baslik_alt + SATIR_YUKSEKLIGI);

    // Data rows, counts centred in the right column exactly as typed.
    double son_alt = baslik_alt;
    int sayfadaki_sira = 0;  // rows drawn on the current page
    double sayfa_ustu = baslik_alt;  // bottom edge of the row above this page's first row
    for (const auto& [etiket, kayit] : veri_kontrolleri) {
        double y = sayfa_ustu - (sayfadaki_sira + 1) * SATIR_YUKSEKLIGI;
        if (y < TABLO_ALT_SINIRI) {
            kagit.yeni_sayfa();
            sayfadaki_sira = 0;
            sayfa_ustu = H - DEVAM_USTTEN;
            y = sayfa_ustu - SATIR_YUKSEKLIGI;
        }
        c.set_stroke_color(renk(QStringLiteral("black")));
        c.rect(tx, y, TABLO_GENISLIGI, SATIR_YUKSEKLIGI, true, false);
        c.line(ayrim_x, y, ayrim_x, y + SATIR_YUKSEKLIGI);
        c.set_fill_color(renk(QStringLiteral("black")));
        c.set_font(f.normal, 10);
        c.draw_string(tx + 0.5 * cm, y + YAZI_YUKARI, etiket);
        c.draw_centred_string(ayrim_x + 2 * cm, y + YAZI_YUKARI, kayit.adet->text());
        son_alt = y;
        ++sayfadaki_sira;
    }

    // Title line and stem, kept together.
    const double baslik_y = kagit.baslik_ve_kok_yeri(son_alt - BASLIK_SATIRINA, KOK_SATIRINA, H - BASLIK_YAZI_USTTEN);
    c.set_font(f.kalin, 11);
    c.set_fill_color(renk(QStringLiteral("red")));
    c.draw_string(tx, baslik_y, QStringLiteral("Tablo: "));
    c.set_fill_color(renk(QStringLiteral("blue")));
    c.draw_string(tx + 1.4 * cm, baslik_y, entry_baslik->text() + QStringLiteral(" Sıklık Tablosu"));

    const double kok_y = baslik_y - KOK_SATIRINA;
    const QString kok = entry_soru_koku->text().isEmpty() ? VARSAYILAN_KOK : entry_soru_koku->text();
    kagit.kok_ciz(kok, kok_y);

    SoruBlokGeometrisi geometri = siklik_soru_geometrisi();
    geometri.kutu_rengi = yesil;
    kagit.sorulari_ciz(soru_satirlari_->metinler(), kok_y - ILK_BLOGA, geometri);
}
