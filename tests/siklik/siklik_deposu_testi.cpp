/*
 * Tests how the frequency table window stores itself in grafik_verileri.db, table SiklikTabloV2,
 * and loads itself back. Saving appends one six-column row built from the entries, the label rows
 * and the questions. A new window fills itself from the newest row. The fixture opens the file on
 * its own through Veritabani, so it can read back exact stored text and insert rows the window
 * would never write. The cases cover a missing table, exact bytes, a load replacing the current
 * content, broken JSON columns that stop the load partway, values of foreign types, and a database
 * path that cannot be written.
 */
#include "tests/destek/gecici_dizin.h"
#include "tests/siklik/siklik_yardim.h"

#include "common/ayarlar.h"
#include "common/veritabani.h"

#include <QFile>

namespace {

class SiklikDepo : public GeciciDizinTesti {
protected:
    // Opens a fresh connection on each call and returns every column of the row with that rowid,
    // in table order.
    QVariantList satir(int rowid) {
        Veritabani db(QStringLiteral("grafik_verileri.db"));
        return db.tek_satir(QStringLiteral("SELECT * FROM SiklikTabloV2 WHERE rowid = ?"), {rowid});
    }
    long long satir_sayisi() {
        Veritabani db(QStringLiteral("grafik_verileri.db"));
        return db.tek_satir(QStringLiteral("SELECT count(*) FROM SiklikTabloV2")).value(0).toLongLong();
    }
    // Inserts six values by position, so the table must already exist; the tests below first call
    // db_kaydet to create it.
    void elle_ekle(const QVariantList& degerler) {
        Veritabani db(QStringLiteral("grafik_verileri.db"));
        db.hazirla(QStringLiteral("INSERT INTO SiklikTabloV2 VALUES (?,?,?,?,?,?)")).bagla_hepsi(degerler).adim();
    }
};

// With no table yet, a new window stays empty, keeps its default title and prints nothing on
// either captured stream. The second capture, built with true, is the one named for errors.
TEST_F(SiklikDepo, TabloYokkenPencereBosAcilirVeSessizKalir) {
    CiktiYakala cikti;
    CiktiYakala hata(true);
    SiklikPenceresi p;
    EXPECT_TRUE(p->entry_baslik->text().isEmpty());
    EXPECT_TRUE(p.satir_cerceveleri().isEmpty());
    EXPECT_TRUE(p->soru_listesi().isEmpty());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sıklık Tablosu Tezgâhı v1.0 | ") + site_etiketi());
    EXPECT_EQ(cikti.al(), "");
    EXPECT_EQ(hata.al(), "");
}

TEST_F(SiklikDepo, KayitTamBaytlarlaSatirEkler) {
    SiklikPenceresi p;
    p->entry_baslik->setText(QStringLiteral(" Okul Eşyaları "));
    p->entry_sutun_sag->setText(QStringLiteral("Sayı"));
    // Counts go to the rows by screen order. Kalem appears twice, so its key takes the third row's
    // " çok ", and Çanta keeps an empty count.
    p.satirlar(QStringLiteral("Kalem, Çanta ,Kalem"), {QStringLiteral("4"), {}, QStringLiteral(" çok ")});
    p->entry_veriler->setText(QStringLiteral("Yazılan,Ama,Kurulmayan"));
    p->entry_soru_koku->setText(QStringLiteral("Kök \"tırnak\""));
    // A backslash, an empty question and a character beyond the basic plane test how the question
    // list is escaped in JSON.
    p.sorular({QStringLiteral("a\\b"), {}, QStringLiteral("\U0001F34E")});

    p.buton(QStringLiteral("DB KAYDET"))->click();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sıklık Tablosu Veritabanına Kaydedildi. | ") + site_etiketi());
    const QVariantList s = satir(1);
    ASSERT_EQ(s.size(), 6);
    // The title is stored untouched, with its blanks.
    EXPECT_EQ(s[0].toString(), QStringLiteral(" Okul Eşyaları "));
    EXPECT_EQ(s[1].toString(), QString());
    // An empty left-column entry is stored as empty text, not as SQL NULL.
    EXPECT_FALSE(s[1].isNull());
    EXPECT_EQ(s[2].toString(), QStringLiteral("Sayı"));
    EXPECT_EQ(s[3].toString(), QStringLiteral(R"({"Kalem": " \u00e7ok ", "\u00c7anta": ""})"));
    EXPECT_EQ(s[4].toString(), QStringLiteral("Kök \"tırnak\""));
    // The apple is written as its surrogate pair, and the empty question keeps its place in the
    // list.
    EXPECT_EQ(s[5].toString(), QStringLiteral(R"(["a\\b", "", "\ud83c\udf4e"])"));

    // A second save appends a new row instead of replacing the first, so the table now holds 2
    // rows.
    p->db_kaydet();
    EXPECT_EQ(satir_sayisi(), 2);
}

TEST_F(SiklikDepo, YeniPencereEnSonKaydiGosterir) {
    {
        // Two saves from one window: the new window below must show the second, newest row.
        SiklikPenceresi p;
        p->entry_baslik->setText(QStringLiteral("İlk"));
        p->db_kaydet();
        p->entry_baslik->setText(QStringLiteral("Meyveler"));
        p->entry_sutun_sol->setText(QStringLiteral("Meyve"));
        // After trimming, Elma appears twice. The loaded entry below shows each label once
        // ("Elma,Armut,Muz"), and Elma takes 5, the count of its last row.
        p.satirlar(QStringLiteral(" Elma ,Armut, Elma,Muz"),
                   {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("5"), QString()});
        p->entry_soru_koku->setText(QStringLiteral("  Kök "));
        p.sorular({QStringLiteral("bir"), {}, QStringLiteral("x < 5 & y")});
        p->db_kaydet();
    }
    SiklikPenceresi p;
    EXPECT_EQ(p->entry_baslik->text(), QStringLiteral("Meyveler"));
    EXPECT_EQ(p->entry_sutun_sol->text(), QStringLiteral("Meyve"));
    EXPECT_TRUE(p->entry_sutun_sag->text().isEmpty());
    EXPECT_EQ(p->entry_veriler->text(), QStringLiteral("Elma,Armut,Muz"));
    ASSERT_EQ(p.adet_girisleri().size(), 3);
    QStringList adetler;
    for (QLineEdit* e : p.adet_girisleri()) adetler << e->text();
    EXPECT_EQ(adetler, (QStringList{QStringLiteral("5"), QStringLiteral("12"), QString()}));
    // The stem comes back with its blanks kept.
    EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral("  Kök "));
    EXPECT_EQ(p.soru_metinleri(), (QStringList{QStringLiteral("bir"), QString(), QStringLiteral("x < 5 & y")}));
    EXPECT_EQ(p.numaralar(), (QStringList{QStringLiteral("Soru-1:"), QStringLiteral("Soru-2:"), QStringLiteral("Soru-3:")}));
    // Loading never opens the preview panel.
    EXPECT_EQ(p->preview_label, nullptr);

    // A second load (the shell's) gives the same window, and keeps a title set meanwhile.
    p->title(QStringLiteral("başka"));
    // The extra question row is removed by the reload, which rebuilds the stored three, while the
    // title set by hand is left alone.
    p.sorular({QStringLiteral("fazla")});
    p->db_verilerini_yukle();
    EXPECT_EQ(p.soru_metinleri().size(), 3);
    EXPECT_EQ(p.adet_girisleri().size(), 3);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("başka"));
}

// A save with no label rows stores an empty object. Loading that object clears the label entry and
// removes the rows built from "A,B".
TEST_F(SiklikDepo, BosNesneYuklemekSatirlariKaldirir) {
    {
        SiklikPenceresi p;
        p->db_kaydet();  // no rows built: an empty object
    }
    SiklikPenceresi p;
    p->entry_veriler->setText(QStringLiteral("A,B"));
    p->satirlari_olustur();
    p->db_verilerini_yukle();
    EXPECT_TRUE(p->entry_veriler->text().isEmpty());
    EXPECT_TRUE(p.satir_cerceveleri().isEmpty());
    EXPECT_TRUE(p->veri_kontrolleri.empty());
}

// One broken-row case: its name, the raw texts for the labels and questions columns, whether the
// labels (and so the stem after them) were loaded, and whether the old question row survived.
struct BozukDurum {
    const char* ad;
    QString veriler, sorular;
    bool etiketler_yuklendi, sorular_kaldi;
};

// A broken column ends the load where it stands: what came before is filled, what after keeps
// the old content (the old question rows are gone once the questions were reached).
TEST_F(SiklikDepo, BozukSutunYarimYukler) {
    // For example, "veriler_dizi" is valid JSON but an array, so the load stops before the labels:
    // X,Y, the old stem and the old question all stay. "sorular_nesne" loads A and the new stem,
    // then removes the old question rows and adds none.
    const std::vector<BozukDurum> durumlar = {
        {"veriler_json_degil", QStringLiteral("{bozuk"), QStringLiteral(R"(["s"])"), false, true},
        {"veriler_dizi", QStringLiteral(R"(["A"])"), QStringLiteral(R"(["s"])"), false, true},
        {"sorular_json_degil", QStringLiteral(R"({"A": "1"})"), QStringLiteral("[bozuk"), true, false},
        {"sorular_nesne", QStringLiteral(R"({"A": "1"})"), QStringLiteral(R"({"s": 1})"), true, false},
    };
    {
        SiklikPenceresi ilk;
        ilk->db_kaydet();  // creates the table
    }
    // Each pass inserts a newer row, so it is the one the load picks up.
    for (const auto& d : durumlar) {
        elle_ekle({QStringLiteral("Yeni"), QStringLiteral("Sol"), QStringLiteral("Sağ"), d.veriler,
                   QStringLiteral("Yeni kök"), d.sorular});
        AnaPencere ana;
        SiklikTablosuTezgahi w(&ana);
        // The old content is typed after construction, so only the explicit load at the end
        // measures the broken row.
        w.entry_baslik->setText(QStringLiteral("Eski"));
        w.entry_veriler->setText(QStringLiteral("X,Y"));
        w.satirlari_olustur();
        w.entry_soru_koku->setText(QStringLiteral("Eski kök"));
        w.yeni_soru_satiri(QStringLiteral("eski soru"));
        CiktiYakala cikti;
        w.db_verilerini_yukle();
        EXPECT_EQ(cikti.al(), "") << d.ad;
        // Title and column names come before the broken column, so they are filled in every case.
        EXPECT_EQ(w.entry_baslik->text(), QStringLiteral("Yeni")) << d.ad;
        EXPECT_EQ(w.entry_sutun_sag->text(), QStringLiteral("Sağ")) << d.ad;
        EXPECT_EQ(w.veri_kontrolleri.anahtarlar(),
                  d.etiketler_yuklendi ? QStringList{QStringLiteral("A")} : (QStringList{QStringLiteral("X"), QStringLiteral("Y")}))
            << d.ad;
        EXPECT_EQ(w.entry_soru_koku->text(), d.etiketler_yuklendi ? QStringLiteral("Yeni kök") : QStringLiteral("Eski kök"))
            << d.ad;
        EXPECT_EQ(w.soru_listesi().size(), d.sorular_kaldi ? 1 : 0) << d.ad;
    }
}

// Values this program never writes (numbers, NULL) still load rather than break the window.
TEST_F(SiklikDepo, YabanciDegerlerMetinOlarakGelir) {
    {
        SiklikPenceresi ilk;
        ilk->db_kaydet();
    }
    // A NULL title, an integer column name, a number and a null as counts, a key containing a
    // comma, and a number among the questions.
    elle_ekle({QVariant(), 7, QStringLiteral("s"), QStringLiteral(R"({"A": 5, "B": null, "C, D": "x"})"),
               QStringLiteral("k"), QStringLiteral(R"(["a", 3])")});
    SiklikPenceresi p;
    EXPECT_TRUE(p->entry_baslik->text().isEmpty());
    EXPECT_EQ(p->entry_sutun_sol->text(), QStringLiteral("7"));
    // "C, D" is split by the label rule: no row of that name takes its count.
    EXPECT_EQ(p.veri_etiketleri(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                QStringLiteral("D")}));
    // The numeric count 5 arrives as the text "5".
    EXPECT_EQ(p->veri_kontrolleri.bul(QStringLiteral("A"))->adet->text(), QStringLiteral("5"));
    // Row D exists only because the key was split, so no stored key matched it and its count stays
    // empty.
    EXPECT_TRUE(p->veri_kontrolleri.bul(QStringLiteral("D"))->adet->text().isEmpty());
    // The number 3 in the question list becomes the question text "3".
    EXPECT_EQ(p.soru_metinleri(), (QStringList{QStringLiteral("a"), QStringLiteral("3")}));
}

TEST_F(SiklikDepo, YazilamayanVeritabaniHataBildirirBasligiDegistirmez) {
    SiklikPenceresi p;
    const QString once = p->windowTitle();
    // The existing file is removed so that mkdir can take its name.
    QFile::remove(QStringLiteral("grafik_verileri.db"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("grafik_verileri.db")));  // a folder in the file's place
    CiktiYakala hata(true);
    // The failed save writes to the error capture and leaves the title as it was before the press.
    p.buton(QStringLiteral("DB KAYDET"))->click();
    EXPECT_NE(hata.al(), "");
    EXPECT_EQ(p->windowTitle(), once);
}

}  // namespace
