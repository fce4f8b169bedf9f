/*
 * Runs the database wrapper against a file in each case's fresh working directory. The cases check
 * that SQLite's own error text reaches VeritabaniHatasi, that an Islem left by an exception undoes
 * its work, that bound values come back with SQLite's storage types, and that a lock wait is
 * configured.
 */
#include "common/veritabani.h"
#include "tests/destek/gecici_dizin.h"

using VeritabaniSarmalayici = GeciciDizinTesti;

TEST_F(VeritabaniSarmalayici, SqliteMesajiTasinir) {
    // The relative name resolves inside the fixture's temporary directory, so every case starts
    // without tables.
    Veritabani db("x.db");
    try {
        db.tek_satir("SELECT * FROM SutunGrafik");
        // Reached only if the query did not throw.
        FAIL();
    } catch (const VeritabaniHatasi& e) {
        EXPECT_STREQ(e.what(), "no such table: SutunGrafik");
    }
}

TEST_F(VeritabaniSarmalayici, OnaylanmayanIslemGeriAlinir) {
    Veritabani db("x.db");
    db.calistir("CREATE TABLE t (a TEXT)");
    db.hazirla("INSERT INTO t VALUES (?)").bagla(1, QStringLiteral("eski")).adim();
    try {
        // The transaction is never confirmed; leaving the scope by the throw must undo the DROP,
        // so the row "eski" is still readable afterwards.
        Islem islem(db);
        db.calistir("DROP TABLE t");
        throw std::runtime_error("yarıda");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db.tek_satir("SELECT a FROM t").value(0).toString(), QStringLiteral("eski"));
}

TEST_F(VeritabaniSarmalayici, DegerlerSqliteTurleriyleDoner) {
    Veritabani db("x.db");
    db.calistir("CREATE TABLE t (a TEXT, b REAL, c INTEGER)");
    // The quote and SQL words are bound as a parameter and stored verbatim, and an empty QVariant
    // is stored as NULL.
    db.hazirla("INSERT INTO t VALUES (?,?,?)").bagla_hepsi({QStringLiteral("ğ'; DROP TABLE t;--"), 2.5, QVariant()}).adim();
    const QVariantList r = db.tek_satir("SELECT * FROM t");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].toString(), QStringLiteral("ğ'; DROP TABLE t;--"));
    EXPECT_EQ(r[1].typeId(), QMetaType::Double);
    EXPECT_TRUE(r[2].isNull());
}

// Another process's lock is waited for before a statement gives up (the locked-database cases
// rely on it).
TEST_F(VeritabaniSarmalayici, KilitIcinBeklemeSuresiAyarli) {
    Veritabani db("x.db");
    EXPECT_EQ(db.tek_satir("PRAGMA busy_timeout").value(0).toInt(), Veritabani::BEKLEME_MS);
}
