#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class SutunGrafigiTezgahi;
class SiklikTablosuTezgahi;
class CeteleTablosuTezgahi;
class SekilGrafigiTezgahi;
class NesneGrafigiTezgahi;
class VelmoraUygulamasi;
class Tezgah;

namespace benchmark {
class State;
}

// What a teacher types for one entry: 8 labels, their counts, 12 questions.
namespace ornek {
QString etiketler();
QStringList adetler();
QStringList sorular();
}  // namespace ornek

// A fresh temporary working directory with its own chart store and a main window, as the program
// has after start-up; everything goes when it goes.
class CalismaOrtami {
public:
    CalismaOrtami();
    ~CalismaOrtami();
    CalismaOrtami(const CalismaOrtami&) = delete;
    CalismaOrtami& operator=(const CalismaOrtami&) = delete;

    VelmoraUygulamasi& ana() { return *ana_; }
    QString dizin() const { return dizin_.path(); }
    // A small picture (120 x 120 PNG) in the directory, made on first use; absolute path.
    QString resim();

    // Each window filled through its own entries and buttons' functions, not shown.
    SutunGrafigiTezgahi* sutun();
    SiklikTablosuTezgahi* siklik();
    CeteleTablosuTezgahi* cetele();
    SekilGrafigiTezgahi* sekil();
    NesneGrafigiTezgahi* nesne() { return nesne(resim()); }
    // The picture chart with the picture at `resim_yolu` for every label.
    NesneGrafigiTezgahi* nesne(const QString& resim_yolu);

    // Fills and saves one entry in every workbench, closing each window after.
    void bes_kaydi_sakla();
    // Deletes Çıktılar and the worksheets in it (between iterations).
    void ciktilari_sil();
    // Worksheets now in Çıktılar.
    QStringList ciktilar() const;

private:
    QTemporaryDir dizin_;
    QString onceki_;
    QString resim_;
    VelmoraUygulamasi* ana_ = nullptr;
};

// Times `pdf_olustur` of `p`, which must write one worksheet each time (the run stops with an error
// otherwise); the last worksheet's size and pages are the counters `pdf_kib` and `sayfa`.
void kagidi_olc(benchmark::State& state, CalismaOrtami& ortam, Tezgah* p);

// Memory of this process, in kibibytes (0 when it cannot be read).
namespace bellek {
long long vm_hwm_kib();  // peak resident size since start or the last reset
long long vm_rss_kib();
long long ru_maxrss_kib();
// Resets the peak to the current size (/proc/self/clear_refs "5"); false when not allowed.
bool tepeyi_sifirla();
}  // namespace bellek
