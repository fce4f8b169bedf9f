#include "workbenches/siklik/siklik_tablosu_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/soru_satirlari.h"

#include <QLabel>

void SiklikTablosuTezgahi::yeni_soru_satiri(const QString& metin) { soru_satirlari_->yeni_soru_satiri(metin); }

void SiklikTablosuTezgahi::soru_satiri_sil(QWidget* frame, QLineEdit* entry) {
    soru_satirlari_->soru_satiri_sil(frame, entry);
}

const QList<QLineEdit*>& SiklikTablosuTezgahi::soru_listesi() const { return soru_satirlari_->soru_listesi; }

// Empty texts are left out; blanks are text and stay untrimmed.
void SiklikTablosuTezgahi::sorulari_hafizaya_al() {
    soru_satirlari_->hafizaya_al(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
    if (master->alt_etiket) master->alt_etiket->setText(QStringLiteral("SİSTEM: Sıklık soruları hafızaya kopyalandı!"));
}

// Silent: no status text, on success or with nothing to paste.
void SiklikTablosuTezgahi::hafizadan_sorulari_getir() {
    soru_satirlari_->hafizadan_getir(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
}
