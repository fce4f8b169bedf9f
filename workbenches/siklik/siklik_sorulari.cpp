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
    SoruHafizasi& hafiza = master->soru_hafizasi;
    hafiza.kök = entry_soru_koku->text();
    QStringList sorular;
    for (const QString& metin : soru_satirlari_->metinler())
        if (!metin.isEmpty()) sorular << metin;
    hafiza.sorular = sorular;
    if (master->alt_etiket) master->alt_etiket->setText(QStringLiteral("SİSTEM: Sıklık soruları hafızaya kopyalandı!"));
}

// Silent: no status text, on success or with nothing to paste.
void SiklikTablosuTezgahi::hafizadan_sorulari_getir() {
    const SoruHafizasi hafiza = master->soru_hafizasi;
    if (hafiza.sorular.isEmpty()) return;
    entry_soru_koku->delete_all();
    entry_soru_koku->insert_at_start(hafiza.kök);
    soru_satirlari_->hepsini_sil();
    for (const QString& metin : hafiza.sorular)
        if (!metin.isEmpty()) yeni_soru_satiri(metin);
}
