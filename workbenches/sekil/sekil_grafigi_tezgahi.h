#pragma once

#include "common/etiketler.h"
#include "common/grafik/figur.h"
#include "common/tezgah.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AnaPencere;
class Buton;
class Cerceve;
class Giris;
class KaydirmaliCerceve;
class QLineEdit;
class SecimMenusu;
class SoruSatirlari;
struct SayfaCercevesi;

// The shape chart workbench: one shape and one count per label, drawn as a pictograph whose
// markers each stand for a unit value; a worksheet with that pictograph and the questions;
// records of kind "SekilGrafigi" in the shared chart store `db_servis`.
// Split over files: window, label rows and bulk shape (sekil_grafigi_tezgahi.cpp), pictograph
// (sekil_grafik.cpp), worksheet (sekil_calisma_kagidi.cpp), records (sekil_deposu.cpp),
// question rows and memory (sekil_sorulari.cpp).
class SekilGrafigiTezgahi : public Tezgah {
public:
    explicit SekilGrafigiTezgahi(AnaPencere* parent);
    ~SekilGrafigiTezgahi() override;

    // The record of one label row: its shape menu and its count entry.
    struct SatirKaydi {
        SecimMenusu* sekil = nullptr;
        Giris* adet = nullptr;
    };

    // The seven shape names in menu order ("Kare" first).
    static const QStringList& sekiller();

    // Label rows and the bulk shape selector.
    void sekil_listele();
    void toplu_sekil_uygula(const QString& secilen_sekil);

    // Pictograph. The figure that the last drawing made (also one that failed half-way, with
    // nothing on it); nullopt when the last drawing found no label.
    void grafik_ciz();
    const std::optional<grafik::Figur>& son_figur() const { return son_figur_; }

    // Worksheet.
    void pdf_olustur() override;
    static SayfaCercevesi sayfa_cercevesi();

    // Records.
    void verileri_db_kaydet();
    void db_verilerini_yukle() override;

    // Question rows and the main window's question memory.
    void yeni_soru_satiri_ekle(const QString& metin = {});
    void soru_satiri_sil(QWidget* frame, QLineEdit* entry);
    void sorulari_hafizaya_al();
    void hafizadan_sorulari_getir();
    const QList<QLineEdit*>& soru_listesi() const;

    QString fav_color;
    SiraliSozluk<SatirKaydi> veri_kontrolleri;

    Cerceve* genel_bilgi_frame = nullptr;
    Giris* entry_baslik = nullptr;
    Giris* entry_x_eksen = nullptr;
    Giris* entry_y_eksen = nullptr;
    Giris* entry_birim_degeri = nullptr;
    Giris* entry_soru_koku = nullptr;

    Cerceve* input_frame = nullptr;
    Giris* entry_veriler = nullptr;
    Buton* btn_olustur = nullptr;
    Buton* btn_soru_ekle = nullptr;
    Buton* btn_kopyala = nullptr;
    Buton* btn_yapistir = nullptr;

    Cerceve* toplu_secim_alani = nullptr;
    SecimMenusu* combo_toplu_sekil = nullptr;

    KaydirmaliCerceve* sekil_frame = nullptr;
    Cerceve* alt_buton_frame = nullptr;
    KaydirmaliCerceve* soru_panel_frame = nullptr;
    Cerceve* canvas_frame = nullptr;

private:
    void canvas_frame_bosalt();

    std::unique_ptr<SoruSatirlari> soru_satirlari_;
    std::optional<grafik::Figur> son_figur_;
};
