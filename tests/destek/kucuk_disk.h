#pragma once

#include <QString>

#include <string>

// Prepares this test process to mount a small disk of its own. Root may mount as it is; an
// ordinary user gets a user and mount namespace of the process's own, with the same user and
// group ids and only the right to mount, so that file permissions bind as they do for a teacher.
// Call from main(), before any thread starts (unshare(2) refuses a threaded process).
void kucuk_disk_hazirla();

// Empty where KucukDisk can mount; else what is missing for it, in one line.
const std::string& kucuk_disk_eksigi();

// A disk of a few KiB for a test: a tmpfs mounted on a folder and filled by a file of its own, so
// that a write finds the disk full for real. Unmounted when the object goes, after a failed check
// too.
class KucukDisk {
public:
    // Root: a refused mount fails the test with the system's reason. An ordinary user whose kernel
    // refuses the namespace or the mount: the test is skipped with what is missing. Either way
    // takili() is false: return from the test then (`if (!disk.takili()) return;`).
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

// Files are reached as an ordinary user while the object lives. Root passes every permission
// check, a teacher does not: as root the file-system user of this thread is nobody's; an ordinary
// user already is one, and the namespace above gives it no right over files.
class SiradanKullanici {
public:
    SiradanKullanici();
    ~SiradanKullanici();
    SiradanKullanici(const SiradanKullanici&) = delete;
    SiradanKullanici& operator=(const SiradanKullanici&) = delete;

private:
    bool kok_ = false;
    unsigned onceki_ = 0;
};
