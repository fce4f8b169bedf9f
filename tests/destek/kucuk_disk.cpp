/*
 * Gives tests a tiny tmpfs that they can fill for real. kucuk_disk_hazirla runs once at startup: a
 * non-root process enters new user and mount namespaces, maps its own ids onto themselves, makes
 * mounts private and keeps only the mount capability, and any refusal is stored in eksik.
 * KucukDisk reads eksik and ad_alaninda to choose between skipping, failing and mounting. doldur
 * then pads the disk with the DOLGU file down to a chosen free size, and bosalt removes that file.
 * SiradanKullanici, only when running as root, switches this thread's file-system uid to 65534 for
 * its lifetime.
 */
#include "tests/destek/kucuk_disk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Converts to the local file-name encoding that the system calls expect.
std::string ad(const QString& yol) { return QFile::encodeName(yol).toStdString(); }

// Empty unless kucuk_disk_hazirla hit a refusal; it then holds the one-line reason shown when a
// test is skipped.
std::string eksik;
// True once the namespaces are in place, so that a refused mount afterwards skips the test rather
// than failing it.
bool ad_alaninda = false;

bool dosyaya_yaz(const char* yol, const std::string& metin) {
    const int fd = ::open(yol, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool tamam = ::write(fd, metin.data(), metin.size()) == static_cast<ssize_t>(metin.size());
    // close may overwrite errno; it is saved and restored so that sistem_sozu reports the failing
    // open or write.
    const int no = errno;
    ::close(fd);
    errno = no;
    return tamam;
}

std::string sistem_sozu(const char* cagri) { return std::string(cagri) + ": " + std::strerror(errno); }

}  // namespace

void kucuk_disk_hazirla() {
    // Root mounts without namespaces: eksik stays empty and ad_alaninda stays false.
    if (::geteuid() == 0) return;
    const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        eksik = "mounting a small disk needs root or a user namespace, which this kernel refuses (" +
                sistem_sozu("unshare(CLONE_NEWUSER | CLONE_NEWNS)") + ")";
        return;
    }
    // The same ids inside as outside: files keep their owners, and the user stays who it is.
    if (!dosyaya_yaz("/proc/self/setgroups", "deny") || !dosyaya_yaz("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
        !dosyaya_yaz("/proc/self/gid_map", gid + ' ' + gid + " 1")) {
        eksik = "mounting a small disk needs root or a user namespace whose ids can be mapped (" +
                sistem_sozu("writing /proc/self/uid_map") + ")";
        return;
    }
    // Mounts made here stay here.
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    // The new namespace grants every capability over the user's own files, overriding their
    // permissions: keep only the right to mount.
    __user_cap_header_struct baslik{_LINUX_CAPABILITY_VERSION_3, 0};
    // Capability bits are split into 32-bit words: CAP_SYS_ADMIN (21) lands in word 0 as bit 21.
    // Inheritable bits are left zero.
    __user_cap_data_struct veri[_LINUX_CAPABILITY_U32S_3] = {};
    veri[CAP_SYS_ADMIN / 32].effective = veri[CAP_SYS_ADMIN / 32].permitted = 1u << (CAP_SYS_ADMIN % 32);
    if (::syscall(SYS_capset, &baslik, veri) != 0) {
        // Rights over files would hide every permission refusal: better no disk at all.
        std::fprintf(stderr, "capset: %s\n", std::strerror(errno));
        // Ends the process at once, without destructors or atexit handlers, before any test can
        // run with those rights.
        std::_Exit(2);
    }
    ad_alaninda = true;
}

const std::string& kucuk_disk_eksigi() { return eksik; }

KucukDisk::KucukDisk(const QString& klasor, qint64 boyut, qint64 dugum) : klasor_(QDir(klasor).absolutePath()) {
    if (!eksik.empty()) {
        // GTEST_SKIP returns from the function it sits in, so it is wrapped in a lambda; the
        // explicit return then leaves the constructor with takili_ still false.
        [] { GTEST_SKIP() << eksik; }();
        return;
    }
    if (!QDir().mkpath(klasor_)) {
        ADD_FAILURE() << "cannot create the mount point " << ad(klasor_);
        return;
    }
    // For example, boyut 16384 with no dugum gives "size=16384,mode=0777"; the open mode lets a
    // non-root user write at the top of the mount.
    std::string secenek = "size=" + std::to_string(boyut) + ",mode=0777";
    if (dugum > 0) secenek += ",nr_inodes=" + std::to_string(dugum);
    if (::mount("velmora-test", ad(klasor_).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, secenek.c_str()) != 0) {
        const std::string neden = std::strerror(errno);
        if (ad_alaninda) {
            [&] { GTEST_SKIP() << "mounting a small disk needs a kernel that lets a user namespace mount a tmpfs (mount(2): " << neden << ")"; }();
            return;
        }
        ADD_FAILURE() << "mount(2) of a tmpfs (" << secenek << ") on " << ad(klasor_) << " was refused: " << neden;
        return;
    }
    takili_ = true;
}

KucukDisk::~KucukDisk() {
    // Detached: a file the program still holds open does not keep the disk mounted.
    if (takili_ && ::umount2(ad(klasor_).c_str(), MNT_DETACH) != 0)
        ADD_FAILURE() << "umount of " << ad(klasor_) << ": " << std::strerror(errno);
}

qint64 KucukDisk::bos_alan() const {
    struct statvfs s {};
    if (::statvfs(ad(klasor_).c_str(), &s) != 0) return -1;
    // Free bytes open to an unprivileged writer: available blocks times the fragment size.
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

// Appends 4096-byte zero blocks until the free space is at or below bos. A bos that is not a
// multiple of 4096 overshoots, and the final check fails. A failed ASSERT returns only from
// doldur.
void KucukDisk::doldur(qint64 bos) {
    ASSERT_TRUE(takili_);
    QFile f(klasor_ + QLatin1Char('/') + DOLGU);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) << f.errorString().toStdString();
    const QByteArray blok(4096, '\0');
    while (bos_alan() > bos) ASSERT_EQ(f.write(blok), blok.size()) << f.errorString().toStdString();
    ASSERT_EQ(bos_alan(), bos) << "the disk counts in pages of 4 KiB";
}

void KucukDisk::bosalt() { QFile::remove(klasor_ + QLatin1Char('/') + DOLGU); }

SiradanKullanici::SiradanKullanici() : kok_(::geteuid() == 0) {
    if (!kok_) return;
    // Saves the previous file-system uid so the destructor can restore it.
    onceki_ = static_cast<unsigned>(::setfsuid(65534));
    // setfsuid answers with the id before the call, never with an error: ask again to know.
    EXPECT_EQ(::setfsuid(65534), 65534) << "the file-system user could not be changed";
}

SiradanKullanici::~SiradanKullanici() {
    // Restores this thread's file-system uid, and only when it was changed.
    if (kok_) ::setfsuid(onceki_);
}
