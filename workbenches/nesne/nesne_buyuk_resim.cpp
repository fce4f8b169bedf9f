#include "workbenches/nesne/nesne_buyuk_resim.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <optional>

#include <jpeglib.h>
#include <jerror.h>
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

// libjpeg's input from the file in pieces, as its own file input reads: at the end of the file
// the picture ends with a warning; a file that shrank stops the decoding with an error.
struct JpegKaynagi {
    jpeg_source_mgr ortak;
    ResimDosyasi* dosya;
    std::int64_t konum;
    JOCTET tampon[64 * 1024];
};

void jpeg_baslat(j_decompress_ptr) {}

boolean jpeg_doldur(j_decompress_ptr b) {
    auto* k = reinterpret_cast<JpegKaynagi*>(b->src);
    const std::int64_t n = k->dosya->oku(k->konum, k->tampon, sizeof k->tampon);
    if (k->dosya->kisaldi()) ERREXIT(b, JERR_FILE_READ);
    std::size_t dolu = static_cast<std::size_t>(n);
    if (n == 0) {
        if (k->konum == 0) ERREXIT(b, JERR_INPUT_EMPTY);
        WARNMS(b, JWRN_JPEG_EOF);
        k->tampon[0] = 0xFF;
        k->tampon[1] = JPEG_EOI;
        dolu = 2;
    }
    k->konum += n;
    k->ortak.next_input_byte = k->tampon;
    k->ortak.bytes_in_buffer = dolu;
    return TRUE;
}

void jpeg_atla(j_decompress_ptr b, long n) {
    auto* k = reinterpret_cast<JpegKaynagi*>(b->src);
    if (n <= 0) return;
    if (static_cast<std::size_t>(n) <= k->ortak.bytes_in_buffer) {
        k->ortak.next_input_byte += n;
        k->ortak.bytes_in_buffer -= static_cast<std::size_t>(n);
        return;
    }
    k->konum += n - static_cast<long>(k->ortak.bytes_in_buffer);
    k->ortak.bytes_in_buffer = 0;
}

void jpeg_bitir(j_decompress_ptr) {}

CarpilmisResim jpeg_oku(ResimDosyasi& dosya, ResimCozumIzi& iz) {
    const QString& yol = dosya.yol();
    // Everything that lives across the jump back from libjpeg's error exit is made before it.
    struct Okuma {
        jpeg_decompress_struct bilgi{};
        JpegHatasi hata{};
        JpegKaynagi kaynak{};
        volatile bool kuruldu = false;
        ~Okuma() {
            if (kuruldu) jpeg_destroy_decompress(&bilgi);
        }
    } o;
    std::vector<std::uint8_t> satir;
    std::optional<KutuOrtalayici> kutu;
    o.kaynak.ortak.init_source = jpeg_baslat;
    o.kaynak.ortak.fill_input_buffer = jpeg_doldur;
    o.kaynak.ortak.skip_input_data = jpeg_atla;
    o.kaynak.ortak.resync_to_restart = jpeg_resync_to_restart;
    o.kaynak.ortak.term_source = jpeg_bitir;
    o.kaynak.dosya = &dosya;
    o.bilgi.err = jpeg_std_error(&o.hata.ortak);
    o.hata.ortak.error_exit = jpeg_hata_cikisi;
    if (setjmp(o.hata.atla)) throw okunamayan_resim(yol);
    jpeg_create_decompress(&o.bilgi);
    o.kuruldu = true;
    o.bilgi.src = &o.kaynak.ortak;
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

// libpng's input from the file, failing as its own file input fails on a short read.
struct PngKaynagi {
    ResimDosyasi* dosya;
    std::int64_t konum;
};

void png_kaynaktan_oku(png_structp png, png_bytep hedef, std::size_t n) {
    auto* k = static_cast<PngKaynagi*>(png_get_io_ptr(png));
    if (k->dosya->oku(k->konum, hedef, static_cast<std::int64_t>(n)) != static_cast<std::int64_t>(n)) png_error(png, "Read Error");
    k->konum += static_cast<std::int64_t>(n);
}

CarpilmisResim png_oku(ResimDosyasi& dosya, ResimCozumIzi& iz) {
    const QString& yol = dosya.yol();
    struct Okuma {
        png_structp png = nullptr;
        png_infop bilgi = nullptr;
        ~Okuma() {
            if (png) png_destroy_read_struct(&png, bilgi ? &bilgi : nullptr, nullptr);
        }
    } o;
    PngKaynagi kaynak{&dosya, 0};
    std::vector<std::uint8_t> satir;
    std::optional<KutuOrtalayici> kutu;
    o.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!o.png) throw okunamayan_resim(yol);
    o.bilgi = png_create_info_struct(o.png);
    if (!o.bilgi) throw okunamayan_resim(yol);
    if (setjmp(png_jmpbuf(o.png))) throw okunamayan_resim(yol);
    png_set_read_fn(o.png, &kaynak, png_kaynaktan_oku);
    // Only the chunks of the pixels (header, palette, transparency, data) are read: texts,
    // profiles and unknown chunks are skipped as they come, never held; what libpng would still
    // allocate for a chunk stays within its limit.
    png_set_keep_unknown_chunks(o.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(o.png, PNG_PARCA_SINIRI);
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
// 4 bytes a pixel against its allocation limit: the limit is lifted to that for this one read.
CarpilmisResim bmp_butun_oku(ResimDosyasi& dosya, QSize boyut, ResimCozumIzi& iz) {
    const QString& yol = dosya.yol();
    const AyirmaSiniri sinir(static_cast<int>((4LL * boyut.width() * boyut.height() + (1 << 20) - 1) >> 20));
    QImageReader okuyucu(&dosya.aygit(), "bmp");
    okuyucu.setAutoTransform(false);
    const QPixelFormat bicim = QImage::toPixelFormat(okuyucu.imageFormat());
    if (okuyucu.imageFormat() == QImage::Format_Invalid || bicim.bitsPerPixel() > 8) throw okunamayan_resim(yol);
    const QImage resim = okuyucu.read();
    if (resim.isNull() || resim.size() != boyut || dosya.kisaldi()) throw okunamayan_resim(yol);
    KutuOrtalayici kutu(resim.width(), resim.height(), KutuOrtalayici::kutu_kenari(resim.width()),
                        KutuOrtalayici::kutu_kenari(resim.height()));
    iz.cozulen = resim.size();
    const int n = static_cast<int>(std::clamp<std::int64_t>(BANT_BAYT / (4LL * resim.width()), 1, resim.height()));
    for (int a = 0; a < resim.height(); a += n)
        qimage_satirlarini_ekle(resim.copy(0, a, resim.width(), std::min(n, resim.height() - a)), a, false, resim.height(),
                                kutu, iz, resim.sizeInBytes());
    return kutu.bitir();
}

CarpilmisResim bmp_oku(ResimDosyasi& dosya, QSize boyut, ResimCozumIzi& iz) {
    const QString& yol = dosya.yol();
    QByteArray bas(54, '\0');
    bas.resize(static_cast<qsizetype>(dosya.oku(0, bas.data(), bas.size())));
    const BmpBasligi b = bmp_basligi(bas);
    if (!b.gecerli || b.w != boyut.width() || b.h != boyut.height()) throw okunamayan_resim(yol);
    const qint64 w = b.w, h = b.h;
    const int bit = b.bit;
    // Rows stored as they are (no compression, or bit fields): cut into bands.
    const bool duz = (b.sikistirma == 0 || b.sikistirma == 3 || b.sikistirma == 6) &&
                     (bit == 1 || bit == 4 || bit == 8 || bit == 16 || bit == 24 || bit == 32);
    if (!duz) return bmp_butun_oku(dosya, boyut, iz);
    if (b.dib > 124 || b.veri_yeri < 14 + b.dib) throw okunamayan_resim(yol);

    // Each band is a BMP of its own: the header with its bit fields and colour table (at most 16
    // and 256 x 4 bytes), then the rows right after them. Whatever lies between the table and
    // the pixels (a colour profile, a gap) stays out.
    const quint32 veri_yeri = std::min<quint32>(b.veri_yeri, 14 + b.dib + 16 + 256 * 4);
    QByteArray baslik(static_cast<qsizetype>(veri_yeri), '\0');
    if (dosya.oku(0, baslik.data(), veri_yeri) != static_cast<std::int64_t>(veri_yeri)) throw okunamayan_resim(yol);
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
        if (dosya.oku(b.veri_yeri + a * adim, d + veri_yeri, k * adim) != k * adim) throw okunamayan_resim(yol);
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

CarpilmisResim buyuk_resmi_oku(ResimDosyasi& dosya, ResimTuru tur, QSize boyut, ResimCozumIzi* iz) {
    ResimCozumIzi yerel;
    ResimCozumIzi& i = iz ? *iz : yerel;
    i.kucultuldu = true;
    CarpilmisResim sonuc = tur == ResimTuru::jpeg ? jpeg_oku(dosya, i)
                           : tur == ResimTuru::png ? png_oku(dosya, i)
                           : tur == ResimTuru::bmp ? bmp_oku(dosya, boyut, i)
                                                   : throw okunamayan_resim(dosya.yol());
    i.ara = QSize(sonuc.w, sonuc.h);
    return sonuc;
}
