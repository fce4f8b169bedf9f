#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/cikti_yolu.h"
#include "common/pdf/calisma_kagidi.h"
#include "common/sayilar.h"
#include "common/soru_satirlari.h"

#include <QColor>

#include <algorithm>

// The tally worksheet: page frame, a two-column table (label | tally marks) centred on the page,
// the caption, the stem and the question blocks. Lengths in points (cm = 72 / 2.54).

namespace {

constexpr double TW = 14 * cm;                // table width
constexpr double SOL_SUTUN = 6.5 * cm;        // left column; the marks get the other 7.5 cm
constexpr double BASLIK_SATIRI = 0.8 * cm;    // header row height
constexpr double SATIR_YUKSEKLIGI = 0.7 * cm; // one line of marks in a data row
constexpr double ALT_SINIR = 3 * cm;          // lowest running position before a page break
constexpr double TABLO_UST = 5.5 * cm;        // running position below the top edge on a page

SayfaCercevesi cetele_cercevesi(const QString& fav_color) {
    SayfaCercevesi c;
    c.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD  : "), 45);
    c.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 45);
    c.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    c.konu_satiri = QStringLiteral("KONU: ÇETELE TABLOSU");
    c.alt_bilgi = site_etiketi() + QStringLiteral(" | Velmora v1.0");
    c.tarih_ustten = 0.7 * cm;
    c.sayfa_etiketi_sagdan = 1.0 * cm;
    c.sayfa_etiketi_y = 1.0 * cm;
    c.bant_rengi = QColor(fav_color);
    return c;
}

// A text is drawn only where some of it can show: a row of marks can push the running
// position millions of centimetres below the page.
bool sayfada(double taban, double boyut, double H) { return taban + boyut >= 0 && taban - boyut <= H; }

}  // namespace

long long CeteleTablosuTezgahi::adet_oku(const QString& metin) {
    if (metin.isEmpty()) return 0;
    return tam_sayi_oku(metin).value_or(0);
}

double CeteleTablosuTezgahi::hucre_yuksekligi(long long adet) {
    const long long satirlar = std::max(1LL, cetele_satir_sayisi(adet, TW - SOL_SUTUN));
    return static_cast<double>(satirlar) * SATIR_YUKSEKLIGI;
}

void CeteleTablosuTezgahi::pdf_olustur() {
    const CalismaFontlari fontlar = calisma_fontlarini_kaydet();
    const CiktiDosyasi dosya = cikti_yolu_hazirla(QStringLiteral("Cetele_Tablo_"));
    CalismaKagidi kagit(sayfa_cercevesi(), fontlar);
    calisma_kagidini_ciz(kagit);
    kagit.kaydet(dosya.yol);
    title(QStringLiteral("Çetele Tablosu PDF HAZIR: ") + dosya.ad);
}

SayfaCercevesi CeteleTablosuTezgahi::sayfa_cercevesi() const { return cetele_cercevesi(fav_color); }

void CeteleTablosuTezgahi::calisma_kagidini_ciz(CalismaKagidi& kagit) const {
    const CalismaFontlari& fontlar = kagit.fontlar();
    Tuval& c = kagit.tuval();
    const double W = kagit.W();
    const double H = kagit.H();
    const QColor yesil(fav_color);
    const double tx = (W - TW) / 2;
    const double ayrim_x = tx + SOL_SUTUN;

    // Header row.
    double y = H - TABLO_UST;
    c.set_fill_color(yesil);
    c.set_stroke_color(QColor("black"));
    c.set_line_width(1);
    c.rect(tx, y, TW, BASLIK_SATIRI, true, true);
    c.set_fill_color(QColor("white"));
    c.set_font(fontlar.kalin, 11);
    const QString sol_baslik = entry_sutun_sol->text();
    const QString sag_baslik = entry_sutun_sag->text();
    c.draw_string(tx + 0.5 * cm, y + 0.25 * cm, sol_baslik.isEmpty() ? QStringLiteral("Varlık / Etiket Adı") : sol_baslik);
    c.draw_string(ayrim_x + 0.5 * cm, y + 0.25 * cm, sag_baslik.isEmpty() ? QStringLiteral("Çetele Çizgileri") : sag_baslik);
    c.set_stroke_color(QColor("white"));
    c.line(ayrim_x, y, ayrim_x, y + BASLIK_SATIRI);
    y -= BASLIK_SATIRI;

    // Data rows; the header row is not repeated on a new page.
    for (const auto& [isim, veri] : veri_kontrolleri) {
        const long long adet_val = veri.adet ? adet_oku(veri.adet->text()) : 0;
        const double h_hucre = hucre_yuksekligi(adet_val);
        if (y - h_hucre < ALT_SINIR) {
            kagit.yeni_sayfa();
            y = H - TABLO_UST;
        }
        const double ust = y + 0.8 * cm;
        // A row taller than the page is outlined down to just past the lower edge only.
        const double alt = std::max(ust - h_hucre, -2.0);
        c.set_stroke_color(QColor("black"));
        c.set_line_width(1);
        c.rect(tx, alt, TW, ust - alt, true, false);
        c.line(ayrim_x, alt, ayrim_x, ust);
        c.set_fill_color(QColor("black"));
        c.set_font(fontlar.normal, 10);
        c.draw_string(tx + 0.5 * cm, y + 0.2 * cm, isim);
        cetele_ciz_dinamik(c, ayrim_x + 0.3 * cm, y + 0.05 * cm, QVariant(adet_val), TW - SOL_SUTUN);
        y -= h_hucre;
    }

    // Caption and stem, on the page where the table ended.
    y -= 0.8 * cm;
    c.set_font(fontlar.kalin, 11);
    if (sayfada(y, 11, H)) {
        c.set_fill_color(QColor("red"));
        c.draw_string(tx, y, QStringLiteral("Tablo: "));
        c.set_fill_color(QColor("blue"));
        c.draw_string(tx + 1.4 * cm, y, entry_baslik->text() + QStringLiteral(" Çetele Tablosu"));
    }
    y -= 1.2 * cm;
    const QString kok = entry_soru_koku->text();
    if (sayfada(y, 11, H))
        kagit.kok_ciz(kok.isEmpty() ? QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım.") : kok, y);

    kagit.sorulari_ciz(soru_satirlari_->metinler(), y - 1.2 * cm, cetele_soru_geometrisi());
}
