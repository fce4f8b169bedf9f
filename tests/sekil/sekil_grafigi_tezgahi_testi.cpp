/*
 * Checks the SekilGrafigiTezgahi window without writing a PDF or a record: its opening state, the
 * order and margins of its frames, how the labels text becomes one row per label with a shape menu
 * and a count field, the bulk shape selector, and the button wiring. veri_kontrolleri keeps one
 * entry per distinct label, pointing at that label's last row, so bulk changes reach only those
 * rows.
 */
#include "tests/sekil/sekil_yardim.h"

#include "common/ayarlar.h"

#include <QScrollArea>

TEST_F(SekilTesti, AcilisDurumu) {
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Şekil Grafiği İşlem Tezgahı v1.0 | ") + site_etiketi());
    EXPECT_EQ(p->size(), QSize(1100, 700));
    // The window stays on top and is hidden until shown.
    EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(p->master, ana);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->fav_color, QStringLiteral("#099369"));
    EXPECT_EQ(p->entry_veriler->text(), QStringLiteral("Elma, Muz, Çilek"));
    for (Giris* e : {p->entry_baslik, p->entry_x_eksen, p->entry_y_eksen, p->entry_birim_degeri, p->entry_soru_koku})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(p->entry_birim_degeri->placeholderText(), QStringLiteral("Her şekil kaç adet?"));
    EXPECT_TRUE(p->veri_kontrolleri.empty());
    EXPECT_TRUE(satir_menuleri().isEmpty());
    EXPECT_TRUE(p->soru_listesi().isEmpty());
    EXPECT_FALSE(p->son_figur().has_value());
    EXPECT_TRUE(p->canvas_frame->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(p->combo_toplu_sekil->get(), QStringLiteral("Kare"));
    EXPECT_EQ(p->btn_olustur->text(), QStringLiteral("Satırları Oluştur"));
    EXPECT_EQ(p->sekil_frame->baslik()->text(), QStringLiteral("Veri Detayları"));
    EXPECT_EQ(p->soru_panel_frame->baslik()->text(), QStringLiteral("Soru Fabrikası"));
}

TEST_F(SekilTesti, KaplarYukaridanAsagiyaSirali) {
    p->show();
    const QList<QWidget*> sira = {p->genel_bilgi_frame, p->input_frame,      p->toplu_secim_alani, p->sekil_frame,
                                  p->alt_buton_frame,   p->soru_panel_frame, p->canvas_frame};
    for (int i = 1; i < sira.size(); ++i)
        EXPECT_LT(sira[i - 1]->geometry().bottom(), sira[i]->geometry().top()) << i;
    for (QWidget* w : sira) {
        // A 20-pixel margin on both sides: QRect's right() is left + width - 1, so width - 21
        // leaves 20 pixels on the right.
        EXPECT_EQ(w->geometry().left(), 20) << w->objectName().toStdString();
        EXPECT_EQ(w->geometry().right(), p->width() - 21) << w->objectName().toStdString();
    }
    // The chart area takes what the other rows leave.
    EXPECT_EQ(p->height() - p->canvas_frame->geometry().bottom() - 1, 10);
}

struct EtiketDurumu {
    QString metin;
    // Expected row captions, each label followed by a colon.
    QStringList satirlar;
    // Expected distinct keys, in first-seen order.
    QStringList anahtarlar;
};

class SekilEtiketTesti : public SekilTesti, public ::testing::WithParamInterface<EtiketDurumu> {};

TEST_P(SekilEtiketTesti, SatirlarEtiketKuralindan) {
    const auto& d = GetParam();
    satirlar(d.metin);
    EXPECT_EQ(satir_etiketleri(), d.satirlar);
    EXPECT_EQ(p->veri_kontrolleri.anahtarlar(), d.anahtarlar);
    for (SecimMenusu* m : satir_menuleri()) EXPECT_EQ(m->get(), QStringLiteral("Kare"));
    for (Giris* a : satir_adetleri()) {
        EXPECT_TRUE(a->text().isEmpty());
        EXPECT_EQ(a->placeholderText(), QStringLiteral("Adet"));
    }
}

// Labels are split on commas and trimmed, and empty pieces are dropped; a repeated label gets its
// own row but only one key.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SekilEtiketTesti,
    ::testing::Values(
        EtiketDurumu{QStringLiteral("Elma, Muz, Çilek"), {"Elma:", "Muz:", "Çilek:"}, {"Elma", "Muz", "Çilek"}},
        EtiketDurumu{QStringLiteral("  a ,, b ,"), {"a:", "b:"}, {"a", "b"}},
        EtiketDurumu{QStringLiteral(" , ,,  "), {}, {}},
        EtiketDurumu{QStringLiteral("A, B, A"), {"A:", "B:", "A:"}, {"A", "B"}}));

TEST_F(SekilTesti, YenidenOlusturmaGirilenleriAtar) {
    satirlar(QStringLiteral("Elma, Muz"), {{"Yıldız", "4"}, {"Daire", "6"}});
    p->toplu_sekil_uygula(QStringLiteral("Beşgen"));
    p->combo_toplu_sekil->set(QStringLiteral("Beşgen"));
    // Rebuilding the rows discards the entered shapes and counts and ignores the bulk selector's
    // value: every row starts as Kare.
    p->sekil_listele();
    ASSERT_EQ(satir_menuleri().size(), 2);
    for (SecimMenusu* m : satir_menuleri()) EXPECT_EQ(m->get(), QStringLiteral("Kare"));
    for (Giris* a : satir_adetleri()) EXPECT_TRUE(a->text().isEmpty());
    // The key now points at the newly built row's menu.
    EXPECT_EQ(p->veri_kontrolleri.bul("Elma")->sekil, satir_menuleri()[0]);
}

TEST_F(SekilTesti, TekrarlananEtiketSonrakiSatiriTutar) {
    satirlar(QStringLiteral("A, B, A"));
    const auto menuler = satir_menuleri();
    ASSERT_EQ(menuler.size(), 3);
    EXPECT_EQ(p->veri_kontrolleri.bul("A")->sekil, menuler[2]);
    EXPECT_EQ(p->veri_kontrolleri.bul("A")->adet, satir_adetleri()[2]);
    p->toplu_sekil_uygula(QStringLiteral("Daire"));
    // The first "A" row has no key, so the bulk pick does not reach it.
    EXPECT_EQ(menuler[0]->get(), QStringLiteral("Kare"));
    EXPECT_EQ(menuler[1]->get(), QStringLiteral("Daire"));
    EXPECT_EQ(menuler[2]->get(), QStringLiteral("Daire"));
}

TEST_F(SekilTesti, TopluSecimBasliklari) {
    const QStringList beklenen = {"KARE", "DIKDÖRTGEN", "ÜÇGEN", "DAIRE", "BEŞGEN", "YILDIZ", "ALTIGEN"};
    satirlar(QStringLiteral("x, y"), {{"Kare", "3"}, {"Kare", ""}});
    for (int i = 0; i < 7; ++i) {
        p->toplu_sekil_uygula(SekilGrafigiTezgahi::sekiller()[i]);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("TÜMÜ ") + beklenen[i] + QStringLiteral(" YAPILDI"));
        for (SecimMenusu* m : satir_menuleri()) EXPECT_EQ(m->get(), SekilGrafigiTezgahi::sekiller()[i]);
    }
    // Counts are left alone and the chart is not drawn.
    EXPECT_EQ(satir_adetleri()[0]->text(), QStringLiteral("3"));
    EXPECT_FALSE(p->son_figur().has_value());
}

TEST_F(SekilTesti, TopluSecimMenudenSatirsizYalnizBaslik) {
    // The selector's own signal, as a user's pick sends it.
    Q_EMIT p->combo_toplu_sekil->textActivated(QStringLiteral("Dikdörtgen"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("TÜMÜ DIKDÖRTGEN YAPILDI"));
    EXPECT_TRUE(satir_menuleri().isEmpty());
}

TEST_F(SekilTesti, ButonlarKomutlarinaBagli) {
    p->entry_veriler->setText(QStringLiteral("a, b"));
    p->btn_olustur->click();
    EXPECT_EQ(satir_menuleri().size(), 2);
    p->btn_soru_ekle->click();
    EXPECT_EQ(p->soru_listesi().size(), 1);
    p->soru_listesi()[0]->setText(QStringLiteral("s"));
    p->btn_kopyala->click();
    // Copying puts the question texts into the main window's soru_hafizasi.
    EXPECT_EQ(ana->soru_hafizasi.sorular, QStringList{"s"});
    p->btn_yapistir->click();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("HAFIZADAN GETİRİLDİ!"));
}
