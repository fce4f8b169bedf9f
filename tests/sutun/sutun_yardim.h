#pragma once

#include "tests/destek/gecici_dizin.h"
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A bar chart window on a bare master, in a fresh working directory.
class SutunTesti : public GeciciDizinTesti {
protected:
    void SetUp() override {
        GeciciDizinTesti::SetUp();
        ana = new AnaPencere;
        p = new SutunGrafigiTezgahi(ana);
    }
    void TearDown() override {
        // The master takes its windows with it; the base would meet them twice among the
        // top-level widgets.
        delete ana;
        GeciciDizinTesti::TearDown();
    }

    // Labels typed and built into rows, then the counts typed into those rows.
    void satirlar(const QString& etiketler, const QStringList& adetler = {}) {
        p->entry_veriler->setText(etiketler);
        p->satirlari_olustur();
        const auto girisler = adet_girisleri();
        for (int i = 0; i < adetler.size() && i < girisler.size(); ++i) girisler[i]->setText(adetler[i]);
    }
    // The count entries of the label rows, top to bottom (repeated labels included).
    QList<QLineEdit*> adet_girisleri() const { return p->sol_veri_panel->findChildren<QLineEdit*>("adet"); }
    QStringList satir_etiketleri() const {
        QStringList l;
        for (QLabel* e : p->sol_veri_panel->findChildren<QLabel*>("etiket_adi")) l << e->text();
        return l;
    }
    QPushButton* buton(const QString& metin) const {
        for (QPushButton* b : p->findChildren<QPushButton*>())
            if (b->text() == metin) return b;
        return nullptr;
    }
    QStringList soru_numaralari() const {
        QStringList l;
        for (QLabel* e : p->soru_konteyner->findChildren<QLabel*>("soru_numarasi")) l << e->text();
        return l;
    }
    QStringList soru_metinleri() const {
        QStringList l;
        for (QLineEdit* e : p->soru_listesi()) l << e->text();
        return l;
    }

    AnaPencere* ana = nullptr;
    SutunGrafigiTezgahi* p = nullptr;
};
