#pragma once

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/grafik_db.h"
#include "tests/destek/gecici_dizin.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <memory>
#include <ostream>

// Test messages print texts as UTF-8.
inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }

// A picture chart window over a bare main window, in a fresh working directory with its own
// chart store; the file dialog answers from `secilecek` instead of opening.
class NesneTesti : public GeciciDizinTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the labels and builds the rows.
    void satirlari_kur(const QString& etiketler, const QString& birim = QStringLiteral("1"));
    QLineEdit* adet(const QString& isim);
    // Chooses `yol` for `isim` through resim_sec.
    void resim_sec(const QString& isim, const QString& yol);
    // Row widgets of the data panel, top to bottom.
    QList<QWidget*> satirlar() const;

    AnaPencere* ana = nullptr;  // deleted with the other top-level windows
    QLabel* durum = nullptr;
    NesneGrafigiTezgahi* w = nullptr;
    QString secilecek;
};

// Picture files made by the tests.
QImage seffaf_resim(int genislik, int yukseklik);  // alpha 0 on the left half, 255 elsewhere
QImage opak_resim(int genislik, int yukseklik);
