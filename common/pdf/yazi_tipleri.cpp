/*
 * Keeps a process-wide table from font names to loaded TrueType faces, which the PDF code uses to
 * measure and embed text. ttf_fontu_kaydet checks a file, adds it to Qt's font database at most
 * once per absolute path, resolves the face back through the database and stores a FontKaydi under
 * the name. font_kaydi looks names up and registers the Helvetica pair from Liberation Sans the
 * first time either is asked for. calisma_fontlarini_kaydet tries Arial first and falls back to
 * that pair. The measuring functions scale design units to points by the face's units per em.
 */
#include "common/pdf/yazi_tipleri.h"

#include "common/pdf/font_kaydi.h"
#include "common/pdf/pdf_hatasi.h"
#include "platform/font_klasorleri.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

#include <map>

namespace {

// fonts-liberation2: Liberation Sans is metric-compatible with Helvetica/Arial.
const char* const LIBERATION_KLASORU = "/usr/share/fonts/truetype/liberation2/";
const char* const LIBERATION_NORMAL = "LiberationSans-Regular.ttf";
const char* const LIBERATION_KALIN = "LiberationSans-Bold.ttf";

// Process-wide registry, used on the GUI thread only (as the font database itself).
std::map<QString, FontKaydi>& kayitlar() {
    // Ordered by name; registering a name again overwrites its entry, and entries last for the
    // whole process.
    static std::map<QString, FontKaydi> k;
    return k;
}
// One addApplicationFont per file for the whole process.
QHash<QString, int>& yuklenen_dosyalar() {
    // Maps an absolute path to its font database id, so two names on one file share a single load.
    static QHash<QString, int> d;
    return d;
}

// The fixed folder is tried first; otherwise the platform folders are searched, and an empty
// result means neither has the file.
QString liberation_dosyasi(const char* ad) {
    const QString sabit = QString::fromLatin1(LIBERATION_KLASORU) + QLatin1String(ad);
    if (QFileInfo(sabit).isFile()) return sabit;
    return font_dosyasi_bul(QLatin1String(ad), font_klasorleri());
}

void helvetica_kaydet() {
    // Skipped only when both names exist; if just one is registered, both are registered again.
    if (font_kayitli(QStringLiteral("Helvetica")) && font_kayitli(QStringLiteral("Helvetica-Bold"))) return;
    const QString normal = liberation_dosyasi(LIBERATION_NORMAL);
    const QString kalin = liberation_dosyasi(LIBERATION_KALIN);
    // Either file missing is fatal here; the message names the fixed path of the regular face.
    if (normal.isEmpty() || kalin.isEmpty())
        throw PdfHatasi("Helvetica yerine geçecek Liberation Sans bulunamadı (fonts-liberation2 paketi): " +
                        (QString::fromLatin1(LIBERATION_KLASORU) + QLatin1String(LIBERATION_NORMAL)).toStdString());
    ttf_fontu_kaydet(QStringLiteral("Helvetica"), normal);
    ttf_fontu_kaydet(QStringLiteral("Helvetica-Bold"), kalin);
}

}  // namespace

QString font_dosyasi_bul(const QString& dosya_adi, const QStringList& klasorler) {
    for (const QString& klasor : klasorler) {
        QStringList bulunan;
        // Unreadable files are skipped, and a folder that does not exist yields no entries.
        QDirIterator it(klasor, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (it.fileName().compare(dosya_adi, Qt::CaseInsensitive) == 0) bulunan << it.filePath();
        }
        if (!bulunan.isEmpty()) {
            // The sort is case-sensitive, so "/f/B/arial.ttf" comes before "/f/a/ARIAL.TTF".
            bulunan.sort();  // the same choice on every run, whatever order the folder lists in
            return bulunan.first();
        }
    }
    return {};
}

void ttf_fontu_kaydet(const QString& ad, const QString& dosya) {
    auto& k = kayitlar();
    const QString yol = QFileInfo(dosya).absoluteFilePath();
    // Absolute paths are compared, so a relative and an absolute spelling of one file count as the
    // same registration.
    if (auto it = k.find(ad); it != k.end() && it->second.dosya == yol) return;
    if (!QFileInfo(yol).isFile())
        throw PdfHatasi(("Font dosyası açılamadı: '" + dosya + "'").toStdString());

    const QRawFont dosyadan(yol, 1000);  // read first: a broken file fails here without a word
    if (!dosyadan.isValid())
        throw PdfHatasi(("Kullanılamayan TrueType font dosyası: '" + dosya + "'").toStdString());

    auto& yuklenen = yuklenen_dosyalar();
    // A value of -1 means this path has not been added to the font database yet.
    int id = yuklenen.value(yol, -1);
    if (id < 0) {
        id = QFontDatabase::addApplicationFont(yol);
        if (id < 0) throw PdfHatasi(("Kullanılamayan TrueType font dosyası: '" + dosya + "'").toStdString());
        yuklenen.insert(yol, id);
    }
    const QStringList aileler = QFontDatabase::applicationFontFamilies(id);
    if (aileler.isEmpty())
        throw PdfHatasi(("Kullanılamayan TrueType font dosyası: '" + dosya + "'").toStdString());

    // The face is taken through the font database so that it keeps its file name (embedding).
    QFont f(aileler.first());
    // Pixel size equal to units per em makes design-metric advances come out in font units, e.g.
    // 2048 for a 2048-unit face.
    f.setPixelSize(static_cast<int>(dosyadan.unitsPerEm()));
    f.setWeight(static_cast<QFont::Weight>(dosyadan.weight()));
    f.setStyle(dosyadan.style());
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::ForceOutline));
    QRawFont ham = QRawFont::fromFont(f);
    // Rejects a resolved face whose family, weight or style differs from the file, which can
    // happen when another installed face shares the family name.
    if (!ham.isValid() || ham.familyName() != dosyadan.familyName() || ham.weight() != dosyadan.weight() ||
        ham.style() != dosyadan.style())
        throw PdfHatasi(("TrueType font yüklenemedi: '" + dosya + "'").toStdString());
    // birim keeps units per em so measurements divide by the face's own scale.
    k[ad] = FontKaydi{ad, yol, ham, dosyadan.unitsPerEm()};
}

bool font_kayitli(const QString& ad) { return kayitlar().count(ad) > 0; }

const FontKaydi& font_kaydi(const QString& ad) {
    auto& k = kayitlar();
    auto it = k.find(ad);
    // Only the two Helvetica names are registered on demand; any other unknown name throws below.
    if (it == k.end() && (ad == QLatin1String("Helvetica") || ad == QLatin1String("Helvetica-Bold"))) {
        helvetica_kaydet();
        it = k.find(ad);
    }
    if (it == k.end()) throw PdfHatasi(("Kayıtlı olmayan font: '" + ad + "'").toStdString());
    return it->second;
}

CalismaFontlari calisma_fontlarini_kaydet() { return calisma_fontlarini_kaydet(font_klasorleri()); }

CalismaFontlari calisma_fontlarini_kaydet(const QStringList& klasorler) {
    // Any std::exception, including a file that exists but will not load, leads to the fallback;
    // an exception from helvetica_kaydet itself leaves this function.
    try {
        const QString normal = font_dosyasi_bul(QStringLiteral("arial.ttf"), klasorler);
        if (normal.isEmpty()) throw PdfHatasi("arial.ttf yok");
        ttf_fontu_kaydet(QStringLiteral("Arial"), normal);
        const QString kalin = font_dosyasi_bul(QStringLiteral("arialbd.ttf"), klasorler);
        if (kalin.isEmpty()) throw PdfHatasi("arialbd.ttf yok");
        ttf_fontu_kaydet(QStringLiteral("Arial-Bold"), kalin);
        return {QStringLiteral("Arial"), QStringLiteral("Arial-Bold")};
    } catch (const std::exception&) {
        // Silently the Helvetica pair, as every worksheet expects (an "Arial" registered
        // before the failure stays registered).
        helvetica_kaydet();
        return {QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")};
    }
}

double metin_genisligi(const QString& metin, const QString& font, double boyut) {
    const FontKaydi& k = font_kaydi(font);
    const QList<quint32> glifler = k.ham.glyphIndexesForString(metin);
    const QList<QPointF> ilerlemeler = k.ham.advancesForGlyphIndexes(glifler, QRawFont::UseDesignMetrics);
    double toplam = 0;
    for (const QPointF& p : ilerlemeler) toplam += p.x();
    // Example: advances summing 1000 in a 2048-unit face at 12 pt give 1000 × 12 / 2048 ≈ 5.86 pt.
    return toplam * boyut / k.birim;
}

double font_yuksekligi(const QString& font, double boyut) {
    const FontKaydi& k = font_kaydi(font);
    // ReportLab's standard Helvetica carries the AFM ascender 718; a TrueType face its own.
    if (k.ad == QLatin1String("Helvetica") || k.ad == QLatin1String("Helvetica-Bold")) return 0.718 * boyut;
    return k.ham.ascent() * boyut / k.birim;
}
