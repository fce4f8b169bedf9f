/*
 * Draws the shape chart into a new Figur kept in son_figur_, which pdf_olustur later saves as a
 * picture, and shows it in canvas_frame. Counts are read and checked row by row, then
 * PiktogramOlcegi turns them into a marker count per row. The axes, dashed guides, marker runs,
 * arrows and notes are built from those counts. The widget is added only at the very end, so a
 * drawing that throws shows nothing, even though son_figur_ already holds a figure.
 */
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/grafik/figur_widget.h"
#include "common/grafik/renk.h"
#include "common/piktogram_olcegi.h"
#include "common/sayilar.h"

#include <QLayout>

#include <algorithm>
#include <cmath>
#include <vector>

// The pictograph: one row per label (first label on top), one marker per unit value, all in
// the row's shape. Beyond EN_FAZLA_SEKIL markers in the longest row every marker stands for a
// rounder multiple of the unit, so that the longest row has at most OLCEKLI_EN_FAZLA markers,
// which stay apart at the chart's width (common/piktogram_olcegi.h).

namespace {

constexpr long long EN_FAZLA_SEKIL = 100;
constexpr long long OLCEKLI_EN_FAZLA = 40;

const QColor YESIL = QColor(0x2e, 0xcc, 0x71);
const QColor KILAVUZ = QColor(0xD3, 0xD3, 0xD3);
const QColor BASLIK_YESILI = QColor(0x09, 0x93, 0x69);

// Any name that is not in sekiller() gives a circle.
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

// One drawn row: its height on the y axis, its marker and, once the scale is known, how many
// markers it gets.
struct Satir {
    double y = 0;
    grafik::Isaret sekil = grafik::Isaret::daire;
    double sekil_sayisi = 0;  // whole number, may be negative
};

}  // namespace

void SekilGrafigiTezgahi::grafik_ciz() {
    // The old widget is removed first, so a drawing that stops early leaves the area empty.
    canvas_frame_bosalt();
    son_figur_.reset();

    const QStringList etiketler = etiketleri_ayir(entry_veriler->text());
    if (etiketler.isEmpty()) return;
    const int n = static_cast<int>(etiketler.size());

    son_figur_.emplace(9.84, 2.2, 100.0);
    grafik::Figur& fig = *son_figur_;
    grafik::Eksen& ax = fig.eksen();

    // An empty or unreadable unit text falls back to 1 here, whereas the save raises on an
    // unreadable one.
    double birim_degeri = 1.0;
    if (const QString metin = entry_birim_degeri->text(); !metin.isEmpty())
        birim_degeri = ondalik_oku(metin).value_or(1.0);

    // The rows that have a record; the first bad row ends the drawing.
    std::vector<Satir> satirlar;
    std::vector<double> adetler;
    // Row i from the top sits at y = n - i: with three labels the first is at 3 and the last at 1.
    // A label with no row record is skipped but keeps its place and its tick label.
    for (int i = 0; i < n; ++i) {
        const SatirKaydi* kayit = veri_kontrolleri.bul(etiketler[i]);
        if (!kayit) continue;
        const QString adet_metni = kayit->adet->text();
        const auto adet = ondalik_oku(adet_metni);
        // A count that is no number raises before the scale is built, so nothing past this point
        // is drawn.
        if (!adet) throw SayiHatasi("could not convert string to float: '" + adet_metni.toStdString() + "'");
        PiktogramOlcegi::bolumu_denetle(*adet, birim_degeri);
        Satir s;
        s.y = n - i;
        s.sekil = isaret_sec(kayit->sekil->get());
        satirlar.push_back(s);
        adetler.push_back(*adet);
    }

    // satirlar and adetler grow together, so the i-th count of the scale belongs to the i-th kept
    // row.
    const PiktogramOlcegi olcek(birim_degeri, adetler, {EN_FAZLA_SEKIL, OLCEKLI_EN_FAZLA});
    for (std::size_t i = 0; i < satirlar.size(); ++i) satirlar[i].sekil_sayisi = olcek.sayilar()[i];
    const double max_sekil = olcek.en_uzun();

    ax.kenar(grafik::Taraf::sol).veri_konumu = 0.0;
    ax.kenar(grafik::Taraf::alt).veri_konumu = 0.5;
    ax.kenar(grafik::Taraf::ust).gorunur = false;
    ax.kenar(grafik::Taraf::sag).gorunur = false;

    // The x axis runs half a marker past the longest row. The y axis leaves 0.3 below the lowest
    // row and 0.7 above the top one, so with n = 3 it runs from 0.3 to 3.7.
    ax.x_araligi_ayarla(0.0, max_sekil + 0.5);
    ax.y_araligi_ayarla(0.3, n + 0.7);
    ax.kenar(grafik::Taraf::sol).sinirlar = std::make_pair(0.3, n + 0.7);

    // A short open arrow ends the y axis at its top limit.
    grafik::Ok y_oku = grafik::Ok::acik(QPointF(0, n + 0.6), QPointF(0, n + 0.7));
    y_oku.kalinlik_pt = 1.5;
    ax.ekle(y_oku);

    for (const Satir& s : satirlar) {
        // Guides of a negative row lie left of the visible area: keep their coordinates small.
        const double x_son = std::max(s.sekil_sayisi, -1.0);
        // Each row gets a dashed horizontal guide from the axis to its last marker, and a dashed
        // vertical one from there down to the x axis at 0.5.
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

        // Markers start at x = 1 and step by 1. A row whose count is below 1, zero or negative
        // included, draws only its guides.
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

    std::vector<double> duraklar;
    // There is one tick per marker position, from 1 to the longest row. The scale labels them,
    // given the room per tick in points: 80 percent of the figure width in points divided by the x
    // range.
    for (long long k = 1; k <= static_cast<long long>(max_sekil); ++k) duraklar.push_back(static_cast<double>(k));
    ax.x.tikler = duraklar;
    ax.x.tik_etiketleri = olcek.tik_etiketleri(0.8 * fig.genislik_inc() * 72 / (max_sekil + 0.5));
    ax.x.tik_yazisi = grafik::Yazi{9, false, Qt::black};

    ax.x.ad = entry_x_eksen->text();
    ax.x.ad_yazisi = grafik::Yazi{9, true, BASLIK_YESILI};
    ax.x.ad_yeri = grafik::AdYeri::son;
    ax.y.ad = entry_y_eksen->text();
    ax.y.ad_yazisi = grafik::Yazi{10, true, BASLIK_YESILI};
    ax.y.ad_yeri = grafik::AdYeri::son;
    ax.y.ad_donme_derece = 0.0;
    ax.y.ad_boslugu_pt = 12;

    // An open arrow ends the x axis just past the last marker column.
    grafik::Ok x_oku = grafik::Ok::acik(QPointF(max_sekil + 0.4, 0.5), QPointF(max_sekil + 0.5, 0.5));
    x_oku.kalinlik_pt = 1.5;
    ax.ekle(x_oku);

    // A unit that reads as infinite draws no marker; its note keeps the default unit.
    const QString birim_yazi = std::isfinite(birim_degeri) ? olcek.birim_notu() : QStringLiteral("1");
    const QColor kirmizi = grafik::renk(QStringLiteral("red"));
    const QColor mavi = grafik::renk(QStringLiteral("blue"));
    // Two text lines, the title above the note, each with a bold red lead word followed by blue
    // text.
    fig.metin_ekle({QStringLiteral("Grafik: "), QPointF(0.1, 0.08), grafik::Yazi{10, true, kirmizi}});
    fig.metin_ekle({entry_baslik->text(), QPointF(0.18, 0.08), grafik::Yazi{10, false, mavi}});
    fig.metin_ekle({QStringLiteral("Not: "), QPointF(0.1, 0.02), grafik::Yazi{10, true, kirmizi}});
    fig.metin_ekle({QStringLiteral("Her şekil ") + birim_yazi + QStringLiteral(" nesneyi göstermektedir."),
                    QPointF(0.16, 0.02), grafik::Yazi{10, false, mavi}});

    ax.konum = grafik::Kesirler{0.15, 0.2, 0.95, 0.8};

    // The widget is made only once the figure is complete, and it goes into the layout that
    // canvas_frame_bosalt left in place.
    auto* widget = new grafik::FigurWidget(fig, canvas_frame);
    widget->setObjectName(QStringLiteral("grafik_widget"));
    canvas_frame->layout()->addWidget(widget);
    widget->show();
}
