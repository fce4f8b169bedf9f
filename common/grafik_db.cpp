/*
 * Keeps one connection that creates the chart record table on construction. It stores rows stamped
 * with the current time and reads back the newest row of a given kind.
 */
#include "common/grafik_db.h"

#include <QDateTime>

std::unique_ptr<GrafikDB> db_servis;

GrafikDB::GrafikDB() : conn(VERITABANI_DOSYASI) {
    conn.calistir(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS grafikler (id INTEGER PRIMARY KEY AUTOINCREMENT, tur TEXT, baslik TEXT, "
        "x_eksen TEXT, y_eksen TEXT, birim REAL, etiketler TEXT, detaylar TEXT, tarih TEXT)"));
}

void GrafikDB::kaydet(const QString& tur, const QString& baslik, const QString& x, const QString& y, double birim,
                      const QString& etiketler, const QString& detaylar) {
    // Local time to the minute; this zero-padded form sorts as text in time order.
    const QString tarih = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    conn.hazirla(QStringLiteral("INSERT INTO grafikler (tur, baslik, x_eksen, y_eksen, birim, etiketler, detaylar, "
                                "tarih) VALUES (?,?,?,?,?,?,?,?)"))
        .bagla_hepsi({tur, baslik, x, y, birim, etiketler, detaylar, tarih})
        .adim();
}

std::optional<QVariantList> GrafikDB::son_kaydi_getir(const QString& tur) {
    // AUTOINCREMENT ids only grow, so the highest id of the kind is the newest save.
    auto s = conn.hazirla(QStringLiteral("SELECT * FROM grafikler WHERE tur=? ORDER BY id DESC LIMIT 1"));
    s.bagla(1, tur);
    // No row of that kind gives nullopt.
    if (!s.adim()) return std::nullopt;
    return s.satir();
}
