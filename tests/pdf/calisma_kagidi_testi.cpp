// The worksheet layer's promises, on a worksheet of the tests' own: page 1 framed from the start,
// every further page framed first and numbered on, whether the workbench or the question blocks
// break the page; the worksheet's two fonts and its question style; and a file that appears only
// when the worksheet is complete, at the path given.

#include "common/cikti_yolu.h"
#include "common/pdf/calisma_kagidi.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const CalismaFontlari HELVETICA{QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")};
const QString KONU = QStringLiteral("KONU: DENEME KAĞIDI");
const QString ALT_BILGI = QStringLiteral("deneme | Velmora v1.0");

SayfaCercevesi deneme_cercevesi() {
    SayfaCercevesi f;
    f.ad_satiri = noktali_satir(QStringLiteral("AD SOYAD : "), 45);
    f.sinif_satiri = noktali_satir(QStringLiteral("SINIF / NO : "), 46);
    f.ders_satiri = QStringLiteral("DERS: MATEMATİK");
    f.konu_satiri = KONU;
    f.alt_bilgi = ALT_BILGI;
    return f;
}

// The test worksheet's content, drawn on the layer as a workbench draws its own: a line under
// the band, a table of `satir` rows 1 cm apart that breaks the page itself below 3 cm, then the
// stem and the questions, whose blocks break pages on their own.
void deneme_ciz(CalismaKagidi& kagit, int satir, const QStringList& sorular) {
    Tuval& c = kagit.tuval();
    const double H = kagit.H();
    c.set_font(kagit.fontlar().kalin, 12);
    c.set_fill_color(QColor(QStringLiteral("red")));
    c.draw_string(1.2 * cm, H - 4.5 * cm, QStringLiteral("Deneme:"));
    double y = H - 5.5 * cm;
    for (int i = 1; i <= satir; ++i) {
        if (y < 3 * cm) {
            kagit.yeni_sayfa();
            y = H - 4.5 * cm;
        }
        c.set_font(kagit.fontlar().normal, 11);
        c.set_fill_color(QColor(QStringLiteral("black")));
        c.draw_string(2 * cm, y, QStringLiteral("Satır %1").arg(i));
        y -= 1 * cm;
    }
    kagit.kok_ciz(QStringLiteral("Aşağıdaki soruları cevaplayalım."), y - 0.6 * cm);
    kagit.sorulari_ciz(sorular, y - 1.8 * cm, sutun_soru_geometrisi());
}

QStringList sorular(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("Deneme sorusu %1").arg(i);
    return l;
}

class CalismaKagidiTesti : public GeciciDizinTesti {};

}  // namespace

// Before the workbench draws anything: one page with its frame, the question style set from the
// regular worksheet font.
TEST_F(CalismaKagidiTesti, KurulunceIlkSayfaCerceveli) {
    CalismaKagidi kagit(deneme_cercevesi(), HELVETICA);
    EXPECT_EQ(kagit.sayfa_no(), 1);
    EXPECT_EQ(kagit.stil().font, QStringLiteral("Helvetica"));
    EXPECT_EQ(kagit.stil().boyut, 10);
    EXPECT_EQ(kagit.stil().satir_araligi, 12);
    EXPECT_EQ(kagit.stil().renk, QColor(QStringLiteral("#0000FF")));
    const PdfBelge b = pdf_bayt_oku(kagit.bitir(), yol("bos.pdf"));
    ASSERT_EQ(b.sayfa_sayisi, 1);
    for (const QString& m : {KONU, ALT_BILGI, QStringLiteral("Sayfa: 1"), QStringLiteral("DERS: MATEMATİK")})
        EXPECT_TRUE(b.sayfa_metinleri[0].contains(m)) << m.toStdString();
}

// Page breaks made by the workbench's table and by the question blocks alike: each new page is
// framed before anything else lands on it, numbered in order, and the count matches the file.
struct SayfaDurumu {
    int satir;
    int soru;
    int sayfa;
};

void PrintTo(const SayfaDurumu& d, std::ostream* o) {
    *o << d.satir << " rows, " << d.soru << " questions";
}

class CalismaKagidiSayfalari : public CalismaKagidiTesti, public ::testing::WithParamInterface<SayfaDurumu> {};

TEST_P(CalismaKagidiSayfalari, HerSayfaCerceveyleBaslarNumarasiSirayla) {
    const SayfaDurumu d = GetParam();
    CalismaKagidi kagit(deneme_cercevesi(), HELVETICA);
    Tuval& c = kagit.tuval();
    c.kaydi_ac();
    deneme_ciz(kagit, d.satir, sorular(d.soru));
    ASSERT_EQ(kagit.sayfa_no(), d.sayfa);

    for (int s = 2; s <= d.sayfa; ++s) {
        SCOPED_TRACE(s);
        std::vector<TuvalKaydi> sayfadaki;
        for (const TuvalKaydi& k : c.kayitlar())
            if (k.sayfa == s) sayfadaki.push_back(k);
        ASSERT_FALSE(sayfadaki.empty());
        // The band over the full width at the top comes first.
        EXPECT_EQ(sayfadaki[0].tur, TuvalKaydiTuru::dikdortgen);
        EXPECT_EQ(sayfadaki[0].kutu, QRectF(0, kagit.H() - 3.5 * cm, kagit.W(), 3.5 * cm));
        EXPECT_EQ(c.kayitlar(TuvalKaydiTuru::yuvarlak_dikdortgen, s).size(), 1u);
        int etiket = 0;
        for (const TuvalKaydi& k : c.kayitlar(TuvalKaydiTuru::yazi, s)) etiket += k.metin.startsWith("Sayfa: ");
        EXPECT_EQ(etiket, 1);
    }

    const PdfBelge b = pdf_bayt_oku(kagit.bitir(), yol("sayfalar.pdf"));
    ASSERT_EQ(b.sayfa_sayisi, d.sayfa);
    for (int s = 0; s < d.sayfa; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(b.sayfa_metinleri[s].count(KONU), 1);
        EXPECT_EQ(b.sayfa_metinleri[s].count(ALT_BILGI), 1);
        EXPECT_EQ(b.sayfa_metinleri[s].count(QStringLiteral("Sayfa: %1").arg(s + 1)), 1);
    }
    // Every row printed once; the last question on the last page.
    QString hepsi;
    for (const QString& m : b.sayfa_metinleri) hepsi += m + QLatin1Char('\n');
    EXPECT_EQ(hepsi.count(QRegularExpression(QStringLiteral("Satır \\d+"))), d.satir);
    if (d.soru > 0) {
        EXPECT_TRUE(b.sayfa_metinleri.back().contains(QStringLiteral("Soru-%1:").arg(d.soru)));
    }
}

// Table rows: 22 on page 1, 23 on a further page. Question blocks (two questions, 5 cm each):
// three on page 1 under no table, two under a table ending at 17.2 cm, four on a fresh page.
INSTANTIATE_TEST_SUITE_P(Durumlar, CalismaKagidiSayfalari,
                         ::testing::Values(SayfaDurumu{0, 0, 1}, SayfaDurumu{0, 13, 2}, SayfaDurumu{0, 20, 3},
                                           SayfaDurumu{30, 0, 2}, SayfaDurumu{60, 0, 3}, SayfaDurumu{30, 13, 4}));

// Every text of the worksheet is in one of its two fonts: the frame, the stem and the questions
// alike. With the system's fonts that pair is Arial's or the Helvetica one, embedded either way.
TEST_F(CalismaKagidiTesti, YazilarCalismaKagidininIkiFontuyla) {
    CalismaKagidi kagit(deneme_cercevesi());
    const bool arial = kagit.fontlar().normal == QLatin1String("Arial");
    EXPECT_EQ(kagit.fontlar().kalin, arial ? QStringLiteral("Arial-Bold") : QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(kagit.stil().font, kagit.fontlar().normal);
    kagit.tuval().kaydi_ac();
    kagit.yeni_sayfa();
    kagit.kok_ciz(QStringLiteral("Kök"), 600);
    kagit.sorulari_ciz({QStringLiteral("ğüşıöçĞÜŞİÖÇ")}, 400, cetele_soru_geometrisi());
    int normal = 0, kalin = 0;
    for (const TuvalKaydi& k : kagit.tuval().kayitlar(TuvalKaydiTuru::yazi)) {
        normal += k.font == kagit.fontlar().normal;
        kalin += k.font == kagit.fontlar().kalin;
    }
    EXPECT_GT(normal, 0);
    EXPECT_GT(kalin, 0);
    EXPECT_EQ(normal + kalin, static_cast<int>(kagit.tuval().kayitlar(TuvalKaydiTuru::yazi).size()));

    const QString dosya = yol("sistem.pdf");
    const PdfBelge b = pdf_bayt_oku(kagit.bitir(), dosya);
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Soru-1: ğüşıöçĞÜŞİÖÇ")));
    const auto fontlar = pdf_fontlari(dosya);
    EXPECT_EQ(fontlar.size(), 2u);
    for (const auto& f : fontlar) EXPECT_TRUE(f.gomulu) << f.ad.toStdString();
}

// The path comes from the output folder; nothing is on disk while the pages are drawn, and the
// whole worksheet is there, at that path alone, once it is saved.
TEST_F(CalismaKagidiTesti, DosyaKaydedilinceTekParcaOlarakYolunda) {
    const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Deneme_Kagidi_"));
    EXPECT_TRUE(cikti.ad.startsWith(QStringLiteral("Deneme_Kagidi_")));
    EXPECT_EQ(cikti.yol, QStringLiteral("Çıktılar/") + cikti.ad);
    CalismaKagidi kagit(deneme_cercevesi(), HELVETICA);
    deneme_ciz(kagit, 30, sorular(13));
    EXPECT_TRUE(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    kagit.kaydet(cikti.yol);
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files | QDir::Hidden), QStringList{cikti.ad});
    const PdfBelge b = pdf_oku(cikti.yol);
    ASSERT_TRUE(b.acildi);
    EXPECT_EQ(b.sayfa_sayisi, kagit.sayfa_no());
    EXPECT_TRUE(b.sayfa_metinleri.back().contains(QStringLiteral("Soru-13: Deneme sorusu 13")));
}

TEST_F(CalismaKagidiTesti, CiktilarDosyaysaHataDosyaYazilmaz) {
    QFile f(QStringLiteral("Çıktılar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dosya");
    f.close();
    EXPECT_THROW(cikti_yolu_hazirla(QStringLiteral("Deneme_Kagidi_")), CiktiHatasi);
    EXPECT_TRUE(QFileInfo(QStringLiteral("Çıktılar")).isFile());
    EXPECT_EQ(QDir().entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 0);
}

// A worksheet that stops half-way (here: its picture cannot be read) leaves no file behind.
TEST_F(CalismaKagidiTesti, YarimKalanCalismaKagidiDosyaBirakmaz) {
    {
        const CiktiDosyasi cikti = cikti_yolu_hazirla(QStringLiteral("Deneme_Kagidi_"));
        CalismaKagidi kagit(deneme_cercevesi(), HELVETICA);
        deneme_ciz(kagit, 30, sorular(3));
        EXPECT_THROW(kagit.tuval().draw_image(QStringLiteral("temp_yok.png"), 0, 0, 1, 1), PdfHatasi);
        // The worksheet stops here: kaydet() is never reached.
        (void)cikti;
    }
    EXPECT_TRUE(QFileInfo(QStringLiteral("Çıktılar")).isDir());
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files | QDir::Hidden).size(), 0);
}
