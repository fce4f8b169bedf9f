#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/soru_satirlari.h"

// Question rows "Soru-n:" and the main window's question memory. This workbench reports both
// memory operations in its own title; a copy leaves empty rows out, a paste brings every text.

void SekilGrafigiTezgahi::yeni_soru_satiri_ekle(const QString& metin) { soru_satirlari_->yeni_soru_satiri(metin); }

void SekilGrafigiTezgahi::soru_satiri_sil(QWidget* frame, QLineEdit* entry) {
    soru_satirlari_->soru_satiri_sil(frame, entry);
}

const QList<QLineEdit*>& SekilGrafigiTezgahi::soru_listesi() const { return soru_satirlari_->soru_listesi; }

void SekilGrafigiTezgahi::sorulari_hafizaya_al() {
    soru_satirlari_->hafizaya_al(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
    title(QStringLiteral("SORULAR KOPYALANDI!"));
}

void SekilGrafigiTezgahi::hafizadan_sorulari_getir() {
    if (soru_satirlari_->hafizadan_getir(master->soru_hafizasi, *entry_soru_koku, BosMetinler::alinir))
        title(QStringLiteral("HAFIZADAN GETİRİLDİ!"));
}
