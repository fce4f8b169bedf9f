#include "common/sayilar.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// Drops single underscores between digits; anything else with an underscore is no number.
bool alt_cizgileri_at(const std::string& girdi, std::string& cikti) {
    cikti.clear();
    for (std::size_t i = 0; i < girdi.size(); ++i) {
        const char c = girdi[i];
        if (c == '_') {
            const bool onceki = i > 0 && std::isdigit(static_cast<unsigned char>(girdi[i - 1]));
            const bool sonraki = i + 1 < girdi.size() && std::isdigit(static_cast<unsigned char>(girdi[i + 1]));
            if (!onceki || !sonraki) return false;
            continue;
        }
        cikti.push_back(c);
    }
    return true;
}

std::string kirp(const QString& metin) {
    const QString t = metin.trimmed();
    // Only ASCII can be a number here; anything else is rejected by the callers' parsers.
    for (QChar c : t)
        if (c.unicode() > 127) return std::string("\x01");
    return t.toStdString();
}

}  // namespace

std::optional<double> ondalik_oku(const QString& metin) {
    std::string s;
    if (!alt_cizgileri_at(kirp(metin), s) || s.empty()) return std::nullopt;
    std::size_t i = 0;
    bool eksi = false;
    if (s[0] == '+' || s[0] == '-') {
        eksi = s[0] == '-';
        i = 1;
    }
    std::string govde = s.substr(i);
    std::string kucuk;
    for (char c : govde) kucuk.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (kucuk == "inf" || kucuk == "infinity")
        return eksi ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (kucuk == "nan") return std::numeric_limits<double>::quiet_NaN();

    // digits [. digits] [e [sign] digits], at least one digit in the mantissa
    std::size_t j = 0;
    std::size_t rakam = 0;
    while (j < govde.size() && std::isdigit(static_cast<unsigned char>(govde[j]))) ++j, ++rakam;
    if (j < govde.size() && govde[j] == '.') {
        ++j;
        while (j < govde.size() && std::isdigit(static_cast<unsigned char>(govde[j]))) ++j, ++rakam;
    }
    if (rakam == 0) return std::nullopt;
    if (j < govde.size() && (govde[j] == 'e' || govde[j] == 'E')) {
        ++j;
        if (j < govde.size() && (govde[j] == '+' || govde[j] == '-')) ++j;
        std::size_t us = 0;
        while (j < govde.size() && std::isdigit(static_cast<unsigned char>(govde[j]))) ++j, ++us;
        if (us == 0) return std::nullopt;
    }
    if (j != govde.size()) return std::nullopt;

    double deger = 0;
    auto [p, ec] = std::from_chars(govde.data(), govde.data() + govde.size(), deger);
    if (ec == std::errc::result_out_of_range) {
        // Overflow reads as infinite, underflow as zero: decide by the decimal magnitude.
        long long buyukluk = 0;
        std::size_t k = 0;
        while (k < govde.size() && govde[k] == '0') ++k;
        while (k < govde.size() && std::isdigit(static_cast<unsigned char>(govde[k]))) ++k, ++buyukluk;
        const std::size_t e = kucuk.find('e');
        if (e != std::string::npos) {
            const std::string ust = kucuk.substr(e + 1);
            const bool ust_eksi = !ust.empty() && ust[0] == '-';
            std::string ust_rakam = ust.substr((!ust.empty() && (ust[0] == '-' || ust[0] == '+')) ? 1 : 0);
            while (ust_rakam.size() > 1 && ust_rakam[0] == '0') ust_rakam.erase(0, 1);
            const long long ust_deger = ust_rakam.size() > 15 ? 1000000000000000LL : std::stoll(ust_rakam);
            buyukluk += ust_eksi ? -ust_deger : ust_deger;
        }
        deger = buyukluk > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || p != govde.data() + govde.size()) {
        return std::nullopt;
    }
    return eksi ? -deger : deger;
}

std::optional<long long> tam_sayi_oku(const QString& metin) {
    std::string s;
    if (!alt_cizgileri_at(kirp(metin), s) || s.empty()) return std::nullopt;
    std::size_t i = 0;
    bool eksi = false;
    if (s[0] == '+' || s[0] == '-') {
        eksi = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return std::nullopt;
    long long deger = 0;
    bool tasti = false;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        const int d = s[i] - '0';
        if (deger > (std::numeric_limits<long long>::max() - d) / 10)
            tasti = true;
        else
            deger = deger * 10 + d;
    }
    if (tasti) return eksi ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return eksi ? -deger : deger;
}

long long sifira_dogru_kes(double deger) {
    if (std::isnan(deger)) throw SayiHatasi("cannot convert float NaN to integer");
    if (std::isinf(deger)) throw SayiHatasi("cannot convert float infinity to integer");
    const double t = std::trunc(deger);
    if (t >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (t <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(t);
}

QString kisa_yaz(double deger) {
    if (std::isnan(deger)) return QStringLiteral("nan");
    if (std::isinf(deger)) return deger > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Shortest round-trip digits, then the layout of the classic repr: plain notation for
    // exponents from -4 to 15, otherwise d.ddde+XX with at least two exponent digits.
    char tampon[64];
    auto [son, ec] = std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::scientific);
    (void)ec;
    std::string bilimsel(tampon, son);
    const auto e = bilimsel.find('e');
    std::string mantis = bilimsel.substr(0, e);
    const int us = std::stoi(bilimsel.substr(e + 1));
    bool eksi = false;
    if (!mantis.empty() && mantis[0] == '-') {
        eksi = true;
        mantis.erase(0, 1);
    }
    std::string rakamlar;
    for (char c : mantis)
        if (c != '.') rakamlar.push_back(c);
    std::string sonuc;
    if (us >= -5 + 1 && us < 16) {
        if (us >= 0) {
            if (static_cast<int>(rakamlar.size()) <= us + 1) {
                sonuc = rakamlar + std::string(us + 1 - rakamlar.size(), '0') + ".0";
            } else {
                sonuc = rakamlar.substr(0, us + 1) + "." + rakamlar.substr(us + 1);
            }
        } else {
            sonuc = "0." + std::string(-us - 1, '0') + rakamlar;
        }
    } else {
        sonuc = rakamlar.substr(0, 1);
        if (rakamlar.size() > 1) sonuc += "." + rakamlar.substr(1);
        char ust[16];
        std::snprintf(ust, sizeof ust, "e%c%02d", us < 0 ? '-' : '+', us < 0 ? -us : us);
        sonuc += ust;
    }
    if (eksi) sonuc.insert(0, "-");
    return QString::fromStdString(sonuc);
}

QString sayi_yaz(double deger) {
    if (std::isfinite(deger) && deger == std::trunc(deger) && std::fabs(deger) < 1e16) {
        return QString::number(static_cast<long long>(deger));
    }
    return kisa_yaz(deger);
}
