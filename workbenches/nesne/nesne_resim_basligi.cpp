#include "workbenches/nesne/nesne_resim_basligi.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include <zlib.h>

namespace {

const std::uint8_t PNG_IMZASI[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

ResimTuru turu(const std::uint8_t* b, std::int64_t n) {
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xD8) return ResimTuru::jpeg;  // SOI first is all libjpeg asks
    if (n >= 8 && std::memcmp(b, PNG_IMZASI, 8) == 0) return ResimTuru::png;
    if (n >= 2 && b[0] == 'B' && b[1] == 'M') return ResimTuru::bmp;
    if (n >= 6 && std::memcmp(b, "GIF8", 4) == 0 && (b[4] == '7' || b[4] == '9') && b[5] == 'a') return ResimTuru::gif;
    // An icon or a cursor directory of at least one entry.
    if (n >= 6 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0 && (b[4] | b[5]) != 0)
        return ResimTuru::ico;
    return ResimTuru::diger;
}

// ---- JPEG: its segments as the decoder finds them ------------------------------------------------

bool cerceve_basi(int kod) { return kod >= 0xC0 && kod <= 0xCF && kod != 0xC4 && kod != 0xC8 && kod != 0xCC; }

// The segments Qt's decoder keeps in memory: comments, Exif (APP1) and the colour profile (APP2).
bool tutulan_jpeg_parcasi(int kod) { return kod == 0xFE || kod == 0xE1 || kod == 0xE2; }

void jpeg_yuru(ResimDosyasi& dosya, ResimBasligi& b) {
    ParcaliOkuyucu p(dosya, 2);
    std::int64_t ek_veri = 0;
    // Anything up to an 0xFF is skipped (scan data, stray bytes), fill bytes 0xFF too; a segment
    // with a length is skipped whole.
    while (b.jpeg_taramasi <= JPEG_EN_FAZLA_TARAMA && p.sonrakine_gec(0xFF)) {
        int kod = p.bayt();
        while (kod == 0xFF) kod = p.bayt();
        if (kod < 0 || kod == 0xD9) break;  // the end of the file or of the picture
        // A stuffed 0xFF of scan data, restart markers, TEM and SOI have no length.
        if (kod == 0x00 || kod == 0x01 || (kod >= 0xD0 && kod <= 0xD8)) continue;
        if (kod == 0xDA) ++b.jpeg_taramasi;
        const std::int64_t yer = p.konum();
        const int ust = p.bayt(), alt = p.bayt();
        if (alt < 0) break;
        const int uzunluk = (ust << 8) | alt;  // counts its own two bytes
        std::uint8_t c[5];
        if (cerceve_basi(kod) && !b.boyut.isValid() && p.oku(c, 5)) {
            const int h = (c[1] << 8) | c[2], w = (c[3] << 8) | c[4];
            if (w > 0 && h > 0) b.boyut = QSize(w, h);
        }
        if (tutulan_jpeg_parcasi(kod)) {
            ek_veri += uzunluk;
            if (ek_veri > RESIM_EK_VERI_SINIRI) throw okunamayan_resim(dosya.yol());
        }
        p.git(yer + uzunluk);
    }
}

// ---- PNG: IHDR, then every chunk's length ---------------------------------------------------------

// The chunks that libpng holds whole in memory, at the length their header claims.
bool tutulan_png_parcasi(const std::uint8_t* tur) {
    static const char* const TURLER[] = {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "eXIf", "pCAL", "sCAL"};
    return std::any_of(std::begin(TURLER), std::end(TURLER), [tur](const char* t) { return std::memcmp(tur, t, 4) == 0; });
}

// Where the compressed text of a zTXt or iTXt chunk that ends at `son` starts, the reader at the
// chunk's data; -1 for a text stored as it is or one libpng does not inflate (an unknown method).
std::int64_t sikistirilmis_metin_yeri(ParcaliOkuyucu& p, const std::uint8_t* tur, std::int64_t son) {
    const bool itxt = std::memcmp(tur, "iTXt", 4) == 0;
    if (!itxt && std::memcmp(tur, "zTXt", 4) != 0) return -1;
    auto bayt = [&p, son] { return p.konum() < son ? p.bayt() : -1; };
    if (!p.sonrakine_gec(0, son)) return -1;  // past the keyword
    if (itxt && bayt() != 1) return -1;       // the compression flag
    if (bayt() != 0) return -1;               // the method: deflate, the only one
    // An iTXt's language tag and translated keyword.
    if (itxt && !(p.sonrakine_gec(0, son) && p.sonrakine_gec(0, son))) return -1;
    return p.konum() < son ? p.konum() : -1;
}

// Inflates compressed texts into a small buffer that is thrown away, to count what libpng will
// hold of them. One stream serves every chunk of a file.
class MetinSayaci {
public:
    MetinSayaci() {
        if (inflateInit(&z_) != Z_OK) throw std::bad_alloc();
    }
    ~MetinSayaci() { inflateEnd(&z_); }
    MetinSayaci(const MetinSayaci&) = delete;
    MetinSayaci& operator=(const MetinSayaci&) = delete;

    // Bytes that the stream from the reader's position up to `son` inflates to, counted until its
    // end, an error, or a count past `sinir`, where it stops.
    std::int64_t acilan(ParcaliOkuyucu& p, std::int64_t son, std::int64_t sinir) {
        inflateReset(&z_);
        z_.avail_in = 0;
        std::int64_t n = 0;
        for (;;) {
            if (z_.avail_in == 0) {
                const std::uint8_t* v = nullptr;
                const std::int64_t k = p.al(v, son - p.konum());
                if (k == 0) return n;
                z_.next_in = const_cast<Bytef*>(v);
                z_.avail_in = static_cast<uInt>(k);
            }
            z_.next_out = cikti_;
            z_.avail_out = sizeof cikti_;
            const int r = inflate(&z_, Z_NO_FLUSH);
            n += static_cast<std::int64_t>(sizeof cikti_ - z_.avail_out);
            if (n > sinir) return n;
            if (r == Z_BUF_ERROR && z_.avail_in == 0) continue;  // wants more input
            if (r != Z_OK) return n;
        }
    }

private:
    z_stream z_{};
    Bytef cikti_[16 * 1024];
};

// The PNG that starts at `yer` and ends at `son` at the latest.
void png_yuru(ResimDosyasi& dosya, std::int64_t yer, std::int64_t son, ResimBasligi& b) {
    std::uint8_t ihdr[25];
    if (dosya.oku(yer, ihdr, 25) == 25 && std::memcmp(ihdr, PNG_IMZASI, 8) == 0 && std::memcmp(ihdr + 12, "IHDR", 4) == 0) {
        // Each at most 2^31 - 1.
        const quint32 w = qFromBigEndian<quint32>(ihdr + 16), h = qFromBigEndian<quint32>(ihdr + 20);
        if (w > 0 && h > 0 && w <= 0x7FFFFFFFu && h <= 0x7FFFFFFFu) b.boyut = QSize(static_cast<int>(w), static_cast<int>(h));
        if (ihdr[24] == 16) b.bit = 64;
    }
    ParcaliOkuyucu p(dosya, yer + 8, son);
    std::optional<MetinSayaci> sayac;
    std::int64_t ek_veri = 0;
    std::uint8_t c[8];
    while (p.oku(c, 8)) {
        const quint32 uzunluk = qFromBigEndian<quint32>(c);
        if (uzunluk > 0x7FFFFFFFu) throw okunamayan_resim(dosya.yol());
        const std::int64_t veri = p.konum(), veri_sonu = veri + uzunluk;
        if (tutulan_png_parcasi(c + 4)) {
            if (uzunluk > PNG_PARCA_SINIRI) throw okunamayan_resim(dosya.yol());
            // A compressed text counts at what it inflates to, its stored bytes when they are more.
            std::int64_t tutulan = uzunluk;
            if (const std::int64_t metin = sikistirilmis_metin_yeri(p, c + 4, veri_sonu); metin >= 0) {
                const std::int64_t onek = metin - veri;
                const std::int64_t sinir = std::min(PNG_PARCA_SINIRI, RESIM_EK_VERI_SINIRI - ek_veri) - onek;
                if (!sayac) sayac.emplace();
                tutulan = std::max(tutulan, onek + sayac->acilan(p, veri_sonu, std::max<std::int64_t>(sinir, 0)));
            }
            ek_veri += tutulan;
            if (tutulan > PNG_PARCA_SINIRI || ek_veri > RESIM_EK_VERI_SINIRI) throw okunamayan_resim(dosya.yol());
        }
        if (std::memcmp(c + 4, "IEND", 4) == 0) break;
        p.git(veri_sonu + 4);  // past the data and its CRC
    }
}

// ---- GIF: the canvas, which the decoder makes at least as large as the first frame ---------------

void gif_yuru(ResimDosyasi& dosya, ResimBasligi& b) {
    ParcaliOkuyucu p(dosya, 6);
    std::uint8_t ekran[7];
    if (!p.oku(ekran, 7)) return;
    int w = qFromLittleEndian<quint16>(ekran), h = qFromLittleEndian<quint16>(ekran + 2);
    if (ekran[4] & 0x80) p.git(p.konum() + (3 << ((ekran[4] & 7) + 1)));  // the global colour table
    for (;;) {
        const int blok = p.bayt();
        if (blok == 0x2C) {  // the first frame: left, top, width, height
            std::uint8_t c[8];
            if (p.oku(c, 8)) {
                w = std::max(w, qFromLittleEndian<quint16>(c) + qFromLittleEndian<quint16>(c + 4));
                h = std::max(h, qFromLittleEndian<quint16>(c + 2) + qFromLittleEndian<quint16>(c + 6));
            }
            break;
        }
        if (blok != 0x21 || p.bayt() < 0) break;  // the end, or no extension
        for (int n = p.bayt(); n > 0; n = p.bayt()) p.git(p.konum() + n);  // the extension's sub-blocks
    }
    if (w > 0 && h > 0) b.boyut = QSize(w, h);
}

// ---- ICO and CUR: the picture of the first entry, which is the one decoded ------------------------

void ico_yuru(ResimDosyasi& dosya, ResimBasligi& b) {
    std::uint8_t giris[16];
    if (dosya.oku(6, giris, 16) != 16) return;
    const std::int64_t bayt = qFromLittleEndian<quint32>(giris + 8), yer = qFromLittleEndian<quint32>(giris + 12);
    std::uint8_t bas[16];
    if (dosya.oku(yer, bas, 16) != 16) return;
    if (std::memcmp(bas, PNG_IMZASI, 8) == 0) {
        // Qt holds the stored PNG's bytes while it decodes them.
        if (bayt > NESNE_RESMI_TAM_COZUM_BAYTI) throw okunamayan_resim(dosya.yol());
        png_yuru(dosya, yer, yer + bayt, b);
        return;
    }
    // A BMP without its file header, its height counting the mask's rows too.
    const qint64 w = static_cast<qint32>(qFromLittleEndian<quint32>(bas + 4));
    const qint64 h = std::abs(static_cast<qint64>(static_cast<qint32>(qFromLittleEndian<quint32>(bas + 8)))) / 2;
    if (w > 0 && h > 0) b.boyut = QSize(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

QByteArray qt_bicimi(ResimTuru tur) {
    switch (tur) {
    case ResimTuru::jpeg: return "jpeg";
    case ResimTuru::png: return "png";
    case ResimTuru::bmp: return "bmp";
    case ResimTuru::gif: return "gif";
    case ResimTuru::ico: return "ico";
    case ResimTuru::diger: break;
    }
    return {};
}

BmpBasligi bmp_basligi(const QByteArray& bas) {
    BmpBasligi b;
    if (bas.size() < 26 || !bas.startsWith("BM")) return b;
    auto u16 = [&bas](int i) { return qFromLittleEndian<quint16>(bas.constData() + i); };
    auto u32 = [&bas](int i) { return qFromLittleEndian<quint32>(bas.constData() + i); };
    b.veri_yeri = u32(10);
    b.dib = u32(14);
    b.os2 = b.dib == 12;
    if (!b.os2 && (b.dib < 40 || bas.size() < 38)) return b;
    b.w = b.os2 ? u16(18) : static_cast<qint32>(u32(18));
    const qint64 h_ham = b.os2 ? u16(20) : static_cast<qint32>(u32(22));
    b.bit = b.os2 ? u16(24) : u16(28);
    b.sikistirma = b.os2 ? 0 : u32(30);
    b.ustten = h_ham < 0;
    b.h = b.ustten ? -h_ham : h_ham;
    b.gecerli = b.w > 0 && b.h > 0 && b.h <= std::numeric_limits<int>::max();
    return b;
}

ResimBasligi resim_basligi(ResimDosyasi& dosya) {
    ResimBasligi b;
    std::uint8_t bas[8];
    b.tur = turu(bas, dosya.oku(0, bas, 8));
    switch (b.tur) {
    case ResimTuru::jpeg: jpeg_yuru(dosya, b); break;
    case ResimTuru::png: png_yuru(dosya, 0, -1, b); break;
    case ResimTuru::gif: gif_yuru(dosya, b); break;
    case ResimTuru::ico: ico_yuru(dosya, b); break;
    case ResimTuru::bmp: {
        // A header that says nothing usable leaves the size to Qt's decoder, which reads BMPs by it.
        QByteArray baslik(54, '\0');
        baslik.resize(static_cast<qsizetype>(dosya.oku(0, baslik.data(), baslik.size())));
        const BmpBasligi h = bmp_basligi(baslik);
        if (h.gecerli) b.boyut = QSize(static_cast<int>(h.w), static_cast<int>(h.h));
        break;
    }
    case ResimTuru::diger: break;
    }
    const bool boyutu_bilinir = b.tur != ResimTuru::diger && b.tur != ResimTuru::bmp;
    if (dosya.kisaldi() || (boyutu_bilinir && !b.boyut.isValid())) throw okunamayan_resim(dosya.yol());
    return b;
}
