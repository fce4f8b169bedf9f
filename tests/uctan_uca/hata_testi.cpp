// The program under faults: each case must be reported as the workbench promises, lose nothing
// that was stored, and leave the windows usable. Large inputs keep the worksheet bounded.

#include "tests/uctan_uca/uctan_uca_yardim.h"

#include "common/arayuz.h"
#include "common/veritabani.h"
#include "shell/baslat.h"
#include "tests/destek/bozuk_esitleme.h"
#include "tests/destek/kucuk_disk.h"
#include "tests/destek/sabit_saat.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <memory>
#include <optional>
#include <sstream>

namespace {

const QString BASARILI = QStringLiteral("BAŞARILI: Tüm PDF'ler 'Çıktılar' klasörüne gönderildi.");
const QString BASARISIZ = QStringLiteral("HATA: Bazı PDF'ler oluşturulamadı: ");
const std::string GERI_CAGIRMA = "Exception in callback";

// Bounds on what a worksheet may come to, whatever was typed: the chart picture is capped in
// pixels (a few MiB at most), a table takes about 25 rows a page, a paragraph never splits.
constexpr qint64 SINIR_KIB = 8 * 1024;
constexpr int UZUN_METIN_SAYFA = 4;
constexpr int IKI_YUZ_ETIKET_SAYFA[5] = {1, 12, 12, 1, 1};
constexpr int ADET_SAYFA = 4;

QByteArray dosya_oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Standard error without the offscreen platform's notes about windows being shown.
std::string platform_notlari_haric(const std::string& metin) {
    std::string sonuc, satir;
    std::istringstream akis(metin);
    while (std::getline(akis, satir))
        if (satir.find("This plugin does not support") == std::string::npos) sonuc += satir + "\n";
    return sonuc;
}

void dosya_yaz(const QString& yol, const QByteArray& icerik) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    f.write(icerik);
}

// One small entry per workbench; the picture workbench gets a picture of its own.
TezgahVerisi kucuk_veri(int i, const QString& resim = {}) {
    TezgahVerisi v = ornek_veriler()[i];
    if (i == 4) v.resimler = {resim, resim};
    return v;
}

class Hata : public UctanUcaTesti {
protected:
    void SetUp() override {
        UctanUcaTesti::SetUp();
        resim_yaz(yol("resim.png"), 30, 30);
    }
    TezgahVerisi veri(int i) const { return kucuk_veri(i, yol("resim.png")); }

    // Entries saved in every other workbench, so that a batch fails only where the case is.
    void digerlerini_kaydet(int haric) {
        for (int i = 0; i < 5; ++i) {
            if (i == haric) continue;
            Tezgah* t = kaydet(suruculer()[i], veri(i));
            ASSERT_NE(t, nullptr);
            t->destroy();
        }
    }

    // A second entry typed into a window that was just opened with the restore switch off: the
    // frequency table opened with the stored entry already, so only its title is retyped.
    void degistir(int i, Tezgah* t, const QString& baslik) {
        if (i == 1) {
            yeniden_yaz(t->findChild<QLineEdit*>(QStringLiteral("entry_baslik")), baslik);
            return;
        }
        TezgahVerisi v = veri(i);
        v.baslik = baslik;
        suruculer()[i].doldur(t, v);
    }

    // Every one of 200 rows with a count of a billion: the pictographs cap what they draw, so the
    // worksheet stays one page of bounded size.
    void iki_yuz_satir_milyar_adet(int tezgah) {
        const QString resim = yol("resim.png");
        const TezgahSurucusu& s = suruculer()[tezgah];
        TezgahVerisi v = kucuk_veri(tezgah, resim);
        v.etiketler.clear();
        v.adetler.clear();
        v.resimler.clear();
        for (int i = 1; i <= 200; ++i) {
            v.etiketler << QStringLiteral("E%1").arg(i);
            v.adetler << QStringLiteral("1000000000");
            if (tezgah == 4) v.resimler << resim;
        }
        Tezgah* w = kaydet(s, v);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(bas_hata(w, s.pdf_butonu), "");
        ASSERT_EQ(pdfler().size(), 1);
        sinirli_kagit(1, 1, SINIR_KIB);
    }

    // The one worksheet written has between `en_az` and `en_cok` pages and at most `kib` KiB.
    void sinirli_kagit(int en_az, int en_cok, qint64 kib) {
        const QString dosya = QStringLiteral("Çıktılar/") + pdfler().value(0);
        const PdfBelge b = pdf_oku(dosya);
        ASSERT_TRUE(b.acildi) << dosya;
        EXPECT_GE(b.sayfa_sayisi, en_az);
        EXPECT_LE(b.sayfa_sayisi, en_cok);
        EXPECT_LE(QFileInfo(dosya).size(), kib * 1024);
    }

    // Presses a workbench button and returns what the press wrote to standard error.
    std::string bas_hata(Tezgah* t, const QString& metin) {
        CiktiYakala hata(true);
        bas(t, metin);
        return platform_notlari_haric(hata.al());
    }
    // The batch print; returns its standard-output lines.
    std::string toplu() {
        CiktiYakala cikti;
        menu(QStringLiteral("TOPLU PDF BAS"));
        return cikti.al();
    }
    // Restore on, opens the workbench; its standard output goes to `cikti`.
    Tezgah* geri_ac(const TezgahSurucusu& s, std::string* cikti = nullptr) {
        if (!app->db_yukle_aktif) menu(QStringLiteral("DB Geri Yükle"));
        CiktiYakala c;
        Tezgah* t = ac(s);
        if (cikti) *cikti = c.al();
        return t;
    }
};

// ---- Every workbench, one fault at a time ------------------------------------------------------

class HerTezgah : public Hata, public ::testing::WithParamInterface<int> {
protected:
    const TezgahSurucusu& s() const { return suruculer()[GetParam()]; }
};

std::string tezgah_adi(const ::testing::TestParamInfo<int>& i) {
    return suruculer()[i.param].sinif.toStdString();
}

// `Çıktılar` is a file: no worksheet can be written; the file stays as it was.
TEST_P(HerTezgah, CiktilarBirDosya) {
    Tezgah* t = kaydet(s(), veri(GetParam()));
    ASSERT_NE(t, nullptr);
    const QByteArray notlar = "öğretmenin notları\n";
    dosya_yaz(QStringLiteral("Çıktılar"), notlar);

    const QString baslik = t->windowTitle();
    EXPECT_NE(bas_hata(t, s().pdf_butonu).find(GERI_CAGIRMA), std::string::npos);
    EXPECT_EQ(t->windowTitle(), baslik);
    EXPECT_EQ(dosya_oku(QStringLiteral("Çıktılar")), notlar);

    // The batch reports the step by its class and names it in the status; no window of a
    // failed step stays.
    menu(QStringLiteral("DB Geri Yükle"));
    const int acik = acik_tezgah_sayisi();
    const std::string satirlar = toplu();
    EXPECT_EQ(acik_tezgah_sayisi(), acik);
    EXPECT_NE(satirlar.find(("Toplu basımda hata: " + s().sinif + " -> ").toStdString()), std::string::npos) << satirlar;
    EXPECT_TRUE(app->alt_etiket->text().startsWith(BASARISIZ)) << app->alt_etiket->text();
    EXPECT_TRUE(app->alt_etiket->text().contains(s().menu)) << app->alt_etiket->text();
    EXPECT_EQ(dosya_oku(QStringLiteral("Çıktılar")), notlar);

    // Once the file is out of the way the same window prints.
    ASSERT_TRUE(QFile::remove(QStringLiteral("Çıktılar")));
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
    EXPECT_EQ(pdfler().size(), 1);
}

// Worksheets cannot be written into `Çıktılar` (a folder no one may create files in, root
// included), and the chart picture's name is taken by a folder.
TEST_P(HerTezgah, YazilamayanCiktiKlasoru) {
    Tezgah* t = kaydet(s(), veri(GetParam()));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc"), QStringLiteral("Çıktılar")));
    const QString baslik = t->windowTitle();
    EXPECT_NE(bas_hata(t, s().pdf_butonu).find(GERI_CAGIRMA), std::string::npos);
    EXPECT_EQ(t->windowTitle(), baslik);
    ASSERT_TRUE(QFile::remove(QStringLiteral("Çıktılar")));

    // The window goes on: the next worksheet is written.
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
}

class GrafikliTezgah : public HerTezgah {};

TEST_P(GrafikliTezgah, GeciciResminYerindeKlasor) {
    const char* gecici[] = {"temp_sutun_final.png", nullptr, nullptr, "temp_grafik.png", "temp_nesne_grafik.png"};
    Tezgah* t = kaydet(s(), veri(GetParam()));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(gecici[GetParam()])));
    const QString baslik = t->windowTitle();
    EXPECT_NE(bas_hata(t, s().pdf_butonu).find(GERI_CAGIRMA), std::string::npos);
    EXPECT_EQ(t->windowTitle(), baslik);
    EXPECT_TRUE(pdfler().isEmpty());
    ASSERT_TRUE(QDir().rmdir(QString::fromLatin1(gecici[GetParam()])));
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
}

INSTANTIATE_TEST_SUITE_P(Tezgahlar, GrafikliTezgah, ::testing::Values(0, 3, 4), tezgah_adi);

// The picture chart draws 20 copies a row, each standing for 5 x 10^7.
TEST_P(GrafikliTezgah, IkiYuzSatirMilyarAdet) {
    iki_yuz_satir_milyar_adet(GetParam());
}

// A tally count whose marks would take more than ten pages: the button and the batch step both
// refuse it with a report naming the label and the count; the other four worksheets print.
TEST_F(Hata, CeteleOnSayfayiAsanAdet) {
    digerlerini_kaydet(2);
    const TezgahSurucusu& s = suruculer()[2];
    TezgahVerisi v = veri(2);
    v.adetler[1] = QStringLiteral("20000");
    Tezgah* t = kaydet(s, v);
    ASSERT_NE(t, nullptr);
    const std::string rapor = QStringLiteral("Çetele çizgileri sığmıyor: \"%1\" satırının sayısı 20000, en fazla "
                                             "10500 olabilir (10 sayfa).")
                                  .arg(v.etiketler[1])
                                  .toStdString();
    const std::string hata = bas_hata(t, s.pdf_butonu);
    EXPECT_NE(hata.find(GERI_CAGIRMA), std::string::npos) << hata;
    EXPECT_NE(hata.find(rapor), std::string::npos) << hata;
    EXPECT_EQ(t->windowTitle(), s.kayit_basligi);
    EXPECT_TRUE(pdfler().isEmpty());

    menu(QStringLiteral("DB Geri Yükle"));
    const std::string satirlar = toplu();
    EXPECT_NE(satirlar.find("Toplu basımda hata: " + s.sinif.toStdString() + " -> " + rapor), std::string::npos)
        << satirlar;
    EXPECT_EQ(app->alt_etiket->text(), BASARISIZ + s.menu);
    EXPECT_EQ(pdfler().size(), 4);
    for (const QString& ad : pdfler()) EXPECT_FALSE(ad.startsWith(QStringLiteral("Cetele_Tablo_"))) << ad.toStdString();
}

// A working directory without write access: saves and worksheets fail, reads go on. Made so
// that it binds root too: what the program would create there, the database's journal and the
// worksheets' folder, are links into /proc, where no one may create anything.
TEST_P(HerTezgah, YazmaIzniOlmayanCalismaDizini) {
    const TezgahVerisi v = veri(GetParam());
    ASSERT_NE(kaydet(s(), v), nullptr);
    const QString gunluk = QStringLiteral("grafik_verileri.db-journal");
    const QString klasor = QStringLiteral("Çıktılar");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/velmora-yok/") + gunluk, gunluk));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/velmora-yok/") + klasor, klasor));
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    const QString acilis = t->windowTitle();
    degistir(GetParam(), t, QStringLiteral("Kaydedilemeyen"));
    EXPECT_NE(bas_hata(t, s().kaydet_butonu).find(GERI_CAGIRMA), std::string::npos);
    EXPECT_NE(bas_hata(t, s().pdf_butonu).find(GERI_CAGIRMA), std::string::npos);
    EXPECT_EQ(t->windowTitle(), acilis);
    std::string cikti;
    Tezgah* g = geri_ac(s(), &cikti);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(cikti, "");
    EXPECT_EQ(s().oku(g).baslik, v.baslik);
    EXPECT_TRUE(pdfler().isEmpty());

    // Writable again: the same window saves and prints.
    ASSERT_TRUE(QFile::remove(gunluk));
    ASSERT_TRUE(QFile::remove(klasor));
    EXPECT_EQ(bas_hata(t, s().kaydet_butonu), "");
    EXPECT_EQ(t->windowTitle(), s().kayit_basligi);
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
}

// The database held by another connection's exclusive transaction during a save: the save fails
// as a save failure once the connection's busy timeout runs out, and the stored entry stays.
TEST_P(HerTezgah, KilitliVeritabani) {
    const TezgahVerisi v = veri(GetParam());
    ASSERT_NE(kaydet(s(), v), nullptr);

    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    const QString acilis = t->windowTitle();
    const QString yeni_baslik = QStringLiteral("İkinci Kayıt");
    degistir(GetParam(), t, yeni_baslik);

    std::string rapor;
    {
        Veritabani kilit(QStringLiteral("grafik_verileri.db"));
        kilit.calistir(QStringLiteral("BEGIN EXCLUSIVE"));
        rapor = bas_hata(t, s().kaydet_butonu);
        kilit.calistir(QStringLiteral("ROLLBACK"));
    }
    EXPECT_NE(rapor.find("database is locked"), std::string::npos) << rapor;
    EXPECT_EQ(t->windowTitle(), acilis);

    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s().oku(g).baslik, v.baslik) << "the stored entry was lost";
    EXPECT_EQ(s().oku(g).sorular, v.sorular);

    // The same window saves once the lock is gone.
    EXPECT_EQ(bas_hata(t, s().kaydet_butonu), "");
    EXPECT_EQ(t->windowTitle(), s().kayit_basligi);
    Tezgah* g2 = ac(s());
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(s().oku(g2).baslik, yeni_baslik);
}

// Another program in the middle of writing to the database while the batch runs: reading is
// still allowed, so the batch prints all five at once.
TEST_F(Hata, YazanBaskaProgramVarkenTopluBasim) {
    digerlerini_kaydet(-1);
    menu(QStringLiteral("DB Geri Yükle"));
    Veritabani kilit(QStringLiteral("grafik_verileri.db"));
    kilit.calistir(QStringLiteral("BEGIN IMMEDIATE"));
    kilit.calistir(QStringLiteral("CREATE TABLE baska_program (x)"));
    EXPECT_EQ(toplu(), "");
    kilit.calistir(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(app->alt_etiket->text(), BASARILI);
    EXPECT_EQ(pdfler().size(), 5);
}

// Labels and questions with markup characters, quotes, an emoji and every Turkish letter: stored,
// restored and printed exactly.
TEST_P(HerTezgah, OzelKarakterler) {
    const QString harfler = QStringLiteral("çğıöşüÇĞİÖŞÜ");
    TezgahVerisi v = veri(GetParam());
    v.baslik = QStringLiteral("Başlık <b> & \"tırnak\" ") + harfler;
    v.etiketler = {QStringLiteral("<Elma>"), QStringLiteral("A & B"), QStringLiteral("\"Şeftali\" 'İncir'")};
    v.adetler = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    if (GetParam() == 4) v.resimler = {yol("resim.png"), yol("resim.png"), yol("resim.png")};
    v.kok = QStringLiteral("Kök: x < 5 & y > 2 ") + harfler;
    v.sorular = {QStringLiteral("<b>kalın değil</b> &amp; \"çift\" 'tek'"), QStringLiteral("Gülen yüz 😀 sonra"),
                 harfler};
    ASSERT_NE(kaydet(s(), v), nullptr);

    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    const TezgahVerisi o = s().oku(g);
    EXPECT_EQ(o.baslik, v.baslik);
    EXPECT_EQ(o.etiketler, v.etiketler);
    EXPECT_EQ(o.kok, v.kok);
    EXPECT_EQ(o.sorular, v.sorular);

    EXPECT_EQ(bas_hata(g, s().pdf_butonu), "");
    ASSERT_EQ(pdfler().size(), 1);
    const QString metin = pdf_metni(pdfler()[0]);
    // The emoji has no glyph in the worksheet fonts; the letters around it must print.
    QStringList beklenen{v.kok, v.sorular[0], harfler, QStringLiteral("Gülen yüz"), QStringLiteral("sonra")};
    if (GetParam() <= 2) beklenen << v.baslik;
    for (const QString& b : beklenen) EXPECT_TRUE(metin.contains(b)) << "missing \"" << b << "\" in\n" << metin;
    if (GetParam() == 1 || GetParam() == 2) {
        // Table cells are read back without blanks: poppler's layout drops the narrow gaps
        // between short words there.
        const QRegularExpression bosluk(QStringLiteral("\\s"));
        const QString sikisik = QString(metin).remove(bosluk);
        for (const QString& e : v.etiketler)
            EXPECT_TRUE(sikisik.contains(QString(e).remove(bosluk))) << "missing label " << e << " in\n" << metin;
    }
}

// Texts far longer than a line: a question of one unbroken word, a long question of many words,
// and a title and stem longer than the page. The worksheet is written, a few pages long.
TEST_P(HerTezgah, UzunMetinler) {
    TezgahVerisi v = veri(GetParam());
    v.sorular = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("kısa soru")};
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    s().doldur(t, v);
    // Typing is not the point here: the long texts are pasted in.
    const QString kelime = QString(4000, QLatin1Char('m'));
    QStringList kelimeler;
    for (int i = 0; i < 400; ++i) kelimeler << QStringLiteral("kelime%1").arg(i);
    v.baslik = QString(600, QChar(0x015F));  // ş
    v.kok = QStringLiteral("Kök ") + QString(600, QLatin1Char('k'));
    v.sorular = {kelime, kelimeler.join(' '), QStringLiteral("kısa soru")};
    t->findChild<QLineEdit*>(QStringLiteral("entry_baslik"))->setText(v.baslik);
    t->findChild<QLineEdit*>(QStringLiteral("entry_soru_koku"))->setText(v.kok);
    const TezgahVerisi once = s().oku(t);
    ASSERT_EQ(once.sorular.size(), 3);
    {
        // The question entries in row order are the workbench's soru_listesi.
        QList<QLineEdit*> girisler;
        for (QLineEdit* e : t->findChildren<QLineEdit*>())
            if (e->text() == "a" || e->text() == "b") girisler << e;
        ASSERT_EQ(girisler.size(), 2);
        for (QLineEdit* e : girisler) e->setText(e->text() == "a" ? v.sorular[0] : v.sorular[1]);
    }
    ASSERT_EQ(s().oku(t).sorular, v.sorular);
    bas(t, s().kaydet_butonu);
    EXPECT_EQ(t->windowTitle(), s().kayit_basligi);
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    ASSERT_EQ(pdfler().size(), 1);
    sinirli_kagit(1, UZUN_METIN_SAYFA, SINIR_KIB);
    const QString metin = pdf_metni(pdfler()[0]);
    EXPECT_TRUE(metin.contains(QStringLiteral("kelime0 kelime1"))) << metin.left(2000);
    EXPECT_TRUE(metin.contains(QStringLiteral("kısa soru"))) << metin.left(2000);
    EXPECT_TRUE(metin.contains(QStringLiteral("mmmmmmmmmm")));
    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s().oku(g).sorular, v.sorular);
}

// Texts beyond QLineEdit's default limit of 32767 characters: a title, a stem, a question and a
// label line of 170 long labels are saved and come back whole, and so does the next save.
TEST_P(HerTezgah, SiniriAsanMetinlerKesilmez) {
    TezgahVerisi v = veri(GetParam());
    v.sorular = {QStringLiteral("kısa soru")};
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    s().doldur(t, v);
    // Pasted in: typing 40000 letters is not the point.
    v.baslik = QString(40000, QChar(0x015F)) + QStringLiteral("son");
    v.kok = QStringLiteral("Kök ") + QString(40000, QLatin1Char('k'));
    v.etiketler.clear();
    for (int i = 0; i < 170; ++i) v.etiketler << QStringLiteral("E%1-").arg(i, 3, 10, QLatin1Char('0')) + QString(196, QLatin1Char('e'));
    t->findChild<QLineEdit*>(QStringLiteral("entry_baslik"))->setText(v.baslik);
    t->findChild<QLineEdit*>(QStringLiteral("entry_soru_koku"))->setText(v.kok);
    auto* etiketler = t->findChild<QLineEdit*>(QStringLiteral("entry_veriler"));
    etiketler->setText(v.etiketler.join(QStringLiteral(", ")));
    ASSERT_GT(etiketler->text().size(), 32767);
    bas(t, s().olustur_butonu);
    QLineEdit* soru = nullptr;
    for (QLineEdit* e : t->findChildren<QLineEdit*>())
        if (e->text() == QStringLiteral("kısa soru")) soru = e;
    ASSERT_NE(soru, nullptr);
    v.sorular = {QStringLiteral("Soru ") + QString(40000, QLatin1Char('s'))};
    soru->setText(v.sorular[0]);
    bas(t, s().kaydet_butonu);
    EXPECT_EQ(t->windowTitle(), s().kayit_basligi);

    for (int tur = 0; tur < 2; ++tur) {
        Tezgah* g = geri_ac(s());
        ASSERT_NE(g, nullptr);
        const TezgahVerisi o = s().oku(g);
        EXPECT_EQ(o.baslik.size(), v.baslik.size());
        EXPECT_EQ(o.baslik, v.baslik);
        EXPECT_EQ(o.kok, v.kok);
        EXPECT_EQ(o.sorular, v.sorular);
        EXPECT_EQ(o.etiketler, v.etiketler);
        // Saved again from the restored window: still whole.
        bas(g, s().kaydet_butonu);
    }
}

// The worksheet fonts have no emoji: it prints as the font's empty glyph, like any letter a font
// lacks, while the text around it prints and reads back whole and the entry keeps it.
TEST_F(Hata, EmojiYaziTipindeYokCevresiBasilir) {
    const TezgahSurucusu& s = suruculer()[1];
    TezgahVerisi v = veri(1);
    v.sorular = {QStringLiteral("Gülen yüz 😀 sonra çğışöü")};
    Tezgah* t = kaydet(s, v);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(bas_hata(t, s.pdf_butonu), "");
    ASSERT_EQ(pdfler().size(), 1);
    const QString metin = pdf_metni(pdfler()[0]);
    EXPECT_TRUE(metin.contains(QStringLiteral("Gülen"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("sonra"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("çğışöü"))) << metin.toStdString();
    EXPECT_EQ(s.oku(t).sorular, v.sorular);
}

// 200 labels: saved, restored and printed; the chart workbenches keep one page, the tables one
// page a screenful of rows.
TEST_P(HerTezgah, IkiYuzEtiket) {
    TezgahVerisi v = veri(GetParam());
    v.etiketler.clear();
    v.adetler.clear();
    v.resimler.clear();
    for (int i = 1; i <= 200; ++i) {
        v.etiketler << QStringLiteral("Etiket%1").arg(i);
        v.adetler << QString::number(i % 9 + 1);
        if (GetParam() == 4) v.resimler << yol("resim.png");
    }
    ASSERT_NE(kaydet(s(), v), nullptr);
    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s().oku(g).etiketler, v.etiketler);
    EXPECT_EQ(s().oku(g).adetler, v.adetler);

    EXPECT_EQ(bas_hata(g, s().pdf_butonu), "");
    ASSERT_EQ(pdfler().size(), 1);
    sinirli_kagit(1, IKI_YUZ_ETIKET_SAYFA[GetParam()], SINIR_KIB);
    if (GetParam() == 1 || GetParam() == 2) {
        const QString metin = pdf_metni(pdfler()[0]);
        EXPECT_TRUE(metin.contains(QStringLiteral("Etiket1\n")) || metin.contains(QStringLiteral("Etiket1 ")));
        EXPECT_TRUE(metin.contains(QStringLiteral("Etiket200"))) << "the table lost its last rows";
    }
}

// 500 questions typed one by one: every one printed, numbered without gaps.
TEST_P(HerTezgah, BesYuzSoru) {
    TezgahVerisi v = veri(GetParam());
    v.sorular.clear();
    for (int i = 1; i <= 500; ++i) v.sorular << QStringLiteral("Soru metni %1").arg(i);
    Tezgah* t = kaydet(s(), v);
    ASSERT_NE(t, nullptr);
    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s().oku(g).sorular, v.sorular);

    EXPECT_EQ(bas_hata(g, s().pdf_butonu), "");
    ASSERT_EQ(pdfler().size(), 1);
    // 250 blocks, four to six a page.
    sinirli_kagit(1 + 250 / 6, 1 + (250 + 3) / 4, SINIR_KIB);
    const PdfBelge b = pdf_oku(QStringLiteral("Çıktılar/") + pdfler()[0]);
    ASSERT_TRUE(b.acildi);
    const QString son = b.sayfa_metinleri.back();
    EXPECT_TRUE(son.contains(QStringLiteral("Soru-500:"))) << son;
    EXPECT_TRUE(son.contains(QStringLiteral("Soru metni 500"))) << son;
    EXPECT_TRUE(son.contains(QStringLiteral("Sayfa: %1").arg(b.sayfa_sayisi))) << son;
}

INSTANTIATE_TEST_SUITE_P(Tezgahlar, HerTezgah, ::testing::Range(0, 5), tezgah_adi);

// ---- Counts a teacher may type -------------------------------------------------------------------

struct AdetDurumu {
    int tezgah;
    const char* adet;
    bool pdf_yazilir;        // the worksheet is written; otherwise the drawing refuses the count
    const char* geri_gelen;  // the count a restored window shows; nullptr: the load stops there
};

void PrintTo(const AdetDurumu& d, std::ostream* o) { *o << d.tezgah << " '" << d.adet << "'"; }

class Adetler : public Hata, public ::testing::WithParamInterface<AdetDurumu> {};

// Whatever the count, it is stored as typed, the worksheet is written (a few pages) or refused,
// a refused worksheet prints once the count is corrected, and a restore shows the count or
// reports the load as the workbench does.
TEST_P(Adetler, SaklanirYazdirilirYaDaReddedilir) {
    const AdetDurumu d = GetParam();
    const TezgahSurucusu& s = suruculer()[d.tezgah];
    TezgahVerisi v = veri(d.tezgah);
    v.adetler[0] = QString::fromUtf8(d.adet);
    Tezgah* t = kaydet(s, v);
    ASSERT_NE(t, nullptr);

    const std::string rapor = bas_hata(t, s.pdf_butonu);
    if (d.pdf_yazilir) {
        EXPECT_EQ(rapor, "");
        ASSERT_EQ(pdfler().size(), 1);
        sinirli_kagit(1, ADET_SAYFA, SINIR_KIB);
        EXPECT_TRUE(t->windowTitle().startsWith(s.pdf_basligi)) << t->windowTitle();
        if (d.tezgah == 1 && !QString::fromUtf8(d.adet).trimmed().isEmpty()) {
            EXPECT_TRUE(pdf_metni(pdfler().value(0)).contains(QString::fromUtf8(d.adet)));
        }
    } else {
        EXPECT_NE(rapor.find(GERI_CAGIRMA), std::string::npos);
        EXPECT_TRUE(pdfler().isEmpty());
        EXPECT_EQ(t->windowTitle(), s.kayit_basligi);
        s.adet_yaz(t, v.etiketler[0], QStringLiteral("4"));
        EXPECT_EQ(bas_hata(t, s.pdf_butonu), "");
        EXPECT_EQ(pdfler().size(), 1);
    }

    std::string cikti, hata;
    Tezgah* g = nullptr;
    {
        CiktiYakala h(true);
        g = geri_ac(s, &cikti);
        hata = platform_notlari_haric(h.al());
    }
    ASSERT_NE(g, nullptr);
    if (d.geri_gelen) {
        EXPECT_EQ(cikti + hata, "");
        QStringList beklenen = v.adetler;
        beklenen[0] = QString::fromUtf8(d.geri_gelen);
        EXPECT_EQ(s.adet_metni(g), beklenen.join('|'));
    } else {
        // The shape chart's opening is not guarded: its failed load reaches the command guard.
        EXPECT_NE((d.tezgah == 3 ? hata : cikti).find(d.tezgah == 3 ? GERI_CAGIRMA : "Nesne Grafiği Hatası: "),
                  std::string::npos)
            << cikti << hata;
    }
}

std::vector<AdetDurumu> adet_durumlari() {
    // Bar chart: a count must read as a number (empty is 0). The frequency table prints any
    // text; so does the tally table, but for a count whose marks would take more than ten pages.
    // Shape and picture charts refuse empty and unreadable counts, and their loads truncate what
    // they read (empty gives 0) and stop at what they cannot read. Spelled-out values and digit
    // groups are no numbers anywhere.
    struct Satir {
        const char* adet;
        bool yazilir[5];
        const char* sekil_geri;  // what the shape and picture charts restore
    };
    const Satir satirlar[] = {
        {"1000000000", {true, true, false, true, true}, "1000000000"},
        {"-5", {true, true, true, true, true}, "-5"},
        {"3,5", {false, true, true, false, false}, nullptr},
        {"   ", {false, true, true, false, false}, nullptr},
        {"", {true, true, true, false, false}, "0"},
        {"nan", {false, true, true, false, false}, nullptr},
        {"inf", {false, true, true, false, false}, nullptr},
        {"-Infinity", {false, true, true, false, false}, nullptr},
        {"1_0", {false, true, true, false, false}, nullptr},
    };
    std::vector<AdetDurumu> l;
    for (int t = 0; t < 5; ++t)
        for (const Satir& a : satirlar) l.push_back({t, a.adet, a.yazilir[t], t < 3 ? a.adet : a.sekil_geri});
    return l;
}

std::string adet_adi(const ::testing::TestParamInfo<AdetDurumu>& i) {
    const std::pair<const char*, const char*> adlar[] = {
        {"1000000000", "milyar"}, {"-5", "eksi5"}, {"3,5", "virgullu"}, {"   ", "bosluklar"}, {"", "bos"},
        {"nan", "nan"},           {"inf", "inf"},  {"-Infinity", "eksi_sonsuz"},           {"1_0", "alt_cizgili"},
    };
    std::string ad = "?";
    for (const auto& [adet, isim] : adlar)
        if (std::string(adet) == i.param.adet) ad = isim;
    return suruculer()[i.param.tezgah].sinif.toStdString() + "_" + ad;
}

INSTANTIATE_TEST_SUITE_P(Sayilar, Adetler, ::testing::ValuesIn(adet_durumlari()), adet_adi);

// Counts at the edges of number reading: overflow, spelled-out values, the smallest numbers,
// digits of another script, digit groups. Whatever a workbench makes of them, it answers either
// with a worksheet of a few pages or with a report, and the window stays usable.
class AsiriAdetler : public Hata, public ::testing::WithParamInterface<std::tuple<int, const char*>> {};

TEST_P(AsiriAdetler, CalismaKagidiYaDaRapor) {
    const auto [tezgah, adet] = GetParam();
    const TezgahSurucusu& s = suruculer()[tezgah];
    TezgahVerisi v = veri(tezgah);
    v.adetler[0] = QString::fromUtf8(adet);
    Tezgah* t = kaydet(s, v);
    ASSERT_NE(t, nullptr);
    const std::string rapor = bas_hata(t, s.pdf_butonu);
    const bool yazildi = pdfler().size() == 1;
    if (yazildi) sinirli_kagit(1, ADET_SAYFA, SINIR_KIB);
    EXPECT_NE(yazildi, rapor.find(GERI_CAGIRMA) != std::string::npos) << rapor;
    EXPECT_EQ(t->windowTitle().startsWith(s.pdf_basligi), yazildi);
    s.adet_yaz(t, v.etiketler[0], QStringLiteral("4"));
    EXPECT_EQ(bas_hata(t, s.pdf_butonu), "");
}

INSTANTIATE_TEST_SUITE_P(Sayilar, AsiriAdetler,
                         ::testing::Combine(::testing::Values(0, 2, 3, 4),
                                            ::testing::Values("1e400", "-1e400", "nan", "inf", "1e-320",
                                                              "\xd9\xa3", "1_000", "0x10")));

// ---- Stored JSON that cannot be read ------------------------------------------------------------

struct BozukJson {
    int tezgah;
    const char* sql;           // breaks the stored entry
    const char* acilis_satiri; // standard-output prefix when the restore opens the window ("" none)
    bool acilista_geri_cagirma; // the failure reaches the command guard (the unguarded opening)
    bool toplu_basarisiz;      // the batch step fails
    bool baslik_geldi;         // the title was restored before the failure
};

// Every row of the four tables as text, to show that a failed load changed nothing stored.
QStringList saklanan() {
    Veritabani db(QStringLiteral("grafik_verileri.db"));
    QStringList l;
    for (const char* tablo : {"SutunGrafik", "SiklikTabloV2", "CeteleTablo", "grafikler"}) {
        try {
            Sorgu q = db.hazirla(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tablo));
            while (q.adim())
                for (const QVariant& x : q.satir()) l << x.toString();
        } catch (const VeritabaniHatasi&) {
        }
    }
    return l;
}

void PrintTo(const BozukJson& d, std::ostream* o) { *o << d.sql; }

class BozukJsonTesti : public Hata, public ::testing::WithParamInterface<BozukJson> {};

TEST_P(BozukJsonTesti, BildirilirKayitKalirProgramSurer) {
    const BozukJson d = GetParam();
    const TezgahSurucusu& s = suruculer()[d.tezgah];
    const TezgahVerisi v = veri(d.tezgah);
    digerlerini_kaydet(d.tezgah);
    ASSERT_NE(kaydet(s, v), nullptr);
    {
        Veritabani db(QStringLiteral("grafik_verileri.db"));
        db.calistir(QString::fromUtf8(d.sql));
    }
    const QStringList once = saklanan();

    menu(QStringLiteral("DB Geri Yükle"));
    std::string cikti, hata;
    Tezgah* g = nullptr;
    {
        CiktiYakala h(true);
        CiktiYakala c;
        g = ac(s);
        cikti = c.al();
        hata = platform_notlari_haric(h.al());
    }
    ASSERT_NE(g, nullptr) << "the window must stay open";
    if (*d.acilis_satiri)
        EXPECT_EQ(cikti.rfind(d.acilis_satiri, 0), 0u) << cikti;
    else
        EXPECT_EQ(cikti, "");
    EXPECT_EQ(hata.find(GERI_CAGIRMA) != std::string::npos, d.acilista_geri_cagirma) << hata;
    EXPECT_EQ(s.oku(g).baslik == v.baslik, d.baslik_geldi) << s.oku(g).baslik;

    const std::string satirlar = toplu();
    const bool satir_var = satirlar.find(("Toplu basımda hata: " + s.sinif + " -> ").toStdString()) != std::string::npos;
    EXPECT_EQ(satir_var, d.toplu_basarisiz) << satirlar;
    EXPECT_EQ(app->alt_etiket->text(), d.toplu_basarisiz ? BASARISIZ + s.menu : BASARILI);

    EXPECT_EQ(saklanan(), once) << "a failed load changed what is stored";

    // The teacher goes on in the window that half loaded: a corrected entry saved there comes
    // back in the next window.
    yeniden_yaz(g->findChild<QLineEdit*>(QStringLiteral("entry_baslik")), QStringLiteral("Onarılmış"));
    EXPECT_EQ(bas_hata(g, s.kaydet_butonu), "");
    EXPECT_EQ(g->windowTitle(), s.kayit_basligi);
    Tezgah* son = ac(s);
    ASSERT_NE(son, nullptr);
    EXPECT_EQ(s.oku(son).baslik, QStringLiteral("Onarılmış"));
}

INSTANTIATE_TEST_SUITE_P(
    Tablolar, BozukJsonTesti,
    ::testing::Values(
        BozukJson{0, "UPDATE SutunGrafik SET veriler='{bozuk'", "Sütun Grafiği Hatası: ", false, true, true},
        BozukJson{0, "UPDATE SutunGrafik SET sorular='[\"yarım'", "Sütun Grafiği Hatası: ", false, true, true},
        BozukJson{1, "UPDATE SiklikTabloV2 SET veriler='{bozuk'", "", false, false, true},
        BozukJson{1, "UPDATE SiklikTabloV2 SET sorular='{\"a\": 1}'", "", false, false, true},
        BozukJson{2, "UPDATE CeteleTablo SET veriler='{bozuk'", "Yükleme hatası: ", false, false, true},
        BozukJson{2, "UPDATE CeteleTablo SET sorular='[1, 2'", "Yükleme hatası: ", false, false, true},
        BozukJson{3, "UPDATE grafikler SET detaylar='{bozuk' WHERE tur='SekilGrafigi'", "", true, true, true},
        BozukJson{3, "UPDATE grafikler SET detaylar='[]' WHERE tur='SekilGrafigi'", "", true, true, true},
        BozukJson{4, "UPDATE grafikler SET detaylar='{bozuk' WHERE tur='NesneGrafigi'", "Nesne Grafiği Hatası: ", false,
                  true, true},
        BozukJson{4, "UPDATE grafikler SET detaylar='\"metin\"' WHERE tur='NesneGrafigi'", "Nesne Grafiği Hatası: ",
                  false, true, true}));

// ---- Units of the shape and picture charts -------------------------------------------------------

struct BirimDurumu {
    int tezgah;
    const char* birim;
    const char* geri;       // the unit a restored window shows; nullptr: the save refuses it
    const char* not_sayisi; // the number in the note of the restored window's chart
};

void PrintTo(const BirimDurumu& d, std::ostream* o) { *o << d.tezgah << " '" << d.birim << "'"; }

class Birimler : public Hata, public ::testing::WithParamInterface<BirimDurumu> {
protected:
    // The note under the chart that the window drew last.
    static QString not_metni(Tezgah* t) {
        const std::optional<grafik::Figur>* f = nullptr;
        if (auto* s = dynamic_cast<SekilGrafigiTezgahi*>(t)) f = &s->son_figur();
        if (auto* n = dynamic_cast<NesneGrafigiTezgahi*>(t)) f = &n->son_figur();
        return f && *f ? (*f)->metinler().at(3).metin : QString();
    }
};

// A unit is saved when it reads as a finite number, and a restored window draws and prints with
// it, also alone in the batch; a unit that is no number or reads as infinite is refused by the
// save, reported on standard error, and leaves the title and the store as they were.
TEST_P(Birimler, KaydedilirGeriGelirBasilirYaDaReddedilir) {
    const BirimDurumu d = GetParam();
    const TezgahSurucusu& s = suruculer()[d.tezgah];
    TezgahVerisi v = veri(d.tezgah);
    v.birim = QString::fromUtf8(d.birim);
    digerlerini_kaydet(d.tezgah);
    Tezgah* t = ac(s);
    ASSERT_NE(t, nullptr);
    s.doldur(t, v);
    const QString acilis_basligi = t->windowTitle();
    const QStringList once = saklanan();
    const std::string rapor = bas_hata(t, s.kaydet_butonu);
    if (!d.geri) {
        EXPECT_NE(rapor.find(GERI_CAGIRMA), std::string::npos) << rapor;
        EXPECT_NE(rapor.find("'" + v.birim.toStdString() + "'"), std::string::npos) << rapor;
        EXPECT_EQ(t->windowTitle(), acilis_basligi);
        EXPECT_EQ(saklanan(), once);
        return;
    }
    EXPECT_EQ(rapor, "");
    EXPECT_EQ(t->windowTitle(), s.kayit_basligi);
    EXPECT_GT(saklanan().size(), once.size());

    Tezgah* g = geri_ac(s);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s.oku(g).birim, QString::fromUtf8(d.geri));
    EXPECT_EQ(bas_hata(g, s.pdf_butonu), "");
    EXPECT_EQ(pdfler().size(), 1);
    EXPECT_TRUE(not_metni(g).contains(QStringLiteral(" %1 nesneyi").arg(QString::fromUtf8(d.not_sayisi))))
        << not_metni(g);

    const std::string satirlar = toplu();
    EXPECT_EQ(satirlar.find("Toplu basımda hata: "), std::string::npos) << satirlar;
    EXPECT_EQ(durum(), BASARILI);
    // The batch prints the chart the restored window printed, note and ticks included: the
    // first pages agree below the date line at the top.
    const QStringList kagitlar = pdfler().filter(s.dosya_oneki);
    ASSERT_EQ(kagitlar.size(), 2);
    const auto tarihsiz = [](const QString& dosya) {
        const QImage sayfa = sayfa_goruntusu(QStringLiteral("Çıktılar/") + dosya, 0, 100);
        const int ust = static_cast<int>(100 * 2 / 2.54);  // 2 cm at 100 dpi
        return sayfa.copy(0, ust, sayfa.width(), sayfa.height() - ust);
    };
    const QImage pencereden = tarihsiz(kagitlar[0]);
    ASSERT_FALSE(pencereden.isNull());
    EXPECT_TRUE(pencereden == tarihsiz(kagitlar[1])) << kagitlar.join(", ");
}

std::vector<BirimDurumu> birim_durumlari() {
    std::vector<BirimDurumu> l;
    for (int t : {3, 4}) {
        l.push_back({t, "2.5", "2", "2"});
        l.push_back({t, "0.5", "0.5", "0.5"});
        l.push_back({t, " 0.25 ", "0.25", "0.25"});
        l.push_back({t, "-0.5", "-0.5", "-0.5"});
        l.push_back({t, "1e-5", "1e-05", "0.2"});
        l.push_back({t, "1e-400", "1", "1"});
        for (const char* birim : {"1e400", "-1e400", "inf", "nan", "Infinity", "1_0", "1,5"})
            l.push_back({t, birim, nullptr, nullptr});
    }
    return l;
}

INSTANTIATE_TEST_SUITE_P(SekilVeNesne, Birimler, ::testing::ValuesIn(birim_durumlari()));

class SifirBirim : public Hata, public ::testing::WithParamInterface<int> {};

// Unit 0 ends either pictograph's drawing with one and the same report of the command guard.
TEST_P(SifirBirim, AyniHataTuru) {
    const TezgahSurucusu& s = suruculer()[GetParam()];
    Tezgah* t = ac(s);
    ASSERT_NE(t, nullptr);
    TezgahVerisi v = veri(GetParam());
    v.birim = QStringLiteral("0");
    s.doldur(t, v);
    EXPECT_EQ(bas_hata(t, QStringLiteral("Grafik Çiz")), GERI_CAGIRMA + "\nSayiHatasi: float division by zero\n");
}

INSTANTIATE_TEST_SUITE_P(SekilVeNesne, SifirBirim, ::testing::Values(3, 4), tezgah_adi);

// Stored JSON that parses but has members of unexpected kinds: whatever the load makes of it, the
// program neither crashes nor changes what is stored, and the window goes on.
struct TuhafJson {
    int tezgah;
    const char* sql;
};

void PrintTo(const TuhafJson& d, std::ostream* o) { *o << d.sql; }

class TuhafJsonTesti : public Hata, public ::testing::WithParamInterface<TuhafJson> {};

TEST_P(TuhafJsonTesti, CokmezKayitKalirProgramSurer) {
    const TuhafJson d = GetParam();
    const TezgahSurucusu& s = suruculer()[d.tezgah];
    ASSERT_NE(kaydet(s, veri(d.tezgah)), nullptr);
    {
        Veritabani db(QStringLiteral("grafik_verileri.db"));
        db.calistir(QString::fromUtf8(d.sql));
    }
    const QStringList once = saklanan();
    Tezgah* g = nullptr;
    {
        CiktiYakala h(true);
        g = geri_ac(s);
    }
    ASSERT_NE(g, nullptr);
    {
        CiktiYakala h(true);
        toplu();
    }
    EXPECT_TRUE(app->alt_etiket->text().startsWith(BASARILI) || app->alt_etiket->text().startsWith(BASARISIZ));
    EXPECT_EQ(saklanan(), once);

    yeniden_yaz(g->findChild<QLineEdit*>(QStringLiteral("entry_baslik")), QStringLiteral("Yeni Başlık"));
    EXPECT_EQ(bas_hata(g, s.kaydet_butonu), "");
    Tezgah* son = nullptr;
    {
        CiktiYakala h(true);
        son = ac(s);
    }
    ASSERT_NE(son, nullptr);
    EXPECT_EQ(s.oku(son).baslik, QStringLiteral("Yeni Başlık"));
}

INSTANTIATE_TEST_SUITE_P(
    Tablolar, TuhafJsonTesti,
    ::testing::Values(
        TuhafJson{0, R"(UPDATE SutunGrafik SET veriler='{"Elma": 5, "Armut": null, "Kiraz": ["x"]}')"},
        TuhafJson{0, R"(UPDATE SutunGrafik SET sorular='[1, null, {"a": 2}, [true]]')"},
        TuhafJson{1, R"(UPDATE SiklikTabloV2 SET veriler='["Elma"]')"},
        TuhafJson{1, R"(UPDATE SiklikTabloV2 SET veriler='{"Elma": {"adet": 3}}', sorular='"metin"')"},
        TuhafJson{2, R"(UPDATE CeteleTablo SET veriler='{"Elma": {"adet": 3}, "Armut": 1e400}')"},
        TuhafJson{2, R"(UPDATE CeteleTablo SET sorular='[["iç"], 7]', veriler='null')"},
        TuhafJson{3, R"(UPDATE grafikler SET detaylar='{"detaylar": {"Ali": 5}}')"},
        TuhafJson{3, R"(UPDATE grafikler SET detaylar='{"detaylar": {"Ali": {"sekil": 3, "adet": null}}, "sorular": "x", "koku": 7}')"},
        TuhafJson{3, R"(UPDATE grafikler SET birim=1e400, detaylar=NULL)"},
        TuhafJson{4, R"(UPDATE grafikler SET detaylar='{"detaylar": {"Top": {"adet": "3", "resim_yolu": 7}}}')"},
        TuhafJson{4, R"(UPDATE grafikler SET detaylar='{"sorular": [1, 2], "koku": null}', birim='yarım')"}));

// ---- Pictures of the picture workbench -----------------------------------------------------------

// A PNG whose header claims `genislik` x `yukseklik` pixels, with next to no pixel data.
QByteArray sahte_png(quint32 genislik, quint32 yukseklik) {
    auto crc = [](const QByteArray& b) {
        quint32 c = 0xffffffffu;
        for (unsigned char x : b) {
            c ^= x;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    auto parca = [&](const char* tur, const QByteArray& veri) {
        QByteArray p;
        quint32 n = qToBigEndian<quint32>(static_cast<quint32>(veri.size()));
        p.append(reinterpret_cast<const char*>(&n), 4);
        const QByteArray govde = QByteArray(tur, 4) + veri;
        p += govde;
        quint32 c = qToBigEndian<quint32>(crc(govde));
        p.append(reinterpret_cast<const char*>(&c), 4);
        return p;
    };
    QByteArray ihdr;
    quint32 w = qToBigEndian(genislik), h = qToBigEndian(yukseklik);
    ihdr.append(reinterpret_cast<const char*>(&w), 4);
    ihdr.append(reinterpret_cast<const char*>(&h), 4);
    ihdr += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bit RGBA, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + parca("IHDR", ihdr) +
           parca("IDAT", QByteArray::fromHex("78da636000000000010001")) + parca("IEND", {});
}

enum class ResimBozuklugu { Silindi, Hasarli, Kocaman, Klasor };

void PrintTo(ResimBozuklugu r, std::ostream* o) { *o << static_cast<int>(r); }

class Resimler : public Hata, public ::testing::WithParamInterface<ResimBozuklugu> {};

// A stored picture path whose file is gone, damaged or claims 20000 x 20000 pixels.
TEST_P(Resimler, BildirilirVePencereSurer) {
    const TezgahSurucusu& s = suruculer()[4];
    resim_yaz(yol("secilen.png"), 40, 40, "#8e44ad");
    TezgahVerisi v = veri(4);
    v.resimler = {yol("secilen.png"), yol("resim.png")};
    digerlerini_kaydet(4);
    ASSERT_NE(kaydet(s, v), nullptr);
    switch (GetParam()) {
        case ResimBozuklugu::Silindi: ASSERT_TRUE(QFile::remove(yol("secilen.png"))); break;
        case ResimBozuklugu::Hasarli: dosya_yaz(yol("secilen.png"), dosya_oku(yol("secilen.png")).left(40) + "bozuk"); break;
        case ResimBozuklugu::Kocaman: dosya_yaz(yol("secilen.png"), sahte_png(20000, 20000)); break;
        case ResimBozuklugu::Klasor:
            ASSERT_TRUE(QFile::remove(yol("secilen.png")));
            ASSERT_TRUE(QDir().mkdir(yol("secilen.png")));
            break;
    }

    std::string cikti;
    Tezgah* g = geri_ac(s, &cikti);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(cikti, "");
    EXPECT_EQ(s.oku(g).resimler, v.resimler) << "the stored path must come back as it was";
    const QString acilis = g->windowTitle();

    const std::string rapor = bas_hata(g, s.pdf_butonu);
    if (GetParam() == ResimBozuklugu::Silindi) {
        // A missing file is drawn as placeholders.
        EXPECT_EQ(rapor, "");
        EXPECT_EQ(pdfler().size(), 1);
    } else {
        EXPECT_NE(rapor.find(GERI_CAGIRMA), std::string::npos) << rapor;
        EXPECT_TRUE(pdfler().isEmpty());
        EXPECT_EQ(g->windowTitle(), acilis);
    }

    const std::string satirlar = toplu();
    if (GetParam() == ResimBozuklugu::Silindi) {
        EXPECT_EQ(app->alt_etiket->text(), BASARILI) << satirlar;
    } else {
        EXPECT_EQ(app->alt_etiket->text(), BASARISIZ + s.menu);
        EXPECT_NE(satirlar.find("Toplu basımda hata: NesneGrafigiTezgahi -> "), std::string::npos) << satirlar;
    }

    // Choosing another picture mends the row.
    auto* p = dynamic_cast<NesneGrafigiTezgahi*>(g);
    ASSERT_NE(p, nullptr);
    const QString yeni = yol("resim.png");
    p->dosya_sec = [yeni](QWidget*, const QString&, const QString&) { return yeni; };
    QTest::mouseClick(p->veri_kontrolleri.bul(v.etiketler[0])->buton, Qt::LeftButton);
    EXPECT_EQ(bas_hata(g, s.pdf_butonu), "");
    EXPECT_TRUE(g->windowTitle().startsWith(s.pdf_basligi)) << g->windowTitle();
}

std::string resim_adi(const ::testing::TestParamInfo<ResimBozuklugu>& i) {
    const char* a[] = {"Silindi", "Hasarli", "Kocaman", "Klasor"};
    return a[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Nesne, Resimler,
                         ::testing::Values(ResimBozuklugu::Silindi, ResimBozuklugu::Hasarli, ResimBozuklugu::Kocaman,
                                           ResimBozuklugu::Klasor),
                         resim_adi);

// Large pictures that are still read: a phone photo and one just below the decoding limit. The
// worksheet is written, its pictures reduced to the chart's 100 x 100.
struct BuyukResim {
    int genislik, yukseklik;
    const char* bicim;
};

void PrintTo(const BuyukResim& r, std::ostream* o) { *o << r.genislik << "x" << r.yukseklik << " " << r.bicim; }

class BuyukResimler : public Hata, public ::testing::WithParamInterface<BuyukResim> {};

TEST_P(BuyukResimler, CalismaKagidiYazilir) {
    const BuyukResim r = GetParam();
    const QString dosya = yol(QStringLiteral("buyuk.") + QString::fromLatin1(r.bicim));
    {
        QImage resim(r.genislik, r.yukseklik, QImage::Format_RGB32);
        resim.fill(QColor("#16a085"));
        ASSERT_TRUE(resim.save(dosya, r.bicim));
    }
    const TezgahSurucusu& s = suruculer()[4];
    TezgahVerisi v = veri(4);
    v.resimler = {dosya, dosya};
    v.adetler = {QStringLiteral("12"), QStringLiteral("9")};
    Tezgah* t = kaydet(s, v);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(bas_hata(t, s.pdf_butonu), "");
    ASSERT_EQ(pdfler().size(), 1);
    sinirli_kagit(1, 1, SINIR_KIB);
}

INSTANTIATE_TEST_SUITE_P(Nesne, BuyukResimler,
                         ::testing::Values(BuyukResim{4000, 3000, "jpg"}, BuyukResim{5600, 5600, "png"}));

// ---- A database file that is not a database ------------------------------------------------------

const QByteArray COP = QByteArray("Bu bir veritabanı değil; öğretmenin başka bir dosyası.\n").repeated(100);

// At start-up: the full report, exit status 1, no main window, and the file is left untouched.
TEST_F(Hata, VeritabaniOlmayanDosyaBaslatmayiDurdurur) {
    ASSERT_TRUE(QDir().mkdir(yol("baska")));
    ASSERT_TRUE(QDir::setCurrent(yol("baska")));
    dosya_yaz(QStringLiteral("grafik_verileri.db"), COP);
    bool acildi = false;
    int kod = -1;
    std::string rapor;
    {
        CiktiYakala h(true);
        kod = program_calistir(*qApp, 0, [&](VelmoraUygulamasi& a) {
            acildi = true;
            a.close();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        rapor = h.al();
    }
    EXPECT_EQ(dosya_oku(QStringLiteral("grafik_verileri.db")), COP);
    ASSERT_TRUE(QDir::setCurrent(dizin()));
    EXPECT_EQ(kod, 1);
    EXPECT_FALSE(acildi);
    EXPECT_NE(rapor.find("file is not a database"), std::string::npos) << rapor;
}

// Replaced while the program runs: the workbenches with tables of their own report it, keep the
// file as it is, and go on printing.
class VeritabaniDegil : public Hata, public ::testing::WithParamInterface<int> {};

TEST_P(VeritabaniDegil, KaydetYukleBildirirDosyaKalir) {
    const TezgahSurucusu& s = suruculer()[GetParam()];
    Tezgah* t = ac(s);
    ASSERT_NE(t, nullptr);
    s.doldur(t, veri(GetParam()));
    const QString acilis = t->windowTitle();
    dosya_yaz(QStringLiteral("cop"), COP);
    ASSERT_TRUE(QFile::remove(QStringLiteral("grafik_verileri.db")));
    ASSERT_TRUE(QFile::rename(QStringLiteral("cop"), QStringLiteral("grafik_verileri.db")));

    const std::string rapor = bas_hata(t, s.kaydet_butonu);
    EXPECT_NE(rapor.find("file is not a database"), std::string::npos) << rapor;
    EXPECT_EQ(t->windowTitle(), acilis);

    std::string cikti;
    Tezgah* g = geri_ac(s, &cikti);
    ASSERT_NE(g, nullptr);
    const std::string beklenen[] = {"Sütun Grafiği Hatası: file is not a database\n", "",
                                    "Yükleme hatası: file is not a database\n"};
    EXPECT_EQ(cikti, beklenen[GetParam()]);

    EXPECT_EQ(bas_hata(t, s.pdf_butonu), "");
    EXPECT_EQ(pdfler().size(), 1);
    EXPECT_EQ(dosya_oku(QStringLiteral("grafik_verileri.db")), COP);
}

INSTANTIATE_TEST_SUITE_P(KendiTablolari, VeritabaniDegil, ::testing::Range(0, 3), tezgah_adi);

// The journal's name taken by a folder: the database cannot be written (as in a folder without
// write access, also for root); saves fail and what is stored stays.
TEST_P(HerTezgah, GunlukYerindeKlasor) {
    const TezgahVerisi v = veri(GetParam());
    ASSERT_NE(kaydet(s(), v), nullptr);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("grafik_verileri.db-journal")));
    Tezgah* t = ac(s());
    ASSERT_NE(t, nullptr);
    const QString acilis = t->windowTitle();
    degistir(GetParam(), t, QStringLiteral("Yazılamayan"));
    EXPECT_NE(bas_hata(t, s().kaydet_butonu).find(GERI_CAGIRMA), std::string::npos);
    EXPECT_EQ(t->windowTitle(), acilis);
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("grafik_verileri.db-journal")));

    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s().oku(g).baslik, v.baslik) << "the stored entry was lost";
    EXPECT_EQ(bas_hata(t, s().kaydet_butonu), "");
}

// ---- A working folder on a nearly full USB stick ------------------------------------------------

// The entry was saved while the stick had room; then it fills up. Every store is on it too.
class DoluDisk : public HerTezgah {
protected:
    void SetUp() override {
        HerTezgah::SetUp();
        disk_ = std::make_unique<KucukDisk>(yol("usb"), 4 * 1024 * 1024);
        if (!disk_->takili()) return;
        ASSERT_TRUE(QDir::setCurrent(yol("usb")));
        db_servis = std::make_unique<GrafikDB>();
    }
    void TearDown() override {
        QDir::setCurrent(dizin());
        db_servis.reset();
        disk_.reset();
        HerTezgah::TearDown();
    }
    std::unique_ptr<KucukDisk> disk_;
};

// 8 KiB free: no worksheet, not even a partial one, the title as it was and the real cause on
// standard error; a full disk refuses the save as SQLite words it and keeps the stored entry. With
// room again the same window prints.
TEST_P(DoluDisk, CalismaKagidiYazilmazNedeniBildirilir) {
    const char* rapor[] = {
        "runtime_error: cannot write temp_sutun_final.png: No space left on device\n",
        "CiktiHatasi: [Errno 28] No space left on device: 'Çıktılar/Siklik_Tablo_093015.pdf'\n",
        "CiktiHatasi: [Errno 28] No space left on device: 'Çıktılar/Cetele_Tablo_093015.pdf'\n",
        "runtime_error: cannot write temp_grafik.png: No space left on device\n",
        "runtime_error: cannot write temp_nesne_grafik.png: No space left on device\n",
    };
    const SabitSaat saat(QTime(9, 30, 15));
    const TezgahVerisi v = veri(GetParam());
    Tezgah* t = kaydet(s(), v);
    ASSERT_NE(t, nullptr);
    ASSERT_NO_FATAL_FAILURE(disk_->doldur(8 * 1024));
    const QString baslik = t->windowTitle();
    const QStringList once = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    EXPECT_EQ(bas_hata(t, s().pdf_butonu), GERI_CAGIRMA + "\n" + rapor[GetParam()]);
    EXPECT_EQ(t->windowTitle(), baslik);
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    QStringList sonra = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    sonra.removeOne(QStringLiteral("Çıktılar"));
    EXPECT_EQ(sonra, once) << "a partial chart picture stayed";

    ASSERT_NO_FATAL_FAILURE(disk_->doldur(0));
    degistir(GetParam(), t, QStringLiteral("Sığmayan"));
    const std::string kayit = bas_hata(t, s().kaydet_butonu);
    EXPECT_NE(kayit.find("database or disk is full"), std::string::npos) << kayit;
    EXPECT_EQ(t->windowTitle(), baslik);
    Tezgah* g = geri_ac(s());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s().oku(g).baslik, v.baslik) << "the stored entry was lost";

    disk_->bosalt();
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
    ASSERT_EQ(pdfler().size(), 1);
    EXPECT_TRUE(pdf_oku(QStringLiteral("Çıktılar/") + pdfler()[0]).acildi);
}

INSTANTIATE_TEST_SUITE_P(Tezgahlar, DoluDisk, ::testing::Range(0, 5), tezgah_adi);

// ---- A share over its quota, a stick pulled out: the write is lost and said so at the sync --------

// The worksheet's data cannot be put on the disk: no file in Çıktılar, not even the temporary,
// the title as it was and the cause on standard error. When the disk answers again the same
// window prints a worksheet that opens.
TEST_P(HerTezgah, EsitlenemeyenCalismaKagidiKalmaz) {
    const SabitSaat saat(QTime(9, 30, 15));
    Tezgah* t = kaydet(s(), veri(GetParam()));
    ASSERT_NE(t, nullptr);
    const QString baslik = t->windowTitle();
    std::optional<BozukEsitleme> bozuk(std::in_place, std::vector<int>{EIO}, QStringLiteral("Çıktılar"));

    EXPECT_EQ(bas_hata(t, s().pdf_butonu), GERI_CAGIRMA + "\nCiktiHatasi: [Errno 5] Input/output error: 'Çıktılar/" +
                                               s().dosya_oneki.toStdString() + "093015.pdf'\n");
    EXPECT_EQ(bozuk->cagrilar().size(), 1u);
    EXPECT_EQ(t->windowTitle(), baslik);
    EXPECT_EQ(QDir(QStringLiteral("Çıktılar")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());

    bozuk.reset();
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
    ASSERT_EQ(pdfler(), QStringList{s().dosya_oneki + QStringLiteral("093015.pdf")});
    EXPECT_TRUE(pdf_oku(QStringLiteral("Çıktılar/") + pdfler()[0]).acildi);
}

// The chart picture (written in the working folder) is lost the same way: reported by its name,
// no worksheet is made from it.
TEST_P(GrafikliTezgah, EsitlenemeyenGrafikResmi) {
    const char* rapor[] = {"runtime_error: cannot write temp_sutun_final.png: Input/output error\n", nullptr, nullptr,
                           "runtime_error: cannot write temp_grafik.png: Input/output error\n",
                           "runtime_error: cannot write temp_nesne_grafik.png: Input/output error\n"};
    Tezgah* t = kaydet(s(), veri(GetParam()));
    ASSERT_NE(t, nullptr);
    const QString baslik = t->windowTitle();
    const QStringList once = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
        const BozukEsitleme bozuk({EIO}, QDir::currentPath());
        EXPECT_EQ(bas_hata(t, s().pdf_butonu), GERI_CAGIRMA + "\n" + rapor[GetParam()]);
    }
    EXPECT_EQ(t->windowTitle(), baslik);
    EXPECT_TRUE(pdfler().isEmpty());
    QStringList sonra = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    sonra.removeOne(QStringLiteral("Çıktılar"));
    EXPECT_EQ(sonra, once) << "the lost chart picture stayed";
    EXPECT_EQ(bas_hata(t, s().pdf_butonu), "");
    EXPECT_TRUE(t->windowTitle().startsWith(s().pdf_basligi)) << t->windowTitle();
}

}  // namespace
