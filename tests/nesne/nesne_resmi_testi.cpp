#include "tests/nesne/nesne_yardim.h"
#include "workbenches/nesne/nesne_resmi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdint>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <zlib.h>

class NesneResmiOku : public GeciciDizinTesti {};

TEST_F(NesneResmiOku, SeffaflikKorunurOpakDosyaOpakOlur) {
    QImage seffaf(400, 200, QImage::Format_ARGB32);
    seffaf.fill(Qt::transparent);
    for (int y = 0; y < 200; ++y)
        for (int x = 200; x < 400; ++x) seffaf.setPixel(x, y, qRgba(10, 200, 30, 255));
    ASSERT_TRUE(seffaf.save("seffaf.png"));
    QImage opak(640, 90, QImage::Format_RGB32);
    opak.fill(QColor(30, 60, 200));
    ASSERT_TRUE(opak.save("genis.jpg"));

    const QImage s = nesne_resmi_oku("seffaf.png");
    ASSERT_EQ(s.size(), QSize(100, 100));
    EXPECT_EQ(qAlpha(s.pixel(5, 50)), 0);
    EXPECT_EQ(qAlpha(s.pixel(95, 50)), 255);
    EXPECT_EQ(QColor(s.pixel(95, 50)), QColor(10, 200, 30));

    const QImage o = nesne_resmi_oku("genis.jpg");
    ASSERT_EQ(o.size(), QSize(100, 100));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(qAlpha(o.pixel(x, y)), 255);
}

// What cannot be read as a picture raises, with the path in the message; none of them may
// allocate a huge picture or take long.
TEST_F(NesneResmiOku, OkunamayanlarHataVerir) {
    QDir().mkdir("klasor.png");
    QFile bozuk("bozuk.png");
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("\x89PNG\r\n\x1a\n bu bir resim degil");
    bozuk.close();
    // 20000 x 20000 pixels: one bit each while it is made, 1.6 GB once decoded to RGBA.
    QImage dev(20000, 20000, QImage::Format_Mono);
    dev.fill(0);
    ASSERT_TRUE(dev.save("dev.png"));
    dev = QImage();

    for (const char* yol : {"klasor.png", "bozuk.png", "dev.png", "yok.png"}) {
        try {
            nesne_resmi_oku(yol);
            ADD_FAILURE() << yol << " was read";
        } catch (const ResimHatasi& e) {
            EXPECT_NE(std::string(e.what()).find(yol), std::string::npos) << e.what();
        }
    }
}

namespace {

// ---- Files whose bytes claim what they are not, a few lines each -------------------------------

const QByteArray PNG_IMZASI("\x89PNG\r\n\x1a\n", 8);

QByteArray png_parcasi(const char* tur, const QByteArray& veri) {
    QByteArray p(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(veri.size()), p.data());
    const QByteArray govde = QByteArray(tur, 4) + veri;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(govde.constData()),
                                                     static_cast<uInt>(govde.size()))),
                          crc.data());
    return p + govde + crc;
}

QByteArray png_basi(int w, int h) {
    QByteArray v(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(w), v.data());
    qToBigEndian<quint32>(static_cast<quint32>(h), v.data() + 4);
    v[8] = 8;  // bits a channel
    v[9] = 6;  // RGBA
    return PNG_IMZASI + png_parcasi("IHDR", v);
}

QByteArray sikistir(const QByteArray& v) {
    uLongf n = compressBound(static_cast<uLong>(v.size()));
    QByteArray z(static_cast<qsizetype>(n), '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(v.constData()),
             static_cast<uLong>(v.size()));
    z.resize(static_cast<qsizetype>(n));
    return z;
}

// A 1 x 1 opaque PNG with the chunks `ek` before its pixels and `son` after them.
QByteArray tek_piksel_png(const QByteArray& ek = {}, const QByteArray& son = {}) {
    return png_basi(1, 1) + ek + png_parcasi("IDAT", sikistir(QByteArray("\0\x10\x20\x30\xff", 5))) + son +
           png_parcasi("IEND", {});
}

// Texts under the keyword "Comment", compressed: zTXt, and iTXt with its compression flag set.
QByteArray ztxt(const QByteArray& metin) { return png_parcasi("zTXt", QByteArray("Comment\0\0", 9) + sikistir(metin)); }
QByteArray itxt(const QByteArray& metin) {
    return png_parcasi("iTXt", QByteArray("Comment\0\1\0tr\0Yorum\0", 19) + sikistir(metin));
}

// The header of a w x h PNG, then a `tur` chunk whose length claims 2^31 - 1 bytes; the file ends
// a few bytes into it.
QByteArray yalanci_metin_png(const char* tur, int w, int h) {
    QByteArray uzunluk(4, '\0');
    qToBigEndian<quint32>(0x7FFFFFFFu, uzunluk.data());
    return png_basi(w, h) + uzunluk + QByteArray(tur, 4) + QByteArray("Title\0x", 7);
}

QByteArray metin_parcasi(int bayt) { return png_parcasi("tEXt", QByteArray("Comment\0", 8) + QByteArray(bayt, 'a')); }

// One 1 x 1 frame on a canvas of w x h, with a table of two colours: 35 bytes.
QByteArray gif(int w, int h) {
    char ekran[7] = {0, 0, 0, 0, static_cast<char>(0x80), 0, 0};
    qToLittleEndian<quint16>(static_cast<quint16>(w), ekran);
    qToLittleEndian<quint16>(static_cast<quint16>(h), ekran + 2);
    return QByteArray("GIF89a") + QByteArray(ekran, 7) + QByteArray("\0\0\0\xff\xff\xff", 6) +
           QByteArray("\x2C\0\0\0\0\1\0\1\0\0", 10) + QByteArray("\x02\x02\x44\x01\x00\x3B", 6);
}

// An icon of one entry that says 256 x 256, holding the picture `icindeki`.
QByteArray ico(const QByteArray& icindeki) {
    QByteArray v(22, '\0');
    v[2] = 1;  // an icon
    v[4] = 1;  // of one entry
    v[10] = 1;
    v[12] = 32;
    qToLittleEndian<quint32>(static_cast<quint32>(icindeki.size()), v.data() + 14);
    qToLittleEndian<quint32>(22, v.data() + 18);
    return v + icindeki;
}

QByteArray kodla(const QImage& resim, const char* bicim) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    resim.save(&b, bicim);
    return b.data();
}

// An RLE BMP of w x h palette pixels whose data ends the picture at once: a kilobyte that Qt
// decodes whole, at one byte a pixel.
QByteArray rle_bmp(int w, int h) {
    QByteArray v(62, '\0');
    char* b = v.data();
    b[0] = 'B', b[1] = 'M';
    qToLittleEndian<quint32>(62, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(w, b + 18);
    qToLittleEndian<qint32>(h, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    qToLittleEndian<quint32>(1, b + 30);  // RLE8
    qToLittleEndian<quint32>(2, b + 46);  // two colours: black, white
    b[58] = b[59] = b[60] = static_cast<char>(0xFF);
    return v + QByteArray("\0\1", 2);
}

// A w x h RGBA PNG of one colour, deflated row by row: a few hundred kilobytes for 64 MB of pixels.
QByteArray tek_renk_png(int w, int h) {
    QByteArray satir(1 + 4 * w, '\0');  // filter none, then the pixels
    for (int x = 0; x < w; ++x) satir.replace(1 + 4 * x, 4, "\x40\x80\xc0\xff", 4);
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray veri, tampon(1 << 16, '\0');
    for (int y = 0; y < h; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(satir.data());
        z.avail_in = static_cast<uInt>(satir.size());
        const int bitir = y == h - 1 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(tampon.data());
            z.avail_out = static_cast<uInt>(tampon.size());
            deflate(&z, bitir);
            veri.append(tampon.constData(), tampon.size() - static_cast<qsizetype>(z.avail_out));
        } while (z.avail_out == 0 || z.avail_in > 0);
    }
    deflateEnd(&z);
    return png_basi(w, h) + png_parcasi("IDAT", veri) + png_parcasi("IEND", {});
}

// A JPEG with `n` comments of the largest size after its start.
QByteArray yorumlu_jpeg(int n) {
    QByteArray j = kodla(opak_resim(64, 64), "jpeg");
    j.insert(2, (QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(0xFFFF - 2, 'a')).repeated(n));
    return j;
}

void yaz(const QString& ad, const QByteArray& v, qint64 boyut = -1) {
    QFile f(ad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(v), v.size());
    if (boyut >= 0) {
        ASSERT_TRUE(f.resize(boyut));  // a hole after the bytes
    }
}

// The pictograph's picture, or the report of what it raised.
std::string oku_ya_da_rapor(const QString& ad) {
    const QImage r = nesne_resmi_oku(ad);
    return r.size() == QSize(100, 100) ? std::string() : "size " + std::to_string(r.width());
}

}  // namespace

// Files built to mislead the readers: sizes that Qt reports wrongly (the canvas of a GIF, a PNG
// stored in an icon), chunks and segments that claim more than the file holds or more side data
// than is kept, a photo followed by a gigabyte of nothing. Each is drawn or refused as the other
// pictures are, read in a child process whose peak resident memory stays within a few megabytes
// above what it started with (the RLE BMP: its pixels at a byte each); next to each a file of the
// same kind that is drawn.
TEST_F(NesneResmiOku, YaniltanDosyalarSinirliBellekteCizilirYaDaReddedilir) {
    struct Durum {
        QString ad;
        std::function<void(const QString&)> yap;
        std::string rapor;  // empty: drawn
        double en_fazla_mib;
    };
    QImage dev(14000, 14000, QImage::Format_Mono);
    dev.fill(0);
    const QByteArray dev_png = kodla(dev, "png");
    dev = QImage();
    const std::string buyuk = "picture too large to load (";
    const std::string taninmaz = "cannot identify image file '";
    // 7.9 MB of text stored in 8 KB; fifty of them make a file of 400 KB that inflates to 395 MB.
    const QByteArray uzun_metin(7'900'000, 'a');
    const QByteArray ztxt_50 = ztxt(uzun_metin).repeated(50), itxt_50 = itxt(uzun_metin).repeated(50);
    const std::vector<Durum> durumlar = {
        {"gif.png", [](const QString& a) { yaz(a, gif(14142, 14142)); }, buyuk + "14142 x 14142 pixels): 'gif.png'", 16},
        {"gif_kucuk.png", [](const QString& a) { yaz(a, gif(64, 64)); }, "", 16},
        {"ico.png", [&](const QString& a) { yaz(a, ico(dev_png)); }, buyuk + "14000 x 14000 pixels): 'ico.png'", 16},
        {"ico_kucuk.png", [](const QString& a) { yaz(a, ico(kodla(opak_resim(64, 64), "png"))); }, "", 16},
        {"tEXt.png", [](const QString& a) { yaz(a, yalanci_metin_png("tEXt", 10, 10)); }, taninmaz + "tEXt.png'", 16},
        {"zTXt.png", [](const QString& a) { yaz(a, yalanci_metin_png("zTXt", 10, 10)); }, taninmaz + "zTXt.png'", 16},
        {"iTXt.png", [](const QString& a) { yaz(a, yalanci_metin_png("iTXt", 10, 10)); }, taninmaz + "iTXt.png'", 16},
        {"tEXt_200mp.png", [](const QString& a) { yaz(a, yalanci_metin_png("tEXt", 16320, 12240)); },
         taninmaz + "tEXt_200mp.png'", 16},
        {"zTXt_200mp.png", [](const QString& a) { yaz(a, yalanci_metin_png("zTXt", 16320, 12240)); },
         taninmaz + "zTXt_200mp.png'", 16},
        {"iTXt_200mp.png", [](const QString& a) { yaz(a, yalanci_metin_png("iTXt", 16320, 12240)); },
         taninmaz + "iTXt_200mp.png'", 16},
        {"metinler.png", [](const QString& a) { yaz(a, tek_piksel_png(metin_parcasi(7'000'000).repeated(3))); },
         taninmaz + "metinler.png'", 16},
        {"metinli.png", [](const QString& a) { yaz(a, tek_piksel_png(metin_parcasi(1000))); }, "", 16},
        // Compressed texts count at what they inflate to, wherever they lie. Two such texts are
        // within the limits and drawn: libpng and Qt hold copies of them, about six times their size.
        {"zTXt_50.png", [&](const QString& a) { yaz(a, tek_piksel_png(ztxt_50)); }, taninmaz + "zTXt_50.png'", 16},
        {"zTXt_50_sonra.png", [&](const QString& a) { yaz(a, tek_piksel_png({}, ztxt_50)); },
         taninmaz + "zTXt_50_sonra.png'", 16},
        {"iTXt_50.png", [&](const QString& a) { yaz(a, tek_piksel_png(itxt_50)); }, taninmaz + "iTXt_50.png'", 16},
        {"ico_zTXt_50.png", [&](const QString& a) { yaz(a, ico(tek_piksel_png(ztxt_50))); },
         taninmaz + "ico_zTXt_50.png'", 16},
        {"zTXt_2.png", [&](const QString& a) { yaz(a, tek_piksel_png(ztxt(uzun_metin), itxt(uzun_metin))); }, "", 160},
        {"yorumlar.jpg", [](const QString& a) { yaz(a, yorumlu_jpeg(260)); }, taninmaz + "yorumlar.jpg'", 16},
        {"yorumlu.jpg", [](const QString& a) { yaz(a, yorumlu_jpeg(2)); }, "", 16},
        // 200 megapixels that only Qt's decoder reads, whole, at one byte a pixel.
        {"rle.bmp", [](const QString& a) { yaz(a, rle_bmp(16320, 12240)); }, "", 320},
        // Its end marker gone: nothing stops a reader before the end of the file.
        {"delikli.jpg", [](const QString& a) { yaz(a, kodla(opak_resim(64, 64), "jpeg").chopped(2), 1LL << 30); }, "", 16},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString());
        d.yap(d.ad);
        const CocukSonucu s = cocukta_calistir([&] { return oku_ya_da_rapor(d.ad); });
        EXPECT_FALSE(s.sinyalle_bitti);
        EXPECT_EQ(s.metin, d.rapor);
        EXPECT_LE(s.tepe_artisi_mib, d.en_fazla_mib);
        QFile::remove(d.ad);
    }
}

// A picture with a few texts of its own (a title, a comment, an author), in each kind of text chunk
// and on both sides of its pixels, is drawn as the same picture without them; the texts are
// there for libpng (Qt reads them back).
TEST_F(NesneResmiOku, SiradanMetinleriOlanResimMetinsizGibiCizilir) {
    QImage r(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) r.setPixel(x, y, qRgba(60 * x, 60 * y, 200 - 40 * x, 255 - 50 * y));
    const QByteArray duz = kodla(r, "png");
    QByteArray metinli = duz;
    metinli.insert(duz.size() - 12, png_parcasi("iTXt", QByteArray("Author\0\1\0tr\0Yazar\0", 18) +
                                                            sikistir(QStringLiteral("Ayşe Öğretmen").toUtf8())));
    metinli.insert(8 + 25, png_parcasi("tEXt", QByteArray("Title\0Kesirler", 14)) +
                               png_parcasi("zTXt", QByteArray("Comment\0\0", 9) + sikistir("Pasta dilimleri")));
    yaz("duz.png", duz);
    yaz("metinli.png", metinli);

    const QImage qt = QImage("metinli.png");
    EXPECT_EQ(qt.text("Title"), "Kesirler");
    EXPECT_EQ(qt.text("Comment"), "Pasta dilimleri");
    EXPECT_EQ(qt.text("Author"), QStringLiteral("Ayşe Öğretmen"));
    const QImage beklenen = nesne_resmi_oku("duz.png");
    ASSERT_EQ(beklenen.size(), QSize(100, 100));
    EXPECT_EQ(nesne_resmi_oku("metinli.png"), beklenen);
}

// Memory that runs out in the middle of a reading ends in the picture report. The child's address
// space leaves room for the decoded picture (64 MB) and not for its premultiplied copy; the same
// child without the limit draws it.
TEST_F(NesneResmiOku, BellekBitinceResimRaporuVerilir) {
    yaz("tek_renk.png", tek_renk_png(4000, 4000));
    EXPECT_EQ(cocukta_calistir([] { return oku_ya_da_rapor("tek_renk.png"); }).metin, "");
    const CocukSonucu s = cocukta_calistir([] {
        const rlim_t sinir = static_cast<rlim_t>(durum_kib("VmSize") * 1024 + 96 * (1 << 20));
        const rlimit r{sinir, sinir};
        if (::setrlimit(RLIMIT_AS, &r) != 0) return std::string("setrlimit");
        return oku_ya_da_rapor("tek_renk.png");
    });
    EXPECT_FALSE(s.sinyalle_bitti);
    EXPECT_EQ(s.metin, "cannot identify image file 'tek_renk.png'");
}

// Only a regular file is opened: a FIFO (whose opening would wait for a writer for ever) and a
// device are refused without being opened, a folder as before.
TEST_F(NesneResmiOku, DuzenliDosyaOlmayanAcilmadanReddedilir) {
    BoruYazari boru(yol("boru.png"));
    ASSERT_TRUE(boru.kuruldu());
    QDir().mkdir("klasor.png");
    const std::pair<QString, std::string> durumlar[] = {
        {"boru.png", "cannot identify image file 'boru.png'"},
        {"/dev/zero", "cannot identify image file '/dev/zero'"},
        {"klasor.png", "[Errno 21] Is a directory: 'klasor.png'"},
    };
    for (const auto& [ad, rapor] : durumlar) {
        try {
            nesne_resmi_oku(ad);
            ADD_FAILURE() << ad.toStdString() << " was read";
        } catch (const ResimHatasi& e) {
            EXPECT_EQ(e.what(), rapor);
        }
    }
    EXPECT_EQ(boru.acilis(), 0);
}
