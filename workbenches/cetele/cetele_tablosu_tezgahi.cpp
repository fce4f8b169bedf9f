/*
 * Builds the tally workbench window as three stacked panels. The top panel holds the title,
 * column-heading and label entries and the action buttons. The middle panel scrolls and holds one
 * count entry per label. The bottom panel scrolls and holds the question stem and the question
 * rows. The buttons call satirlari_olustur, db_kaydet, pdf_olustur and the question-memory methods
 * of this class. satirlari_olustur is where veri_kontrolleri gets its rows: it must run again
 * after the label entry changes, and it discards the counts typed so far.
 */
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/etiket_satiri.h"
#include "common/soru_satirlari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// pack(fill="x" or "both", padx, pady): the widget between fixed gaps, stretched across.
void yerlestir(QVBoxLayout* dis, QWidget* w, int padx, int pady, int esneme = 0) {
    // Vertical padding goes above and below the row. Horizontal padding sits on both sides of the
    // widget, which has stretch 1 and so takes the width between. esneme is the row's share of
    // extra height, and the middle panel is the only one given 1, so only it grows with the
    // window.
    dis->addSpacing(pady);
    auto* yatay = new QHBoxLayout;
    yatay->setSpacing(0);
    yatay->addSpacing(padx);
    yatay->addWidget(w, 1);
    yatay->addSpacing(padx);
    dis->addLayout(yatay, esneme);
    dis->addSpacing(pady);
}

// A button face of the given colour; hover and text as the theme has them.
ButonRenkleri yuz(const QString& renk) { return ButonRenkleri{renk, {}, {}}; }

}  // namespace

// Building the widgets in the constructor means every entry pointer is set before any button can
// call a method that reads it.
CeteleTablosuTezgahi::CeteleTablosuTezgahi(AnaPencere* parent) : Tezgah(parent) {
    title(QStringLiteral("Çetele Tablosu Tezgâhı v1.0 | ") + site_etiketi());
    geometry(1100, 850);
    ust_katman(true);
    arayuz_kur();
}

CeteleTablosuTezgahi::~CeteleTablosuTezgahi() = default;

void CeteleTablosuTezgahi::arayuz_kur() {
    // With zero margins and spacing here, every gap between panels comes from yerlestir.
    auto* pencere_duzeni = new QVBoxLayout(this);
    pencere_duzeni->setContentsMargins(0, 0, 0, 0);
    pencere_duzeni->setSpacing(0);

    ust_panel = new Cerceve(this, QStringLiteral("white"), 10);
    ust_panel->setObjectName("ust_panel");
    yerlestir(pencere_duzeni, ust_panel, 10, 10);
    ust_paneli_kur();

    // The middle holds only the data panel: the tally marks appear on the worksheet alone.
    orta_panel = new Cerceve(this, QStringLiteral("transparent"));
    orta_panel->setObjectName("orta_panel");
    yerlestir(pencere_duzeni, orta_panel, 10, 5, 1);
    auto* orta_duzen = new QHBoxLayout(orta_panel);
    orta_duzen->setContentsMargins(5, 0, 5, 0);
    sol_veri_panel = new KaydirmaliCerceve(orta_panel, QStringLiteral("VERİ GİRİŞİ"));
    sol_veri_panel->setObjectName("sol_veri_panel");
    sol_veri_panel->setMinimumWidth(400);
    orta_duzen->addWidget(sol_veri_panel, 1);

    alt_panel = new KaydirmaliCerceve(this, QStringLiteral("ÇALIŞMA KAĞIDI SORULARI"), 0, 220);
    alt_panel->setObjectName("alt_panel");
    yerlestir(pencere_duzeni, alt_panel, 10, 10);
    // Runs after alt_panel exists because it fills that panel's content layout.
    alt_paneli_kur();
}

void CeteleTablosuTezgahi::ust_paneli_kur() {
    auto* izgara = new QGridLayout(ust_panel);
    // Every widget has 5 px on either side: 5 at the edges, 10 between neighbours.
    izgara->setContentsMargins(5, 0, 5, 0);
    izgara->setHorizontalSpacing(10);
    izgara->setVerticalSpacing(0);
    // Minimum heights are 28 + 2·5 = 38 px for the first row and 28 + 2·10 = 48 px for the button
    // row.
    izgara->setRowMinimumHeight(0, 28 + 2 * 5);
    izgara->setRowMinimumHeight(1, 28 + 2 * 10);

    const QString siyah = QStringLiteral("black");
    izgara->addWidget(new Etiket(ust_panel, QStringLiteral("TABLO BAŞLIĞI:"), siyah), 0, 0);
    entry_baslik = new Giris(ust_panel, 150);
    entry_baslik->setObjectName("entry_baslik");
    izgara->addWidget(entry_baslik, 0, 1);
    izgara->addWidget(new Etiket(ust_panel, QStringLiteral("SOL SÜTUN:"), siyah), 0, 2);
    entry_sutun_sol = new Giris(ust_panel, 120, QStringLiteral("Örn: Meyveler"));
    entry_sutun_sol->setObjectName("entry_sutun_sol");
    izgara->addWidget(entry_sutun_sol, 0, 3);
    izgara->addWidget(new Etiket(ust_panel, QStringLiteral("SAĞ SÜTUN:"), siyah), 0, 4);
    entry_sutun_sag = new Giris(ust_panel, 120, QStringLiteral("Örn: Sayı"));
    entry_sutun_sag->setObjectName("entry_sutun_sag");
    izgara->addWidget(entry_sutun_sag, 0, 5);

    // The comma-separated labels are split by etiketleri_ayir only when SATIRLARI OLUŞTUR is
    // pressed.
    izgara->addWidget(new Etiket(ust_panel, QStringLiteral("ETİKETLER (Virgülle):"), siyah), 1, 0);
    entry_veriler = new Giris(ust_panel, 200);
    entry_veriler->setObjectName("entry_veriler");
    izgara->addWidget(entry_veriler, 1, 1);

    auto* olustur = new Buton(ust_panel, QStringLiteral("SATIRLARI OLUŞTUR"), yuz(QStringLiteral("#3498db")));
    olustur->command([this] { satirlari_olustur(); });
    izgara->addWidget(olustur, 1, 2);
    auto* kaydet = new Buton(ust_panel, QStringLiteral("DB KAYDET"), yuz(QStringLiteral("#e67e22")));
    kaydet->command([this] { db_kaydet(); });
    izgara->addWidget(kaydet, 1, 3);
    // The PDF button takes fav_color, the same colour the worksheet uses for its header fill.
    auto* pdf = new Buton(ust_panel, QStringLiteral("PDF OLUŞTUR"), yuz(fav_color));
    pdf->command([this] { pdf_olustur(); });
    izgara->addWidget(pdf, 1, 4);
    auto* kopyala = new Buton(ust_panel, QStringLiteral("SORULARI KOPYALA"), yuz(QStringLiteral("#34495e")));
    kopyala->command([this] { sorulari_hafizaya_al(); });
    izgara->addWidget(kopyala, 1, 5);
    auto* getir = new Buton(ust_panel, QStringLiteral("HAFIZADAN GETİR"), yuz(QStringLiteral("#2980b9")));
    getir->command([this] { hafizadan_sorulari_getir(); });
    izgara->addWidget(getir, 1, 6);

    // The grid keeps its natural size at the panel's top-left corner.
    izgara->setColumnStretch(7, 1);
}

void CeteleTablosuTezgahi::alt_paneli_kur() {
    QVBoxLayout* icerik = alt_panel->icerik_duzeni();

    auto* f_koku = new Cerceve(alt_panel->icerik(), QStringLiteral("transparent"));
    f_koku->setObjectName("f_koku");
    icerik->addSpacing(5);
    icerik->addWidget(f_koku);
    icerik->addSpacing(5);
    auto* kok_duzeni = new QHBoxLayout(f_koku);
    kok_duzeni->setContentsMargins(0, 0, 0, 0);
    kok_duzeni->setSpacing(0);
    entry_soru_koku = new Giris(f_koku, 600, QStringLiteral("SORU KÖKÜ..."));
    entry_soru_koku->setObjectName("entry_soru_koku");
    kok_duzeni->addSpacing(5);
    kok_duzeni->addWidget(entry_soru_koku);
    kok_duzeni->addSpacing(10);
    auto* ekle = new Buton(f_koku, QStringLiteral("+ SORU EKLE"), yuz(QStringLiteral("red")), 100);
    ekle->command([this] { yeni_soru_satiri(); });
    kok_duzeni->addWidget(ekle);
    kok_duzeni->addSpacing(5);
    kok_duzeni->addStretch(1);

    soru_konteyner = new Cerceve(alt_panel->icerik(), QStringLiteral("transparent"));
    soru_konteyner->setObjectName("soru_konteyner");
    icerik->addWidget(soru_konteyner);
    auto* soru_duzeni = new QVBoxLayout(soru_konteyner);
    soru_duzeni->setContentsMargins(0, 0, 0, 0);
    soru_duzeni->setSpacing(0);

    // One settings object shapes every question row SoruSatirlari makes, whether it comes from the
    // add button, the memory or the database.
    SoruSatiriAyarlari ayarlar;
    ayarlar.onek = QStringLiteral("SORU ");
    ayarlar.etiket_genislik = 80;
    ayarlar.etiket_sola = true;
    ayarlar.etiket_rengi = QStringLiteral("red");
    ayarlar.etiket_font = QStringLiteral("Arial");
    ayarlar.etiket_boyut = 12;
    ayarlar.etiket_kalin = true;
    ayarlar.yer_tutucu = QStringLiteral("Soru metnini yazın...");
    ayarlar.giris_genislik = 750;
    ayarlar.giris_rengi = QStringLiteral("blue");
    ayarlar.sil_metni = QStringLiteral("X");
    ayarlar.sil_rengi = QStringLiteral("red");
    ayarlar.sil_uzerinde_rengi = QStringLiteral("#c0392b");
    ayarlar.sil_genislik = 30;
    // Created after soru_konteyner and its layout, since the rows are added into them. The
    // unique_ptr gives the window sole ownership.
    soru_satirlari_ = std::make_unique<SoruSatirlari>(soru_konteyner, soru_duzeni, ayarlar);
}

void CeteleTablosuTezgahi::satirlari_olustur() {
    // Old rows are removed and the map is cleared, so typed counts are lost. For example,
    // "Elma,Armut" gives two rows, each with an empty count entry.
    sol_veri_panel->icerigi_temizle();
    veri_kontrolleri.clear();

    QVBoxLayout* panel = sol_veri_panel->icerik_duzeni();
    for (const QString& isim : etiketleri_ayir(entry_veriler->text())) {
        auto* satir = new Cerceve(sol_veri_panel->icerik());
        satir->setObjectName("etiket_satiri");
        auto* adet = new Giris(satir, 120);
        adet->setObjectName("adet");
        etiket_satiri_kur(satir, isim, QStringLiteral("etiket"), {150, true, 10, true}, {{adet, 10}});

        // The two pixels above and below each row, as fixed spacers of the panel's column.
        auto* kutu = new QWidget(sol_veri_panel->icerik());
        auto* kutu_duzeni = new QVBoxLayout(kutu);
        kutu_duzeni->setContentsMargins(0, 2, 0, 2);
        kutu_duzeni->addWidget(satir);
        kutu->setObjectName("etiket_satiri_yeri");
        panel->addWidget(kutu);
        // A child added to an already visible panel is not shown by being created, so it is shown
        // here.
        kutu->show();

        // Only the count entry is kept, under the label. db_kaydet, the worksheet and the loader
        // all reach the counts through this map.
        veri_kontrolleri.ekle(isim, EtiketSatiri{adet});
    }
}
