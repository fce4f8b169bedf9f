#include "common/tezgah.h"

#include "common/ana_pencere.h"
#include "common/gorunum.h"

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
    const bool gorunur = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, acik);
    // Changing window flags hides a visible window; bring it back as it was.
    if (gorunur) show();
}
