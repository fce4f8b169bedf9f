/*
 * Builds the picture chart window from top to bottom: the five general entries, the label entry
 * with its four buttons, the scrollable label rows, the three action buttons, the question panel
 * and the chart frame that takes the leftover height, each placed by paketle with Tk-style
 * paddings. nesne_satirlarini_olustur turns the label text into rows and records each row's count
 * entry, picture path and button in veri_kontrolleri, which the save, load and drawing look up by
 * label. resim_sec fills a row's path through the replaceable dosya_sec, and canvas_frame_bosalt
 * clears the last chart before a new one is drawn.
 */
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/etiket_satiri.h"
#include "common/gorunum.h"
#include "common/soru_satirlari.h"
#include "workbenches/nesne/nesne_resim_secici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// pack(fill="x" or "both", padx, pady) onto a vertical layout: Tk's paddings do not collapse, so
// the space between two packed widgets is the sum of their paddings.
void paketle(QVBoxLayout* duzen, QWidget* w, int padx, int pady, int esneme = 0) {
    // Two neighbours stand apart by the sum of their pady: genel_bilgi_frame (10) over input_frame
    // (5) leaves 10 + 5 = 15 px. Only the chart frame passes esneme 1, so it alone takes spare
    // height.
    duzen->addSpacing(pady);
    auto* yatay = new QHBoxLayout;
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);
    yatay->addSpacing(padx);
    // Stretch 1 between the two padx spacings makes the widget fill the width, as fill does in Tk.
    yatay->addWidget(w, 1);
    yatay->addSpacing(padx);
    duzen->addLayout(yatay, esneme);
    duzen->addSpacing(pady);
}

// pack(side="left", padx) onto a horizontal layout.
void soldan(QHBoxLayout* duzen, QWidget* w, int padx) {
    // Two neighbours packed at padx 5 stand 5 + 5 = 10 px apart.
    duzen->addSpacing(padx);
    duzen->addWidget(w);
    duzen->addSpacing(padx);
}

SoruSatiriAyarlari soru_satiri_ayarlari() {
    SoruSatiriAyarlari a;
    a.onek = QStringLiteral("Soru-");
    a.etiket_genislik = 80;
    a.etiket_sola = true;
    a.etiket_rengi = QStringLiteral("red");
    a.etiket_font = QStringLiteral("Arial");
    a.etiket_boyut = 12;
    a.etiket_kalin = true;
    a.yer_tutucu = QStringLiteral("Soru metnini yazın...");
    a.giris_genislik = 600;
    a.giris_rengi = QStringLiteral("blue");
    a.giris_genisler = false;
    a.sil_metni = QStringLiteral("X");
    a.sil_rengi = QStringLiteral("red");
    a.sil_uzerinde_rengi = QStringLiteral("#c0392b");
    a.sil_genislik = 30;
    a.satir_padx = 0;
    a.satir_pady = 2;
    a.etiket_padx = 5;
    a.giris_padx = 5;
    a.sil_padx = 2;
    return a;
}

}  // namespace

// dosya_sec starts as resim_secici and can be replaced afterwards; resim_sec turns ust_katman off
// around its dialog and back on after it.
NesneGrafigiTezgahi::NesneGrafigiTezgahi(AnaPencere* parent) : Tezgah(parent), dosya_sec(resim_secici) {
    setObjectName(QStringLiteral("NesneGrafigiTezgahi"));
    title(QStringLiteral("Nesne Grafiği İşlem Tezgahı v1.0 | ") + site_etiketi());
    fav_color = QStringLiteral("#099369");
    geometry(1100, 850);
    arka_plan_uygula(this, QStringLiteral("#FFFFFF"));
    ust_katman(true);

    auto* ana_duzen = new QVBoxLayout(this);
    ana_duzen->setContentsMargins(0, 0, 0, 0);
    // No margins or spacing of its own: the only gaps between the sections are those paketle adds.
    ana_duzen->setSpacing(0);

    // General information: five entries in one grid row.
    genel_bilgi_frame = new Cerceve(this);
    genel_bilgi_frame->setObjectName(QStringLiteral("genel_bilgi_frame"));
    auto* genel_duzen = new QHBoxLayout(genel_bilgi_frame);
    genel_duzen->setContentsMargins(0, 10, 0, 10);
    genel_duzen->setSpacing(0);
    // Captures locals by reference, so it is used only inside the constructor.
    auto giris_yap = [&](Giris*& uye, const char* ad, const QString& yer_tutucu, int genislik) {
        uye = new Giris(genel_bilgi_frame, genislik, yer_tutucu);
        uye->setObjectName(QLatin1String(ad));
        soldan(genel_duzen, uye, 5);
    };
    giris_yap(entry_baslik, "entry_baslik", QStringLiteral("Grafik Başlığı"), 200);
    giris_yap(entry_x_eksen, "entry_x_eksen", QStringLiteral("Yatay (X) Eksen Adı"), 150);
    giris_yap(entry_y_eksen, "entry_y_eksen", QStringLiteral("Dikey (Y) Eksen Adı"), 150);
    giris_yap(entry_birim_degeri, "entry_birim_degeri", QStringLiteral("Her resim kaç adet?"), 150);
    // Starts at "1", the unit a save and a drawing also take when the entry is empty.
    entry_birim_degeri->insert_at_start(QStringLiteral("1"));
    giris_yap(entry_soru_koku, "entry_soru_koku", QStringLiteral("Soru Kökü (Koyu Mavi)"), 250);
    // Takes the spare width, so the entries keep their own widths at the left.
    genel_duzen->addStretch(1);
    paketle(ana_duzen, genel_bilgi_frame, 20, 10);

    // Label entry and the four buttons beside it.
    input_frame = new Cerceve(this);
    input_frame->setObjectName(QStringLiteral("input_frame"));
    auto* input_duzen = new QHBoxLayout(input_frame);
    input_duzen->setContentsMargins(0, 0, 0, 0);
    input_duzen->setSpacing(0);
    entry_veriler = new Giris(input_frame, 450, QStringLiteral("Örn: Elma, Armut, Çilek"));
    entry_veriler->setObjectName(QStringLiteral("entry_veriler"));
    input_duzen->addSpacing(10);
    input_duzen->addWidget(entry_veriler);
    input_duzen->addSpacing(10);
    auto buton_yap = [&](Buton*& uye, const char* ad, const QString& metin, const QString& renk_adi) {
        uye = new Buton(input_frame, metin, {renk_adi, {}, {}});
        uye->setObjectName(QLatin1String(ad));
        soldan(input_duzen, uye, 5);
    };
    buton_yap(btn_olustur, "btn_olustur", QStringLiteral("Satırları Oluştur"), QStringLiteral("#3498db"));
    buton_yap(btn_soru_ekle, "btn_soru_ekle", QStringLiteral("+ Yeni Soru Ekle"), QStringLiteral("#e74c3c"));
    buton_yap(btn_kopyala, "btn_kopyala", QStringLiteral("Soruları Kopyala"), QStringLiteral("#34495e"));
    buton_yap(btn_yapistir, "btn_yapistir", QStringLiteral("Hafızadan Getir"), QStringLiteral("#2980b9"));
    btn_olustur->command([this] { nesne_satirlarini_olustur(); });
    btn_soru_ekle->command([this] { yeni_soru_satiri_ekle(); });
    btn_kopyala->command([this] { sorulari_hafizaya_al(); });
    btn_yapistir->command([this] { hafizadan_sorulari_getir(); });
    input_duzen->addStretch(1);
    // Short of room, the label entry gives way before anything else; the buttons stay whole and
    // the paddings stay what they are. The window is never narrower than the row at its least.
    entry_veriler->daralabilir(150);
    // Fixed height: 28 + 2 × 10 = 48 px, so the row does not grow with the window.
    input_frame->setFixedHeight(28 + 2 * 10);
    paketle(ana_duzen, input_frame, 20, 5);

    // Data panel of the label rows.
    nesne_scroll_frame = new KaydirmaliCerceve(this, QStringLiteral("Nesne Detayları ve Resimler"), 0, 180);
    nesne_scroll_frame->setObjectName(QStringLiteral("nesne_scroll_frame"));
    paketle(ana_duzen, nesne_scroll_frame, 20, 5);

    // The three action buttons share the frame's width.
    alt_buton_frame = new Cerceve(this);
    alt_buton_frame->setObjectName(QStringLiteral("alt_buton_frame"));
    auto* alt_duzen = new QGridLayout(alt_buton_frame);
    alt_duzen->setContentsMargins(0, 0, 0, 0);
    alt_duzen->setSpacing(0);
    struct AltButon {
        QString metin;
        QString renk;
        std::function<void()> komut;
    };
    const std::vector<AltButon> butonlar = {
        {QStringLiteral("Grafik Çiz"), QStringLiteral("#2ecc71"), [this] { grafik_ciz(); }},
        {QStringLiteral("PDF Oluştur (A4)"), QStringLiteral("#e67e22"), [this] { pdf_olustur(); }},
        {QStringLiteral("DB'ye Kaydet"), QStringLiteral("#9b59b6"), [this] { verileri_db_kaydet(); }},
    };
    for (int i = 0; i < static_cast<int>(butonlar.size()); ++i) {
        auto* b = new Buton(alt_buton_frame, butonlar[i].metin, {butonlar[i].renk, {}, {}}, 140, 40);
        b->setObjectName(QStringLiteral("alt_buton_%1").arg(i));
        // Widened to its cell; with every column at stretch 1, the three buttons share the width
        // equally, each inside 5 px margins.
        b->genislige_yay();
        b->command(butonlar[i].komut);
        auto* hucre = new QHBoxLayout;
        hucre->setContentsMargins(5, 5, 5, 5);
        hucre->addWidget(b);
        alt_duzen->addLayout(hucre, 0, i);
        alt_duzen->setColumnStretch(i, 1);
    }
    paketle(ana_duzen, alt_buton_frame, 20, 5);

    // Question panel.
    soru_panel_frame = new KaydirmaliCerceve(this, QStringLiteral("Soru Fabrikası"), 0, 120);
    soru_panel_frame->setObjectName(QStringLiteral("soru_panel_frame"));
    paketle(ana_duzen, soru_panel_frame, 20, 5);
    // Owned by the workbench and given the question panel's content widget and layout, where the
    // question rows appear.
    soru_satirlari_ = std::make_unique<SoruSatirlari>(soru_panel_frame->icerik(), soru_panel_frame->icerik_duzeni(),
                                                      soru_satiri_ayarlari());

    // Chart area: takes what is left.
    canvas_frame = new Cerceve(this, QStringLiteral("white"));
    canvas_frame->setObjectName(QStringLiteral("canvas_frame"));
    auto* canvas_duzen = new QVBoxLayout(canvas_frame);
    canvas_duzen->setContentsMargins(0, 0, 0, 0);
    canvas_duzen->setSpacing(0);
    paketle(ana_duzen, canvas_frame, 20, 10, 1);
}

// Defined here, where SoruSatirlari is a complete type, since unique_ptr needs it to delete what
// the header only declares.
NesneGrafigiTezgahi::~NesneGrafigiTezgahi() = default;

// Rebuilds all rows from the label text; the old rows and veri_kontrolleri are cleared first, so
// earlier counts and picture choices are lost. Each new count defaults to the unit entry's text,
// or "1" when it is empty: unit "5" gives every row "5".
void NesneGrafigiTezgahi::nesne_satirlarini_olustur() {
    nesne_scroll_frame->icerigi_temizle();
    veri_kontrolleri.clear();

    const QString birim_metni = entry_birim_degeri->text();
    const QString varsayilan_adet = birim_metni.isEmpty() ? QStringLiteral("1") : birim_metni;

    QWidget* panel = nesne_scroll_frame->icerik();
    for (const QString& isim : etiketleri_ayir(entry_veriler->text())) {
        auto* satir = new Cerceve(panel, QStringLiteral("transparent"));
        satir->setObjectName(QStringLiteral("satir"));
        satir->setContentsMargins(0, 2, 0, 2);

        auto* btn_resim = new Buton(satir, QStringLiteral("Resim Seç"), {QStringLiteral("#95a5a6"), {}, {}}, 100);
        btn_resim->setObjectName(QStringLiteral("btn_resim"));
        // Captures the label, not the row, so the click finds the row by name at the time it
        // happens.
        btn_resim->command([this, isim] { resim_sec(isim); });

        auto* ent_adet = new Giris(satir, 60, QStringLiteral("Adet"));
        ent_adet->setObjectName(QStringLiteral("ent_adet"));
        ent_adet->insert_at_start(varsayilan_adet);
        etiket_satiri_kur(satir, isim + QLatin1Char(':'), QStringLiteral("etiket"), {100, true, 5, false},
                          {{btn_resim, 5}, {ent_adet, 5}});

        nesne_scroll_frame->icerik_duzeni()->addWidget(satir);
        // A widget added to an already visible panel stays hidden until shown.
        satir->show();
        veri_kontrolleri.ekle(isim, NesneKaydi{ent_adet, std::nullopt, btn_resim});
    }
}

// ust_katman is off while the modal dialog is open and restored whatever it returns. A cancel
// (empty path) changes nothing; a chosen path turns the row's button green.
void NesneGrafigiTezgahi::resim_sec(const QString& isim) {
    ust_katman(false);
    const QString yol = dosya_sec(this, isim + QStringLiteral(" İçin Resim Seç"),
                                  QStringLiteral("Resim Dosyaları (*.png *.jpg *.jpeg *.bmp)"));
    ust_katman(true);
    if (yol.isEmpty()) return;
    // The row's button always belongs to a label of the current rows.
    NesneKaydi* kayit = veri_kontrolleri.bul(isim);
    if (!kayit) return;
    kayit->resim_yolu = yol;
    kayit->buton->setText(QStringLiteral("Resim Seçildi"));
    kayit->buton->configure_colors({QStringLiteral("#2ecc71"), {}, QStringLiteral("white")});
}

// Deletes only direct child widgets, which also takes them out of the layout; the layout itself is
// not a widget, so it stays for the next chart.
void NesneGrafigiTezgahi::canvas_frame_bosalt() {
    const auto cocuklar = canvas_frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : cocuklar) delete w;
}
