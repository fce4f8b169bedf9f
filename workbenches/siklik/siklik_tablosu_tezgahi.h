#pragma once

#include "common/ayarlar.h"
#include "common/etiketler.h"
#include "common/tezgah.h"

#include <QList>
#include <QString>

#include <memory>

class AnaPencere;
class CalismaKagidi;
class Cerceve;
class Giris;
class KaydirmaliCerceve;
class QLabel;
class QLineEdit;
class QWidget;
class SoruSatirlari;
class Tuval;
struct SayfaCercevesi;

// The frequency table workbench ("Sıklık Tablosu"): label rows with a count each, a fixed-width
// text preview in a side panel, a two-column table worksheet and the table SiklikTabloV2, which
// it loads from at the end of every construction. Split over files: window and preview here,
// question rows (siklik_sorulari.cpp), storage (siklik_deposu.cpp), worksheet
// (siklik_calisma_kagidi.cpp).
class SiklikTablosuTezgahi : public Tezgah {
public:
    explicit SiklikTablosuTezgahi(AnaPencere* parent);
    ~SiklikTablosuTezgahi() override;

    // The record of one label row; the count entry is under "adet".
    struct SatirKaydi {
        Giris* adet = nullptr;
    };

    // Window, label rows, preview.
    void arayuz_kur();
    void satirlari_olustur();
    void tablo_onizle();

    // Question rows and the main window's question memory.
    void yeni_soru_satiri(const QString& metin = {});
    void soru_satiri_sil(QWidget* frame, QLineEdit* entry);
    void sorulari_hafizaya_al();
    void hafizadan_sorulari_getir();
    const QList<QLineEdit*>& soru_listesi() const;

    // Storage in grafik_verileri.db.
    void db_kaydet();
    void db_verilerini_yukle() override;

    // Worksheet.
    void pdf_olustur() override;
    // Draws the table, the title line, the stem and the questions on a worksheet whose first
    // page is framed already (pdf_olustur writes the result; tests record the drawing calls).
    void calisma_kagidini_ciz(CalismaKagidi& kagit) const;
    // This workbench's page frame texts and colours.
    SayfaCercevesi sayfa_cercevesi() const;

    const QString fav_color = QString::fromLatin1(FAV_COLOR);
    SiraliSozluk<SatirKaydi> veri_kontrolleri;

    Cerceve* ust_panel = nullptr;
    Giris* entry_baslik = nullptr;
    Giris* entry_sutun_sol = nullptr;
    Giris* entry_sutun_sag = nullptr;
    Giris* entry_veriler = nullptr;
    Cerceve* orta_panel = nullptr;
    KaydirmaliCerceve* sol_veri_panel = nullptr;
    KaydirmaliCerceve* alt_panel = nullptr;
    Giris* entry_soru_koku = nullptr;
    Cerceve* soru_konteyner = nullptr;
    // Created by the first preview only.
    Cerceve* sag_panel = nullptr;
    QLabel* preview_label = nullptr;

private:
    std::unique_ptr<SoruSatirlari> soru_satirlari_;
};

// The preview text of the table (every line ends with a line feed). Headings fall back to
// "VARLIK" / "SIKLIK" only when completely empty; fields are counted in code points.
struct OnizlemeSatiri {
    QString etiket;
    QString adet;
};
QString onizleme_metni(const QString& baslik, const QString& sol, const QString& sag,
                       const QList<OnizlemeSatiri>& satirlar);
