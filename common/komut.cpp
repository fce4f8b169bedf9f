/*
 * Runs a callback, catches whatever it throws, and reports the exception's short type name and
 * message on stderr, returning whether the call finished. satir_yaz writes one UTF-8 line to
 * stdout and flushes it.
 */
#include "common/komut.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

std::string hata_turu(const std::exception& e) {
    const char* ham = typeid(e).name();
    int durum = -1;
    // The demangled name is a malloc'd buffer, freed here with std::free. On any status other than
    // 0 the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> acik(abi::__cxa_demangle(ham, nullptr, nullptr, &durum), std::free);
    const std::string ad = durum == 0 && acik ? acik.get() : ham;
    // The last name at the outermost level: "a::b<c::d>::e" gives "e", "a::f<g::h>" gives "f<g::h>".
    std::size_t bas = 0;
    int derinlik = 0;
    // Depth counting skips "::" inside template arguments, so only separators at the outer level
    // move the start.
    for (std::size_t i = 0; i < ad.size(); ++i) {
        if (ad[i] == '<') ++derinlik;
        else if (ad[i] == '>') --derinlik;
        else if (derinlik == 0 && ad[i] == ':' && i + 1 < ad.size() && ad[i + 1] == ':') bas = i + 2;
    }
    return ad.substr(bas);
}

void geri_cagirma_hatasi_yaz(const std::string& tur, const std::string& mesaj) {
    std::fprintf(stderr, "Exception in callback\n%s: %s\n", tur.c_str(), mesaj.c_str());
    std::fflush(stderr);
}

bool komut_calistir(const std::function<void()>& komut) {
    try {
        komut();
        return true;
    } catch (const std::exception& e) {
        geri_cagirma_hatasi_yaz(hata_turu(e), e.what());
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
    // Flushing every line lets a reader on a pipe see each line as soon as it is written.
    std::fflush(stdout);
}
