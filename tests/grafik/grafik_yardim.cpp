/*
 * Builds the two sample charts the tests draw: a bar chart of eight fruits and a shape chart of
 * five animals. In both, the data are set up by hand: tick positions with label lists, dashed
 * guide lines from the y axis to each value, arrows standing in for axes, and names placed at the
 * axis ends. The bar chart hides all spines, draws both axes as arrows and is laid out tightly at
 * the end. The shape chart keeps fixed axes fractions and adds a title and a note as figure texts.
 */
#include "grafik_yardim.h"

#include "common/grafik/renk.h"

#include <QStringList>

using namespace grafik;

namespace grafik_test {

// Labels Elma ... Portakal with counts 3, 5, 5, 8, 2, 9, 4, 7: levels 2, 4, 4, 6, 1, 7, 3, 5.
Figur ornek_sutun_grafigi() {
    QStringList etiket = {"Elma", "Armut", "Çilek", "Üzüm", "Şeftali", "Kiraz", "Muz", "Portakal"};
    std::vector<int> seviye = {2, 4, 4, 6, 1, 7, 3, 5};
    QStringList renkler = {"#42d4f4", "#33ff88", "#996629", "#800080", "#f032f6", "#ff3399", "#1e90ff", "#f4ff33"};
    Figur fig(9, 5);
    Eksen& ax = fig.eksen();
    const int n = etiket.size();
    for (int i = 0; i < n; ++i)
        ax.ekle(Cubuk{.x = double(i), .yukseklik = double(seviye[i]), .dolgu = renk(renkler[i]), .kenar = Qt::black,
                      .kenar_kalinlik_pt = 1.5, .zorder = 3});
    // The four spines are hidden; the two arrows below take their place.
    for (int i = 0; i < 4; ++i) ax.kenar(Taraf(i)).gorunur = false;
    ax.x.tikler = std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7};
    for (auto& e : etiket) ax.x.tik_etiketleri.push_back(e);
    ax.x.tik_yazisi.kalin = true;
    ax.x.tik_donme_derece = 45;
    ax.x.tik_yatay = YatayHiza::sag;
    ax.y.tikler = std::vector<double>{1, 2, 3, 4, 5, 6, 7};
    // Tick k shows the count at level k, so level 6, Üzüm's bar, reads "8".
    ax.y.tik_etiketleri = {"2", "3", "4", "5", "7", "8", "9"};
    ax.y.tik_yazisi.kalin = true;
    ax.y.tik_uzunlugu_pt = 0;
    ax.y.tik_boslugu_pt = 12;
    ax.y_araligi_ayarla(0, 8);
    ax.x_araligi_ayarla(-1, n);
    // The arrows and guide lines start 0.3 units inside the x range's left end, left of the first
    // bar's edge at −0.4.
    const double sx = -1 + 0.3;
    // One arrow runs up to the y range's top (8), the other right to the x range's end (n); with
    // kirp off their heads are not clipped at those edges, and zorder 4 keeps them over the bars.
    for (QPointF uc : {QPointF(sx, 8), QPointF(n, 0)}) {
        Ok ok = Ok::basit({sx, 0}, uc, 10, 10);
        ok.kisalt_bas_pt = ok.kisalt_uc_pt = 0;
        ok.dolgu = ok.renk = Qt::black;
        ok.kalinlik_pt = 1.5;
        ok.zorder = 4;
        ok.kirp = false;
        ax.ekle(ok);
    }
    for (int i = 0; i < n; ++i)
        ax.ekle(Cizgi{.noktalar = {{sx, double(seviye[i])}, {i - 0.4, double(seviye[i])}}, .renk = renk("gray"),
                      .kalinlik_pt = 0.8, .stil = CizgiStili::kesikli, .alfa = 0.5, .zorder = 1});
    ax.x.ad = "Meyveler";
    ax.x.ad_yazisi = {10, true, renk("#099369")};
    ax.x.ad_yeri = AdYeri::son;
    ax.y.ad = "Öğrenci Sayısı";
    ax.y.ad_yazisi = {10, true, renk("#099369")};
    ax.y.ad_yeri = AdYeri::son;
    ax.y.ad_donme_derece = 0;
    ax.y.ad_boslugu_pt = 15;
    // Runs last, after every label and name is set, since it sizes the margins from them.
    fig.siki_yerlesim();
    return fig;
}

// Labels Kedi ... Tavşan, shapes Kare, Üçgen, Daire, Yıldız, Beşgen, counts 8, 6, 10, 4, 12, unit 2.
Figur ornek_sekil_grafigi() {
    QStringList etiket = {"Kedi", "Köpek", "Kuş", "Balık", "Tavşan"};
    std::vector<Isaret> sekiller = {Isaret::kare, Isaret::ucgen_sag, Isaret::daire, Isaret::yildiz, Isaret::besgen};
    // Each shape stands for 2, so Kedi's 8 is 4 markers.
    std::vector<int> adet = {4, 3, 5, 2, 6};
    const int n = etiket.size(), mx = 6;
    Figur fig(9.84, 2.2);
    Eksen& ax = fig.eksen();
    ax.konum = {0.15, 0.2, 0.95, 0.8};
    ax.kenar(Taraf::sol).veri_konumu = 0;
    // The bottom spine lies at y 0.5, half a row below the lowest row at y 1.
    ax.kenar(Taraf::alt).veri_konumu = 0.5;
    ax.kenar(Taraf::ust).gorunur = false;
    ax.kenar(Taraf::sag).gorunur = false;
    ax.x_araligi_ayarla(0, mx + 0.5);
    ax.y_araligi_ayarla(0.3, n + 0.7);
    ax.kenar(Taraf::sol).sinirlar = std::make_pair(0.3, n + 0.7);
    // A 0.1-unit open arrow on the left spine's top end serves as the y axis's head.
    Ok y = Ok::acik({0, n + 0.6}, {0, n + 0.7});
    y.kalinlik_pt = 1.5;
    ax.ekle(y);
    for (int i = 0; i < n; ++i) {
        // Rows run top down: Kedi at y 5, Tavşan at 1, hence the labels are pushed in reverse.
        const double yy = n - i;
        const QColor gri = renk("#D3D3D3");
        ax.ekle(Cizgi{.noktalar = {{0, yy}, {double(adet[i]), yy}}, .renk = gri, .kalinlik_pt = 0.8, .stil = CizgiStili::kesikli, .zorder = 0});
        ax.ekle(Cizgi{.noktalar = {{double(adet[i]), 0.5}, {double(adet[i]), yy}}, .renk = gri, .kalinlik_pt = 0.8, .stil = CizgiStili::kesikli, .zorder = 0});
        // The markers sit at x 1, 2, ... up to the count, one unit apart on the row.
        ax.ekle(Isaretler{.dizi = IsaretDizisi{{1, yy}, {1, 0}, adet[i]}, .sekil = sekiller[i], .alan_pt2 = 150,
                          .dolgu = renk("#2ecc71"), .kenar = Qt::black, .kenar_kalinlik_pt = 1, .zorder = 2});
    }
    ax.y.tikler = std::vector<double>{1, 2, 3, 4, 5};
    for (int i = n - 1; i >= 0; --i) ax.y.tik_etiketleri.push_back(etiket[i]);
    ax.y.tik_yazisi = {9, true};
    ax.x.tikler = std::vector<double>{1, 2, 3, 4, 5, 6};
    // Tick k reads 2k, the count that k shapes stand for.
    ax.x.tik_etiketleri = {"2", "4", "6", "8", "10", "12"};
    ax.x.tik_yazisi = {9, false};
    ax.x.ad = "Öğrenci Sayısı";
    ax.x.ad_yazisi = {9, true, renk("#099369")};
    ax.x.ad_yeri = AdYeri::son;
    ax.y.ad = "Hayvanlar";
    ax.y.ad_yazisi = {10, true, renk("#099369")};
    ax.y.ad_yeri = AdYeri::son;
    ax.y.ad_donme_derece = 0;
    ax.y.ad_boslugu_pt = 12;
    Ok x = Ok::acik({mx + 0.4, 0.5}, {mx + 0.5, 0.5});
    x.kalinlik_pt = 1.5;
    ax.ekle(x);
    fig.metin_ekle({"Grafik: ", {0.1, 0.08}, {10, true, renk("red")}});
    fig.metin_ekle({"Evcil Hayvan Tercihlerimiz", {0.18, 0.08}, {10, false, renk("blue")}});
    fig.metin_ekle({"Not: ", {0.1, 0.02}, {10, true, renk("red")}});
    fig.metin_ekle({"Her şekil 2 nesneyi göstermektedir.", {0.16, 0.02}, {10, false, renk("blue")}});
    return fig;
}

}  // namespace grafik_test
