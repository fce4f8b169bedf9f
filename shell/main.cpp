#include "common/komut.h"
#include "shell/baslat.h"

#include <QApplication>

#include <exception>
#include <typeinfo>

namespace {

// Last safety net: an exception escaping any event handler is reported and the loop goes on.
class VelmoraUygulamaNesnesi : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* alici, QEvent* olay) override {
        try {
            return QApplication::notify(alici, olay);
        } catch (const std::exception& e) {
            geri_cagirma_hatasi_yaz(typeid(e).name(), e.what());
        } catch (...) {
            geri_cagirma_hatasi_yaz("unknown", "unknown error");
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    VelmoraUygulamaNesnesi uygulama(argc, argv);
    return program_calistir(uygulama);
}
