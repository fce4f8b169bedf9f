#include "common/grafik/png_kodla.h"

#include <array>
#include <cstdint>

namespace grafik::ic {

namespace {

std::uint32_t crc32(const char* veri, qsizetype uzunluk, std::uint32_t crc = 0xffffffffu) {
    static const std::array<std::uint32_t, 256> tablo = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < uzunluk; ++i) crc = tablo[(crc ^ static_cast<std::uint8_t>(veri[i])) & 0xff] ^ (crc >> 8);
    return crc;
}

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
    sayi_ekle(cikti, crc32(cikti.constData() + bas, cikti.size() - bas) ^ 0xffffffffu);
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
    QByteArray ham(h * (satir + 1), Qt::Uninitialized);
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
    // qCompress gives a zlib stream behind a 4-byte length, which PNG does not want.
    const QByteArray sikisik = qCompress(ham, 1).mid(4);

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
    parca_ekle(cikti, "IDAT", sikisik);
    parca_ekle(cikti, "IEND", QByteArray());
    return cikti;
}

}  // namespace grafik::ic
