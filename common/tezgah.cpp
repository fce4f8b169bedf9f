#include "common/tezgah.h"

#include "common/ana_pencere.h"
#include "common/gorunum.h"

#include <QWindow>

Tezgah::Tezgah(AnaPencere* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), master(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    arka_plan_uygula(this, PENCERE_ARKA_PLANI);
}

Tezgah::~Tezgah() = default;

void Tezgah::withdraw() { hide(); }

void Tezgah::destroy() {
    hide();
    delete this;
}

void Tezgah::geometry(int genislik, int yukseklik) { resize(genislik, yukseklik); }

void Tezgah::ust_katman(bool acik) {
    const Qt::WindowFlags bayraklar = acik ? (windowFlags() | Qt::WindowStaysOnTopHint)
                                           : (windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (bayraklar == windowFlags()) return;
    // setWindowFlags would re-create a shown window, which the window manager then places anew.
    // Changed on the native window in place, it keeps its identity, position and size.
    overrideWindowFlags(bayraklar);
    if (QWindow* w = windowHandle()) w->setFlags(bayraklar);
}
