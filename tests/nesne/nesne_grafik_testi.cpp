#include "tests/nesne/nesne_yardim.h"

#include "common/grafik/png_aktar.h"
#include "common/grafik/figur_widget.h"
#include "common/pdf/png_gomme.h"

#include <QDir>
#include <QPainter>
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

struct Cizimler {
    std::vector<grafik::Cizgi> yatay, dikey;  // guides
    std::vector<grafik::Resim> resimler;
    std::vector<QPointF> daireler;
    std::vector<grafik::Isaretler> daire_gruplari;
    std::vector<grafik::Ok> oklar;
};

// The chart's artists one copy at a time: a line broken by NaN points counts as its pieces, a
// run of pictures as its copies.
Cizimler ayir(const grafik::Eksen& ax) {
    Cizimler c;
    for (const grafik::Cizim& z : ax.cizimler()) {
        if (auto* l = std::get_if<grafik::Cizgi>(&z)) {
            std::vector<std::vector<QPointF>> parcalar(1);
            for (QPointF p : l->noktalar) {
                if (std::isfinite(p.x()) && std::isfinite(p.y())) parcalar.back().push_back(p);
                else parcalar.emplace_back();
            }
            for (auto& parca : parcalar) {
                grafik::Cizgi tek = *l;
                tek.noktalar = std::move(parca);
                (tek.noktalar[0].y() == tek.noktalar[1].y() ? c.yatay : c.dikey).push_back(std::move(tek));
            }
        } else if (auto* r = std::get_if<grafik::Resim>(&z)) {
            c.resimler.push_back(*r);
        } else if (auto* d = std::get_if<grafik::ResimDizisi>(&z)) {
            for (std::int64_t k = 0; k < d->adet; ++k)
                c.resimler.push_back(grafik::Resim{.resim = d->resim, .konum = d->ilk + d->adim * static_cast<double>(k),
                                                   .zoom = d->zoom, .alfa = d->alfa, .zorder = d->zorder, .kirp = d->kirp});
        } else if (auto* m = std::get_if<grafik::Isaretler>(&z)) {
            c.daire_gruplari.push_back(*m);
            for (QPointF p : m->noktalar) c.daireler.push_back(p);
        } else if (auto* o = std::get_if<grafik::Ok>(&z)) {
            c.oklar.push_back(*o);
        }
    }
    return c;
}

std::vector<double> birler(int n) {
    std::vector<double> l;
    for (int k = 1; k <= n; ++k) l.push_back(k);
    return l;
}

// k times a unit of one significant digit, k = 1 ... n, as the shortest decimal.
std::vector<QString> katlar(int n, double birim) {
    std::vector<QString> l;
    for (int k = 1; k <= n; ++k) l.push_back(QString::number(k * birim, 'g', 6));
    return l;
}

std::vector<QString> metinler(const grafik::Figur& f) {
    std::vector<QString> v;
    for (const auto& m : f.metinler()) v.push_back(m.metin);
    return v;
}

}  // namespace

// The worked example: unit 2, counts 7 and 4, a picture for the first label only.
TEST_F(NesneTesti, OrnekGrafik) {
    ASSERT_TRUE(seffaf_resim(300, 120).save("elma.png"));
    satirlari_kur("Elma, Armut", "2");
    adet("Elma")->setText("7");
    adet("Armut")->setText("4");
    resim_sec("Elma", yol("elma.png"));
    w->entry_baslik->setText("Meyveler");
    w->entry_x_eksen->setText("Adet");
    w->entry_y_eksen->setText("Meyve");
    w->grafik_ciz();

    ASSERT_TRUE(w->son_figur().has_value());
    const grafik::Figur& f = *w->son_figur();
    EXPECT_DOUBLE_EQ(f.genislik_inc(), 9.84);
    EXPECT_DOUBLE_EQ(f.yukseklik_inc(), 5.5);
    EXPECT_DOUBLE_EQ(f.dpi(), 100);
    const grafik::Eksen& ax = *f.eksen_ptr();
    EXPECT_EQ(ax.konum.sol, 0.15);
    EXPECT_EQ(ax.konum.alt, 0.15);
    EXPECT_EQ(ax.konum.sag, 0.95);
    EXPECT_EQ(ax.konum.ust, 0.9);
    EXPECT_EQ(ax.x_araligi(), std::make_pair(0.0, 4.0));
    EXPECT_EQ(ax.y_araligi(), std::make_pair(0.3, 2.8));
    EXPECT_EQ(*ax.x.tikler, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ax.x.tik_etiketleri, (std::vector<QString>{"2", "4", "6"}));
    EXPECT_EQ(*ax.y.tikler, (std::vector<double>{1, 2}));
    EXPECT_EQ(ax.y.tik_etiketleri, (std::vector<QString>{"Armut", "Elma"}));
    EXPECT_TRUE(ax.y.tik_yazisi.kalin);
    EXPECT_EQ(ax.y.tik_yazisi.boyut_pt, 9);
    EXPECT_EQ(ax.x.tik_yazisi.boyut_pt, 9);
    EXPECT_EQ(ax.x.ad, "Adet");
    EXPECT_EQ(ax.x.ad_yazisi.renk, QColor("#099369"));
    EXPECT_EQ(ax.x.ad_yazisi.boyut_pt, 9);
    EXPECT_EQ(ax.y.ad, "Meyve");
    EXPECT_EQ(ax.y.ad_yazisi.boyut_pt, 10);
    EXPECT_EQ(ax.y.ad_donme_derece, 0.0);
    EXPECT_EQ(ax.y.ad_boslugu_pt, 12);
    EXPECT_EQ(ax.kenar(grafik::Taraf::sol).veri_konumu, 0.0);
    EXPECT_EQ(ax.kenar(grafik::Taraf::alt).veri_konumu, 0.5);
    EXPECT_FALSE(ax.kenar(grafik::Taraf::ust).gorunur);
    EXPECT_FALSE(ax.kenar(grafik::Taraf::sag).gorunur);

    const Cizimler c = ayir(ax);
    ASSERT_EQ(c.resimler.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.resimler[i].konum, QPointF(i + 1, 2));
        EXPECT_EQ(c.resimler[i].zoom, 0.25);
        EXPECT_EQ(c.resimler[i].resim.size(), QSize(100, 100));
        EXPECT_TRUE(c.resimler[i].resim.hasAlphaChannel());
    }
    EXPECT_EQ(c.daireler, (std::vector<QPointF>{{1, 1}, {2, 1}}));
    ASSERT_EQ(c.daire_gruplari.size(), 1u);
    EXPECT_EQ(c.daire_gruplari[0].alan_pt2, 150);
    EXPECT_EQ(c.daire_gruplari[0].dolgu, QColor(Qt::white));
    EXPECT_EQ(c.daire_gruplari[0].kenar, QColor("#3498db"));
    EXPECT_EQ(c.daire_gruplari[0].kenar_kalinlik_pt, 2);
    ASSERT_EQ(c.yatay.size(), 2u);
    EXPECT_EQ(c.yatay[0].noktalar, (std::vector<QPointF>{{0, 2}, {3, 2}}));
    EXPECT_EQ(c.yatay[1].noktalar, (std::vector<QPointF>{{0, 1}, {2, 1}}));
    EXPECT_EQ(c.yatay[0].renk, QColor("#D3D3D3"));
    EXPECT_EQ(c.yatay[0].stil, grafik::CizgiStili::kesikli);
    EXPECT_EQ(c.yatay[0].kalinlik_pt, 0.8);
    EXPECT_EQ(c.dikey.size(), 5u);
    EXPECT_EQ(c.dikey[2].noktalar, (std::vector<QPointF>{{3, 0.5}, {3, 2}}));
    ASSERT_EQ(c.oklar.size(), 2u);
    EXPECT_EQ(c.oklar[0].bas, QPointF(3.95, 0.5));
    EXPECT_EQ(c.oklar[0].uc, QPointF(4, 0.5));
    EXPECT_EQ(c.oklar[1].bas, QPointF(0, 2.7));
    EXPECT_EQ(c.oklar[1].uc, QPointF(0, 2.8));
    EXPECT_EQ(c.oklar[0].olcek_pt, 15);
    EXPECT_EQ(c.oklar[0].kalinlik_pt, 1.5);
    EXPECT_EQ(metinler(f), (std::vector<QString>{"Grafik: ", "Meyveler", "Not: ",
                                                 "Her resim 2 nesneyi göstermektedir."}));
    EXPECT_EQ(f.metinler()[3].konum, QPointF(0.16, 0.01));
    EXPECT_EQ(f.metinler()[0].yazi.renk, QColor("red"));
    EXPECT_TRUE(f.metinler()[0].yazi.kalin);
    EXPECT_EQ(f.metinler()[1].yazi.renk, QColor("blue"));

    // The chart shows in the window.
    EXPECT_EQ(w->canvas_frame->findChildren<grafik::FigurWidget*>().size(), 1);

    // Rendered: the picture's opaque half shows, its transparent half lets the white through.
    grafik::PngAyarlari ayar;
    ayar.dpi = 100;
    ayar.siki = false;
    const QImage r = grafik::png_goruntusu(f, ayar);
    const double px = 984 * 0.15 + 984 * 0.8 * (1.0 / 4.0);
    const double py = 550 * (1 - 0.15) - 550 * 0.75 * ((2 - 0.3) / 2.5);
    EXPECT_EQ(QColor(r.pixel(int(px + 9), int(py - 8))), QColor(220, 40, 40));
    EXPECT_EQ(QColor(r.pixel(int(px - 9), int(py - 8))), QColor(Qt::white));
}

// Units, counts and rows as the drawing reads them.
TEST_F(NesneTesti, GrafikDurumlari) {
    struct Durum {
        QString etiketler, birim;
        QStringList adetler;           // one per record, in label order
        QString sonradan_etiketler;    // typed after the build; empty: unchanged
        std::vector<double> x_tikleri;
        std::vector<QString> x_etiketleri;
        std::pair<double, double> x_araligi, y_araligi;
        std::size_t dikey_kilavuz, daire;
        QString not_sayisi;
    };
    const std::vector<Durum> durumlar = {
        {"A", "", {"3"}, "", {1, 2, 3}, {"1", "2", "3"}, {0, 4}, {0.3, 1.8}, 3, 3, "1"},
        {"A", "elma", {"2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 1.8}, 2, 2, "1"},
        {"A", "1,5", {"2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 1.8}, 2, 2, "1"},
        {"A", "inf", {"2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 1.8}, 2, 2, "1"},
        {"A", "-Infinity", {"2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 1.8}, 2, 2, "1"},
        {"A", "nan", {"2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 1.8}, 2, 2, "1"},
        {"A", "1_0", {"2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 1.8}, 2, 2, "1"},
        {"A", "2.5", {"7"}, "", {1, 2}, {"2.5", "5"}, {0, 3}, {0.3, 1.8}, 2, 2, "2.5"},
        {"A, B", "0.5", {"3", "2.5"}, "", {1, 2, 3, 4, 5, 6}, {"0.5", "1", "1.5", "2", "2.5", "3"}, {0, 7},
         {0.3, 2.8}, 11, 11, "0.5"},
        // Counts whose binary quotients fall just short: 6.999..., 29.999...
        {"A", "0.1", {"0.7"}, "", {1, 2, 3, 4, 5, 6, 7}, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}, {0, 8},
         {0.3, 1.8}, 7, 7, "0.1"},
        {"A", "1e-05", {"0.0003"}, "", birler(30), katlar(30, 1e-05), {0, 31}, {0.3, 1.8}, 30, 30, "1e-05"},
        {"A", "0.1", {"3"}, "", birler(30), katlar(30, 0.1), {0, 31}, {0.3, 1.8}, 30, 30, "0.1"},
        {"A, B", "1", {"0", "0"}, "", {}, {}, {0, 1}, {0.3, 2.8}, 0, 0, "1"},
        {"A, B", "1", {"-4", "2"}, "", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 2.8}, 2, 2, "1"},
        {"A, B, C", "1", {"1", "1", "1"}, "", {1}, {"1"}, {0, 2}, {0.3, 3.8}, 3, 3, "1"},
        {"A", "1", {"2"}, "A, Yeni", {1, 2}, {"1", "2"}, {0, 3}, {0.3, 2.8}, 2, 2, "1"},
        {"A", "-1", {"-3"}, "", {1, 2, 3}, {"-1", "-2", "-3"}, {0, 4}, {0.3, 1.8}, 3, 3, "-1"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.etiketler + " | " + d.birim + " | " + d.adetler.join(' '));
        satirlari_kur(d.etiketler, d.birim);
        int i = 0;
        for (auto& [isim, k] : w->veri_kontrolleri) k.adet->setText(d.adetler[i++]);
        if (!d.sonradan_etiketler.isEmpty()) w->entry_veriler->setText(d.sonradan_etiketler);
        w->grafik_ciz();
        ASSERT_TRUE(w->son_figur().has_value());
        const grafik::Eksen& ax = *w->son_figur()->eksen_ptr();
        EXPECT_EQ(*ax.x.tikler, d.x_tikleri);
        EXPECT_EQ(ax.x.tik_etiketleri, d.x_etiketleri);
        EXPECT_EQ(ax.x_araligi(), d.x_araligi);
        EXPECT_EQ(ax.y_araligi(), d.y_araligi);
        const Cizimler c = ayir(ax);
        EXPECT_EQ(c.dikey.size(), d.dikey_kilavuz);
        EXPECT_EQ(c.daireler.size(), d.daire);
        EXPECT_EQ(c.yatay.size(), w->veri_kontrolleri.size());
        EXPECT_EQ(ax.y.tik_etiketleri.size(), static_cast<std::size_t>(etiketleri_ayir(w->entry_veriler->text()).size()));
        EXPECT_EQ(w->son_figur()->metinler()[3].metin,
                  QStringLiteral("Her resim ") + d.not_sayisi + QStringLiteral(" nesneyi göstermektedir."));
    }
}

TEST_F(NesneTesti, SifirAdetSatirininKilavuzuSifirUzunlukta) {
    satirlari_kur("A", "1");
    adet("A")->setText("0");
    w->grafik_ciz();
    const Cizimler c = ayir(*w->son_figur()->eksen_ptr());
    ASSERT_EQ(c.yatay.size(), 1u);
    EXPECT_EQ(c.yatay[0].noktalar, (std::vector<QPointF>{{0, 1}, {0, 1}}));
    EXPECT_EQ(c.oklar[0].bas, QPointF(0.95, 0.5));
    EXPECT_EQ(c.oklar[0].uc, QPointF(1, 0.5));
}

TEST_F(NesneTesti, SilinenResimYerineDaireler) {
    ASSERT_TRUE(opak_resim(50, 50).save("a.png"));
    satirlari_kur("A", "1");
    adet("A")->setText("2");
    resim_sec("A", yol("a.png"));
    w->grafik_ciz();
    EXPECT_EQ(ayir(*w->son_figur()->eksen_ptr()).resimler.size(), 2u);
    ASSERT_TRUE(QFile::remove("a.png"));
    w->grafik_ciz();
    const Cizimler c = ayir(*w->son_figur()->eksen_ptr());
    EXPECT_TRUE(c.resimler.empty());
    EXPECT_EQ(c.daireler.size(), 2u);
}

TEST_F(NesneTesti, EtiketYoksaGrafikYok) {
    satirlari_kur("A", "1");
    w->grafik_ciz();
    ASSERT_TRUE(w->son_figur().has_value());
    w->entry_veriler->setText(" , ");
    w->grafik_ciz();
    EXPECT_FALSE(w->son_figur().has_value());
    EXPECT_TRUE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
}

// A failure ends the drawing with the chart area empty; the window stays usable.
TEST_F(NesneTesti, CizimHatalari) {
    QFile bozuk("bozuk.png");
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("bozuk");
    bozuk.close();
    struct Durum {
        QString birim, adet, resim;
    };
    for (const Durum& d : {Durum{"0", "3", ""}, Durum{"1", "abc", ""}, Durum{"1", "", ""}, Durum{"1e400", "3", ""},
                           Durum{"1", "nan", ""}, Durum{"1e-320", "1e10", ""}, Durum{"1", "-inf", ""},
                           Durum{"1", "Infinity", ""}, Durum{"1", "1_0", ""}, Durum{"1", "-1e400", ""},
                           Durum{"1", "2", "bozuk.png"}}) {
        SCOPED_TRACE((d.birim + " " + d.adet + " " + d.resim).toStdString());
        satirlari_kur("A", "1");
        adet("A")->setText("1");
        w->grafik_ciz();
        ASSERT_FALSE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
        w->entry_birim_degeri->setText(d.birim);
        adet("A")->setText(d.adet);
        if (!d.resim.isEmpty()) resim_sec("A", yol(d.resim));
        EXPECT_ANY_THROW(w->grafik_ciz());
        EXPECT_TRUE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
    }
    // A unit of 0 without any row is no failure.
    w->entry_veriler->setText("Yeni");
    w->entry_birim_degeri->setText("0");
    satirlari_kur("Yeni", "0");
    w->veri_kontrolleri.clear();
    EXPECT_NO_THROW(w->grafik_ciz());
}

// The button runs the drawing through the command guard: the failure is reported, nothing escapes.
TEST_F(NesneTesti, GrafikCizButonuHatayiRaporlar) {
    satirlari_kur("A", "0");
    auto* buton = w->findChild<QPushButton*>(QStringLiteral("alt_buton_0"));
    ASSERT_NE(buton, nullptr);
    EXPECT_EQ(buton->text(), QStringLiteral("Grafik Çiz"));
    CiktiYakala hata(true);
    buton->click();
    EXPECT_NE(hata.al().find("float division by zero"), std::string::npos);
}

// A FIFO chosen as a picture, and restored from a record, is kept as any chosen file is; "Grafik
// Çiz" reports it as unreadable at once, without opening it (which would wait for a writer for
// ever), and the window stays usable.
TEST_F(NesneTesti, BoruResimOlarakSecilirseAcilmadanReddedilir) {
    const QString boru_yolu = yol("boru.png");
    BoruYazari boru(boru_yolu);
    ASSERT_TRUE(boru.kuruldu());
    satirlari_kur("A", "1");
    adet("A")->setText("2");
    resim_sec("A", boru_yolu);
    EXPECT_EQ(w->veri_kontrolleri.bul("A")->buton->text(), QStringLiteral("Resim Seçildi"));
    auto* ciz = w->findChild<QPushButton*>(QStringLiteral("alt_buton_0"));
    ASSERT_NE(ciz, nullptr);
    const std::string rapor = "cannot identify image file '" + boru_yolu.toStdString() + "'";
    for (const bool geri_yuklendi : {false, true}) {
        SCOPED_TRACE(geri_yuklendi ? "restored" : "chosen");
        if (geri_yuklendi) {
            w->verileri_db_kaydet();
            w->db_verilerini_yukle();
            EXPECT_EQ(w->veri_kontrolleri.bul("A")->resim_yolu, boru_yolu);
            EXPECT_EQ(w->veri_kontrolleri.bul("A")->buton->text(), QStringLiteral("Seçildi"));
        }
        CiktiYakala hata(true);
        ciz->click();
        EXPECT_NE(hata.al().find(rapor), std::string::npos);
        EXPECT_TRUE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
    }
    EXPECT_EQ(boru.acilis(), 0);
    adet("A")->setText("0");
    ciz->click();
    EXPECT_FALSE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
}

// 200 rows of 10^9: each row holds 20 copies (every one standing for 5 x 10^7) with their
// guides, described once per row over the one shared picture; painting it draws each copy once
// and each row's guides as one path.
TEST_F(NesneTesti, IkiYuzSatirMilyarAdetSinirliCizim) {
    ASSERT_TRUE(opak_resim(30, 30).save("a.png"));
    QStringList etiketler;
    for (int i = 1; i <= 200; ++i) etiketler << QStringLiteral("E%1").arg(i);
    satirlari_kur(etiketler.join(", "), "1");
    for (auto& [isim, k] : w->veri_kontrolleri) {
        k.adet->setText("1000000000");
        resim_sec(isim, yol("a.png"));
    }
    w->grafik_ciz();
    grafik::PngAyarlari ayar;
    ayar.dpi = 300;
    const QImage r = grafik::png_goruntusu(*w->son_figur(), ayar);

    const grafik::Eksen& ax = *w->son_figur()->eksen_ptr();
    EXPECT_LE(ax.cizimler().size(), 700u);
    const Cizimler c = ayir(ax);
    ASSERT_EQ(c.resimler.size(), 4000u);
    EXPECT_EQ(c.dikey.size(), 4000u);
    EXPECT_EQ(c.yatay.size(), 200u);
    EXPECT_EQ(c.resimler[0].konum, QPointF(1, 200));
    EXPECT_EQ(c.resimler.back().konum, QPointF(20, 1));
    for (const grafik::Resim& k : c.resimler) ASSERT_EQ(k.resim.cacheKey(), c.resimler[0].resim.cacheKey());
    EXPECT_EQ(c.dikey.back().noktalar, (std::vector<QPointF>{{20, 0.5}, {20, 1}}));
    EXPECT_GT(r.width(), 2000);

    const grafik::Figur& f = *w->son_figur();
    QImage tuval(qRound(f.genislik_inc() * 300), qRound(f.yukseklik_inc() * 300), QImage::Format_ARGB32_Premultiplied);
    QPainter boyaci(&tuval);
    const std::int64_t cizim = f.paint(boyaci, QRectF(tuval.rect()), 300);
    // 4 000 copies, two guide paths and a tick with its label a row, and a few texts and spines.
    EXPECT_LE(cizim, 4000 + 2 * 200 + 2 * 200 + 50);
    EXPECT_GE(cizim, 4000);
}

namespace {

// Tick labels 1 ... n of a rescaled row: k times the noted unit on every `adim`-th tick.
std::vector<QString> seyrek_etiketler(int n, int adim, long long birim) {
    std::vector<QString> v;
    for (int k = 1; k <= n; ++k) v.push_back(k % adim == 0 ? QString::number(k * birim) : QString());
    return v;
}

}  // namespace

// Beyond 100 copies in the longest row every copy stands for a rounder multiple of the unit (at
// most 20 copies, 25 point pictures that stay apart): copies times the noted unit come as close
// to the count as one copy allows, an exact multiple exactly; the ticks and the note say the
// noted unit. Up to 100 copies nothing changes. The first row has a picture, the others circles.
TEST_F(NesneTesti, SiniriAsanSatirlarOlceklenir) {
    ASSERT_TRUE(opak_resim(30, 30).save("a.png"));
    struct Durum {
        QString birim;
        QStringList adetler;                 // rows A, B, ... top to bottom
        std::vector<long long> kopyalar;     // copies drawn in each row
        std::vector<QString> x_etiketleri;  // one per tick 1, 2, ...; empty: not labelled
        QString not_sayisi;
    };
    const std::vector<Durum> durumlar = {
        {"1", {"150"}, {15}, seyrek_etiketler(15, 1, 10), "10"},
        {"1", {"100", "3"}, {100, 3}, seyrek_etiketler(100, 1, 1), "1"},
        {"1", {"101"}, {10}, seyrek_etiketler(10, 1, 10), "10"},
        // Exact multiples whose binary quotients fall just short of a whole number.
        {"1.1", {"1100"}, {20}, seyrek_etiketler(20, 2, 55), "55"},
        {"2.5", {"1000"}, {20}, seyrek_etiketler(20, 2, 50), "50"},
        {"1", {"1000000000"}, {20}, seyrek_etiketler(20, 5, 50000000), "50000000"},
        // Every row counted against the noted unit; a negative one draws nothing.
        {"1", {"150", "40", "7", "-5000"}, {15, 4, 0, 0}, seyrek_etiketler(15, 1, 10), "10"},
        {"1", {"3", "150"}, {0, 15}, seyrek_etiketler(15, 1, 10), "10"},
        {"-2", {"-4000", "-30"}, {20, 0}, seyrek_etiketler(20, 2, -200), "-200"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.birim + " | " + d.adetler.join(' '));
        QStringList etiketler;
        for (int i = 0; i < d.adetler.size(); ++i) etiketler << QString(QChar('A' + i));
        satirlari_kur(etiketler.join(", "), d.birim);
        for (int i = 0; i < d.adetler.size(); ++i) adet(etiketler[i])->setText(d.adetler[i]);
        resim_sec("A", yol("a.png"));
        w->grafik_ciz();

        const grafik::Figur& f = *w->son_figur();
        const grafik::Eksen& ax = *f.eksen_ptr();
        const Cizimler c = ayir(ax);
        const int n = static_cast<int>(d.adetler.size());
        std::vector<long long> kopyalar(n, 0);
        for (const grafik::Resim& r : c.resimler) ++kopyalar[n - static_cast<int>(r.konum.y())];
        for (QPointF p : c.daireler) ++kopyalar[n - static_cast<int>(p.y())];
        EXPECT_EQ(kopyalar, d.kopyalar);
        EXPECT_EQ(c.resimler.size(), static_cast<std::size_t>(std::max(d.kopyalar[0], 0LL)));

        const long long en_uzun = *std::max_element(d.kopyalar.begin(), d.kopyalar.end());
        std::vector<double> tikler;
        for (long long k = 1; k <= en_uzun; ++k) tikler.push_back(static_cast<double>(k));
        EXPECT_EQ(*ax.x.tikler, tikler);
        EXPECT_EQ(ax.x.tik_etiketleri, d.x_etiketleri);
        EXPECT_EQ(ax.x_araligi(), std::make_pair(0.0, en_uzun + 1.0));
        long long kilavuz = 0;
        for (long long k : d.kopyalar) kilavuz += std::max(k, 0LL);
        EXPECT_EQ(static_cast<long long>(c.dikey.size()), kilavuz);
        // Horizontal guides end at the row's last copy; a negative row's lies left of the y axis.
        ASSERT_EQ(c.yatay.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            if (d.adetler[i].startsWith('-') == d.birim.startsWith('-'))
                EXPECT_EQ(c.yatay[i].noktalar[1].x(), static_cast<double>(d.kopyalar[i]));
            else
                EXPECT_LT(c.yatay[i].noktalar[1].x(), 0);
        }
        EXPECT_EQ(f.metinler()[3].metin,
                  QStringLiteral("Her resim ") + d.not_sayisi + QStringLiteral(" nesneyi göstermektedir."));
    }
}

// Printed through the window, the worksheet's picture is the rescaled chart of this drawing,
// whose note names the noted unit; not the chart of 100 pictures and unit 1 the count used to give.
TEST_F(NesneTesti, KagittakiGrafikOlcekliBirimiYazar) {
    ASSERT_TRUE(opak_resim(30, 30).save("a.png"));
    // The picture data as the worksheet embeds it: the chart PNG's compressed rows, unchanged.
    auto png_verisi = [&](const grafik::Figur& f) {
        grafik::PngAyarlari ayar;
        ayar.dpi = 300;
        ayar.siki = true;
        grafik::png_kaydet(f, yol("beklenen.png"), ayar);
        QFile dosya(yol("beklenen.png"));
        EXPECT_TRUE(dosya.open(QIODevice::ReadOnly));
        const auto png = pdf_ic::dogrudan_png(dosya.readAll());
        EXPECT_TRUE(png.has_value());
        return png ? png->zlib : QByteArray();
    };
    satirlari_kur("A, B", "1");
    adet("A")->setText("100");
    adet("B")->setText("40");
    resim_sec("A", yol("a.png"));
    w->grafik_ciz();
    const QByteArray sinirda = png_verisi(*w->son_figur());

    adet("A")->setText("150");
    w->pdf_olustur();
    const grafik::Figur& f = *w->son_figur();
    EXPECT_EQ(f.metinler()[3].metin, QStringLiteral("Her resim 10 nesneyi göstermektedir."));
    EXPECT_EQ(f.eksen_ptr()->x.tik_etiketleri.back(), QStringLiteral("150"));
    EXPECT_EQ(ayir(*f.eksen_ptr()).resimler.size(), 15u);

    const QStringList pdfler = QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files);
    ASSERT_EQ(pdfler.size(), 1);
    QFile pdf(QStringLiteral("Çıktılar/") + pdfler[0]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray baytlar = pdf.readAll();
    const QByteArray olcekli = png_verisi(f);
    ASSERT_FALSE(olcekli.isEmpty());
    EXPECT_TRUE(baytlar.contains(olcekli));
    EXPECT_FALSE(baytlar.contains(sinirda));
}
