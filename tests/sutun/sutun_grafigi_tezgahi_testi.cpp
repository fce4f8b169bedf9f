/*
 * Tests the bar chart window apart from its chart: the initial title, size, flags, color pool,
 * named entries and panels, button texts, colors and layout order. It then covers how the label
 * entry becomes count rows: split on commas, trimmed, empties dropped, and duplicates kept as rows
 * with one key each. It also covers how question rows are added, deleted and renumbered. Finally
 * it covers how questions move through the main window's shared soru_hafizasi when copying and
 * pasting. Tests reach the window through the fixture's p and ana and its row helpers.
 */
#include "tests/sutun/sutun_yardim.h"

#include "common/ayarlar.h"
#include "common/arayuz.h"

#include <QApplication>
#include <QSet>
#include <QTest>

TEST_F(SutunTesti, AcilistaBosVeTanimliPencere) {
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sütun Grafiği Tezgâhı v1.0 | ") + site_etiketi());
    EXPECT_EQ(p->size(), QSize(1200, 850));
    EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(p->master, ana);
    EXPECT_EQ(p->fav_color, QStringLiteral("#099369"));

    // 50 colors, all distinct because the set built from them also has 50 entries, with fixed
    // first, fourteenth and last entries. The chart color tests rely on this order.
    ASSERT_EQ(p->renk_havuzu.size(), 50);
    EXPECT_EQ(QSet<QString>(p->renk_havuzu.begin(), p->renk_havuzu.end()).size(), 50);
    EXPECT_EQ(p->renk_havuzu.first(), QStringLiteral("#FF5733"));
    EXPECT_EQ(p->renk_havuzu[13], QStringLiteral("#008080"));
    EXPECT_EQ(p->renk_havuzu.last(), QStringLiteral("#2F4F4F"));

    for (const char* ad : {"entry_baslik", "entry_x_eksen", "entry_y_eksen", "entry_veriler", "entry_soru_koku"}) {
        auto* e = p->findChild<QLineEdit*>(ad);
        ASSERT_NE(e, nullptr) << ad;
        EXPECT_TRUE(e->text().isEmpty()) << ad;
        // Every entry except the stem has an empty placeholder; the stem's text is checked next.
        EXPECT_EQ(e->placeholderText().isEmpty(), QByteArray(ad) != "entry_soru_koku") << ad;
    }
    EXPECT_EQ(p->entry_soru_koku->placeholderText(), QStringLiteral("SORU KÖKÜ..."));
    EXPECT_EQ(p->entry_baslik->width(), 150);
    EXPECT_EQ(p->entry_x_eksen->width(), 120);
    EXPECT_EQ(p->entry_soru_koku->width(), 600);
    for (const char* ad : {"ust_panel", "orta_panel", "sol_veri_panel", "canvas_frame", "alt_panel", "soru_konteyner"})
        EXPECT_NE(p->findChild<QWidget*>(ad), nullptr) << ad;
    EXPECT_EQ(p->sol_veri_panel->baslik()->text(), QStringLiteral("ADET GİRİŞİ"));
    EXPECT_EQ(p->alt_panel->baslik()->text(), QStringLiteral("ÇALIŞMA KAĞIDI SORULARI"));
    EXPECT_TRUE(p->veri_kontrolleri.empty());
    EXPECT_TRUE(p->soru_listesi().isEmpty());
    EXPECT_TRUE(adet_girisleri().isEmpty());
    EXPECT_TRUE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
}

TEST_F(SutunTesti, ButonlarRenkleriVeSiralari) {
    struct Beklenen {
        QString metin, renk;
    };
    const Beklenen ust[] = {{"SATIRLARI OLUŞTUR", "#3498db"}, {"GRAFİK ÇİZ", "#2ecc71"},       {"DB KAYDET", "#e67e22"},
                            {"PDF OLUŞTUR", "#099369"},       {"SORULARI KOPYALA", "#34495e"}, {"HAFIZADAN GETİR", "#2980b9"}};
    // The window is shown and events are processed so that layouts place the widgets before
    // positions and widths are compared.
    p->show();
    QApplication::processEvents();
    // Starts at -1, so the first button is compared only with the label entry's x.
    int onceki_x = -1;
    for (const Beklenen& b : ust) {
        QPushButton* d = buton(b.metin);
        ASSERT_NE(d, nullptr) << b.metin.toStdString();
        EXPECT_EQ(d->parentWidget(), p->ust_panel);
        // The color is checked as a substring of the style sheet, so only the background
        // declaration matters.
        EXPECT_TRUE(d->styleSheet().contains("background: " + b.renk)) << b.metin.toStdString();
        // One row, left to right in the order of the table, right of the label entry.
        EXPECT_EQ(d->geometry().center().y(), p->entry_veriler->geometry().center().y());
        EXPECT_GT(d->x(), std::max(onceki_x, p->entry_veriler->x()));
        // The text fits: the widget set widens a button rather than cutting its text.
        EXPECT_GE(d->width(), d->fontMetrics().horizontalAdvance(b.metin));
        onceki_x = d->x();
    }
    QPushButton* ekle = buton("+ SORU EKLE");
    ASSERT_NE(ekle, nullptr);
    // The add-question button's width is held between 100 and 139 pixels.
    EXPECT_GE(ekle->width(), 100);
    EXPECT_LT(ekle->width(), 140);
    EXPECT_TRUE(ekle->styleSheet().contains("background: #ff0000"));
    // Panels stacked top-down: top, middle, questions.
    EXPECT_LT(p->ust_panel->y(), p->orta_panel->y());
    EXPECT_LT(p->orta_panel->y(), p->alt_panel->y());
    EXPECT_LT(p->sol_veri_panel->x(), p->canvas_frame->x());
}

// One case: raw entry text, the expected count rows in order, and the expected distinct keys in
// first-seen order.
struct EtiketDurumu {
    const char* girdi;
    QStringList satirlar;
    QStringList anahtarlar;
};

TEST_F(SutunTesti, EtiketSatirlariKurali) {
    // Empty input and input made only of commas and spaces give no rows. Outer whitespace,
    // including a tab, is trimmed, but inner spaces stay. Only the comma splits, so a semicolon
    // does not. Keys are case-sensitive, and "A, B, A" gives three rows but two keys.
    const EtiketDurumu durumlar[] = {
        {"", {}, {}},
        {" , ,,  , ", {}, {}},
        {"  Elma , Armut,, Çilek  ", {"Elma", "Armut", "Çilek"}, {"Elma", "Armut", "Çilek"}},
        {"A, B, A", {"A", "B", "A"}, {"A", "B"}},
        {"Elma, elma", {"Elma", "elma"}, {"Elma", "elma"}},
        {"Elma;Armut", {"Elma;Armut"}, {"Elma;Armut"}},
        {"Kırmızı elma,\tYeşil  elma", {"Kırmızı elma", "Yeşil  elma"}, {"Kırmızı elma", "Yeşil  elma"}},
        {"<b>A</b>, x&y", {"<b>A</b>", "x&y"}, {"<b>A</b>", "x&y"}},
    };
    for (const EtiketDurumu& d : durumlar) {
        satirlar(QString::fromUtf8(d.girdi));
        EXPECT_EQ(satir_etiketleri(), d.satirlar) << d.girdi;
        EXPECT_EQ(p->veri_kontrolleri.anahtarlar(), d.anahtarlar) << d.girdi;
        // Each rebuild leaves every count field empty.
        for (QLineEdit* e : adet_girisleri()) EXPECT_TRUE(e->text().isEmpty());
        // Shown as typed, never read as markup.
        for (QLabel* e : p->sol_veri_panel->findChildren<QLabel*>("etiket_adi")) EXPECT_EQ(e->textFormat(), Qt::PlainText);
    }
}

// With A typed twice, key A points at the third row's count field, so the last duplicate row is
// the one read for A.
TEST_F(SutunTesti, TekrarlananEtiketSonSatiriTutar) {
    satirlar("A, B, A", {"1", "2", "3"});
    const auto girisler = adet_girisleri();
    ASSERT_EQ(girisler.size(), 3);
    EXPECT_EQ(p->veri_kontrolleri.bul("A")->adet, girisler[2]);
    EXPECT_EQ(p->veri_kontrolleri.bul("B")->adet, girisler[1]);
}

// Rebuilding rows touches only the label rows. Counts are cleared, while the title, stem,
// questions and the drawn chart widget (compared by pointer) all stay.
TEST_F(SutunTesti, SatirlariYenidenKurmakSadeceSatirlariDegistirir) {
    p->entry_baslik->setText("Başlık");
    p->entry_soru_koku->setText("Kök");
    p->yeni_soru_satiri("Soru bir");
    satirlar("Elma, Armut", {"3", "5"});
    p->grafik_ciz();
    QWidget* grafik = p->canvas_frame->findChild<QWidget*>("grafik_gosterimi");
    ASSERT_NE(grafik, nullptr);

    p->satirlari_olustur();
    ASSERT_EQ(adet_girisleri().size(), 2);
    for (QLineEdit* e : adet_girisleri()) EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(p->entry_baslik->text(), "Başlık");
    EXPECT_EQ(p->entry_soru_koku->text(), "Kök");
    EXPECT_EQ(soru_metinleri(), QStringList{"Soru bir"});
    EXPECT_EQ(p->canvas_frame->findChild<QWidget*>("grafik_gosterimi"), grafik);
}

TEST_F(SutunTesti, SatirlariOlusturButonu) {
    p->entry_veriler->setText("X, Y");
    QTest::mouseClick(buton("SATIRLARI OLUŞTUR"), Qt::LeftButton);
    EXPECT_EQ(satir_etiketleri(), (QStringList{"X", "Y"}));
}

// Rows are numbered by position as "SORU n:". The first row comes from the button, with a
// placeholder, and its text is set afterwards.
TEST_F(SutunTesti, SoruSatiriSilmeVeNumaralama) {
    QTest::mouseClick(buton("+ SORU EKLE"), Qt::LeftButton);
    p->yeni_soru_satiri("ikinci");
    p->yeni_soru_satiri("üçüncü");
    p->soru_listesi()[0]->setText("birinci");
    EXPECT_EQ(soru_numaralari(), (QStringList{"SORU 1:", "SORU 2:", "SORU 3:"}));
    EXPECT_EQ(p->soru_listesi()[0]->placeholderText(), QStringLiteral("Soru metnini yazın..."));

    // The row's own delete button removes the middle row.
    QWidget* orta = p->soru_listesi()[1]->parentWidget();
    QPushButton* sil = orta->findChild<QPushButton*>();
    ASSERT_NE(sil, nullptr);
    EXPECT_EQ(sil->text(), "X");
    QTest::mouseClick(sil, Qt::LeftButton);
    // Deleted rows are removed through posted deferred deletions, so those events are flushed
    // before children are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(soru_metinleri(), (QStringList{"birinci", "üçüncü"}));
    // The remaining rows are renumbered, so üçüncü becomes SORU 2.
    EXPECT_EQ(soru_numaralari(), (QStringList{"SORU 1:", "SORU 2:"}));

    // A row added after a deletion takes the count plus one.
    p->yeni_soru_satiri("yeni");
    EXPECT_EQ(soru_numaralari(), (QStringList{"SORU 1:", "SORU 2:", "SORU 3:"}));

    // Deleting the last keeps the others' numbers; deleting everything empties the panel.
    p->soru_satiri_sil(p->soru_listesi()[2]->parentWidget(), p->soru_listesi()[2]);
    EXPECT_EQ(soru_numaralari(), (QStringList{"SORU 1:", "SORU 2:"}));
    while (!p->soru_listesi().isEmpty()) p->soru_satiri_sil(p->soru_listesi()[0]->parentWidget(), p->soru_listesi()[0]);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(soru_numaralari().isEmpty());
    EXPECT_TRUE(p->soru_konteyner->findChildren<QLineEdit*>().isEmpty());
}

// Copying stores the stem and every question text verbatim, spaces and empty rows included. It
// replaces what memory held and reports on the main window's bottom label.
TEST_F(SutunTesti, KopyalaBosMetinleriDeAlir) {
    ana->soru_hafizasi = {"eski", {"eski soru"}};
    p->yeni_soru_satiri("  bir ");
    p->yeni_soru_satiri();
    p->yeni_soru_satiri("iki");
    QTest::mouseClick(buton("SORULARI KOPYALA"), Qt::LeftButton);
    // Empty because p's stem entry was never set.
    EXPECT_EQ(ana->soru_hafizasi.kök, "");
    EXPECT_EQ(ana->soru_hafizasi.sorular, (QStringList{"  bir ", "", "iki"}));
    EXPECT_EQ(ana->alt_etiket->text(), QStringLiteral("SİSTEM: Sorular hafızaya alındı, diğer tezgahlara aktarılabilir."));

    // A window without rows copies an empty list over whatever was there.
    auto* ikinci = new SutunGrafigiTezgahi(ana);
    ikinci->entry_soru_koku->setText(" kök ");
    ikinci->sorulari_hafizaya_al();
    EXPECT_EQ(ana->soru_hafizasi.kök, " kök ");
    EXPECT_TRUE(ana->soru_hafizasi.sorular.isEmpty());
}

// Memory holding a stem but no questions counts as nothing to paste. An error is reported, and
// neither the stem nor the rows change, so the stored stem is not applied.
TEST_F(SutunTesti, BosHafizadanGetirmekHicbirSeyiDegistirmez) {
    ana->soru_hafizasi = {"hafızadaki kök", {}};
    p->entry_soru_koku->setText("benim kökum");
    p->yeni_soru_satiri("benim sorum");
    QTest::mouseClick(buton("HAFIZADAN GETİR"), Qt::LeftButton);
    EXPECT_EQ(ana->alt_etiket->text(), QStringLiteral("HATA: Hafızada aktarılacak soru bulunamadı!"));
    EXPECT_EQ(p->entry_soru_koku->text(), "benim kökum");
    EXPECT_EQ(soru_metinleri(), QStringList{"benim sorum"});
}

// Pasting replaces the stem and all rows, skipping empty texts but keeping padded ones. Running it
// twice gives the same two rows, so a paste does not append.
TEST_F(SutunTesti, HafizadanGetirBosMetinleriAtlarVeYerineKoyar) {
    p->entry_soru_koku->setText("eski kök");
    p->yeni_soru_satiri("eski 1");
    p->yeni_soru_satiri("eski 2");
    p->yeni_soru_satiri("eski 3");
    ana->soru_hafizasi = {" yeni kök ", {"a", "", " b "}};
    for (int kez = 0; kez < 2; ++kez) {
        p->hafizadan_sorulari_getir();
        EXPECT_EQ(p->entry_soru_koku->text(), " yeni kök ");
        EXPECT_EQ(soru_metinleri(), (QStringList{"a", " b "}));
        EXPECT_EQ(soru_numaralari(), (QStringList{"SORU 1:", "SORU 2:"}));
        EXPECT_EQ(ana->alt_etiket->text(), QStringLiteral("BAŞARILI: Sorular hafızadan bu tezgaha aktarıldı."));
    }
    // Pasting reads memory without changing it; the empty text is still stored.
    EXPECT_EQ(ana->soru_hafizasi.sorular, (QStringList{"a", "", " b "}));

    // Only empty texts: the stem is replaced, every row goes, none comes, success is reported.
    ana->soru_hafizasi = {"", {"", ""}};
    p->hafizadan_sorulari_getir();
    EXPECT_EQ(p->entry_soru_koku->text(), "");
    EXPECT_TRUE(p->soru_listesi().isEmpty());
    EXPECT_TRUE(soru_numaralari().isEmpty());
}

// A copy then a paste in the same window drops the two empty rows and renumbers from 1, while stem
// padding is kept.
TEST_F(SutunTesti, KopyalaGetirAyniPenceredeBoslariAtar) {
    satirlar("Elma", {"4"});
    p->entry_soru_koku->setText("  kök  ");
    p->yeni_soru_satiri();
    p->yeni_soru_satiri(" x ");
    p->yeni_soru_satiri();
    p->yeni_soru_satiri("y");
    p->sorulari_hafizaya_al();
    p->hafizadan_sorulari_getir();
    EXPECT_EQ(p->entry_soru_koku->text(), "  kök  ");
    EXPECT_EQ(soru_metinleri(), (QStringList{" x ", "y"}));
    EXPECT_EQ(soru_numaralari(), (QStringList{"SORU 1:", "SORU 2:"}));
    // Label rows are not touched by a paste.
    ASSERT_EQ(adet_girisleri().size(), 1);
    EXPECT_EQ(adet_girisleri()[0]->text(), "4");
}
