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
    soru_satirlari_->hafizaya_al(master->soru_hafizasi, *entry_soru_koku, BosMetinler::alinir);
    master->alt_etiket->setText(QStringLiteral("SİSTEM: Çetele soruları hafızaya alındı!"));
}

// Rebuilds the stem and the rows from the memory; empty texts get no row.
void CeteleTablosuTezgahi::hafizadan_sorulari_getir() {
    const bool getirildi =
        soru_satirlari_->hafizadan_getir(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
    master->alt_etiket->setText(getirildi ? QStringLiteral("BAŞARILI: Sorular hafızadan aktarıldı.")
                                          : QStringLiteral("HATA: Hafızada soru bulunamadı!"));
}
