#pragma once

#include "common/veritabani.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

// The shared store of chart records (table `grafikler`), used by the shape and picture
// workbenches. One connection for the program's lifetime; each save is committed at once.
class GrafikDB {
public:
    // Opens grafik_verileri.db in the working directory and creates `grafikler` when missing.
    GrafikDB();

    void kaydet(const QString& tur, const QString& baslik, const QString& x, const QString& y, double birim,
                const QString& etiketler, const QString& detaylar);
    // The newest row of kind `tur`: the nine columns in table order, as SQLite returns them.
    std::optional<QVariantList> son_kaydi_getir(const QString& tur);

    Veritabani conn;
};

inline const QString VERITABANI_DOSYASI = QStringLiteral("grafik_verileri.db");

// The one store, made at start-up before the main window.
extern std::unique_ptr<GrafikDB> db_servis;
