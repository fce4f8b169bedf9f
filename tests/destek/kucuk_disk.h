#pragma once

#include <QString>

// A disk of a few KiB for a test: a tmpfs mounted on a folder (the tests run as root, with the
// right to mount, here and on CI) and filled by a file of its own, so that a write finds the disk
// full for real. Unmounted when the object goes, after a failed check too.
class KucukDisk {
public:
    // A refused mount fails the test with the system's reason; check takili() right after.
    // `dugum` > 0 caps the number of files and folders (the mount point is one of them).
    KucukDisk(const QString& klasor, qint64 boyut, qint64 dugum = 0);
    ~KucukDisk();
    KucukDisk(const KucukDisk&) = delete;
    KucukDisk& operator=(const KucukDisk&) = delete;

    bool takili() const { return takili_; }
    qint64 bos_alan() const;
    // Leaves `bos` bytes free (tmpfs counts whole pages of 4 KiB) with the file DOLGU.
    void doldur(qint64 bos);
    void bosalt();

    static inline const QString DOLGU = QStringLiteral("dolgu");

private:
    QString klasor_;
    bool takili_ = false;
};

// Files are reached as an ordinary user (nobody) on this thread while the object lives: root
// passes every permission check, a teacher does not.
class SiradanKullanici {
public:
    SiradanKullanici();
    ~SiradanKullanici();
    SiradanKullanici(const SiradanKullanici&) = delete;
    SiradanKullanici& operator=(const SiradanKullanici&) = delete;

private:
    unsigned onceki_;
};
