#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/grafik/figur_widget.h"
#include "common/grafik/renk.h"
#include "common/sayilar.h"

#include <QLayout>

#include <algorithm>
#include <cmath>
#include <vector>

// The pictograph: one row per label (first label on top), one marker per unit value, all in
// the row's shape. Drawn as described up to EN_FAZLA_SEKIL markers in the longest row; beyond
// that every marker stands for a rounder multiple of the unit (1, 2 or 5 times a power of ten)
// chosen so that the longest row has at most OLCEKLI_EN_FAZLA markers, which stay apart at the
// chart's width; the note names the unit really used and only every few x ticks carry a label.

namespace {

constexpr long long EN_FAZLA_SEKIL = 100;
constexpr long long OLCEKLI_EN_FAZLA = 40;

const QColor YESIL = QColor(0x2e, 0xcc, 0x71);
const QColor KILAVUZ = QColor(0xD3, 0xD3, 0xD3);
const QColor BASLIK_YESILI = QColor(0x09, 0x93, 0x69);

grafik::Isaret isaret_sec(const QString& ad) {
    using grafik::Isaret;
    if (ad == QStringLiteral("Kare")) return Isaret::kare;
    // A rectangle, not the library's flat hexagon, which the menu's name never meant.
    if (ad == QStringLiteral("Dikdörtgen")) return Isaret::dikdortgen;
    if (ad == QStringLiteral("Üçgen")) return Isaret::ucgen_sag;
    if (ad == QStringLiteral("Daire")) return Isaret::daire;
    if (ad == QStringLiteral("Beşgen")) return Isaret::besgen;
    if (ad == QStringLiteral("Yıldız")) return Isaret::yildiz;
    if (ad == QStringLiteral("Altıgen")) return Isaret::altigen_kose;
    return Isaret::daire;
}

// The smallest of 1, 2, 5, 10, 20, 50, ... that is at least `deger`, as an exact decimal.
Ondalik yuvarlak_kat(double deger) {
    if (!(deger > 1.0)) return Ondalik::basamak(1, 0);
    const int us = static_cast<int>(std::floor(std::log10(deger)));
    const double on = std::pow(10.0, us);
    for (int k : {1, 2, 5})
        if (k * on >= deger) return Ondalik::basamak(k, us);
    return Ondalik::basamak(1, us + 1);
}

struct Satir {
    double y = 0;
    grafik::Isaret sekil = grafik::Isaret::daire;
    double adet = 0;
    double sekil_sayisi = 0;  // whole number, may be negative
};

}  // namespace

void SekilGrafigiTezgahi::grafik_ciz() {
    canvas_frame_bosalt();
    son_figur_.reset();

    const QStringList etiketler = etiketleri_ayir(entry_veriler->text());
    if (etiketler.isEmpty()) return;
    const int n = static_cast<int>(etiketler.size());

    son_figur_.emplace(9.84, 2.2, 100.0);
    grafik::Figur& fig = *son_figur_;
    grafik::Eksen& ax = fig.eksen();

    double birim_degeri = 1.0;
    if (const QString metin = entry_birim_degeri->text(); !metin.isEmpty())
        birim_degeri = ondalik_oku(metin).value_or(1.0);

    // Marker count of each row that has a record; the first bad row ends the drawing.
    std::vector<Satir> satirlar;
    double max_sekil = 0;
    for (int i = 0; i < n; ++i) {
        const SatirKaydi* kayit = veri_kontrolleri.bul(etiketler[i]);
        if (!kayit) continue;
        const QString adet_metni = kayit->adet->text();
        const auto adet = ondalik_oku(adet_metni);
        if (!adet) throw SayiHatasi("could not convert string to float: '" + adet_metni.toStdString() + "'");
        if (birim_degeri == 0.0) throw std::runtime_error("float division by zero");
        const double bolum = *adet / birim_degeri;
        sifira_dogru_kes(bolum);  // a quotient that is not finite has no marker count
        Satir s;
        s.y = n - i;
        s.sekil = isaret_sec(kayit->sekil->get());
        s.adet = *adet;
        s.sekil_sayisi = std::trunc(bolum);
        satirlar.push_back(s);
        max_sekil = std::max(max_sekil, s.sekil_sayisi);
    }

    // Beyond the cap every marker stands for a rounder multiple of the unit, the one the note
    // names. The rows are counted against that noted unit in exact decimals: binary rounding of
    // a unit such as 0.1 would otherwise drop the last marker of an exact multiple.
    const bool olcekli = max_sekil > EN_FAZLA_SEKIL;
    Ondalik birim_notu;
    if (olcekli) {
        birim_notu = Ondalik::kisa(birim_degeri).carp(yuvarlak_kat(max_sekil / OLCEKLI_EN_FAZLA));
        max_sekil = 0;
        for (Satir& s : satirlar) {
            s.sekil_sayisi = static_cast<double>(Ondalik::kisa(s.adet).kac_kat(birim_notu));
            max_sekil = std::max(max_sekil, s.sekil_sayisi);
        }
    }

    ax.kenar(grafik::Taraf::sol).veri_konumu = 0.0;
    ax.kenar(grafik::Taraf::alt).veri_konumu = 0.5;
    ax.kenar(grafik::Taraf::ust).gorunur = false;
    ax.kenar(grafik::Taraf::sag).gorunur = false;

    ax.x_araligi_ayarla(0.0, max_sekil + 0.5);
    ax.y_araligi_ayarla(0.3, n + 0.7);
    ax.kenar(grafik::Taraf::sol).sinirlar = std::make_pair(0.3, n + 0.7);

    grafik::Ok y_oku = grafik::Ok::acik(QPointF(0, n + 0.6), QPointF(0, n + 0.7));
    y_oku.kalinlik_pt = 1.5;
    ax.ekle(y_oku);

    for (const Satir& s : satirlar) {
        // Guides of a negative row lie left of the visible area: keep their coordinates small.
        const double x_son = std::max(s.sekil_sayisi, -1.0);
        grafik::Cizgi yatay;
        yatay.noktalar = {QPointF(0, s.y), QPointF(x_son, s.y)};
        yatay.renk = KILAVUZ;
        yatay.stil = grafik::CizgiStili::kesikli;
        yatay.kalinlik_pt = 0.8;
        yatay.zorder = 0;
        grafik::Cizgi dikey = yatay;
        dikey.noktalar = {QPointF(x_son, 0.5), QPointF(x_son, s.y)};
        ax.ekle(yatay);
        ax.ekle(dikey);

        if (s.sekil_sayisi >= 1) {
            grafik::Isaretler isaretler;
            isaretler.dizi = grafik::IsaretDizisi{QPointF(1, s.y), QPointF(1, 0), static_cast<std::int64_t>(s.sekil_sayisi)};
            isaretler.sekil = s.sekil;
            isaretler.alan_pt2 = 150;
            isaretler.dolgu = YESIL;
            isaretler.kenar = Qt::black;
            isaretler.kenar_kalinlik_pt = 1;
            isaretler.zorder = 2;
            ax.ekle(std::move(isaretler));
        }
    }

    ax.y.satir_etiketleri_yukaridan(etiketler);
    ax.y.tik_yazisi = grafik::Yazi{9, true, Qt::black};

    const long long son_durak = static_cast<long long>(max_sekil);
    // Scaled rows label only every `adim`-th tick, so the labels do not run into each other.
    long long adim = 1;
    if (olcekli) {
        const QString en_uzun = birim_notu.carp(static_cast<unsigned long long>(son_durak)).yaz();
        const double en_genis = 0.6 * 9 * en_uzun.size() + 6;  // points
        const double aralik = 0.8 * fig.genislik_inc() * 72 / (max_sekil + 0.5);
        adim = static_cast<long long>(yuvarlak_kat(en_genis / aralik).deger());
    }
    std::vector<double> duraklar;
    std::vector<QString> x_etiketleri;
    for (long long k = 1; k <= son_durak; ++k) {
        duraklar.push_back(static_cast<double>(k));
        if (!olcekli)
            x_etiketleri.push_back(tam_kisim_yaz(k * birim_degeri));
        else
            x_etiketleri.push_back(k % adim == 0 ? birim_notu.carp(static_cast<unsigned long long>(k)).yaz()
                                                 : QString());
    }
    ax.x.tikler = duraklar;
    ax.x.tik_etiketleri = x_etiketleri;
    ax.x.tik_yazisi = grafik::Yazi{9, false, Qt::black};

    ax.x.ad = entry_x_eksen->text();
    ax.x.ad_yazisi = grafik::Yazi{9, true, BASLIK_YESILI};
    ax.x.ad_yeri = grafik::AdYeri::son;
    ax.y.ad = entry_y_eksen->text();
    ax.y.ad_yazisi = grafik::Yazi{10, true, BASLIK_YESILI};
    ax.y.ad_yeri = grafik::AdYeri::son;
    ax.y.ad_donme_derece = 0.0;
    ax.y.ad_boslugu_pt = 12;

    grafik::Ok x_oku = grafik::Ok::acik(QPointF(max_sekil + 0.4, 0.5), QPointF(max_sekil + 0.5, 0.5));
    x_oku.kalinlik_pt = 1.5;
    ax.ekle(x_oku);

    QString birim_yazi = QStringLiteral("1");
    if (olcekli) {
        birim_yazi = birim_notu.yaz();
    } else {
        const QString metin = entry_birim_degeri->text().isEmpty() ? QStringLiteral("1") : entry_birim_degeri->text();
        if (const auto sayi = ondalik_oku(metin); sayi && std::isfinite(*sayi)) birim_yazi = tam_kisim_yaz(*sayi);
    }
    const QColor kirmizi = grafik::renk(QStringLiteral("red"));
    const QColor mavi = grafik::renk(QStringLiteral("blue"));
    fig.metin_ekle({QStringLiteral("Grafik: "), QPointF(0.1, 0.08), grafik::Yazi{10, true, kirmizi}});
    fig.metin_ekle({entry_baslik->text(), QPointF(0.18, 0.08), grafik::Yazi{10, false, mavi}});
    fig.metin_ekle({QStringLiteral("Not: "), QPointF(0.1, 0.02), grafik::Yazi{10, true, kirmizi}});
    fig.metin_ekle({QStringLiteral("Her şekil ") + birim_yazi + QStringLiteral(" nesneyi göstermektedir."),
                    QPointF(0.16, 0.02), grafik::Yazi{10, false, mavi}});

    ax.konum = grafik::Kesirler{0.15, 0.2, 0.95, 0.8};

    auto* widget = new grafik::FigurWidget(fig, canvas_frame);
    widget->setObjectName(QStringLiteral("grafik_widget"));
    canvas_frame->layout()->addWidget(widget);
    widget->show();
}
