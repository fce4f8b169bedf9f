/*
 * Tests how the object-chart window NesneGrafigiTezgahi stores its entries in the `grafikler`
 * table and restores them. verileri_db_kaydet writes the title, axes, unit, label text and a JSON
 * blob of per-label picture paths and counts, questions and stem. A fresh window then calls
 * db_verilerini_yukle, which reads the newest record back into its entries and rows. The fixture's
 * window `w`, parent `ana`, service `db_servis` and the database file are shared across steps.
 * Cases cover the exact stored text, how unit and count texts convert, units the save rejects,
 * loads that fail partway, and a table created without its `tarih` column.
 */
#include "tests/nesne/nesne_yardim.h"

#include "common/ayarlar.h"
#include "common/veritabani.h"
#include "shell/tezgah_kayitlari.h"
#include "shell/velmora_uygulamasi.h"
#include "tests/destek/pdf_okuyucu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <limits>

namespace {

// Opens a separate connection and returns the row with the highest id, which is the latest save;
// the tests expect an empty list when no save succeeded.
QVariantList son_satir() {
    Veritabani db(VERITABANI_DOSYASI);
    return db.tek_satir(QStringLiteral("SELECT * FROM grafikler ORDER BY id DESC LIMIT 1"));
}

// Question entry texts in list order, for comparing with the stored `sorular` array.
QStringList soru_metinleri(NesneGrafigiTezgahi* w) {
    QStringList l;
    for (QLineEdit* e : w->soru_listesi()) l << e->text();
    return l;
}

}  // namespace

TEST_F(NesneTesti, KayitBaytlariVeGeriYukleme) {
    ASSERT_TRUE(opak_resim(20, 20).save("armut.png"));
    w->entry_baslik->setText("Meyve <&> \"Sepeti\"");
    w->entry_x_eksen->setText("Sayı");
    w->entry_y_eksen->setText("Tür");
    // Spaces around labels are kept verbatim in the stored label text, while rows are looked up by
    // the trimmed names.
    satirlari_kur(" Elma, Armut ,Kiraz", "2");
    adet("Elma")->setText("4");
    adet("Armut")->setText(" 6 ");
    adet("Kiraz")->setText("");
    resim_sec("Elma", "C:\\Resimler\\elma 😀.png");
    resim_sec("Armut", yol("armut.png"));
    w->entry_soru_koku->setText("Kök ğ");
    // The empty question is dropped from the record, while the all-space one is kept.
    for (const char* s : {"Bir", "", "  "}) w->yeni_soru_satiri_ekle(s);
    w->verileri_db_kaydet();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği Veritabanına Kaydedildi. | ") + site_etiketi());

    const QVariantList r = son_satir();
    // Nine columns: id, tur, baslik, x_eksen, y_eksen, birim, etiketler, detaylar, tarih.
    ASSERT_EQ(r.size(), 9);
    EXPECT_EQ(r[1].toString(), QStringLiteral("NesneGrafigi"));
    EXPECT_EQ(r[2].toString(), QStringLiteral("Meyve <&> \"Sepeti\""));
    EXPECT_EQ(r[3].toString(), QStringLiteral("Sayı"));
    EXPECT_EQ(r[4].toString(), QStringLiteral("Tür"));
    // The unit is stored as a REAL, not as the typed text.
    EXPECT_EQ(r[5].typeId(), QMetaType::Double);
    EXPECT_EQ(r[5].toDouble(), 2.0);
    EXPECT_EQ(r[6].toString(), QStringLiteral(" Elma, Armut ,Kiraz"));
    const QString armut = yol("armut.png");
    EXPECT_EQ(r[7].toString(),
              QStringLiteral("{\"detaylar\": {\"Elma\": {\"resim_yolu\": \"C:\\\\Resimler\\\\elma \\ud83d\\ude00.png\", "
                             "\"adet\": \"4\"}, \"Armut\": {\"resim_yolu\": \"") +
                  armut + QStringLiteral("\", \"adet\": \" 6 \"}, \"Kiraz\": {\"resim_yolu\": null, \"adet\": \"\"}}, "
                                         "\"sorular\": [\"Bir\", \"  \"], \"koku\": \"K\\u00f6k \\u011f\"}"));
    // The date is stored to the minute.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$").match(r[8].toString()).hasMatch());

    auto* yeni = new NesneGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    // A completed load sets this title, which differs from the title a window has before any load.
    EXPECT_EQ(yeni->windowTitle(), QStringLiteral("Nesne Grafiği Tezgâhı v1.0 | ") + site_etiketi());
    EXPECT_EQ(yeni->entry_baslik->text(), QStringLiteral("Meyve <&> \"Sepeti\""));
    EXPECT_EQ(yeni->entry_x_eksen->text(), QStringLiteral("Sayı"));
    EXPECT_EQ(yeni->entry_y_eksen->text(), QStringLiteral("Tür"));
    EXPECT_EQ(yeni->entry_birim_degeri->text(), QStringLiteral("2"));
    EXPECT_EQ(yeni->entry_veriler->text(), QStringLiteral(" Elma, Armut ,Kiraz"));
    EXPECT_EQ(yeni->entry_soru_koku->text(), QStringLiteral("Kök ğ"));
    EXPECT_EQ(soru_metinleri(yeni), (QStringList{"Bir", "  "}));
    auto* elma = yeni->veri_kontrolleri.bul("Elma");
    auto* armut_k = yeni->veri_kontrolleri.bul("Armut");
    auto* kiraz = yeni->veri_kontrolleri.bul("Kiraz");
    EXPECT_EQ(elma->adet->text(), QStringLiteral("4"));
    // " 6 " loads trimmed as "6", and the empty count loads as "0".
    EXPECT_EQ(armut_k->adet->text(), QStringLiteral("6"));
    EXPECT_EQ(kiraz->adet->text(), QStringLiteral("0"));
    // A path whose file is gone stays in the record but does not mark the button.
    EXPECT_EQ(elma->resim_yolu, std::optional<QString>(QStringLiteral("C:\\Resimler\\elma 😀.png")));
    EXPECT_EQ(elma->buton->text(), QStringLiteral("Resim Seç"));
    EXPECT_EQ(armut_k->resim_yolu, std::optional<QString>(armut));
    EXPECT_EQ(armut_k->buton->text(), QStringLiteral("Seçildi"));
    EXPECT_FALSE(kiraz->resim_yolu.has_value());

    // Saved again as it stands: the missing file's path is carried on.
    yeni->verileri_db_kaydet();
    // The JSON still holds the escaped path of the missing file.
    EXPECT_NE(son_satir()[7].toString().indexOf("elma \\ud83d\\ude00.png"), -1);
    yeni->destroy();
}

// Unit and count texts: what is stored and what a load shows.
TEST_F(NesneTesti, BirimVeAdetKesmeleri) {
    // What is typed as unit, the double stored, what the unit entry shows after a load, and the
    // typed and loaded count; "?" marks a count whose load throws.
    struct Durum {
        QString birim;
        double kayitli;
        QString yuklenen_birim;
        QString adet, yuklenen_adet;
    };
    // The table's mappings: unit "0" stores 0.0 but loads as "1", "" stores 1.0, and "1e-400"
    // underflows to 0.0. "2.5" loads as "2" and "-4.9" as "-4", while 0.5, -0.25 and 1e-5
    // ("1e-05") keep their fraction. Counts "7.8" and "-2.5" load as "7" and "-2", and "1e3" as
    // "1000".
    for (const Durum& d : {Durum{"0", 0.0, "1", "7.8", "7"}, Durum{"2.5", 2.5, "2", "-2.5", "-2"},
                           Durum{" 3 ", 3.0, "3", "", "0"}, Durum{"", 1.0, "1", "1e3", "1000"},
                           Durum{"-4.9", -4.9, "-4", "abc", "?"}, Durum{"0.5", 0.5, "0.5", "3", "3"},
                           Durum{"-0.25", -0.25, "-0.25", "3", "3"}, Durum{"1e-5", 1e-5, "1e-05", "2", "2"},
                           Durum{"1e-400", 0.0, "1", "2", "2"}}) {
        SCOPED_TRACE(d.birim + " / " + d.adet);
        // Each case rebuilds the row on `w` and saves anew, so the fresh window reads that case's
        // record.
        satirlari_kur("A", "1");
        w->entry_birim_degeri->setText(d.birim);
        adet("A")->setText(d.adet);
        w->verileri_db_kaydet();
        EXPECT_EQ(son_satir()[5].toDouble(), d.kayitli);
        auto* yeni = new NesneGrafigiTezgahi(ana);
        // An unreadable count makes the load throw and leaves that row's count entry empty.
        if (d.yuklenen_adet == "?") {
            EXPECT_ANY_THROW(yeni->db_verilerini_yukle());
            EXPECT_TRUE(yeni->veri_kontrolleri.bul("A")->adet->text().isEmpty());
        } else {
            yeni->db_verilerini_yukle();
            EXPECT_EQ(yeni->veri_kontrolleri.bul("A")->adet->text(), d.yuklenen_adet);
        }
        EXPECT_EQ(yeni->entry_birim_degeri->text(), d.yuklenen_birim);
        yeni->destroy();
    }
}

TEST_F(NesneTesti, SayiOlmayanBirimKaydedilmez) {
    // Blank text, a comma decimal, words, infinities, NaN, digit separators and overflowing
    // exponents are all refused.
    for (const char* birim : {"   ", "1,5", "bir", "inf", "Infinity", "nan", "1_0", "1e400", "-1e400"}) {
        satirlari_kur("A", "1");
        w->entry_birim_degeri->setText(birim);
        const QString baslik = w->windowTitle();
        EXPECT_ANY_THROW(w->verileri_db_kaydet());
        EXPECT_EQ(w->windowTitle(), baslik);
        // No row at all, since every case's save fails.
        EXPECT_TRUE(son_satir().isEmpty());
    }
}

TEST_F(NesneTesti, KayitYoksaPencereDegismez) {
    // With an empty table the load changes nothing, including the title.
    w->db_verilerini_yukle();
    EXPECT_EQ(w->entry_birim_degeri->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->entry_veriler->text().isEmpty());
    EXPECT_TRUE(w->veri_kontrolleri.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği İşlem Tezgahı v1.0 | ") + site_etiketi());
}

TEST_F(NesneTesti, YuklemeEnYeniKaydiVeEtiketMetniniAlir) {
    satirlari_kur("A, B", "1");
    adet("A")->setText("3");
    w->verileri_db_kaydet();
    adet("A")->setText("5");
    // Typed after the build: saved in the label text, without details.
    w->entry_veriler->setText("A, C, A");
    w->verileri_db_kaydet();

    auto* yeni = new NesneGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    // Keys come out once each, in first-seen order. B, absent from the text, is gone. C has no
    // details, so its count takes the unit value, "1".
    EXPECT_EQ(yeni->veri_kontrolleri.anahtarlar(), (QStringList{"A", "C"}));
    EXPECT_EQ(yeni->veri_kontrolleri.bul("A")->adet->text(), QStringLiteral("5"));
    EXPECT_EQ(yeni->veri_kontrolleri.bul("C")->adet->text(), QStringLiteral("1"));
    // The first of the two "A" rows shows the unit; the record is the later row's.
    const auto girisler = yeni->nesne_scroll_frame->findChildren<QLineEdit*>(QStringLiteral("ent_adet"));
    // Three entries, because the repeated A gets a row of its own.
    ASSERT_EQ(girisler.size(), 3);
    EXPECT_EQ(girisler[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(girisler[2]->text(), QStringLiteral("5"));
    yeni->destroy();
}

TEST_F(NesneTesti, HicSatirKurulmadanKayit) {
    w->entry_veriler->setText("X, Y");
    w->entry_birim_degeri->setText("4");
    w->verileri_db_kaydet();
    // With no rows built the details are empty, but the typed label text is still stored.
    EXPECT_EQ(son_satir()[7].toString(), QStringLiteral("{\"detaylar\": {}, \"sorular\": [], \"koku\": \"\"}"));
    auto* yeni = new NesneGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    // Y has no details either, so its count shows the unit 4.
    EXPECT_EQ(yeni->veri_kontrolleri.bul("Y")->adet->text(), QStringLiteral("4"));
    yeni->destroy();
}

// Records the load cannot read completely: it stops where it fails and keeps what it did.
TEST_F(NesneTesti, YarimKalanYuklemeler) {
    // Seeds a stem and a question so each case can tell whether the load reached them.
    auto hazirla = [&] {
        w->entry_soru_koku->setText("eski kök");
        w->yeni_soru_satiri_ekle("eski soru");
    };
    const QString baslik = w->windowTitle();

    // Not JSON: entries and rows restored, nothing of the details, questions and title untouched.
    db_servis->kaydet("NesneGrafigi", "T", "X", "Y", 3.0, "A, B", "{bozuk");
    hazirla();
    EXPECT_ANY_THROW(w->db_verilerini_yukle());
    EXPECT_EQ(w->entry_baslik->text(), QStringLiteral("T"));
    // B shows the unit as its count, because the details were never read.
    EXPECT_EQ(w->veri_kontrolleri.bul("B")->adet->text(), QStringLiteral("3"));
    EXPECT_EQ(w->entry_soru_koku->text(), QStringLiteral("eski kök"));
    EXPECT_EQ(soru_metinleri(w), QStringList{"eski soru"});
    EXPECT_EQ(w->windowTitle(), baslik);

    // A label without "adet": its picture is restored, its count empty; the next keeps the unit.
    ASSERT_TRUE(opak_resim(8, 8).save("a.png"));
    // A lacks "adet", so the load sets A's picture and then throws. B keeps the unit 3 instead of
    // its stored "9", and the stem "yeni" is never reached.
    db_servis->kaydet("NesneGrafigi", "T", "X", "Y", 3.0, "A, B",
                      "{\"detaylar\": {\"A\": {\"resim_yolu\": \"" + yol("a.png") +
                          "\"}, \"B\": {\"resim_yolu\": null, \"adet\": \"9\"}}, \"koku\": \"yeni\"}");
    EXPECT_ANY_THROW(w->db_verilerini_yukle());
    EXPECT_EQ(w->veri_kontrolleri.bul("A")->buton->text(), QStringLiteral("Seçildi"));
    EXPECT_TRUE(w->veri_kontrolleri.bul("A")->adet->text().isEmpty());
    EXPECT_EQ(w->veri_kontrolleri.bul("B")->adet->text(), QStringLiteral("3"));
    EXPECT_EQ(w->entry_soru_koku->text(), QStringLiteral("eski kök"));
    EXPECT_EQ(w->windowTitle(), baslik);

    // An infinite unit: title and axes restored, the unit entry left empty.
    db_servis->kaydet("NesneGrafigi", "Sonsuz", "X", "Y", std::numeric_limits<double>::infinity(), "Q", "{}");
    // The load throws after the title and axes. The label text is still the earlier "A, B" rather
    // than "Q".
    EXPECT_ANY_THROW(w->db_verilerini_yukle());
    EXPECT_EQ(w->entry_baslik->text(), QStringLiteral("Sonsuz"));
    EXPECT_TRUE(w->entry_birim_degeri->text().isEmpty());
    EXPECT_EQ(w->entry_veriler->text(), QStringLiteral("A, B"));

    // Without "koku" the stem stays; without "sorular" every question row goes.
    db_servis->kaydet("NesneGrafigi", "T", "X", "Y", 1.0, "A", "{\"detaylar\": {}}");
    // This record loads to the end, so the title changes.
    w->db_verilerini_yukle();
    EXPECT_EQ(w->entry_soru_koku->text(), QStringLiteral("eski kök"));
    EXPECT_TRUE(w->soru_listesi().isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği Tezgâhı v1.0 | ") + site_etiketi());
}

// A `grafikler` table made before its `tarih` column: the load reads the record by position, as
// the shape chart does, and the batch prints the picture worksheet from it.
TEST_F(NesneTesti, TarihsizTablodakiKayitYuklenirVeTopluBasilir) {
    // The service is released first so the database file can be removed and recreated with the
    // older schema.
    db_servis.reset();
    ASSERT_TRUE(QFile::remove(VERITABANI_DOSYASI));
    {
        Veritabani eski(VERITABANI_DOSYASI);
        // The same columns as the current table, minus `tarih`.
        eski.calistir(QStringLiteral("CREATE TABLE grafikler (id INTEGER PRIMARY KEY AUTOINCREMENT, tur TEXT, "
                                     "baslik TEXT, x_eksen TEXT, y_eksen TEXT, birim REAL, etiketler TEXT, "
                                     "detaylar TEXT)"));
        eski.tek_satir(QStringLiteral("INSERT INTO grafikler (tur, baslik, x_eksen, y_eksen, birim, etiketler, "
                                      "detaylar) VALUES (?,?,?,?,?,?,?)"),
                       {QStringLiteral("NesneGrafigi"), QStringLiteral("Eski Sepet"), QStringLiteral("Sayı"),
                        QStringLiteral("Meyve"), 2.0, QStringLiteral("Elma, Armut"),
                        QStringLiteral("{\"detaylar\": {\"Elma\": {\"resim_yolu\": null, \"adet\": \"6\"}, "
                                       "\"Armut\": {\"resim_yolu\": null, \"adet\": \"4\"}}, "
                                       "\"sorular\": [\"Kaç elma var?\"], \"koku\": \"Eski kök\"}")});
    }
    db_servis = std::make_unique<GrafikDB>();
    // Only eight columns come back, so the load must read the record by position rather than
    // expect nine.
    ASSERT_EQ(db_servis->son_kaydi_getir(QStringLiteral("NesneGrafigi"))->size(), 8);

    w->db_verilerini_yukle();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği Tezgâhı v1.0 | ") + site_etiketi());
    EXPECT_EQ(w->entry_baslik->text(), QStringLiteral("Eski Sepet"));
    EXPECT_EQ(w->entry_x_eksen->text(), QStringLiteral("Sayı"));
    EXPECT_EQ(w->entry_y_eksen->text(), QStringLiteral("Meyve"));
    EXPECT_EQ(w->entry_birim_degeri->text(), QStringLiteral("2"));
    EXPECT_EQ(w->veri_kontrolleri.anahtarlar(), (QStringList{"Elma", "Armut"}));
    EXPECT_EQ(adet("Elma")->text(), QStringLiteral("6"));
    EXPECT_EQ(adet("Armut")->text(), QStringLiteral("4"));
    EXPECT_EQ(w->entry_soru_koku->text(), QStringLiteral("Eski kök"));
    EXPECT_EQ(soru_metinleri(w), QStringList{"Kaç elma var?"});

    // Keeps only this window's registry entry, so the batch opens and prints just it.
    std::vector<TezgahKaydi> yalniz_nesne;
    for (const TezgahKaydi& k : tezgah_kayitlari())
        if (k.sinif_adi == QStringLiteral("NesneGrafigiTezgahi")) yalniz_nesne.push_back(k);
    ASSERT_EQ(yalniz_nesne.size(), 1u);
    VelmoraUygulamasi app(yalniz_nesne);
    // The batch first restores the saved record into its windows, then prints; CiktiYakala
    // captures what is written during printing, and that must be empty.
    app.buton_islem(QStringLiteral("DB Geri Yükle"));
    CiktiYakala cikti;
    app.buton_islem(QStringLiteral("TOPLU PDF BAS"));
    EXPECT_EQ(cikti.al(), "");
    EXPECT_EQ(app.alt_etiket->text(), QStringLiteral("BAŞARILI: Tüm PDF'ler 'Çıktılar' klasörüne gönderildi."));
    const QStringList pdfler =
        QDir(QStringLiteral("Çıktılar")).entryList({QStringLiteral("Nesne_Grafigi_*.pdf")}, QDir::Files);
    // Exactly one worksheet is produced, and it carries the restored stem and question.
    ASSERT_EQ(pdfler.size(), 1);
    const QString metin = pdf_oku(QStringLiteral("Çıktılar/") + pdfler[0]).sayfa_metinleri.at(0);
    EXPECT_TRUE(metin.contains(QStringLiteral("Eski kök")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Kaç elma var?")));
}
