#pragma once

#include "common/etiketler.h"
#include "common/grafik/figur.h"
#include "common/tezgah.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Buton;
class Cerceve;
class Giris;
class KaydirmaliCerceve;
class QLineEdit;
class SoruSatirlari;

// The picture chart workbench: one picture file and one count per label, drawn as rows of copies
// of the picture (each copy stands for the unit value), its worksheet, its records in the shared
// chart store and its question rows. The class is split over a few files: window and label rows
// (nesne_grafigi_tezgahi.cpp), chart (nesne_grafik.cpp), worksheet (nesne_calisma_kagidi.cpp),
// records (nesne_deposu.cpp) and questions (nesne_sorulari.cpp).
class NesneGrafigiTezgahi : public Tezgah {
public:
    explicit NesneGrafigiTezgahi(AnaPencere* parent);
    ~NesneGrafigiTezgahi() override;

    // The record of one label row.
    struct NesneKaydi {
        QLineEdit* adet = nullptr;            // the row's count entry `ent_adet`
        std::optional<QString> resim_yolu;    // as the file dialog returned it; none while not chosen
        Buton* buton = nullptr;               // the row's picture button `btn_resim`
    };

    // The file dialog behind resim_sec: (parent, title, filter) -> chosen path, empty when cancelled.
    // Replaceable so that a test can answer it without a modal dialog.
    using DosyaSecici = std::function<QString(QWidget*, const QString&, const QString&)>;

    // Label rows and picture choice.
    void nesne_satirlarini_olustur();
    void resim_sec(const QString& isim);

    // Chart: redraws canvas_frame from the current entries; throws what the drawing cannot read.
    void grafik_ciz();
    // The figure the last drawing made (none after a drawing without labels or a failed one).
    const std::optional<grafik::Figur>& son_figur() const { return son_figur_; }

    // Worksheet and records.
    void pdf_olustur() override;
    void verileri_db_kaydet();
    void db_verilerini_yukle() override;

    // Question rows and the main window's question memory.
    void yeni_soru_satiri_ekle(const QString& metin = {});
    void soru_satiri_sil(QWidget* frame, QLineEdit* entry);
    void sorulari_hafizaya_al();
    void hafizadan_sorulari_getir();
    const QList<QLineEdit*>& soru_listesi() const;

    QString fav_color;
    SiraliSozluk<NesneKaydi> veri_kontrolleri;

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
    KaydirmaliCerceve* nesne_scroll_frame = nullptr;
    Cerceve* alt_buton_frame = nullptr;
    KaydirmaliCerceve* soru_panel_frame = nullptr;
    Cerceve* canvas_frame = nullptr;

    DosyaSecici dosya_sec;

    // The temporary chart picture of the worksheet, in the working directory.
    static inline const QString GECICI_RESIM = QStringLiteral("temp_nesne_grafik.png");
    // Copies in the longest row drawn one per unit at most; beyond, every copy stands for a
    // rounder multiple of the unit that the note names, so that no count can hang the drawing.
    static constexpr long long EN_FAZLA_KOPYA = 100;

private:
    void canvas_frame_bosalt();

    std::unique_ptr<SoruSatirlari> soru_satirlari_;
    std::optional<grafik::Figur> son_figur_;
};
