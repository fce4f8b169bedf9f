#pragma once

#include <QImageReader>
#include <QSize>
#include <QString>

#include <cstdint>
#include <stdexcept>

// What the reading of a pictograph picture allows, whatever a file's bytes claim, and the reports
// of a picture that is not drawn. The reading of a picture holds a few hundred megabytes at most
// and never 1 GiB; every limit below keeps to that.

class ResimHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest picture that is read (by the size its bytes give): phone and camera photos reach 200
// megapixels (16320 x 12240). Beyond it, or beyond the longest side, a file is refused as too
// large before anything is decoded.
inline constexpr std::int64_t NESNE_RESMI_EN_FAZLA_PIKSEL = 200'000'000;
// Widest or tallest picture (libpng's own default limit, applied to every kind alike).
inline constexpr int NESNE_RESMI_EN_UZUN_KENAR = 1'000'000;
// A picture whose full decoding takes at most this many bytes (32 megapixels at 4 bytes a pixel;
// fewer at 8, as a 16-bit PNG is decoded) is decoded whole and resized from its full pixels, at
// most two copies alive. A larger JPEG, PNG or BMP is read row by row and averaged into boxes on
// the way, so that no full-size copy is held (nesne_buyuk_resim.h); a larger picture of any other
// kind is refused as too large.
inline constexpr std::int64_t NESNE_RESMI_TAM_COZUM_SINIRI = 32'000'000;
inline constexpr std::int64_t NESNE_RESMI_TAM_COZUM_BAYTI = NESNE_RESMI_TAM_COZUM_SINIRI * 4;
inline constexpr int NESNE_RESMI_KENARI = 100;
// Qt's decoder allocation limit while a picture is read, in MiB: a whole decoding, which Qt
// counts at 4 bytes a pixel at least. It holds for every kind Qt decodes, also those whose size
// Qt reports wrongly or that a plugin of the machine adds. Only the read of a large RLE BMP lifts
// it, for that one read (nesne_buyuk_resim.cpp).
inline constexpr int NESNE_RESMI_AYIRMA_SINIRI_MIB =
    static_cast<int>((NESNE_RESMI_TAM_COZUM_BAYTI + (1 << 20) - 1) / (1 << 20));
// Side data that the decoders keep in memory as they meet it (texts, colour profiles, Exif): at
// most this much per chunk or segment that libpng holds (libpng's own default), and this much in
// all per file; a file that claims more is refused before a decoder sees it. A compressed text
// (zTXt, or iTXt with its compression flag set) counts at what it inflates to, its stored bytes
// when they are more: a few kilobytes stored may inflate to megabytes, which libpng holds and Qt
// copies into the picture. The walk inflates it into a small buffer it throws away and stops as
// soon as a limit is passed, so its own work stays within the limits whatever the chunks' count.
inline constexpr std::int64_t PNG_PARCA_SINIRI = 8'000'000;
inline constexpr std::int64_t RESIM_EK_VERI_SINIRI = 16LL * 1024 * 1024;

// The averaged picture handed to the resize keeps at least ARA_EN_AZ_KENAR pixels on each side
// (or the picture's side): four times what is shown, so the box average takes nothing visible away.
inline constexpr int ARA_EN_AZ_KENAR = 400;
// What libjpeg may hold for a progressive JPEG, which keeps every coefficient of the whole
// picture until its last scan (2 bytes each): about 3 bytes a pixel at 4:2:0, 6 at 4:4:4.
inline constexpr std::int64_t JPEG_KATSAYI_BUTCESI = 640LL * 1024 * 1024;
// Most scans a JPEG may have. Encoders write 1 to 4 (sequential) or about 10 (progressive), a few
// dozen at most; each scan makes the decoder pass over every coefficient of the picture again,
// so a small file of thousands of empty scans would keep it busy for minutes.
inline constexpr int JPEG_EN_FAZLA_TARAMA = 100;

// How a picture's pixels were read: whole (as a small picture) or reduced, at what size the
// decoder gave them, the size handed to the resize, and the largest pixel memory held at once
// by the reading (decoder rows or band, box sums; not the decoder's own tables). For a JPEG also
// the scans counted before decoding (the count stops one past JPEG_EN_FAZLA_TARAMA).
struct ResimCozumIzi {
    bool kucultuldu = false;
    QSize cozulen;
    QSize ara;
    std::int64_t en_buyuk_tampon_bayt = 0;
    int jpeg_taramasi = 0;
};

// The reports of a picture that is not drawn, the path quoted as the file dialog gave it.
ResimHatasi okunamayan_resim(const QString& yol);
ResimHatasi cok_buyuk_resim(const QString& yol, QSize boyut);
ResimHatasi klasor_resmi(const QString& yol);

// Qt's decoder allocation limit (one setting of the process) at `mib` while it lives, the
// earlier value after.
class AyirmaSiniri {
public:
    explicit AyirmaSiniri(int mib) : onceki_(QImageReader::allocationLimit()) { QImageReader::setAllocationLimit(mib); }
    ~AyirmaSiniri() { QImageReader::setAllocationLimit(onceki_); }
    AyirmaSiniri(const AyirmaSiniri&) = delete;
    AyirmaSiniri& operator=(const AyirmaSiniri&) = delete;

private:
    int onceki_;
};
