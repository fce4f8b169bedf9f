/*
 * Tests the picture chart window's form: its starting state, how the label entry becomes rows of
 * count entries and picture buttons, and how choosing a picture records a path per label. Every
 * test uses the NesneTesti fixture, which supplies the window w, its parent ana and helpers that
 * build rows, find count entries and choose pictures. Picture choosing is driven by replacing
 * w->dosya_sec, so no real dialog opens. The last suite resizes a fresh window under the program's
 * look and checks that nothing in its three row frames overlaps or is cut.
 */
#include "tests/nesne/nesne_yardim.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "tests/destek/acik_gorunum.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// A newly built window has no rows, no chart and no picture choices, stays hidden until shown, and
// starts its unit entry at "1".
TEST_F(NesneTesti, YeniPencere) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nesne Grafiği İşlem Tezgahı v1.0 | ") + site_etiketi());
    EXPECT_EQ(w->size(), QSize(1100, 850));
    // The window asks to stay above other windows from the start; resim_sec lifts this only while
    // the dialog runs.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->master, ana);
    EXPECT_EQ(w->fav_color, QStringLiteral("#099369"));
    EXPECT_EQ(w->entry_birim_degeri->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->entry_veriler->text().isEmpty());
    EXPECT_TRUE(w->veri_kontrolleri.empty());
    EXPECT_TRUE(w->soru_listesi().isEmpty());
    EXPECT_TRUE(satirlar().isEmpty());
    // The chart area gets a widget only once grafik_ciz runs.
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
    // satir_adlari lists the label texts the rows show, in order; varsayilan is what every count
    // entry must hold after the build.
    struct Durum {
        QString etiketler, birim;
        QStringList satir_adlari;
        QString varsayilan;
    };
    // Empty and blank pieces between commas are dropped and the rest trimmed, so " , ,, " gives no
    // row. Count entries copy the unit text as typed ("2.5", even "   "), but an empty unit gives
    // "1".
    const std::vector<Durum> durumlar = {
        {"", "1", {}, "1"},
        {" , ,, ", "1", {}, "1"},
        {"Elma,, Armut ,", "", {"Elma:", "Armut:"}, "1"},
        {"Elma", "5", {"Elma:"}, "5"},
        {"Elma", "2.5", {"Elma:"}, "2.5"},
        {"Elma, Çilek", "   ", {"Elma:", "Çilek:"}, "   "},
    };
    for (const Durum& d : durumlar) {
        // Building other rows first makes each case also check that a rebuild removes the earlier
        // rows.
        satirlari_kur("Eski, Satir", "1");
        satirlari_kur(d.etiketler, d.birim);
        QStringList adlar;
        for (QWidget* s : satirlar()) {
            adlar << s->findChild<QLabel*>(QStringLiteral("etiket"))->text();
            EXPECT_EQ(s->findChild<QLineEdit*>(QStringLiteral("ent_adet"))->text(), d.varsayilan) << d.etiketler;
            EXPECT_EQ(s->findChild<QPushButton*>(QStringLiteral("btn_resim"))->text(), QStringLiteral("Resim Seç"));
        }
        EXPECT_EQ(adlar, d.satir_adlari) << d.etiketler;
        // None of these cases repeats a label, so there is one record per row.
        EXPECT_EQ(static_cast<qsizetype>(w->veri_kontrolleri.size()), d.satir_adlari.size());
    }
}

TEST_F(NesneTesti, TekrarlananEtiketSonrakiSatirinKaydiniTutar) {
    satirlari_kur("Elma, Armut, Elma");
    ASSERT_EQ(satirlar().size(), 3);
    // A repeated label adds a row but no record; the keys keep the order in which labels first
    // appear.
    EXPECT_EQ(w->veri_kontrolleri.anahtarlar(), (QStringList{"Elma", "Armut"}));
    auto* ucuncu_adet = satirlar()[2]->findChild<QLineEdit*>(QStringLiteral("ent_adet"));
    // The record holds the later row's count entry, so the count for "Elma" is read from the third
    // row.
    EXPECT_EQ(adet("Elma"), ucuncu_adet);

    // The first row's button chooses for the label too; the third row shows the choice.
    secilecek = QStringLiteral("/resimler/elma.png");
    // The choice is stored in the record, so the record's button, which is the third row's,
    // changes its text. The clicked first row's button still reads "Resim Seç".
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
    // The on-top hint is off while the dialog runs and comes back once it returns.
    EXPECT_FALSE(ustte_iken);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto* k = w->veri_kontrolleri.bul("Elma");
    EXPECT_EQ(k->resim_yolu, std::optional<QString>("C:/resimler/elma.png"));
    EXPECT_EQ(k->buton->text(), QStringLiteral("Resim Seçildi"));
    EXPECT_EQ(w->veri_kontrolleri.bul("Armut")->buton->text(), QStringLiteral("Resim Seç"));

    // Cancelling keeps the earlier choice; a second choice replaces the path.
    w->dosya_sec = [this](QWidget*, const QString&, const QString&) { return secilecek; };
    // An empty path counts as a cancel: the record keeps its earlier path, and the hint is
    // restored just as after a choice.
    resim_sec("Elma", "");
    EXPECT_EQ(k->resim_yolu, std::optional<QString>("C:/resimler/elma.png"));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    resim_sec("Elma", "C:/resimler/elma2.png");
    EXPECT_EQ(k->resim_yolu, std::optional<QString>("C:/resimler/elma2.png"));
    EXPECT_EQ(k->buton->text(), QStringLiteral("Resim Seçildi"));
    resim_sec("Armut", "");
    // A label that never had a picture still has no path after a cancel.
    EXPECT_FALSE(w->veri_kontrolleri.bul("Armut")->resim_yolu.has_value());

    // A dialog that fails leaves the window off the top until the next choice.
    w->dosya_sec = [](QWidget*, const QString&, const QString&) -> QString { throw std::runtime_error("dialog"); };
    // The exception leaves resim_sec before the hint is set again. The window stays off the top
    // and the record is unchanged.
    EXPECT_THROW(w->resim_sec("Armut"), std::runtime_error);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w->veri_kontrolleri.bul("Armut")->resim_yolu.has_value());
}

// Rebuilding from the same labels drops typed counts and chosen pictures. Each count entry goes
// back to the unit text "3" and each button to "Resim Seç".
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

// The window at a width (0: as narrow as it lets itself be made) under the program's look.
class NesnePenceresiGenisligi : public NesneTesti, public ::testing::WithParamInterface<int> {};

// From its least width up, the window's rows keep every entry and button whole and apart: short
// of room, the label entry gives way first; the buttons and the paddings between them stay.
TEST_P(NesnePenceresiGenisligi, HicbirSeyUstUsteBinmezSonButonTam) {
    // A separate window under ana is shown so that layout runs at a real on-screen size.
    AcikGorunum gorunum;
    auto* p = new NesneGrafigiTezgahi(ana);
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    // A width of 1 is below any minimum, so the window is clamped to its minimum width. Case 0
    // then checks that this minimum is under 1070.
    p->resize(GetParam() > 0 ? GetParam() : 1, 850);
    QApplication::processEvents();
    if (GetParam() > 0) {
        EXPECT_EQ(p->width(), GetParam());
    } else {
        EXPECT_LT(p->width(), 1070);
        EXPECT_EQ(p->width(), p->minimumWidth());
    }

    for (QWidget* satir : std::initializer_list<QWidget*>{p->genel_bilgi_frame, p->input_frame, p->alt_buton_frame}) {
        const std::string ad = satir->objectName().toStdString();
        // Each row frame must lie inside the window, and each visible direct child inside its
        // frame with no two overlapping. No button may be narrower than its size hint.
        EXPECT_TRUE(p->rect().contains(satir->geometry())) << ad;
        QList<QWidget*> ogeler;
        for (QWidget* c : satir->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (c->isVisible()) ogeler << c;
        ASSERT_FALSE(ogeler.isEmpty()) << ad;
        for (int i = 0; i < ogeler.size(); ++i) {
            const std::string oge = ogeler[i]->objectName().toStdString();
            EXPECT_TRUE(satir->rect().contains(ogeler[i]->geometry())) << ad << ": " << oge << " cut";
            for (int j = i + 1; j < ogeler.size(); ++j)
                EXPECT_FALSE(ogeler[i]->geometry().intersects(ogeler[j]->geometry()))
                    << oge << " over " << ogeler[j]->objectName().toStdString();
            if (auto* b = qobject_cast<QPushButton*>(ogeler[i])) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << oge;
            }
        }
    }
    // The fixed entries keep their size-hint widths and the four buttons keep 140; of all these
    // widgets, only the label entry is left to shrink.
    for (QLineEdit* g : {p->entry_baslik, p->entry_x_eksen, p->entry_y_eksen, p->entry_birim_degeri, p->entry_soru_koku})
        EXPECT_EQ(g->width(), g->sizeHint().width()) << g->objectName().toStdString();
    for (QPushButton* b : {p->btn_olustur, p->btn_soru_ekle, p->btn_kopyala, p->btn_yapistir})
        EXPECT_EQ(b->width(), 140) << b->text().toStdString();
    // The label entry's padding 10 and the button's 5 stay between them; the entry is what gave way.
    EXPECT_EQ(p->btn_olustur->x() - (p->entry_veriler->geometry().right() + 1), 15);
    // At all three widths the label entry stays between 150 and 450 wide.
    EXPECT_LE(p->entry_veriler->width(), 450);
    EXPECT_GE(p->entry_veriler->width(), 150);
    p->destroy();
}

// The widths are 0 (the minimum), 1070, and 1100, which is the starting width checked in
// YeniPencere.
INSTANTIATE_TEST_SUITE_P(Genislikler, NesnePenceresiGenisligi, ::testing::Values(0, 1070, 1100));
