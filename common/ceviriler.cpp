#include "common/ceviriler.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace {

// Qt's translations with the texts of files, folders and pictures left out: those reach the
// reports on standard error and in window titles, which keep the system's words.
class EkranCevirisi : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* baglam, const char* kaynak, const char* ayrim, int n) const override {
        static const char* const dosya_baglamlari[] = {
            "QIODevice", "QFile",   "QFileDevice", "QSaveFile",    "QTemporaryFile", "QLockFile",
            "QDir",      "QFSFileEngine", "QImageReader", "QImageWriter", "QLibrary",  "QProcess",
        };
        for (const char* b : dosya_baglamlari)
            if (baglam && std::strcmp(baglam, b) == 0) return {};
        const QString ceviri = QTranslator::translate(baglam, kaynak, ayrim, n);
        // The kinds a file list gives folders, drives and links ("Folder", ...) are still filed
        // under the file dialog in Qt's Turkish translations, from before they moved.
        if (ceviri.isEmpty() && baglam && std::strcmp(baglam, "QAbstractFileIconProvider") == 0)
            return QTranslator::translate("QFileDialog", kaynak, ayrim, n);
        return ceviri;
    }
};

}  // namespace

QTranslator* qt_cevirilerini_yukle() {
    static QPointer<EkranCevirisi> ceviri;
    if (ceviri) return ceviri;
    auto* yeni = new EkranCevirisi(QCoreApplication::instance());
    // One file, mapped rather than read: start-up does not wait for it.
    if (!yeni->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete yeni;
        return nullptr;
    }
    QCoreApplication::installTranslator(yeni);
    ceviri = yeni;
    return ceviri;
}
