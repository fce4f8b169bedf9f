#pragma once

// Drives the whole program as a teacher does: the main window's menu, the five workbench windows
// found among its children, text typed key by key, buttons pressed by their text.

#include "common/tezgah.h"
#include "common/grafik_db.h"
#include "shell/velmora_uygulamasi.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/pdf_okuyucu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* o) { *o << '[' << l.join("|").toStdString() << ']'; }

// What a teacher enters in one workbench (and what a restored window must show again).
struct TezgahVerisi {
    QString baslik;
    QString sol;    // horizontal axis name, or the left column heading
    QString sag;    // vertical axis name, or the right column heading
    QString birim;  // unit value (shape and picture workbenches only)
    QStringList etiketler;
    QStringList adetler;  // one per label, typed into its count entry
    QStringList resimler; // picture paths per label (picture workbench only)
    QString kok;
    QStringList sorular;
};

// One workbench as the tests meet it: its menu text, its texts, and how to fill and read it.
struct TezgahSurucusu {
    QString menu;         // menu button text
    QString sinif;        // class name in the batch's error lines
    QString dosya_oneki;  // worksheet file name prefix
    QString kayit_basligi;  // window title after a completed save
    QString pdf_basligi;    // window title prefix after a completed worksheet
    QString kaydet_butonu, pdf_butonu;
    QString olustur_butonu;  // builds the label rows
    std::function<std::vector<Tezgah*>(QWidget* ana)> pencereler;  // open windows of this class
    std::function<void(Tezgah*, const TezgahVerisi&)> doldur;       // typed and clicked in
    std::function<TezgahVerisi(Tezgah*)> oku;                       // as the window shows it
    std::function<QString(Tezgah*)> adet_metni;                     // count entry of a label ("" if none)
    std::function<void(Tezgah*, const QString& etiket, const QString& metin)> adet_yaz;
};

// The five, in batch order.
const std::vector<TezgahSurucusu>& suruculer();
const TezgahSurucusu& surucu(const QString& sinif);

// Types `metin` into the entry at its end, one key event per letter.
void yaz(QLineEdit* e, const QString& metin);
// Replaces the entry's text as a user does: select all, type over it.
void yeniden_yaz(QLineEdit* e, const QString& metin);
QPushButton* buton(QWidget* kok, const QString& metin);
// Presses the button with this text in `kok`; fails the test when there is none.
void bas(QWidget* kok, const QString& metin);

// Worksheets written so far in Çıktılar, file names sorted.
QStringList pdfler();
// The whole text of a worksheet, pages joined by line breaks.
QString pdf_metni(const QString& dosya_adi);

// A PNG file of `genislik` x `yukseklik` pixels in colour `renk`.
void resim_yaz(const QString& yol, int genislik, int yukseklik, const char* renk = "#e67e22");

// The main window in a fresh working directory with its own chart store.
class UctanUcaTesti : public GeciciDizinTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Presses a menu button; returns the window it opened (nullptr when none opened).
    Tezgah* ac(const TezgahSurucusu& s);
    void menu(const QString& metin);
    QString durum() const;
    // Workbench windows now open under the main window (hidden ones included).
    int acik_tezgah_sayisi() const;

    // Fills and saves one workbench's entry through its window; returns the window.
    Tezgah* kaydet(const TezgahSurucusu& s, const TezgahVerisi& v);

    VelmoraUygulamasi* app = nullptr;
};

// Entries of the five workbenches for the whole-program flow, in batch order.
std::vector<TezgahVerisi> ornek_veriler();
