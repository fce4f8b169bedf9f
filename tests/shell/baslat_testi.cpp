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
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <memory>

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

// After start-up Qt's own texts are Turkish: the picture chooser that a label row's "Resim Seç"
// opens shows its captions and buttons in Turkish, and so does a line edit's context menu. What a
// file says for a report stays as the system words it.
TEST_F(Baslatma, QtYazilariTurkceDosyaHatalariSisteminSozuyle) {
    QStringList diyalog_yazilari;
    QStringList menu_yazilari;
    QString dosya_hatasi;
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
            QWidget* acik = QApplication::activeModalWidget();
            auto* d = qobject_cast<QFileDialog*>(acik);
            EXPECT_NE(d, nullptr) << "no picture chooser open";
            if (d) {
                for (QLabel* l : d->findChildren<QLabel*>())
                    if (l->isVisible()) diyalog_yazilari << l->text();
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->isVisible()) diyalog_yazilari << b->text();
            }
            if (acik) acik->close();
        });
        nesne->veri_kontrolleri.bul(QStringLiteral("Elma"))->buton->click();

        std::unique_ptr<QMenu> menu(nesne->entry_veriler->createStandardContextMenu());
        for (QAction* a : menu->actions()) menu_yazilari << a->text().section(QLatin1Char('\t'), 0, 0);
        QFile yok(QStringLiteral("yok/resim.png"));
        EXPECT_FALSE(yok.open(QIODevice::ReadOnly));
        dosya_hatasi = yok.errorString();
        QTimer::singleShot(0, &app, [&app] { app.close(); });
    });
    // The next case starts with Qt's texts as the test main left them.
    delete qt_cevirilerini_yukle();
    db_servis.reset();

    EXPECT_EQ(kod, 0);
    for (const char* yazi : {"Arama konumu:", "Dosya a&dı:", "Dosyaların türü:", "&Aç", "İptal"})
        EXPECT_TRUE(diyalog_yazilari.contains(QString::fromUtf8(yazi))) << yazi << " not in " << diyalog_yazilari.join('|').toStdString();
    for (const char* yazi : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"})
        EXPECT_FALSE(diyalog_yazilari.contains(QString::fromUtf8(yazi))) << yazi;
    for (const char* yazi : {"&Geri al", "Ke&s", "&Kopyala", "Ya&pıştır", "Sil", "Tümünü Seç"})
        EXPECT_TRUE(menu_yazilari.contains(QString::fromUtf8(yazi))) << yazi << " not in " << menu_yazilari.join('|').toStdString();
    EXPECT_EQ(dosya_hatasi.toStdString(), "No such file or directory");
}
