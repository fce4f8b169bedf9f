#include "workbenches/nesne/nesne_buyuk_resim.h"

#include "workbenches/nesne/nesne_resmi.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include <jpeglib.h>
#include <png.h>

namespace {

// Rows a BMP band holds at once: a few megabytes of file and of decoded pixels.
constexpr std::int64_t BANT_BAYT = 8LL * 1024 * 1024;

void izi_buyut(ResimCozumIzi& iz, std::int64_t bayt) { iz.en_buyuk_tampon_bayt = std::max(iz.en_buyuk_tampon_bayt, bayt); }

// ---- JPEG: libjpeg's scaled decoding, row by row ------------------------------------------------

struct JpegHatasi {
    jpeg_error_mgr ortak;
    std::jmp_buf atla;
};

[[noreturn]] void jpeg_hata_cikisi(j_common_ptr c) {
    (*c->err->output_message)(c);  // libjpeg's reason on standard error, as the small-picture decoder prints it
    std::longjmp(reinterpret_cast<JpegHatasi*>(c->err)->atla, 1);
}

// Smallest of libjpeg's scales 1/8, 1/4, 1/2 (m/8) that keeps each side at least ARA_EN_AZ_KENAR,
// else the full size. The scales in between ring at sharp edges (a hill against the sky),
// which the resize then shows.
int jpeg_olcegi(int w, int h) {
    auto olcekli = [](int n, int m) { return static_cast<int>((static_cast<std::int64_t>(n) * m + 7) / 8); };
    for (int m = 1; m < 8; m *= 2)
        if (olcekli(w, m) >= std::min(w, ARA_EN_AZ_KENAR) && olcekli(h, m) >= std::min(h, ARA_EN_AZ_KENAR)) return m;
    return 8;
}

// What libjpeg keeps for a progressive picture: every component's coefficient blocks, rounded
// up to whole MCUs (jdcoefct.c).
std::int64_t jpeg_katsayi_bayti(const jpeg_decompress_struct& b) {
    std::int64_t bayt = 0;
    for (int c = 0; c < b.num_components; ++c) {
        const jpeg_component_info& k = b.comp_info[c];
        const std::int64_t en = (k.width_in_blocks + k.h_samp_factor - 1) / k.h_samp_factor * k.h_samp_factor;
        const std::int64_t boy = (k.height_in_blocks + k.v_samp_factor - 1) / k.v_samp_factor * k.v_samp_factor;
        bayt += en * boy * static_cast<std::int64_t>(sizeof(JBLOCK));
    }
    return bayt;
}

CarpilmisResim jpeg_oku(const QString& yol, ResimCozumIzi& iz) {
    // Everything that lives across the jump back from libjpeg's error exit is made before it.
    struct Okuma {
        jpeg_decompress_struct bilgi{};
        JpegHatasi hata{};
        std::FILE* dosya = nullptr;
        volatile bool kuruldu = false;
        ~Okuma() {
            if (kuruldu) jpeg_destroy_decompress(&bilgi);
            if (dosya) std::fclose(dosya);
        }
    } o;
    std::vector<std::uint8_t> satir;
    std::optional<KutuOrtalayici> kutu;
    o.dosya = std::fopen(QFile::encodeName(yol).constData(), "rb");
    if (!o.dosya) throw okunamayan_resim(yol);
    o.bilgi.err = jpeg_std_error(&o.hata.ortak);
    o.hata.ortak.error_exit = jpeg_hata_cikisi;
    if (setjmp(o.hata.atla)) throw okunamayan_resim(yol);
    jpeg_create_decompress(&o.bilgi);
    o.kuruldu = true;
    jpeg_stdio_src(&o.bilgi, o.dosya);
    jpeg_read_header(&o.bilgi, TRUE);

    if (jpeg_has_multiple_scans(&o.bilgi) && jpeg_katsayi_bayti(o.bilgi) > JPEG_KATSAYI_BUTCESI)
        throw cok_buyuk_resim(yol, QSize(static_cast<int>(o.bilgi.image_width), static_cast<int>(o.bilgi.image_height)));
    // Beyond the budget libjpeg stops with an error instead of growing.
    o.bilgi.mem->max_memory_to_use = JPEG_KATSAYI_BUTCESI + 64L * 1024 * 1024;
    o.bilgi.scale_num = static_cast<unsigned>(jpeg_olcegi(static_cast<int>(o.bilgi.image_width),
                                                          static_cast<int>(o.bilgi.image_height)));
    o.bilgi.scale_denom = 8;
    const bool cmyk = o.bilgi.jpeg_color_space == JCS_CMYK || o.bilgi.jpeg_color_space == JCS_YCCK;
    o.bilgi.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&o.bilgi);

    const int w = static_cast<int>(o.bilgi.output_width), h = static_cast<int>(o.bilgi.output_height);
    satir.resize(static_cast<std::size_t>(w) * 4);
    kutu.emplace(w, h, KutuOrtalayici::kutu_kenari(w), KutuOrtalayici::kutu_kenari(h));
    iz.cozulen = QSize(w, h);
    izi_buyut(iz, static_cast<std::int64_t>(satir.size()) + kutu->bayt());
    while (o.bilgi.output_scanline < o.bilgi.output_height) {
        const int y = static_cast<int>(o.bilgi.output_scanline);
        JSAMPROW p = satir.data();
        jpeg_read_scanlines(&o.bilgi, &p, 1);
        if (cmyk) {
            // Inverted (Adobe) CMYK, converted as the small-picture decoder does.
            for (std::uint8_t* q = satir.data(); q != satir.data() + satir.size(); q += 4) {
                const unsigned k = q[3];
                q[0] = static_cast<std::uint8_t>(k * q[0] / 255);
                q[1] = static_cast<std::uint8_t>(k * q[1] / 255);
                q[2] = static_cast<std::uint8_t>(k * q[2] / 255);
                q[3] = 255;
            }
        }
        kutu->satir_ekle(y, satir.data());
    }
    jpeg_finish_decompress(&o.bilgi);
    return kutu->bitir();
}

// ---- PNG: libpng row by row, interlaced passes as sparse rows ------------------------------------

CarpilmisResim png_oku(const QString& yol, ResimCozumIzi& iz) {
    struct Okuma {
        png_structp png = nullptr;
        png_infop bilgi = nullptr;
        std::FILE* dosya = nullptr;
        ~Okuma() {
            if (png) png_destroy_read_struct(&png, bilgi ? &bilgi : nullptr, nullptr);
            if (dosya) std::fclose(dosya);
        }
    } o;
    std::vector<std::uint8_t> satir;
    std::optional<KutuOrtalayici> kutu;
    o.dosya = std::fopen(QFile::encodeName(yol).constData(), "rb");
    if (!o.dosya) throw okunamayan_resim(yol);
    o.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!o.png) throw okunamayan_resim(yol);
    o.bilgi = png_create_info_struct(o.png);
    if (!o.bilgi) throw okunamayan_resim(yol);
    if (setjmp(png_jmpbuf(o.png))) throw okunamayan_resim(yol);
    png_init_io(o.png, o.dosya);
    png_read_info(o.png, o.bilgi);
    const int w = static_cast<int>(png_get_image_width(o.png, o.bilgi));
    const int h = static_cast<int>(png_get_image_height(o.png, o.bilgi));
    const bool gecisli = png_get_interlace_type(o.png, o.bilgi) == PNG_INTERLACE_ADAM7;
    // Every kind of PNG to 8-bit RGBA: palette and grey expanded, transparency to alpha,
    // 16 bits rounded to 8, no gamma applied (the small-picture decoder applies none either).
    png_set_expand(o.png);
    png_set_scale_16(o.png);
    png_set_gray_to_rgb(o.png);
    png_set_add_alpha(o.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(o.png, o.bilgi);
    if (png_get_rowbytes(o.png, o.bilgi) != static_cast<std::size_t>(w) * 4) throw okunamayan_resim(yol);

    satir.resize(static_cast<std::size_t>(w) * 4);
    kutu.emplace(w, h, KutuOrtalayici::kutu_kenari(w), KutuOrtalayici::kutu_kenari(h));
    iz.cozulen = QSize(w, h);
    izi_buyut(iz, static_cast<std::int64_t>(satir.size()) + kutu->bayt());
    if (!gecisli) {
        for (int y = 0; y < h; ++y) {
            png_read_row(o.png, satir.data(), nullptr);
            kutu->satir_ekle(y, satir.data());
        }
    } else {
        // Without libpng's own deinterlacing (which needs the whole picture), each pass comes as
        // a small picture of its own; its pixels go to their places in the boxes.
        for (int gecis = 0; gecis < 7; ++gecis) {
            const int sutun = static_cast<int>(PNG_PASS_COLS(static_cast<png_uint_32>(w), gecis));
            const int sira = static_cast<int>(PNG_PASS_ROWS(static_cast<png_uint_32>(h), gecis));
            if (sutun == 0 || sira == 0) continue;  // libpng skips empty passes too
            const int x0 = static_cast<int>(PNG_COL_FROM_PASS_COL(0, gecis)), adim = 1 << PNG_PASS_COL_SHIFT(gecis);
            for (int j = 0; j < sira; ++j) {
                png_read_row(o.png, satir.data(), nullptr);
                const int y = static_cast<int>(PNG_ROW_FROM_PASS_ROW(j, gecis));
                if (adim == 1) kutu->satir_ekle(y, satir.data());  // the last pass: whole rows
                else kutu->seyrek_satir_ekle(y, satir.data(), x0, adim, sutun);
            }
        }
    }
    return kutu->bitir();
}

// ---- BMP: bands of rows through Qt's own decoder -------------------------------------------------

// Rows of a decoded band; Qt's 32-bit formats go in as they are, any other is converted.
void qimage_satirlarini_ekle(const QImage& bant, int ilk_satir, bool ters, int toplam_satir, KutuOrtalayici& kutu,
                             ResimCozumIzi& iz, std::int64_t diger_bayt) {
    const QImage::Format f = bant.format();
    const bool bgra = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
    const bool dogrudan = bgra || f == QImage::Format_RGBA8888 || f == QImage::Format_RGBX8888;
    const QImage rgba = dogrudan ? bant : bant.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) throw ResimHatasi("not enough memory to convert the picture");
    izi_buyut(iz, diger_bayt + (dogrudan ? 0 : rgba.sizeInBytes()) + kutu.bayt());
    for (int r = 0; r < rgba.height(); ++r)
        kutu.satir_ekle(ters ? toplam_satir - 1 - (ilk_satir + rgba.height() - 1 - r) : ilk_satir + r, rgba.constScanLine(r),
                        bgra);
}

// RLE and other packed kinds cannot be cut into bands: Qt decodes them whole, which it does at
// one byte a pixel at most (palette pictures); anything it would hold deeper is refused. Qt counts
// 4 bytes a pixel against its allocation limit, which is set for this (NESNE_RESMI_AYIRMA_SINIRI_MIB).
CarpilmisResim bmp_butun_oku(const QString& yol, QSize boyut, ResimCozumIzi& iz) {
    QImageReader okuyucu(yol);
    okuyucu.setAutoTransform(false);
    const QPixelFormat bicim = QImage::toPixelFormat(okuyucu.imageFormat());
    if (okuyucu.imageFormat() == QImage::Format_Invalid || bicim.bitsPerPixel() > 8) throw okunamayan_resim(yol);
    const QImage resim = okuyucu.read();
    if (resim.isNull() || resim.size() != boyut) throw okunamayan_resim(yol);
    KutuOrtalayici kutu(resim.width(), resim.height(), KutuOrtalayici::kutu_kenari(resim.width()),
                        KutuOrtalayici::kutu_kenari(resim.height()));
    iz.cozulen = resim.size();
    const int n = static_cast<int>(std::clamp<std::int64_t>(BANT_BAYT / (4LL * resim.width()), 1, resim.height()));
    for (int a = 0; a < resim.height(); a += n)
        qimage_satirlarini_ekle(resim.copy(0, a, resim.width(), std::min(n, resim.height() - a)), a, false, resim.height(),
                                kutu, iz, resim.sizeInBytes());
    return kutu.bitir();
}

// What the first bytes of a BMP say, its height always positive.
struct BmpBasligi {
    bool gecerli = false;
    bool os2 = false;
    bool ustten = false;  // rows stored top row first (a negative height in the header)
    quint32 veri_yeri = 0, dib = 0, sikistirma = 0;
    qint64 w = 0, h = 0;
    int bit = 0;
};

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

CarpilmisResim bmp_oku(const QString& yol, QSize boyut, ResimCozumIzi& iz) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) throw okunamayan_resim(yol);
    const BmpBasligi b = bmp_basligi(dosya.read(54));
    if (!b.gecerli || b.w != boyut.width() || b.h != boyut.height()) throw okunamayan_resim(yol);
    const qint64 w = b.w, h = b.h;
    const int bit = b.bit;
    // Rows stored as they are (no compression, or bit fields): cut into bands.
    const bool duz = (b.sikistirma == 0 || b.sikistirma == 3 || b.sikistirma == 6) &&
                     (bit == 1 || bit == 4 || bit == 8 || bit == 16 || bit == 24 || bit == 32);
    if (!duz) return bmp_butun_oku(yol, boyut, iz);
    if (b.dib > 124 || b.veri_yeri < 14 + b.dib) throw okunamayan_resim(yol);

    // Each band is a BMP of its own: the header with its bit fields and colour table (at most 16
    // and 256 x 4 bytes), then the rows right after them. Whatever lies between the table and
    // the pixels (a colour profile, a gap) stays out.
    const quint32 veri_yeri = std::min<quint32>(b.veri_yeri, 14 + b.dib + 16 + 256 * 4);
    dosya.seek(0);
    const QByteArray baslik = dosya.read(veri_yeri);
    if (baslik.size() != static_cast<qsizetype>(veri_yeri)) throw okunamayan_resim(yol);
    const qint64 adim = (w * bit + 31) / 32 * 4;
    const int n = static_cast<int>(std::clamp<qint64>(BANT_BAYT / std::max(adim, 4 * w), 1, h));
    KutuOrtalayici kutu(static_cast<int>(w), static_cast<int>(h), KutuOrtalayici::kutu_kenari(static_cast<int>(w)),
                        KutuOrtalayici::kutu_kenari(static_cast<int>(h)));
    iz.cozulen = boyut;
    // The band's file bytes and decoded pixels keep their memory from band to band.
    QByteArray bant = baslik;
    QImage cozulen;
    for (int a = 0; a < h; a += n) {
        const int k = static_cast<int>(std::min<qint64>(n, h - a));
        // The header as it is, its height (and sizes) those of the band, then the band's rows.
        bant.resize(veri_yeri + k * adim);
        char* d = bant.data();
        qToLittleEndian<quint32>(static_cast<quint32>(veri_yeri + k * adim), d + 2);
        qToLittleEndian<quint32>(veri_yeri, d + 10);
        if (b.os2) {
            qToLittleEndian<quint16>(static_cast<quint16>(k), d + 20);
        } else {
            qToLittleEndian<qint32>(b.ustten ? -k : k, d + 22);
            qToLittleEndian<quint32>(static_cast<quint32>(k * adim), d + 34);
        }
        if (!dosya.seek(b.veri_yeri + a * adim) || dosya.read(d + veri_yeri, k * adim) != k * adim)
            throw okunamayan_resim(yol);
        QBuffer tampon(&bant);
        QImageReader okuyucu(&tampon, "bmp");
        if (!okuyucu.read(&cozulen) || cozulen.size() != QSize(static_cast<int>(w), k)) throw okunamayan_resim(yol);
        qimage_satirlarini_ekle(cozulen, a, !b.ustten, static_cast<int>(h), kutu, iz, bant.size() + cozulen.sizeInBytes());
    }
    return kutu.bitir();
}

}  // namespace

KutuOrtalayici::KutuOrtalayici(int w, int h, int fx, int fy)
    : w_(w), h_(h), fx_(fx), fy_(fy), ow_(std::max(1, w / fx)), oh_(std::max(1, h / fy)),
      toplam_(static_cast<std::size_t>(ow_) * oh_ * 4, 0) {}

namespace {

// One pixel into its box sums, premultiplied; opaque pixels need no multiplication.
inline void topla(std::uint32_t* d, unsigned r, unsigned g, unsigned b, unsigned al) {
    if (al == 255) {
        d[0] += r;
        d[1] += g;
        d[2] += b;
    } else {
        d[0] += carp255(r, al);
        d[1] += carp255(g, al);
        d[2] += carp255(b, al);
    }
    d[3] += al;
}

}  // namespace

void KutuOrtalayici::satir_ekle(int y, const std::uint8_t* s, bool bgra) {
    if (y < 0 || y >= h_) return;
    std::uint32_t* d = &toplam_[static_cast<std::size_t>(std::min(y / fy_, oh_ - 1)) * ow_ * 4];
    const int ri = bgra ? 2 : 0, bi = bgra ? 0 : 2;
    int x = 0;
    for (int k = 0; k < ow_; ++k, d += 4) {
        const int son = k == ow_ - 1 ? w_ : x + fx_;
        std::uint32_t kutu[4] = {0, 0, 0, 0};
        for (; x < son; ++x, s += 4) topla(kutu, s[ri], s[1], s[bi], s[3]);
        for (int c = 0; c < 4; ++c) d[c] += kutu[c];
    }
}

void KutuOrtalayici::seyrek_satir_ekle(int y, const std::uint8_t* s, int x0, int adim, int adet) {
    if (y < 0 || y >= h_) return;
    std::uint32_t* satir = &toplam_[static_cast<std::size_t>(std::min(y / fy_, oh_ - 1)) * ow_ * 4];
    // The box and where the next one starts, followed along the row instead of divided out.
    int k = std::min(x0 / fx_, ow_ - 1);
    int sinir = k == ow_ - 1 ? w_ : (k + 1) * fx_;
    for (int i = 0, x = x0; i < adet && x < w_; ++i, x += adim, s += 4) {
        while (x >= sinir) {
            ++k;
            sinir = k == ow_ - 1 ? w_ : (k + 1) * fx_;
        }
        topla(satir + static_cast<std::size_t>(k) * 4, s[0], s[1], s[2], s[3]);
    }
}

CarpilmisResim KutuOrtalayici::bitir() const {
    CarpilmisResim c{ow_, oh_, std::vector<std::uint8_t>(toplam_.size())};
    for (int j = 0; j < oh_; ++j) {
        const std::uint32_t boy = j == oh_ - 1 ? static_cast<std::uint32_t>(h_ - j * fy_) : static_cast<std::uint32_t>(fy_);
        for (int k = 0; k < ow_; ++k) {
            const std::uint32_t en = k == ow_ - 1 ? static_cast<std::uint32_t>(w_ - k * fx_) : static_cast<std::uint32_t>(fx_);
            const std::uint32_t n = en * boy;
            const std::size_t i = (static_cast<std::size_t>(j) * ow_ + k) * 4;
            for (int ch = 0; ch < 4; ++ch) c.p[i + ch] = static_cast<std::uint8_t>((toplam_[i + ch] + n / 2) / n);
        }
    }
    return c;
}

QByteArray buyuk_resim_bicimi(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bas = f.read(8);
    if (bas.startsWith("\xFF\xD8")) return "jpeg";  // SOI first is all libjpeg asks
    if (bas == QByteArray("\x89PNG\r\n\x1a\n", 8)) return "png";
    if (bas.startsWith("BM")) return "bmp";
    return {};
}

QSize baslik_boyutu(const QString& yol, const QByteArray& bicim) {
    QFile f(yol);
    if ((bicim != "png" && bicim != "bmp") || !f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bas = f.read(54);
    if (bicim == "bmp") {
        const BmpBasligi b = bmp_basligi(bas);
        return b.gecerli ? QSize(static_cast<int>(b.w), static_cast<int>(b.h)) : QSize();
    }
    // IHDR comes first: its width and height, each at most 2^31 - 1.
    if (bas.size() < 24 || bas.mid(12, 4) != "IHDR") return {};
    const quint32 w = qFromBigEndian<quint32>(bas.constData() + 16), h = qFromBigEndian<quint32>(bas.constData() + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return {};
    return {static_cast<int>(w), static_cast<int>(h)};
}

int jpeg_taramalarini_say(const QString& yol, int sinir) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 4) return 0;
    const qint64 n = f.size();
    const uchar* d = f.map(0, n);
    if (!d) return 0;
    // As the decoder finds them: anything up to an 0xFF is skipped (scan data, stray bytes),
    // fill bytes 0xFF too; a segment with a length is skipped whole.
    int tarama = 0;
    qint64 i = 2;
    while (i < n && tarama <= sinir) {
        const void* ff = std::memchr(d + i, 0xFF, static_cast<std::size_t>(n - i));
        if (!ff) break;
        i = static_cast<const uchar*>(ff) - d + 1;
        while (i < n && d[i] == 0xFF) ++i;
        if (i >= n) break;
        const uchar kod = d[i++];
        // A stuffed 0xFF of scan data, restart markers, TEM and SOI have no length.
        if (kod == 0x00 || kod == 0x01 || (kod >= 0xD0 && kod <= 0xD8)) continue;
        if (kod == 0xD9) break;  // end of the picture
        if (kod == 0xDA) ++tarama;
        if (i + 1 >= n) break;
        i += (d[i] << 8) | d[i + 1];  // the length counts its own two bytes
    }
    return tarama;
}

CarpilmisResim buyuk_resmi_oku(const QString& yol, const QByteArray& bicim, QSize boyut, ResimCozumIzi* iz) {
    ResimCozumIzi yerel;
    ResimCozumIzi& i = iz ? *iz : yerel;
    i.kucultuldu = true;
    CarpilmisResim sonuc = bicim == "jpeg" ? jpeg_oku(yol, i)
                           : bicim == "png" ? png_oku(yol, i)
                           : bicim == "bmp" ? bmp_oku(yol, boyut, i)
                                            : throw okunamayan_resim(yol);
    i.ara = QSize(sonuc.w, sonuc.h);
    return sonuc;
}
