/*
 * Runs the real registry entry for the shape-chart workbench through the main window, opening it
 * before and after a restore and batch printing with and without a saved record. Each
 * VelmoraUygulamasi gets only that one entry, so batch output is limited to Sekil_Grafigi_ files
 * under Çıktılar.
 */
#include "tests/sekil/sekil_yardim.h"

#include "shell/velmora_uygulamasi.h"
#include "tests/destek/pdf_okuyucu.h"

#include <QDir>

namespace {

// The shell's own registry entry for this workbench, alone, so the batch runs only it.
std::vector<TezgahKaydi> yalniz_sekil() {
    // The first entry with that class name wins; an empty vector makes the size check in the test
    // fail instead of indexing.
    for (const TezgahKaydi& k : tezgah_kayitlari())
        if (k.sinif_adi == QStringLiteral("SekilGrafigiTezgahi")) return {k};
    return {};
}

QStringList sekil_pdfleri() {
    return QDir(QStringLiteral("Çıktılar")).entryList({QStringLiteral("Sekil_Grafigi_*.pdf")}, QDir::Files);
}

// Workbench windows of the main window (the class has no meta-object of its own).
QList<SekilGrafigiTezgahi*> pencereler(QWidget* ana) {
    QList<SekilGrafigiTezgahi*> l;
    // findChildren keeps the order the children were added, so the first element is the window
    // opened first.
    for (QWidget* w : ana->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* t = dynamic_cast<SekilGrafigiTezgahi*>(w)) l << t;
    return l;
}

}  // namespace

TEST_F(SekilTesti, KabukAcarVeGeriYuklerKorumasiz) {
    const auto kayitlar = yalniz_sekil();
    ASSERT_EQ(kayitlar.size(), 1u);
    ASSERT_TRUE(kayitlar[0].uret);
    EXPECT_EQ(kayitlar[0].menu_adi, QStringLiteral("Şekil Grafiği"));
    EXPECT_FALSE(kayitlar[0].korumali);

    // The title is saved through the fixture's own window before the app exists, so only a restore
    // can bring it back.
    p->entry_baslik->setText(QStringLiteral("Kayıtlı"));
    p->verileri_db_kaydet();
    VelmoraUygulamasi app(kayitlar);
    app.buton_islem(QStringLiteral("Şekil Grafiği"));
    app.buton_islem(QStringLiteral("DB Geri Yükle"));
    app.buton_islem(QStringLiteral("Şekil Grafiği"));
    const auto acik = pencereler(&app);
    ASSERT_EQ(acik.size(), 2);
    // The window opened before the restore stays empty; the one opened after it shows the saved
    // title and has the app as master.
    EXPECT_TRUE(acik[0]->entry_baslik->text().isEmpty());
    EXPECT_EQ(acik[1]->entry_baslik->text(), QStringLiteral("Kayıtlı"));
    EXPECT_EQ(acik[1]->master, &app);
}

TEST_F(SekilTesti, ToplubasimKayitsizBaslangicSayfasiniYazar) {
    VelmoraUygulamasi app(yalniz_sekil());
    app.buton_islem(QStringLiteral("DB Geri Yükle"));
    CiktiYakala cikti;
    app.buton_islem(QStringLiteral("TOPLU PDF BAS"));
    // An empty capture means no batch error line was printed.
    EXPECT_EQ(cikti.al(), "");
    ASSERT_EQ(sekil_pdfleri().size(), 1);
    const PdfBelge b = pdf_oku(QStringLiteral("Çıktılar/") + sekil_pdfleri()[0]);
    ASSERT_EQ(b.sayfa_sayisi, 1);
    EXPECT_TRUE(b.sayfa_metinleri[0].contains(QStringLiteral("Aşağıdaki soruları yukarıdaki grafiğe göre cevaplayalım.")));
    EXPECT_FALSE(b.sayfa_metinleri[0].contains(QStringLiteral("Soru-")));
    EXPECT_TRUE(pencereler(&app).isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("temp_grafik.png")));
}

TEST_F(SekilTesti, ToplubasimKaydiBasar) {
    p->entry_birim_degeri->setText(QStringLiteral("2"));
    satirlar(QStringLiteral("Kedi, Kuş"), {{"Yıldız", "8"}, {"Dikdörtgen", "5"}});
    p->yeni_soru_satiri_ekle(QStringLiteral("Kaç kedi var?"));
    // Only saved data counts: the question added after saving must not reach the PDF.
    p->verileri_db_kaydet();
    p->yeni_soru_satiri_ekle(QStringLiteral("kaydedilmedi"));
    VelmoraUygulamasi app(yalniz_sekil());
    app.buton_islem(QStringLiteral("DB Geri Yükle"));
    app.buton_islem(QStringLiteral("TOPLU PDF BAS"));
    ASSERT_EQ(sekil_pdfleri().size(), 1);
    const QString metin = pdf_oku(QStringLiteral("Çıktılar/") + sekil_pdfleri()[0]).sayfa_metinleri.at(0);
    EXPECT_TRUE(metin.contains(QStringLiteral("Kaç kedi var?")));
    EXPECT_FALSE(metin.contains(QStringLiteral("kaydedilmedi")));
    EXPECT_EQ(app.alt_etiket->text(), QStringLiteral("BAŞARILI: Tüm PDF'ler 'Çıktılar' klasörüne gönderildi."));
}
