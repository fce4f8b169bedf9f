/*
 * Tests GrafikDB, the chart store kept in one SQLite file. Each test works in a fresh temporary
 * directory, so opening creates VERITABANI_DOSYASI and its empty grafikler table. Rows go in
 * through kaydet and come back through son_kaydi_getir as nine values in table order, and the conn
 * member gives raw access to the connection for setup and checks.
 */
#include "common/grafik_db.h"
#include "tests/destek/gecici_dizin.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

using GrafikDepo = GeciciDizinTesti;

TEST_F(GrafikDepo, IlkAcilistaTabloBosVeKayitYok) {
    GrafikDB db;
    EXPECT_TRUE(QFileInfo::exists(VERITABANI_DOSYASI));
    EXPECT_FALSE(db.son_kaydi_getir("SekilGrafigi").has_value());
    // tek_satir returns the first row as a list, so value(0) is the count.
    EXPECT_EQ(db.conn.tek_satir("SELECT COUNT(*) FROM grafikler").value(0).toLongLong(), 0);
}

// The first block closes its store before a second one opens the same file, so the rows must
// outlive the object.
TEST_F(GrafikDepo, DokuzSutunTabloSirasiylaVeEnYeniKayit) {
    {
        GrafikDB db;
        db.kaydet("SekilGrafigi", "Başlık 1", "x", "y", 2, "A, B", "{}");
        db.kaydet("NesneGrafigi", "Nesne", "x", "y", 1, "C", "{}");
    }
    GrafikDB db;  // a second start keeps the rows
    db.kaydet("SekilGrafigi", "Başlık 2", "Öğrenci", "Hayvan", 2.5, "Kedi", R"({"a": 1})");
    const auto kayit = db.son_kaydi_getir("SekilGrafigi");
    ASSERT_TRUE(kayit.has_value());
    ASSERT_EQ(kayit->size(), 9);
    // Two rows from the first session and one from the second make the newest id 3, since
    // AUTOINCREMENT keeps counting across connections.
    EXPECT_EQ((*kayit)[0].toLongLong(), 3);
    EXPECT_EQ((*kayit)[1].toString(), QStringLiteral("SekilGrafigi"));
    EXPECT_EQ((*kayit)[2].toString(), QStringLiteral("Başlık 2"));
    EXPECT_EQ((*kayit)[3].toString(), QStringLiteral("Öğrenci"));
    EXPECT_EQ((*kayit)[4].toString(), QStringLiteral("Hayvan"));
    // Checked by type as well as value, so a unit stored as text would fail even if it printed as
    // 2.5.
    EXPECT_EQ((*kayit)[5].typeId(), QMetaType::Double);
    EXPECT_EQ((*kayit)[5].toDouble(), 2.5);
    EXPECT_EQ((*kayit)[6].toString(), QStringLiteral("Kedi"));
    EXPECT_EQ((*kayit)[7].toString(), QStringLiteral(R"({"a": 1})"));
    // The date is kept to the minute, which is why the next test needs a rule for rows saved in
    // the same minute.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$").match((*kayit)[8].toString()).hasMatch());
}

// Both rows share a type and, almost surely, a date string; the test expects the later insert, so
// ties must be broken by something finer than the date.
TEST_F(GrafikDepo, AyniDakikadakiIkiKayittanIkincisiDoner) {
    GrafikDB db;
    db.kaydet("NesneGrafigi", "bir", "", "", 1, "", "{}");
    db.kaydet("NesneGrafigi", "iki", "", "", 1, "", "{}");
    const auto kayit = db.son_kaydi_getir("NesneGrafigi");
    EXPECT_EQ((*kayit)[2].toString(), QStringLiteral("iki"));
}

// Both a different case of the same name and a type never saved find nothing.
TEST_F(GrafikDepo, TurBuyukKucukHarfeDuyarli) {
    GrafikDB db;
    db.kaydet("SekilGrafigi", "a", "", "", 1, "", "{}");
    EXPECT_FALSE(db.son_kaydi_getir("sekilgrafigi").has_value());
    EXPECT_FALSE(db.son_kaydi_getir("NesneGrafigi").has_value());
}

// 4096 bytes of 'x' are enough for SQLite to read a header and reject the file; the error carries
// SQLite's own message.
TEST_F(GrafikDepo, VeritabaniOlmayanDosyadaKurucuHataVerir) {
    QFile f(VERITABANI_DOSYASI);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        GrafikDB db;
        FAIL() << "no error";
    } catch (const VeritabaniHatasi& e) {
        EXPECT_STREQ(e.what(), "file is not a database");
    }
}

// A failed operation leaves no statement or transaction behind: once the table is back, the same
// connection saves and reads again.
TEST_F(GrafikDepo, TabloYokkenIkiIslemHataVerirBaglantiKullanilabilirKalir) {
    // After the table is dropped, each call must throw with SQLite's message, and doing so twice
    // shows the first failure left nothing behind that changes the second.
    GrafikDB db;
    db.kaydet("SekilGrafigi", "eski", "", "", 1, "", "{}");
    db.conn.calistir("DROP TABLE grafikler");
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        try {
            db.kaydet("SekilGrafigi", "kayıp", "", "", 1, "", "{}");
            ADD_FAILURE() << "kaydet raised nothing";
        } catch (const VeritabaniHatasi& e) {
            EXPECT_STREQ(e.what(), "no such table: grafikler");
        }
        try {
            (void)db.son_kaydi_getir("SekilGrafigi");
            ADD_FAILURE() << "son_kaydi_getir raised nothing";
        } catch (const VeritabaniHatasi& e) {
            EXPECT_STREQ(e.what(), "no such table: grafikler");
        }
        // sqlite3_get_autocommit is nonzero only when no transaction is open on the raw handle.
        EXPECT_TRUE(sqlite3_get_autocommit(db.conn.ham())) << "a transaction stayed open";
    }

    // Recreated with the column order son_kaydi_getir reads back.
    db.conn.calistir(
        "CREATE TABLE grafikler (id INTEGER PRIMARY KEY AUTOINCREMENT, tur TEXT, baslik TEXT, x_eksen TEXT, "
        "y_eksen TEXT, birim REAL, etiketler TEXT, detaylar TEXT, tarih TEXT)");
    db.kaydet("SekilGrafigi", "yeni", "", "", 1, "", "{}");
    const auto kayit = db.son_kaydi_getir("SekilGrafigi");
    ASSERT_TRUE(kayit.has_value());
    EXPECT_EQ((*kayit)[2].toString(), QStringLiteral("yeni"));
    // Committed: another connection sees it.
    Veritabani baska(VERITABANI_DOSYASI);
    // A separate connection reads only committed data, so this fails if kaydet left its insert in
    // an open transaction.
    EXPECT_EQ(baska.tek_satir("SELECT baslik FROM grafikler").value(0).toString(), QStringLiteral("yeni"));
}
