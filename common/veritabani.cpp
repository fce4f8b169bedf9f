/*
 * Wraps a SQLite connection, its prepared statements and a write transaction, and turns every
 * SQLite failure into a `VeritabaniHatasi` carrying SQLite's message. A `Sorgu` is prepared on the
 * connection, takes its values, then is stepped row by row and read column by column; `tek_satir`
 * runs that sequence for a single row. An `Islem` opens a transaction on construction and rolls it
 * back on destruction unless `onayla` committed it first.
 */
#include "common/veritabani.h"

#include <sqlite3.h>

Veritabani::Veritabani(const QString& yol) {
    const QByteArray ad = yol.toUtf8();
    // SQLite may hand back a handle even when opening fails, so the handle is read for its message
    // before being closed.
    const int rc = sqlite3_open_v2(ad.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string mesaj = db_ ? sqlite3_errmsg(db_) : "unable to open database file";
        // Closing a null handle does nothing, so this also covers opening that failed without any
        // handle.
        sqlite3_close(db_);
        db_ = nullptr;
        throw VeritabaniHatasi(mesaj);
    }
    // Without a busy timeout, a statement meeting another process's lock fails at once instead of
    // waiting.
    sqlite3_busy_timeout(db_, BEKLEME_MS);
}

Veritabani::~Veritabani() { sqlite3_close_v2(db_); }

void Veritabani::hata() const { throw VeritabaniHatasi(sqlite3_errmsg(db_)); }

void Veritabani::calistir(const QString& sql) {
    char* mesaj = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &mesaj) != SQLITE_OK) {
        // `sqlite3_exec` sets its own message on most errors; the connection's message stands in
        // when it does not.
        const std::string m = mesaj ? mesaj : sqlite3_errmsg(db_);
        sqlite3_free(mesaj);
        throw VeritabaniHatasi(m);
    }
}

Sorgu Veritabani::hazirla(const QString& sql) { return Sorgu(db_, sql); }

QVariantList Veritabani::tek_satir(const QString& sql, const QVariantList& degerler) {
    Sorgu s(db_, sql);
    s.bagla_hepsi(degerler);
    // The statement is finalised when `s` goes out of scope, so rows after the first are never
    // read.
    return s.adim() ? s.satir() : QVariantList{};
}

Sorgu::Sorgu(sqlite3* db, const QString& sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st_, nullptr) != SQLITE_OK)
        throw VeritabaniHatasi(sqlite3_errmsg(db_));
}

Sorgu::~Sorgu() { sqlite3_finalize(st_); }

// The moved-from statement is nulled, so finalising it in its destructor does nothing.
Sorgu::Sorgu(Sorgu&& o) noexcept : db_(o.db_), st_(o.st_) { o.st_ = nullptr; }

Sorgu& Sorgu::bagla(int sira, const QVariant& deger) {
    int rc = SQLITE_OK;
    if (!deger.isValid() || deger.isNull()) {
        rc = sqlite3_bind_null(st_, sira);
    } else {
        switch (deger.typeId()) {
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(st_, sira, deger.toDouble()); break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            // Booleans are stored as the integers 0 and 1.
            case QMetaType::Bool: rc = sqlite3_bind_int64(st_, sira, deger.toLongLong()); break;
            // Any other type, a QString included, is bound as its string form.
            default: {
                const QByteArray b = deger.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `b` is
                // destroyed at the end of this block.
                rc = sqlite3_bind_text(st_, sira, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
        }
    }
    if (rc != SQLITE_OK) throw VeritabaniHatasi(sqlite3_errmsg(db_));
    return *this;
}

Sorgu& Sorgu::bagla_hepsi(const QVariantList& degerler) {
    for (int i = 0; i < degerler.size(); ++i) bagla(i + 1, degerler[i]);
    return *this;
}

bool Sorgu::adim() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw VeritabaniHatasi(sqlite3_errmsg(db_));
}

int Sorgu::sutun_sayisi() const { return sqlite3_column_count(st_); }

QVariant Sorgu::sutun(int i) const {
    switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER: return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st_, i));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st_, i));
        case SQLITE_NULL: return QVariant();
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st_, i)), sqlite3_column_bytes(st_, i)));
        // SQLITE_TEXT ends up here, read with its byte length rather than up to a terminating
        // zero.
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)),
                                              sqlite3_column_bytes(st_, i)));
    }
}

QVariantList Sorgu::satir() const {
    QVariantList l;
    for (int i = 0; i < sutun_sayisi(); ++i) l << sutun(i);
    return l;
}

// IMMEDIATE takes the write lock as soon as the transaction starts, so a save either gets the lock
// here or fails before writing anything.
Islem::Islem(Veritabani& db) : db_(db) { db_.calistir(QStringLiteral("BEGIN IMMEDIATE")); }

Islem::~Islem() {
    if (!bitti_) {
        // A destructor must not throw, so a failed rollback is swallowed.
        try {
            db_.calistir(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
    }
}

void Islem::onayla() {
    db_.calistir(QStringLiteral("COMMIT"));
    bitti_ = true;
}
