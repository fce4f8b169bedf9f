#include "workbenches/nesne/nesne_resim_secici.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTreeView>
#include <QXmlStreamReader>

namespace {

// QMimeType::comment() speaks the language of the process-wide default locale only; the shared
// MIME database's own file for the type holds every language's comment.
QString turkce_aciklama(const QMimeType& tur) {
    QFile dosya(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                       QStringLiteral("mime/") + tur.name() + QStringLiteral(".xml")));
    if (!dosya.fileName().isEmpty() && dosya.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&dosya);
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
            if (xml.isStartElement() && xml.name() == QLatin1String("comment") &&
                xml.attributes().value(QLatin1String("xml:lang")) == QLatin1String("tr"))
                return xml.readElementText();
    }
    return tur.comment().isEmpty() ? tur.name() : tur.comment();
}

// The dialog's list as QFileSystemModel gives it, but with sizes, dates and kinds of files in
// Turkish: the model writes the first two in the system's locale and the kinds in the default
// one. Folders' kinds come from Qt's translations.
class TurkceDosyaListesi : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indeks, int rol) const override {
        const auto* model = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rol != Qt::DisplayRole || !model) return QIdentityProxyModel::data(indeks, rol);
        const QModelIndex k = mapToSource(indeks);
        switch (indeks.column()) {
        case 1:
            if (!model->isDir(k)) return turkce_.formattedDataSize(model->size(k));
            break;
        case 2:
            if (const QFileInfo bilgi = model->fileInfo(k); bilgi.isFile()) return tur(bilgi);
            break;
        case 3: return turkce_.toString(model->lastModified(k), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(indeks, rol);
    }

private:
    // Cached per file: telling a file's type may read its first bytes, and the list asks on
    // every repaint.
    QString tur(const QFileInfo& bilgi) const {
        const QString yol = bilgi.absoluteFilePath();
        auto bulunan = turler_.constFind(yol);
        if (bulunan != turler_.cend()) return *bulunan;
        const QMimeType tur = QMimeDatabase().mimeTypeForFile(bilgi);
        auto aciklama = aciklamalar_.constFind(tur.name());
        if (aciklama == aciklamalar_.cend()) aciklama = aciklamalar_.insert(tur.name(), turkce_aciklama(tur));
        turler_.insert(yol, *aciklama);
        return *aciklama;
    }

    const QLocale turkce_{QLocale::Turkish, QLocale::Turkey};
    mutable QHash<QString, QString> turler_;
    mutable QHash<QString, QString> aciklamalar_;
};

}  // namespace

QString resim_secici(QWidget* ebeveyn, const QString& baslik, const QString& filtre) {
    QFileDialog diyalog(ebeveyn, baslik, QString(), filtre);
    diyalog.setOption(QFileDialog::DontUseNativeDialog);
    diyalog.setFileMode(QFileDialog::ExistingFile);
    diyalog.setProxyModel(new TurkceDosyaListesi(&diyalog));
    // The column of kinds is sized for short English words: "PNG görüntüsü" would be cut.
    if (auto* liste = diyalog.findChild<QTreeView*>(QStringLiteral("treeView")))
        liste->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    if (diyalog.exec() != QDialog::Accepted) return {};
    return diyalog.selectedFiles().value(0);
}
