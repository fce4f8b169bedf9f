/*
 * Opens only a regular file and copies bytes out of it on request, each read clamped to the size
 * seen at opening, so a file that shrinks later shows up as a short read and a flag rather than a
 * fault. ParcaliOkuyucu sits on top: it keeps one 64 KiB window of the file, serves bytes from it,
 * and refills it at the current position whenever that position leaves the window.
 */
#include "workbenches/nesne/nesne_resim_dosyasi.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

ResimDosyasi::ResimDosyasi(const QString& yol) : yol_(yol) {
    const QFileInfo bilgi(yol);
    if (bilgi.isDir()) throw klasor_resmi(yol);
    // Missing, or a FIFO, a device, a socket: opening a FIFO waits for a writer for ever.
    if (!bilgi.isFile()) throw okunamayan_resim(yol);
#ifdef Q_OS_UNIX
    // Without waiting, and looked at again once open: the path may have changed in between.
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw okunamayan_resim(yol);
    // The fstat repeats the regular-file check on what was actually opened. O_NONBLOCK is then
    // cleared so later reads block normally. If any step fails, the descriptor is closed here
    // because QFile has not taken it.
    struct stat durum {};
    if (::fstat(fd, &durum) != 0 || !S_ISREG(durum.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !dosya_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw okunamayan_resim(yol);
    }
#else
    dosya_.setFileName(yol);
    if (!dosya_.open(QIODevice::ReadOnly)) throw okunamayan_resim(yol);
#endif
    boyut_ = dosya_.size();
}

std::int64_t ResimDosyasi::oku(std::int64_t konum, void* hedef, std::int64_t n) {
    // For example, with boyut_ 100, konum 90 and n 16, 10 bytes are expected. A position past the
    // end expects 0, which is not counted as shrinking.
    const std::int64_t beklenen = std::clamp<std::int64_t>(boyut_ - konum, 0, n);
    std::int64_t alinan = 0;
    if (beklenen > 0 && dosya_.seek(konum)) {
        while (alinan < beklenen) {
            const qint64 k = dosya_.read(static_cast<char*>(hedef) + alinan, beklenen - alinan);
            if (k <= 0) break;
            alinan += k;
        }
    }
    // Any shortfall against the expected count, from a failed seek or an early end, is remembered
    // for kisaldi().
    if (alinan < beklenen) kisaldi_ = true;
    return alinan;
}

// The live size is checked as well, so a cut is caught even where no read touched the lost bytes.
bool ResimDosyasi::kisaldi() { return kisaldi_ || dosya_.size() < boyut_; }

QIODevice& ResimDosyasi::aygit() {
    dosya_.seek(0);
    return dosya_;
}

namespace {

constexpr std::int64_t PARCA = 64 * 1024;

}  // namespace

ParcaliOkuyucu::ParcaliOkuyucu(ResimDosyasi& dosya, std::int64_t baslangic, std::int64_t son)
    : dosya_(dosya), son_(son < 0 ? dosya.boyut() : std::min(son, dosya.boyut())), konum_(baslangic), tampon_(PARCA) {}

bool ParcaliOkuyucu::doldur() {
    // A position still inside the window needs no read. A git() outside it makes the next call
    // refill from that position.
    if (konum_ >= tampon_yeri_ && konum_ < tampon_yeri_ + dolu_) return true;
    if (konum_ < 0 || konum_ >= son_) return false;
    tampon_yeri_ = konum_;
    dolu_ = dosya_.oku(konum_, tampon_.data(), std::min(PARCA, son_ - konum_));
    return dolu_ > 0;
}

int ParcaliOkuyucu::bayt() {
    if (!doldur()) return -1;
    return tampon_[static_cast<std::size_t>(konum_++ - tampon_yeri_)];
}

bool ParcaliOkuyucu::oku(void* hedef, int n) {
    auto* d = static_cast<std::uint8_t*>(hedef);
    for (int i = 0; i < n; ++i) {
        const int b = bayt();
        if (b < 0) return false;
        d[i] = static_cast<std::uint8_t>(b);
    }
    return true;
}

bool ParcaliOkuyucu::sonrakine_gec(std::uint8_t b, std::int64_t sinir) {
    const std::int64_t son = sinir < 0 ? son_ : std::min(sinir, son_);
    while (konum_ < son && doldur()) {
        const std::uint8_t* bas = tampon_.data() + (konum_ - tampon_yeri_);
        const std::uint8_t* bitis = tampon_.data() + (std::min(son, tampon_yeri_ + dolu_) - tampon_yeri_);
        // Only the part of the window before `son` is searched. When the byte is not found, the
        // position moves to the window's end and the loop refills.
        if (const void* f = std::memchr(bas, b, static_cast<std::size_t>(bitis - bas))) {
            konum_ = tampon_yeri_ + (static_cast<const std::uint8_t*>(f) - tampon_.data()) + 1;
            return true;
        }
        konum_ = tampon_yeri_ + (bitis - tampon_.data());
    }
    return false;
}

std::int64_t ParcaliOkuyucu::al(const std::uint8_t*& veri, std::int64_t n) {
    if (n <= 0 || !doldur()) return 0;
    const std::int64_t i = konum_ - tampon_yeri_;
    // At most what the window still holds is returned, so this may be fewer than `n`. `veri` stays
    // valid only until the next refill.
    const std::int64_t k = std::min(n, dolu_ - i);
    veri = tampon_.data() + i;
    konum_ += k;
    return k;
}
