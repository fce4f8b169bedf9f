#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Giris;
class QLineEdit;
class QVBoxLayout;
class QWidget;
struct SoruHafizasi;

// How one workbench draws its question rows. Sizes are the widget set's pixels, font size pixels.
struct SoruSatiriAyarlari {
    QString onek = QStringLiteral("SORU ");  // text before the number; ":" follows it
    int etiket_genislik = 80;
    bool etiket_sola = true;               // anchor "w"; otherwise centred
    QString etiket_rengi = QStringLiteral("red");
    QString etiket_font = QStringLiteral("Arial");
    int etiket_boyut = 12;
    bool etiket_kalin = true;
    QString yer_tutucu;                    // placeholder of the text entry
    int giris_genislik = 700;
    QString giris_rengi;                   // empty: the theme's text colour
    bool giris_genisler = false;           // entry stretches (pack fill "x", expand)
    QString sil_metni = QStringLiteral("X");
    QString sil_rengi = QStringLiteral("red");
    QString sil_uzerinde_rengi;            // empty: the widget set's default hover
    int sil_genislik = 30;
    int sil_yukseklik = 28;
    int satir_padx = 5, satir_pady = 2;
    int etiket_padx = 5, giris_padx = 5, sil_padx = 2;
};

// Whether a copy or a paste through the question memory takes empty question texts along or
// leaves them out; each workbench chooses for each direction.
enum class BosMetinler { alinir, atlanir };

// The question rows of a workbench's question panel: number label, text entry, delete button.
// `soru_listesi` holds the text entries in row order; numbering always follows row positions.
class SoruSatirlari {
public:
    // Rows are stacked into `duzen`, the layout of `konteyner` (the panel's `soru_konteyner`).
    SoruSatirlari(QWidget* konteyner, QVBoxLayout* duzen, SoruSatiriAyarlari ayarlar);

    // Adds a row below the others holding `metin`; returns its entry (the last of soru_listesi).
    QLineEdit* yeni_soru_satiri(const QString& metin = {});
    // Removes the row and renumbers the rest by position. An entry not in the list is passed over.
    void soru_satiri_sil(QWidget* frame, QLineEdit* entry);
    // Destroys every row (before a paste or load rebuilds them).
    void hepsini_sil();
    // Texts of all rows in order, as typed.
    QStringList metinler() const;
    // The row frames, top to bottom.
    QList<QWidget*> satirlar() const;
    QString numara_metni(int n) const;

    // Overwrites both fields of `hafiza`: the stem as typed in `kok`, the row texts in order.
    void hafizaya_al(SoruHafizasi& hafiza, const QLineEdit& kok, BosMetinler bos) const;
    // Replaces the stem and every row with the memory's. A memory without question texts
    // changes nothing and gives false; the workbench reports either outcome its own way.
    bool hafizadan_getir(const SoruHafizasi& hafiza, Giris& kok, BosMetinler bos);

    QList<QLineEdit*> soru_listesi;

private:
    void yeniden_numarala();

    QWidget* konteyner_;
    QVBoxLayout* duzen_;
    SoruSatiriAyarlari ayarlar_;
};
