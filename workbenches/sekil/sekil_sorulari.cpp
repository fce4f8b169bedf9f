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
    SoruHafizasi& hafiza = master->soru_hafizasi;
    hafiza.kök = entry_soru_koku->text();
    QStringList sorular;
    for (const QString& metin : soru_satirlari_->metinler())
        if (!metin.isEmpty()) sorular << metin;
    hafiza.sorular = sorular;
    title(QStringLiteral("SORULAR KOPYALANDI!"));
}

void SekilGrafigiTezgahi::hafizadan_sorulari_getir() {
    const SoruHafizasi hafiza = master->soru_hafizasi;
    if (hafiza.sorular.isEmpty()) return;
    entry_soru_koku->clear();
    entry_soru_koku->insert_at_start(hafiza.kök);
    soru_satirlari_->hepsini_sil();
    for (const QString& metin : hafiza.sorular) yeni_soru_satiri_ekle(metin);
    title(QStringLiteral("HAFIZADAN GETİRİLDİ!"));
}
