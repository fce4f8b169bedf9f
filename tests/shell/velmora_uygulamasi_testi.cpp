#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/tezgah.h"
#include "shell/velmora_uygulamasi.h"
#include "tests/destek/bugun.h"
#include "tests/destek/gecici_dizin.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace {

// A workbench stand-in whose steps fail on demand; counts its live windows.
struct Davranis {
    // The flags choose which step throws; yukleme and pdf count calls to load and to PDF creation.
    bool kurulumda_hata = false;
    bool yuklemede_hata = false;
    bool pdfte_hata = false;
    int yukleme = 0;
    int pdf = 0;
};

// Raised by each constructor and lowered by each destructor; reset in SetUp because it outlives a
// single test.
int canli_pencere = 0;

class DenemeTezgahi : public Tezgah {
public:
    DenemeTezgahi(AnaPencere* ana, Davranis& d) : Tezgah(ana), d_(d) {
        ++canli_pencere;
        if (d_.kurulumda_hata) {
            // A constructor that throws never runs its destructor, so the count is undone here
            // before throwing.
            --canli_pencere;
            throw std::runtime_error("kurulum bozuk");
        }
    }
    ~DenemeTezgahi() override { --canli_pencere; }
    void db_verilerini_yukle() override {
        ++d_.yukleme;
        if (d_.yuklemede_hata) throw std::runtime_error("no such table: SutunGrafik");
    }
    void pdf_olustur() override {
        ++d_.pdf;
        if (d_.pdfte_hata) throw std::runtime_error("yazılamadı");
    }

private:
    Davranis& d_;
};

class AnaPencereTesti : public GeciciDizinTesti {
protected:
    // One behaviour per registry entry, in menu order; the factories point into this array, so it
    // must outlive the app built in each test body.
    Davranis d[5];
    std::vector<TezgahKaydi> kayitlar() {
        const char* menu[] = {"Sütun Grafiği", "Sıklık Tablosu", "Çetele Tablosu", "Şekil Grafiği", "Nesne Grafiği"};
        const char* sinif[] = {"SutunGrafigiTezgahi", "SiklikTablosuTezgahi", "CeteleTablosuTezgahi",
                               "SekilGrafigiTezgahi", "NesneGrafigiTezgahi"};
        std::vector<TezgahKaydi> l;
        for (int i = 0; i < 5; ++i) {
            Davranis* di = &d[i];
            // The third field is false only for index 3 (Şekil Grafiği), matching the unprotected
            // entry of the real registry.
            l.push_back({QString::fromUtf8(menu[i]), sinif[i], i != 3,
                         [di](AnaPencere* a) -> Tezgah* { return new DenemeTezgahi(a, *di); }});
        }
        return l;
    }
    void SetUp() override {
        GeciciDizinTesti::SetUp();
        canli_pencere = 0;
    }
};

}  // namespace

TEST_F(AnaPencereTesti, BaslikBoyutButonlarVeDurumBandi) {
    BugunTarihi bugun(QStringLiteral("dd MM yyyy"));
    VelmoraUygulamasi app(kayitlar());
    bugun.bitti();
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Velmora v1.0 | ") + site_etiketi());
    EXPECT_EQ(app.size(), QSize(900, 600));
    EXPECT_EQ(app.baslik_etiketi->text(), QStringLiteral("VELMORA"));
    EXPECT_EQ(app.alt_etiket->text(), site_etiketi() + QStringLiteral("  |  Velmora v1.0  |  ") +
                                          bugun.icinde(app.alt_etiket->text()));
    EXPECT_TRUE(app.soru_hafizasi.kök.isEmpty());
    EXPECT_TRUE(app.soru_hafizasi.sorular.isEmpty());
    EXPECT_FALSE(app.db_yukle_aktif);

    const char* metinler[] = {"Sütun Grafiği", "Sıklık Tablosu", "Çetele Tablosu", "Şekil Grafiği",
                              "Nesne Grafiği", "DB Geri Yükle", "TOPLU PDF BAS"};
    const char* renkler[] = {"#3498db", "#e74c3c", "#f1c40f", "#9b59b6", "#e67e22", "#95a5a6", "#099369"};
    auto* izgara = qobject_cast<QGridLayout*>(app.buton_frame->layout());
    ASSERT_NE(izgara, nullptr);
    for (int i = 0; i < 7; ++i) {
        // Buttons fill a two-column grid row by row: i = 6 lands at row 3, column 0, leaving (3,
        // 1) empty.
        QLayoutItem* hucre = izgara->itemAtPosition(i / 2, i % 2);
        ASSERT_NE(hucre, nullptr) << i;
        auto* b = hucre->widget()->findChild<QPushButton*>();
        EXPECT_EQ(b->text(), QString::fromUtf8(metinler[i]));
        EXPECT_TRUE(b->styleSheet().contains(renkler[i])) << i;
        EXPECT_EQ(b->height(), 50);
    }
    EXPECT_EQ(izgara->itemAtPosition(3, 1), nullptr);
    EXPECT_EQ(app.alt_bant->height(), 40);
    EXPECT_EQ(app.alt_etiket->parentWidget(), app.alt_bant);
}

TEST_F(AnaPencereTesti, ToplubasimGeriYuklemedenOnceHicbirSeyYapmaz) {
    VelmoraUygulamasi app(kayitlar());
    CiktiYakala cikti;
    app.buton_islem("TOPLU PDF BAS");
    EXPECT_EQ(app.alt_etiket->text(), QStringLiteral("HATA: Önce DB Geri Yükle ile verileri geri getirmelisiniz!"));
    EXPECT_EQ(cikti.al(), "");
    for (const auto& di : d) EXPECT_EQ(di.pdf, 0);
    EXPECT_EQ(canli_pencere, 0);
}

TEST_F(AnaPencereTesti, GeriYuklemeIkiKezAyniDurum) {
    VelmoraUygulamasi app(kayitlar());
    for (int i = 0; i < 2; ++i) {
        app.buton_islem("DB Geri Yükle");
        EXPECT_TRUE(app.db_yukle_aktif);
        EXPECT_EQ(app.alt_etiket->text(), QStringLiteral("SİSTEM: Son kayıtlar hafızaya alındı. Tezgahları aç..."));
    }
    EXPECT_EQ(canli_pencere, 0);
}

TEST_F(AnaPencereTesti, AcilisYuklemeyiYalnizcaGeriYuklemeAcikkenCagirir) {
    VelmoraUygulamasi app(kayitlar());
    const QString once = app.alt_etiket->text();
    // Before the restore a window opens without loading; after it each click loads and opens a new
    // window, so the count reaches 1 and then 3, with two loads.
    app.buton_islem("Sütun Grafiği");
    EXPECT_EQ(d[0].yukleme, 0);
    EXPECT_EQ(canli_pencere, 1);
    app.buton_islem("DB Geri Yükle");
    app.buton_islem("Sütun Grafiği");
    app.buton_islem("Sütun Grafiği");
    EXPECT_EQ(d[0].yukleme, 2);
    EXPECT_EQ(canli_pencere, 3);  // independent windows, none replaced
    // An unknown name opens nothing.
    app.buton_islem("Bilinmeyen");
    EXPECT_EQ(canli_pencere, 3);
}

TEST_F(AnaPencereTesti, KorunanAcilisHatasiTekSatirYazarPencereAcikKalir) {
    VelmoraUygulamasi app(kayitlar());
    app.buton_islem("DB Geri Yükle");
    d[0].yuklemede_hata = true;
    d[4].kurulumda_hata = true;
    CiktiYakala cikti;
    app.buton_islem("Sütun Grafiği");
    app.buton_islem("Nesne Grafiği");
    // Each failure gives one line "<menu> Hatası: <message>"; the Sütun window survives its failed
    // load, while the Nesne constructor already undid its count.
    EXPECT_EQ(cikti.al(), "Sütun Grafiği Hatası: no such table: SutunGrafik\nNesne Grafiği Hatası: kurulum bozuk\n");
    EXPECT_EQ(canli_pencere, 1);  // the bar chart window stays, empty
    EXPECT_EQ(app.alt_etiket->text(), QStringLiteral("SİSTEM: Son kayıtlar hafızaya alındı. Tezgahları aç..."));
}

TEST_F(AnaPencereTesti, SekilAcilisiKorunmazHataCagiranaGecer) {
    VelmoraUygulamasi app(kayitlar());
    d[3].kurulumda_hata = true;
    CiktiYakala cikti;
    // Without protection the constructor's exception leaves buton_islem and nothing is printed.
    EXPECT_THROW(app.buton_islem("Şekil Grafiği"), std::runtime_error);
    EXPECT_EQ(cikti.al(), "");
}

TEST_F(AnaPencereTesti, TopluBasimHatalardaDevamEderPencereBirakmazHatalariBildirir) {
    VelmoraUygulamasi app(kayitlar());
    app.buton_islem("DB Geri Yükle");
    d[0].kurulumda_hata = true;
    d[2].yuklemede_hata = true;
    d[4].pdfte_hata = true;
    CiktiYakala cikti;
    app.buton_islem("TOPLU PDF BAS");
    EXPECT_EQ(cikti.al(),
              "Toplu basımda hata: SutunGrafigiTezgahi -> kurulum bozuk\n"
              "Toplu basımda hata: CeteleTablosuTezgahi -> no such table: SutunGrafik\n"
              "Toplu basımda hata: NesneGrafigiTezgahi -> yazılamadı\n");
    // Each failure is logged with the class name and the loop goes on. Çetele's load failed, so
    // its PDF step never ran, and the status lists the failed menu names in registry order.
    EXPECT_EQ(d[1].pdf, 1);
    EXPECT_EQ(d[3].pdf, 1);
    EXPECT_EQ(d[2].pdf, 0);
    // Every window made for printing is gone afterwards, failed or not.
    EXPECT_EQ(canli_pencere, 0);
    EXPECT_EQ(app.alt_etiket->text(),
              QStringLiteral("HATA: Bazı PDF'ler oluşturulamadı: Sütun Grafiği, Çetele Tablosu, Nesne Grafiği"));
}

TEST_F(AnaPencereTesti, TopluBasimBasariliysaBasariMetni) {
    VelmoraUygulamasi app(kayitlar());
    app.buton_islem("DB Geri Yükle");
    CiktiYakala cikti;
    app.buton_islem("TOPLU PDF BAS");
    EXPECT_EQ(cikti.al(), "");
    for (const auto& di : d) {
        EXPECT_EQ(di.yukleme, 1);
        EXPECT_EQ(di.pdf, 1);
    }
    EXPECT_EQ(canli_pencere, 0);
    EXPECT_EQ(app.alt_etiket->text(), QStringLiteral("BAŞARILI: Tüm PDF'ler 'Çıktılar' klasörüne gönderildi."));
}

TEST_F(AnaPencereTesti, MenuButonuKomutKorumasindanGecer) {
    VelmoraUygulamasi app(kayitlar());
    d[3].kurulumda_hata = true;
    CiktiYakala hata(true);
    QPushButton* sekil = nullptr;
    // The button is found by its text; its click goes through the command guard, which catches the
    // exception and writes it to the capture.
    for (auto* b : app.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Şekil Grafiği")) sekil = b;
    ASSERT_NE(sekil, nullptr);
    sekil->click();  // the exception must not escape the click
    EXPECT_NE(hata.al().find("kurulum bozuk"), std::string::npos);
    EXPECT_EQ(canli_pencere, 0);
}
