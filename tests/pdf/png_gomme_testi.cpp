/*
 * Tests that a PNG is put into the PDF as its own zlib stream (marked "/Predictor 15") only when
 * PDF can show it unchanged, and that Tuval falls back to decoding it otherwise.
 * pdf_ic::dogrudan_png is checked directly on valid, split, edited and damaged PNGs. Each canvas
 * test renders the file through sayfa_goruntusu, compares pixels cell by cell against the source
 * image, and checks the list of images with pdfimages. Other tests force the placeholder
 * replacement to fail and expect the same pages the plain path draws. They also feed damaged
 * cross-reference tables to yer_tutuculari_degistir and expect it to reject them.
 */
#include "common/grafik/png_kodla.h"
#include "common/pdf/png_gomme.h"
#include "common/pdf/tuval.h"
#include "tests/destek/gecici_dizin.h"
#include "tests/pdf/pdf_yardim.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Tuval's direct-embedding and forced-failure switches are set through static calls, so TearDown
// puts both back to their defaults, direct embedding on and failure off, before the next test
// runs.
class PngGommeTesti : public GeciciDizinTesti {
protected:
    void TearDown() override {
        Tuval::png_dogrudan_gomulsun(true);
        Tuval::yer_degistirme_basarisiz_olsun(false);
        GeciciDizinTesti::TearDown();
    }
};

// Noise, gradients and flat areas, so PNG's row filters all get used.
QImage desenli(int w, int h, quint32 tohum, bool gri = false) {
    // A fixed seed gives the same image on every run, so the expected pixels can be taken from a
    // second call or from the same QImage.
    QRandomGenerator r(tohum);
    QImage g(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb p;
            // Example for w = 37: columns 0–11 are noise, 12–23 a gradient, 24–36 stripes that
            // change colour every 4 rows; the noise has its alpha byte forced to opaque.
            if (x < w / 3)
                p = r.generate() | 0xff000000u;
            else if (x < 2 * w / 3)
                p = qRgb(x * 255 / w, y * 255 / h, (x + y) & 0xff);
            else
                p = (y / 4) % 2 ? qRgb(0x09, 0x93, 0x69) : qRgb(250, 250, 250);
            g.setPixel(x, y, p);
        }
    // The grey variant is made by converting the finished RGB image, so it has the same pattern in
    // one channel.
    return gri ? g.convertToFormat(QImage::Format_Grayscale8) : g;
}

void dosya_yaz(const QString& yol, const QByteArray& b) {
    QFile f(yol);
    // ASSERT_TRUE only leaves this void helper on failure; the test carries on and the short write
    // is not checked.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

quint32 crc(const QByteArray& b) {
    // Bitwise CRC-32, the checksum a PNG chunk carries over its type and data, so edited chunks
    // can be given valid checksums.
    quint32 c = 0xffffffffu;
    for (char ch : b) {
        c ^= static_cast<quint8>(ch);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

QByteArray parca(const QByteArray& tur, const QByteArray& veri) {
    QByteArray b;
    const quint32 n = quint32(veri.size());
    // The big-endian length counts only the data. Example: a 6-byte tRNS becomes 4 + 4 + 6 + 4 =
    // 18 bytes.
    b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    const QByteArray govde = tur + veri;
    const quint32 c = crc(govde);
    b += govde;
    b.append(char(c >> 24)).append(char(c >> 16)).append(char(c >> 8)).append(char(c));
    return b;
}

// The PNG's chunks (type, data), in order.
std::vector<std::pair<QByteArray, QByteArray>> parcalar(const QByteArray& png) {
    std::vector<std::pair<QByteArray, QByteArray>> l;
    // Starts after the 8-byte signature and needs 12 bytes for length, type and CRC; the stored
    // CRC is neither checked nor kept, because birlestir computes a fresh one.
    for (qsizetype i = 8; i + 12 <= png.size();) {
        const auto* u = reinterpret_cast<const uchar*>(png.constData() + i);
        // The first byte is widened to qsizetype before the shift by 24, so a length with its top
        // bit set is not read as a negative int.
        const qsizetype n = (qsizetype(u[0]) << 24) | (u[1] << 16) | (u[2] << 8) | u[3];
        l.emplace_back(png.mid(i + 4, 4), png.mid(i + 8, n));
        i += 12 + n;
    }
    return l;
}

QByteArray birlestir(const std::vector<std::pair<QByteArray, QByteArray>>& l) {
    // The 8-byte PNG signature, then each chunk framed again with its length and a new CRC.
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    for (const auto& [t, v] : l) b += parca(t, v);
    return b;
}

// Every object the cross-reference table points at begins there, and startxref finds the table.
bool capraz_tablo_dogru(const QByteArray& pdf) {
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0) return false;
    // The offset is the first line after the 9 characters of "startxref".
    const qint64 xref = pdf.mid(sx + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (pdf.mid(xref, 5) != "xref\n") return false;
    const QList<QByteArray> satirlar = pdf.mid(xref).split('\n');
    const int adet = satirlar.value(1).split(' ').value(1).toInt();
    if (adet < 2) return false;
    for (int n = 1; n < adet; ++n) {
        const QByteArray s = satirlar.value(2 + n);
        // After splitting on '\n' an entry such as "0000000015 00000 n " is 19 bytes, with the
        // in-use flag at index 17.
        if (s.size() != 19 || s[17] != 'n') return false;
        const QByteArray bas = QByteArray::number(n) + " 0 obj";
        // The first 10 digits are the byte offset, and the text there must be "n 0 obj" with
        // generation 0.
        if (pdf.mid(s.left(10).toLongLong(), bas.size()) != bas) return false;
    }
    return true;
}

struct Cikti {
    int kod = -1;
    QString out, err;
};
Cikti calistir(const QString& program, const QStringList& arg) {
    QProcess p;
    p.start(program, arg);
    // A program that does not start or does not finish within 30 seconds gives kod -1 and empty
    // output.
    if (!p.waitForFinished(30000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// pdfimages -list: one line per image, "page num type width height color ...".
QStringList resim_listesi(const QString& pdf) {
    const Cikti c = calistir(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_EQ(c.kod, 0);
    EXPECT_TRUE(c.err.isEmpty()) << c.err.toStdString();
    QStringList l;
    // The first two lines of output are the header and its underline; simplified() collapses the
    // column padding so section(0, 5) keeps exactly the first six fields.
    for (const QString& s : c.out.split('\n').mid(2))
        if (!s.trimmed().isEmpty()) l << s.simplified().section(' ', 0, 5);
    return l;
}

int fark_sayisi(const QImage& a, const QImage& b) {
    // -1 for differing sizes keeps a size mismatch apart from a count of 0 differences.
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

TEST_F(PngGommeTesti, YalnizPdfninAynenAlacagiPngAyiklanir) {
    const QImage kaynak = desenli(37, 11, 1);
    QByteArray qt_rgb;
    {
        QBuffer b(&qt_rgb);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(kaynak.save(&b, "PNG"));
    }
    const auto rgb = pdf_ic::dogrudan_png(qt_rgb);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->genislik, 37);
    EXPECT_EQ(rgb->yukseklik, 11);
    // Qt writes the opaque RGB32 source as a three-component PNG.
    EXPECT_EQ(rgb->renk, 3);

    // IDAT split in three: the data concatenated, the same stream.
    auto l = parcalar(qt_rgb);
    auto idat = std::find_if(l.begin(), l.end(), [](const auto& p) { return p.first == "IDAT"; });
    ASSERT_NE(idat, l.end());
    const QByteArray z = idat->second;
    // More than 10 bytes so that each of the three pieces (3, 5 and the rest) is non-empty.
    ASSERT_GT(z.size(), 10);
    auto bolunmus = l;
    const auto yer = std::find_if(bolunmus.begin(), bolunmus.end(), [](const auto& p) { return p.first == "IDAT"; });
    *yer = {"IDAT", z.left(3)};
    bolunmus.insert(yer + 1, {{"IDAT", z.mid(3, 5)}, {"IDAT", z.mid(8)}});
    const auto b3 = pdf_ic::dogrudan_png(birlestir(bolunmus));
    ASSERT_TRUE(b3);
    // The reported zlib stream must be the three pieces joined back into the bytes of the single
    // chunk.
    EXPECT_EQ(b3->zlib, z);

    // Our own encoder's grey counterpart from Qt: one component.
    QByteArray qt_gri;
    {
        QBuffer b(&qt_gri);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(desenli(20, 7, 2, true).save(&b, "PNG"));
    }
    const auto gri = pdf_ic::dogrudan_png(qt_gri);
    ASSERT_TRUE(gri);
    EXPECT_EQ(gri->renk, 1);

    auto kaydet = [](const QImage& g, const char* bicim = "PNG") {
        QByteArray v;
        QBuffer b(&v);
        b.open(QIODevice::WriteOnly);
        g.save(&b, bicim);
        return v;
    };
    QImage alfa = kaynak.convertToFormat(QImage::Format_ARGB32);
    // One pixel with alpha 4 makes the image non-opaque.
    alfa.setPixel(0, 0, qRgba(1, 2, 3, 4));
    EXPECT_FALSE(pdf_ic::dogrudan_png(kaydet(alfa)));                                               // RGBA
    EXPECT_FALSE(pdf_ic::dogrudan_png(kaydet(kaynak.convertToFormat(QImage::Format_Indexed8))));  // palette
    EXPECT_FALSE(pdf_ic::dogrudan_png(kaydet(kaynak.convertToFormat(QImage::Format_RGBX64))));    // 16-bit
    EXPECT_FALSE(pdf_ic::dogrudan_png(kaydet(kaynak, "JPG")));
    EXPECT_FALSE(pdf_ic::dogrudan_png(kaydet(kaynak, "BMP")));

    auto degistir = [&](auto f) {
        // Each edit starts from a fresh copy of the RGB chunk list, so the cases do not build on
        // one another.
        auto k = l;
        f(k);
        return pdf_ic::dogrudan_png(birlestir(k));
    };
    // A colour key (tRNS) makes pixels transparent.
    EXPECT_FALSE(degistir([](auto& k) { k.insert(k.begin() + 1, {"tRNS", QByteArray(6, '\0')}); }));
    // Interlaced.
    EXPECT_FALSE(degistir([](auto& k) { k[0].second[12] = 1; }));
    // Gamma changes the colours the decoder gives.
    EXPECT_FALSE(degistir([](auto& k) { k.insert(k.begin() + 1, {"gAMA", QByteArray("\0\0\xaf\xc8", 4)}); }));
    // IDAT chunks not next to one another.
    EXPECT_FALSE(degistir([&](auto& k) {
        const auto y = std::find_if(k.begin(), k.end(), [](const auto& p) { return p.first == "IDAT"; });
        *y = {"IDAT", z.left(3)};
        k.insert(y + 1, {{"tEXt", QByteArray("a\0b", 3)}, {"IDAT", z.mid(3)}});
    }));
    // Damaged: a wrong checksum; cut short before IEND.
    QByteArray bozuk = qt_rgb;
    // The last 12 bytes are IEND, so a byte 20 from the end lies in the chunk before it, whose
    // stored CRC no longer matches.
    bozuk[bozuk.size() - 20] = char(bozuk[bozuk.size() - 20] ^ 0x55);
    EXPECT_FALSE(pdf_ic::dogrudan_png(bozuk));
    // Removing 12 bytes drops exactly the IEND chunk.
    EXPECT_FALSE(pdf_ic::dogrudan_png(qt_rgb.left(qt_rgb.size() - 12)));
    EXPECT_FALSE(pdf_ic::dogrudan_png(QByteArray()));
}

TEST_F(PngGommeTesti, PikselleriCozulerekGomulenleAyni) {
    // Each picture pixel 4 x 4 device pixels at 72 dpi: every pixel can be read back.
    struct Ornek {
        QString ad;
        QImage resim;
        QByteArray png;
    };
    std::vector<Ornek> ornekler;
    const QImage renkli = desenli(61, 23, 7);
    const QImage gri = desenli(61, 23, 8, true);
    ornekler.push_back({"bizim.png", renkli, grafik::ic::png_kodla(renkli)});  // the charts' encoder
    for (const QImage& g : {renkli, gri}) {
        QByteArray v;
        QBuffer b(&v);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(g.save(&b, "PNG"));  // libpng: every row filter
        ornekler.push_back({g.isGrayscale() ? "qt_gri.png" : "qt_renkli.png", g, v});
    }
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad.toStdString());
        ASSERT_TRUE(pdf_ic::dogrudan_png(o.png));
        dosya_yaz(yol(o.ad), o.png);
        // pdf[0] comes from the decoded path and pdf[1] from direct embedding; each one is
        // rendered and compared.
        QByteArray pdf[2];
        for (int hizli = 0; hizli < 2; ++hizli) {
            Tuval::png_dogrudan_gomulsun(hizli);
            Tuval c;
            c.set_fill_color(QColor("red"));
            // A red page underneath makes any pixel the picture fails to cover, or leaves
            // transparent, read as red.
            c.rect(0, 0, A4_GENISLIK, A4_YUKSEKLIK, false, true);
            // At 72 dpi one point is one device pixel, so each picture pixel covers a 4 × 4 cell.
            c.draw_image(yol(o.ad), 40, 300, 61 * 4, 23 * 4);
            pdf[hizli] = c.bitir();
        }
        EXPECT_FALSE(pdf[0].contains("/Predictor"));
        ASSERT_TRUE(pdf[1].contains("/Predictor 15"));
        ASSERT_TRUE(capraz_tablo_dogru(pdf[1]));
        // The returned documents are not needed; these calls only write the files that are
        // rendered next.
        pdf_bayt_oku(pdf[0], yol("eski.pdf"));
        pdf_bayt_oku(pdf[1], yol("yeni.pdf"));
        const QImage eski = sayfa_goruntusu(yol("eski.pdf"), 0, 72);
        const QImage yeni = sayfa_goruntusu(yol("yeni.pdf"), 0, 72);
        ASSERT_FALSE(yeni.isNull());
        // Both paths must give identical pages, not merely similar ones.
        EXPECT_EQ(fark_sayisi(eski, yeni), 0);
        const QImage kaynak = o.resim.convertToFormat(QImage::Format_RGB32);
        int yanlis = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 61; ++x)
                yanlis += nokta_rengi(yeni, 40 + 4 * x + 2, 300 + 92 - 4 * y - 2, A4_YUKSEKLIK, 72).rgb() !=
                          kaynak.pixel(x, y);
        EXPECT_EQ(yanlis, 0);
        // x = 30 lies left of the box, which starts at 40.
        EXPECT_EQ(nokta_rengi(yeni, 30, 340, A4_YUKSEKLIK, 72), QColor(255, 0, 0));   // left of the box
        // y = 395 lies above the box's top edge at 392.
        EXPECT_EQ(nokta_rengi(yeni, 100, 395, A4_YUKSEKLIK, 72), QColor(255, 0, 0));  // above it

        const QStringList liste = resim_listesi(yol("yeni.pdf"));
        ASSERT_EQ(liste.size(), 1);
        // The six fields are page, number, type, width, height and colour.
        EXPECT_EQ(liste[0], QStringLiteral("1 0 image 61 23 ") + (o.resim.isGrayscale() ? "gray" : "rgb"));
    }
}

TEST_F(PngGommeTesti, IkiSayfadaDortResimSaydamOlanEskiYoldan) {
    const QImage a = desenli(30, 20, 11), b = desenli(50, 10, 12), g = desenli(16, 16, 13, true);
    dosya_yaz(yol("a.png"), grafik::ic::png_kodla(a));
    dosya_yaz(yol("b.png"), grafik::ic::png_kodla(b));
    ASSERT_TRUE(g.save(yol("g.png")));
    QImage saydam(20, 20, QImage::Format_ARGB32);  // left half opaque blue, right half clear
    saydam.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) saydam.setPixelColor(x, y, QColor(0, 0, 255));
    ASSERT_TRUE(saydam.save(yol("saydam.png")));

    Tuval c;
    c.set_fill_color(QColor("red"));
    c.rect(0, 0, A4_GENISLIK, A4_YUKSEKLIK, false, true);
    c.draw_image(yol("a.png"), 50, 600, 120, 80);
    c.draw_image(yol("b.png"), 300, 600, 200, 40);
    // Drawing the same file twice still gives two image objects, which the pdfimages listing below
    // checks.
    c.draw_image(yol("a.png"), 50, 100, 120, 80);  // the same file twice: a second object
    c.show_page();
    c.set_fill_color(QColor("red"));
    c.rect(0, 0, A4_GENISLIK, A4_YUKSEKLIK, false, true);
    c.draw_image(yol("saydam.png"), 100, 100, 200, 200);
    c.draw_image(yol("g.png"), 400, 500, 64, 64);
    c.set_font(QStringLiteral("Helvetica"), 12);
    c.draw_string(50, 50, QStringLiteral("ikinci sayfa"));
    const QByteArray pdf = c.bitir();
    // saydam.png has an alpha channel, so it goes through the decoded path with a soft mask and is
    // not counted here.
    EXPECT_EQ(pdf.count("/Predictor 15"), 4);  // a, b, a, g
    EXPECT_TRUE(pdf.contains("/SMask"));
    ASSERT_TRUE(capraz_tablo_dogru(pdf));
    const PdfBelge belge = pdf_bayt_oku(pdf, yol("iki.pdf"));
    ASSERT_EQ(belge.sayfa_sayisi, 2);
    EXPECT_EQ(belge.bul(1, QStringLiteral("sayfa")).size(), 1u);

    const QStringList liste = resim_listesi(yol("iki.pdf"));
    // The transparent picture appears as an rgb image followed by its 20 × 20 mask.
    EXPECT_EQ(liste, QStringList({"1 0 image 30 20 rgb", "1 1 image 50 10 rgb", "1 2 image 30 20 rgb",
                                  "2 3 image 20 20 rgb", "2 4 mask 20 20 -", "2 5 image 16 16 gray"}));

    // Each picture in its box: its pixel at the centre of a box cell (4 points per pixel).
    const QImage s1 = sayfa_goruntusu(yol("iki.pdf"), 0, 72), s2 = sayfa_goruntusu(yol("iki.pdf"), 1, 72);
    const double H = A4_YUKSEKLIK;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // a is drawn at heights 600 and 100 with a height of 80, so its top edges are at 680
            // and 180.
            ASSERT_EQ(nokta_rengi(s1, 50 + 4 * x + 2, 680 - 4 * y - 2, H, 72).rgb(), a.pixel(x, y)) << x << ',' << y;
            ASSERT_EQ(nokta_rengi(s1, 50 + 4 * x + 2, 180 - 4 * y - 2, H, 72).rgb(), a.pixel(x, y)) << x << ',' << y;
        }
    // b is 200 × 40 points at (300, 600): 4 points per pixel, top edge at 640.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(nokta_rengi(s1, 300 + 4 * x + 2, 640 - 4 * y - 2, H, 72).rgb(), b.pixel(x, y)) << x << ',' << y;
    const QImage g32 = g.convertToFormat(QImage::Format_RGB32);
    // g is 64 points for 16 pixels, again 4 per pixel; its top edge is at 500 + 64 = 564.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(nokta_rengi(s2, 400 + 4 * x + 2, 564 - 4 * y - 2, H, 72).rgb(), g32.pixel(x, y)) << x << ',' << y;
    // Points 150 and 250 fall in the left and right halves of the 200-point box that starts at x =
    // 100.
    EXPECT_EQ(nokta_rengi(s2, 150, 200, H, 72), QColor(0, 0, 255));
    EXPECT_EQ(nokta_rengi(s2, 250, 200, H, 72), QColor(255, 0, 0));  // shows through
    EXPECT_EQ(nokta_rengi(s1, 240, 640, H, 72), QColor(255, 0, 0));  // between a and b
}

TEST_F(PngGommeTesti, RenkAnahtarliPngSaydamKalir) {
    // An RGB PNG whose tRNS makes one colour transparent: decoded, that colour lets the red through.
    QImage g(8, 4, QImage::Format_RGB32);
    g.fill(qRgb(10, 200, 30));
    for (int y = 0; y < 4; ++y) g.setPixel(0, y, qRgb(1, 2, 3));
    QByteArray v;
    {
        QBuffer b(&v);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(g.save(&b, "PNG"));
    }
    auto l = parcalar(v);
    l.insert(l.begin() + 1, {"tRNS", QByteArray("\0\x0a\0\xc8\0\x1e", 6)});  // key: (10, 200, 30)
    dosya_yaz(yol("anahtar.png"), birlestir(l));
    Tuval c;
    c.set_fill_color(QColor("red"));
    c.rect(0, 0, A4_GENISLIK, A4_YUKSEKLIK, false, true);
    c.draw_image(yol("anahtar.png"), 100, 100, 80, 40);
    const QByteArray pdf = c.bitir();
    // A PNG with tRNS goes through the decoded path, so no predictor appears.
    EXPECT_FALSE(pdf.contains("/Predictor"));
    pdf_bayt_oku(pdf, yol("anahtar.pdf"));
    const QImage s = sayfa_goruntusu(yol("anahtar.pdf"), 0, 72);
    // The 80-point box holds 8 pixels, 10 points each, so x = 105 is in column 0 and x = 150 lies
    // in a keyed column.
    EXPECT_EQ(nokta_rengi(s, 105, 120, A4_YUKSEKLIK, 72), QColor(1, 2, 3));
    EXPECT_EQ(nokta_rengi(s, 150, 120, A4_YUKSEKLIK, 72), QColor(255, 0, 0));
}

TEST_F(PngGommeTesti, BeklenmeyenCiktidaBelgeDuzYoldanYenidenCizilir) {
    const QImage a = desenli(30, 20, 21);
    dosya_yaz(yol("a.png"), grafik::ic::png_kodla(a));
    // The same drawing calls go to both canvases, so their output can be compared page by page.
    auto ciz = [&](Tuval& c) {
        c.set_fill_color(QColor("#099369"));
        c.rect(10, 10, 100, 100, false, true);
        c.save_state();
        c.set_font(QStringLiteral("Helvetica-Bold"), 14);
        c.draw_centred_string(300, 700, QStringLiteral("Başlık"));
        c.restore_state();
        c.draw_image(yol("a.png"), 50, 400, 120, 80);
        c.show_page();
        c.set_stroke_color(QColor("blue"));
        c.set_line_width(3);
        c.line(10, 10, 200, 200);
        c.round_rect(300, 300, 50, 50, 5);
        c.draw_right_string(500, 100, QStringLiteral("sağda"));
        c.draw_string(50, 100, QStringLiteral("solda"));
        c.draw_image(yol("a.png"), 300, 600, 60, 40);
    };
    Tuval::png_dogrudan_gomulsun(false);
    Tuval duz;
    ciz(duz);
    const QByteArray beklenen = duz.bitir();
    Tuval::png_dogrudan_gomulsun(true);
    // With direct embedding on and replacement forced to fail, bitir has to fall back to the plain
    // path.
    Tuval::yer_degistirme_basarisiz_olsun(true);
    Tuval c;
    ciz(c);
    // Removing the file after drawing means the fallback can only use bytes read at draw_image
    // time.
    QFile::remove(yol("a.png"));  // drawn again from the bytes read before
    const QByteArray pdf = c.bitir();
    // A second bitir call must give the same bytes.
    EXPECT_EQ(c.bitir(), pdf);
    EXPECT_FALSE(pdf.contains("/Predictor"));
    pdf_bayt_oku(beklenen, yol("beklenen.pdf"));
    const PdfBelge b = pdf_bayt_oku(pdf, yol("yedek.pdf"));
    ASSERT_EQ(b.sayfa_sayisi, 2);
    // The page texts and the rendered pixels of both pages must match the plain-path file.
    EXPECT_EQ(b.sayfa_metinleri, pdf_oku(yol("beklenen.pdf")).sayfa_metinleri);
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(fark_sayisi(sayfa_goruntusu(yol("beklenen.pdf"), s, 72), sayfa_goruntusu(yol("yedek.pdf"), s, 72)), 0);
    // No placeholder left behind: the pictures are the real ones.
    EXPECT_EQ(resim_listesi(yol("yedek.pdf")), QStringList({"1 0 image 30 20 rgb", "2 1 image 30 20 rgb"}));
}

TEST_F(PngGommeTesti, DegistirmeBeklenmeyeniReddeder) {
    QByteArray v = grafik::ic::png_kodla(desenli(30, 20, 31));
    const auto png = pdf_ic::dogrudan_png(v);
    ASSERT_TRUE(png);
    // Qt's file with one placeholder, as the canvas draws it.
    auto belge = [](std::uint32_t no) {
        QByteArray pdf;
        QBuffer b(&pdf);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        QPainter p(&w);
        p.setRenderHint(QPainter::LosslessImageRendering, true);
        p.drawImage(QRectF(10, 10, 100, 50), pdf_ic::yer_tutucu(no));
        p.end();
        return pdf;
    };
    const QByteArray pdf = belge(5);
    // Replacement works only when every number in the map has exactly one placeholder.
    ASSERT_TRUE(pdf_ic::yer_tutuculari_degistir(pdf, {{5, *png}}));
    EXPECT_FALSE(pdf_ic::yer_tutuculari_degistir(pdf, {{6, *png}}));            // not in the file
    EXPECT_FALSE(pdf_ic::yer_tutuculari_degistir(pdf, {{5, *png}, {6, *png}}));  // one missing
    QByteArray bozuk = pdf;
    const qsizetype sx = bozuk.lastIndexOf("startxref");
    // sx + 10 is the first digit of the offset, so a leading '1' points startxref past the table
    // (e.g. 1234 → 11234).
    bozuk.insert(sx + 10, '1');  // the table is not where startxref says
    EXPECT_FALSE(pdf_ic::yer_tutuculari_degistir(bozuk, {{5, *png}}));
    bozuk = pdf;
    // giris is the start of entry 0; +20 moves to entry 1 (20-byte entries), and +9 is the last
    // digit of its 10-digit offset.
    const qsizetype giris = bozuk.indexOf('\n', bozuk.lastIndexOf("xref\n0 ") + 5) + 1;
    char& rakam = bozuk[giris + 20 + 9];  // object 1's offset, off by a few bytes
    // Adds 3 to that digit modulo 10, e.g. '5' → '8' or '8' → '1', so object 1's offset no longer
    // points at its object.
    rakam = char('0' + (rakam - '0' + 3) % 10);
    EXPECT_FALSE(pdf_ic::yer_tutuculari_degistir(bozuk, {{5, *png}}));
    // The same placeholder twice (two objects): which one is meant cannot be told.
    QByteArray iki;
    {
        QBuffer b(&iki);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        QPainter p(&w);
        p.setRenderHint(QPainter::LosslessImageRendering, true);
        p.drawImage(QRectF(10, 10, 100, 50), pdf_ic::yer_tutucu(7));
        p.drawImage(QRectF(10, 100, 100, 50), pdf_ic::yer_tutucu(7));
        p.end();
    }
    // Confirms that Qt wrote two image objects, so the rejection is about the duplicate and not a
    // single shared object.
    ASSERT_EQ(iki.count("/Subtype /Image"), 2);
    EXPECT_FALSE(pdf_ic::yer_tutuculari_degistir(iki, {{7, *png}}));
}

// A chart-sized picture goes into the file as the PNG's own zlib stream, byte for byte: neither
// decoded nor compressed again (what the other path costs is measured in bench/).
TEST_F(PngGommeTesti, GrafikBuyuklugundePngCozulmedenGomulur) {
    // A 300-dpi bar chart's size: flat colours, axes, a few lines of "text".
    QImage g(2669, 1469, QImage::Format_RGB32);
    g.fill(Qt::white);
    {
        QPainter p(&g);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor renkler[] = {QColor("#1f77b4"), QColor("#ff7f0e"), QColor("#2ca02c"), QColor("#d62728")};
        // Bar i starts at x = 200 + 300i with its top at 1300 − 130i and a height of 130i + 50, so
        // every bar ends at the axis, y = 1350.
        for (int i = 0; i < 8; ++i) p.fillRect(QRectF(200 + i * 300, 1300 - i * 130, 200, i * 130 + 50), renkler[i % 4]);
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(150, 1350, 2600, 1350);
        p.drawLine(150, 100, 150, 1350);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 60));
        for (int i = 0; i < 8; ++i) p.drawText(200 + i * 300, 1440, QStringLiteral("Etiket %1").arg(i));
    }
    const QByteArray png = grafik::ic::png_kodla(g);
    dosya_yaz(yol("grafik.png"), png);
    const auto veri = pdf_ic::dogrudan_png(png);
    ASSERT_TRUE(veri);
    auto gom = [&](bool dogrudan) {
        Tuval::png_dogrudan_gomulsun(dogrudan);
        Tuval c;
        // A box 19 × 9.5 cm placed 14 cm below the top of the page.
        c.draw_image(yol("grafik.png"), 1 * cm, A4_YUKSEKLIK - 14 * cm, 19 * cm, 9.5 * cm);
        return c.bitir();
    };
    const QByteArray eski = gom(false);
    const QByteArray yeni = gom(true);
    ASSERT_TRUE(yeni.contains("/Predictor 15"));
    // The direct file contains the PNG's zlib stream unchanged; the decoded path compresses the
    // pixels again, so the same bytes do not appear.
    EXPECT_TRUE(yeni.contains(veri->zlib));
    EXPECT_FALSE(eski.contains(veri->zlib));
    // The file may only exceed the PNG by the 4096 bytes allowed for the page and its objects.
    EXPECT_LT(yeni.size(), png.size() + 4096);  // the picture and a page around it
    pdf_bayt_oku(yeni, yol("grafik.pdf"));
    EXPECT_EQ(resim_listesi(yol("grafik.pdf")), QStringList({"1 0 image 2669 1469 rgb"}));
}
