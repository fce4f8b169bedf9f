#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/soru_satirlari.h"


void CeteleTablosuTezgahi::yeni_soru_satiri(const QString& metin) { soru_satirlari_->yeni_soru_satiri(metin); }

void CeteleTablosuTezgahi::soru_satiri_sil(QWidget* frame, QLineEdit* entry) {
    soru_satirlari_->soru_satiri_sil(frame, entry);
}

const QList<QLineEdit*>& CeteleTablosuTezgahi::soru_listesi() const { return soru_satirlari_->soru_listesi; }

// Copies every row, empty ones included, so the memory mirrors the panel.
void CeteleTablosuTezgahi::sorulari_hafizaya_al() {
    SoruHafizasi& hafiza = master->soru_hafizasi;
    hafiza.kök = entry_soru_koku->text();
    hafiza.sorular = soru_satirlari_->metinler();
    master->alt_etiket->setText(QStringLiteral("SİSTEM: Çetele soruları hafızaya alındı!"));
}

// Rebuilds the stem and the rows from the memory; empty texts get no row.
void CeteleTablosuTezgahi::hafizadan_sorulari_getir() {
    const SoruHafizasi& hafiza = master->soru_hafizasi;
    if (hafiza.sorular.isEmpty()) {
        master->alt_etiket->setText(QStringLiteral("HATA: Hafızada soru bulunamadı!"));
        return;
    }
    entry_soru_koku->delete_all();
    entry_soru_koku->insert_at_start(hafiza.kök);
    soru_satirlari_->hepsini_sil();
    for (const QString& s : hafiza.sorular)
        if (!s.isEmpty()) yeni_soru_satiri(s);
    master->alt_etiket->setText(QStringLiteral("BAŞARILI: Sorular hafızadan aktarıldı."));
}
