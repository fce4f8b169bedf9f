#include "common/cikti_yolu.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

#include <utility>

namespace {
CiktiSaati& saat() {
    static CiktiSaati s;
    return s;
}
}  // namespace

CiktiSaati cikti_saatini_ayarla(CiktiSaati yeni) { return std::exchange(saat(), std::move(yeni)); }

CiktiDosyasi cikti_yolu_hazirla(const QString& onek) {
    const QFileInfo klasor(CIKTI_KLASORU);
    if (klasor.exists() && !klasor.isDir())
        throw CiktiHatasi(("[Errno 17] File exists: '" + CIKTI_KLASORU + "'").toStdString());
    if (!klasor.exists() && !QDir().mkdir(CIKTI_KLASORU))
        throw CiktiHatasi(("[Errno 13] Permission denied: '" + CIKTI_KLASORU + "'").toStdString());

    const QTime zaman = saat() ? saat()() : QTime::currentTime();
    const QString kok = onek + zaman.toString(QStringLiteral("HHmmss"));
    QString ad = kok + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(CIKTI_KLASORU + QLatin1Char('/') + ad); ++n)
        ad = kok + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf");
    return {CIKTI_KLASORU + QLatin1Char('/') + ad, ad};
}

void dosyaya_yaz(const QString& yol, const QByteArray& veri) {
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.commit())
        throw CiktiHatasi(("[Errno 13] " + f.errorString() + ": '" + yol + "'").toStdString());
}
