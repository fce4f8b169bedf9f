#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Writing files the program makes (worksheets, chart pictures): whole or not at all, and a
// failure named by its real cause as the system words it, e.g. 28 "No space left on device".
struct DosyaHatasi {
    int no;         // errno
    QString metin;  // strerror's text in the C locale
};

DosyaHatasi dosya_hatasi(int no);

// Writes `veri` to `yol` through a temporary file beside it, put in place only when every byte
// reached the disk: on failure neither a partial file nor the temporary one stays behind.
std::optional<DosyaHatasi> butun_yaz(const QString& yol, const QByteArray& veri);

// Puts the temporary file's data on the disk before it takes its name: fdatasync(2) on the open
// descriptor, 0 or -1 with errno. A network share over its quota or a stick pulled out may report
// the lost write only here. Tests replace it to make the disk fail, the benchmark to leave it out.
extern int (*veri_esitle)(int tanitici);

// Creates the folder `yol` (its parent exists).
std::optional<DosyaHatasi> klasor_olustur(const QString& yol);
