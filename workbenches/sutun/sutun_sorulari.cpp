#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/soru_satirlari.h"

#include <QLabel>

QLineEdit* SutunGrafigiTezgahi::yeni_soru_satiri(const QString& metin) { return satirlar_->yeni_soru_satiri(metin); }

void SutunGrafigiTezgahi::soru_satiri_sil(QWidget* frame, QLineEdit* entry) { satirlar_->soru_satiri_sil(frame, entry); }

const QList<QLineEdit*>& SutunGrafigiTezgahi::soru_listesi() const { return satirlar_->soru_listesi; }

// Copies the stem and every question text as typed, empty ones included.
void SutunGrafigiTezgahi::sorulari_hafizaya_al() {
    SoruHafizasi& hafiza = master->soru_hafizasi;
    hafiza.kök = entry_soru_koku->text();
    hafiza.sorular = satirlar_->metinler();
    master->alt_etiket->setText(QStringLiteral("SİSTEM: Sorular hafızaya alındı, diğer tezgahlara aktarılabilir."));
}

// Replaces the stem and all question rows; empty texts get no row, so numbering has no gaps.
void SutunGrafigiTezgahi::hafizadan_sorulari_getir() {
    const SoruHafizasi& hafiza = master->soru_hafizasi;
    if (hafiza.sorular.isEmpty()) {
        master->alt_etiket->setText(QStringLiteral("HATA: Hafızada aktarılacak soru bulunamadı!"));
        return;
    }
    entry_soru_koku->delete_all();
    entry_soru_koku->insert_at_start(hafiza.kök);
    satirlar_->hepsini_sil();
    // A copy: a row added below must not change the list being walked.
    const QStringList sorular = hafiza.sorular;
    for (const QString& metin : sorular)
        if (!metin.isEmpty()) yeni_soru_satiri(metin);
    master->alt_etiket->setText(QStringLiteral("BAŞARILI: Sorular hafızadan bu tezgaha aktarıldı."));
}
