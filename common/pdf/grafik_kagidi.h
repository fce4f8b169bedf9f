#pragma once

#include "common/pdf/calisma_kagidi.h"
#include "common/pdf/soru_bloklari.h"

#include <QString>
#include <QStringList>

// What the shape and picture chart worksheets print once their chart picture is written.
struct GrafikKagidi {
    QString resim;         // the chart picture's file; removed once the worksheet is saved
    double resim_h = 0;    // its height on the page, points (its width is 19 cm)
    QString kok;           // the stem entry's text, printed as typed when not empty
    QString varsayilan_kok;
    QStringList sorular;   // the question rows' texts, in row order
    SoruBlokGeometrisi geometri;
};

// The chart worksheets' tail: the picture stretched to 19 cm x resim_h at x 1 cm with its top
// 4.2 cm below the page's top, the stem 1.2 cm under the picture, the question blocks from
// 1.2 cm lower, the document saved to `pdf_yolu`, then the picture removed. A failure ends it
// where it occurs; before the save nothing is written and the picture stays.
void grafik_kagidini_bitir(CalismaKagidi& kagit, const GrafikKagidi& icerik, const QString& pdf_yolu);
