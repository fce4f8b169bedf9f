#pragma once

#include "workbenches/nesne/nesne_resim_dosyasi.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>

// What a picture file's bytes say before any decoder reads them: its kind, the size of the pixels
// its decoder makes, and whether its structure stays within what the reading allows.

// The kinds whose bytes the reading understands; any other file goes to Qt as it is.
enum class ResimTuru { diger, jpeg, png, bmp, gif, ico };

// Qt's name of the kind; empty for any other (Qt tells it from the bytes).
QByteArray qt_bicimi(ResimTuru tur);
// The kinds that are read row by row beyond a whole decoding (nesne_buyuk_resim.h).
inline bool satir_satir_okunur(ResimTuru tur) {
    return tur == ResimTuru::jpeg || tur == ResimTuru::png || tur == ResimTuru::bmp;
}

struct ResimBasligi {
    ResimTuru tur = ResimTuru::diger;
    // The pixels the decoder makes, which for a GIF is its canvas (not its first frame, which Qt
    // reports) and for an ICO the picture stored in the entry it decodes (not the entry's own
    // sizes). Invalid where the bytes give none: a kind of Qt's other decoders.
    QSize boyut;
    int bit = 32;  // of a pixel of the full decoding: 64 for a 16-bit PNG, else 32
    // A JPEG's scans up to the end of its picture, counted as the decoder finds them; the count
    // stops at JPEG_EN_FAZLA_TARAMA + 1.
    int jpeg_taramasi = 0;
};

// Reads the kind and size, and walks the structure: a JPEG's segments, a PNG's chunks (also of
// a PNG inside an ICO), a GIF's blocks up to its first frame. Raises okunamayan_resim for a
// file of a known kind whose bytes give no size, that claims side data beyond
// PNG_PARCA_SINIRI or RESIM_EK_VERI_SINIRI (a compressed text at what it inflates to), or that
// shrank while it was read.
ResimBasligi resim_basligi(ResimDosyasi& dosya);

// What the first bytes of a BMP say, its height always positive.
struct BmpBasligi {
    bool gecerli = false;
    bool os2 = false;
    bool ustten = false;  // rows stored top row first (a negative height in the header)
    quint32 veri_yeri = 0, dib = 0, sikistirma = 0;
    qint64 w = 0, h = 0;
    int bit = 0;
};

BmpBasligi bmp_basligi(const QByteArray& bas);
