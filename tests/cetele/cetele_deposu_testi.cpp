/*
 * Checks how a tally window saves to and loads from the CeteleTablo table in grafik_verileri.db.
 * Each db_kaydet call appends one row, and db_verilerini_yukle reads back the newest row by rowid.
 * Each case builds windows through the fixture's yeni() and dolu(), or seeds the table directly
 * with Veritabani. It then compares the entries, label rows and question rows on screen with the
 * stored columns. The cases cover old four-column tables, empty or missing tables, broken JSON,
 * duplicate labels and text holding quotes or semicolons.
 */
#include "tests/cetele/cetele_yardim.h"
#include "tests/destek/gecici_dizin.h"

#include "common/ayarlar.h"
#include "common/veritabani.h"

#include <gtest/gtest.h>

namespace {

// Adds a filled window and two direct readers of the table to the per-case master window from
// CeteleTesti.
class CeteleDeposu : public CeteleTesti {
protected:

    // A window with everything a teacher fills in.
    CeteleTablosuTezgahi* dolu() {
        auto* t = yeni();
        t->entry_baslik->setText("Sınıfımız");
        t->entry_sutun_sol->setText("Öğrenci");
        t->entry_sutun_sag->setText("Kitap");
        // Spaces around "Çağrı" test trimming; the counts include an empty one and a non-numeric
        // one, and both must come back as the same text.
        satirlari_doldur(*t, "Ayşe, Çağrı ,Işıl", {"12", "", "beş"});
        t->entry_soru_koku->setText("Çeteleye göre yanıtlayın.");
        t->yeni_soru_satiri("En çok kim okudu?");
        // An empty question and a spaces-only one. The save keeps both, and the load drops only
        // the empty one.
        t->yeni_soru_satiri();
        t->yeni_soru_satiri("   ");
        t->yeni_soru_satiri("Toplam kaç?");
        return t;
    }

    // This is the row db_verilerini_yukle is expected to read. Columns come back in table order,
    // so index 1 is the counts JSON and index 3 is the questions JSON.
    static QVariantList son_satir() {
        Veritabani db("grafik_verileri.db");
        return db.tek_satir("SELECT * FROM CeteleTablo ORDER BY rowid DESC LIMIT 1");
    }
    // Counts every row, which shows that each save appends a row instead of replacing one.
    static long long satir_sayisi() {
        Veritabani db("grafik_verileri.db");
        return db.tek_satir("SELECT COUNT(*) FROM CeteleTablo")[0].toLongLong();
    }
};

TEST_F(CeteleDeposu, KaydetYukleGeriVerir) {
    dolu()->db_kaydet();
    auto* b = yeni();
    b->db_verilerini_yukle();
    EXPECT_EQ(b->entry_baslik->text(), "Sınıfımız");
    EXPECT_EQ(b->entry_sutun_sol->text(), "Öğrenci");
    EXPECT_EQ(b->entry_sutun_sag->text(), "Kitap");
    // The load rebuilds the label text from the saved keys, trimmed and joined by bare commas, so
    // "Ayşe, Çağrı ,Işıl" returns as "Ayşe,Çağrı,Işıl".
    EXPECT_EQ(b->entry_veriler->text(), "Ayşe,Çağrı,Işıl");
    const auto satirlar = ekrandaki_satirlar(*b);
    ASSERT_EQ(satirlar.size(), 3u);
    EXPECT_EQ(satirlar[0].etiket, "Ayşe");
    EXPECT_EQ(satirlar[0].adet->text(), "12");
    EXPECT_EQ(satirlar[1].adet->text(), "");
    EXPECT_EQ(satirlar[2].adet->text(), "beş");
    EXPECT_EQ(b->entry_soru_koku->text(), "Çeteleye göre yanıtlayın.");
    // The empty question is dropped, the blank one comes back; numbers close the gap.
    EXPECT_EQ(soru_metinleri(*b), (QStringList{"En çok kim okudu?", "   ", "Toplam kaç?"}));
    EXPECT_EQ(soru_numaralari(*b), (QStringList{"SORU 1:", "SORU 2:", "SORU 3:"}));
    // A load leaves the title alone.
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Çetele Tablosu Tezgâhı v1.0 | ") + site_etiketi());
}

TEST_F(CeteleDeposu, SutunlarinBicimi) {
    auto* a = dolu();
    a->db_kaydet();
    // A successful save replaces the window title with the saved notice plus the site label.
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Çetele Tablosu Veritabanına Kaydedildi. | ") + site_etiketi());
    const QVariantList r = son_satir();
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].toString(), "Sınıfımız");
    EXPECT_EQ(r[1].toString(), R"({"Ay\u015fe": "12", "\u00c7a\u011fr\u0131": "", "I\u015f\u0131l": "be\u015f"})");
    EXPECT_EQ(r[2].toString(), "Çeteleye göre yanıtlayın.");
    // All four questions are stored, empty and blank ones included; only loading drops the empty
    // one.
    EXPECT_EQ(r[3].toString(), R"(["En \u00e7ok kim okudu?", "", "   ", "Toplam ka\u00e7?"])");
    EXPECT_EQ(r[4].toString(), "Öğrenci");
    EXPECT_EQ(r[5].toString(), "Kitap");
}

TEST_F(CeteleDeposu, IkiKayitSonuncusuYuklenir) {
    auto* a = yeni();
    a->entry_baslik->setText("bir");
    a->db_kaydet();
    a->entry_baslik->setText("iki");
    a->db_kaydet();
    // Two saves from one window give two rows, not one updated row.
    EXPECT_EQ(satir_sayisi(), 2);
    auto* b = yeni();
    b->db_verilerini_yukle();
    EXPECT_EQ(b->entry_baslik->text(), "iki");
}

TEST_F(CeteleDeposu, TekrarlananEtiketBirKezSonSatirinAdediyle) {
    auto* a = yeni();
    satirlari_doldur(*a, "A,B,A", {"1", "2", "3"});
    a->entry_veriler->setText("Z,Y");  // not applied: the rows are what gets saved
    a->db_kaydet();
    // The duplicate label A is one key in first-seen order, holding the last A row's count of 3
    // rather than 1.
    EXPECT_EQ(son_satir()[1].toString(), R"({"A": "3", "B": "2"})");
    auto* b = yeni();
    b->db_verilerini_yukle();
    // The rows are rebuilt from the stored keys, so the second A row does not come back.
    EXPECT_EQ(b->entry_veriler->text(), "A,B");
    ASSERT_EQ(ekrandaki_satirlar(*b).size(), 2u);
    EXPECT_EQ(ekrandaki_satirlar(*b)[0].adet->text(), "3");
}

// A window with no rows or questions stores "{}" and "[]", and loading that record clears whatever
// rows and questions the target window already had.
TEST_F(CeteleDeposu, SatirsizPencereBosNesneSaklar) {
    yeni()->db_kaydet();
    EXPECT_EQ(son_satir()[1].toString(), "{}");
    EXPECT_EQ(son_satir()[3].toString(), "[]");
    auto* b = yeni();
    satirlari_doldur(*b, "X,Y", {"1", "2"});
    b->yeni_soru_satiri("eski");
    b->db_verilerini_yukle();
    EXPECT_EQ(b->entry_veriler->text(), "");
    EXPECT_TRUE(ekrandaki_satirlar(*b).empty());
    EXPECT_TRUE(b->veri_kontrolleri.empty());
    EXPECT_TRUE(b->soru_listesi().isEmpty());
}

TEST_F(CeteleDeposu, KayitYokkenYuklemeSatirYazarPencereDegismez) {
    auto* b = yeni();
    b->entry_baslik->setText("dokunma");
    CiktiYakala cikti;
    b->db_verilerini_yukle();
    // With no table, the load prints the SQLite error after the "Yükleme hatası: " prefix and
    // changes nothing in the window.
    EXPECT_EQ(cikti.al(), "Yükleme hatası: no such table: CeteleTablo\n");
    EXPECT_EQ(b->entry_baslik->text(), "dokunma");
}

// A table that exists but has no rows counts as nothing to load: nothing is printed and the
// entries keep their text.
TEST_F(CeteleDeposu, BosTabloSessizce) {
    {
        Veritabani db("grafik_verileri.db");
        db.calistir("CREATE TABLE CeteleTablo (baslik TEXT, veriler TEXT, soru_koku TEXT, sorular TEXT)");
    }
    auto* b = yeni();
    b->entry_baslik->setText("dokunma");
    CiktiYakala cikti;
    b->db_verilerini_yukle();
    EXPECT_EQ(cikti.al(), "");
    EXPECT_EQ(b->entry_baslik->text(), "dokunma");
}

// A table from before the heading columns: loads without touching the headings, and the next
// save adds both columns, leaving null in the old rows.
TEST_F(CeteleDeposu, DortSutunluEskiTablo) {
    {
        Veritabani db("grafik_verileri.db");
        db.calistir("CREATE TABLE CeteleTablo (baslik TEXT, veriler TEXT, soru_koku TEXT, sorular TEXT)");
        db.calistir(R"(INSERT INTO CeteleTablo VALUES ('Eski', '{"K": "7"}', 'kok', '["s1"]'))");
    }
    auto* b = yeni();
    b->entry_sutun_sol->setText("kalsın");
    // The old row has no heading columns, so the left heading keeps what was typed while the
    // title, counts and questions are loaded.
    b->db_verilerini_yukle();
    EXPECT_EQ(b->entry_baslik->text(), "Eski");
    EXPECT_EQ(b->entry_sutun_sol->text(), "kalsın");
    EXPECT_EQ(ekrandaki_satirlar(*b)[0].adet->text(), "7");
    EXPECT_EQ(soru_metinleri(*b), QStringList{"s1"});

    b->entry_sutun_sag->setText("Sağ");
    b->db_kaydet();
    b->db_kaydet();  // the second upgrade attempt fails quietly
    Veritabani db("grafik_verileri.db");
    // The oldest row is the hand-inserted four-column one, so its two added heading columns read
    // as null.
    const QVariantList eski = db.tek_satir("SELECT * FROM CeteleTablo ORDER BY rowid ASC LIMIT 1");
    ASSERT_EQ(eski.size(), 6);
    EXPECT_TRUE(eski[4].isNull());
    EXPECT_TRUE(eski[5].isNull());
    EXPECT_EQ(son_satir()[5].toString(), "Sağ");
    // Three rows: the seeded one plus one from each save, so neither save was lost to the upgrade.
    EXPECT_EQ(satir_sayisi(), 3);
}

// An old row that became the newest after the upgrade: null headings show as empty entries.
TEST_F(CeteleDeposu, BosBaslikSutunlariBosGorunur) {
    // This save creates the six-column table. The raw insert then names only four columns, which
    // leaves the newest row with null headings.
    yeni()->db_kaydet();
    {
        Veritabani db("grafik_verileri.db");
        db.calistir(R"(INSERT INTO CeteleTablo (baslik, veriler, soru_koku, sorular) VALUES ('x', '{}', '', '[]'))");
    }
    auto* b = yeni();
    b->entry_sutun_sol->setText("eski");
    b->db_verilerini_yukle();
    // A null heading is shown as an empty entry, replacing the text typed before the load.
    EXPECT_EQ(b->entry_sutun_sol->text(), "");
    EXPECT_EQ(b->entry_baslik->text(), "x");
}

// The load applies a record's fields in order and stops at the first JSON it cannot use. The title
// and right heading are already set by then. What follows the bad field keeps the window's earlier
// state.
TEST_F(CeteleDeposu, BozukJsonYuklemeyiOrtasindaKeser) {
    struct Durum {
        const char* veriler;
        const char* sorular;
        bool etiketler_yuklenir;
    };
    // "[1, 2]" parses but is not an object, and {"a": 1} parses but is not an array; each fails
    // like unparsable text. The flag says whether the counts were applied before the failure.
    for (const auto& d : std::vector<Durum>{{"{bozuk", "[]", false},
                                            {"[1, 2]", "[]", false},
                                            {R"({"Yeni": "4"})", "bozuk", true},
                                            {R"({"Yeni": "4"})", R"({"a": 1})", true}}) {
        {
            Veritabani db("grafik_verileri.db");
            // Each case drops the table first, so the single inserted row is the newest one.
            db.calistir("DROP TABLE IF EXISTS CeteleTablo");
            db.calistir("CREATE TABLE CeteleTablo (baslik TEXT, veriler TEXT, soru_koku TEXT, sorular TEXT, "
                        "sutun_sol TEXT, sutun_sag TEXT)");
            // The six values are bound to placeholders, so the malformed JSON reaches the table
            // byte for byte.
            db.hazirla("INSERT INTO CeteleTablo VALUES (?,?,?,?,?,?)")
                .bagla_hepsi({"Yeni", d.veriler, "yeni kök", d.sorular, "Sol", "Sağ"})
                .adim();
        }
        auto* b = yeni();
        satirlari_doldur(*b, "Eski", {"1"});
        b->entry_soru_koku->setText("eski kök");
        b->yeni_soru_satiri("eski soru");
        CiktiYakala cikti;
        b->db_verilerini_yukle();
        // rfind with position 0 equals 0 only when the output starts with the error prefix.
        EXPECT_EQ(cikti.al().rfind("Yükleme hatası: ", 0), 0u) << d.veriler << " " << d.sorular;
        EXPECT_EQ(b->entry_baslik->text(), "Yeni");
        EXPECT_EQ(b->entry_sutun_sag->text(), "Sağ");
        if (d.etiketler_yuklenir) {
            EXPECT_EQ(b->veri_kontrolleri.anahtarlar(), QStringList{"Yeni"});
            EXPECT_EQ(b->entry_soru_koku->text(), "yeni kök");
            // When only the questions are malformed, the old question rows are removed first, so
            // the window is left with none.
            EXPECT_TRUE(b->soru_listesi().isEmpty());  // rows removed before the bad text was read
        } else {
            EXPECT_EQ(b->veri_kontrolleri.anahtarlar(), QStringList{"Eski"});
            EXPECT_EQ(b->entry_soru_koku->text(), "eski kök");
            EXPECT_EQ(soru_metinleri(*b), QStringList{"eski soru"});
        }
        // Each case's window is destroyed before the next case builds its own.
        b->destroy();
    }
}

// What is typed is data, never SQL.
TEST_F(CeteleDeposu, TirnakVeNoktaliVirgulVeriKalir) {
    auto* a = yeni();
    a->entry_baslik->setText("x'); DROP TABLE CeteleTablo; --");
    satirlari_doldur(*a, "O'Neil", {"1'"});
    a->db_kaydet();
    auto* b = yeni();
    b->db_verilerini_yukle();
    // The typed SQL-like title comes back unchanged, and the table still exists for the load to
    // read.
    EXPECT_EQ(b->entry_baslik->text(), "x'); DROP TABLE CeteleTablo; --");
    EXPECT_EQ(ekrandaki_satirlar(*b)[0].etiket, "O'Neil");
    EXPECT_EQ(ekrandaki_satirlar(*b)[0].adet->text(), "1'");
}

// When the insert throws, db_kaydet leaves the title as it was, so the saved notice appears only
// after a stored row.
TEST_F(CeteleDeposu, KayitHatasiBasligiDegistirmez) {
    {
        Veritabani db("grafik_verileri.db");
        db.calistir("CREATE TABLE CeteleTablo (a TEXT)");  // another shape: the insert fails
    }
    auto* a = yeni();
    const QString once = a->windowTitle();
    EXPECT_ANY_THROW(a->db_kaydet());
    EXPECT_EQ(a->windowTitle(), once);
}

}  // namespace
