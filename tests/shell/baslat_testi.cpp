#include "shell/baslat.h"
#include "common/arayuz.h"
#include "common/ceviriler.h"
#include "common/grafik_db.h"
#include "shell/velmora_uygulamasi.h"
#include "tests/destek/gecici_dizin.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>

using Baslatma = GeciciDizinTesti;

TEST_F(Baslatma, AnaPencereKapaninca0DonerVeritabaniOlusur) {
    bool goruldu = false;
    const int kod = program_calistir(*qApp, 0, [&](VelmoraUygulamasi& app) {
        goruldu = app.isVisible();
        QTimer::singleShot(0, &app, [&app] { app.close(); });
    });
    EXPECT_EQ(kod, 0);
    EXPECT_TRUE(goruldu);
    EXPECT_TRUE(QFileInfo::exists("grafik_verileri.db"));
    ASSERT_TRUE(db_servis);
    EXPECT_FALSE(db_servis->son_kaydi_getir("SekilGrafigi").has_value());
    db_servis.reset();
}

TEST_F(Baslatma, VeritabaniAcilamazsaDurum1RaporVeAnaPencereYok) {
    // A folder in the database's place cannot be opened, whoever runs the test.
    ASSERT_TRUE(QDir().mkdir("grafik_verileri.db"));
    bool ana_pencere = false;
    CiktiYakala hata(true);
    const int kod = program_calistir(*qApp, 0, [&](VelmoraUygulamasi&) { ana_pencere = true; });
    EXPECT_EQ(kod, 1);
    EXPECT_FALSE(ana_pencere);
    const std::string rapor = hata.al();
    EXPECT_NE(rapor.find("unable to open database file"), std::string::npos) << rapor;
    // The kind in words, as the class is named.
    EXPECT_NE(rapor.find(": VeritabaniHatasi: "), std::string::npos) << rapor;
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
    db_servis.reset();
}

namespace {

// A PNG file of exactly `bayt` bytes (the bytes past its end are what a reader skips), last
// changed at `zaman`.
void png_yaz(const QString& ad, qint64 bayt, const QDateTime& zaman) {
    QImage resim(1, 1, QImage::Format_ARGB32);
    resim.fill(Qt::red);
    ASSERT_TRUE(resim.save(ad, "PNG"));
    QFile f(ad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_LT(f.size(), bayt);
    ASSERT_TRUE(f.resize(bayt));
    ASSERT_TRUE(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

// Starts the program, opens the picture chooser from the row "Elma"'s "Resim Seç" and runs
// `icinde` while it is open (closing it after, if still open), then `sonra` in the window. Returns
// the row's picture.
std::optional<QString> secici_ile(const std::function<void(QFileDialog&)>& icinde,
                                  const std::function<void(NesneGrafigiTezgahi&)>& sonra = {}) {
    std::optional<QString> secilen;
    const int kod = program_calistir(*qApp, 0, [&](VelmoraUygulamasi& app) {
        for (QPushButton* b : app.buton_frame->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Nesne Grafiği")) b->click();
        NesneGrafigiTezgahi* nesne = nullptr;
        for (QWidget* w : app.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (auto* n = dynamic_cast<NesneGrafigiTezgahi*>(w)) nesne = n;
        ASSERT_NE(nesne, nullptr);
        nesne->entry_veriler->setText(QStringLiteral("Elma"));
        nesne->nesne_satirlarini_olustur();
        // Runs inside the chooser's own event loop, once it is open.
        QTimer::singleShot(0, &app, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            EXPECT_NE(d, nullptr) << "no picture chooser open";
            if (!d) return;
            // It opens where the last chooser of the session was left.
            d->setDirectory(QDir::currentPath());
            icinde(*d);
            if (d->isVisible()) d->reject();
        });
        nesne->veri_kontrolleri.bul(QStringLiteral("Elma"))->buton->click();
        secilen = nesne->veri_kontrolleri.bul(QStringLiteral("Elma"))->resim_yolu;
        if (sonra) sonra(*nesne);
        QTimer::singleShot(0, &app, [&app] { app.close(); });
    });
    EXPECT_EQ(kod, 0);
    // The next case starts with Qt's texts as the test main left them.
    delete qt_cevirilerini_yukle();
    db_servis.reset();
    return secilen;
}

// The chooser's list as it shows it, a row of four column texts per entry name, once the entries
// named are there with their kinds (the file model fills the list in a thread of its own).
QMap<QString, QStringList> liste_yazilari(QFileDialog& d, const QStringList& adlar) {
    QMap<QString, QStringList> satirlar;
    auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!liste) return satirlar;
    QTest::qWaitFor(
        [&] {
            satirlar.clear();
            const QAbstractItemModel* m = liste->model();
            for (int r = 0; r < m->rowCount(liste->rootIndex()); ++r) {
                QStringList yazilar;
                for (int c = 0; c < 4; ++c) yazilar << m->index(r, c, liste->rootIndex()).data().toString();
                satirlar.insert(yazilar.first(), yazilar);
            }
            for (const QString& ad : adlar)
                if (satirlar.value(ad).value(2).isEmpty()) return false;
            return true;
        },
        10000);
    return satirlar;
}

}  // namespace

// After start-up Qt's own texts are Turkish: the picture chooser that a label row's "Resim Seç"
// opens shows its captions and buttons in Turkish, and so does a line edit's context menu. What a
// file says for a report stays as the system words it.
TEST_F(Baslatma, QtYazilariTurkceDosyaHatalariSisteminSozuyle) {
    QStringList diyalog_yazilari;
    QStringList menu_yazilari;
    QString dosya_hatasi;
    const std::optional<QString> secilen = secici_ile(
        [&](QFileDialog& d) {
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->isVisible()) diyalog_yazilari << l->text();
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->isVisible()) diyalog_yazilari << b->text();
        },
        [&](NesneGrafigiTezgahi& nesne) {
            std::unique_ptr<QMenu> menu(nesne.entry_veriler->createStandardContextMenu());
            for (QAction* a : menu->actions()) menu_yazilari << a->text().section(QLatin1Char('\t'), 0, 0);
            QFile yok(QStringLiteral("yok/resim.png"));
            EXPECT_FALSE(yok.open(QIODevice::ReadOnly));
            dosya_hatasi = yok.errorString();
        });
    // Closed without a choice: the row has no picture.
    EXPECT_FALSE(secilen.has_value());
    for (const char* yazi : {"Arama konumu:", "Dosya a&dı:", "Dosyaların türü:", "&Aç", "İptal"})
        EXPECT_TRUE(diyalog_yazilari.contains(QString::fromUtf8(yazi))) << yazi << " not in " << diyalog_yazilari.join('|').toStdString();
    for (const char* yazi : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"})
        EXPECT_FALSE(diyalog_yazilari.contains(QString::fromUtf8(yazi))) << yazi;
    for (const char* yazi : {"&Geri al", "Ke&s", "&Kopyala", "Ya&pıştır", "Sil", "Tümünü Seç"})
        EXPECT_TRUE(menu_yazilari.contains(QString::fromUtf8(yazi))) << yazi << " not in " << menu_yazilari.join('|').toStdString();
    EXPECT_EQ(dosya_hatasi.toStdString(), "No such file or directory");
}

// The list of the picture chooser in Turkish, whatever the system's locale: a folder's kind, a
// file's size, date and kind. Run under both locales by the case below.
TEST_F(Baslatma, ResimSeciciListesiTurkce) {
    // Under the case below, the locale it asked for must be the one in force.
    if (qEnvironmentVariableIsSet("VELMORA_SECICI_YEREL"))
        ASSERT_EQ(QLocale::system().name(), qEnvironmentVariable("VELMORA_SECICI_YEREL"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Meyveler")));
    png_yaz(QStringLiteral("elma.png"), 136, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)));
    png_yaz(QStringLiteral("armut.png"), 6850, QDateTime(QDate(2025, 12, 18), QTime(21, 45)));
    QFile not_dosyasi(QStringLiteral("notlar.txt"));
    ASSERT_TRUE(not_dosyasi.open(QIODevice::WriteOnly));
    not_dosyasi.close();

    QMap<QString, QStringList> satirlar;
    int tur_genisligi = 0, tur_gereken = 0;
    secici_ile([&](QFileDialog& d) {
        satirlar =
            liste_yazilari(d, {QStringLiteral("Meyveler"), QStringLiteral("elma.png"), QStringLiteral("armut.png")});
        if (auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            tur_genisligi = liste->header()->sectionSize(2);
            tur_gereken = static_cast<QAbstractItemView*>(liste)->sizeHintForColumn(2);
        }
    });
    // A kind shows whole, not cut to "PN…sü".
    EXPECT_GT(tur_gereken, 0);
    EXPECT_GE(tur_genisligi, tur_gereken);

    // name -> size, kind, date
    const struct {
        const char* ad;
        const char* boyut;
        const char* tur;
        const char* tarih;
    } beklenen[] = {
        {"Meyveler", "", "Klasör", nullptr},
        {"elma.png", "136 bayt", "PNG görüntüsü", "5.03.2024 09:07"},
        {"armut.png", "6,69 KiB", "PNG görüntüsü", "18.12.2025 21:45"},
    };
    const QString hepsi = [&] {
        QStringList l;
        for (const QStringList& s : satirlar) l << s.join(QLatin1Char('|'));
        return l.join(QLatin1Char('\n'));
    }();
    for (const auto& b : beklenen) {
        ASSERT_TRUE(satirlar.contains(QLatin1String(b.ad))) << b.ad << " not in\n" << hepsi.toStdString();
        const QStringList s = satirlar.value(QLatin1String(b.ad));
        EXPECT_EQ(s[1].toStdString(), b.boyut) << b.ad;
        EXPECT_EQ(s[2].toStdString(), b.tur) << b.ad;
        if (b.tarih)
            EXPECT_EQ(s[3].toStdString(), b.tarih) << b.ad;
        else  // made just now: the form of the date
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(s[3]).hasMatch())
                << b.ad << ": " << s[3].toStdString();
    }
    // The filter keeps to pictures.
    EXPECT_FALSE(satirlar.contains(QStringLiteral("notlar.txt"))) << hepsi.toStdString();
    const QRegularExpression ingilizce(
        QStringLiteral("Folder|bytes|image|\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)|\\b(AM|PM)\\b"));
    EXPECT_FALSE(hepsi.contains(ingilizce)) << hepsi.toStdString();
}

// QLocale::system() is fixed when a process starts: the case above runs again in a process of its
// own under each locale.
TEST_F(Baslatma, ResimSeciciHerYerelAyardaTurkce) {
    for (const auto& [yerel, ad] : {std::pair{"C.UTF-8", "C"}, std::pair{"tr_TR.UTF-8", "tr_TR"}}) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        for (const char* degisken : {"LANG", "LANGUAGE", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
            ortam.remove(QLatin1String(degisken));
        ortam.insert(QStringLiteral("LC_ALL"), QLatin1String(yerel));
        ortam.insert(QStringLiteral("VELMORA_SECICI_YEREL"), QLatin1String(ad));
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Baslatma.ResimSeciciListesiTurkce")});
        const bool bitti = p.waitForFinished(90000);
        if (!bitti) {
            p.kill();
            p.waitForFinished();
        }
        const QString cikti = QString::fromUtf8(p.readAll());
        EXPECT_TRUE(bitti) << yerel;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << yerel;
        EXPECT_EQ(p.exitCode(), 0) << yerel << "\n" << cikti.toStdString();
        EXPECT_TRUE(cikti.contains(QStringLiteral("[  PASSED  ] 1 test."))) << yerel << "\n" << cikti.toStdString();
    }
}

// Into a folder with a double click, and a picture chosen there: the row holds the path the
// chooser returned.
TEST_F(Baslatma, ResimSeciciAltKlasordenSecilenYolu) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Meyveler")));
    png_yaz(QStringLiteral("Meyveler/armut.png"), 200, QDateTime(QDate(2025, 1, 2), QTime(3, 4)));
    const auto cift_tikla = [](QFileDialog& d, const QString& ad) {
        const QMap<QString, QStringList> satirlar = liste_yazilari(d, {ad});
        ASSERT_TRUE(satirlar.contains(ad)) << ad.toStdString();
        // The view on screen: the list or the details.
        QAbstractItemView* gorunum = nullptr;
        for (auto* v : d.findChildren<QAbstractItemView*>())
            if (v->isVisible() &&
                (v->objectName() == QStringLiteral("listView") || v->objectName() == QStringLiteral("treeView")))
                gorunum = v;
        ASSERT_NE(gorunum, nullptr);
        const QModelIndex k =
            gorunum->model()
                ->match(gorunum->model()->index(0, 0, gorunum->rootIndex()), Qt::DisplayRole, ad, 1, Qt::MatchExactly)
                .value(0);
        ASSERT_TRUE(k.isValid()) << ad.toStdString();
        gorunum->scrollTo(k);
        const QPoint yer = gorunum->visualRect(k).center();
        // A double click as a view receives it: the press and release of the first click, then
        // the second press.
        QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
    };
    const std::optional<QString> secilen = secici_ile([&](QFileDialog& d) {
        cift_tikla(d, QStringLiteral("Meyveler"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.directory().dirName() == QStringLiteral("Meyveler"); }, 5000));
        cift_tikla(d, QStringLiteral("armut.png"));
    });
    ASSERT_TRUE(secilen.has_value());
    EXPECT_EQ(QFileInfo(*secilen).canonicalFilePath(),
              QFileInfo(QStringLiteral("Meyveler/armut.png")).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(*secilen).isAbsolute()) << secilen->toStdString();
}
