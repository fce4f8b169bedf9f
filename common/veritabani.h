#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// An error of SQLite, carrying SQLite's own message (e.g. "no such table: SutunGrafik").
class VeritabaniHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Sorgu;

// One SQLite connection (RAII). Opening creates the file when missing; every failure raises
// VeritabaniHatasi with SQLite's message.
class Veritabani {
public:
    explicit Veritabani(const QString& yol);
    ~Veritabani();
    Veritabani(const Veritabani&) = delete;
    Veritabani& operator=(const Veritabani&) = delete;

    void calistir(const QString& sql);
    Sorgu hazirla(const QString& sql);
    // Runs `sql` with the values bound in order; returns the first row, or an empty list.
    QVariantList tek_satir(const QString& sql, const QVariantList& degerler = {});

    sqlite3* ham() const { return db_; }

    // How long a statement waits for another process's lock before it gives up.
    static constexpr int BEKLEME_MS = 2000;

private:
    [[noreturn]] void hata() const;
    sqlite3* db_ = nullptr;
};

// A prepared statement. Values: QString (text), double, int/long long (integer), null QVariant.
class Sorgu {
public:
    Sorgu(sqlite3* db, const QString& sql);
    ~Sorgu();
    Sorgu(Sorgu&& o) noexcept;
    Sorgu(const Sorgu&) = delete;
    Sorgu& operator=(const Sorgu&) = delete;
    Sorgu& operator=(Sorgu&&) = delete;

    Sorgu& bagla(int sira, const QVariant& deger);  // 1-based, as SQLite counts
    Sorgu& bagla_hepsi(const QVariantList& degerler);
    // Steps once: true while a row is available.
    bool adim();
    int sutun_sayisi() const;
    // A column of the current row with SQLite's own type: qlonglong, double, QString or null.
    QVariant sutun(int i) const;
    QVariantList satir() const;

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// A transaction that rolls back unless committed: a failed save leaves the stored entry as it was.
class Islem {
public:
    explicit Islem(Veritabani& db);
    ~Islem();
    void onayla();

private:
    Veritabani& db_;
    bool bitti_ = false;
};
