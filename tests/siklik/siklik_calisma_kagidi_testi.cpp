/*
 * Checks the frequency-table worksheet in two ways: by drawing it onto a recording canvas and
 * reading back the recorded rectangles, lines and texts with their page and position in points,
 * and by writing real PDF files and reading their text back. Canvas records measure y upward from
 * the page bottom, so H − 5.5 cm is 5.5 cm below the top, while rectangles read back from a PDF
 * measure from the top. The cases cover table rows, title and stem placement, answer blocks per
 * page, long tables running over pages, and file naming and write failures.
 */
#include "tests/destek/gecici_dizin.h"
#include "tests/destek/pdf_okuyucu.h"
#include "tests/siklik/siklik_yardim.h"

#include "common/ayarlar.h"
#include "common/pdf/calisma_kagidi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace {

class SiklikCalismaKagidi : public GeciciDizinTesti {};

// Page height in points; every position measured from the top is written below as H minus a
// distance.
constexpr double H = A4_YUKSEKLIK;
constexpr double TOL = 0.01;  // points
// The green used both for the header row fill and for the answer-box outlines.
const QColor YESIL(0x09, 0x93, 0x69);

// The worksheet of a window, drawn with every call recorded (page 1's frame comes before).
struct CizilmisKagit {
    std::unique_ptr<CalismaKagidi> kagit;
    const Tuval& t() const { return kagit->tuval(); }

    explicit CizilmisKagit(const SiklikTablosuTezgahi& w) {
        kagit = std::make_unique<CalismaKagidi>(w.sayfa_cercevesi());
        // Frames of later pages are drawn while recording is on, so their page label and header
        // can be checked, as with Sayfa: 2 and KONU on page 4.
        kagit->tuval().kaydi_ac();
        w.calisma_kagidini_ciz(*kagit);
    }
    // Page 0 means every page; real pages count from 1, as the per-page and whole-document box
    // counts below show.
    std::vector<TuvalKaydi> yazilar(const QString& metin, int sayfa = 0) const {
        std::vector<TuvalKaydi> l;
        for (const auto& k : t().kayitlar(TuvalKaydiTuru::yazi, sayfa))
            if (k.metin == metin) l.push_back(k);
        return l;
    }
    TuvalKaydi yazi(const QString& metin) const {
        const auto l = yazilar(metin);
        EXPECT_EQ(l.size(), 1u) << metin.toStdString();
        // On a wrong count the failure is recorded and an empty record is returned, so later
        // checks fail instead of crashing.
        return l.empty() ? TuvalKaydi{} : l.front();
    }
    // Table cells: rectangles 12 cm wide.
    std::vector<TuvalKaydi> tablo_satirlari(int sayfa = 0) const { return dikdortgenler(12 * cm, sayfa); }
    std::vector<TuvalKaydi> cevap_kutulari(int sayfa = 0) const { return dikdortgenler(9 * cm, sayfa); }
    std::vector<TuvalKaydi> dikdortgenler(double genislik, int sayfa) const {
        std::vector<TuvalKaydi> l;
        for (const auto& k : t().kayitlar(TuvalKaydiTuru::dikdortgen, sayfa))
            if (std::abs(k.kutu.width() - genislik) < TOL) l.push_back(k);
        return l;
    }
};

// n = 0 gives an empty list, which joins to an empty label line.
QStringList etiket_listesi(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("Etiket%1").arg(i);
    return l;
}

QStringList tek_satirlik_sorular(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("Kısa soru %1").arg(i);
    return l;
}

struct YerlesimDurumu {
    int etiket;
    int ilk_sayfa_blok;  // blocks of one-line questions on page 1 (out of 12 questions)
};

// The table rows, the title line, the stem and the first block of the layout for short tables.
TEST_F(SiklikCalismaKagidi, TabloBaslikVeKokYerlesimi) {
    // With n labels the title line sits at H − 7.2 cm − n·0.9 cm: n = 3 gives H − 9.9 cm and room
    // for 3 blocks, while n = 16 gives H − 21.6 cm and leaves page 1 no room, so all blocks start
    // on page 2.
    for (const YerlesimDurumu d : {YerlesimDurumu{0, 4}, {3, 3}, {16, 0}}) {
        SiklikPenceresi p;
        p.satirlar(etiket_listesi(d.etiket).join(QLatin1Char(',')));
        p.sorular(tek_satirlik_sorular(12));
        CizilmisKagit k(*p.w);
        SCOPED_TRACE(d.etiket);

        const auto satirlar = k.tablo_satirlari(1);
        // One header row plus one row per label, each 0.9 cm tall, stacked down from H − 5.5 cm.
        ASSERT_EQ(satirlar.size(), static_cast<size_t>(d.etiket + 1));
        EXPECT_TRUE(satirlar[0].dolgu_var);
        EXPECT_EQ(satirlar[0].dolgu_rengi, YESIL);
        EXPECT_EQ(satirlar[0].cizgi_rengi, QColor(Qt::black));
        EXPECT_NEAR(satirlar[0].cizgi_kalinligi, 1.0, 1e-9);
        for (int i = 0; i <= d.etiket; ++i) {
            EXPECT_NEAR(satirlar[i].kutu.x(), 4.5 * cm, TOL);
            EXPECT_NEAR(satirlar[i].kutu.y(), H - 5.5 * cm - i * 0.9 * cm, TOL);
            EXPECT_NEAR(satirlar[i].kutu.height(), 0.9 * cm, TOL);
        }
        const double baslik_y = H - 7.2 * cm - d.etiket * 0.9 * cm;
        const TuvalKaydi tablo = k.yazi(QStringLiteral("Tablo: "));
        EXPECT_EQ(tablo.sayfa, 1);
        EXPECT_NEAR(tablo.kutu.x(), 4.5 * cm, TOL);
        EXPECT_NEAR(tablo.kutu.y(), baslik_y, TOL);
        EXPECT_EQ(tablo.dolgu_rengi, QColor(Qt::red));
        const TuvalKaydi baslik = k.yazi(QStringLiteral(" Sıklık Tablosu"));
        EXPECT_NEAR(baslik.kutu.x(), 5.9 * cm, TOL);
        EXPECT_NEAR(baslik.kutu.y(), baslik_y, TOL);
        EXPECT_EQ(baslik.dolgu_rengi, QColor(Qt::blue));
        const TuvalKaydi kok = k.yazi(QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım."));
        EXPECT_EQ(kok.sayfa, 1);
        EXPECT_NEAR(kok.kutu.x(), 1.2 * cm, TOL);
        EXPECT_NEAR(kok.kutu.y(), baslik_y - 1.5 * cm, TOL);

        // Two answer boxes per block on page 1.
        EXPECT_EQ(k.cevap_kutulari(1).size(), static_cast<size_t>(2 * d.ilk_sayfa_blok));
        const auto kutular = k.cevap_kutulari();
        ASSERT_EQ(kutular.size(), 12u);
        // Blocks begin 2.7 cm under the title line, or at H − 4.5 cm on a new page; the first
        // box's bottom is a further 12 points and 2.7 cm lower.
        const double ilk_ust = d.ilk_sayfa_blok > 0 ? baslik_y - 2.7 * cm : H - 4.5 * cm;
        EXPECT_NEAR(kutular[0].kutu.y(), ilk_ust - 12 - 2.7 * cm, TOL);
        EXPECT_EQ(kutular[0].cizgi_rengi, YESIL);
        EXPECT_NEAR(kutular[0].cizgi_kalinligi, 0.01, 1e-9);
        EXPECT_NEAR(kutular[0].kutu.height(), 2.5 * cm, TOL);
        // No box goes below the 2.5 cm footer margin.
        for (const auto& kutu : kutular) EXPECT_GE(kutu.kutu.y(), 2.5 * cm - TOL);
    }
}

// One-line questions, no labels: 4 blocks on page 1, 5 on each further page, page 2 framed.
TEST_F(SiklikCalismaKagidi, SayfaBasinaBlokSayisi) {
    SiklikPenceresi p;
    p.sorular(tek_satirlik_sorular(30));
    CizilmisKagit k(*p.w);
    // 30 questions give 15 two-box blocks: 4 on page 1, 5 each on pages 2 and 3, and the last one
    // on page 4, so 8 + 10 + 10 + 2 boxes.
    EXPECT_EQ(k.cevap_kutulari(1).size(), 8u);
    EXPECT_EQ(k.cevap_kutulari(2).size(), 10u);
    EXPECT_EQ(k.cevap_kutulari(3).size(), 10u);
    EXPECT_EQ(k.cevap_kutulari(4).size(), 2u);
    const auto sayfa2 = k.cevap_kutulari(2);
    EXPECT_NEAR(sayfa2[0].kutu.y(), H - 4.5 * cm - 12 - 2.7 * cm, TOL);
    EXPECT_EQ(k.yazilar(QStringLiteral("Sayfa: 2"), 2).size(), 1u);
    EXPECT_EQ(k.yazilar(QStringLiteral("KONU: SIKLIK TABLOSU"), 4).size(), 1u);
}

TEST_F(SiklikCalismaKagidi, HucrelerYazildigiGibiVeOrtali) {
    SiklikPenceresi p;
    p->entry_sutun_sol->setText(QStringLiteral("Öğrenci <adı>"));
    p->entry_sutun_sag->setText(QStringLiteral(" "));
    p->entry_baslik->setText(QStringLiteral("Şeker & Çikolata"));
    p->entry_soru_koku->setText(QStringLiteral("Kök: ğüşiöç İ"));
    p.satirlar(QStringLiteral("A,Bardak,A"), {QStringLiteral("1"), QStringLiteral("çok"), QStringLiteral("12")});
    CizilmisKagit k(*p.w);

    // Cell and heading text is printed as typed, markup-like characters and Turkish letters
    // included; the left header is white at H − 5.2 cm.
    const TuvalKaydi sol = k.yazi(QStringLiteral("Öğrenci <adı>"));
    EXPECT_NEAR(sol.kutu.x(), 5.0 * cm, TOL);
    EXPECT_NEAR(sol.kutu.y(), H - 5.2 * cm, TOL);
    EXPECT_EQ(sol.dolgu_rengi, QColor(Qt::white));
    EXPECT_EQ(k.yazilar(QStringLiteral(" ")).size(), 1u);  // blanks keep the default away
    EXPECT_TRUE(k.yazilar(QStringLiteral("Sıklık")).empty());
    // The repeated label has one row, in its first place, with the later row's count.
    const auto satirlar = k.tablo_satirlari();
    ASSERT_EQ(satirlar.size(), 3u);
    const TuvalKaydi a = k.yazi(QStringLiteral("A"));
    // Row 1's text sits 0.3 cm above its bottom: H − 5.5 cm − 0.9 cm + 0.3 cm.
    EXPECT_NEAR(a.kutu.y(), H - 6.4 * cm + 0.3 * cm, TOL);
    for (const auto& [metin, satir] : {std::pair{QStringLiteral("12"), 1}, {QStringLiteral("çok"), 2}}) {
        const TuvalKaydi adet = k.yazi(metin);
        // Counts are centred on 14.5 cm, midway between the divider at 12.5 cm and the table's
        // right edge at 4.5 + 12 = 16.5 cm.
        EXPECT_NEAR(adet.kutu.x() + adet.kutu.width() / 2, 14.5 * cm, TOL) << metin.toStdString();
        EXPECT_NEAR(adet.kutu.y(), H - 5.5 * cm - satir * 0.9 * cm + 0.3 * cm, TOL);
        EXPECT_EQ(adet.dolgu_rengi, QColor(Qt::black));
    }
    // The heading is the entered title plus " Sıklık Tablosu" as one text, so an empty title
    // leaves the leading space checked in the first test.
    EXPECT_EQ(k.yazilar(QStringLiteral("Şeker & Çikolata Sıklık Tablosu")).size(), 1u);
    EXPECT_EQ(k.yazilar(QStringLiteral("Kök: ğüşiöç İ")).size(), 1u);
    // The white divider of the header row and a black one per data row, at 12.5 cm.
    int bolenler = 0;
    for (const auto& c : k.t().kayitlar(TuvalKaydiTuru::cizgi, 1))
        if (std::abs(c.cizgi.x1() - 12.5 * cm) < TOL && std::abs(c.cizgi.x2() - 12.5 * cm) < TOL) ++bolenler;
    EXPECT_EQ(bolenler, 3);
}

// Empty questions are skipped and the printed ones numbered without gaps; the last block alone
// keeps its box on the left.
TEST_F(SiklikCalismaKagidi, BosSorularAtlanirTekSoruSoldaKalir) {
    SiklikPenceresi p;
    // Five entries with two empty give three boxes: the first block fills left (1.2 cm) and right
    // (10.5 cm), the lone third block goes on the left and lower, and numbering runs from Soru-1
    // to Soru-3.
    p.sorular({QStringLiteral("bir"), {}, QStringLiteral("x < 5 & y > 2"), {}, QStringLiteral("üç")});
    CizilmisKagit k(*p.w);
    const auto kutular = k.cevap_kutulari();
    ASSERT_EQ(kutular.size(), 3u);
    EXPECT_NEAR(kutular[0].kutu.x(), 1.2 * cm, TOL);
    EXPECT_NEAR(kutular[1].kutu.x(), 10.5 * cm, TOL);
    EXPECT_NEAR(kutular[2].kutu.x(), 1.2 * cm, TOL);
    EXPECT_LT(kutular[2].kutu.y(), kutular[0].kutu.y());
    EXPECT_EQ(k.yazilar(QStringLiteral("Soru-3:")).size(), 1u);
    EXPECT_TRUE(k.yazilar(QStringLiteral("Soru-4:")).empty());
}

// Longer tables go on over further pages and never reach the footer.
TEST_F(SiklikCalismaKagidi, UzunTabloSayfalardaKalir) {
    // 21 labels still fit on page 1; 22, 30 and 200 run on, with each continued row's top at H −
    // 4.7 cm on the next page and 0.9 cm steps within a page.
    for (const int n : {21, 22, 30, 200}) {
        SCOPED_TRACE(n);
        SiklikPenceresi p;
        p.satirlar(etiket_listesi(n).join(QLatin1Char(',')));
        p.sorular(tek_satirlik_sorular(3));
        CizilmisKagit k(*p.w);
        const auto satirlar = k.tablo_satirlari();
        ASSERT_EQ(satirlar.size(), static_cast<size_t>(n + 1));
        int onceki_sayfa = 1;
        double onceki_y = H - 5.5 * cm;
        for (size_t i = 1; i < satirlar.size(); ++i) {
            const auto& s = satirlar[i];
            EXPECT_GE(s.kutu.y(), 2.5 * cm - TOL) << i;
            if (s.sayfa != onceki_sayfa) {
                EXPECT_EQ(s.sayfa, onceki_sayfa + 1);
                EXPECT_NEAR(s.kutu.y() + s.kutu.height(), H - 4.7 * cm, TOL) << i;
            } else {
                EXPECT_NEAR(s.kutu.y(), onceki_y - 0.9 * cm, TOL) << i;
            }
            onceki_sayfa = s.sayfa;
            onceki_y = s.kutu.y();
        }
        // Every text but the footer and the page label stays clear of them.
        for (const auto& y : k.t().kayitlar(TuvalKaydiTuru::yazi)) {
            if (!y.metin.startsWith(QStringLiteral("Sayfa: ")) && !y.metin.contains(QStringLiteral("Velmora v1.0"))) {
                // Texts may reach down to 2.0 cm, half a centimetre lower than table rows and
                // boxes.
                EXPECT_GE(y.kutu.y(), 2.0 * cm - TOL) << y.metin.toStdString();
            }
        }
        const TuvalKaydi baslik = k.yazi(QStringLiteral("Tablo: "));
        const TuvalKaydi kok = k.yazi(QStringLiteral("Aşağıdaki soruları tabloya göre cevaplayalım."));
        EXPECT_EQ(kok.sayfa, baslik.sayfa);
        // Three placements of the title: with 21 rows the stem lands at H − 7.2 cm − 18.9 cm − 1.5
        // cm; otherwise the title sits 1.7 cm below the last row on that page, or at H − 5.2 cm on
        // top of the next page.
        if (n == 21) {
            EXPECT_EQ(baslik.sayfa, 1);
            EXPECT_NEAR(kok.kutu.y(), H - 8.7 * cm - 21 * 0.9 * cm, TOL);
        } else if (baslik.sayfa == satirlar.back().sayfa) {
            EXPECT_NEAR(baslik.kutu.y(), satirlar.back().kutu.y() - 1.7 * cm, TOL);
        } else {
            EXPECT_EQ(baslik.sayfa, satirlar.back().sayfa + 1);
            EXPECT_NEAR(baslik.kutu.y(), H - 5.2 * cm, TOL);
        }
        // Answer blocks never start before the page that holds the title.
        EXPECT_GE(k.cevap_kutulari().front().sayfa, baslik.sayfa);
    }
}

TEST_F(SiklikCalismaKagidi, PdfDosyasiYazilirVeOkunur) {
    SiklikPenceresi p;
    p->entry_baslik->setText(QStringLiteral("Kırtasiye"));
    p.satirlar(QStringLiteral("Silgi,Kalem"), {QStringLiteral("3"), QStringLiteral("7")});
    p.sorular({QStringLiteral("En çok hangisi var?"), QStringLiteral("x < 5 & y > 2")});
    p.buton(QStringLiteral("PDF OLUŞTUR"))->click();
    const QStringList dosyalar = QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    // The file name is Siklik_Tablo_ followed by six digits, and the window title names the file.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Siklik_Tablo_\\d{6}\\.pdf$")).match(dosyalar[0]).hasMatch());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sıklık Tablosu PDF HAZIR: ") + dosyalar[0]);

    const PdfBelge b = pdf_oku(QStringLiteral("Çıktılar/") + dosyalar[0]);
    ASSERT_TRUE(b.acildi);
    EXPECT_EQ(b.sayfa_sayisi, 1);
    const QString metin = b.sayfa_metinleri[0];
    for (const QString& parca : {QStringLiteral("Kırtasiye Sıklık Tablosu"), QStringLiteral("Varlık"),
                                 QStringLiteral("Sıklık"), QStringLiteral("Silgi"), QStringLiteral("x < 5 & y > 2"),
                                 QStringLiteral("En çok hangisi var?"), QStringLiteral("KONU: SIKLIK TABLOSU"),
                                 QStringLiteral("DERS: MATEMATİK"), QStringLiteral("Sayfa: 1"),
                                 site_etiketi() + QStringLiteral(" | Velmora v1.0")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString();
    // The table sits centred: the header heading 0.5 cm into the table.
    const auto varlik = b.bul(0, QStringLiteral("Varlık"));
    ASSERT_EQ(varlik.size(), 1u);
    // Positions are read back from the PDF, so the tolerance is a full point.
    EXPECT_NEAR(varlik[0].x(), 5.0 * cm, 1.0);

    // A second worksheet in the same second never overwrites the first.
    p->pdf_olustur();
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files).size(), 2);
}

// Read back: 30 rows, every label printed once, none on the footer or off the page.
TEST_F(SiklikCalismaKagidi, OtuzSatirlikTabloPdfdeOkunur) {
    // 30 rows and 4 questions fill exactly two pages; each label must appear once, on one page or
    // the other.
    SiklikPenceresi p;
    p.satirlar(etiket_listesi(30).join(QLatin1Char(',')));
    p.sorular(tek_satirlik_sorular(4));
    p->pdf_olustur();
    const QStringList dosyalar = QDir(QStringLiteral("Çıktılar")).entryList(QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    const PdfBelge b = pdf_oku(QStringLiteral("Çıktılar/") + dosyalar[0]);
    ASSERT_TRUE(b.acildi);
    ASSERT_EQ(b.sayfa_sayisi, 2);
    for (int i = 1; i <= 30; ++i) {
        const QString etiket = QStringLiteral("Etiket%1").arg(i);
        const auto s1 = b.bul(0, etiket);
        const auto s2 = b.bul(1, etiket);
        ASSERT_EQ(s1.size() + s2.size(), 1u) << i;
        const QRectF kutu = s1.empty() ? s2[0] : s1[0];
        EXPECT_GT(kutu.top(), 3.5 * cm) << i;                        // below the band
        EXPECT_LT(kutu.bottom(), b.sayfa_yuksekligi - 2.5 * cm) << i;  // above the footer
    }
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Sıklık Tablosu")));
    EXPECT_TRUE(b.sayfa_metinleri[1].contains(QStringLiteral("Sayfa: 2")));
}

TEST_F(SiklikCalismaKagidi, YazilamayanKlasorHataVerirBaslikKalir) {
    SiklikPenceresi p;
    const QString once = p->windowTitle();
    // A plain file named Çıktılar takes the folder's place, so writing fails; pdf_olustur throws
    // and leaves the window title as it was.
    QFile dosya(QStringLiteral("Çıktılar"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    EXPECT_ANY_THROW(p->pdf_olustur());
    EXPECT_EQ(p->windowTitle(), once);
}

}  // namespace
