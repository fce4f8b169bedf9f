/*
 * Builds the main window: a title, a two-column grid of seven command buttons and a footer band
 * used as the status line. Five buttons open workbenches through the registry entry with the same
 * menu text, one only turns on loading of stored data for later openings, and one prints PDFs for
 * every built workbench in a batch. Opening a workbench or running the batch both need the "DB
 * Geri Yükle" flag for data: windows opened after it load stored data, and the batch refuses to
 * run without it.
 */
#include "shell/velmora_uygulamasi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/komut.h"
#include "common/tezgah.h"
#include "platform/pencere_stili.h"

#include <QDate>
#include <QGridLayout>
#include <QVBoxLayout>

#include <exception>

namespace {

struct MenuButonu {
    const char* metin;
    const char* renk;
};

// The first five texts must equal the registry's menu names; the last two are handled by
// `buton_islem` itself.
const MenuButonu MENU[] = {
    {"Sütun Grafiği", "#3498db"},  {"Sıklık Tablosu", "#e74c3c"}, {"Çetele Tablosu", "#f1c40f"},
    {"Şekil Grafiği", "#9b59b6"},  {"Nesne Grafiği", "#e67e22"},  {"DB Geri Yükle", "#95a5a6"},
    {"TOPLU PDF BAS", "#099369"},
};

// Rethrows the stored exception only to read its message.
QString hata_metni(const std::exception_ptr& p) {
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("bilinmeyen hata");
    }
}

}  // namespace

VelmoraUygulamasi::VelmoraUygulamasi(std::vector<TezgahKaydi> kayitlar) : kayitlar_(std::move(kayitlar)) {
    setObjectName("app");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velmora v1.0 | ") + site_etiketi());
    resize(900, 600);
    apply_style(this, QStringLiteral("light"));

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    baslik_etiketi = new Etiket(this, QStringLiteral("VELMORA"));
    baslik_etiketi->setObjectName("baslik_etiketi");
    baslik_etiketi->setFont(yazi_tipi({}, 24, true));
    duzen->addSpacing(20);
    duzen->addWidget(baslik_etiketi, 0, Qt::AlignHCenter);
    duzen->addSpacing(20);

    buton_frame = new Cerceve(this);
    buton_frame->setObjectName("buton_frame");
    auto* izgara = new QGridLayout(buton_frame);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setHorizontalSpacing(0);
    izgara->setVerticalSpacing(0);
    izgara->setColumnStretch(0, 1);
    izgara->setColumnStretch(1, 1);
    // Seven buttons fill grid rows 0 to 3 (row 3 holds only the left cell), so the empty row 4
    // takes all spare height and keeps the buttons at the top.
    izgara->setRowStretch(4, 1);  // rows without weight keep to the top, as a grid does
    int i = 0;
    for (const MenuButonu& m : MENU) {
        const QString metin = QString::fromUtf8(m.metin);
        auto* b = new Buton(buton_frame, metin, {QString::fromLatin1(m.renk), {}, {}}, 140, 50);
        b->setObjectName(QStringLiteral("menu_") + QString::number(i));
        b->setFont(yazi_tipi({}, 16, true));
        b->genislige_yay();
        // The button's text is the command's key, so renaming a button breaks its command unless
        // the matching entry is renamed too.
        b->command([this, metin] { buton_islem(metin); });
        // padx 20 / pady 15 around each cell
        auto* hucre = new QWidget(buton_frame);
        auto* h = new QVBoxLayout(hucre);
        h->setContentsMargins(20, 15, 20, 15);
        h->addWidget(b);
        // For example, button 5 goes to row 2, column 1.
        izgara->addWidget(hucre, i / 2, i % 2);
        ++i;
    }
    auto* dis = new QVBoxLayout();
    dis->setContentsMargins(40, 20, 40, 20);
    dis->addWidget(buton_frame);
    duzen->addLayout(dis, 1);

    alt_bant = new Cerceve(this, QString::fromLatin1(FAV_COLOR), 0);
    alt_bant->setObjectName("alt_bant");
    alt_bant->setFixedHeight(40);
    // The label is placed, not packed: centred in the band whatever its text.
    auto* bant_duzeni = new QVBoxLayout(alt_bant);
    bant_duzeni->setContentsMargins(0, 0, 0, 0);
    alt_etiket->setParent(alt_bant);
    alt_etiket->setObjectName("alt_etiket");
    alt_etiket->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    alt_etiket->setAlignment(Qt::AlignCenter);
    alt_etiket->setText(site_etiketi() + QStringLiteral("  |  Velmora v1.0  |  ") +
                        QDate::currentDate().toString(QStringLiteral("dd MM yyyy")));
    bant_duzeni->addWidget(alt_etiket, 0, Qt::AlignCenter);
    alt_etiket->show();
    duzen->addWidget(alt_bant);
}

const TezgahKaydi* VelmoraUygulamasi::kayit_bul(const QString& menu_adi) const {
    for (const auto& k : kayitlar_)
        if (k.menu_adi == menu_adi) return &k;
    return nullptr;
}

void VelmoraUygulamasi::buton_islem(const QString& islem_adi) {
    if (islem_adi == QStringLiteral("DB Geri Yükle")) {
        // Only the flag is set; each workbench opened from now on loads its own stored data.
        db_yukle_aktif = true;
        alt_etiket->setText(QStringLiteral("SİSTEM: Son kayıtlar hafızaya alındı. Tezgahları aç..."));
        return;
    }
    if (islem_adi == QStringLiteral("TOPLU PDF BAS")) {
        toplu_pdf_bas();
        return;
    }
    const TezgahKaydi* k = kayit_bul(islem_adi);
    // A button with no registry entry, or one whose workbench is not built, does nothing.
    if (!k || !k->uret) return;
    const auto ac = [this, k] {
        Tezgah* pencere = k->uret(this);
        pencere->show();
        // The window is shown before its data is loaded, so a failed load still leaves it open.
        if (db_yukle_aktif) pencere->db_verilerini_yukle();
    };
    if (!k->korumali) {
        // An exception here travels on to the application's event guard, which reports it.
        ac();  // an error here is left to the command guard's report
        return;
    }
    try {
        ac();
    } catch (...) {
        // A failure while loading leaves the already-shown window open.
        satir_yaz(k->menu_adi + QStringLiteral(" Hatası: ") + hata_metni(std::current_exception()));
    }
}

void VelmoraUygulamasi::toplu_pdf_bas() {
    // The batch needs stored data, so without the flag it only reports and stops.
    if (!db_yukle_aktif) {
        alt_etiket->setText(QStringLiteral("HATA: Önce DB Geri Yükle ile verileri geri getirmelisiniz!"));
        return;
    }
    alt_etiket->setText(QStringLiteral("SİSTEM: Tüm tezgahlar için PDF'ler hazırlanıyor..."));
    // Repainted at once because the batch loop below blocks the event loop until it is done.
    alt_etiket->repaint();
    QStringList basarisiz;
    for (const TezgahKaydi& k : kayitlar_) {
        // Workbenches left out of the build are skipped without being reported as failures.
        if (!k.uret) continue;
        Tezgah* pencere = nullptr;
        try {
            // Made hidden: the user never sees the batch's windows.
            pencere = k.uret(this);
            pencere->withdraw();
            pencere->db_verilerini_yukle();
            pencere->pdf_olustur();
            Tezgah* p = pencere;
            // Cleared before `destroy`, so the handler below never destroys a window a second
            // time.
            pencere = nullptr;
            p->destroy();
        } catch (...) {
            satir_yaz(QStringLiteral("Toplu basımda hata: ") + k.sinif_adi + QStringLiteral(" -> ") +
                      hata_metni(std::current_exception()));
            // A window is destroyed here only if it was made and not yet handed to `destroy`; a
            // failed factory leaves nothing to clean up.
            if (pencere) pencere->destroy();
            basarisiz << k.menu_adi;
        }
    }
    // One workbench's failure never stops the others; the footer lists the menu names of every
    // workbench that failed.
    if (basarisiz.isEmpty())
        alt_etiket->setText(QStringLiteral("BAŞARILI: Tüm PDF'ler 'Çıktılar' klasörüne gönderildi."));
    else
        alt_etiket->setText(QStringLiteral("HATA: Bazı PDF'ler oluşturulamadı: ") + basarisiz.join(QStringLiteral(", ")));
}
