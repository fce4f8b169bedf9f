/*
 * Builds the frequency table workbench's window and its text preview. The constructor sets the
 * title and size, builds the widgets and then loads the newest stored row, so every entry, panel
 * and the question row helper must exist before that load writes into them. The top panel's
 * entries feed the rest: the comma-separated label entry becomes one row per label, each with a
 * count entry kept in veri_kontrolleri. The preview, the save, the worksheet and the question
 * memory all read from those records and entries. The side preview panel is created on the first
 * preview and reused afterwards.
 */
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/etiket_satiri.h"
#include "common/gorunum.h"
#include "common/soru_satirlari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Python's str.ljust: blanks appended up to n code points; a longer text stays whole.
QString sola_yasla(const QString& metin, int n) {
    // Counts code points, not UTF-16 units, so a character outside the BMP counts once; "Ağaç" has
    // 4 and gets 11 blanks for n = 15.
    const auto kod_sayisi = static_cast<int>(metin.toUcs4().size());
    // A text of n or more code points comes back unchanged and is never cut, so a long label
    // pushes its row's separator to the right.
    return kod_sayisi >= n ? metin : metin + QString(n - kod_sayisi, QLatin1Char(' '));
}

// Tk's grid puts a widget in the middle of its cell; padx / pady are blank space around it.
void grid(QGridLayout* duzen, QWidget* w, int satir, int sutun, int padx, int pady = 0) {
    w->setContentsMargins(0, 0, 0, 0);
    // The wrapper carries the padding as layout margins and is what gets centred in the grid cell;
    // adding w to the wrapper's layout makes the wrapper w's parent.
    auto* kap = new QWidget(w->parentWidget());
    auto* ic = new QHBoxLayout(kap);
    ic->setContentsMargins(padx, pady, padx, pady);
    ic->addWidget(w);
    duzen->addWidget(kap, satir, sutun, Qt::AlignCenter);
}

// The widget set's buttons grow to hold their text; the width given is the least width.
Buton* yazisi_sigan(Buton* b) {
    // Keeps the larger of the current width and the text's advance plus 12 pixels, so "SATIRLARI
    // OLUŞTUR" is not clipped in a 140-pixel button.
    b->setFixedWidth(std::max(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 12));
    return b;
}

}  // namespace

// The result is a title line, an empty line, a heading line, 30 dashes and one line per row. With
// both headings empty the heading line is "VARLIK" padded to 15, " | ", then "SIKLIK" padded to
// 10.
QString onizleme_metni(const QString& baslik, const QString& sol, const QString& sag,
                       const QList<OnizlemeSatiri>& satirlar) {
    QString metin = QStringLiteral("--- ") + baslik + QStringLiteral(" ---\n");
    metin += QLatin1Char('\n');
    metin += sola_yasla(sol.isEmpty() ? QStringLiteral("VARLIK") : sol, 15) + QStringLiteral(" | ") +
             sola_yasla(sag.isEmpty() ? QStringLiteral("SIKLIK") : sag, 10) + QLatin1Char('\n');
    metin += QString(30, QLatin1Char('-')) + QLatin1Char('\n');
    // Only the label is padded; the count follows " : " exactly as typed, so a wide count is not
    // aligned.
    for (const OnizlemeSatiri& s : satirlar)
        metin += sola_yasla(s.etiket, 15) + QStringLiteral(" : ") + s.adet + QLatin1Char('\n');
    return metin;
}

SiklikTablosuTezgahi::SiklikTablosuTezgahi(AnaPencere* parent) : Tezgah(parent) {
    title(QStringLiteral("Sıklık Tablosu Tezgâhı v1.0 | ") + site_etiketi());
    geometry(1100, 850);
    ust_katman(true);
    // fav_color and the empty veri_kontrolleri / soru_listesi are in place before the widgets.
    arayuz_kur();
    // Must follow arayuz_kur, because the load fills the entries, rebuilds the label rows and adds
    // question rows through soru_satirlari_.
    db_verilerini_yukle();
}

SiklikTablosuTezgahi::~SiklikTablosuTezgahi() = default;

void SiklikTablosuTezgahi::arayuz_kur() {
    auto* pencere_duzeni = new QVBoxLayout(this);
    pencere_duzeni->setContentsMargins(0, 0, 0, 0);
    pencere_duzeni->setSpacing(0);

    // Top panel: entries in the first grid row, buttons in the second.
    ust_panel = new Cerceve(this, QStringLiteral("white"), 10);
    ust_panel->setObjectName(QStringLiteral("ust_panel"));
    auto* ust = new QGridLayout(ust_panel);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(0);

    // Only this first label gets vertical padding, 5 above and below.
    grid(ust, new Etiket(ust_panel, QStringLiteral("TABLO BAŞLIĞI:"), QStringLiteral("black")), 0, 0, 5, 5);
    entry_baslik = new Giris(ust_panel, 150);
    entry_baslik->setObjectName(QStringLiteral("entry_baslik"));
    grid(ust, entry_baslik, 0, 1, 5);
    grid(ust, new Etiket(ust_panel, QStringLiteral("SOL SÜTUN:"), QStringLiteral("black")), 0, 2, 5);
    entry_sutun_sol = new Giris(ust_panel, 120, QStringLiteral("Örn: Nesneler"));
    entry_sutun_sol->setObjectName(QStringLiteral("entry_sutun_sol"));
    grid(ust, entry_sutun_sol, 0, 3, 5);
    grid(ust, new Etiket(ust_panel, QStringLiteral("SAĞ SÜTUN:"), QStringLiteral("black")), 0, 4, 5);
    entry_sutun_sag = new Giris(ust_panel, 120, QStringLiteral("Örn: Sayısı"));
    entry_sutun_sag->setObjectName(QStringLiteral("entry_sutun_sag"));
    grid(ust, entry_sutun_sag, 0, 5, 5);

    grid(ust, new Etiket(ust_panel, QStringLiteral("ETİKETLER (Virgülle):"), QStringLiteral("black")), 1, 0, 5);
    entry_veriler = new Giris(ust_panel, 150);
    entry_veriler->setObjectName(QStringLiteral("entry_veriler"));
    grid(ust, entry_veriler, 1, 1, 5);

    auto* btn_satirlar = yazisi_sigan(new Buton(ust_panel, QStringLiteral("SATIRLARI OLUŞTUR"), {QStringLiteral("#3498db"), {}, {}}, 140));
    btn_satirlar->command([this] { satirlari_olustur(); });
    // The vertical padding of 10 makes the button row taller than the entry row.
    grid(ust, btn_satirlar, 1, 2, 5, 10);
    auto* btn_kaydet = yazisi_sigan(new Buton(ust_panel, QStringLiteral("DB KAYDET"), {QStringLiteral("#e67e22"), {}, {}}, 100));
    btn_kaydet->command([this] { db_kaydet(); });
    grid(ust, btn_kaydet, 1, 3, 5);
    auto* btn_onizle = yazisi_sigan(new Buton(ust_panel, QStringLiteral("TABLO ÖNİZLE"), {QStringLiteral("#9b59b6"), {}, {}}, 100));
    btn_onizle->command([this] { tablo_onizle(); });
    grid(ust, btn_onizle, 1, 4, 5);
    auto* btn_pdf = yazisi_sigan(new Buton(ust_panel, QStringLiteral("PDF OLUŞTUR"), {fav_color, {}, {}}, 100));
    btn_pdf->command([this] { pdf_olustur(); });
    grid(ust, btn_pdf, 1, 5, 5);
    auto* btn_kopyala = yazisi_sigan(new Buton(ust_panel, QStringLiteral("SORULARI KOPYALA"), {QStringLiteral("#34495e"), {}, {}}, 120));
    btn_kopyala->command([this] { sorulari_hafizaya_al(); });
    grid(ust, btn_kopyala, 1, 6, 5);
    auto* btn_getir = yazisi_sigan(new Buton(ust_panel, QStringLiteral("HAFIZADAN GETİR"), {QStringLiteral("#2980b9"), {}, {}}, 120));
    btn_getir->command([this] { hafizadan_sorulari_getir(); });
    grid(ust, btn_getir, 1, 7, 5);
    // No weights: the grid keeps its natural size at the top-left of the panel.
    ust->setColumnStretch(8, 1);
    pencere_duzeni->addSpacing(10);
    auto* ust_sarici = new QHBoxLayout;
    ust_sarici->setContentsMargins(10, 0, 10, 0);
    ust_sarici->addWidget(ust_panel);
    pencere_duzeni->addLayout(ust_sarici);
    // The gap below the top panel is 10 plus 5.
    pencere_duzeni->addSpacing(10 + 5);

    // Middle panel: the data panel, later the preview to its right.
    orta_panel = new Cerceve(this, QStringLiteral("transparent"));
    orta_panel->setObjectName(QStringLiteral("orta_panel"));
    auto* orta = new QHBoxLayout(orta_panel);
    orta->setContentsMargins(10, 0, 10, 0);
    orta->setSpacing(0);
    sol_veri_panel = new KaydirmaliCerceve(orta_panel, QStringLiteral("ADET GİRİŞİ"));
    sol_veri_panel->setObjectName(QStringLiteral("sol_veri_panel"));
    sol_veri_panel->setMinimumWidth(400);
    // Label rows: pack pady 2 each.
    sol_veri_panel->icerik_duzeni()->setSpacing(4);
    sol_veri_panel->icerik_duzeni()->setContentsMargins(0, 2, 0, 2);
    orta->addSpacing(5);
    // A stretch factor of 1 lets the data panel take the width that the preview panel does not
    // claim.
    orta->addWidget(sol_veri_panel, 1);
    orta->addSpacing(5);
    // The middle panel is the only part of the window with a stretch factor, so it takes all the
    // extra height.
    pencere_duzeni->addWidget(orta_panel, 1);
    pencere_duzeni->addSpacing(5 + 10);

    // Question panel: the stem row, then the question rows.
    alt_panel = new KaydirmaliCerceve(this, QStringLiteral("ÇALIŞMA KAĞIDI SORULARI"), 0, 220);
    alt_panel->setObjectName(QStringLiteral("alt_panel"));
    auto* alt_sarici = new QHBoxLayout;
    alt_sarici->setContentsMargins(10, 0, 10, 0);
    alt_sarici->addWidget(alt_panel);
    pencere_duzeni->addLayout(alt_sarici);
    pencere_duzeni->addSpacing(10);

    auto* f_koku = new Cerceve(alt_panel->icerik(), QStringLiteral("transparent"));
    auto* koku = new QHBoxLayout(f_koku);
    koku->setContentsMargins(0, 5, 0, 5);
    koku->setSpacing(0);
    entry_soru_koku = new Giris(f_koku, 600, QStringLiteral("SORU KÖKÜ..."));
    entry_soru_koku->setObjectName(QStringLiteral("entry_soru_koku"));
    koku->addSpacing(5);
    koku->addWidget(entry_soru_koku);
    koku->addSpacing(10);
    auto* btn_ekle = yazisi_sigan(new Buton(f_koku, QStringLiteral("+ SORU EKLE"), {QStringLiteral("red"), {}, {}}, 100));
    btn_ekle->command([this] { yeni_soru_satiri(); });
    koku->addWidget(btn_ekle);
    koku->addStretch(1);
    alt_panel->icerik_duzeni()->addWidget(f_koku);

    // Question rows are added to this container's layout, below the stem row and inside the
    // scrolling question panel.
    soru_konteyner = new Cerceve(alt_panel->icerik(), QStringLiteral("transparent"));
    soru_konteyner->setObjectName(QStringLiteral("soru_konteyner"));
    auto* sorular = new QVBoxLayout(soru_konteyner);
    sorular->setContentsMargins(0, 0, 0, 0);
    sorular->setSpacing(0);
    alt_panel->icerik_duzeni()->addWidget(soru_konteyner);

    SoruSatiriAyarlari ayar;
    ayar.onek = QStringLiteral("Soru-");
    ayar.etiket_genislik = 80;
    ayar.etiket_sola = true;
    ayar.etiket_rengi = QStringLiteral("red");
    ayar.etiket_font = QStringLiteral("Arial");
    ayar.etiket_boyut = 12;
    ayar.etiket_kalin = true;
    ayar.yer_tutucu = QStringLiteral("Sorunuzu buraya yazın...");
    ayar.giris_genislik = 700;
    ayar.giris_rengi = QStringLiteral("blue");
    ayar.giris_genisler = true;
    ayar.sil_metni = QStringLiteral("✖");
    ayar.sil_rengi = QStringLiteral("#e74c3c");
    ayar.sil_uzerinde_rengi = QStringLiteral("#c0392b");
    ayar.sil_genislik = 35;
    ayar.sil_yukseklik = 28;
    // Created last, after the container and its layout exist; the "+ SORU EKLE" button and the
    // load both go through this helper.
    soru_satirlari_ = std::make_unique<SoruSatirlari>(soru_konteyner, sorular, ayar);
}

void SiklikTablosuTezgahi::satirlari_olustur() {
    // Rebuilding throws away every earlier row along with its typed count; the load fills the
    // counts again only after this call.
    sol_veri_panel->icerigi_temizle();
    veri_kontrolleri.clear();
    const QStringList etiketler = etiketleri_ayir(entry_veriler->text());
    for (const QString& etiket : etiketler) {
        // The widget set gives a frame the inner grey only when its master is a plain frame of
        // the theme's colour; a scrollable frame is not, so the rows keep the frame grey.
        auto* satir = new Cerceve(sol_veri_panel->icerik(), QString::fromLatin1(CERCEVE_RENGI));
        auto* adet = new Giris(satir, 120);
        etiket_satiri_kur(satir, etiket, QString(), {150, true, 10, true}, {{adet, 10}});
        sol_veri_panel->icerik_duzeni()->addWidget(satir);
        // The content panel is already visible when the rows are added later, so each new row must
        // be shown explicitly.
        satir->show();
        // The record keeps only the count entry; the preview, the save and the worksheet read the
        // label from the key and the count from this entry.
        veri_kontrolleri.ekle(etiket, SatirKaydi{adet});
    }
}

void SiklikTablosuTezgahi::tablo_onizle() {
    QList<OnizlemeSatiri> satirlar;
    for (const auto& [etiket, kayit] : veri_kontrolleri) satirlar.append({etiket, kayit.adet->text()});
    const QString preview_text =
        onizleme_metni(entry_baslik->text(), entry_sutun_sol->text(), entry_sutun_sag->text(), satirlar);

    // The first preview creates the side panel to the right of the data panel; later previews only
    // replace the label's text. The panel is never removed.
    if (!preview_label) {
        sag_panel = new Cerceve(orta_panel, QString::fromLatin1(CERCEVE_RENGI));  // master is transparent
        sag_panel->setObjectName(QStringLiteral("sag_panel"));
        sag_panel->setMinimumWidth(300);
        auto* sag = new QVBoxLayout(sag_panel);
        sag->setContentsMargins(10, 20, 10, 20);
        preview_label = new Etiket(sag_panel, preview_text);
        preview_label->setObjectName(QStringLiteral("preview_label"));
        // A fixed-width font keeps the code-point padding lined up in columns.
        preview_label->setFont(yazi_tipi(QStringLiteral("Courier New"), 13));
        preview_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sag->addWidget(preview_label, 0, Qt::AlignHCenter | Qt::AlignTop);
        sag->addStretch(1);
        // Relies on orta_panel's layout being the QHBoxLayout that arayuz_kur set on it.
        auto* orta = static_cast<QHBoxLayout*>(orta_panel->layout());
        orta->addSpacing(5);
        orta->addWidget(sag_panel);
        orta->addSpacing(5);
        sag_panel->show();
    } else {
        preview_label->setText(preview_text);
    }
}
