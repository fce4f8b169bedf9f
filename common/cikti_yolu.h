#pragma once

#include <QString>
#include <QTime>

#include <functional>
#include <stdexcept>

// Where a worksheet goes: "Çıktılar/<prefix><HHMMSS>.pdf" in the working directory.
inline const QString CIKTI_KLASORU = QStringLiteral("Çıktılar");

struct CiktiDosyasi {
    QString yol;  // relative path, "Çıktılar/Sutun_Grafik_142501.pdf"
    QString ad;   // file name alone, "Sutun_Grafik_142501.pdf"
};

class CiktiHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The time of day worksheets are named after: the local clock. A test sets a fixed one so that a
// name it took beforehand is the name asked for; an empty function brings the local clock back.
// Returns the clock it replaces.
using CiktiSaati = std::function<QTime()>;
CiktiSaati cikti_saatini_ayarla(CiktiSaati saat);

// Creates the folder when missing and picks the name. A name already taken is never
// overwritten: "_2", "_3", ... go before ".pdf". Raises CiktiHatasi when the folder cannot be
// made (e.g. "Çıktılar" exists as a file).
CiktiDosyasi cikti_yolu_hazirla(const QString& onek);

// Writes `veri` to `yol` in one piece: a partial file never stays behind. Raises CiktiHatasi.
void dosyaya_yaz(const QString& yol, const QByteArray& veri);
