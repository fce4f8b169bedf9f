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
    satirlar_->hafizaya_al(master->soru_hafizasi, *entry_soru_koku, BosMetinler::alinir);
    master->alt_etiket->setText(QStringLiteral("SİSTEM: Sorular hafızaya alındı, diğer tezgahlara aktarılabilir."));
}

// Replaces the stem and all question rows; empty texts get no row, so numbering has no gaps.
void SutunGrafigiTezgahi::hafizadan_sorulari_getir() {
    const bool getirildi = satirlar_->hafizadan_getir(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
    master->alt_etiket->setText(getirildi ? QStringLiteral("BAŞARILI: Sorular hafızadan bu tezgaha aktarıldı.")
                                          : QStringLiteral("HATA: Hafızada aktarılacak soru bulunamadı!"));
}
