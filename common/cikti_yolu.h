#pragma once

#include <QString>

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

// Creates the folder when missing and picks the name. A name already taken is never
// overwritten: "_2", "_3", ... go before ".pdf". Raises CiktiHatasi when the folder cannot be
// made (e.g. "Çıktılar" exists as a file).
CiktiDosyasi cikti_yolu_hazirla(const QString& onek);

// Writes `veri` to `yol` in one piece: a partial file never stays behind. Raises CiktiHatasi.
void dosyaya_yaz(const QString& yol, const QByteArray& veri);
