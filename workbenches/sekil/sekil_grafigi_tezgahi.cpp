/*
 * Builds the shape chart window as seven stacked rows, wires each button to its workbench method,
 * and creates the label rows that tie each label to its shape menu and count entry. Those rows
 * exist only in veri_kontrolleri, so the drawing, the save and the load all find a label's data
 * through it. The rows are rebuilt only by sekil_listele. The helpers below reproduce pack-style
 * padding with explicit spacings in Qt layouts. The row order in the layout comes from the paketle
 * calls at the end of the constructor, not from the order in which the frames are created.
 */
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/etiket_satiri.h"
#include "common/gorunum.h"
#include "common/soru_satirlari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// pack(fill="x", padx=20, pady=...): Tk adds the paddings of neighbours, it does not merge them.
void paketle(QVBoxLayout* duzen, QWidget* w, int pady, int esneme = 0) {
    // The spacing goes on both sides, so two neighbours with pady 5 end up 10 px apart.
    duzen->addSpacing(pady);
    // Only the chart area is given esneme 1, so it alone takes the spare height.
    duzen->addWidget(w, esneme);
    duzen->addSpacing(pady);
}

// Only the button's main colour is set; the other two colour fields keep their defaults.
ButonRenkleri renkli(const QString& fg_color) { return ButonRenkleri{fg_color, {}, {}}; }

// The layout has no margins and no spacing, so every gap in the row comes from sola_paketle.
QHBoxLayout* yatay_duzen(QWidget* w) {
    auto* d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    return d;
}

// pack(side="left", padx=..., pady=...)
void sola_paketle(QHBoxLayout* duzen, QWidget* w, int padx, int pady = 0) {
    duzen->addSpacing(padx);
    // A vertical padding wraps the widget in its own box with top and bottom margins; without one,
    // the widget is centred vertically in the row.
    if (pady > 0) {
        auto* kutu = new QVBoxLayout;
        kutu->setContentsMargins(0, pady, 0, pady);
        kutu->addWidget(w);
        duzen->addLayout(kutu);
    } else {
        duzen->addWidget(w, 0, Qt::AlignVCenter);
    }
    duzen->addSpacing(padx);
}

}  // namespace

// The list is built once on the first call and shared by every menu. isaret_sec in
// sekil_grafik.cpp compares against these same names, so a renamed entry there would be drawn as a
// circle.
const QStringList& SekilGrafigiTezgahi::sekiller() {
    static const QStringList liste = {
        QStringLiteral("Kare"),  QStringLiteral("Dikdörtgen"), QStringLiteral("Üçgen"),   QStringLiteral("Daire"),
        QStringLiteral("Beşgen"), QStringLiteral("Yıldız"),    QStringLiteral("Altıgen"),
    };
    return liste;
}

SekilGrafigiTezgahi::SekilGrafigiTezgahi(AnaPencere* parent) : Tezgah(parent) {
    setObjectName(QStringLiteral("SekilGrafigiTezgahi"));
    title(QStringLiteral("Şekil Grafiği İşlem Tezgahı v1.0 | ") + site_etiketi());
    fav_color = QString::fromLatin1(FAV_COLOR);
    // The first row needs 1140 px with its margins: on showing, the window grows to hold every
    // entry and button at its full width instead of cutting the row at its edge.
    geometry(1100, 700);
    arka_plan_uygula(this, QStringLiteral("#FFFFFF"));
    ust_katman(true);

    auto* ana_duzen = new QVBoxLayout(this);
    // The 20 px side margins are the only ones; every vertical gap comes from paketle.
    ana_duzen->setContentsMargins(20, 0, 20, 0);
    ana_duzen->setSpacing(0);

    // First row: title, axis names, unit, stem.
    genel_bilgi_frame = new Cerceve(this);
    genel_bilgi_frame->setObjectName(QStringLiteral("genel_bilgi_frame"));
    auto* izgara = new QGridLayout(genel_bilgi_frame);
    izgara->setContentsMargins(10, 10, 10, 10);
    izgara->setHorizontalSpacing(20);
    // For each entry of the first row: the member that receives it, its object name, its
    // placeholder and its width. The entries are laid out left to right in this order.
    const struct {
        Giris** uye;
        const char* ad;
        QString yer_tutucu;
        int genislik;
    } girisler[] = {
        {&entry_baslik, "entry_baslik", QStringLiteral("Grafik Başlığı"), 250},
        {&entry_x_eksen, "entry_x_eksen", QStringLiteral("Yatay (X) Eksen Adı"), 180},
        {&entry_y_eksen, "entry_y_eksen", QStringLiteral("Dikey (Y) Eksen Adı"), 180},
        {&entry_birim_degeri, "entry_birim_degeri", QStringLiteral("Her şekil kaç adet?"), 180},
        {&entry_soru_koku, "entry_soru_koku", QStringLiteral("Soru Kökü (Koyu Mavi)"), 250},
    };
    int sutun = 0;
    for (const auto& g : girisler) {
        *g.uye = new Giris(genel_bilgi_frame, g.genislik, g.yer_tutucu);
        (*g.uye)->setObjectName(QString::fromLatin1(g.ad));
        izgara->addWidget(*g.uye, 0, sutun++);
    }
    // After the loop sutun is 5, so the stretch goes to an empty sixth column and the five entries
    // stay packed to the left.
    izgara->setColumnStretch(sutun, 1);

    // Second row: labels and the four buttons.
    input_frame = new Cerceve(this);
    input_frame->setObjectName(QStringLiteral("input_frame"));
    entry_veriler = new Giris(input_frame, 450, QStringLiteral("Etiketleri virgülle ayırarak yazın"));
    entry_veriler->setObjectName(QStringLiteral("entry_veriler"));
    // The label entry starts with three sample labels, but no label rows exist until "Satırları
    // Oluştur" is pressed or a record is loaded.
    entry_veriler->insert_at_start(QStringLiteral("Elma, Muz, Çilek"));
    btn_olustur = new Buton(input_frame, QStringLiteral("Satırları Oluştur"), renkli(QStringLiteral("#3498db")));
    btn_olustur->setObjectName(QStringLiteral("btn_olustur"));
    btn_soru_ekle = new Buton(input_frame, QStringLiteral("+ Yeni Soru Ekle"), renkli(QStringLiteral("#e74c3c")));
    btn_soru_ekle->setObjectName(QStringLiteral("btn_soru_ekle"));
    btn_kopyala = new Buton(input_frame, QStringLiteral("Soruları Kopyala"), renkli(QStringLiteral("#34495e")));
    btn_kopyala->setObjectName(QStringLiteral("btn_kopyala"));
    btn_yapistir = new Buton(input_frame, QStringLiteral("Hafızadan Getir"), renkli(QStringLiteral("#2980b9")));
    btn_yapistir->setObjectName(QStringLiteral("btn_yapistir"));
    // This button rebuilds every label row and discards shapes and counts already typed.
    btn_olustur->command([this] { sekil_listele(); });
    btn_soru_ekle->command([this] { yeni_soru_satiri_ekle(); });
    btn_kopyala->command([this] { sorulari_hafizaya_al(); });
    btn_yapistir->command([this] { hafizadan_sorulari_getir(); });
    auto* girdi_duzeni = yatay_duzen(input_frame);
    // The label entry gets 10 px on each side and 10 px above and below; each button gets only 5
    // px on each side.
    sola_paketle(girdi_duzeni, entry_veriler, 10, 10);
    for (Buton* b : {btn_olustur, btn_soru_ekle, btn_kopyala, btn_yapistir}) sola_paketle(girdi_duzeni, b, 5);
    // The trailing stretch keeps the entry and buttons on the left.
    girdi_duzeni->addStretch(1);

    // Third row: the bulk shape selector.
    toplu_secim_alani = new Cerceve(this);
    toplu_secim_alani->setObjectName(QStringLiteral("toplu_secim_alani"));
    auto* toplu_etiket = new Etiket(toplu_secim_alani, QStringLiteral("Tüm Şekilleri Değiştir:"));
    toplu_etiket->setFont(yazi_tipi(QStringLiteral("Arial"), 11, true));
    combo_toplu_sekil = new SecimMenusu(toplu_secim_alani, sekiller(), 140);
    combo_toplu_sekil->setObjectName(QStringLiteral("combo_toplu_sekil"));
    combo_toplu_sekil->setStyleSheet(QStringLiteral("QComboBox { background: #e67e22; }"));
    // Picking a shape sets it on the rows that exist now; rows made later by sekil_listele are not
    // affected.
    combo_toplu_sekil->command([this](const QString& secilen) { toplu_sekil_uygula(secilen); });
    auto* toplu_duzen = yatay_duzen(toplu_secim_alani);
    sola_paketle(toplu_duzen, toplu_etiket, 10);
    sola_paketle(toplu_duzen, combo_toplu_sekil, 5);
    toplu_duzen->addStretch(1);

    // Fourth row: the label rows.
    sekil_frame = new KaydirmaliCerceve(this, QStringLiteral("Veri Detayları"), 0, 150);
    sekil_frame->setObjectName(QStringLiteral("sekil_frame"));

    // Fifth row: the three action buttons sharing the width.
    alt_buton_frame = new Cerceve(this);
    alt_buton_frame->setObjectName(QStringLiteral("alt_buton_frame"));
    auto* buton_izgarasi = new QGridLayout(alt_buton_frame);
    buton_izgarasi->setContentsMargins(5, 5, 5, 5);
    buton_izgarasi->setSpacing(10);
    // Three buttons, each in its own column with stretch 1, so they share the width equally at any
    // window size.
    const struct {
        QString metin;
        QString renk;
        std::function<void()> komut;
    } butonlar[] = {
        {QStringLiteral("Grafik Çiz"), QStringLiteral("#2ecc71"), [this] { grafik_ciz(); }},
        {QStringLiteral("PDF Oluştur (A4)"), QStringLiteral("#e67e22"), [this] { pdf_olustur(); }},
        {QStringLiteral("DB'ye Kaydet"), QStringLiteral("#9b59b6"), [this] { verileri_db_kaydet(); }},
    };
    int i = 0;
    for (const auto& b : butonlar) {
        auto* buton = new Buton(alt_buton_frame, b.metin, renkli(b.renk), 140, 40);
        buton->genislige_yay();
        buton->command(b.komut);
        buton_izgarasi->addWidget(buton, 0, i);
        buton_izgarasi->setColumnStretch(i, 1);
        ++i;
    }

    // Sixth row: the question rows.
    soru_panel_frame = new KaydirmaliCerceve(this, QStringLiteral("Soru Fabrikası"), 0, 120);
    soru_panel_frame->setObjectName(QStringLiteral("soru_panel_frame"));
    // Settings shared by every question row: the label, entry and delete button, with their
    // colours and paddings in pixels.
    SoruSatiriAyarlari ayarlar;
    ayarlar.onek = QStringLiteral("Soru-");
    ayarlar.etiket_genislik = 60;
    ayarlar.etiket_sola = false;
    ayarlar.etiket_rengi = QString::fromLatin1(ETIKET_RENGI);
    ayarlar.etiket_font = QStringLiteral("Arial");
    ayarlar.etiket_boyut = 10;
    ayarlar.etiket_kalin = true;
    ayarlar.yer_tutucu = QStringLiteral("Sorunuzu yazın...");
    ayarlar.giris_genislik = 700;
    ayarlar.giris_genisler = true;
    ayarlar.sil_metni = QStringLiteral("X");
    ayarlar.sil_rengi = QStringLiteral("red");
    ayarlar.sil_uzerinde_rengi = QStringLiteral("#c0392b");
    ayarlar.sil_genislik = 30;
    ayarlar.satir_padx = 5;
    ayarlar.satir_pady = 2;
    ayarlar.etiket_padx = 2;
    ayarlar.giris_padx = 5;
    ayarlar.sil_padx = 2;
    soru_satirlari_ = std::make_unique<SoruSatirlari>(soru_panel_frame->icerik(), soru_panel_frame->icerik_duzeni(),
                                                      std::move(ayarlar));

    // Last: the chart area takes what is left.
    canvas_frame = new Cerceve(this, QStringLiteral("white"));
    canvas_frame->setObjectName(QStringLiteral("canvas_frame"));
    auto* tuval_duzeni = new QVBoxLayout(canvas_frame);
    tuval_duzeni->setContentsMargins(0, 0, 0, 0);
    canvas_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // These calls give the top-to-bottom order of the rows. The first and last rows get 10 px
    // above and below, and the others get 5.
    paketle(ana_duzen, genel_bilgi_frame, 10);
    paketle(ana_duzen, input_frame, 5);
    paketle(ana_duzen, toplu_secim_alani, 5);
    paketle(ana_duzen, sekil_frame, 5);
    paketle(ana_duzen, alt_buton_frame, 5);
    paketle(ana_duzen, soru_panel_frame, 5);
    paketle(ana_duzen, canvas_frame, 10, 1);
}

// Defined here rather than in the header, because destroying the unique_ptr needs SoruSatirlari to
// be a complete type.
SekilGrafigiTezgahi::~SekilGrafigiTezgahi() = default;

// Old widgets are removed and veri_kontrolleri is emptied before the labels are read, so every row
// starts from scratch.
void SekilGrafigiTezgahi::sekil_listele() {
    sekil_frame->icerigi_temizle();
    veri_kontrolleri.clear();
    QWidget* icerik = sekil_frame->icerik();
    // etiketleri_ayir splits the label text into names, and each name gets a row with its label, a
    // shape menu and a count entry.
    for (const QString& temiz_isim : etiketleri_ayir(entry_veriler->text())) {
        auto* satir = new Cerceve(icerik, QStringLiteral("transparent"));
        satir->setObjectName(QStringLiteral("satir"));
        auto* menu = new SecimMenusu(satir, sekiller(), 140);
        menu->setObjectName(QStringLiteral("menu"));
        auto* adet_entry = new Giris(satir, 80, QStringLiteral("Adet"));
        adet_entry->setObjectName(QStringLiteral("adet_entry"));
        // The visible label has a colon after the name, while the record is keyed by the bare
        // name.
        etiket_satiri_kur(satir, temiz_isim + QLatin1Char(':'), QStringLiteral("etiket"), {120, true, 5, false},
                          {{menu, 5}, {adet_entry, 5}});
        satir->setContentsMargins(0, 2, 0, 2);
        sekil_frame->icerik_duzeni()->addWidget(satir);
        // show() is needed because the row is added to a container that may already be visible,
        // and such a child is not shown on its own.
        satir->show();
        // grafik_ciz and db_verilerini_yukle find each row by this key.
        veri_kontrolleri.ekle(temiz_isim, {menu, adet_entry});
    }
}

void SekilGrafigiTezgahi::toplu_sekil_uygula(const QString& secilen_sekil) {
    for (auto& [etiket, kayit] : veri_kontrolleri) kayit.sekil->set(secilen_sekil);
    // Default Unicode upper case, not the Turkish rule: "Dikdörtgen" gives "DIKDÖRTGEN".
    title(QStringLiteral("TÜMÜ ") + secilen_sekil.toUpper() + QStringLiteral(" YAPILDI"));
}

void SekilGrafigiTezgahi::canvas_frame_bosalt() {
    // Deleting the direct children also deletes their own children. The layout of canvas_frame is
    // not a widget, so it stays for the next drawing to add to.
    const auto cocuklar = canvas_frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : cocuklar) delete w;
}
