// The program as a teacher meets it: entries saved in the five workbenches, restored through the
// main window, and printed in one batch; then the same with nothing stored.

#include "tests/uctan_uca/uctan_uca_yardim.h"

#include "common/ayarlar.h"

#include <QChildEvent>
#include <QLabel>
#include <QFile>
#include <QLineEdit>

namespace {

// Records the status text at the moment each window of the main window is created.
class PencereGozcusu : public QObject {
public:
    explicit PencereGozcusu(VelmoraUygulamasi* app) : app_(app) { app->installEventFilter(this); }
    ~PencereGozcusu() override { app_->removeEventFilter(this); }
    QStringList durumlar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == app_ && e->type() == QEvent::ChildAdded) {
            auto* c = static_cast<QChildEvent*>(e);
            if (c->child()->isWidgetType()) durumlar << app_->alt_etiket->text();
        }
        return false;
    }

private:
    VelmoraUygulamasi* app_;
};

const QString BASARILI = QStringLiteral("BAŞARILI: Tüm PDF'ler 'Çıktılar' klasörüne gönderildi.");
const QString HAZIRLANIYOR = QStringLiteral("SİSTEM: Tüm tezgahlar için PDF'ler hazırlanıyor...");
const QString GERI_YUKLENDI = QStringLiteral("SİSTEM: Son kayıtlar hafızaya alındı. Tezgahları aç...");
const QString ONCE_GERI_YUKLE = QStringLiteral("HATA: Önce DB Geri Yükle ile verileri geri getirmelisiniz!");

// The one worksheet of a batch whose name starts with `onek`.
QString tek_pdf(const QStringList& dosyalar, const QString& onek) {
    QStringList l;
    for (const QString& d : dosyalar)
        if (d.startsWith(onek)) l << d;
    EXPECT_EQ(l.size(), 1) << onek.toStdString() << ": " << dosyalar.join(", ").toStdString();
    return l.value(0);
}

// What the worksheet of each workbench must carry for its entry, besides the stem and questions.
QStringList beklenen_metinler(int i, const TezgahVerisi& v) {
    const char* konu[] = {"KONU: SÜTUN GRAFİĞİ", "KONU: SIKLIK TABLOSU", "KONU: ÇETELE TABLOSU", "Konu: ŞEKİL GRAFİĞİ",
                          "Konu: Nesne Grafiği"};
    QStringList l{v.kok, QString::fromUtf8(konu[i]), QStringLiteral("Sayfa: 1")};
    for (int k = 0; k < v.sorular.size(); ++k)
        l << QStringLiteral("Soru-%1:").arg(k + 1) << v.sorular[k];
    switch (i) {
        case 0: l << QStringLiteral("Grafik:") << v.baslik; break;
        case 1:
        case 2:
            l << QStringLiteral("Tablo:") << v.sol << v.sag;
            for (const QString& e : v.etiketler) l << e;
            l << v.baslik + (i == 1 ? QStringLiteral(" Sıklık Tablosu") : QStringLiteral(" Çetele Tablosu"));
            break;
        default: break;
    }
    if (i == 1)
        for (const QString& a : v.adetler) l << a;
    return l;
}

class UctanUca : public UctanUcaTesti {
protected:
    std::vector<TezgahVerisi> veriler = ornek_veriler();
    void SetUp() override {
        UctanUcaTesti::SetUp();
        // Pictures as a teacher keeps them: a folder and file names with blanks and Turkish letters.
        ASSERT_TRUE(QDir().mkdir(yol("Öğretmen Resimleri")));
        resim_yaz(yol("Öğretmen Resimleri/top şekli.png"), 64, 64, "#2980b9");
        resim_yaz(yol("Öğretmen Resimleri/bebek (1).png"), 40, 80, "#c0392b");
        veriler[4].resimler = {yol("Öğretmen Resimleri/top şekli.png"), yol("Öğretmen Resimleri/bebek (1).png")};
    }
};

}  // namespace

TEST_F(UctanUca, KaydetGeriYukleVeTopluBasim) {
    // Restore off: every workbench opens empty (the frequency table fills itself, but nothing is
    // stored yet) and saves its entry.
    const auto& s = suruculer();
    for (int i = 0; i < 5; ++i) {
        CiktiYakala cikti;
        Tezgah* t = kaydet(s[i], veriler[i]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(cikti.al(), "") << s[i].menu;
        EXPECT_TRUE(t->isVisible());
    }
    EXPECT_TRUE(pdfler().isEmpty());

    // The batch before the restore switch prints nothing.
    menu(QStringLiteral("TOPLU PDF BAS"));
    EXPECT_EQ(durum(), ONCE_GERI_YUKLE);
    EXPECT_FALSE(QDir(QStringLiteral("Çıktılar")).exists());

    menu(QStringLiteral("DB Geri Yükle"));
    EXPECT_EQ(durum(), GERI_YUKLENDI);

    // Every workbench opened now shows its saved entry.
    std::vector<Tezgah*> acik_pencereler;
    for (int i = 0; i < 5; ++i) {
        CiktiYakala cikti;
        Tezgah* t = ac(s[i]);
        ASSERT_NE(t, nullptr) << s[i].menu;
        acik_pencereler.push_back(t);
        EXPECT_EQ(cikti.al(), "") << s[i].menu;
        const TezgahVerisi g = s[i].oku(t);
        EXPECT_EQ(g.baslik, veriler[i].baslik) << s[i].menu;
        EXPECT_EQ(g.sol, veriler[i].sol) << s[i].menu;
        EXPECT_EQ(g.sag, veriler[i].sag) << s[i].menu;
        EXPECT_EQ(g.birim, veriler[i].birim) << s[i].menu;
        EXPECT_EQ(g.etiketler, veriler[i].etiketler) << s[i].menu;
        EXPECT_EQ(g.adetler, veriler[i].adetler) << s[i].menu;
        EXPECT_EQ(g.resimler, veriler[i].resimler) << s[i].menu;
        EXPECT_EQ(g.kok, veriler[i].kok) << s[i].menu;
        EXPECT_EQ(g.sorular, veriler[i].sorular) << s[i].menu;
    }

    // What is typed and not saved does not reach the batch, and the batch leaves open windows as
    // they are.
    auto* yazilan = acik_pencereler[0]->findChild<QLineEdit*>(QStringLiteral("entry_baslik"));
    ASSERT_NE(yazilan, nullptr);
    yeniden_yaz(yazilan, QStringLiteral("Kaydedilmemiş Başlık"));
    QStringList pencere_basliklari;
    for (Tezgah* t : acik_pencereler) pencere_basliklari << t->windowTitle();

    const int acik = acik_tezgah_sayisi();
    std::string satirlar;
    QStringList batch_durumlari;
    {
        PencereGozcusu gozcu(app);
        CiktiYakala cikti;
        menu(QStringLiteral("TOPLU PDF BAS"));
        satirlar = cikti.al();
        batch_durumlari = gozcu.durumlar;
    }
    // One window per step, each made while the status says the batch is running.
    EXPECT_EQ(batch_durumlari, QStringList(5, HAZIRLANIYOR));
    EXPECT_EQ(durum(), BASARILI);
    EXPECT_EQ(yazilan->text(), QStringLiteral("Kaydedilmemiş Başlık"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(acik_pencereler[i]->windowTitle(), pencere_basliklari[i]);
    EXPECT_EQ(satirlar.find("Toplu basımda hata"), std::string::npos) << satirlar;
    EXPECT_EQ(acik_tezgah_sayisi(), acik) << "a batch window outlived its step";

    const QStringList dosyalar = pdfler();
    EXPECT_EQ(dosyalar.size(), 5) << dosyalar.join(", ").toStdString();
    for (int i = 0; i < 5; ++i) {
        const QString d = tek_pdf(dosyalar, s[i].dosya_oneki);
        if (d.isEmpty()) continue;
        const QString metin = pdf_metni(d);
        EXPECT_FALSE(metin.contains(QStringLiteral("Kaydedilmemiş"))) << d;
        for (const QString& beklenen : beklenen_metinler(i, veriler[i]))
            EXPECT_TRUE(metin.contains(beklenen)) << d << " lacks \"" << beklenen << "\"\n" << metin;
        // Each worksheet carries its own entry, not another workbench's.
        for (int j = 0; j < 5; ++j) {
            if (j == i) continue;
            EXPECT_FALSE(metin.contains(veriler[j].kok)) << d << " shows " << veriler[j].kok;
        }
    }
    for (const char* gecici : {"temp_sutun_final.png", "temp_grafik.png", "temp_nesne_grafik.png"})
        EXPECT_FALSE(QFile::exists(gecici)) << gecici;
}

TEST_F(UctanUca, BosVeritabaniIleGeriYukleVeTopluBasim) {
    menu(QStringLiteral("DB Geri Yükle"));
    EXPECT_EQ(durum(), GERI_YUKLENDI);

    // Opening with the restore switch on while nothing is stored: the bar chart names the
    // missing table, the tally table reports its own failed load, the others open empty.
    const auto& s = suruculer();
    const std::string beklenen_satir[5] = {"Sütun Grafiği Hatası: no such table: SutunGrafik\n", "",
                                           "Yükleme hatası: no such table: CeteleTablo\n", "", ""};
    for (int i = 0; i < 5; ++i) {
        CiktiYakala cikti;
        Tezgah* t = ac(s[i]);
        ASSERT_NE(t, nullptr) << s[i].menu;
        EXPECT_EQ(cikti.al(), beklenen_satir[i]) << s[i].menu;
        EXPECT_TRUE(t->isVisible()) << s[i].menu;
        const TezgahVerisi g = s[i].oku(t);
        EXPECT_TRUE(g.baslik.isEmpty() && g.etiketler.isEmpty() && g.sorular.isEmpty()) << s[i].menu;
    }
    EXPECT_EQ(durum(), GERI_YUKLENDI) << "opening a workbench sets no status";

    const int acik = acik_tezgah_sayisi();
    std::string satirlar;
    {
        CiktiYakala cikti;
        menu(QStringLiteral("TOPLU PDF BAS"));
        satirlar = cikti.al();
    }
    // Only the bar chart step fails: its load finds no table. The others print their empty
    // windows' worksheets.
    EXPECT_EQ(satirlar,
              "Toplu basımda hata: SutunGrafigiTezgahi -> no such table: SutunGrafik\n"
              "Yükleme hatası: no such table: CeteleTablo\n");
    EXPECT_EQ(durum(), QStringLiteral("HATA: Bazı PDF'ler oluşturulamadı: Sütun Grafiği"));
    EXPECT_EQ(acik_tezgah_sayisi(), acik);

    const QStringList dosyalar = pdfler();
    EXPECT_EQ(dosyalar.size(), 4) << dosyalar.join(", ").toStdString();
    const char* varsayilan_kok[5] = {nullptr, "Aşağıdaki soruları tabloya göre cevaplayalım.",
                                     "Aşağıdaki soruları tabloya göre cevaplayalım.",
                                     "Aşağıdaki soruları yukarıdaki grafiğe göre cevaplayalım.",
                                     "Aşağıdaki soruları tabloya göre cevaplayalım."};
    for (int i = 1; i < 5; ++i) {
        const QString d = tek_pdf(dosyalar, s[i].dosya_oneki);
        if (d.isEmpty()) continue;
        const QString metin = pdf_metni(d);
        EXPECT_TRUE(metin.contains(QString::fromUtf8(varsayilan_kok[i]))) << d << "\n" << metin;
        EXPECT_FALSE(metin.contains(QStringLiteral("Soru-1"))) << d;
    }
    for (const QString& d : dosyalar) EXPECT_FALSE(d.startsWith(s[0].dosya_oneki)) << d;

    // The program goes on: a bar chart entry saved now (in a window that opened empty, with its
    // line) is printed by the next batch.
    {
        CiktiYakala cikti;
        Tezgah* t = kaydet(s[0], veriler[0]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(cikti.al(), beklenen_satir[0]);
    }
    {
        CiktiYakala cikti;
        menu(QStringLiteral("TOPLU PDF BAS"));
        EXPECT_EQ(cikti.al(), "Yükleme hatası: no such table: CeteleTablo\n");
    }
    EXPECT_EQ(durum(), BASARILI);
}

TEST_F(UctanUca, SorularBirTezgahtanDigerineHafizaIleGecer) {
    // Copy in the bar chart, paste in the picture chart, save there, restore and print it.
    const auto& s = suruculer();
    Tezgah* sutun = ac(s[0]);
    ASSERT_NE(sutun, nullptr);
    s[0].doldur(sutun, veriler[0]);
    bas(sutun, QStringLiteral("SORULARI KOPYALA"));
    EXPECT_TRUE(durum().startsWith(QStringLiteral("SİSTEM: ")));
    sutun->close();

    Tezgah* nesne = ac(s[4]);
    ASSERT_NE(nesne, nullptr);
    bas(nesne, QStringLiteral("Hafızadan Getir"));
    EXPECT_EQ(s[4].oku(nesne).sorular, veriler[0].sorular);
    EXPECT_EQ(s[4].oku(nesne).kok, veriler[0].kok);
    bas(nesne, s[4].kaydet_butonu);

    menu(QStringLiteral("DB Geri Yükle"));
    Tezgah* geri = ac(s[4]);
    ASSERT_NE(geri, nullptr);
    EXPECT_EQ(s[4].oku(geri).sorular, veriler[0].sorular);
    bas(geri, s[4].pdf_butonu);
    EXPECT_TRUE(geri->windowTitle().startsWith(s[4].pdf_basligi)) << geri->windowTitle();
    const QString d = tek_pdf(pdfler(), s[4].dosya_oneki);
    ASSERT_FALSE(d.isEmpty());
    const QString metin = pdf_metni(d);
    EXPECT_TRUE(metin.contains(veriler[0].sorular[1])) << metin;
    EXPECT_EQ(geri->windowTitle(), s[4].pdf_basligi + d);
}
