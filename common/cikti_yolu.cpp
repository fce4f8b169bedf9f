/*
 * Picks a free worksheet path inside the output folder, creating the folder first when it is
 * missing, and writes data to that path through butun_yaz. Every DosyaHatasi becomes a CiktiHatasi
 * carrying the errno, the system text and the path. Names come from one process-wide clock
 * function that cikti_saatini_ayarla swaps out; while it is empty, the local time is used.
 */
#include "common/cikti_yolu.h"

#include "common/dosya_yazimi.h"

#include <QFileInfo>
#include <QTime>

#include <cerrno>
#include <utility>

namespace {
CiktiSaati& saat() {
    static CiktiSaati s;
    return s;
}

// "[Errno 28] No space left on device: 'Çıktılar/Siklik_Tablo_093015.pdf'"
CiktiHatasi cikti_hatasi(const DosyaHatasi& h, const QString& yol) {
    return CiktiHatasi(
        (QStringLiteral("[Errno %1] ").arg(h.no) + h.metin + QStringLiteral(": '") + yol + QLatin1Char('\'')).toStdString());
}
}  // namespace

CiktiSaati cikti_saatini_ayarla(CiktiSaati yeni) { return std::exchange(saat(), std::move(yeni)); }

CiktiDosyasi cikti_yolu_hazirla(const QString& onek) {
    const QFileInfo klasor(CIKTI_KLASORU);
    // A plain file that already bears the folder's name is reported as EEXIST, and no attempt is
    // made to create the folder.
    if (klasor.exists() && !klasor.isDir()) throw cikti_hatasi(dosya_hatasi(EEXIST), CIKTI_KLASORU);
    if (!klasor.exists()) {
        if (const auto hata = klasor_olustur(CIKTI_KLASORU)) throw cikti_hatasi(*hata, CIKTI_KLASORU);
    }

    const QTime zaman = saat() ? saat()() : QTime::currentTime();
    const QString kok = onek + zaman.toString(QStringLiteral("HHmmss"));
    QString ad = kok + QStringLiteral(".pdf");
    // Example: at 09:30:15 with Siklik_Tablo_093015.pdf already taken, the loop tries
    // Siklik_Tablo_093015_2.pdf, then _3, and stops at the first name that does not exist.
    for (int n = 2; QFileInfo::exists(CIKTI_KLASORU + QLatin1Char('/') + ad); ++n)
        ad = kok + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf");
    return {CIKTI_KLASORU + QLatin1Char('/') + ad, ad};
}

void dosyaya_yaz(const QString& yol, const QByteArray& veri) {
    if (const auto hata = butun_yaz(yol, veri)) throw cikti_hatasi(*hata, yol);
}
