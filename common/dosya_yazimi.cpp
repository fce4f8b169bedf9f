#include "common/dosya_yazimi.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <locale.h>
#include <string.h>
#include <unistd.h>
#endif

DosyaHatasi dosya_hatasi(int no) {
#ifdef Q_OS_WIN
    return {no, QString::fromLocal8Bit(std::strerror(no))};
#else
    // Qt sets the desktop's locale at start-up; reports keep the system's English wording.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return {no, QString::fromLocal8Bit(c ? strerror_l(no, c) : std::strerror(no))};
#endif
}

namespace {

// The cause of the failed call just made: its errno, read before anything else may change it.
// A failure Qt found on its own (no errno) counts as an I/O error, or a full disk where Qt saw one.
DosyaHatasi nedeni(const QFileDevice& f) {
    const int no = errno;
    if (no != 0) return dosya_hatasi(no);
    return dosya_hatasi(f.error() == QFileDevice::ResourceError ? ENOSPC : EIO);
}

// The data synced, retried when a signal cut the call short. A file system that cannot sync at
// all (EINVAL, ENOTSUP) has nothing more to report: its writes were checked one by one.
std::optional<DosyaHatasi> esitle(int tanitici) {
    for (;;) {
        errno = 0;
        if (veri_esitle(tanitici) == 0) return std::nullopt;
        const int no = errno;
        if (no == EINTR) continue;
        if (no == EINVAL || no == ENOTSUP || no == EOPNOTSUPP) return std::nullopt;
        return dosya_hatasi(no != 0 ? no : EIO);
    }
}

}  // namespace

#ifdef Q_OS_WIN
int (*veri_esitle)(int) = _commit;
#else
int (*veri_esitle)(int) = fdatasync;
#endif

std::optional<DosyaHatasi> butun_yaz(const QString& yol, const QByteArray& veri) {
    // QSaveFile refuses a folder without an errno; open(2) would say EISDIR.
    if (QFileInfo(yol).isDir()) return dosya_hatasi(EISDIR);
    QSaveFile f(yol);
    // Unbuffered: every write goes to the system here and its failure is seen here. A buffered
    // tail is written by commit(), which drops that write's error and puts the file in place.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return nedeni(f);
    // A short write (the disk filled up on the way) is followed by one that fails with the cause.
    for (qint64 yazilan = 0; yazilan < veri.size();) {
        errno = 0;
        const qint64 n = f.write(veri.constData() + yazilan, veri.size() - yazilan);
        if (n <= 0) return nedeni(f);  // the temporary file goes with f
        yazilan += n;
    }
    errno = 0;
    if (!f.flush() || f.error() != QFileDevice::NoError) return nedeni(f);
    // commit() syncs too but ignores the answer, and the file would take its name all the same.
    if (const auto hata = esitle(f.handle())) return hata;
    errno = 0;
    if (!f.commit()) return nedeni(f);
    return std::nullopt;
}

std::optional<DosyaHatasi> klasor_olustur(const QString& yol) {
    errno = 0;
    if (QDir().mkdir(yol)) return std::nullopt;
    return dosya_hatasi(errno != 0 ? errno : EACCES);
}
