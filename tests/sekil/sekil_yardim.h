/*
 * Fixture for the shape window tests. Each test runs in a fresh working directory, with a new
 * chart store held in the shared db_servis, a main window and one shape window parented to it.
 * Helpers type the labels, build the rows, and read back row and question widgets found by object
 * name under the frames' content widgets.
 */
#pragma once

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/grafik_db.h"
#include "tests/destek/gecici_dizin.h"
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

// A fresh working directory, its own chart store, a main window and one shape window.
class SekilTesti : public GeciciDizinTesti {
protected:
    void SetUp() override {
        // The working directory is set up before the store is created.
        GeciciDizinTesti::SetUp();
        db_servis = std::make_unique<GrafikDB>();
        ana = new AnaPencere;
        p = new SekilGrafigiTezgahi(ana);
    }
    void TearDown() override {
        delete ana;  // takes its workbench windows with it
        // The store is released before the base removes the working directory.
        db_servis.reset();
        GeciciDizinTesti::TearDown();
    }

    // Types the labels, builds the rows, then sets each row's shape and count in order.
    void satirlar(const QString& etiketler, const QList<QPair<QString, QString>>& sekil_adet = {}) {
        p->entry_veriler->setText(etiketler);
        // Builds one row per label before shapes and counts are set.
        p->sekil_listele();
        const auto menuler = satir_menuleri();
        const auto adetler = satir_adetleri();
        // Rows are indexed without a check: sekil_adet must not outnumber the built rows.
        for (int i = 0; i < sekil_adet.size(); ++i) {
            menuler[i]->set(sekil_adet[i].first);
            adetler[i]->setText(sekil_adet[i].second);
        }
    }
    QList<SecimMenusu*> satir_menuleri() const {
        // Rows are matched by object name, in findChildren order.
        return p->sekil_frame->icerik()->findChildren<SecimMenusu*>(QStringLiteral("menu"));
    }
    QList<Giris*> satir_adetleri() const {
        return p->sekil_frame->icerik()->findChildren<Giris*>(QStringLiteral("adet_entry"));
    }
    QStringList satir_etiketleri() const {
        QStringList l;
        for (auto* e : p->sekil_frame->icerik()->findChildren<QLabel*>(QStringLiteral("etiket"))) l << e->text();
        return l;
    }
    QStringList soru_metinleri() const {
        QStringList l;
        for (auto* e : p->soru_listesi()) l << e->text();
        return l;
    }
    QStringList soru_numaralari() const {
        QStringList l;
        for (auto* e : p->soru_panel_frame->icerik()->findChildren<QLabel*>(QStringLiteral("soru_numarasi")))
            l << e->text();
        return l;
    }

    AnaPencere* ana = nullptr;
    SekilGrafigiTezgahi* p = nullptr;
};
