/*
 * Draws a chart worksheet's tail onto a prepared CalismaKagidi, with each element placed a fixed
 * distance below the previous one. It saves the document first and removes the picture only
 * afterwards, so a failed save leaves the picture file in place.
 */
#include "common/pdf/grafik_kagidi.h"

#include <QFile>

#include <stdexcept>

void grafik_kagidini_bitir(CalismaKagidi& kagit, const GrafikKagidi& icerik, const QString& pdf_yolu) {
    const double grafik_y = kagit.H() - 4.2 * cm - icerik.resim_h;
    kagit.tuval().draw_image(icerik.resim, 1 * cm, grafik_y, 19 * cm, icerik.resim_h);

    double y_takip = grafik_y - 1.2 * cm;
    // An empty stem entry falls back to varsayilan_kok.
    kagit.kok_ciz(icerik.kok.isEmpty() ? icerik.varsayilan_kok : icerik.kok, y_takip);
    y_takip -= 1.2 * cm;
    kagit.sorulari_ciz(icerik.sorular, y_takip, icerik.geometri);

    kagit.kaydet(pdf_yolu);
    if (QFile::exists(icerik.resim) && !QFile::remove(icerik.resim))
        throw std::runtime_error("could not remove " + icerik.resim.toStdString());
}
