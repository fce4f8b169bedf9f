#pragma once

#include "common/etiketler.h"
#include "common/pdf/sayfa_cercevesi.h"
#include "common/tezgah.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class AnaPencere;
class CalismaKagidi;
class Cerceve;
class Giris;
class KaydirmaliCerceve;
class QLineEdit;
class QWidget;
class SoruSatirlari;
class Tuval;

// The tally table workbench: a title, two column headings, labels with one count each, a stem
// and questions. Nothing is drawn in the window; the worksheet prints the counts as tally marks
// in groups of five. Entries live in the table CeteleTablo of grafik_verileri.db.
// Split over files: window (this class's constructor and label rows), tally marks, worksheet,
// store, question rows.
class CeteleTablosuTezgahi : public Tezgah {
public:
    explicit CeteleTablosuTezgahi(AnaPencere* parent);
    ~CeteleTablosuTezgahi() override;

    // The record of one label row: its count entry, read as typed.
    struct EtiketSatiri {
        Giris* adet = nullptr;
    };

    void satirlari_olustur();

    // Store (CeteleTablo): append the window's entry / fill the window from the newest row.
    // The load never raises: a failure becomes one "Yükleme hatası: ..." line on standard output.
    void db_kaydet();
    void db_verilerini_yukle() override;

    // Raises PdfHatasi, naming the label and the count, when a row's marks would need more than
    // ten pages; no file is written then.
    void pdf_olustur() override;
    // Everything after the first page's frame: table, caption, stem, question blocks. Split
    // from pdf_olustur so the drawing can be recorded without writing a file.
    void calisma_kagidini_ciz(CalismaKagidi& kagit) const;
    SayfaCercevesi sayfa_cercevesi() const;

    // Question rows and the main window's question memory.
    void yeni_soru_satiri(const QString& metin = {});
    void soru_satiri_sil(QWidget* frame, QLineEdit* entry);
    void sorulari_hafizaya_al();
    void hafizadan_sorulari_getir();
    const QList<QLineEdit*>& soru_listesi() const;
    SoruSatirlari& soru_satirlari() { return *soru_satirlari_; }

    // Draws `adet` marks onto the canvas's current page: black strokes 0.18 cm apart, every
    // fifth a red line across the four before it, whole groups per line, lines 0.7 cm apart.
    // x, y, max_w in points; y is the base of the first line. `adet` may be a whole number, a
    // real number (truncated) or a text of a whole number; anything else counts as 0.
    // Marks that would fall outside the page are not drawn, so any count is cheap.
    static void cetele_ciz_dinamik(Tuval& canv, double x, double y, const QVariant& adet, double max_w);
    // How many lines of marks `adet` marks take at the width `max_w` (0 for none or negative).
    static long long cetele_satir_sayisi(long long adet, double max_w);
    // How many marks one line holds at the width `max_w` (whole groups of five).
    static long long satirdaki_isaret_sayisi(double max_w);
    // Height of a worksheet data row for this count, points: 0.7 cm per line of marks, at least
    // one line, so no stroke reaches below its row. A row taller than a page is split over pages.
    static double hucre_yuksekligi(long long adet);
    // A row's count as the worksheet reads it, digit groups allowed ("1_000"): empty or no whole
    // number gives 0.
    static long long adet_oku(const QString& metin);

    QString fav_color = QStringLiteral("#099369");
    SiraliSozluk<EtiketSatiri> veri_kontrolleri;

    Giris* entry_baslik = nullptr;
    Giris* entry_sutun_sol = nullptr;
    Giris* entry_sutun_sag = nullptr;
    Giris* entry_veriler = nullptr;
    Giris* entry_soru_koku = nullptr;

    Cerceve* ust_panel = nullptr;
    Cerceve* orta_panel = nullptr;
    KaydirmaliCerceve* sol_veri_panel = nullptr;
    KaydirmaliCerceve* alt_panel = nullptr;
    Cerceve* soru_konteyner = nullptr;

private:
    void arayuz_kur();
    void ust_paneli_kur();
    void alt_paneli_kur();

    std::unique_ptr<SoruSatirlari> soru_satirlari_;
};
