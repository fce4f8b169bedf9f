/*
 * Lets the canvas put a suitable PNG's compressed data directly into Qt's PDF. dogrudan_png checks
 * the PNG and gathers its IDAT data. yer_tutucu makes the 3 x 1 picture whose middle pixel carries
 * a number. After Qt has written the file, yer_tutuculari_degistir finds each placeholder image
 * object by that number and rewrites it as a /Predictor 15 image over the PNG's zlib stream. It
 * then rebuilds the cross-reference offsets and startxref. The number given to yer_tutucu must be
 * the key used in the map passed to the replacement.
 */
#include "common/pdf/png_gomme.h"

#include <QByteArrayView>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace pdf_ic {

namespace {

// Reads a big-endian 32-bit value, the form PNG uses for chunk lengths, CRCs and picture sizes.
// The caller must make sure four bytes are available.
std::uint32_t be32(const char* p) {
    const auto* u = reinterpret_cast<const std::uint8_t*>(p);
    return (std::uint32_t(u[0]) << 24) | (std::uint32_t(u[1]) << 16) | (std::uint32_t(u[2]) << 8) | u[3];
}

// Placeholder pixels: a marker, the number, another marker (RGB bytes as Qt writes them).
constexpr std::array<std::uint8_t, 3> ISARET_BAS = {0xB4, 0x1E, 0x6A};
constexpr std::array<std::uint8_t, 3> ISARET_SON = {0x5C, 0xE1, 0x93};

// A stream counts only if it is exactly 9 bytes (three RGB pixels) and its outer pixels match the
// markers. The middle pixel's bytes, high byte first, give the number; for example, middle bytes
// 00 01 02 give 258.
std::optional<std::uint32_t> yer_tutucu_no(const QByteArray& pikseller) {
    if (pikseller.size() != 9) return std::nullopt;
    const auto* u = reinterpret_cast<const std::uint8_t*>(pikseller.constData());
    for (int i = 0; i < 3; ++i)
        if (u[i] != ISARET_BAS[i] || u[6 + i] != ISARET_SON[i]) return std::nullopt;
    return (std::uint32_t(u[3]) << 16) | (std::uint32_t(u[4]) << 8) | u[5];
}

// A non-negative decimal number at `i` (after spaces); -1 when there is none.
qint64 sayi_oku(const QByteArray& b, qsizetype& i, qsizetype son) {
    while (i < son && b[i] == ' ') ++i;
    // The value -1 means "no digits yet"; the first digit replaces it instead of being added to
    // it.
    qint64 v = -1;
    while (i < son && b[i] >= '0' && b[i] <= '9') {
        v = (v < 0 ? 0 : v * 10) + (b[i] - '0');
        // A value past 2^40 is reported as no number at all, which keeps the later offset
        // arithmetic well within qint64.
        if (v > (qint64(1) << 40)) return -1;
        ++i;
    }
    return v;
}

// One indirect object of the PDF, located by its cross-reference offset; each object ends where
// the next one begins.
struct Nesne {
    int no = 0;
    qsizetype bas = 0, son = 0;  // "no 0 obj" .. after "endobj\n"
};

}  // namespace

// Every PNG chunk consists of a length, a type, the data and a CRC, which is why 12 bytes are
// needed beyond the data.
std::optional<DogrudanPng> dogrudan_png(const QByteArray& d) {
    static const QByteArray imza("\x89PNG\r\n\x1a\n", 8);
    if (!d.startsWith(imza)) return std::nullopt;
    DogrudanPng png;
    qsizetype i = 8;
    bool ihdr = false, son = false;
    int idat = 0;  // 0: none yet, 1: in the IDAT run, 2: after it
    while (!son) {
        if (d.size() - i < 12) return std::nullopt;
        const std::uint32_t uzunluk = be32(d.constData() + i);
        // The length is checked against the bytes that remain before any data or CRC is read.
        if (uzunluk > 0x7fffffffu || d.size() - i - 12 < qsizetype(uzunluk)) return std::nullopt;
        const QByteArrayView tur(d.constData() + i + 4, 4);
        const char* veri = d.constData() + i + 8;
        const auto* tur_ve_veri = reinterpret_cast<const Bytef*>(d.constData() + i + 4);
        // The CRC covers the type and the data, so it starts 4 bytes into the chunk and spans
        // length + 4 bytes.
        if (crc32_z(0, tur_ve_veri, uzunluk + 4) != be32(veri + uzunluk)) return std::nullopt;
        if (!ihdr) {
            // IHDR must come first and must have its fixed 13-byte size.
            if (tur != "IHDR" || uzunluk != 13) return std::nullopt;
            const std::uint32_t w = be32(veri), h = be32(veri + 4);
            const auto* u = reinterpret_cast<const std::uint8_t*>(veri + 8);
            // bit depth 8; colour type 2 (RGB) or 0 (grey); deflate; adaptive filtering; not interlaced
            if (w == 0 || h == 0 || w > 0x7fffffu || h > 0x7fffffu || u[0] != 8 || (u[1] != 2 && u[1] != 0) ||
                u[2] != 0 || u[3] != 0 || u[4] != 0)
                return std::nullopt;
            png.genislik = int(w);
            png.yukseklik = int(h);
            // renk counts colour components (3 for RGB, 1 for grey), and it is written later as
            // /Colors in the predictor parameters.
            png.renk = u[1] == 2 ? 3 : 1;
            ihdr = true;
        } else if (tur == "IDAT") {
            if (idat == 2) return std::nullopt;  // IDAT chunks must follow one another
            idat = 1;
            png.zlib.append(veri, uzunluk);
        } else {
            // Leaving the IDAT run closes it, so any later IDAT is refused.
            if (idat == 1) idat = 2;
            // Only chunks that change nothing in the picture; tRNS, PLTE, gAMA, iCCP, cHRM, sBIT,
            // bKGD and anything unknown take the decoding path.
            if (tur == "IEND")
                son = true;
            else if (tur != "pHYs" && tur != "tEXt" && tur != "zTXt" && tur != "iTXt" && tur != "tIME" &&
                     tur != "sRGB")
                return std::nullopt;
        }
        // Steps past the length, type, data and CRC to the next chunk.
        i += 12 + uzunluk;
    }
    if (png.zlib.size() < 2) return std::nullopt;
    const auto cmf = static_cast<std::uint8_t>(png.zlib[0]), flg = static_cast<std::uint8_t>(png.zlib[1]);
    // The zlib header must name deflate (method 8) with a window of at most 32 KB. It must also
    // pass the header check, where CMF * 256 + FLG is a multiple of 31, and must not ask for a
    // preset dictionary.
    if ((cmf & 0x0f) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20)) return std::nullopt;
    return png;
}

QImage yer_tutucu(std::uint32_t no) {
    QImage r(3, 1, QImage::Format_RGB32);
    r.setPixel(0, 0, qRgb(ISARET_BAS[0], ISARET_BAS[1], ISARET_BAS[2]));
    // Only the low 24 bits of `no` are stored, high byte first, which is the order yer_tutucu_no
    // reads them back in.
    r.setPixel(1, 0, qRgb((no >> 16) & 0xff, (no >> 8) & 0xff, no & 0xff));
    r.setPixel(2, 0, qRgb(ISARET_SON[0], ISARET_SON[1], ISARET_SON[2]));
    return r;
}

std::optional<QByteArray> yer_tutuculari_degistir(const QByteArray& pdf,
                                                  const std::map<std::uint32_t, DogrudanPng>& resimler) {
    // The cross-reference table as Qt writes it: one section "xref\n0 K\n", K lines of 20 bytes.
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0) return std::nullopt;
    qsizetype i = sx + 9;
    while (i < pdf.size() && (pdf[i] == '\n' || pdf[i] == '\r')) ++i;
    const qsizetype sx_sayi_bas = i;
    const qint64 xref = sayi_oku(pdf, i, pdf.size());
    const qsizetype sx_sayi_son = i;
    // The offset must lie before startxref and point at "xref\n", the single-section layout this
    // code expects.
    if (xref <= 0 || xref >= sx || !QByteArrayView(pdf).sliced(xref).startsWith("xref\n")) return std::nullopt;
    i = xref + 5;
    // The section must start at object 0; the count K follows it.
    if (sayi_oku(pdf, i, sx) != 0) return std::nullopt;
    const qint64 adet = sayi_oku(pdf, i, sx);
    if (adet <= 0 || i >= sx || pdf[i] != '\n') return std::nullopt;
    const qsizetype satirlar = i + 1;
    // K entries of 20 bytes must end exactly where "trailer" begins; otherwise the PDF is returned
    // unchanged.
    if (satirlar + adet * 20 > sx || !QByteArrayView(pdf).sliced(satirlar + adet * 20).startsWith("trailer"))
        return std::nullopt;

    std::vector<Nesne> nesneler;
    std::vector<qsizetype> konum(adet, -1);  // object number -> index in `nesneler`
    for (qint64 n = 0; n < adet; ++n) {
        const qsizetype s = satirlar + n * 20;
        qsizetype j = s;
        const qint64 ofset = sayi_oku(pdf, j, s + 20);
        // Each entry has a 10-digit offset, then 'f' or 'n' at byte 17 and a line break at byte
        // 19; object 0 is the free entry.
        if (j != s + 10 || pdf[s + 17] != (n == 0 ? 'f' : 'n') || pdf[s + 19] != '\n') return std::nullopt;
        if (n == 0) continue;
        if (ofset <= 0 || ofset >= xref) return std::nullopt;
        nesneler.push_back({int(n), ofset, 0});
    }
    // Sorting by offset lets each object end where the next one starts, and the last object ends
    // at the xref table.
    std::sort(nesneler.begin(), nesneler.end(), [](const Nesne& a, const Nesne& b) { return a.bas < b.bas; });
    for (size_t k = 0; k < nesneler.size(); ++k) {
        Nesne& o = nesneler[k];
        o.son = k + 1 < nesneler.size() ? nesneler[k + 1].bas : xref;
        const QByteArrayView metin = QByteArrayView(pdf).sliced(o.bas, o.son - o.bas);
        // Each slice must open with "N 0 obj" and close with "endobj\n", which confirms the
        // boundaries.
        if (o.son <= o.bas || !metin.startsWith(QByteArray::number(o.no) + " 0 obj") || !metin.endsWith("endobj\n"))
            return std::nullopt;
        konum[o.no] = qsizetype(k);
    }

    // Resolves an indirect /Length by reading the integer right after " obj" in object `no`; it
    // returns -1 when no such object exists.
    auto tamsayi_nesnesi = [&](qint64 no) -> qint64 {
        if (no <= 0 || no >= adet || konum[no] < 0) return -1;
        const Nesne& o = nesneler[konum[no]];
        qsizetype j = pdf.indexOf(" obj", o.bas) + 4;
        while (j < o.son && (pdf[j] == '\n' || pdf[j] == ' ')) ++j;
        return sayi_oku(pdf, j, o.son);
    };

    // Placeholders: small image objects whose pixels carry a number asked for.
    struct Degisim {
        size_t sira;
        const DogrudanPng* png;
    };
    std::vector<Degisim> degisimler;
    std::map<std::uint32_t, int> bulunan;
    for (size_t k = 0; k < nesneler.size(); ++k) {
        const Nesne& o = nesneler[k];
        // Placeholder objects are small, so any object over 400 bytes is skipped without being
        // parsed.
        if (o.son - o.bas > 400) continue;
        const QByteArray metin = pdf.mid(o.bas, o.son - o.bas);
        if (!metin.contains("/Subtype /Image") || !metin.contains("/Width 3\n") || !metin.contains("/Height 1\n"))
            continue;
        const qsizetype akis = metin.indexOf(">>\nstream\n");
        const qsizetype uz = metin.indexOf("/Length ");
        if (akis < 0 || uz < 0 || uz > akis) continue;
        qsizetype j = uz + 8;
        qint64 uzunluk = sayi_oku(metin, j, akis);
        // "/Length N 0 R" means the length is stored in object N.
        if (metin.mid(j, 4) == " 0 R") uzunluk = tamsayi_nesnesi(uzunluk);
        const qsizetype veri_bas = akis + 10;
        if (uzunluk < 0 || veri_bas + uzunluk > metin.size()) continue;
        QByteArray veri = metin.mid(veri_bas, uzunluk);
        if (metin.contains("/Filter /FlateDecode")) {
            // The prefix announces 9 bytes, the three RGB pixels of a placeholder. A failed
            // inflate gives an empty array, and yer_tutucu_no rejects it.
            veri.prepend(QByteArray("\0\0\0\x09", 4));  // qUncompress wants the expected size first
            veri = qUncompress(veri);
        }
        const auto no = yer_tutucu_no(veri);
        if (!no) continue;
        const auto r = resimler.find(*no);
        // Placeholders whose number was not asked for are left as they are.
        if (r == resimler.end()) continue;
        // A number that appears twice makes the match ambiguous, so nothing is replaced.
        if (++bulunan[*no] > 1) return std::nullopt;
        degisimler.push_back({k, &r->second});
    }
    // Every requested number must have been found exactly once.
    if (bulunan.size() != resimler.size()) return std::nullopt;

    // The file again, each placeholder object replaced; then every offset shifted.
    QByteArray cikti;
    qsizetype toplam = pdf.size();
    // The capacity estimate is the original size plus each PNG's data and a margin for its new
    // dictionary.
    for (const auto& d : degisimler) toplam += d.png->zlib.size() + 400;
    cikti.reserve(toplam);
    std::vector<qint64> yeni_ofset(adet, 0);
    qsizetype imlec = 0;
    qint64 kayma = 0;
    size_t di = 0;
    for (size_t k = 0; k < nesneler.size(); ++k) {
        const Nesne& o = nesneler[k];
        // Each object moves by kayma, the size change so far. For example, a 180-byte placeholder
        // replaced by 5,200 bytes shifts every later object by 5,020.
        yeni_ofset[o.no] = o.bas + kayma;
        if (di < degisimler.size() && degisimler[di].sira == k) {
            const DogrudanPng& p = *degisimler[di++].png;
            // The unchanged bytes up to the placeholder are copied first. The new image object
            // then keeps the old object number, so existing references to it still hold.
            cikti.append(pdf.constData() + imlec, o.bas - imlec);
            const QByteArray w = QByteArray::number(p.genislik);
            const QByteArray renk = QByteArray::number(p.renk);
            const qsizetype once = cikti.size();
            cikti += QByteArray::number(o.no) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width " + w +
                     "\n/Height " + QByteArray::number(p.yukseklik) + "\n/ColorSpace " +
                     (p.renk == 3 ? "/DeviceRGB" : "/DeviceGray") +
                     "\n/BitsPerComponent 8\n/Filter /FlateDecode\n/DecodeParms << /Predictor 15 /Colors " + renk +
                     " /BitsPerComponent 8 /Columns " + w + " >>\n/Length " + QByteArray::number(p.zlib.size()) +
                     "\n>>\nstream\n";
            cikti += p.zlib;
            cikti += "\nendstream\nendobj\n";
            // kayma grows by the new object's length minus the old object's length.
            kayma += (cikti.size() - once) - (o.son - o.bas);
            imlec = o.son;
        }
    }
    // Everything after the last replacement is copied up to the xref entries, which are rewritten
    // below.
    cikti.append(pdf.constData() + imlec, satirlar - imlec);
    for (qint64 n = 0; n < adet; ++n) {
        if (n == 0) {
            // The free entry for object 0 is copied unchanged.
            cikti.append(pdf.constData() + satirlar, 20);
            continue;
        }
        // Offsets are written as ten digits; a value that needs eleven stops the replacement
        // altogether.
        if (yeni_ofset[n] >= 10'000'000'000LL) return std::nullopt;
        cikti += QByteArray::number(yeni_ofset[n]).rightJustified(10, '0');
        // Keeps each entry's generation, type and line break from the original.
        cikti.append(pdf.constData() + satirlar + n * 20 + 10, 10);
    }
    cikti.append(pdf.constData() + satirlar + adet * 20, sx_sayi_bas - (satirlar + adet * 20));
    // The xref table follows all objects, so startxref moves by the full shift.
    cikti += QByteArray::number(xref + kayma);
    // Copies the rest of the file after the old startxref number.
    cikti.append(pdf.constData() + sx_sayi_son, pdf.size() - sx_sayi_son);
    return cikti;
}

}  // namespace pdf_ic
