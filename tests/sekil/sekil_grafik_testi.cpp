/*
 * Checks that drawing a shape chart from labels, shapes and counts gives a figure with the
 * expected axes, marker rows, dashed guides, arrowheads and captions. Each test fills the rows
 * with SekilTesti::satirlar, calls grafik_ciz, then reads p->son_figur() through helpers that pick
 * drawings of one variant type off the axis. Parameterised suites cover how the unit and count
 * entries are read, rows whose count goes past the marker limit, and inputs that make drawing
 * throw. Thrown inputs leave the canvas empty and a blank figure behind; all-blank labels leave no
 * figure at all.
 */
#include "tests/sekil/sekil_yardim.h"

#include "common/grafik/figur_widget.h"
#include "common/grafik/png_aktar.h"

#include <stdexcept>

namespace {

using grafik::Cizgi;
using grafik::Isaret;
using grafik::Isaretler;
using grafik::Ok;

// Copies, in the axis's drawing order, every drawing that holds alternative T of the variant; the
// figure must have an axis.
template <typename T>
std::vector<T> cizimler(const grafik::Figur& f) {
    std::vector<T> l;
    for (const auto& c : f.eksen_ptr()->cizimler())
        if (const T* t = std::get_if<T>(&c)) l.push_back(*t);
    return l;
}

QStringList metinler(const std::vector<QString>& v) { return QStringList(v.begin(), v.end()); }

// A ruler without explicit ticks gives an empty list, so "no ticks set" and "no ticks" compare the
// same.
std::vector<double> tikler(const grafik::Cetvel& c) { return c.tikler.value_or(std::vector<double>{}); }

// The fourth caption is the note's value text; at() throws on a figure with fewer than four
// captions, such as a blank one.
QString not_metni(const grafik::Figur& f) { return f.metinler().at(3).metin; }

// The markers of each drawn row: y of the row -> marker count.
std::map<double, long long> sira_sayilari(const grafik::Figur& f) {
    std::map<double, long long> m;
    // Rows are keyed by the first marker's y, and a row's count is its regular series plus any
    // extra points, so two marker sets on one row add up.
    for (const Isaretler& i : cizimler<Isaretler>(f)) m[i.dizi->ilk.y()] += i.dizi->adet + i.noktalar.size();
    return m;
}

}  // namespace

// Unit 2 with counts 7 and 4: row A shows 7/2 = 3.5 as 3 whole markers, row B shows 4/2 = 2.
TEST_F(SekilTesti, OrnekIkiEtiketBirimIki) {
    p->entry_baslik->setText(QStringLiteral("Başlık"));
    p->entry_x_eksen->setText(QStringLiteral("Sayı"));
    p->entry_y_eksen->setText(QStringLiteral("Meyve"));
    p->entry_birim_degeri->setText(QStringLiteral("2"));
    satirlar(QStringLiteral("A, B"), {{"Kare", "7"}, {"Daire", "4"}});
    p->grafik_ciz();
    ASSERT_TRUE(p->son_figur());
    const grafik::Figur& f = *p->son_figur();
    EXPECT_DOUBLE_EQ(f.genislik_inc(), 9.84);
    EXPECT_DOUBLE_EQ(f.yukseklik_inc(), 2.2);
    EXPECT_DOUBLE_EQ(f.dpi(), 100);
    const grafik::Eksen& ax = *f.eksen_ptr();
    EXPECT_DOUBLE_EQ(ax.konum.sol, 0.15);
    EXPECT_DOUBLE_EQ(ax.konum.sag, 0.95);
    EXPECT_DOUBLE_EQ(ax.konum.alt, 0.2);
    EXPECT_DOUBLE_EQ(ax.konum.ust, 0.8);
    // The right end is the longest row's 3 markers plus 0.5.
    EXPECT_EQ(ax.x_araligi(), std::make_pair(0.0, 3.5));
    // Two rows at y = 1 and 2, each with 0.7 of margin: 1 - 0.7 to 2 + 0.7.
    EXPECT_EQ(ax.y_araligi(), std::make_pair(0.3, 2.7));
    EXPECT_EQ(tikler(ax.x), (std::vector<double>{1, 2, 3}));
    // Tick k is labelled k times the unit: 1, 2, 3 read 2, 4, 6.
    EXPECT_EQ(metinler(ax.x.tik_etiketleri), (QStringList{"2", "4", "6"}));
    EXPECT_EQ(tikler(ax.y), (std::vector<double>{1, 2}));
    // Labels run bottom to top, so the first typed label, A, is the top row at y = 2.
    EXPECT_EQ(metinler(ax.y.tik_etiketleri), (QStringList{"B", "A"}));
    EXPECT_TRUE(ax.y.tik_yazisi.kalin);
    EXPECT_DOUBLE_EQ(ax.y.tik_yazisi.boyut_pt, 9);
    EXPECT_DOUBLE_EQ(ax.x.tik_yazisi.boyut_pt, 9);
    EXPECT_EQ(ax.kenar(grafik::Taraf::sol).veri_konumu, 0.0);
    // The bottom spine sits at y = 0.5, above the y range's lower end of 0.3.
    EXPECT_EQ(ax.kenar(grafik::Taraf::alt).veri_konumu, 0.5);
    EXPECT_EQ(ax.kenar(grafik::Taraf::sol).sinirlar, std::make_pair(0.3, 2.7));
    EXPECT_FALSE(ax.kenar(grafik::Taraf::ust).gorunur);
    EXPECT_FALSE(ax.kenar(grafik::Taraf::sag).gorunur);

    // Axis titles.
    EXPECT_EQ(ax.x.ad, QStringLiteral("Sayı"));
    EXPECT_EQ(ax.x.ad_yeri, grafik::AdYeri::son);
    EXPECT_DOUBLE_EQ(ax.x.ad_yazisi.boyut_pt, 9);
    EXPECT_EQ(ax.x.ad_yazisi.renk, QColor("#099369"));
    EXPECT_EQ(ax.y.ad, QStringLiteral("Meyve"));
    EXPECT_EQ(ax.y.ad_yeri, grafik::AdYeri::son);
    EXPECT_EQ(ax.y.ad_donme_derece, 0.0);
    EXPECT_DOUBLE_EQ(ax.y.ad_boslugu_pt, 12);
    EXPECT_DOUBLE_EQ(ax.y.ad_yazisi.boyut_pt, 10);
    EXPECT_TRUE(ax.y.ad_yazisi.kalin);

    // Rows: markers from x = 1, the first label on top.
    const auto isaretler = cizimler<Isaretler>(f);
    ASSERT_EQ(isaretler.size(), 2u);
    EXPECT_EQ(isaretler[0].dizi->ilk, QPointF(1, 2));
    EXPECT_EQ(isaretler[0].dizi->adim, QPointF(1, 0));
    EXPECT_EQ(isaretler[0].dizi->adet, 3);
    EXPECT_EQ(isaretler[0].sekil, Isaret::kare);
    EXPECT_EQ(isaretler[1].dizi->ilk, QPointF(1, 1));
    EXPECT_EQ(isaretler[1].dizi->adet, 2);
    EXPECT_EQ(isaretler[1].sekil, Isaret::daire);
    for (const auto& i : isaretler) {
        EXPECT_DOUBLE_EQ(i.alan_pt2, 150);
        EXPECT_EQ(i.dolgu, QColor("#2ecc71"));
        EXPECT_EQ(i.kenar, QColor(Qt::black));
        EXPECT_DOUBLE_EQ(i.kenar_kalinlik_pt, 1);
        EXPECT_DOUBLE_EQ(i.zorder, 2);
    }

    // Guides: horizontal to the last marker, vertical down to the x axis line.
    std::vector<std::vector<QPointF>> kilavuzlar;
    for (const Cizgi& c : cizimler<Cizgi>(f)) {
        kilavuzlar.push_back(c.noktalar);
        EXPECT_EQ(c.renk, QColor("#D3D3D3"));
        EXPECT_EQ(c.stil, grafik::CizgiStili::kesikli);
        EXPECT_DOUBLE_EQ(c.kalinlik_pt, 0.8);
        EXPECT_DOUBLE_EQ(c.zorder, 0);
    }
    // Per row, top row first: a horizontal guide from x = 0 to the last marker, then a vertical
    // one from the bottom spine at 0.5 up to the row.
    const std::vector<std::vector<QPointF>> beklenen = {
        {QPointF(0, 2), QPointF(3, 2)}, {QPointF(3, 0.5), QPointF(3, 2)},
        {QPointF(0, 1), QPointF(2, 1)}, {QPointF(2, 0.5), QPointF(2, 1)}};
    EXPECT_EQ(kilavuzlar, beklenen);

    // Arrowheads at the top of the y axis and the right end of the x axis.
    const auto oklar = cizimler<Ok>(f);
    ASSERT_EQ(oklar.size(), 2u);
    // Each arrowhead spans the last 0.1 before its range's end: 2.7 on y, 3.5 on x.
    EXPECT_EQ(oklar[0].bas, QPointF(0, 2.6));
    EXPECT_EQ(oklar[0].uc, QPointF(0, 2.7));
    EXPECT_EQ(oklar[1].bas, QPointF(3.4, 0.5));
    EXPECT_EQ(oklar[1].uc, QPointF(3.5, 0.5));
    for (const Ok& o : oklar) {
        EXPECT_EQ(o.stil, grafik::OkStili::acik);
        EXPECT_DOUBLE_EQ(o.kalinlik_pt, 1.5);
        EXPECT_DOUBLE_EQ(o.olcek_pt, 10);
    }

    // The four captions.
    ASSERT_EQ(f.metinler().size(), 4u);
    // The captions alternate a red bold heading with a blue plain value; the note's value carries
    // the unit 2.
    const QStringList yazilar = {"Grafik: ", "Başlık", "Not: ", "Her şekil 2 nesneyi göstermektedir."};
    const QList<QPointF> yerler = {QPointF(0.1, 0.08), QPointF(0.18, 0.08), QPointF(0.1, 0.02), QPointF(0.16, 0.02)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.metinler()[i].metin, yazilar[i]);
        EXPECT_EQ(f.metinler()[i].konum, yerler[i]);
        EXPECT_EQ(f.metinler()[i].yazi.renk, QColor(i % 2 == 0 ? "red" : "blue"));
        EXPECT_EQ(f.metinler()[i].yazi.kalin, i % 2 == 0);
    }

    // Shown in the chart area.
    EXPECT_EQ(p->canvas_frame->findChildren<grafik::FigurWidget*>().size(), 1);
}

// One unit case: the unit and count texts, the markers expected in the row, the unit the note
// shows, and the x tick labels.
struct BirimDurumu {
    QString birim;
    QString adet;
    long long isaret;
    QString not_sayisi;
    QStringList x_etiketleri;
};

// Lets gtest name a failing case by its two inputs.
void PrintTo(const BirimDurumu& d, std::ostream* o) {
    *o << "birim '" << d.birim.toStdString() << "', adet '" << d.adet.toStdString() << "'";
}

// The tick labels 0.1, 0.2, ..., n tenths.
QStringList onda_birler(int n) {
    QStringList l;
    // QString::number keeps six significant digits, so k / 10.0 prints as its short decimal, e.g.
    // 3 / 10.0 as "0.3".
    for (int k = 1; k <= n; ++k) l << QString::number(k / 10.0);
    return l;
}

class SekilBirimTesti : public SekilTesti, public ::testing::WithParamInterface<BirimDurumu> {};

TEST_P(SekilBirimTesti, BirimMetinleri) {
    const auto& d = GetParam();
    p->entry_birim_degeri->setText(d.birim);
    satirlar(QStringLiteral("A"), {{"Kare", d.adet}});
    p->grafik_ciz();
    ASSERT_TRUE(p->son_figur());
    const auto sayilar = sira_sayilari(*p->son_figur());
    // The one label sits at y = 1; when nothing is drawn the map is empty and 0 markers are
    // expected instead of letting at() throw.
    EXPECT_EQ(sayilar.empty() ? 0 : sayilar.at(1.0), d.isaret);
    EXPECT_EQ(not_metni(*p->son_figur()), "Her şekil " + d.not_sayisi + " nesneyi göstermektedir.");
    EXPECT_EQ(metinler(p->son_figur()->eksen_ptr()->x.tik_etiketleri), d.x_etiketleri);
}

// An unreadable or non-finite unit text is noted as 1; " 2 " is read as 2; counts split into whole
// markers decimally, so 0.7 over 0.1 keeps 7 markers; a negative unit with a negative count gives
// positive markers and negative labels; a zero or negative count draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SekilBirimTesti,
    ::testing::Values(BirimDurumu{"", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"abc", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"1,5", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"nan", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"inf", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"-Infinity", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"1_0", "3", 3, "1", {"1", "2", "3"}},
                      BirimDurumu{"2.5", "7", 2, "2.5", {"2.5", "5"}},
                      BirimDurumu{" 2 ", "7.9", 3, "2", {"2", "4", "6"}},
                      BirimDurumu{"0.5", "1.5", 3, "0.5", {"0.5", "1", "1.5"}},
                      BirimDurumu{"0.5", "3", 6, "0.5", {"0.5", "1", "1.5", "2", "2.5", "3"}},
                      // Counts whose binary quotients fall just short: 6.999..., 2.999...
                      BirimDurumu{"0.1", "0.7", 7, "0.1", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
                      BirimDurumu{"0.2", "0.6", 3, "0.2", {"0.2", "0.4", "0.6"}},
                      BirimDurumu{"0.1", "3", 30, "0.1", onda_birler(30)},
                      BirimDurumu{"-0.5", "-1", 2, "-0.5", {"-0.5", "-1"}},
                      BirimDurumu{"-1", "-2", 2, "-1", {"-1", "-2"}},
                      BirimDurumu{"1e400", "5", 0, "1", {}},
                      BirimDurumu{"1", "0", 0, "1", {}},
                      BirimDurumu{"1", "-4", 0, "1", {}}));

// One marker is expected per offered shape name plus one for the added name, which is drawn as a
// circle.
TEST_F(SekilTesti, SekilTablosu) {
    const std::vector<Isaret> beklenen = {Isaret::kare,   Isaret::dikdortgen, Isaret::ucgen_sag,   Isaret::daire,
                                          Isaret::besgen, Isaret::yildiz,     Isaret::altigen_kose, Isaret::daire};
    QStringList adlar = SekilGrafigiTezgahi::sekiller();
    adlar << QStringLiteral("Elips");  // a restored name outside the table
    QString etiketler;
    QList<QPair<QString, QString>> girdiler;
    for (int i = 0; i < adlar.size(); ++i) {
        // Labels "e0,e1,…" with a trailing comma, one row per name, each with count 1.
        etiketler += QStringLiteral("e%1,").arg(i);
        girdiler.append({adlar[i], "1"});
    }
    satirlar(etiketler, girdiler);
    // The menu keeps a name that is not among its offered shapes.
    EXPECT_EQ(satir_menuleri().last()->get(), QStringLiteral("Elips"));
    p->grafik_ciz();
    const auto isaretler = cizimler<Isaretler>(*p->son_figur());
    ASSERT_EQ(isaretler.size(), beklenen.size());
    for (std::size_t i = 0; i < beklenen.size(); ++i) EXPECT_EQ(isaretler[i].sekil, beklenen[i]) << i;
}

// A new window's preset labels get ticks, reversed, with three-row range 0.3 to 3.7; with no
// markers x ends at 0.5 and the note shows unit 1.
TEST_F(SekilTesti, SatirsizYeniPencereYalnizEtiketler) {
    p->grafik_ciz();
    ASSERT_TRUE(p->son_figur());
    const grafik::Eksen& ax = *p->son_figur()->eksen_ptr();
    EXPECT_EQ(metinler(ax.y.tik_etiketleri), (QStringList{"Çilek", "Muz", "Elma"}));
    EXPECT_EQ(ax.y_araligi(), std::make_pair(0.3, 3.7));
    EXPECT_EQ(ax.x_araligi(), std::make_pair(0.0, 0.5));
    EXPECT_TRUE(cizimler<Isaretler>(*p->son_figur()).empty());
    EXPECT_TRUE(cizimler<Cizgi>(*p->son_figur()).empty());
    EXPECT_TRUE(tikler(ax.x).empty());
    EXPECT_EQ(not_metni(*p->son_figur()), QStringLiteral("Her şekil 1 nesneyi göstermektedir."));
}

// Rows are built for A, B, A, then the entry changes to add C without rebuilding. Bottom to top C,
// A, B, A sit at y = 1 to 4: both A rows draw the third row's 3, B draws 2, C nothing, and the
// three drawn rows give two guides each.
TEST_F(SekilTesti, KayitsizEtiketVeTekrarlananEtiket) {
    satirlar(QStringLiteral("A, B, A"), {{"Kare", "9"}, {"Yıldız", "2"}, {"Daire", "3"}});
    p->entry_veriler->setText(QStringLiteral("A, B, A, C"));
    p->grafik_ciz();
    const grafik::Figur& f = *p->son_figur();
    // A is drawn twice from its one record (the third row's), C only gets its tick label.
    EXPECT_EQ(sira_sayilari(f), (std::map<double, long long>{{4, 3}, {3, 2}, {2, 3}}));
    EXPECT_EQ(metinler(f.eksen_ptr()->y.tik_etiketleri), (QStringList{"C", "A", "B", "A"}));
    EXPECT_EQ(f.eksen_ptr()->x_araligi(), std::make_pair(0.0, 3.5));
    EXPECT_EQ(cizimler<Cizgi>(f).size(), 6u);
}

// Counts of 0 and -3 draw no markers and no x ticks; x ends at 0.5 with its arrowhead from 0.4,
// yet each row still gets its two guides.
TEST_F(SekilTesti, SifirVeEksiSayilar) {
    satirlar(QStringLiteral("A, B"), {{"Kare", "0"}, {"Kare", "-3"}});
    p->grafik_ciz();
    const grafik::Figur& f = *p->son_figur();
    EXPECT_TRUE(cizimler<Isaretler>(f).empty());
    EXPECT_TRUE(tikler(f.eksen_ptr()->x).empty());
    EXPECT_EQ(f.eksen_ptr()->x_araligi(), std::make_pair(0.0, 0.5));
    const auto oklar = cizimler<Ok>(f);
    EXPECT_EQ(oklar[1].bas, QPointF(0.4, 0.5));
    EXPECT_EQ(oklar[1].uc, QPointF(0.5, 0.5));
    const auto kilavuzlar = cizimler<Cizgi>(f);
    ASSERT_EQ(kilavuzlar.size(), 4u);
    // The zero row's horizontal guide starts and ends at x = 0.
    EXPECT_EQ(kilavuzlar[0].noktalar, (std::vector<QPointF>{QPointF(0, 2), QPointF(0, 2)}));
    // The negative row's guides lie left of the visible area.
    EXPECT_LT(kilavuzlar[2].noktalar[1].x(), 0);
    EXPECT_LT(kilavuzlar[3].noktalar[0].x(), 0);
}

struct HataDurumu {
    QString birim;
    QString adet;
};

class SekilHataTesti : public SekilTesti, public ::testing::WithParamInterface<HataDurumu> {};

// A good first draw fills the canvas; after a bad unit or count, grafik_ciz throws, the canvas is
// emptied, and the new figure stays without drawings or captions.
TEST_P(SekilHataTesti, CizimBiterAlanBosKalir) {
    satirlar(QStringLiteral("A"), {{"Kare", "2"}});
    p->grafik_ciz();
    ASSERT_FALSE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
    p->entry_birim_degeri->setText(GetParam().birim);
    satir_adetleri()[0]->setText(GetParam().adet);
    EXPECT_THROW(p->grafik_ciz(), std::exception);
    EXPECT_TRUE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
    // The figure was made and stays blank.
    ASSERT_TRUE(p->son_figur());
    EXPECT_TRUE(p->son_figur()->eksen_ptr()->cizimler().empty());
    EXPECT_TRUE(p->son_figur()->metinler().empty());
}

// Unlike the unit entry, an empty or unreadable count throws; so do a zero unit and the two
// extreme unit and count pairs.
INSTANTIATE_TEST_SUITE_P(Durumlar, SekilHataTesti,
                         ::testing::Values(HataDurumu{"0", "4"}, HataDurumu{"", ""}, HataDurumu{"", "4,5"},
                                           HataDurumu{"", "abc"}, HataDurumu{"", "nan"}, HataDurumu{"", "inf"},
                                           HataDurumu{"", "-Infinity"}, HataDurumu{"", "1_0"},
                                           HataDurumu{"1e-320", "1e300"}, HataDurumu{"1e400", "1e400"}));

// Labels that are all blank after splitting on commas give no figure at all, and the earlier chart
// is removed from the canvas.
TEST_F(SekilTesti, EtiketsizCizimFigurYapmaz) {
    satirlar(QStringLiteral("A"), {{"Kare", "2"}});
    p->grafik_ciz();
    p->entry_veriler->setText(QStringLiteral(" , ,"));
    p->grafik_ciz();
    EXPECT_FALSE(p->son_figur().has_value());
    EXPECT_TRUE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
}

// Three labels: ticks 1 to 3 reversed, rows keyed from 1 to 3.
TEST_F(SekilTesti, UcEtiket) {
    satirlar(QStringLiteral("X, Y, Z"), {{"Kare", "1"}, {"Kare", "1"}, {"Kare", "1"}});
    p->grafik_ciz();
    const grafik::Eksen& ax = *p->son_figur()->eksen_ptr();
    EXPECT_EQ(ax.y_araligi(), std::make_pair(0.3, 3.7));
    EXPECT_EQ(tikler(ax.y), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(metinler(ax.y.tik_etiketleri), (QStringList{"Z", "Y", "X"}));
    EXPECT_EQ(sira_sayilari(*p->son_figur()).begin()->first, 1.0);
    EXPECT_EQ(sira_sayilari(*p->son_figur()).rbegin()->first, 3.0);
}

struct BuyukDurum {
    QString birim;
    QString adet;
    long long isaret;
    QString not_sayisi;
};

void PrintTo(const BuyukDurum& d, std::ostream* o) {
    *o << "birim '" << d.birim.toStdString() << "', adet '" << d.adet.toStdString() << "'";
}

class SekilBuyukSayiTesti : public SekilTesti, public ::testing::WithParamInterface<BuyukDurum> {};

// Up to 100 markers a row is drawn as it is; beyond, each marker stands for a rounder multiple of
// the unit (at most 40 markers a row), and the note says which: markers times the noted unit come
// as close to the count as one marker allows, and an exact multiple keeps every marker.
TEST_P(SekilBuyukSayiTesti, SinirliVeOkunur) {
    const auto& d = GetParam();
    p->entry_birim_degeri->setText(d.birim);
    // Row B's negative count draws nothing, so row A at y = 2 alone sets the markers.
    satirlar(QStringLiteral("A, B"), {{"Yıldız", d.adet}, {"Kare", "-1000"}});
    p->grafik_ciz();
    const grafik::Figur& f = *p->son_figur();
    EXPECT_EQ(sira_sayilari(f).at(2.0), d.isaret);
    EXPECT_EQ(not_metni(f), "Her şekil " + d.not_sayisi + " nesneyi göstermektedir.");
    // One x tick and one tick label per marker.
    EXPECT_EQ(tikler(f.eksen_ptr()->x).size(), static_cast<std::size_t>(d.isaret));
    EXPECT_EQ(metinler(f.eksen_ptr()->x.tik_etiketleri).size(), d.isaret);
    grafik::PngAyarlari ayarlar;
    ayarlar.boyut_inc = QSizeF(10, 3);
    // Renders the figure to a 10 by 3 inch image to check a large count still paints.
    const QImage resim = grafik::png_goruntusu(f, ayarlar);
    EXPECT_FALSE(resim.isNull());
}

// For example, 101 with unit 1 is noted as 5 with 20 markers: 20 × 5 = 100 is within one marker of
// 101. 1100 with unit 1.1 is noted as 55 and keeps all 20 markers.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SekilBuyukSayiTesti,
    ::testing::Values(BuyukDurum{"1", "100", 100, "1"}, BuyukDurum{"1", "101", 20, "5"},
                      BuyukDurum{"1", "1000000000", 20, "50000000"}, BuyukDurum{"3", "1e12", 33, "30000000000"},
                      BuyukDurum{"1e-300", "7.7e0", 38, "0.2"},
                      // Exact multiples of the noted unit whose binary quotients fall just short.
                      BuyukDurum{"1.1", "1100", 20, "55"}, BuyukDurum{"0.01", "1.15", 23, "0.05"},
                      BuyukDurum{"0.07", "59.5", 17, "3.5"}, BuyukDurum{"1e-5", "0.85", 17, "0.05"},
                      BuyukDurum{"0.1", "30000", 30, "1000"}, BuyukDurum{"1.1", "1150", 20, "55"},
                      // Near the top of what the entry holds.
                      BuyukDurum{"1e300", "1.5e308", 30, "5e+306"},
                      BuyukDurum{"-2", "-4000", 40, "-100"}));

// The smallest units the entry holds have only a few bits: counted in decimals, exact multiples
// still keep every marker.
TEST_F(SekilTesti, AltNormalBirimdeKatlarKesin) {
    p->entry_birim_degeri->setText(QStringLiteral("1e-320"));
    satirlar(QStringLiteral("A, B, C"), {{"Kare", "1e-317"}, {"Kare", "3e-318"}, {"Kare", "2.4e-318"}});
    p->grafik_ciz();
    const grafik::Figur& f = *p->son_figur();
    EXPECT_EQ(sira_sayilari(f), (std::map<double, long long>{{3, 20}, {2, 6}, {1, 4}}));
    EXPECT_EQ(not_metni(f), QStringLiteral("Her şekil 5e-319 nesneyi göstermektedir."));
    EXPECT_EQ(metinler(f.eksen_ptr()->x.tik_etiketleri).last(), QStringLiteral("1e-317"));
}

// 20 ticks for a count of 1000000000; the first is unlabelled, fewer than ten carry text, and the
// last reads the full count.
TEST_F(SekilTesti, BuyukSayidaEtiketlerSeyrek) {
    satirlar(QStringLiteral("A"), {{"Kare", "1000000000"}});
    p->grafik_ciz();
    const auto etiketler = metinler(p->son_figur()->eksen_ptr()->x.tik_etiketleri);
    ASSERT_EQ(etiketler.size(), 20);
    EXPECT_EQ(etiketler.last(), QStringLiteral("1000000000"));
    EXPECT_TRUE(etiketler.first().isEmpty());
    EXPECT_LT(etiketler.size() - etiketler.count(QString()), 10);
}
