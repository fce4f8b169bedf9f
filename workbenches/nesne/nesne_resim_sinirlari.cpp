/*
 * Builds the three ResimHatasi reports, each ending with the path in single quotes.
 */
#include "workbenches/nesne/nesne_resim_sinirlari.h"

namespace {

QString alinti(const QString& yol) { return QLatin1Char('\'') + yol + QLatin1Char('\''); }

}  // namespace

ResimHatasi okunamayan_resim(const QString& yol) {
    return ResimHatasi(("cannot identify image file " + alinti(yol)).toStdString());
}

// The size is the one the file's bytes claimed, width first.
ResimHatasi cok_buyuk_resim(const QString& yol, QSize boyut) {
    return ResimHatasi(("picture too large to load (" + QString::number(boyut.width()) + " x " +
                        QString::number(boyut.height()) + " pixels): " + alinti(yol))
                           .toStdString());
}

ResimHatasi klasor_resmi(const QString& yol) {
    return ResimHatasi(("[Errno 21] Is a directory: " + alinti(yol)).toStdString());
}
