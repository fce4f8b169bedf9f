#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/cikti_yolu.h"
#include "common/pdf/calisma_kagidi.h"
#include "common/pdf/pdf_hatasi.h"
#include "common/sayilar.h"
#include "common/soru_satirlari.h"

#include <QColor>

#include <algorithm>
#include <cmath>

// The tally worksheet: page frame, a two-column table (label | tally marks) centred on the page,
// the caption, the stem and the question blocks. Lengths in points (cm = 72 / 2.54).

namespace {

constexpr double TW = 14 * cm;                // table width
constexpr double SOL_SUTUN = 6.5 * cm;        // left column; the marks get the other 7.5 cm
constexpr double ISARET_GENISLIGI = TW - SOL_SUTUN;
constexpr double BASLIK_SATIRI = 0.8 * cm;    // header row height
constexpr double BASLIK_YAZISI = 0.25 * cm;   // headings' baseline above the header row's bottom
constexpr double SATIR_YUKSEKLIGI = 0.7 * cm; // one line of marks in a data row
constexpr double ALT_SINIR = 3 * cm;          // lowest running position: rows end at 3.8 cm
constexpr double TABLO_UST = 5.5 * cm;        // running position below the top edge on a page
constexpr double KOK_ARALIGI = 1.2 * cm;      // caption to stem, stem to the first block
constexpr int EN_FAZLA_SAYFA = 10;            // pages the marks of one row may take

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

// Lines of marks one row holds on a page: from a fresh page's first row down to the lowest
// row line.
long long sayfadaki_satir(double H) {
    return static_cast<long long>(std::floor((H - TABLO_UST - ALT_SINIR) / SATIR_YUKSEKLIGI));
}

}  // namespace

long long CeteleTablosuTezgahi::adet_oku(const QString& metin) {
    if (metin.isEmpty()) return 0;
    return gruplu_tam_sayi_oku(metin).value_or(0);
}

double CeteleTablosuTezgahi::hucre_yuksekligi(long long adet) {
    const long long satirlar = std::max(1LL, cetele_satir_sayisi(adet, ISARET_GENISLIGI));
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
    c.draw_string(tx + 0.5 * cm, y + BASLIK_YAZISI, sol_baslik.isEmpty() ? QStringLiteral("Varlık / Etiket Adı") : sol_baslik);
    c.draw_string(ayrim_x + 0.5 * cm, y + BASLIK_YAZISI, sag_baslik.isEmpty() ? QStringLiteral("Çetele Çizgileri") : sag_baslik);
    c.set_stroke_color(QColor("white"));
    c.line(ayrim_x, y, ayrim_x, y + BASLIK_SATIRI);
    y -= BASLIK_SATIRI;

    // A row whose marks would need more than EN_FAZLA_SAYFA pages is refused before anything is
    // drawn: a typo of a billion would otherwise print tens of thousands of pages.
    const long long sayfa_satiri = sayfadaki_satir(H);
    const long long satirda = satirdaki_isaret_sayisi(ISARET_GENISLIGI);
    for (const auto& [isim, veri] : veri_kontrolleri) {
        const long long adet_val = veri.adet ? adet_oku(veri.adet->text()) : 0;
        if (cetele_satir_sayisi(adet_val, ISARET_GENISLIGI) > EN_FAZLA_SAYFA * sayfa_satiri)
            throw PdfHatasi(QStringLiteral("Çetele çizgileri sığmıyor: \"%1\" satırının sayısı %2, en fazla %3 "
                                           "olabilir (%4 sayfa).")
                                .arg(isim, veri.adet->text().trimmed(),
                                     QString::number(EN_FAZLA_SAYFA * sayfa_satiri * satirda),
                                     QString::number(EN_FAZLA_SAYFA))
                                .toStdString());
    }

    // Data rows; the header row is not repeated on a new page. A row taller than the room left
    // starts on a new page; one taller than a page goes on with its marks on the next pages, each
    // part outlined as a row of its own, the label in the first part.
    for (const auto& [isim, veri] : veri_kontrolleri) {
        const long long adet_val = veri.adet ? adet_oku(veri.adet->text()) : 0;
        if (y - hucre_yuksekligi(adet_val) < ALT_SINIR) {
            kagit.yeni_sayfa();
            y = H - TABLO_UST;
        }
        long long kalan_satir = std::max(1LL, cetele_satir_sayisi(adet_val, ISARET_GENISLIGI));
        long long kalan_isaret = adet_val;
        for (bool ilk = true;; ilk = false) {
            const long long satir = std::min(kalan_satir, sayfa_satiri);
            const double h_hucre = static_cast<double>(satir) * SATIR_YUKSEKLIGI;
            const double ust = y + 0.8 * cm;
            c.set_stroke_color(QColor("black"));
            c.set_line_width(1);
            c.rect(tx, ust - h_hucre, TW, h_hucre, true, false);
            c.line(ayrim_x, ust - h_hucre, ayrim_x, ust);
            if (ilk) {
                c.set_fill_color(QColor("black"));
                c.set_font(fontlar.normal, 10);
                c.draw_string(tx + 0.5 * cm, y + 0.2 * cm, isim);
            }
            const long long isaret = std::min(kalan_isaret, satir * satirda);
            cetele_ciz_dinamik(c, ayrim_x + 0.3 * cm, y + 0.05 * cm, QVariant(isaret), ISARET_GENISLIGI);
            y -= h_hucre;
            kalan_satir -= satir;
            kalan_isaret -= isaret;
            if (kalan_satir == 0) break;
            kagit.yeni_sayfa();
            y = H - TABLO_UST;
        }
    }

    // Caption and stem, together and clear of the footer; on a fresh page the caption stands on
    // the headings' baseline.
    const double baslik_y = kagit.baslik_ve_kok_yeri(y - 0.8 * cm, KOK_ARALIGI, H - TABLO_UST + BASLIK_YAZISI);
    c.set_font(fontlar.kalin, 11);
    c.set_fill_color(QColor("red"));
    c.draw_string(tx, baslik_y, QStringLiteral("Tablo: "));
    c.set_fill_color(QColor("blue"));
    c.draw_string(tx + 1.4 * cm, baslik_y, entry_baslik->text() + QStringLiteral(" Çetele Tablosu"));
    const double kok_y = baslik_y - KOK_ARALIGI;
    const QString kok = entry_soru_koku->text();
    kagit.kok_ciz(kok.isEmpty() ? QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım.") : kok, kok_y);

    kagit.sorulari_ciz(soru_satirlari_->metinler(), kok_y - KOK_ARALIGI, cetele_soru_geometrisi());
}
