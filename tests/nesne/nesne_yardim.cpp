/*
 * Sets up the NesneTesti fixture and the helpers the picture chart tests share. SetUp builds a
 * chart store, a main window with a status label and the workbench over it, and points the
 * workbench's file dialog at the `secilecek` field, so resim_sec chooses a file by setting that
 * field first. cocukta_calistir runs a task in a forked child and reads back over a pipe how far
 * the child's peak resident memory rose and the text the task returned. BoruYazari keeps a writer
 * thread that serves each reader of a FIFO until it is stopped.
 */
#include "tests/nesne/nesne_yardim.h"

#include "common/arayuz.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>

#include <cstdio>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

void NesneTesti::SetUp() {
    GeciciDizinTesti::SetUp();
    db_servis = std::make_unique<GrafikDB>();
    ana = new AnaPencere;
    durum = new QLabel(ana);
    ana->alt_etiket = durum;
    w = new NesneGrafigiTezgahi(ana);
    // The lambda ignores its parent, caption and filter arguments and returns whatever `secilecek`
    // holds at the moment of the call.
    w->dosya_sec = [this](QWidget*, const QString&, const QString&) { return secilecek; };
}

void NesneTesti::TearDown() {
    // Teardown runs in reverse of SetUp: the workbench goes first, then the store, then the
    // temporary directory.
    if (w) w->destroy();
    w = nullptr;
    db_servis.reset();
    GeciciDizinTesti::TearDown();
}

void NesneTesti::satirlari_kur(const QString& etiketler, const QString& birim) {
    w->entry_birim_degeri->setText(birim);
    w->entry_veriler->setText(etiketler);
    w->nesne_satirlarini_olustur();
}

// Returns the count edit of the data control that bul finds for `isim`, or nullptr when it finds
// none.
QLineEdit* NesneTesti::adet(const QString& isim) {
    auto* k = w->veri_kontrolleri.bul(isim);
    return k ? k->adet : nullptr;
}

void NesneTesti::resim_sec(const QString& isim, const QString& yol) {
    secilecek = yol;
    w->resim_sec(isim);
}

QList<QWidget*> NesneTesti::satirlar() const {
    QList<QWidget*> l;
    // Only direct children of the scroll content named "satir" count, so deeper widgets with the
    // same name are left out.
    for (QWidget* c : w->nesne_scroll_frame->icerik()->findChildren<QWidget*>(QStringLiteral("satir"), Qt::FindDirectChildrenOnly))
        l << c;
    return l;
}

QImage seffaf_resim(int genislik, int yukseklik) {
    QImage r(genislik, yukseklik, QImage::Format_ARGB32);
    for (int y = 0; y < yukseklik; ++y)
        for (int x = 0; x < genislik; ++x)
            r.setPixel(x, y, x < genislik / 2 ? qRgba(0, 0, 0, 0) : qRgba(220, 40, 40, 255));
    return r;
}

QImage opak_resim(int genislik, int yukseklik) {
    QImage r(genislik, yukseklik, QImage::Format_RGB32);
    for (int y = 0; y < yukseklik; ++y)
        for (int x = 0; x < genislik; ++x) r.setPixel(x, y, qRgb((x * 255) / genislik, 120, (y * 255) / yukseklik));
    return r;
}

long long durum_kib(const char* alan) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char satir[256];
    long long deger = -1;
    const std::size_t n = std::strlen(alan);
    while (std::fgets(satir, sizeof satir, f))
        if (std::strncmp(satir, alan, n) == 0 && satir[n] == ':') deger = std::atoll(satir + n + 1);
    std::fclose(f);
    return deger;
}

CocukSonucu cocukta_calistir(const std::function<std::string()>& is) {
    // Qt's image plugins are loaded here, so that the child has nothing to load.
    static const bool yuklendi = [] {
        // The static initialiser runs once per process, on the first call, so the probing happens
        // in the parent before any fork.
        for (const QByteArray& bicim : QImageReader::supportedImageFormats()) {
            QBuffer bos;
            bos.open(QIODevice::ReadOnly);
            QImageReader(&bos, bicim).canRead();
        }
        return true;
    }();
    (void)yuklendi;
    int boru[2];
    // If no pipe can be made, nothing is forked and the result carries the text "pipe" with
    // sinyalle_bitti set.
    if (::pipe(boru) != 0) return {"pipe", true, 0};
    // Flushing before fork stops buffered output from being written twice, once by each process.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(boru[0]);
        // A child starts with its peak at what it holds then.
        const long long bas = durum_kib("VmHWM");
        std::string metin;
        try {
            // A thrown std::exception's message becomes the text the parent sees; other kinds of
            // throw are not caught here.
            metin = is();
        } catch (const std::exception& e) {
            metin = e.what();
        }
        // The record is the rise in KiB, a newline, then the text; a rise of 20480 with "ok" gives
        // "20480\nok", which the parent reads as 20.0 MiB.
        const std::string kayit = std::to_string(durum_kib("VmHWM") - bas) + "\n" + metin;
        for (std::size_t yazilan = 0; yazilan < kayit.size();) {
            // Repeats over partial writes until the whole record is out, and gives up on an error
            // or a zero-byte write.
            const ssize_t k = ::write(boru[1], kayit.data() + yazilan, kayit.size() - yazilan);
            if (k <= 0) break;
            yazilan += static_cast<std::size_t>(k);
        }
        ::_exit(0);
    }
    ::close(boru[1]);
    std::string kayit;
    char tampon[4096];
    // Reads until end of file, which comes only when every write end is closed; the parent closes
    // its own write end first for that reason.
    for (ssize_t k; (k = ::read(boru[0], tampon, sizeof tampon)) > 0;) kayit.append(tampon, static_cast<std::size_t>(k));
    ::close(boru[0]);
    int durum = 0;
    ::waitpid(pid, &durum, 0);
    CocukSonucu s;
    // A child ended by a signal, or a fork that failed (pid -1, which falls through to this side),
    // is marked here.
    s.sinyalle_bitti = pid < 0 || !WIFEXITED(durum);
    const std::size_t satir_sonu = kayit.find('\n');
    // With no newline (the child died before writing its record), the text and the memory rise
    // keep their defaults.
    if (satir_sonu == std::string::npos) return s;
    s.tepe_artisi_mib = std::atoll(kayit.c_str()) / 1024.0;
    s.metin = kayit.substr(satir_sonu + 1);
    return s;
}

BoruYazari::BoruYazari(const QString& yol) : yol_(QFile::encodeName(yol).toStdString()) {
    // The FIFO is made with owner-only rights; if mkfifo fails (for example because the path
    // exists), no thread starts and kuruldu() reports false.
    kuruldu_ = ::mkfifo(yol_.c_str(), 0600) == 0;
    if (!kuruldu_) return;
    yazici_ = std::thread([this] {
        // A reader that closed before the bytes went in is no reason to end the test process.
        sigset_t boru_sinyali;
        sigemptyset(&boru_sinyali);
        sigaddset(&boru_sinyali, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &boru_sinyali, nullptr);
        for (;;) {
            // Opening for writing blocks until a reader opens the FIFO, so each turn of the loop
            // serves one opening by a reader.
            const int fd = ::open(yol_.c_str(), O_WRONLY);
            if (fd < 0) return;
            // dur_ is checked after the open because durdur's own reader is what releases a
            // blocked open; that opening is not counted.
            if (dur_) {
                ::close(fd);
                return;
            }
            ++acilis_;
            [[maybe_unused]] const ssize_t k = ::write(fd, "boru", 4);
            ::close(fd);
        }
    });
}

void BoruYazari::durdur() {
    // With no thread to join (mkfifo failed, or it was already stopped), nothing is done, so
    // calling durdur more than once is harmless.
    if (!yazici_.joinable()) return;
    dur_ = true;
    // A reader of our own lets the writer's last opening through; it stays open until the writer
    // has seen that it is to stop.
    const int fd = ::open(yol_.c_str(), O_RDONLY | O_NONBLOCK);
    yazici_.join();
    if (fd >= 0) ::close(fd);
}

int BoruYazari::acilis() {
    // Stops the writer first so the count is final; readers that open the FIFO afterwards are no
    // longer served.
    durdur();
    return acilis_;
}

BoruYazari::~BoruYazari() { durdur(); }
