#pragma once

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <vector>

// A frequency table window over a bare master, built in the test's working directory.
struct SiklikPenceresi {
    AnaPencere ana;
    SiklikTablosuTezgahi* w = new SiklikTablosuTezgahi(&ana);

    SiklikTablosuTezgahi* operator->() const { return w; }

    // Types the labels and builds the rows, then the counts row by row (rows on screen).
    void satirlar(const QString& etiketler, const QStringList& adetler = {}) {
        w->entry_veriler->setText(etiketler);
        w->satirlari_olustur();
        const auto girisler = adet_girisleri();
        for (int i = 0; i < adetler.size() && i < girisler.size(); ++i) girisler[i]->setText(adetler[i]);
    }
    void sorular(const QStringList& metinler) {
        for (const QString& m : metinler) w->yeni_soru_satiri(m);
    }
    // The count entries of the label rows, top to bottom.
    QList<QLineEdit*> adet_girisleri() const {
        QList<QLineEdit*> l;
        for (QWidget* satir : satir_cerceveleri()) l << satir->findChild<QLineEdit*>();
        return l;
    }
    QList<QWidget*> satir_cerceveleri() const {
        return w->sol_veri_panel->icerik()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QStringList veri_etiketleri() const { return w->veri_kontrolleri.anahtarlar(); }
    QStringList soru_metinleri() const {
        QStringList l;
        for (QLineEdit* e : w->soru_listesi()) l << e->text();
        return l;
    }
    // The rows' number labels, top to bottom.
    QStringList numaralar() const {
        QStringList l;
        for (QWidget* satir : w->soru_konteyner->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            for (QLabel* e : satir->findChildren<QLabel*>())
                if (e->text().startsWith(QStringLiteral("Soru-"))) l << e->text();
        return l;
    }
    QPushButton* buton(const QString& metin) const {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == metin) return b;
        return nullptr;
    }
};

// Lets rows deleted by their own button go (deleteLater).
inline void silinenleri_bitir() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
