/*
 * Builds the shared environment for the benchmarks. A CalismaOrtami moves into a fresh temporary
 * directory, creates the database service and the main window, and fills each workbench window
 * with the same eight fruit labels, their counts and twelve questions. bes_kaydi_sakla stores one
 * entry per workbench, while ciktilar and ciktilari_sil list and remove the PDFs in "Çıktılar"
 * under the current directory. The bellek functions read the current and peak resident size from
 * /proc/self/status or getrusage, and tepeyi_sifirla resets that peak. kagidi_olc times
 * pdf_olustur and checks that each run wrote one PDF.
 */
#include "bench/ortam.h"

#include "common/arayuz.h"
#include "common/grafik_db.h"
#include "common/tezgah.h"
#include "shell/velmora_uygulamasi.h"
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"
#include "workbenches/siklik/siklik_tablosu_tezgahi.h"
#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace ornek {

QString etiketler() { return QStringLiteral("Elma, Armut, Çilek, Üzüm, Şeftali, Kiraz, Muz, Portakal"); }

// One count per label, in label order, as text because each is written straight into a count
// field.
QStringList adetler() { return {"3", "5", "5", "8", "2", "9", "4", "7"}; }

QStringList sorular() {
    QStringList l;
    const char* const kaliplar[] = {
        "En çok sevilen meyve hangisidir?",          "En az sevilen meyve hangisidir?",
        "Elmayı ve armudu sevenler kaç kişidir?",    "Kirazı sevenler muzu sevenlerden kaç fazladır?",
        "Sınıfta kaç öğrenci vardır?",               "Aynı sayıda öğrencinin sevdiği meyveler hangileridir?",
        "Üzümü sevenlerin sayısı kaçtır?",           "Şeftaliyi sevenler kaç kişidir?",
        "Portakal ile çileği sevenlerin farkı nedir?", "Beşten fazla öğrencinin sevdiği meyveler hangileridir?",
        "Tabloya göre bir soru yazınız.",            "Grafiği bir cümle ile yorumlayınız.",
    };
    // The texts hold Turkish letters, so they are read as UTF-8.
    for (const char* k : kaliplar) l << QString::fromUtf8(k);
    return l;
}

}  // namespace ornek

namespace {

const QString KOK = QStringLiteral("Aşağıdaki soruları grafiğe göre cevaplayalım.");

// Writes the counts into the rows in the container's iteration order, so the i-th row gets the
// i-th count. It throws unless there were exactly eight rows. With seven rows, i ends at 7. With
// nine, the ninth row gets an empty string from value() and i ends at 9.
template <typename Kayitlar>
void adetleri_yaz(Kayitlar& kayitlar) {
    const QStringList adet = ornek::adetler();
    int i = 0;
    for (auto& [ad, kayit] : kayitlar) kayit.adet->setText(adet.value(i++));
    if (i != adet.size()) throw std::runtime_error("label rows were not built as expected");
}

}  // namespace

// onceki_ is taken before the directory change, so the destructor can return there. The database
// service is created only after the switch, while the temporary directory is current.
CalismaOrtami::CalismaOrtami() : onceki_(QDir::currentPath()) {
    if (!dizin_.isValid() || !QDir::setCurrent(dizin_.path())) throw std::runtime_error("no temporary directory");
    db_servis = std::make_unique<GrafikDB>();
    ana_ = new VelmoraUygulamasi();
}

CalismaOrtami::~CalismaOrtami() {
    delete ana_;  // takes its workbench windows with it
    // Deferred deletions left by the windows run before the database service is released. The old
    // directory is restored last, and the temporary directory goes with dizin_ after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    db_servis.reset();
    QDir::setCurrent(onceki_);
}

QString CalismaOrtami::resim() {
    // The picture is drawn and saved once per environment; later calls return the stored path.
    if (!resim_.isEmpty()) return resim_;
    QImage r(120, 120, QImage::Format_ARGB32);
    r.fill(Qt::transparent);
    {
        QPainter p(&r);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(50, 45), 60);
        g.setColorAt(0, QColor(255, 120, 110));
        g.setColorAt(1, QColor(190, 20, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(90, 10, 10), 3));
        p.drawEllipse(QRectF(10, 14, 100, 100));
        p.setBrush(QColor(40, 150, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(58, 2, 26, 14));
    }
    resim_ = QDir(dizin_.path()).filePath(QStringLiteral("elma.png"));
    if (!r.save(resim_, "PNG")) throw std::runtime_error("cannot write the picture");
    return resim_;
}

SutunGrafigiTezgahi* CalismaOrtami::sutun() {
    auto* p = new SutunGrafigiTezgahi(ana_);
    p->entry_baslik->setText(QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    p->entry_x_eksen->setText(QStringLiteral("Meyveler"));
    p->entry_y_eksen->setText(QStringLiteral("Öğrenci Sayısı"));
    p->entry_veriler->setText(ornek::etiketler());
    // The rows are built from the label text first; only then do the count fields exist for
    // adetleri_yaz.
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri);
    p->entry_soru_koku->setText(KOK);
    for (const QString& s : ornek::sorular()) p->yeni_soru_satiri(s);
    return p;
}

SiklikTablosuTezgahi* CalismaOrtami::siklik() {
    auto* p = new SiklikTablosuTezgahi(ana_);
    p->entry_baslik->setText(QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    p->entry_sutun_sol->setText(QStringLiteral("MEYVE"));
    p->entry_sutun_sag->setText(QStringLiteral("ÖĞRENCİ SAYISI"));
    p->entry_veriler->setText(ornek::etiketler());
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri);
    p->entry_soru_koku->setText(KOK);
    for (const QString& s : ornek::sorular()) p->yeni_soru_satiri(s);
    return p;
}

CeteleTablosuTezgahi* CalismaOrtami::cetele() {
    auto* p = new CeteleTablosuTezgahi(ana_);
    p->entry_baslik->setText(QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    p->entry_sutun_sol->setText(QStringLiteral("MEYVE"));
    p->entry_sutun_sag->setText(QStringLiteral("ÇETELE"));
    p->entry_veriler->setText(ornek::etiketler());
    p->satirlari_olustur();
    adetleri_yaz(p->veri_kontrolleri);
    p->entry_soru_koku->setText(KOK);
    for (const QString& s : ornek::sorular()) p->yeni_soru_satiri(s);
    return p;
}

SekilGrafigiTezgahi* CalismaOrtami::sekil() {
    auto* p = new SekilGrafigiTezgahi(ana_);
    p->entry_baslik->setText(QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    p->entry_x_eksen->setText(QStringLiteral("Öğrenci Sayısı"));
    p->entry_y_eksen->setText(QStringLiteral("Meyveler"));
    p->entry_birim_degeri->setText(QStringLiteral("1"));
    p->entry_veriler->setText(ornek::etiketler());
    p->sekil_listele();
    adetleri_yaz(p->veri_kontrolleri);
    int i = 0;
    // The shapes repeat after seven: row i gets sekiller().value(i % 7), so rows 0 and 7 get the
    // same shape.
    for (auto& [ad, kayit] : p->veri_kontrolleri) kayit.sekil->set(SekilGrafigiTezgahi::sekiller().value(i++ % 7));
    p->entry_soru_koku->setText(KOK);
    for (const QString& s : ornek::sorular()) p->yeni_soru_satiri_ekle(s);
    return p;
}

NesneGrafigiTezgahi* CalismaOrtami::nesne(const QString& resim_yolu) {
    auto* p = new NesneGrafigiTezgahi(ana_);
    const QString yol = resim_yolu;
    // The file dialog is replaced by a lambda that returns a copy of the given path, so resim_sec
    // below picks that picture for every label without asking.
    p->dosya_sec = [yol](QWidget*, const QString&, const QString&) { return yol; };
    p->entry_baslik->setText(QStringLiteral("Sınıfımızın Sevdiği Meyveler"));
    p->entry_x_eksen->setText(QStringLiteral("Öğrenci Sayısı"));
    p->entry_y_eksen->setText(QStringLiteral("Meyveler"));
    p->entry_birim_degeri->setText(QStringLiteral("1"));
    p->entry_veriler->setText(ornek::etiketler());
    p->nesne_satirlarini_olustur();
    adetleri_yaz(p->veri_kontrolleri);
    for (const QString& ad : p->veri_kontrolleri.anahtarlar()) p->resim_sec(ad);
    p->entry_soru_koku->setText(KOK);
    for (const QString& s : ornek::sorular()) p->yeni_soru_satiri_ekle(s);
    return p;
}

// Each window saves its entry and is then destroyed. The windows of the pictorial workbenches save
// through verileri_db_kaydet.
void CalismaOrtami::bes_kaydi_sakla() {
    {
        auto* p = sutun();
        p->db_kaydet();
        p->destroy();
    }
    {
        auto* p = siklik();
        p->db_kaydet();
        p->destroy();
    }
    {
        auto* p = cetele();
        p->db_kaydet();
        p->destroy();
    }
    {
        auto* p = sekil();
        p->verileri_db_kaydet();
        p->destroy();
    }
    {
        auto* p = nesne();
        p->verileri_db_kaydet();
        p->destroy();
    }
    // Runs the deletions the destroyed windows left pending, before the batch restores the
    // entries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CalismaOrtami::ciktilari_sil() {
    QDir(QStringLiteral("Çıktılar")).removeRecursively();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList CalismaOrtami::ciktilar() const {
    // Lists only .pdf files, sorted by name; the list is empty when the folder does not exist.
    return QDir(QStringLiteral("Çıktılar")).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

namespace bellek {

namespace {
// Finds the line that starts with the given name followed directly by ':' and reads the number
// after it (kB in that file). The colon check keeps a shorter name from matching a longer field.
// It returns 0 if the file cannot be opened or no such line exists.
long long durum_satiri(const char* ad) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char satir[256];
    long long deger = 0;
    const std::size_t n = std::strlen(ad);
    while (std::fgets(satir, sizeof satir, f))
        if (std::strncmp(satir, ad, n) == 0 && satir[n] == ':') {
            std::sscanf(satir + n + 1, "%lld", &deger);
            break;
        }
    std::fclose(f);
    return deger;
}
}  // namespace

long long vm_hwm_kib() { return durum_satiri("VmHWM"); }
long long vm_rss_kib() { return durum_satiri("VmRSS"); }

long long ru_maxrss_kib() {
    rusage r{};
    // ru_maxrss is the peak over the whole process life and cannot be reset. That is why callers
    // use it only when tepeyi_sifirla fails. It returns 0 if getrusage fails.
    return getrusage(RUSAGE_SELF, &r) == 0 ? r.ru_maxrss : 0;
}

bool tepeyi_sifirla() {
    // Writing "5" to clear_refs resets the VmHWM peak to the current resident size. A false
    // result, when the file cannot be opened, written or closed, makes callers fall back to
    // ru_maxrss.
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool tamam = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && tamam;
}

}  // namespace bellek

void kagidi_olc(benchmark::State& state, CalismaOrtami& ortam, Tezgah* p) {
    qint64 boyut = 0;
    int sayfa = 0;
    for (auto _ : state) {
        try {
            p->pdf_olustur();
        } catch (const std::exception& e) {
            static std::string hata;
            hata = std::string("pdf_olustur raised: ") + e.what();
            state.SkipWithError(hata.c_str());
            break;
        }
        // Only pdf_olustur is timed; listing, reading and deleting the output are paused.
        state.PauseTiming();
        const QStringList l = ortam.ciktilar();
        // Every iteration removes its output, so exactly one PDF must be present each time.
        if (l.size() != 1) {
            state.SkipWithError("pdf_olustur wrote no worksheet");
            state.ResumeTiming();
            break;
        }
        QFile f(QStringLiteral("Çıktılar/") + l.first());
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray pdf = f.readAll();
            boyut = pdf.size();
            // Each "/Type /Pages" also matches "/Type /Page", so subtracting leaves the leaf
            // pages. For two pages with one page tree, that is 3 − 1 = 2. Only the last readable
            // file's size and page count are reported.
            sayfa = static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
        }
        ortam.ciktilari_sil();
        state.ResumeTiming();
    }
    state.counters["pdf_kib"] = boyut / 1024.0;
    state.counters["sayfa"] = sayfa;
}
