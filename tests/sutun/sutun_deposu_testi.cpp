/*
 * Tests saving the bar chart window's fields into the SutunGrafik table of grafik_verileri.db and
 * loading them back into a fresh window. Each test drives a SutunGrafigiTezgahi through the
 * SutunTesti fixture's p, satirlar and buton helpers, then reads the stored row with
 * kayitli_satirlar. The checks fix the seven-column layout: id, title, two axis names, a JSON
 * object mapping labels to counts, the stem, and a JSON array of questions. They also fix that a
 * save replaces any earlier row, and how loading reacts to a missing table, an empty table,
 * unreadable JSON, and a save blocked by another reader's lock.
 */
#include "tests/sutun/sutun_yardim.h"

#include "common/ayarlar.h"
#include "common/arayuz.h"
#include "common/veritabani.h"

#include <QTest>

namespace {

// Opens the database, steps through every row of SutunGrafik and returns only the first row's
// values. When adet is given it receives the row count, so callers can check that a save left
// exactly one row. An empty table gives an empty list.
QVariantList kayitli_satirlar(int* adet = nullptr) {
    Veritabani db("grafik_verileri.db");
    Sorgu s = db.hazirla("SELECT * FROM SutunGrafik");
    QVariantList ilk;
    int n = 0;
    while (s.adim()) {
        // n++ == 0 holds only on the first step, so later rows are counted but their values are
        // not kept.
        if (n++ == 0) ilk = s.satir();
    }
    if (adet) *adet = n;
    return ilk;
}

}  // namespace

TEST_F(SutunTesti, KaydetTamBaytlarVeGeriYukleme) {
    p->entry_baslik->setText("Sınıfımızın Sevdiği Meyveler");
    p->entry_x_eksen->setText("Meyveler");
    p->entry_y_eksen->setText("Öğrenci Sayısı");
    // Çilek appears twice and counts carry padding and a comma. The stored object below keeps one
    // key per label, with the last Çilek row's count (3,5), and keeps each count exactly as typed.
    satirlar("Çilek, B, Çilek", {"1", " 2 ", "3,5"});
    p->entry_soru_koku->setText("  Kök  ");
    p->yeni_soru_satiri("En çok hangisi? <b>&</b>");
    p->yeni_soru_satiri();
    p->yeni_soru_satiri("Gülen yüz 😀");
    QTest::mouseClick(buton("DB KAYDET"), Qt::LeftButton);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sütun Grafiği Veritabanına Kaydedildi. | ") + site_etiketi() + "!");

    const QVariantList s = kayitli_satirlar();
    ASSERT_EQ(s.size(), 7);
    // The id is 1 after the first save.
    EXPECT_EQ(s[0].toLongLong(), 1);
    EXPECT_EQ(s[1].toString(), QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    EXPECT_EQ(s[2].toString(), "Meyveler");
    EXPECT_EQ(s[3].toString(), QStringLiteral("Öğrenci Sayısı"));
    EXPECT_EQ(s[4].toString(), R"({"\u00c7ilek": "3,5", "B": " 2 "})");
    EXPECT_EQ(s[5].toString(), "  Kök  ");
    EXPECT_EQ(s[6].toString(), R"(["En \u00e7ok hangisi? <b>&</b>", "", "G\u00fclen y\u00fcz \ud83d\ude00"])");

    // A second window on the same main window reads the stored row. Its opening title is captured
    // first, because loading must not change the title.
    auto* yeni = new SutunGrafigiTezgahi(ana);
    const QString acilis_basligi = yeni->windowTitle();
    yeni->withdraw();
    yeni->db_verilerini_yukle();
    EXPECT_EQ(yeni->windowTitle(), acilis_basligi);
    EXPECT_EQ(yeni->entry_baslik->text(), QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    EXPECT_EQ(yeni->entry_x_eksen->text(), "Meyveler");
    EXPECT_EQ(yeni->entry_y_eksen->text(), QStringLiteral("Öğrenci Sayısı"));
    EXPECT_EQ(yeni->entry_soru_koku->text(), "  Kök  ");
    // The label entry is rebuilt from the stored keys in stored order, joined by commas without
    // spaces, with one count row per key: two rows, not three.
    EXPECT_EQ(yeni->entry_veriler->text(), QStringLiteral("Çilek,B"));
    EXPECT_EQ(yeni->veri_kontrolleri.anahtarlar(), (QStringList{"Çilek", "B"}));
    EXPECT_EQ(yeni->veri_kontrolleri.bul("Çilek")->adet->text(), "3,5");
    EXPECT_EQ(yeni->veri_kontrolleri.bul("B")->adet->text(), " 2 ");
    EXPECT_EQ(yeni->sol_veri_panel->findChildren<QLineEdit*>("adet").size(), 2);
    QStringList sorular, numaralar;
    for (QLineEdit* e : yeni->soru_listesi()) sorular << e->text();
    // Numbers follow the loaded order, one per question row.
    for (QLabel* l : yeni->soru_konteyner->findChildren<QLabel*>("soru_numarasi")) numaralar << l->text();
    EXPECT_EQ(sorular, (QStringList{"En çok hangisi? <b>&</b>", "", "Gülen yüz 😀"}));
    EXPECT_EQ(numaralar, (QStringList{"SORU 1:", "SORU 2:", "SORU 3:"}));
    // The load draws nothing.
    EXPECT_TRUE(yeni->canvas_frame->findChildren<QWidget*>().isEmpty());
}

// An untouched window stores empty strings and empty JSON containers. Loading them back builds no
// label rows, no questions and no label text.
TEST_F(SutunTesti, BosPencereKaydiVeYuklemesi) {
    p->db_kaydet();
    const QVariantList s = kayitli_satirlar();
    ASSERT_EQ(s.size(), 7);
    for (int i : {1, 2, 3, 5}) EXPECT_EQ(s[i].toString(), "") << i;
    EXPECT_EQ(s[4].toString(), "{}");
    EXPECT_EQ(s[6].toString(), "[]");

    auto* yeni = new SutunGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    EXPECT_TRUE(yeni->veri_kontrolleri.empty());
    EXPECT_TRUE(yeni->soru_listesi().isEmpty());
    EXPECT_TRUE(yeni->entry_veriler->text().isEmpty());
}

// A second window's save replaces the first window's row, so one row remains, its id is still 1,
// and it holds the later title.
TEST_F(SutunTesti, IkinciKayitTekSatirBirakir) {
    p->entry_baslik->setText("birinci");
    p->db_kaydet();
    auto* ikinci = new SutunGrafigiTezgahi(ana);
    ikinci->entry_baslik->setText("ikinci");
    ikinci->db_kaydet();
    int adet = 0;
    const QVariantList s = kayitli_satirlar(&adet);
    EXPECT_EQ(adet, 1);
    EXPECT_EQ(s[0].toLongLong(), 1);
    EXPECT_EQ(s[1].toString(), "ikinci");
}

// Stored keys come from the rows that were built, trimmed of the padding typed between labels.
// Kiraz was typed after the rows were built, so it has no row and is not saved; the reload
// rewrites the entry to the saved keys.
TEST_F(SutunTesti, SatirlarinEtiketleriKaydedilir) {
    satirlar("Elma,   Armut", {"4", "6"});
    p->entry_veriler->setText("Elma, Armut, Kiraz");  // not rebuilt
    p->db_kaydet();
    EXPECT_EQ(kayitli_satirlar()[4].toString(), R"({"Elma": "4", "Armut": "6"})");
    auto* yeni = new SutunGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    EXPECT_EQ(yeni->entry_veriler->text(), "Elma,Armut");
}

// Loading before any save throws VeritabaniHatasi carrying the database's own message, and the
// label entry stays empty.
TEST_F(SutunTesti, IlkKayittanOnceYuklemeTabloyuAdlandirir) {
    try {
        p->db_verilerini_yukle();
        FAIL() << "no error";
    } catch (const VeritabaniHatasi& h) {
        EXPECT_STREQ(h.what(), "no such table: SutunGrafik");
    }
    EXPECT_TRUE(p->entry_veriler->text().isEmpty());
}

// The table exists but has no row: loading throws nothing and leaves the fields empty.
TEST_F(SutunTesti, BosTablodanYuklemeSessiz) {
    {
        Veritabani db("grafik_verileri.db");
        db.calistir("CREATE TABLE SutunGrafik (id INTEGER PRIMARY KEY, baslik TEXT, x_eksen TEXT, y_eksen TEXT, "
                    "veriler TEXT, soru_koku TEXT, sorular TEXT)");
    }
    EXPECT_NO_THROW(p->db_verilerini_yukle());
    EXPECT_TRUE(p->entry_baslik->text().isEmpty());
}

// The veriler column holds text that is not JSON. Loading throws a runtime_error after the title
// has already been filled with T, and no label rows are built.
TEST_F(SutunTesti, OkunamayanJsonHataVerirOncekilerKalir) {
    {
        Veritabani db("grafik_verileri.db");
        db.calistir("CREATE TABLE SutunGrafik (id INTEGER PRIMARY KEY, baslik TEXT, x_eksen TEXT, y_eksen TEXT, "
                    "veriler TEXT, soru_koku TEXT, sorular TEXT)");
        db.calistir("INSERT INTO SutunGrafik (baslik, x_eksen, y_eksen, veriler, soru_koku, sorular) "
                    "VALUES ('T', 'x', 'y', '{bozuk', 'k', '[]')");
    }
    EXPECT_THROW(p->db_verilerini_yukle(), std::runtime_error);
    EXPECT_EQ(p->entry_baslik->text(), "T");
    EXPECT_TRUE(p->veri_kontrolleri.empty());
}

// A save that cannot complete (another program holds a read lock, so the commit cannot get the
// file) must leave the stored entry as it was: the drop is undone with the rest.
TEST_F(SutunTesti, BasarisizKayitOncekiKaydiKorur) {
    // The first save succeeds. The title is then changed so that any title change made by the
    // later save would show.
    satirlar("A", {"1"});
    p->entry_baslik->setText("saklanan");
    p->db_kaydet();
    const QString kayit_basligi = p->windowTitle();
    p->title("başka");

    {
        // Inner scope: leaving the block closes the open statement and the reader connection
        // before the stored row is read below.
        Veritabani okuyucu("grafik_verileri.db");
        Sorgu acik = okuyucu.hazirla("SELECT * FROM SutunGrafik");
        ASSERT_TRUE(acik.adim());  // the statement stays open: a shared lock
        p->entry_baslik->setText("yeni");
        EXPECT_THROW(p->db_kaydet(), VeritabaniHatasi);
    }
    // The failed save did not set its confirmation title.
    EXPECT_EQ(p->windowTitle(), "başka");
    EXPECT_NE(p->windowTitle(), kayit_basligi);
    // The old row survives intact: still one row with the first save's title and counts.
    int adet = 0;
    const QVariantList s = kayitli_satirlar(&adet);
    EXPECT_EQ(adet, 1);
    EXPECT_EQ(s[1].toString(), "saklanan");
    EXPECT_EQ(s[4].toString(), R"({"A": "1"})");
}
