#pragma once

// The inside of one label row of a data panel, as every workbench builds it: the label at the
// left, then the row's own widgets (a count entry, a shape menu, a picture button), each with its
// padding. A long label changes its own row only: the widgets keep their width and the place they
// have in every other row, and the label is cut with "…", its whole text as its tooltip. The row
// frame, its colour and the space above and below it stay the workbench's.

#include <QString>

#include <initializer_list>

class Etiket;
class QWidget;

struct EtiketSatiriBicimi {
    int etiket_genislik = 0;    // the label's width in the widget set's pixels
    bool etiket_sola = false;   // text at the label's left edge (anchor "w"); centred otherwise
    int etiket_padx = 5;
    // Widgets packed at the row's right end (side "right"); otherwise packed left after the label.
    bool saga_yasli = false;
};

struct SatirOgesi {
    QWidget* widget;
    int padx;
};

// Lays out `satir` (which has no layout yet) and returns its label, named `etiket_adi`.
Etiket* etiket_satiri_kur(QWidget* satir, const QString& metin, const QString& etiket_adi,
                          const EtiketSatiriBicimi& bicim, std::initializer_list<SatirOgesi> ogeler);
