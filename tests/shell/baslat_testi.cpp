#include "shell/baslat.h"
#include "common/grafik_db.h"
#include "shell/velmora_uygulamasi.h"
#include "tests/destek/gecici_dizin.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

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
