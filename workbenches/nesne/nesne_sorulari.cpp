// Question rows of the picture chart workbench and its copy and paste through the main window's
// question memory. This workbench drops empty texts both ways and reports in `alt_etiket`.

#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/soru_satirlari.h"

#include <QLabel>
#include <QLineEdit>

namespace {
void durum_yaz(AnaPencere* ana, const QString& metin) {
    if (ana && ana->alt_etiket) ana->alt_etiket->setText(metin);
}
}  // namespace

const QList<QLineEdit*>& NesneGrafigiTezgahi::soru_listesi() const { return soru_satirlari_->soru_listesi; }

void NesneGrafigiTezgahi::yeni_soru_satiri_ekle(const QString& metin) { soru_satirlari_->yeni_soru_satiri(metin); }

void NesneGrafigiTezgahi::soru_satiri_sil(QWidget* frame, QLineEdit* entry) {
    soru_satirlari_->soru_satiri_sil(frame, entry);
}

void NesneGrafigiTezgahi::sorulari_hafizaya_al() {
    SoruHafizasi& hafiza = master->soru_hafizasi;
    hafiza.kök = entry_soru_koku->text();
    QStringList sorular;
    for (const QLineEdit* e : soru_listesi())
        if (!e->text().isEmpty()) sorular << e->text();
    hafiza.sorular = sorular;
    durum_yaz(master, QStringLiteral("SİSTEM: Nesne grafiği soruları hafızaya alındı!"));
}

void NesneGrafigiTezgahi::hafizadan_sorulari_getir() {
    const SoruHafizasi& hafiza = master->soru_hafizasi;
    if (hafiza.sorular.isEmpty()) {
        durum_yaz(master, QStringLiteral("HATA: Hafızada soru bulunamadı!"));
        return;
    }
    // Copies: the memory may be written again while rows are being built.
    const QString kok = hafiza.kök;
    const QStringList sorular = hafiza.sorular;
    entry_soru_koku->delete_all();
    entry_soru_koku->insert_at_start(kok);
    soru_satirlari_->hepsini_sil();
    for (const QString& s : sorular)
        if (!s.isEmpty()) yeni_soru_satiri_ekle(s);
    durum_yaz(master, QStringLiteral("BAŞARILI: Sorular hafızadan aktarıldı."));
}
