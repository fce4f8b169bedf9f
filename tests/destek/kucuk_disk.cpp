#include "tests/destek/kucuk_disk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace {
std::string ad(const QString& yol) { return QFile::encodeName(yol).toStdString(); }
}  // namespace

KucukDisk::KucukDisk(const QString& klasor, qint64 boyut, qint64 dugum) : klasor_(QDir(klasor).absolutePath()) {
    if (!QDir().mkpath(klasor_)) {
        ADD_FAILURE() << "cannot create the mount point " << ad(klasor_);
        return;
    }
    std::string secenek = "size=" + std::to_string(boyut) + ",mode=0777";
    if (dugum > 0) secenek += ",nr_inodes=" + std::to_string(dugum);
    if (::mount("velmora-test", ad(klasor_).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, secenek.c_str()) != 0) {
        ADD_FAILURE() << "mount(2) of a tmpfs (" << secenek << ") on " << ad(klasor_)
                      << " was refused: " << std::strerror(errno)
                      << ". These tests write to a full disk for real: run them as root with the right to mount.";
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
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

void KucukDisk::doldur(qint64 bos) {
    ASSERT_TRUE(takili_);
    QFile f(klasor_ + QLatin1Char('/') + DOLGU);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) << f.errorString().toStdString();
    const QByteArray blok(4096, '\0');
    while (bos_alan() > bos) ASSERT_EQ(f.write(blok), blok.size()) << f.errorString().toStdString();
    ASSERT_EQ(bos_alan(), bos) << "the disk counts in pages of 4 KiB";
}

void KucukDisk::bosalt() { QFile::remove(klasor_ + QLatin1Char('/') + DOLGU); }

SiradanKullanici::SiradanKullanici() : onceki_(static_cast<unsigned>(::setfsuid(65534))) {
    // setfsuid answers with the id before the call, never with an error: ask again to know.
    EXPECT_EQ(::setfsuid(65534), 65534) << "the file-system user could not be changed";
}

SiradanKullanici::~SiradanKullanici() { ::setfsuid(onceki_); }
