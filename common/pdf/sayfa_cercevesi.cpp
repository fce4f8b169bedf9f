#include "common/pdf/sayfa_cercevesi.h"

#include <QDate>

QString noktali_satir(const QString& bas, int nokta) { return bas + QString(nokta, QLatin1Char('.')); }

void sayfa_cercevesi_ciz(Tuval& c, const SayfaCercevesi& f, const CalismaFontlari& fontlar, int p_no) {
    const double W = c.genislik();
    const double H = c.yukseklik();

    // Band over the full width along the top edge.
    c.set_fill_color(f.bant_rengi);
    c.rect(0, H - 3.5 * cm, W, 3.5 * cm, false, true);

    // Date, read now: a worksheet framed across midnight shows the later date on later pages.
    c.set_fill_color(Qt::white);
    c.set_font(fontlar.normal, 9);
    c.draw_right_string(W - 0.5 * cm, H - f.tarih_ustten,
                        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    // Name card, in the date's white, over the band.
    c.round_rect(0.8 * cm, H - 3 * cm, 7.5 * cm, 2.5 * cm, 0.4 * cm, false, true);

    c.set_fill_color(Qt::black);
    c.set_font(fontlar.kalin, 10);
    c.draw_string(1.2 * cm, H - 1.4 * cm, f.ad_satiri);
    c.draw_string(1.2 * cm, H - 2.2 * cm, f.sinif_satiri);

    c.set_fill_color(Qt::white);
    c.set_font(fontlar.kalin, 11);
    c.draw_right_string(W - 1 * cm, H - 1.4 * cm, f.ders_satiri);
    c.draw_right_string(W - 1 * cm, H - 2.2 * cm, f.konu_satiri);

    c.set_font(fontlar.normal, 8);
    c.set_fill_color(QColor(0x80, 0x80, 0x80));  // "gray"
    c.draw_centred_string(W / 2, 1.2 * cm, f.alt_bilgi);
    c.draw_right_string(W - f.sayfa_etiketi_sagdan, f.sayfa_etiketi_y,
                        QStringLiteral("Sayfa: ") + QString::number(p_no));
}
