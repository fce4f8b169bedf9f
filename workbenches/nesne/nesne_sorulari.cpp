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
    soru_satirlari_->hafizaya_al(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
    durum_yaz(master, QStringLiteral("SİSTEM: Nesne grafiği soruları hafızaya alındı!"));
}

void NesneGrafigiTezgahi::hafizadan_sorulari_getir() {
    const bool getirildi =
        soru_satirlari_->hafizadan_getir(master->soru_hafizasi, *entry_soru_koku, BosMetinler::atlanir);
    durum_yaz(master, getirildi ? QStringLiteral("BAŞARILI: Sorular hafızadan aktarıldı.")
                                : QStringLiteral("HATA: Hafızada soru bulunamadı!"));
}
