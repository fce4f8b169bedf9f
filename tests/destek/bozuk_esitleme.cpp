/*
 * Replaces the writer's veri_esitle hook with yanitla for as long as an object lives, and the
 * destructor puts back the hook saved in onceki_. The static hook finds its object through the
 * file-level pointer etkin, so the most recently built object is the one that answers. yanitla
 * names the descriptor through /proc/self/fd, passes other folders through, records the call and
 * returns the scripted errno.
 */
#include "tests/destek/bozuk_esitleme.h"

#include "common/dosya_yazimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

BozukEsitleme* etkin = nullptr;

// readlink writes no terminating NUL, so only n bytes are used; a failed read yields an empty
// path.
QString tanitici_yolu(int tanitici) {
    char hedef[4096];
    const std::string baglanti = "/proc/self/fd/" + std::to_string(tanitici);
    const ssize_t n = ::readlink(baglanti.c_str(), hedef, sizeof hedef);
    return n > 0 ? QFile::decodeName(QByteArray(hedef, int(n))) : QString();
}

}  // namespace

BozukEsitleme::BozukEsitleme(std::vector<int> yanitlar, const QString& klasor)
    : yanitlar_(std::move(yanitlar)), klasor_(klasor.isEmpty() ? QString() : QDir(klasor).absolutePath()),
      onceki_(veri_esitle) {
    etkin = this;
    veri_esitle = yanitla;
}

BozukEsitleme::~BozukEsitleme() {
    veri_esitle = onceki_;
    etkin = nullptr;
}

int BozukEsitleme::yanitla(int tanitici) {
    BozukEsitleme& b = *etkin;
    const QString yol = tanitici_yolu(tanitici);
    // QSaveFile's temporary may have no name yet (O_TMPFILE): its folder is what tells.
    if (!b.klasor_.isEmpty() &&
        QFileInfo(QFileInfo(yol).absolutePath()).canonicalFilePath() != QFileInfo(b.klasor_).canonicalFilePath())
        return b.onceki_(tanitici);
    struct stat durum {};
    const qint64 boyut = ::fstat(tanitici, &durum) == 0 ? qint64(durum.st_size) : -1;
    // Taken before the push, so the index equals the number of earlier calls, capped at the last
    // answer: with {5, 0} the first call fails with errno 5 and every later call syncs for real.
    const std::size_t sira = std::min(b.cagrilar_.size(), b.yanitlar_.size() - 1);
    b.cagrilar_.push_back({yol, boyut});
    const int no = b.yanitlar_[sira];
    if (no == 0) return b.onceki_(tanitici);
    // A real sync's failure convention: -1 returned with errno set.
    errno = no;
    return -1;
}
