/*
 * Tests how the frequency window is built, how typed labels turn into count rows, and how the
 * preview text is made. onizleme_metni is checked on its own as a pure function of title, column
 * names and rows. The window tests check the named widgets, the rule that a repeated label keeps
 * its last row, and the preview panel, which is created on the first press and reused after that.
 */
#include "tests/destek/gecici_dizin.h"
#include "tests/siklik/siklik_yardim.h"

#include "common/ayarlar.h"

#include <QFont>
#include <QFontInfo>

namespace {

class SiklikPencere : public GeciciDizinTesti {};

// One preview case: the title, the left and right column names, the label/count pairs, and the
// exact text expected.
struct OnizlemeDurumu {
    const char* ad;
    QString baslik, sol, sag;
    QList<OnizlemeSatiri> satirlar;
    QString beklenen;
};

TEST(SiklikOnizleme, MetinKuralari) {
    // In the "ornek" case, empty column names give VARLIK padded to 15 and SIKLIK padded to 10,
    // then a rule of 30 dashes. Each row is its label padded to 15, " : " and its count, so "Elma"
    // gets 11 blanks.
    const std::vector<OnizlemeDurumu> durumlar = {
        {"ornek", QStringLiteral("Meyveler"), {}, {},
         {{QStringLiteral("Elma"), QStringLiteral("5")}, {QStringLiteral("Armut"), QStringLiteral("12")},
          {QStringLiteral("Muz"), {}}},
         QStringLiteral("--- Meyveler ---\n\n"
                        "VARLIK          | SIKLIK    \n"
                        "------------------------------\n"
                        "Elma            : 5\n"
                        "Armut           : 12\n"
                        "Muz             : \n")},
        {"satirsiz_bos_baslik", {}, {}, {}, {},
         QStringLiteral("---  ---\n\nVARLIK          | SIKLIK    \n------------------------------\n")},
        // Code points, not bytes: Turkish letters fill one place each.
        {"turkce_harfler", QStringLiteral("Ş"), QStringLiteral("Öğrenciler"), QStringLiteral("Sayı"),
         {{QStringLiteral("Çilek"), QStringLiteral("çok")}},
         QStringLiteral("--- Ş ---\n\nÖğrenciler      | Sayı      \n------------------------------\n"
                        "Çilek           : çok\n")},
        // A character beyond the basic plane is one code point as well.
        {"astral", QStringLiteral("t"), QStringLiteral("\U0001F34E"), QStringLiteral("x"), {},
         QStringLiteral("--- t ---\n\n\U0001F34E") + QString(14, QLatin1Char(' ')) +
             QStringLiteral(" | x         \n------------------------------\n")},
        // Longer texts stay whole and push what follows.
        {"uzun", QStringLiteral("T"), QStringLiteral("Yirmi karakterlik ad"), QStringLiteral("Onbir harfl"),
         {{QStringLiteral("Onaltı harfli ad"), QStringLiteral("3")}},
         QStringLiteral("--- T ---\n\nYirmi karakterlik ad | Onbir harfl\n------------------------------\n"
                        "Onaltı harfli ad : 3\n")},
        // Blanks are text: no default, nothing trimmed.
        {"bosluklar", QStringLiteral(" a "), QStringLiteral("  "), QStringLiteral(" "),
         {{QStringLiteral("x"), QStringLiteral(" 7 ")}},
         QStringLiteral("---  a  ---\n\n") + QString(15, QLatin1Char(' ')) + QStringLiteral(" | ") +
             QString(10, QLatin1Char(' ')) + QStringLiteral("\n------------------------------\nx") +
             QString(14, QLatin1Char(' ')) + QStringLiteral(" :  7 \n")},
    };
    // The astral case pads with 14 blanks, not 13, which shows that widths count code points
    // rather than UTF-16 units.
    for (const auto& d : durumlar)
        EXPECT_EQ(onizleme_metni(d.baslik, d.sol, d.sag, d.satirlar), d.beklenen) << d.ad;
}

// The constructor sets the title, a 1100x850 size and the stay-on-top flag, keeps its master and
// stays hidden. It creates every named panel except sag_panel, which only the preview adds.
TEST_F(SiklikPencere, KurulusPencereyiTarifeGoreKurar) {
    SiklikPenceresi p;
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sıklık Tablosu Tezgâhı v1.0 | ") + site_etiketi());
    EXPECT_EQ(p->size(), QSize(1100, 850));
    EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(p->master, &p.ana);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->fav_color, QStringLiteral("#099369"));
    for (const char* ad : {"ust_panel", "entry_baslik", "entry_sutun_sol", "entry_sutun_sag", "entry_veriler",
                           "orta_panel", "sol_veri_panel", "alt_panel", "entry_soru_koku", "soru_konteyner"})
        EXPECT_NE(p->findChild<QWidget*>(QString::fromLatin1(ad)), nullptr) << ad;
    EXPECT_EQ(p->findChild<QWidget*>(QStringLiteral("sag_panel")), nullptr);
    EXPECT_EQ(p->preview_label, nullptr);
    EXPECT_EQ(p->entry_sutun_sol->placeholderText(), QStringLiteral("Örn: Nesneler"));
    EXPECT_EQ(p->entry_sutun_sag->placeholderText(), QStringLiteral("Örn: Sayısı"));
    EXPECT_EQ(p->entry_soru_koku->placeholderText(), QStringLiteral("SORU KÖKÜ..."));
    EXPECT_EQ(p->entry_baslik->width(), 150);
    EXPECT_EQ(p->entry_soru_koku->width(), 600);
    EXPECT_EQ(p->sol_veri_panel->baslik()->text(), QStringLiteral("ADET GİRİŞİ"));
    EXPECT_EQ(p->alt_panel->baslik()->text(), QStringLiteral("ÇALIŞMA KAĞIDI SORULARI"));
    for (const char* metin : {"SATIRLARI OLUŞTUR", "DB KAYDET", "TABLO ÖNİZLE", "PDF OLUŞTUR", "SORULARI KOPYALA",
                              "HAFIZADAN GETİR", "+ SORU EKLE"})
        EXPECT_NE(p.buton(QString::fromUtf8(metin)), nullptr) << metin;
    EXPECT_TRUE(p.satir_cerceveleri().isEmpty());
    EXPECT_TRUE(p->soru_listesi().isEmpty());
}

TEST_F(SiklikPencere, EtiketSatirlariAyrilirVeTekrarlananEtiketSonSatiriTutar) {
    SiklikPenceresi p;
    // Pieces are trimmed and empty ones dropped, so this text gives 2 rows.
    p.satirlar(QStringLiteral("  Elma  , , Armut ,  "));
    EXPECT_EQ(p.satir_cerceveleri().size(), 2);
    EXPECT_EQ(p.veri_etiketleri(), (QStringList{QStringLiteral("Elma"), QStringLiteral("Armut")}));

    // Five screen rows but four keys, because labels are compared exactly and with case; "elma"
    // and "Elma x" are separate keys.
    p.satirlar(QStringLiteral("Elma,Armut,Elma,elma, Elma x"), {QStringLiteral("1"), QStringLiteral("2"),
                                                               QStringLiteral("3"), QStringLiteral("4")});
    ASSERT_EQ(p.satir_cerceveleri().size(), 5);
    EXPECT_EQ(p.veri_etiketleri(), (QStringList{QStringLiteral("Elma"), QStringLiteral("Armut"),
                                                QStringLiteral("elma"), QStringLiteral("Elma x")}));
    // The key Elma points to the third row's entry (index 2), its last occurrence.
    EXPECT_EQ(p->veri_kontrolleri.bul(QStringLiteral("Elma"))->adet, p.adet_girisleri()[2]);
    // The label entry keeps the text as typed; building does not rewrite it.
    EXPECT_EQ(p->entry_veriler->text(), QStringLiteral("Elma,Armut,Elma,elma, Elma x"));

    // Building again gives fresh, empty count entries; an entry of commas and blanks gives none.
    p.satirlar(QStringLiteral("Elma,Armut,Elma,elma, Elma x"));
    for (QLineEdit* e : p.adet_girisleri()) EXPECT_TRUE(e->text().isEmpty());
    p.satirlar(QStringLiteral(" , ,"));
    EXPECT_TRUE(p.satir_cerceveleri().isEmpty());
    EXPECT_TRUE(p->veri_kontrolleri.empty());
}

TEST_F(SiklikPencere, OnizlemeTekYanPanelleSonBasistakiDurumuGosterir) {
    SiklikPenceresi p;
    p->entry_baslik->setText(QStringLiteral("Meyveler"));
    // The duplicate Elma shows once in the preview, with 5 from its last row, in first-appearance
    // order.
    p.satirlar(QStringLiteral("Elma,Armut,Elma"), {QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("5")});
    p->entry_veriler->setText(QStringLiteral("Sonradan,Yazilan"));  // not built: does not reach the preview
    p.buton(QStringLiteral("TABLO ÖNİZLE"))->click();
    ASSERT_NE(p->preview_label, nullptr);
    EXPECT_EQ(p->preview_label->text(),
              QStringLiteral("--- Meyveler ---\n\nVARLIK          | SIKLIK    \n------------------------------\n"
                             "Elma            : 5\nArmut           : 12\n"));
    // The first press creates sag_panel inside orta_panel and puts the label into it.
    EXPECT_EQ(p->preview_label->parentWidget(), p->sag_panel);
    EXPECT_EQ(p->sag_panel->parentWidget(), p->orta_panel);
    QLabel* ilk = p->preview_label;

    // A snapshot: typing leaves it; the next press replaces it in the same label.
    p->entry_baslik->setText(QStringLiteral("Sebzeler"));
    EXPECT_TRUE(p->preview_label->text().startsWith(QStringLiteral("--- Meyveler")));
    p.buton(QStringLiteral("TABLO ÖNİZLE"))->click();
    p.buton(QStringLiteral("TABLO ÖNİZLE"))->click();
    // Two more presses reuse the same label and add no second sag_panel.
    EXPECT_EQ(p->preview_label, ilk);
    EXPECT_EQ(p->orta_panel->findChildren<Cerceve*>(QStringLiteral("sag_panel")).size(), 1);
    EXPECT_TRUE(p->preview_label->text().startsWith(QStringLiteral("--- Sebzeler ---\n")));
    // The preview uses a fixed-pitch 13-pixel font so that the padded columns line up.
    EXPECT_EQ(QFontInfo(p->preview_label->font()).pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(p->preview_label->font()).fixedPitch());
}

// A label typed as markup must show as typed, in the rows and in the preview.
TEST_F(SiklikPencere, IsaretDiliGibiEtiketDuzMetinKalir) {
    SiklikPenceresi p;
    // Rows and preview show labels as plain text, so markup characters are shown literally rather
    // than interpreted.
    p.satirlar(QStringLiteral("<b>kalın</b> & <i>"), {QStringLiteral("<3")});
    QLabel* etiket = p.satir_cerceveleri().value(0)->findChild<QLabel*>();
    ASSERT_NE(etiket, nullptr);
    EXPECT_EQ(etiket->textFormat(), Qt::PlainText);
    p->tablo_onizle();
    EXPECT_EQ(p->preview_label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(p->preview_label->text().contains(QStringLiteral("<b>kalın</b> & <i> : <3\n")));
}

}  // namespace
