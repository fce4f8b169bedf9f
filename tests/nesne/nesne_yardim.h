#pragma once

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/grafik_db.h"
#include "tests/destek/gecici_dizin.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

// Test messages print texts as UTF-8.
inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* o) { *o << '"' << s.toStdString() << '"'; }

// A picture chart window over a bare main window, in a fresh working directory with its own
// chart store; the file dialog answers from `secilecek` instead of opening.
class NesneTesti : public GeciciDizinTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the labels and builds the rows.
    void satirlari_kur(const QString& etiketler, const QString& birim = QStringLiteral("1"));
    QLineEdit* adet(const QString& isim);
    // Chooses `yol` for `isim` through resim_sec.
    void resim_sec(const QString& isim, const QString& yol);
    // Row widgets of the data panel, top to bottom.
    QList<QWidget*> satirlar() const;

    AnaPencere* ana = nullptr;  // deleted with the other top-level windows
    QLabel* durum = nullptr;
    NesneGrafigiTezgahi* w = nullptr;
    QString secilecek;
};

// Picture files made by the tests.
QImage seffaf_resim(int genislik, int yukseklik);  // alpha 0 on the left half, 255 elsewhere
QImage opak_resim(int genislik, int yukseklik);

// What `is` came to in a child process: its text (the report of what it raised), whether a signal
// ended the child instead, and how far the child's peak resident memory (VmHWM) rose above what it
// had when it started, in MiB. Measured on the process, whatever the code itself counts.
struct CocukSonucu {
    std::string metin;
    bool sinyalle_bitti = false;
    double tepe_artisi_mib = 0;
};
CocukSonucu cocukta_calistir(const std::function<std::string()>& is);
// A field of /proc/self/status in KiB (VmHWM, VmSize); -1 where there is none.
long long durum_kib(const char* alan);

// A FIFO at `yol` whose writer waits for each reader: whenever something opens it for reading,
// the writer gets in, writes a few bytes and closes, so that no reader waits for ever.
// acilis() counts the openings, once the writer has been stopped.
class BoruYazari {
public:
    explicit BoruYazari(const QString& yol);
    ~BoruYazari();
    bool kuruldu() const { return kuruldu_; }
    int acilis();

private:
    void durdur();

    std::string yol_;
    bool kuruldu_ = false;
    std::atomic<bool> dur_{false};
    std::atomic<int> acilis_{0};
    std::thread yazici_;
};
