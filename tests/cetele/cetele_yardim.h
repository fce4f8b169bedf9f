#pragma once

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/soru_satirlari.h"
#include "tests/destek/gecici_dizin.h"
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <memory>

// Small helpers for driving a tally window the way a teacher does.

// The label rows on screen, top to bottom: (label text, count entry).
struct EkrandakiSatir {
    QString etiket;
    QLineEdit* adet = nullptr;
};

inline std::vector<EkrandakiSatir> ekrandaki_satirlar(const CeteleTablosuTezgahi& t) {
    std::vector<EkrandakiSatir> sonuc;
    QLayout* duzen = t.sol_veri_panel->icerik_duzeni();
    for (int i = 0; i < duzen->count(); ++i) {
        QWidget* w = duzen->itemAt(i)->widget();
        if (!w) continue;
        auto* etiket = w->findChild<QLabel*>("etiket");
        auto* adet = w->findChild<QLineEdit*>("adet");
        if (etiket && adet) sonuc.push_back({etiket->text(), adet});
    }
    return sonuc;
}

inline QPushButton* buton(QWidget* kok, const QString& metin) {
    for (auto* b : kok->findChildren<QPushButton*>())
        if (b->text() == metin) return b;
    return nullptr;
}

// Types the labels, presses "SATIRLARI OLUŞTUR" and fills the counts in row order.
inline void satirlari_doldur(CeteleTablosuTezgahi& t, const QString& etiketler, const QStringList& adetler) {
    t.entry_veriler->setText(etiketler);
    t.satirlari_olustur();
    auto satirlar = ekrandaki_satirlar(t);
    for (int i = 0; i < adetler.size() && i < static_cast<int>(satirlar.size()); ++i)
        satirlar[i].adet->setText(adetler[i]);
}

// The number label and entry of every question row, top to bottom.
inline QStringList soru_numaralari(CeteleTablosuTezgahi& t) {
    QStringList l;
    for (QWidget* satir : t.soru_satirlari().satirlar())
        for (auto* lbl : satir->findChildren<QLabel*>())
            if (lbl->text().startsWith("SORU")) l << lbl->text();
    return l;
}

inline QStringList soru_metinleri(const CeteleTablosuTezgahi& t) {
    QStringList l;
    for (const QLineEdit* e : t.soru_listesi()) l << e->text();
    return l;
}

// A master of its own per case. It goes before the base fixture sweeps the leftover windows,
// so the windows it owns are deleted once, by it.
class CeteleTesti : public GeciciDizinTesti {
protected:
    std::unique_ptr<AnaPencere> ana_sahibi = std::make_unique<AnaPencere>();
    AnaPencere& ana = *ana_sahibi;
    CeteleTablosuTezgahi* yeni() { return new CeteleTablosuTezgahi(&ana); }
    void TearDown() override {
        ana_sahibi.reset();
        GeciciDizinTesti::TearDown();
    }
};
