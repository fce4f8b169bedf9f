// The picture pictograph: one row per label, the first at the top, holding as many copies of the
// label's picture as its count divided by the unit; white circles where there is no picture.
// Beyond EN_FAZLA_KOPYA copies in the longest row every copy stands for a rounder multiple of
// the unit, which the note names (common/piktogram_olcegi.h); each picture file is read once.

#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/grafik/figur_widget.h"
#include "common/grafik/renk.h"
#include "common/piktogram_olcegi.h"
#include "common/sayilar.h"
#include "workbenches/nesne/nesne_resmi.h"
#include "workbenches/nesne/nesne_sayilar.h"

#include <QFileInfo>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double FIGUR_GENISLIK_INC = 9.84;
constexpr double FIGUR_YUKSEKLIK_INC = 5.5;
constexpr double FIGUR_DPI = 100.0;
constexpr double RESIM_ZOOM = 0.25;        // 100 px pictures shown 25 x 25 points
constexpr double DAIRE_ALANI_PT2 = 150.0;
constexpr double OK_OLCEGI_PT = 15.0;
// A rescaled longest row has at most this many copies: 25 point pictures stay apart at the
// axes' width (0.8 x 9.84 in over 21 positions is 27 points).
constexpr long long OLCEKLI_EN_FAZLA_KOPYA = 20;
const char* const KILAVUZ_RENGI = "#D3D3D3";

grafik::Cizgi kilavuz(QPointF a, QPointF b) {
    grafik::Cizgi c;
    c.noktalar = {a, b};
    c.renk = grafik::renk(QString::fromLatin1(KILAVUZ_RENGI));
    c.stil = grafik::CizgiStili::kesikli;
    c.kalinlik_pt = 0.8;
    c.zorder = 0;
    return c;
}

grafik::Ok eksen_oku(QPointF bas, QPointF uc) {
    grafik::Ok ok = grafik::Ok::acik(bas, uc, OK_OLCEGI_PT);
    ok.renk = Qt::black;
    ok.kalinlik_pt = 1.5;
    return ok;
}

}  // namespace

void NesneGrafigiTezgahi::grafik_ciz() {
    canvas_frame_bosalt();
    son_figur_.reset();

    const QStringList etiketler = etiketleri_ayir(entry_veriler->text());
    if (etiketler.isEmpty()) return;
    const int n = static_cast<int>(etiketler.size());

    son_figur_.emplace(FIGUR_GENISLIK_INC, FIGUR_YUKSEKLIK_INC, FIGUR_DPI);
    grafik::Figur& fig = *son_figur_;
    grafik::Eksen& ax = fig.eksen();

    const QString birim_yazisi = entry_birim_degeri->text();
    const double birim_degeri = birim_yazisi.isEmpty() ? 1.0 : ondalik_oku(birim_yazisi).value_or(1.0);

    // Copy count of every label that has a row, in label order; the same failures as the count
    // itself (no number, division by zero, a quotient that is not finite) end the drawing here.
    std::vector<int> kayitli_satirlar;
    std::vector<double> adetler;
    for (int i = 0; i < n; ++i) {
        const NesneKaydi* kayit = veri_kontrolleri.bul(etiketler[i]);
        if (!kayit) continue;
        const double adet = ondalik_zorunlu(kayit->adet->text());
        PiktogramOlcegi::bolumu_denetle(adet, birim_degeri);
        kayitli_satirlar.push_back(i);
        adetler.push_back(adet);
    }
    const PiktogramOlcegi olcek(birim_degeri, adetler, {EN_FAZLA_KOPYA, OLCEKLI_EN_FAZLA_KOPYA});
    // A negative row draws nothing: its guide only needs to lie left of the y axis.
    std::vector<std::optional<long long>> kopyalar(n);
    for (std::size_t j = 0; j < kayitli_satirlar.size(); ++j)
        kopyalar[kayitli_satirlar[j]] =
            static_cast<long long>(std::max(olcek.sayilar()[j], -static_cast<double>(EN_FAZLA_KOPYA)));
    const long long max_adet = static_cast<long long>(olcek.en_uzun());

    // Axis lines through x = 0 and y = 0.5, no top and right frame.
    const double y_alt_sinir = 0.3;
    const double y_ust_sinir = n + 0.8;
    ax.kenar(grafik::Taraf::sol).veri_konumu = 0.0;
    ax.kenar(grafik::Taraf::alt).veri_konumu = 0.5;
    ax.kenar(grafik::Taraf::ust).gorunur = false;
    ax.kenar(grafik::Taraf::sag).gorunur = false;
    ax.x_araligi_ayarla(0, static_cast<double>(max_adet) + 1);
    ax.y_araligi_ayarla(y_alt_sinir, y_ust_sinir);
    ax.kenar(grafik::Taraf::sol).sinirlar = std::make_pair(y_alt_sinir, y_ust_sinir);

    // One decoded picture per path and drawing, premultiplied as the figure keeps it, so that the
    // rows share it rather than each holding a converted copy.
    QHash<QString, QImage> resimler;
    for (int i = 0; i < n; ++i) {
        if (!kopyalar[i]) continue;
        const NesneKaydi* kayit = veri_kontrolleri.bul(etiketler[i]);
        const long long gosterilecek_adet = *kopyalar[i];
        const double y_seviyesi = n - i;
        const QString resim_yolu = kayit->resim_yolu.value_or(QString());

        ax.ekle(kilavuz({0, y_seviyesi}, {static_cast<double>(gosterilecek_adet), y_seviyesi}));
        if (gosterilecek_adet <= 0) continue;

        // Every copy's guide down to the x axis: one dashed line per row, broken between copies.
        grafik::Cizgi dikey = kilavuz({}, {});
        dikey.noktalar.clear();
        dikey.noktalar.reserve(static_cast<std::size_t>(3 * gosterilecek_adet));
        for (long long x = 1; x <= gosterilecek_adet; ++x) {
            const double xd = static_cast<double>(x);
            if (x > 1) dikey.noktalar.emplace_back(qQNaN(), qQNaN());
            dikey.noktalar.emplace_back(xd, 0.5);
            dikey.noktalar.emplace_back(xd, y_seviyesi);
        }
        ax.ekle(std::move(dikey));

        if (!resim_yolu.isEmpty() && QFileInfo::exists(resim_yolu)) {
            auto it = resimler.constFind(resim_yolu);
            if (it == resimler.constEnd())
                it = resimler.insert(resim_yolu,
                                     nesne_resmi_oku(resim_yolu).convertToFormat(QImage::Format_ARGB32_Premultiplied));
            grafik::ResimDizisi r;
            r.resim = *it;
            r.ilk = {1, y_seviyesi};
            r.adim = {1, 0};
            r.adet = gosterilecek_adet;
            r.zoom = RESIM_ZOOM;
            r.zorder = 2;
            ax.ekle(std::move(r));
        } else {
            grafik::Isaretler daireler;
            daireler.sekil = grafik::Isaret::daire;
            daireler.alan_pt2 = DAIRE_ALANI_PT2;
            daireler.dolgu = Qt::white;
            daireler.kenar = grafik::renk(QStringLiteral("#3498db"));
            daireler.kenar_kalinlik_pt = 2;
            daireler.zorder = 3;
            for (long long x = 1; x <= gosterilecek_adet; ++x) daireler.noktalar.emplace_back(static_cast<double>(x), y_seviyesi);
            ax.ekle(std::move(daireler));
        }
    }

    ax.y.satir_etiketleri_yukaridan(etiketler);
    ax.y.tik_yazisi = grafik::Yazi{9.0, true, Qt::black};

    std::vector<double> duraklar;
    for (long long k = 1; k <= max_adet; ++k) duraklar.push_back(static_cast<double>(k));
    ax.x.tikler = duraklar;
    ax.x.tik_etiketleri = olcek.tik_etiketleri(0.8 * FIGUR_GENISLIK_INC * 72 / (static_cast<double>(max_adet) + 1));
    ax.x.tik_yazisi = grafik::Yazi{9.0, false, Qt::black};

    const QColor yesil = grafik::renk(fav_color);
    ax.x.ad = entry_x_eksen->text();
    ax.x.ad_yazisi = grafik::Yazi{9.0, true, yesil};
    ax.x.ad_yeri = grafik::AdYeri::son;
    ax.y.ad = entry_y_eksen->text();
    ax.y.ad_yazisi = grafik::Yazi{10.0, true, yesil};
    ax.y.ad_yeri = grafik::AdYeri::son;
    ax.y.ad_donme_derece = 0.0;
    ax.y.ad_boslugu_pt = 12.0;

    ax.ekle(eksen_oku({static_cast<double>(max_adet) + 0.95, 0.5}, {static_cast<double>(max_adet) + 1, 0.5}));
    ax.ekle(eksen_oku({0, y_ust_sinir - 0.1}, {0, y_ust_sinir}));

    auto metin = [&fig](const QString& yazi, double x, double y, const char* renk_adi, bool kalin) {
        grafik::FigurMetni m;
        m.metin = yazi;
        m.konum = {x, y};
        m.yazi = grafik::Yazi{10.0, kalin, grafik::renk(QString::fromLatin1(renk_adi))};
        fig.metin_ekle(std::move(m));
    };
    metin(QStringLiteral("Grafik: "), 0.1, 0.05, "red", true);
    metin(entry_baslik->text(), 0.18, 0.05, "blue", false);
    metin(QStringLiteral("Not: "), 0.1, 0.01, "red", true);
    const QString birim_yazi = olcek.birim_notu();
    metin(QStringLiteral("Her resim ") + birim_yazi + QStringLiteral(" nesneyi göstermektedir."), 0.16, 0.01, "blue",
          false);

    ax.konum = grafik::Kesirler{0.15, 0.15, 0.95, 0.9};

    auto* gorunum = new grafik::FigurWidget(fig, canvas_frame);
    gorunum->setObjectName(QStringLiteral("grafik"));
    gorunum->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    canvas_frame->layout()->addWidget(gorunum);
    gorunum->show();
}
