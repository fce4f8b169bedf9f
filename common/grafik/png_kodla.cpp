#include "common/grafik/png_kodla.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace grafik::ic {

namespace {

void sayi_ekle(QByteArray& b, std::uint32_t v) {
    b.append(static_cast<char>(v >> 24));
    b.append(static_cast<char>(v >> 16));
    b.append(static_cast<char>(v >> 8));
    b.append(static_cast<char>(v));
}

void parca_ekle(QByteArray& cikti, const char* tur, const QByteArray& veri) {
    sayi_ekle(cikti, static_cast<std::uint32_t>(veri.size()));
    const qsizetype bas = cikti.size();
    cikti.append(tur, 4);
    cikti.append(veri);
    const auto* tur_ve_veri = reinterpret_cast<const Bytef*>(cikti.constData() + bas);
    sayi_ekle(cikti, static_cast<std::uint32_t>(crc32_z(0, tur_ve_veri, static_cast<z_size_t>(cikti.size() - bas))));
}

// Deflate bits go out least significant bit first; Huffman codes are stored reversed for that.
class BitYazici {
public:
    explicit BitYazici(QByteArray& cikti) : cikti_(cikti) {}
    void yaz(std::uint32_t deger, int bit) {
        tampon_ |= std::uint64_t(deger) << dolu_;
        dolu_ += bit;
        if (dolu_ >= 32) {
            const std::uint32_t w = static_cast<std::uint32_t>(tampon_);
            const char b[4] = {char(w), char(w >> 8), char(w >> 16), char(w >> 24)};
            cikti_.append(b, 4);
            tampon_ >>= 32;
            dolu_ -= 32;
        }
    }
    void bitir() {
        while (dolu_ > 0) {
            cikti_.append(static_cast<char>(tampon_ & 0xff));
            tampon_ >>= 8;
            dolu_ -= 8;
        }
        dolu_ = 0;
    }

private:
    QByteArray& cikti_;
    std::uint64_t tampon_ = 0;
    int dolu_ = 0;
};

struct Kod {
    std::uint16_t bitler = 0;  // already reversed
    std::uint8_t uzunluk = 0;
};

std::uint16_t ters_cevir(std::uint16_t kod, int uzunluk) {
    std::uint16_t r = 0;
    for (int i = 0; i < uzunluk; ++i) r = static_cast<std::uint16_t>((r << 1) | ((kod >> i) & 1));
    return r;
}

// The fixed literal/length code of deflate (symbols 0..287).
const std::array<Kod, 288>& sabit_kodlar() {
    static const std::array<Kod, 288> t = [] {
        std::array<Kod, 288> k{};
        for (int s = 0; s < 288; ++s) {
            int kod, uz;
            if (s < 144) kod = 0x30 + s, uz = 8;
            else if (s < 256) kod = 0x190 + (s - 144), uz = 9;
            else if (s < 280) kod = s - 256, uz = 7;
            else kod = 0xc0 + (s - 280), uz = 8;
            k[s] = {ters_cevir(static_cast<std::uint16_t>(kod), uz), static_cast<std::uint8_t>(uz)};
        }
        return k;
    }();
    return t;
}

// A copy of `uzunluk` (3..258) bytes from distance 1.
void tekrar_yaz(BitYazici& b, const std::array<Kod, 288>& k, int uzunluk) {
    static const int taban[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int ek[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int i = 28;
    while (taban[i] > uzunluk) --i;
    b.yaz(k[257 + i].bitler, k[257 + i].uzunluk);
    if (ek[i]) b.yaz(static_cast<std::uint32_t>(uzunluk - taban[i]), ek[i]);
    b.yaz(0, 5);  // distance code 0: distance 1
}

// How many bytes from `p` equal *p, at most `sinir`.
std::size_t tekrar_boyu(const uchar* p, std::size_t sinir) {
    const std::uint64_t desen = 0x0101010101010101ull * *p;
    std::size_t n = 1;
    while (n + 8 <= sinir) {
        std::uint64_t w;
        std::memcpy(&w, p + n, 8);
        if (w != desen) break;
        n += 8;
    }
    while (n < sinir && p[n] == *p) ++n;
    return n;
}

// A zlib stream of one fixed-code deflate block that codes runs of a byte as copies from distance
// 1 and everything else as literals. Filtered chart rows are long runs of zeros, which this codes
// several times faster than a general deflate at a similar size.
QByteArray zlib_akisi(const QByteArray& ham) {
    const auto& k = sabit_kodlar();
    const auto* p = reinterpret_cast<const uchar*>(ham.constData());
    const std::size_t n = static_cast<std::size_t>(ham.size());
    QByteArray cikti;
    cikti.reserve(static_cast<qsizetype>(n / 16 + 64));
    cikti.append('\x78');
    cikti.append('\x01');
    BitYazici b(cikti);
    b.yaz(1 | (1 << 1), 3);  // final block, fixed codes
    for (std::size_t i = 0; i < n;) {
        const std::size_t boy = tekrar_boyu(p + i, n - i);
        b.yaz(k[p[i]].bitler, k[p[i]].uzunluk);
        if (boy < 4) {
            ++i;
            continue;
        }
        std::size_t kalan = boy - 1;
        while (kalan >= 3) {
            const int m = static_cast<int>(std::min<std::size_t>(kalan, 258));
            tekrar_yaz(b, k, m);
            kalan -= static_cast<std::size_t>(m);
        }
        i += boy - kalan;  // a tail of 1 or 2 bytes goes out as literals
    }
    b.yaz(k[256].bitler, k[256].uzunluk);
    b.bitir();
    const std::uint32_t a = static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), p, static_cast<uInt>(n)));
    sayi_ekle(cikti, a);
    return cikti;
}

}  // namespace

QByteArray png_kodla(const QImage& kaynak) {
    // Read 32-bit pixels as they are (an opaque premultiplied pixel is a plain one); anything
    // else is converted first.
    const bool dogrudan = kaynak.format() == QImage::Format_RGB32 || kaynak.format() == QImage::Format_ARGB32 ||
                          kaynak.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage resim = dogrudan ? kaynak : kaynak.convertToFormat(QImage::Format_RGB32);
    const int w = resim.width(), h = resim.height();
    if (w <= 0 || h <= 0) return {};
    const qsizetype satir = qsizetype(w) * 3;

    // Filtered scanlines: each row starts with filter type 1 (Sub: difference to the pixel on
    // the left), which turns flat colour into runs of zeros.
    // The filtered rows are kept for the next picture, like the pixels (see png_kaydet).
    static QByteArray ham;
    ham.resize(h * (satir + 1));
    auto* yaz = reinterpret_cast<uchar*>(ham.data());
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
        *yaz++ = 1;
        uchar r0 = 0, g0 = 0, b0 = 0;
        for (int x = 0; x < w; ++x) {
            const uchar r = static_cast<uchar>(qRed(s[x])), g = static_cast<uchar>(qGreen(s[x])),
                        b = static_cast<uchar>(qBlue(s[x]));
            *yaz++ = static_cast<uchar>(r - r0);
            *yaz++ = static_cast<uchar>(g - g0);
            *yaz++ = static_cast<uchar>(b - b0);
            r0 = r;
            g0 = g;
            b0 = b;
        }
    }
    const QByteArray sikisik = zlib_akisi(ham);

    QByteArray cikti("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    sayi_ekle(ihdr, static_cast<std::uint32_t>(w));
    sayi_ekle(ihdr, static_cast<std::uint32_t>(h));
    ihdr.append(char(8));  // bits per sample
    ihdr.append(char(2));  // colour type RGB
    ihdr.append(char(0));  // deflate
    ihdr.append(char(0));  // adaptive filtering (per-row filter bytes)
    ihdr.append(char(0));  // not interlaced
    parca_ekle(cikti, "IHDR", ihdr);
    if (resim.dotsPerMeterX() > 0 && resim.dotsPerMeterY() > 0) {
        QByteArray phys;
        sayi_ekle(phys, static_cast<std::uint32_t>(resim.dotsPerMeterX()));
        sayi_ekle(phys, static_cast<std::uint32_t>(resim.dotsPerMeterY()));
        phys.append(char(1));  // unit: metre
        parca_ekle(cikti, "pHYs", phys);
    }
    if (ham.capacity() > 48 * 1024 * 1024) ham = QByteArray();  // an unusually large picture is not kept
    parca_ekle(cikti, "IDAT", sikisik);
    parca_ekle(cikti, "IEND", QByteArray());
    return cikti;
}

}  // namespace grafik::ic
