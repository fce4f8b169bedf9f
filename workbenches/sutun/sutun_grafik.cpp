/*
 * Turns counts into a bar chart in two steps. Functions in sutun compute levels, pick colours and
 * build a grafik::Figur, and the member grafik_ciz gathers the window's entries and either shows
 * the figure in canvas_frame or writes it as a PNG. Every count is parsed before the figure is
 * built, so one invalid count stops the whole drawing with an exception.
 */
#include "workbenches/sutun/sutun_grafik.h"

#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/sayilar.h"
#include "common/grafik/figur_widget.h"
#include "common/grafik/png_aktar.h"
#include "common/grafik/renk.h"

#include <QHash>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sutun {

// Example: counts {5, 2, 5, 9} give sirali_degerler {2, 5, 9} and levels {2, 1, 2, 3}; lower_bound
// always lands on the count itself, since every input value is in the sorted list.
Duzeyler duzeyleri_bul(const std::vector<double>& degerler) {
    Duzeyler d;
    d.sirali_degerler = degerler;
    std::sort(d.sirali_degerler.begin(), d.sirali_degerler.end());
    d.sirali_degerler.erase(std::unique(d.sirali_degerler.begin(), d.sirali_degerler.end()), d.sirali_degerler.end());
    d.cizilecek_y.reserve(degerler.size());
    for (double v : degerler) {
        const auto it = std::lower_bound(d.sirali_degerler.begin(), d.sirali_degerler.end(), v);
        d.cizilecek_y.push_back(static_cast<int>(it - d.sirali_degerler.begin()) + 1);
    }
    return d;
}

QStringList renkleri_sec(int n, const QStringList& havuz, std::mt19937& uretec) {
    // More bars than colours: the pool comes back unshuffled and sutun_figuru wraps with i % size,
    // so with 50 colours the 51st bar reuses the first colour.
    if (n > havuz.size()) return havuz;
    QStringList karisik = havuz;
    std::shuffle(karisik.begin(), karisik.end(), uretec);
    return karisik.mid(0, n);
}

double adet_oku(const QString& etiket, const QString& metin) {
    if (metin.isEmpty()) return 0.0;
    const std::optional<double> deger = ondalik_oku(metin);
    // NaN has no place among ordered levels.
    if (!deger || std::isnan(*deger))
        throw std::runtime_error(QStringLiteral("'%1' için girilen adet bir sayı değil: '%2'")
                                     .arg(etiket, metin)
                                     .toStdString());
    return *deger;
}

grafik::Figur sutun_figuru(const QStringList& etiketler, const std::vector<double>& degerler,
                           const QStringList& renkler, const QString& x_adi, const QString& y_adi) {
    using namespace grafik;
    // n counts every label, repeats included; d, the number of distinct counts, sets the height of
    // the value axis.
    const int n = static_cast<int>(etiketler.size());
    const Duzeyler duzey = duzeyleri_bul(degerler);
    const int d = static_cast<int>(duzey.sirali_degerler.size());

    Figur figur(9, 5);
    Eksen& ax = figur.eksen();

    // A label given twice has one position: the place of its first occurrence.
    QHash<QString, int> konumlar;
    std::vector<double> x_tikleri;
    for (const QString& e : etiketler) {
        // Example: labels {A, B, A} give positions A at 0 and B at 1 with only two x ticks; both A
        // bars stand at 0.
        if (konumlar.contains(e)) continue;
        konumlar.insert(e, static_cast<int>(x_tikleri.size()));
        x_tikleri.push_back(static_cast<double>(x_tikleri.size()));
        ax.x.tik_etiketleri.push_back(e);
    }

    const Yazi kalin{10.0, true, Qt::black};
    const QColor yesil = renk(QStringLiteral("#099369"));
    std::vector<double> cubuk_x;
    for (int i = 0; i < n && i < static_cast<int>(duzey.cizilecek_y.size()); ++i) {
        Cubuk c;
        c.x = konumlar.value(etiketler[i]);
        c.yukseklik = duzey.cizilecek_y[i];
        c.genislik = 0.8;
        c.dolgu = renkler.isEmpty() ? c.dolgu : renk(renkler[i % renkler.size()]);
        c.kenar = Qt::black;
        c.kenar_kalinlik_pt = 1.5;
        c.zorder = 3;
        ax.ekle(c);
        cubuk_x.push_back(c.x);
    }

    // The frame lines are hidden; the two arrows added below draw the left and bottom axes
    // instead.
    for (Taraf t : {Taraf::sol, Taraf::sag, Taraf::alt, Taraf::ust}) ax.kenar(t).gorunur = false;

    ax.x.tikler = x_tikleri;
    ax.x.tik_yazisi = kalin;
    ax.x.tik_donme_derece = 45;
    ax.x.tik_yatay = YatayHiza::sag;

    std::vector<double> y_tikleri;
    // Tick k sits at level k and shows the k-th smallest count: counts {5, 2, 5, 9} give ticks 1,
    // 2, 3 labelled 2, 5, 9.
    for (int k = 1; k <= d; ++k) {
        y_tikleri.push_back(k);
        ax.y.tik_etiketleri.push_back(sayi_yaz(duzey.sirali_degerler[k - 1]));
    }
    ax.y.tikler = y_tikleri;
    ax.y.tik_yazisi = kalin;
    ax.y.tik_uzunlugu_pt = 0;
    ax.y.tik_boslugu_pt = 12;

    // One level of headroom above the tallest bar and one position of margin left of the first
    // bar.
    ax.y_araligi_ayarla(0, d + 1);
    ax.x_araligi_ayarla(-1, n);

    const auto [x_alt, x_ust] = ax.x_araligi();
    const auto [y_alt, y_ust] = ax.y_araligi();
    (void)y_alt;
    // With the x range -1..n the arrows start at x = -0.7, and both leave from level 0.
    const double sifir_x = x_alt + 0.3;
    for (const auto& [bas, uc] : {std::pair{QPointF(sifir_x, 0), QPointF(sifir_x, y_ust)},
                                  std::pair{QPointF(sifir_x, 0), QPointF(x_ust, 0)}}) {
        Ok ok = Ok::basit(bas, uc, 10, 10);
        ok.renk = Qt::black;
        ok.dolgu = Qt::black;
        ok.kalinlik_pt = 1.5;
        ok.zorder = 4;
        ok.kirp = false;
        ok.kisalt_bas_pt = 0;
        ok.kisalt_uc_pt = 0;
        ax.ekle(ok);
    }

    for (std::size_t i = 0; i < cubuk_x.size(); ++i) {
        const double h = duzey.cizilecek_y[i];
        Cizgi kilavuz;
        // Each guide runs from the vertical arrow to half the bar width (0.4 of 0.8) left of the
        // bar's position, at the bar's level; zorder 1 keeps it under the bars (3) and the arrows
        // (4).
        kilavuz.noktalar = {QPointF(sifir_x, h), QPointF(cubuk_x[i] - 0.4, h)};
        kilavuz.renk = renk(QStringLiteral("gray"));
        kilavuz.stil = CizgiStili::kesikli;
        kilavuz.alfa = 0.5;
        kilavuz.kalinlik_pt = 0.8;
        kilavuz.zorder = 1;
        ax.ekle(kilavuz);
    }

    ax.x.ad = x_adi;
    ax.x.ad_yazisi = Yazi{10.0, true, yesil};
    ax.x.ad_yeri = AdYeri::son;
    ax.y.ad = y_adi;
    ax.y.ad_yazisi = Yazi{10.0, true, yesil};
    ax.y.ad_yeri = AdYeri::son;
    ax.y.ad_donme_derece = 0;
    ax.y.ad_boslugu_pt = 15;

    figur.siki_yerlesim();
    return figur;
}

}  // namespace sutun

void SutunGrafigiTezgahi::grafik_ciz(const std::optional<QString>& save_path) {
    if (!save_path) {
        // Deletes only direct children of canvas_frame, where the previous chart widget was
        // placed. This happens before the label check, so drawing with no labels leaves the chart
        // area empty.
        const auto eski = canvas_frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* w : eski) delete w;
    }
    const QStringList etiketler = etiketleri_ayir(entry_veriler->text());
    if (etiketler.isEmpty()) return;

    // A label typed after the rows were built has no count entry yet: it stands at 0, as an
    // empty entry does, so the teacher sees it on the chart without a count.
    std::vector<double> degerler;
    degerler.reserve(etiketler.size());
    for (const QString& e : etiketler) {
        const SatirKaydi* kayit = veri_kontrolleri.bul(e);
        // An unreadable count throws here, after any on-screen chart has already been removed.
        degerler.push_back(kayit ? sutun::adet_oku(e, kayit->adet->text()) : 0.0);
    }

    // Static, so it is seeded once and shared by every workbench instance; each call draws a new
    // shuffle.
    static std::mt19937 uretec{std::random_device{}()};
    const QStringList renkler = sutun::renkleri_sec(static_cast<int>(etiketler.size()), renk_havuzu, uretec);
    grafik::Figur figur =
        sutun::sutun_figuru(etiketler, degerler, renkler, entry_x_eksen->text(), entry_y_eksen->text());

    // The saved picture comes from its own call with its own shuffle, so its colours need not
    // match the chart on screen.
    if (save_path) {
        grafik::png_kaydet(figur, *save_path);
        return;
    }
    auto* gosterim = new grafik::FigurWidget(std::move(figur), canvas_frame);
    gosterim->setObjectName("grafik_gosterimi");
    canvas_frame->layout()->addWidget(gosterim);
    gosterim->show();
}
