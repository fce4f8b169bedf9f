#pragma once

#include "common/ana_pencere.h"
#include "shell/tezgah_kayitlari.h"

#include <vector>

class Cerceve;
class Etiket;

// The main menu window: seven buttons, the question memory, the green status band. Every
// button calls buton_islem with its own text; the workbenches come from the registry.
class VelmoraUygulamasi : public AnaPencere {
public:
    explicit VelmoraUygulamasi(std::vector<TezgahKaydi> kayitlar = tezgah_kayitlari());

    void buton_islem(const QString& islem_adi);

    Etiket* baslik_etiketi = nullptr;
    Cerceve* buton_frame = nullptr;
    Cerceve* alt_bant = nullptr;
    bool db_yukle_aktif = false;  // the restore flag: set by "DB Geri Yükle", never cleared

private:
    void toplu_pdf_bas();
    const TezgahKaydi* kayit_bul(const QString& menu_adi) const;

    std::vector<TezgahKaydi> kayitlar_;
};
