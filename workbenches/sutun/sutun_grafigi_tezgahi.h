#pragma once

#include "common/etiketler.h"
#include "common/tezgah.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AnaPencere;
class Cerceve;
class Giris;
class KaydirmaliCerceve;
class QLineEdit;
class SoruSatirlari;
struct SayfaCercevesi;

// The bar chart workbench: labels with a count each, drawn as a chart whose bar heights are the
// levels of the counts; a worksheet with that chart and the questions; one stored entry in its
// own table `SutunGrafik`. Split over files: window and label rows (sutun_grafigi_tezgahi.cpp),
// question rows and memory (sutun_sorulari.cpp), chart (sutun_grafik.cpp), worksheet
// (sutun_calisma_kagidi.cpp), table (sutun_deposu.cpp).
class SutunGrafigiTezgahi : public Tezgah {
public:
    explicit SutunGrafigiTezgahi(AnaPencere* parent);
    ~SutunGrafigiTezgahi() override;

    // The record of one label row: its count entry.
    struct SatirKaydi {
        QLineEdit* adet = nullptr;
    };

    void arayuz_kur();
    void satirlari_olustur();

    // Question rows and the main window's question memory.
    QLineEdit* yeni_soru_satiri(const QString& metin = {});
    void soru_satiri_sil(QWidget* frame, QLineEdit* entry);
    void sorulari_hafizaya_al();
    void hafizadan_sorulari_getir();
    const QList<QLineEdit*>& soru_listesi() const;

    // Without a path: draws into canvas_frame. With one: writes a 300 dpi PNG there and leaves
    // the window as it is; writes nothing when there is no label.
    void grafik_ciz(const std::optional<QString>& save_path = std::nullopt);

    void db_kaydet();
    void db_verilerini_yukle() override;

    void pdf_olustur() override;
    // The page frame of this worksheet (texts and positions); the worksheet layer draws it on
    // every page, page 1 first and after each page break.
    static SayfaCercevesi sayfa_cercevesi();

    QStringList renk_havuzu;
    SiraliSozluk<SatirKaydi> veri_kontrolleri;
    QString fav_color;

    Giris* entry_baslik = nullptr;
    Giris* entry_x_eksen = nullptr;
    Giris* entry_y_eksen = nullptr;
    Giris* entry_veriler = nullptr;
    Giris* entry_soru_koku = nullptr;

    Cerceve* ust_panel = nullptr;
    Cerceve* orta_panel = nullptr;
    KaydirmaliCerceve* sol_veri_panel = nullptr;
    Cerceve* canvas_frame = nullptr;
    KaydirmaliCerceve* alt_panel = nullptr;
    Cerceve* soru_konteyner = nullptr;

private:
    std::unique_ptr<SoruSatirlari> satirlar_;
};
