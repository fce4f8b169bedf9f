#include "tests/nesne/nesne_yardim.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"

#include <QLabel>
#include <QLineEdit>

TEST_F(NesneTesti, YeniPencere) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği İşlem Tezgahı v1.0 | ") + site_etiketi());
    EXPECT_EQ(w->size(), QSize(1100, 850));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->master, ana);
    EXPECT_EQ(w->fav_color, QStringLiteral("#099369"));
    EXPECT_EQ(w->entry_birim_degeri->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->entry_veriler->text().isEmpty());
    EXPECT_TRUE(w->veri_kontrolleri.empty());
    EXPECT_TRUE(w->soru_listesi().isEmpty());
    EXPECT_TRUE(satirlar().isEmpty());
    EXPECT_TRUE(w->canvas_frame->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(w->isVisible());
    // The member names tests look widgets up by.
    for (const char* ad : {"entry_baslik", "entry_x_eksen", "entry_y_eksen", "entry_birim_degeri", "entry_soru_koku",
                           "entry_veriler"})
        EXPECT_NE(w->findChild<QLineEdit*>(QLatin1String(ad)), nullptr) << ad;
    EXPECT_EQ(w->entry_birim_degeri->placeholderText(), QStringLiteral("Her resim kaç adet?"));
    EXPECT_EQ(w->entry_veriler->placeholderText(), QStringLiteral("Örn: Elma, Armut, Çilek"));
}

// Labels and the unit text the count entries start with.
TEST_F(NesneTesti, EtiketSatirlari) {
    struct Durum {
        QString etiketler, birim;
        QStringList satir_adlari;
        QString varsayilan;
    };
    const std::vector<Durum> durumlar = {
        {"", "1", {}, "1"},
        {" , ,, ", "1", {}, "1"},
        {"Elma,, Armut ,", "", {"Elma:", "Armut:"}, "1"},
        {"Elma", "5", {"Elma:"}, "5"},
        {"Elma", "2.5", {"Elma:"}, "2.5"},
        {"Elma, Çilek", "   ", {"Elma:", "Çilek:"}, "   "},
    };
    for (const Durum& d : durumlar) {
        satirlari_kur("Eski, Satir", "1");
        satirlari_kur(d.etiketler, d.birim);
        QStringList adlar;
        for (QWidget* s : satirlar()) {
            adlar << s->findChild<QLabel*>(QStringLiteral("etiket"))->text();
            EXPECT_EQ(s->findChild<QLineEdit*>(QStringLiteral("ent_adet"))->text(), d.varsayilan) << d.etiketler;
            EXPECT_EQ(s->findChild<QPushButton*>(QStringLiteral("btn_resim"))->text(), QStringLiteral("Resim Seç"));
        }
        EXPECT_EQ(adlar, d.satir_adlari) << d.etiketler;
        EXPECT_EQ(static_cast<qsizetype>(w->veri_kontrolleri.size()), d.satir_adlari.size());
    }
}

TEST_F(NesneTesti, TekrarlananEtiketSonrakiSatirinKaydiniTutar) {
    satirlari_kur("Elma, Armut, Elma");
    ASSERT_EQ(satirlar().size(), 3);
    EXPECT_EQ(w->veri_kontrolleri.anahtarlar(), (QStringList{"Elma", "Armut"}));
    auto* ucuncu_adet = satirlar()[2]->findChild<QLineEdit*>(QStringLiteral("ent_adet"));
    EXPECT_EQ(adet("Elma"), ucuncu_adet);

    // The first row's button chooses for the label too; the third row shows the choice.
    secilecek = QStringLiteral("/resimler/elma.png");
    satirlar()[0]->findChild<QPushButton*>(QStringLiteral("btn_resim"))->click();
    EXPECT_EQ(w->veri_kontrolleri.bul("Elma")->resim_yolu, std::optional<QString>("/resimler/elma.png"));
    EXPECT_EQ(satirlar()[2]->findChild<QPushButton*>(QStringLiteral("btn_resim"))->text(), QStringLiteral("Resim Seçildi"));
    EXPECT_EQ(satirlar()[0]->findChild<QPushButton*>(QStringLiteral("btn_resim"))->text(), QStringLiteral("Resim Seç"));
}

TEST_F(NesneTesti, ResimSecimiUstKatmaniKapatirVeGeriAcar) {
    satirlari_kur("Elma, Armut");
    QString baslik, filtre;
    bool ustte_iken = true;
    QWidget* ebeveyn = nullptr;
    w->dosya_sec = [&](QWidget* e, const QString& b, const QString& f) {
        ebeveyn = e;
        baslik = b;
        filtre = f;
        ustte_iken = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return QStringLiteral("C:/resimler/elma.png");
    };
    w->resim_sec("Elma");
    EXPECT_EQ(ebeveyn, w);
    EXPECT_EQ(baslik, QStringLiteral("Elma İçin Resim Seç"));
    EXPECT_EQ(filtre, QStringLiteral("Resim Dosyaları (*.png *.jpg *.jpeg *.bmp)"));
    EXPECT_FALSE(ustte_iken);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto* k = w->veri_kontrolleri.bul("Elma");
    EXPECT_EQ(k->resim_yolu, std::optional<QString>("C:/resimler/elma.png"));
    EXPECT_EQ(k->buton->text(), QStringLiteral("Resim Seçildi"));
    EXPECT_EQ(w->veri_kontrolleri.bul("Armut")->buton->text(), QStringLiteral("Resim Seç"));

    // Cancelling keeps the earlier choice; a second choice replaces the path.
    w->dosya_sec = [this](QWidget*, const QString&, const QString&) { return secilecek; };
    resim_sec("Elma", "");
    EXPECT_EQ(k->resim_yolu, std::optional<QString>("C:/resimler/elma.png"));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    resim_sec("Elma", "C:/resimler/elma2.png");
    EXPECT_EQ(k->resim_yolu, std::optional<QString>("C:/resimler/elma2.png"));
    EXPECT_EQ(k->buton->text(), QStringLiteral("Resim Seçildi"));
    resim_sec("Armut", "");
    EXPECT_FALSE(w->veri_kontrolleri.bul("Armut")->resim_yolu.has_value());

    // A dialog that fails leaves the window off the top until the next choice.
    w->dosya_sec = [](QWidget*, const QString&, const QString&) -> QString { throw std::runtime_error("dialog"); };
    EXPECT_THROW(w->resim_sec("Armut"), std::runtime_error);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w->veri_kontrolleri.bul("Armut")->resim_yolu.has_value());
}

TEST_F(NesneTesti, YenidenOlusturmaHerSeyiSifirlar) {
    satirlari_kur("Elma, Armut", "3");
    resim_sec("Elma", "/a.png");
    adet("Armut")->setText("12");
    w->nesne_satirlarini_olustur();
    for (const auto& [isim, k] : w->veri_kontrolleri) {
        EXPECT_EQ(k.adet->text(), QStringLiteral("3"));
        EXPECT_FALSE(k.resim_yolu.has_value());
        EXPECT_EQ(k.buton->text(), QStringLiteral("Resim Seç"));
    }
    EXPECT_EQ(satirlar().size(), 2);
}
