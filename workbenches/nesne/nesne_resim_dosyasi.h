#pragma once

#include "workbenches/nesne/nesne_resim_sinirlari.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

// A picture file open for reading. Only a regular file is opened: a folder, a FIFO, a device is
// refused from what the file system says of the path, before anything could wait on it. Nothing
// is mapped into memory: every read copies the bytes asked for, so that a file of any size costs
// the memory of what is being read, and a file that shrinks under the reading (cut by another
// program, a stick pulled out, a share gone) gives a short read that the reading reports instead
// of a signal.
class ResimDosyasi {
public:
    // Raises the folder report for a folder and okunamayan_resim for anything else that is not a
    // regular file that can be opened.
    explicit ResimDosyasi(const QString& yol);
    ResimDosyasi(const ResimDosyasi&) = delete;
    ResimDosyasi& operator=(const ResimDosyasi&) = delete;

    const QString& yol() const { return yol_; }
    // Bytes the file had when it was opened; nothing beyond is read.
    std::int64_t boyut() const { return boyut_; }
    // Up to `n` bytes from `konum` into `hedef`: fewer only past boyut(). Raises nothing (libjpeg
    // and libpng call it); a file that gives fewer is marked as shrunk.
    std::int64_t oku(std::int64_t konum, void* hedef, std::int64_t n);
    // Whether the file gave less than it had when opened, or is shorter now.
    bool kisaldi();
    // The file for Qt's decoders, at its first byte.
    QIODevice& aygit();

private:
    QString yol_;
    QFile dosya_;
    std::int64_t boyut_ = 0;
    bool kisaldi_ = false;
};

// Reads a file front to back through a buffer of a fixed size, jumping over what it skips, up to
// `son` (the file's size when not given).
class ParcaliOkuyucu {
public:
    ParcaliOkuyucu(ResimDosyasi& dosya, std::int64_t baslangic, std::int64_t son = -1);

    std::int64_t konum() const { return konum_; }
    void git(std::int64_t konum) { konum_ = konum; }
    // The next byte; -1 at the end.
    int bayt();
    // Exactly `n` bytes; false at the end.
    bool oku(void* hedef, int n);
    // Past the next byte equal to `b` before `sinir` (the reader's end when not given); false,
    // at `sinir` or the end, when there is none.
    bool sonrakine_gec(std::uint8_t b, std::int64_t sinir = -1);
    // The bytes from the position on that the buffer holds, at most `n`, passed over: their
    // count (0 at the end) and `veri` pointing at them until the next read.
    std::int64_t al(const std::uint8_t*& veri, std::int64_t n);

private:
    bool doldur();

    ResimDosyasi& dosya_;
    std::int64_t son_;
    std::int64_t konum_;
    std::vector<std::uint8_t> tampon_;
    std::int64_t tampon_yeri_ = 0;  // where tampon_[0] lies in the file
    std::int64_t dolu_ = 0;
};
