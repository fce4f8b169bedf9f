/*
 * Checks saving the window with verileri_db_kaydet and restoring it with db_verilerini_yukle
 * through db_servis. In the kaydet calls and checks below, the columns by index are 1 kind, 2
 * title, 3 x axis, 4 y axis, 5 unit, 6 labels text and 7 a JSON package with "detaylar", "sorular"
 * and "koku". Some tests save from the window and load into a new one. Others write unusual
 * records with db_servis->kaydet to check how units, counts and broken packages come back. A bad
 * record makes the load throw at the failing step and keep whatever earlier steps had set.
 */
#include "tests/sekil/sekil_yardim.h"

#include "common/ayarlar.h"
#include "common/veritabani.h"

#include <limits>

namespace {

// Columns of the newest "SekilGrafigi" record, indexed as in the calls to kaydet.
QVariantList son_kayit() { return db_servis->son_kaydi_getir(QStringLiteral("SekilGrafigi")).value(); }

long long kayit_sayisi() {
    // Counts every row in grafikler, whatever its kind.
    return db_servis->conn.tek_satir(QStringLiteral("SELECT COUNT(*) FROM grafikler")).value(0).toLongLong();
}

}  // namespace

TEST_F(SekilTesti, AcilistanHemenKayit) {
    p->verileri_db_kaydet();
    const QVariantList k = son_kayit();
    EXPECT_EQ(k[1].toString(), QStringLiteral("SekilGrafigi"));
    EXPECT_EQ(k[2].toString(), QString());
    // An empty unit field is stored as 1.
    EXPECT_EQ(k[5].toDouble(), 1.0);
    EXPECT_EQ(k[6].toString(), QStringLiteral("Elma, Muz, Çilek"));
    // The package bytes are fixed: keys in the order detaylar, sorular, koku, with ", " and ": "
    // as separators.
    EXPECT_EQ(k[7].toString(), QStringLiteral(R"({"detaylar": {}, "sorular": [], "koku": ""})"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Şekil Grafiği Veritabanına Kaydedildi. | ") + site_etiketi());
}

TEST_F(SekilTesti, GidisDonusTamBaytlar) {
    p->entry_baslik->setText(QStringLiteral("Evcil Hayvanlar"));
    p->entry_x_eksen->setText(QStringLiteral("Öğrenci"));
    p->entry_y_eksen->setText(QStringLiteral("Hayvan"));
    p->entry_soru_koku->setText(QStringLiteral("Kök \"tırnak\""));
    satirlar(QStringLiteral("Elma, Muz, Elma"), {{"Yıldız", "9"}, {"Daire", "6"}, {"Kare", "4"}});
    for (const char* m : {"Soru ğ", "", "  ", "😀"}) p->yeni_soru_satiri_ekle(QString::fromUtf8(m));
    p->verileri_db_kaydet();
    const QVariantList k = son_kayit();
    EXPECT_EQ(k[7].toString(),
              QStringLiteral(R"({"detaylar": {"Elma": {"sekil": "Kare", "adet": "4"}, "Muz": {"sekil": "Daire", )"
                             R"("adet": "6"}}, "sorular": ["Soru \u011f", "  ", "\ud83d\ude00"], )"
                             R"("koku": "K\u00f6k \"t\u0131rnak\""})"));
    EXPECT_EQ(k[3].toString(), QStringLiteral("Öğrenci"));
    EXPECT_EQ(k[6].toString(), QStringLiteral("Elma, Muz, Elma"));

    auto* yeni = new SekilGrafigiTezgahi(ana);
    yeni->withdraw();
    yeni->db_verilerini_yukle();
    // After a load the title takes the " - " form rather than the opening " | " form.
    EXPECT_EQ(yeni->windowTitle(), QStringLiteral("Şekil Grafiği İşlem Tezgahı v1.0 - ") + site_etiketi());
    EXPECT_EQ(yeni->entry_baslik->text(), QStringLiteral("Evcil Hayvanlar"));
    EXPECT_EQ(yeni->entry_y_eksen->text(), QStringLiteral("Hayvan"));
    // The unit left empty was saved as 1 and comes back as "1".
    EXPECT_EQ(yeni->entry_birim_degeri->text(), QStringLiteral("1"));
    EXPECT_EQ(yeni->entry_soru_koku->text(), QStringLiteral("Kök \"tırnak\""));
    const auto menuler = yeni->sekil_frame->icerik()->findChildren<SecimMenusu*>(QStringLiteral("menu"));
    const auto adetler = yeni->sekil_frame->icerik()->findChildren<Giris*>(QStringLiteral("adet_entry"));
    ASSERT_EQ(menuler.size(), 3);
    // The repeated label's record goes to its later row; the earlier one starts afresh.
    EXPECT_EQ(menuler[0]->get(), QStringLiteral("Kare"));
    EXPECT_TRUE(adetler[0]->text().isEmpty());
    EXPECT_EQ(menuler[1]->get(), QStringLiteral("Daire"));
    EXPECT_EQ(adetler[1]->text(), QStringLiteral("6"));
    EXPECT_EQ(menuler[2]->get(), QStringLiteral("Kare"));
    EXPECT_EQ(adetler[2]->text(), QStringLiteral("4"));
    QStringList sorular;
    for (auto* e : yeni->soru_listesi()) sorular << e->text();
    EXPECT_EQ(sorular, (QStringList{"Soru ğ", "  ", QString::fromUtf8("😀")}));
}

struct BirimKaydi {
    // Text typed into the unit field.
    QString yazilan;
    // Value expected in column 5.
    double saklanan;
    // Text the unit field shows after loading.
    QString geri;
};

class SekilBirimKaydiTesti : public SekilTesti, public ::testing::WithParamInterface<BirimKaydi> {};

TEST_P(SekilBirimKaydiTesti, BirimSaklanirVeTamSayiGelir) {
    p->entry_birim_degeri->setText(GetParam().yazilan);
    p->verileri_db_kaydet();
    EXPECT_EQ(son_kayit()[5].toDouble(), GetParam().saklanan);
    // A marker value, so the test sees that the load really rewrites the field.
    p->entry_birim_degeri->setText(QStringLiteral("eski"));
    p->db_verilerini_yukle();
    EXPECT_EQ(p->entry_birim_degeri->text(), GetParam().geri);
}

// Shown unit after load: the whole part of the stored value, and 1 for zero; a value whose whole
// part is 0 comes back as saved. For example, 2.5 → "2", -1.5 → "-1", 1e-400 underflows to 0 →
// "1", 0.5 → "0.5".
INSTANTIATE_TEST_SUITE_P(Durumlar, SekilBirimKaydiTesti,
                         ::testing::Values(BirimKaydi{"", 1, "1"}, BirimKaydi{"2.5", 2.5, "2"},
                                           BirimKaydi{"0", 0, "1"}, BirimKaydi{" -1.5 ", -1.5, "-1"},
                                           BirimKaydi{"1e20", 1e20, "100000000000000000000"},
                                           BirimKaydi{"1e-400", 0, "1"},
                                           // A whole part of 0 would make every drawing divide by zero.
                                           BirimKaydi{"0.5", 0.5, "0.5"}, BirimKaydi{"-0.5", -0.5, "-0.5"},
                                           BirimKaydi{"0.999", 0.999, "0.999"}, BirimKaydi{"1e-5", 1e-5, "1e-05"},
                                           BirimKaydi{"5e-324", 5e-324, "5e-324"}));

// A restored unit below 1 draws as it was saved instead of dividing by zero.
TEST_F(SekilTesti, KucukBirimGeriGelinceCizilir) {
    p->entry_birim_degeri->setText(QStringLiteral("0.5"));
    satirlar(QStringLiteral("a, b"), {{"Kare", "3"}, {"Daire", "1.5"}});
    p->verileri_db_kaydet();
    auto* yeni = new SekilGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    yeni->grafik_ciz();
    ASSERT_TRUE(yeni->son_figur());
    const auto& cizimler = yeni->son_figur()->eksen_ptr()->cizimler();
    std::vector<long long> isaretler;
    for (const auto& c : cizimler)
        if (const auto* i = std::get_if<grafik::Isaretler>(&c)) isaretler.push_back(i->dizi->adet);
    // The counts come back truncated (3 and 1), each over the unit 0.5.
    EXPECT_EQ(isaretler, (std::vector<long long>{6, 2}));
}

TEST_F(SekilTesti, SayiOlmayanBirimKaydetmez) {
    p->title(QStringLiteral("önce"));
    // Rejected units: a comma decimal, letters, blanks only, infinities, nan, an underscore and
    // values beyond the double range; unlike "", blanks only are not taken as 1.
    for (const char* birim : {"1,5", "abc", "   ", "inf", "-Infinity", "nan", "1_0", "1e400", "-1e400"}) {
        p->entry_birim_degeri->setText(QString::fromUtf8(birim));
        EXPECT_THROW(p->verileri_db_kaydet(), std::exception) << birim;
    }
    // None of the failed saves left a row behind.
    EXPECT_EQ(kayit_sayisi(), 0);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("önce"));
}

TEST_F(SekilTesti, AdetlerKesilerekGelir) {
    satirlar(QStringLiteral("a, b, c, d"), {{"Kare", "7.9"}, {"Kare", "-3.5"}, {"Kare", ""}, {"Kare", "-0.5"}});
    p->verileri_db_kaydet();
    // A label added after saving has no record: it keeps an empty count.
    db_servis->kaydet("SekilGrafigi", "", "", "", 1, "a, b, c, d, e", son_kayit()[7].toString());
    p->db_verilerini_yukle();
    QStringList adetler;
    for (Giris* a : satir_adetleri()) adetler << a->text();
    // Counts are truncated toward zero (7.9 → 7, -3.5 → -3, -0.5 → 0), and an empty count comes
    // back as 0.
    EXPECT_EQ(adetler, (QStringList{"7", "-3", "0", "0", ""}));
}

TEST_F(SekilTesti, IkiKayittanSonuncusuGelir) {
    p->entry_baslik->setText(QStringLiteral("bir"));
    p->verileri_db_kaydet();
    p->entry_baslik->setText(QStringLiteral("iki"));
    p->verileri_db_kaydet();
    auto* yeni = new SekilGrafigiTezgahi(ana);
    yeni->db_verilerini_yukle();
    EXPECT_EQ(yeni->entry_baslik->text(), QStringLiteral("iki"));
    // Each save adds a row; loading takes the newest.
    EXPECT_EQ(kayit_sayisi(), 2);
}

TEST_F(SekilTesti, KayitYoksaHicbirSeyDegismez) {
    const QString baslik = p->windowTitle();
    p->db_verilerini_yukle();
    EXPECT_EQ(p->windowTitle(), baslik);
    EXPECT_EQ(p->entry_veriler->text(), QStringLiteral("Elma, Muz, Çilek"));
    // With no record the load builds no rows and leaves the default labels text.
    EXPECT_TRUE(p->veri_kontrolleri.empty());
}

TEST_F(SekilTesti, KokUyesiVarsaYazilirYoksaKalir) {
    p->entry_soru_koku->setText(QStringLiteral("eski kök"));
    db_servis->kaydet("SekilGrafigi", "", "", "", 1, "a", R"({"detaylar": {}, "koku": ""})");
    p->db_verilerini_yukle();
    // A "koku" member, even an empty one, overwrites the stem field.
    EXPECT_TRUE(p->entry_soru_koku->text().isEmpty());
    p->entry_soru_koku->setText(QStringLiteral("eski kök"));
    p->yeni_soru_satiri_ekle(QStringLiteral("gider"));
    db_servis->kaydet("SekilGrafigi", "", "", "", 1, "a", R"({"detaylar": {}})");
    p->db_verilerini_yukle();
    // Without "koku" the stem keeps what was typed.
    EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral("eski kök"));
    // The question rows are replaced even when the record has none.
    EXPECT_TRUE(p->soru_listesi().isEmpty());
}

TEST_F(SekilTesti, KisaltilmisBirimTamBasamaklar) {
    db_servis->kaydet("SekilGrafigi", "", "", "", 1e300, "a", "{}");
    p->db_verilerini_yukle();
    const QString birim = p->entry_birim_degeri->text();
    EXPECT_EQ(birim.size(), 301);
    // The double nearest 10^300 is not exactly 10^300, so writing its whole part in full gives 301
    // digits that differ from a 1 and zeros after the 17th.
    EXPECT_TRUE(birim.startsWith(QStringLiteral("10000000000000000525")));
}

// Partial loads: each error stops the load where it occurs and leaves what was done.
TEST_F(SekilTesti, SonsuzBirimDorduncuAdimdaDurur) {
    satirlar(QStringLiteral("x, y"), {{"Daire", "5"}});
    // The unit is infinite, so the load fails at its fourth step, after the text fields.
    db_servis->kaydet("SekilGrafigi", "T", "X", "Y", std::numeric_limits<double>::infinity(), "a, b", "{}");
    EXPECT_THROW(p->db_verilerini_yukle(), std::exception);
    EXPECT_EQ(p->entry_baslik->text(), QStringLiteral("T"));
    EXPECT_EQ(p->entry_y_eksen->text(), QStringLiteral("Y"));
    EXPECT_TRUE(p->entry_birim_degeri->text().isEmpty());
    // The unit and labels fields are left empty, while the rows built before the load stay as they
    // were.
    EXPECT_TRUE(p->entry_veriler->text().isEmpty());
    EXPECT_EQ(p->veri_kontrolleri.anahtarlar(), (QStringList{"x", "y"}));
    EXPECT_EQ(satir_menuleri()[0]->get(), QStringLiteral("Daire"));
}

class SekilBozukPaketTesti : public SekilTesti, public ::testing::WithParamInterface<const char*> {};

TEST_P(SekilBozukPaketTesti, SatirlarKurulurKokVeSorularKalir) {
    p->entry_soru_koku->setText(QStringLiteral("kök"));
    p->yeni_soru_satiri_ekle(QStringLiteral("soru"));
    p->title(QStringLiteral("önce"));
    db_servis->kaydet("SekilGrafigi", "T", "", "", 2, "a, b", QString::fromUtf8(GetParam()));
    EXPECT_THROW(p->db_verilerini_yukle(), std::exception);
    // Steps before the package still run: the unit is set and rows are built for "a, b".
    EXPECT_EQ(p->entry_birim_degeri->text(), QStringLiteral("2"));
    EXPECT_EQ(satir_etiketleri(), (QStringList{"a:", "b:"}));
    EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral("kök"));
    EXPECT_EQ(soru_metinleri(), QStringList{"soru"});
    // The stem, the questions and the title are all left untouched when the package cannot be
    // read.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("önce"));
}

INSTANTIATE_TEST_SUITE_P(Durumlar, SekilBozukPaketTesti,
                         ::testing::Values("not json", "", "[1, 2]", "\"metin\"", R"({"detaylar": [1]})",
                                           R"({"detaylar": "a"})"));

struct EtiketKaydiDurumu {
    // JSON text put in place of b's entry in the package.
    const char* detaylar;
    QString b_sekli;  // what b's menu shows when the load stopped
};

class SekilBozukEtiketTesti : public SekilTesti, public ::testing::WithParamInterface<EtiketKaydiDurumu> {};

TEST_P(SekilBozukEtiketTesti, OncekiEtiketlerGelir) {
    p->entry_soru_koku->setText(QStringLiteral("kök"));
    const QString paket = QStringLiteral(R"({"detaylar": {"a": {"sekil": "Yıldız", "adet": "3"}, "b": %1, )"
                                         R"("c": {"sekil": "Daire", "adet": "1"}}, "koku": "yeni"})")
                              .arg(QString::fromUtf8(GetParam().detaylar));
    db_servis->kaydet("SekilGrafigi", "", "", "", 1, "a, b, c", paket);
    EXPECT_THROW(p->db_verilerini_yukle(), std::exception);
    const auto menuler = satir_menuleri();
    const auto adetler = satir_adetleri();
    ASSERT_EQ(menuler.size(), 3);
    EXPECT_EQ(menuler[0]->get(), QStringLiteral("Yıldız"));
    EXPECT_EQ(adetler[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(menuler[1]->get(), GetParam().b_sekli);
    EXPECT_TRUE(adetler[1]->text().isEmpty());
    // Entries are applied in label order, so a's entry is set, c keeps the default Kare, and
    // "yeni" never reaches the stem.
    EXPECT_EQ(menuler[2]->get(), QStringLiteral("Kare"));
    EXPECT_EQ(p->entry_soru_koku->text(), QStringLiteral("kök"));
}

INSTANTIATE_TEST_SUITE_P(Durumlar, SekilBozukEtiketTesti,
                         ::testing::Values(EtiketKaydiDurumu{"[1]", "Kare"}, EtiketKaydiDurumu{"\"Kare\"", "Kare"},
                                           EtiketKaydiDurumu{R"({"adet": "2"})", "Kare"},
                                           EtiketKaydiDurumu{R"({"sekil": "Altıgen"})", "Altıgen"},
                                           EtiketKaydiDurumu{R"({"sekil": "Altıgen", "adet": "abc"})", "Altıgen"},
                                           EtiketKaydiDurumu{R"({"sekil": "Altıgen", "adet": "1,5"})", "Altıgen"},
                                           EtiketKaydiDurumu{R"({"sekil": "Altıgen", "adet": "inf"})", "Altıgen"},
                                           EtiketKaydiDurumu{R"({"sekil": "Altıgen", "adet": " "})", "Altıgen"}));

TEST_F(SekilTesti, BilinmeyenSekilAdiAynenGorunur) {
    db_servis->kaydet("SekilGrafigi", "", "", "", 1, "a", R"({"detaylar": {"a": {"sekil": "Oval", "adet": "2"}}})");
    p->db_verilerini_yukle();
    // A shape name outside the list is still shown in the menu as saved.
    EXPECT_EQ(satir_menuleri()[0]->get(), QStringLiteral("Oval"));
    EXPECT_EQ(satir_adetleri()[0]->text(), QStringLiteral("2"));
    // Shown, not listed: the row's menu still offers the seven shapes only.
    QStringList secenekler;
    for (int i = 0; i < satir_menuleri()[0]->count(); ++i) secenekler << satir_menuleri()[0]->itemText(i);
    EXPECT_EQ(secenekler, SekilGrafigiTezgahi::sekiller());
    // Saved again as it is.
    p->verileri_db_kaydet();
    // Saving writes the unknown shape back unchanged.
    EXPECT_TRUE(son_kayit()[7].toString().contains(QStringLiteral(R"("a": {"sekil": "Oval", "adet": "2"})")))
        << son_kayit()[7].toString().toStdString();
}
