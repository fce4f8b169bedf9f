/*
 * Helpers for end-to-end tests that drive the main window and its five workbench windows the way a
 * user does. They type into line edits one key at a time, click buttons found by their text, and
 * read back the PDFs written to the "Çıktılar" folder. Each workbench gets a driver built by a
 * template over its class, holding its menu text, button labels and expected titles, plus lambdas
 * that fill, read and find its windows. The fixture creates the database service and a shown main
 * window in SetUp. ac tells a workbench's new window apart from the ones already open, and kaydet
 * opens, fills and saves one and checks the resulting title.
 */
#include "tests/uctan_uca/uctan_uca_yardim.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <set>

// Each character goes through the line edit's own key handling as a press and release with key
// code 0 and the character as event text, so the typed text lands where the cursor or selection
// is. For example, "Ağ" sends two press/release pairs.
void yaz(QLineEdit* e, const QString& metin) {
    e->setFocus();
    for (int i = 0; i < metin.size();) {
        // A pair counts only when a high surrogate has a following unit; a lone high surrogate at
        // the end goes out as a one-unit key event, and the bound check keeps mid from reading
        // past the end.
        const bool cift = metin[i].isHighSurrogate() && i + 1 < metin.size();
        const QString harf = metin.mid(i, cift ? 2 : 1);
        i += harf.size();
        if (cift) {
            // The line edit takes only key texts whose first unit prints; a letter beyond the
            // basic plane arrives as the input method would commit it.
            e->insert(harf);
            continue;
        }
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, harf);
        QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, harf);
        QApplication::sendEvent(e, &bas);
        QApplication::sendEvent(e, &birak);
    }
}

// Selecting everything first makes the first typed key replace the old text. Typing an empty
// string would change nothing, so Delete clears the selection instead.
void yeniden_yaz(QLineEdit* e, const QString& metin) {
    e->selectAll();
    if (metin.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        yaz(e, metin);
}

// Searches all descendants, not only direct children, and returns the first button whose text
// matches exactly, or nullptr if none does; when labels repeat, the order findChildren gives
// decides which one is returned.
QPushButton* buton(QWidget* kok, const QString& metin) {
    for (QPushButton* b : kok->findChildren<QPushButton*>())
        if (b->text() == metin) return b;
    return nullptr;
}

// A failed ASSERT here returns only from bas, so the calling test goes on after the failure is
// recorded.
void bas(QWidget* kok, const QString& metin) {
    QPushButton* b = buton(kok, metin);
    ASSERT_NE(b, nullptr) << "no button " << metin.toStdString();
    // A visible button gets a real mouse click; a hidden one is pressed through click(), which
    // emits its signals without a mouse event.
    if (b->isVisible())
        QTest::mouseClick(b, Qt::LeftButton);
    else
        b->click();
}

// The path is relative to the current directory. Only files ending in .pdf are listed, sorted by
// name, which is the order tek_pdf searches.
QStringList pdfler() {
    return QDir(QStringLiteral("Çıktılar")).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Pages are joined with newlines. If the file fails to open, the failure is recorded and whatever
// page texts pdf_oku returned are still joined.
QString pdf_metni(const QString& dosya_adi) {
    const PdfBelge b = pdf_oku(QStringLiteral("Çıktılar/") + dosya_adi);
    EXPECT_TRUE(b.acildi) << dosya_adi.toStdString();
    QStringList l;
    for (const QString& s : b.sayfa_metinleri) l << s;
    return l.join('\n');
}

// The whole image is one color parsed from renk, e.g. "#2980b9", and saved as PNG; a failed save
// stops only this helper.
void resim_yaz(const QString& yol, int genislik, int yukseklik, const char* renk) {
    QImage r(genislik, yukseklik, QImage::Format_ARGB32);
    r.fill(QColor(QString::fromLatin1(renk)));
    ASSERT_TRUE(r.save(yol, "PNG")) << yol.toStdString();
}

namespace {

// Only direct children of ana are checked, in the order findChildren returns them, so windows
// nested deeper are not listed.
template <typename T>
std::vector<Tezgah*> pencereleri(QWidget* ana) {
    // The workbench classes carry no meta-object of their own: findChildren<T*> would hand back
    // every child widget cast to T. The dynamic type decides.
    std::vector<Tezgah*> l;
    for (QWidget* c : ana->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* p = dynamic_cast<T*>(c)) l.push_back(p);
    return l;
}

// The members every workbench shares by name; the heading/axis and unit entries differ. Some
// entries open with a suggestion in them, so every field is typed over.
template <typename T>
void ortak_doldur(T* p, const TezgahVerisi& v, const QString& olustur, const QString& soru_ekle) {
    yeniden_yaz(p->entry_baslik, v.baslik);
    // The requires-expression is decided per T at compile time: classes with entry_x_eksen fill
    // the axis entries, all others the column entries.
    if constexpr (requires { p->entry_x_eksen; }) {
        yeniden_yaz(p->entry_x_eksen, v.sol);
        yeniden_yaz(p->entry_y_eksen, v.sag);
    } else {
        yeniden_yaz(p->entry_sutun_sol, v.sol);
        yeniden_yaz(p->entry_sutun_sag, v.sag);
    }
    if constexpr (requires { p->entry_birim_degeri; }) yeniden_yaz(p->entry_birim_degeri, v.birim);
    // Labels go in as one comma-separated line, e.g. "Elma, Armut, Çilek"; after the create
    // button, each label must have a row that bul finds.
    yeniden_yaz(p->entry_veriler, v.etiketler.join(QStringLiteral(", ")));
    bas(p, olustur);
    // Counts and labels are paired by index up to the shorter list, so any extra counts or labels
    // are skipped.
    for (int i = 0; i < v.adetler.size() && i < v.etiketler.size(); ++i) {
        auto* k = p->veri_kontrolleri.bul(v.etiketler[i]);
        ASSERT_NE(k, nullptr) << v.etiketler[i].toStdString();
        yeniden_yaz(k->adet, v.adetler[i]);
    }
    if constexpr (requires { p->dosya_sec; }) {
        for (int i = 0; i < v.resimler.size() && i < v.etiketler.size(); ++i) {
            const QString yol = v.resimler[i];
            // While the lambda is installed, clicking a row's button receives yol from dosya_sec,
            // captured by value. Afterwards the lambda is replaced with one returning an empty
            // string, so later clicks pick nothing.
            p->dosya_sec = [yol](QWidget*, const QString&, const QString&) { return yol; };
            auto* k = p->veri_kontrolleri.bul(v.etiketler[i]);
            ASSERT_NE(k, nullptr);
            QTest::mouseClick(k->buton, Qt::LeftButton);
        }
        p->dosya_sec = [](QWidget*, const QString&, const QString&) { return QString(); };
    }
    yeniden_yaz(p->entry_soru_koku, v.kok);
    for (const QString& s : v.sorular) {
        // Each question first adds a line through the button and then types into the last line;
        // the assert stops filling if the button added none.
        bas(p, soru_ekle);
        ASSERT_FALSE(p->soru_listesi().isEmpty());
        yaz(p->soru_listesi().last(), s);
    }
}

template <typename T>
TezgahVerisi ortak_oku(T* p) {
    TezgahVerisi v;
    v.baslik = p->entry_baslik->text();
    if constexpr (requires { p->entry_x_eksen; }) {
        v.sol = p->entry_x_eksen->text();
        v.sag = p->entry_y_eksen->text();
    } else {
        v.sol = p->entry_sutun_sol->text();
        v.sag = p->entry_sutun_sag->text();
    }
    if constexpr (requires { p->entry_birim_degeri; }) v.birim = p->entry_birim_degeri->text();
    // Labels come from the built rows, not from the entry text. A row with no picture yields an
    // empty string, so resimler gets one element per label.
    v.etiketler = p->veri_kontrolleri.anahtarlar();
    for (const QString& e : v.etiketler) {
        v.adetler << p->veri_kontrolleri.bul(e)->adet->text();
        if constexpr (requires { p->dosya_sec; }) v.resimler << p->veri_kontrolleri.bul(e)->resim_yolu.value_or(QString());
    }
    v.kok = p->entry_soru_koku->text();
    for (QLineEdit* s : p->soru_listesi()) v.sorular << s->text();
    return v;
}

template <typename T>
TezgahSurucusu surucu_yap(const char* menu, const char* sinif, const char* onek, const char* kayit_adi,
                          const char* pdf_basligi, bool buyuk_butonlar) {
    // buyuk_butonlar picks the upper-case set of labels for the create, add-question, save and PDF
    // buttons.
    const QString olustur = buyuk_butonlar ? QStringLiteral("SATIRLARI OLUŞTUR") : QStringLiteral("Satırları Oluştur");
    const QString soru = buyuk_butonlar ? QStringLiteral("+ SORU EKLE") : QStringLiteral("+ Yeni Soru Ekle");
    TezgahSurucusu s;
    s.menu = QString::fromUtf8(menu);
    s.sinif = QString::fromUtf8(sinif);
    s.dosya_oneki = QString::fromUtf8(onek);
    // The expected save title is kayit_adi, then " Veritabanına Kaydedildi. | ", then
    // site_etiketi().
    s.kayit_basligi = QString::fromUtf8(kayit_adi) + QStringLiteral(" Veritabanına Kaydedildi. | ") + site_etiketi();
    s.pdf_basligi = QString::fromUtf8(pdf_basligi);
    s.kaydet_butonu = buyuk_butonlar ? QStringLiteral("DB KAYDET") : QStringLiteral("DB'ye Kaydet");
    s.pdf_butonu = buyuk_butonlar ? QStringLiteral("PDF OLUŞTUR") : QStringLiteral("PDF Oluştur (A4)");
    s.olustur_butonu = olustur;
    s.pencereler = pencereleri<T>;
    s.doldur = [olustur, soru](Tezgah* t, const TezgahVerisi& v) {
        auto* p = dynamic_cast<T*>(t);
        ASSERT_NE(p, nullptr);
        ortak_doldur(p, v, olustur, soru);
    };
    s.oku = [](Tezgah* t) { return ortak_oku(dynamic_cast<T*>(t)); };
    // Counts are joined with '|' in row order, e.g. "5|3|8" for the first sample entry.
    s.adet_metni = [](Tezgah* t) {
        auto* p = dynamic_cast<T*>(t);
        QStringList l;
        for (const QString& e : p->veri_kontrolleri.anahtarlar()) l << p->veri_kontrolleri.bul(e)->adet->text();
        return l.join('|');
    };
    s.adet_yaz = [](Tezgah* t, const QString& etiket, const QString& metin) {
        auto* k = dynamic_cast<T*>(t)->veri_kontrolleri.bul(etiket);
        ASSERT_NE(k, nullptr);
        yeniden_yaz(k->adet, metin);
    };
    return s;
}

}  // namespace

const std::vector<TezgahSurucusu>& suruculer() {
    // The lambda builds the list once, on first use. Tests index it as 0 bar chart, 1 frequency
    // table, 2 tally table, 3 shape chart, 4 object chart, matching ornek_veriler.
    static const std::vector<TezgahSurucusu> l = [] {
        std::vector<TezgahSurucusu> v;
        v.push_back(surucu_yap<SutunGrafigiTezgahi>("Sütun Grafiği", "SutunGrafigiTezgahi", "Sutun_Grafik_",
                                                    "Sütun Grafiği", "SÜTUN GRAFİĞİ PDF HAZIR: ", true));
        // Only the bar chart's save title ends with an extra "!".
        v.back().kayit_basligi += QStringLiteral("!");
        v.push_back(surucu_yap<SiklikTablosuTezgahi>("Sıklık Tablosu", "SiklikTablosuTezgahi", "Siklik_Tablo_",
                                                     "Sıklık Tablosu", "Sıklık Tablosu PDF HAZIR: ", true));
        v.push_back(surucu_yap<CeteleTablosuTezgahi>("Çetele Tablosu", "CeteleTablosuTezgahi", "Cetele_Tablo_",
                                                     "Çetele Tablosu", "Çetele Tablosu PDF HAZIR: ", true));
        v.push_back(surucu_yap<SekilGrafigiTezgahi>("Şekil Grafiği", "SekilGrafigiTezgahi", "Sekil_Grafigi_",
                                                    "Şekil Grafiği", "Şekil Grafiği PDF HAZIR: ", false));
        v.push_back(surucu_yap<NesneGrafigiTezgahi>("Nesne Grafiği", "NesneGrafigiTezgahi", "Nesne_Grafigi_",
                                                    "Nesne Grafiği", "Nesne Grafiği PDF HAZIR: ", false));
        return v;
    }();
    return l;
}

const TezgahSurucusu& surucu(const QString& sinif) {
    // The search is linear over the five drivers; an unknown class name throws std::logic_error.
    for (const auto& s : suruculer())
        if (s.sinif == sinif) return s;
    throw std::logic_error("no such workbench");
}

void UctanUcaTesti::SetUp() {
    // The temporary directory is set up first, then the database service is made and the main
    // window is shown.
    GeciciDizinTesti::SetUp();
    db_servis = std::make_unique<GrafikDB>();
    app = new VelmoraUygulamasi();
    app->show();
}

void UctanUcaTesti::TearDown() {
    // The main window takes its workbench windows with it; the base fixture would otherwise
    // meet them twice among the top-level widgets.
    delete app;
    app = nullptr;
    // The database goes only after the main window that used it is deleted.
    db_servis.reset();
    GeciciDizinTesti::TearDown();
}

Tezgah* UctanUcaTesti::ac(const TezgahSurucusu& s) {
    // Windows of this type that exist before the menu click are remembered. The first one found
    // afterwards that was not among them is returned, or nullptr if none appeared.
    const std::vector<Tezgah*> once = s.pencereler(app);
    menu(s.menu);
    const std::set<Tezgah*> eski(once.begin(), once.end());
    for (Tezgah* t : s.pencereler(app))
        if (!eski.count(t)) return t;
    return nullptr;
}

// Menu buttons are looked up only inside buton_frame, by their exact text.
void UctanUcaTesti::menu(const QString& metin) { bas(app->buton_frame, metin); }

QString UctanUcaTesti::durum() const { return app->alt_etiket->text(); }

int UctanUcaTesti::acik_tezgah_sayisi() const {
    // Only direct children of the main window that findChildren reports as Tezgah are counted.
    return static_cast<int>(app->findChildren<Tezgah*>(QString(), Qt::FindDirectChildrenOnly).size());
}

Tezgah* UctanUcaTesti::kaydet(const TezgahSurucusu& s, const TezgahVerisi& v) {
    Tezgah* t = ac(s);
    EXPECT_NE(t, nullptr) << s.menu.toStdString();
    // A missing window is recorded as a failure and gives nullptr. When a window exists but its
    // title differs after saving, it is still returned, with the failure recorded.
    if (!t) return nullptr;
    s.doldur(t, v);
    bas(t, s.kaydet_butonu);
    EXPECT_EQ(t->windowTitle(), s.kayit_basligi) << s.menu.toStdString();
    return t;
}

std::vector<TezgahVerisi> ornek_veriler() {
    // Fields go in the order baslik, sol, sag, birim, etiketler, adetler, resimler, kok, sorular.
    // Only entries 3 and 4 carry a unit value, and every resimler starts empty.
    std::vector<TezgahVerisi> l(5);
    l[0] = {QStringLiteral("Sevilen Meyveler"), QStringLiteral("Meyve"), QStringLiteral("Öğrenci Sayısı"), {},
            {QStringLiteral("Elma"), QStringLiteral("Armut"), QStringLiteral("Çilek")},
            {QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("8")}, {},
            QStringLiteral("Meyve grafiğine göre cevaplayın."),
            {QStringLiteral("En çok hangi meyve sevilmiş?"), QStringLiteral("Armudu kaç öğrenci seviyor?")}};
    l[1] = {QStringLiteral("Evcil Hayvanlar"), QStringLiteral("Hayvan"), QStringLiteral("Sayı"), {},
            {QStringLiteral("Kedi"), QStringLiteral("Köpek"), QStringLiteral("Kuş")},
            {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("2")}, {},
            QStringLiteral("Sıklık tablosunu inceleyin."),
            {QStringLiteral("Kaç kedi var?"), QStringLiteral("Toplam kaç hayvan var?"), QStringLiteral("En az hangisi?")}};
    l[2] = {QStringLiteral("Sınıf Renkleri"), QStringLiteral("Renk"), QStringLiteral("Çetele"), {},
            {QStringLiteral("Mavi"), QStringLiteral("Yeşil")}, {QStringLiteral("7"), QStringLiteral("12")}, {},
            QStringLiteral("Çeteleye bakarak yanıtlayın."), {QStringLiteral("Yeşili kaç kişi seçti?")}};
    l[3] = {QStringLiteral("Okunan Kitaplar"), QStringLiteral("Öğrenci"), QStringLiteral("Kitap"), QStringLiteral("2"),
            {QStringLiteral("Ali"), QStringLiteral("Ayşe")}, {QStringLiteral("6"), QStringLiteral("4")}, {},
            QStringLiteral("Şekil grafiğini yorumlayın."),
            {QStringLiteral("Ali kaç kitap okudu?"), QStringLiteral("Ayşe kaç kitap okudu?")}};
    l[4] = {QStringLiteral("Oyuncaklar"), QStringLiteral("Oyuncak"), QStringLiteral("Adet"), QStringLiteral("1"),
            {QStringLiteral("Top"), QStringLiteral("Bebek")}, {QStringLiteral("3"), QStringLiteral("2")}, {},
            QStringLiteral("Nesne grafiğine göre cevaplayın."), {QStringLiteral("Kaç top var?")}};
    return l;
}
