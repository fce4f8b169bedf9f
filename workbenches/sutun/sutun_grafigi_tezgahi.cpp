/*
 * Builds the bar chart workbench window and its count rows. The constructor runs arayuz_kur, which
 * stacks three panels: a grid with the title, axis and label entries and six action buttons, a
 * middle row that pairs the scrolling count panel with canvas_frame, and a scrolling question
 * panel whose rows are handed to a SoruSatirlari object. satirlari_olustur turns the labels typed
 * in entry_veriler into one count row each and records them in veri_kontrolleri, where grafik_ciz
 * and db_kaydet read them by label. sayfa_cercevesi supplies the fixed texts and positions of the
 * worksheet page.
 */
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/etiket_satiri.h"
#include "common/soru_satirlari.h"
#include "common/pdf/sayfa_cercevesi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The bar colours; a drawing picks from them at random (in this order beyond 50 bars).
const QStringList RENK_HAVUZU = {
    "#FF5733", "#33FF57", "#3357FF", "#F333FF", "#FF33A1", "#33FFF5", "#F5FF33", "#FF8633", "#8633FF", "#33FF86",
    "#FF3333", "#33A1FF", "#A1FF33", "#008080", "#E6194B", "#3CB44B", "#FFE119", "#4363D8", "#F58231", "#911EB4",
    "#42D4F4", "#F032E6", "#BFEF45", "#469990", "#E6BEFF", "#9A6324", "#AAFFC3", "#808000", "#FFD8B1", "#000075",
    "#FF1493", "#7FFF00", "#D2691E", "#FF4500", "#1E90FF", "#FFD700", "#FF00FF", "#00FF00", "#0000FF", "#FFFF00",
    "#00FFFF", "#800080", "#008000", "#000080", "#808080", "#C0C0C0", "#FFA500", "#A52A2A", "#8B4513", "#2F4F4F",
};

// The settings handed to SoruSatirlari at the end of arayuz_kur, so every question row it adds,
// whether by button, by loading or from memory, is built from them.
SoruSatiriAyarlari soru_satiri_ayarlari() {
    SoruSatiriAyarlari a;
    a.onek = QStringLiteral("SORU ");
    a.etiket_genislik = 80;
    a.etiket_sola = true;
    a.etiket_rengi = QStringLiteral("red");
    a.etiket_font = QStringLiteral("Arial");
    a.etiket_boyut = 12;
    a.etiket_kalin = true;
    a.yer_tutucu = QStringLiteral("Soru metnini yazın...");
    a.giris_genislik = 700;
    a.giris_rengi = QStringLiteral("blue");
    a.sil_metni = QStringLiteral("X");
    a.sil_rengi = QStringLiteral("red");
    a.sil_uzerinde_rengi = QStringLiteral("#c0392b");
    a.sil_genislik = 30;
    return a;
}

// A grid cell with Tk's padx/pady: the widget inside a margin of its own.
void izgaraya_koy(QGridLayout* izgara, QWidget* w, int satir, int sutun, int padx, int pady = 0) {
    // The cell layout is created without a parent; addLayout makes the grid its owner. Example:
    // padx 5 and pady 5 give a 5-pixel margin on all four sides, while pady 0 leaves margins only
    // left and right.
    auto* hucre = new QHBoxLayout;
    hucre->setContentsMargins(padx, pady, padx, pady);
    hucre->addWidget(w);
    izgara->addLayout(hucre, satir, sutun);
}

}  // namespace

SutunGrafigiTezgahi::SutunGrafigiTezgahi(AnaPencere* parent) : Tezgah(parent) {
    title(QStringLiteral("Sütun Grafiği Tezgâhı v1.0 | ") + site_etiketi());
    geometry(1200, 850);
    ust_katman(true);
    renk_havuzu = RENK_HAVUZU;
    // Must run before any button can fire: it creates satirlar_, which every question method
    // dereferences.
    arayuz_kur();
    // Set after the widgets exist; pdf_olustur reads it as the box colour of the question block.
    fav_color = QString::fromLatin1(FAV_COLOR);
}

// Defined here rather than in the header because the header only forward-declares SoruSatirlari,
// and the unique_ptr's deleter needs the complete type.
SutunGrafigiTezgahi::~SutunGrafigiTezgahi() = default;

void SutunGrafigiTezgahi::arayuz_kur() {
    auto* pencere_duzeni = new QVBoxLayout(this);
    pencere_duzeni->setContentsMargins(10, 10, 10, 10);
    pencere_duzeni->setSpacing(0);

    // Top panel: title, axis names, labels and the action buttons on a two-row grid.
    ust_panel = new Cerceve(this, QStringLiteral("white"), 10);
    ust_panel->setObjectName("ust_panel");
    auto* izgara = new QGridLayout(ust_panel);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setSpacing(0);

    const auto etiket = [this](const QString& metin) { return new Etiket(ust_panel, metin, QStringLiteral("black")); };
    izgaraya_koy(izgara, etiket(QStringLiteral("GRAFİK BAŞLIĞI:")), 0, 0, 5, 5);
    entry_baslik = new Giris(ust_panel, 150);
    entry_baslik->setObjectName("entry_baslik");
    izgaraya_koy(izgara, entry_baslik, 0, 1, 5);
    izgaraya_koy(izgara, etiket(QStringLiteral("YATAY EKSEN (X):")), 0, 2, 5);
    entry_x_eksen = new Giris(ust_panel, 120);
    entry_x_eksen->setObjectName("entry_x_eksen");
    izgaraya_koy(izgara, entry_x_eksen, 0, 3, 5);
    izgaraya_koy(izgara, etiket(QStringLiteral("DİKEY EKSEN (Y):")), 0, 4, 5);
    entry_y_eksen = new Giris(ust_panel, 120);
    entry_y_eksen->setObjectName("entry_y_eksen");
    izgaraya_koy(izgara, entry_y_eksen, 0, 5, 5);
    izgaraya_koy(izgara, etiket(QStringLiteral("ETİKETLER:")), 1, 0, 5, 5);
    entry_veriler = new Giris(ust_panel, 150);
    entry_veriler->setObjectName("entry_veriler");
    izgaraya_koy(izgara, entry_veriler, 1, 1, 5);

    // One action button: ad becomes its object name, metin its caption, renk its colour and komut
    // what a click runs.
    struct ButonTanimi {
        const char* ad;
        QString metin;
        QString renk;
        std::function<void()> komut;
    };
    const ButonTanimi butonlar[] = {
        {"btn_satirlari_olustur", QStringLiteral("SATIRLARI OLUŞTUR"), QStringLiteral("#3498db"), [this] { satirlari_olustur(); }},
        {"btn_grafik_ciz", QStringLiteral("GRAFİK ÇİZ"), QStringLiteral("#2ecc71"), [this] { grafik_ciz(); }},
        {"btn_db_kaydet", QStringLiteral("DB KAYDET"), QStringLiteral("#e67e22"), [this] { db_kaydet(); }},
        {"btn_pdf_olustur", QStringLiteral("PDF OLUŞTUR"), QStringLiteral("#099369"), [this] { pdf_olustur(); }},
        {"btn_sorulari_kopyala", QStringLiteral("SORULARI KOPYALA"), QStringLiteral("#34495e"), [this] { sorulari_hafizaya_al(); }},
        {"btn_hafizadan_getir", QStringLiteral("HAFIZADAN GETİR"), QStringLiteral("#2980b9"), [this] { hafizadan_sorulari_getir(); }},
    };
    // Row 1 holds the label entry in column 1, so the six buttons take columns 2 through 7.
    int sutun = 2;
    for (const ButonTanimi& t : butonlar) {
        auto* b = new Buton(ust_panel, t.metin, {t.renk, {}, {}});
        b->setObjectName(t.ad);
        b->command(t.komut);
        izgaraya_koy(izgara, b, 1, sutun++, 5);
    }
    // Column 8 lies past every widget; giving it all the spare width keeps the used columns at
    // their natural size, packed to the left.
    izgara->setColumnStretch(8, 1);
    pencere_duzeni->addWidget(ust_panel);
    pencere_duzeni->addSpacing(10 + 5);

    // Middle panel: the count rows on the left, the chart on the right.
    orta_panel = new Cerceve(this, QStringLiteral("transparent"));
    orta_panel->setObjectName("orta_panel");
    auto* orta_duzen = new QHBoxLayout(orta_panel);
    orta_duzen->setContentsMargins(0, 0, 0, 0);
    orta_duzen->setSpacing(10);
    sol_veri_panel = new KaydirmaliCerceve(orta_panel, QStringLiteral("ADET GİRİŞİ"), 280);
    sol_veri_panel->setObjectName("sol_veri_panel");
    sol_veri_panel->icerik_duzeni()->setSpacing(4);
    sol_veri_panel->icerik_duzeni()->setContentsMargins(0, 2, 0, 2);
    canvas_frame = new Cerceve(orta_panel, QStringLiteral("white"));
    canvas_frame->setObjectName("canvas_frame");
    // grafik_ciz appends its chart widget through canvas_frame->layout(), so this layout must
    // exist before the first drawing.
    auto* tuval_duzeni = new QVBoxLayout(canvas_frame);
    tuval_duzeni->setContentsMargins(0, 0, 0, 0);
    orta_duzen->addSpacing(5);
    orta_duzen->addWidget(sol_veri_panel);
    // Stretch 1: the chart takes all the width the count panel leaves.
    orta_duzen->addWidget(canvas_frame, 1);
    orta_duzen->addSpacing(5);
    // Only the middle panel stretches vertically; the top grid and the question panel keep their
    // own heights.
    pencere_duzeni->addWidget(orta_panel, 1);
    pencere_duzeni->addSpacing(5 + 10);

    // Question panel: the stem with "+ SORU EKLE", then the numbered question rows.
    alt_panel = new KaydirmaliCerceve(this, QStringLiteral("ÇALIŞMA KAĞIDI SORULARI"), 0, 220);
    alt_panel->setObjectName("alt_panel");
    auto* f_koku = new Cerceve(alt_panel->icerik(), QStringLiteral("transparent"));
    auto* kok_duzeni = new QHBoxLayout(f_koku);
    kok_duzeni->setContentsMargins(0, 5, 0, 5);
    kok_duzeni->setSpacing(10);
    entry_soru_koku = new Giris(f_koku, 600, QStringLiteral("SORU KÖKÜ..."));
    entry_soru_koku->setObjectName("entry_soru_koku");
    auto* soru_ekle = new Buton(f_koku, QStringLiteral("+ SORU EKLE"), {QStringLiteral("red"), {}, {}}, 100);
    soru_ekle->setObjectName("btn_soru_ekle");
    soru_ekle->command([this] { yeni_soru_satiri(); });
    kok_duzeni->addSpacing(5);
    kok_duzeni->addWidget(entry_soru_koku);
    kok_duzeni->addWidget(soru_ekle);
    kok_duzeni->addStretch(1);
    alt_panel->icerik_duzeni()->addWidget(f_koku);
    soru_konteyner = new Cerceve(alt_panel->icerik(), QStringLiteral("transparent"));
    soru_konteyner->setObjectName("soru_konteyner");
    auto* soru_duzeni = new QVBoxLayout(soru_konteyner);
    soru_duzeni->setContentsMargins(0, 0, 0, 0);
    soru_duzeni->setSpacing(0);
    alt_panel->icerik_duzeni()->addWidget(soru_konteyner);
    pencere_duzeni->addWidget(alt_panel);

    // Built last because it needs soru_konteyner and its layout; from here on yeni_soru_satiri,
    // soru_listesi and the memory methods can run.
    satirlar_ = std::make_unique<SoruSatirlari>(soru_konteyner, soru_duzeni, soru_satiri_ayarlari());
}

// Rebuilds the count rows from scratch: the panel and veri_kontrolleri are cleared first, so
// counts typed earlier are not carried over. db_verilerini_yukle calls this first and only then
// fills in the stored counts.
void SutunGrafigiTezgahi::satirlari_olustur() {
    sol_veri_panel->icerigi_temizle();
    veri_kontrolleri.clear();
    for (const QString& etiket : etiketleri_ayir(entry_veriler->text())) {
        auto* satir = new Cerceve(sol_veri_panel->icerik());
        satir->setObjectName("etiket_satiri");
        auto* adet = new Giris(satir, 80);
        adet->setObjectName("adet");
        etiket_satiri_kur(satir, etiket, QStringLiteral("etiket_adi"), {100, false, 5, true}, {{adet, 5}});
        sol_veri_panel->icerik_duzeni()->addWidget(satir);
        // The count entry is kept under its label text; grafik_ciz looks it up by the same text
        // and counts a label with no record as 0.
        veri_kontrolleri.ekle(etiket, SatirKaydi{adet});
    }
}

// The footer uses site_etiketi(), the same label the window title shows.
SayfaCercevesi SutunGrafigiTezgahi::sayfa_cercevesi() {
    SayfaCercevesi c;
    c.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD  : "), 45);
    c.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 45);
    c.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    c.konu_satiri = QStringLiteral("KONU: SÜTUN GRAFİĞİ");
    c.alt_bilgi = site_etiketi() + QStringLiteral(" Velmora v1.0");
    c.tarih_ustten = 0.7 * cm;
    c.sayfa_etiketi_sagdan = 1.0 * cm;
    c.sayfa_etiketi_y = 1.0 * cm;
    return c;
}
