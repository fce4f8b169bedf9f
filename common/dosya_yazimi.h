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
// reached it: on failure neither a partial file nor the temporary one stays behind.
std::optional<DosyaHatasi> butun_yaz(const QString& yol, const QByteArray& veri);

// Creates the folder `yol` (its parent exists).
std::optional<DosyaHatasi> klasor_olustur(const QString& yol);
