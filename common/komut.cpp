#include "common/komut.h"

#include <cstdio>
#include <exception>
#include <typeinfo>

void geri_cagirma_hatasi_yaz(const std::string& tur, const std::string& mesaj) {
    std::fprintf(stderr, "Exception in callback\n%s: %s\n", tur.c_str(), mesaj.c_str());
    std::fflush(stderr);
}

bool komut_calistir(const std::function<void()>& komut) {
    try {
        komut();
        return true;
    } catch (const std::exception& e) {
        geri_cagirma_hatasi_yaz(typeid(e).name(), e.what());
    } catch (...) {
        geri_cagirma_hatasi_yaz("unknown", "unknown error");
    }
    return false;
}

#include <QString>

void satir_yaz(const QString& satir) {
    const QByteArray b = satir.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
