#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/cikti_yolu.h"
#include "common/soru_satirlari.h"
#include "common/pdf/calisma_kagidi.h"

#include <QFile>
#include <QLineEdit>

namespace {
const QString GECICI_RESIM = QStringLiteral("temp_sutun_final.png");
}

// The worksheet: frame, the chart redrawn as a picture, the title line, the stem and the
// questions two to a row with answer boxes, on as many pages as they need.
void SutunGrafigiTezgahi::pdf_olustur() {
    // A picture left behind by an earlier failed run must never be placed: only this run's.
    QFile::remove(GECICI_RESIM);
    grafik_ciz(GECICI_RESIM);

    const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Sutun_Grafik_"));
    CalismaKagidi kagit(sayfa_cercevesi());
    Tuval& c = kagit.tuval();
    const CalismaFontlari& f = kagit.fontlar();
    const double H = kagit.H();

    // Stretched to the box whatever its proportions; raises when no picture was written
    // (no labels).
    c.draw_image(GECICI_RESIM, 1 * cm, H - 14 * cm, 19 * cm, 9.5 * cm);

    const double y_baslik = H - 14.2 * cm;
    const QString g_baslik = entry_baslik->text().isEmpty() ? QStringLiteral("Sütun Grafiği") : entry_baslik->text();
    c.set_font(f.kalin, 12);
    c.set_fill_color(QColor(QStringLiteral("red")));
    c.draw_string(1.2 * cm, y_baslik, QStringLiteral("Grafik: "));
    c.set_fill_color(QColor(QStringLiteral("#0000FF")));
    c.draw_string(2.8 * cm, y_baslik, g_baslik);

    double y_konum = H - 15.1 * cm;
    const QString kok = entry_soru_koku->text().isEmpty()
                            ? QStringLiteral("Aşağıdaki soruları grafiğe göre cevaplayalım.")
                            : entry_soru_koku->text();
    kagit.kok_ciz(kok, y_konum);
    y_konum -= 1.2 * cm;

    SoruBlokGeometrisi geometri = sutun_soru_geometrisi();
    geometri.kutu_rengi = QColor(fav_color);
    kagit.sorulari_ciz(satirlar_->metinler(), y_konum, geometri);

    kagit.kaydet(cikti.yol);
    QFile::remove(GECICI_RESIM);
    title(QStringLiteral("SÜTUN GRAFİĞİ PDF HAZIR: ") + cikti.ad);
}
