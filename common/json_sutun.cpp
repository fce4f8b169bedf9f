/*
 * Writes Json values by hand into one fixed ASCII layout, recursing through arrays and objects,
 * and reads text back with the library's parser. Parser errors are turned into std::runtime_error.
 * Object keys keep insertion order both ways because Json is ordered_json.
 */
#include "common/json_sutun.h"

#include "common/sayilar.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

void kacisli_yaz(std::string& cikti, char32_t kod) {
    char tampon[8];
    // The code is always one UTF-16 unit here, so four lower-case hex digits fit. Six characters
    // plus the terminator fit in 8 bytes.
    std::snprintf(tampon, sizeof tampon, "\\u%04x", static_cast<unsigned>(kod));
    cikti += tampon;
}

void metin_yaz(std::string& cikti, const std::string& utf8) {
    cikti.push_back('"');
    const QString s = QString::fromStdString(utf8);
    // QString is UTF-16: characters beyond the basic plane already come as surrogate pairs.
    for (QChar c : s) {
        const char16_t u = c.unicode();
        switch (u) {
            case '"': cikti += "\\\""; break;
            case '\\': cikti += "\\\\"; break;
            case '\n': cikti += "\\n"; break;
            case '\r': cikti += "\\r"; break;
            case '\t': cikti += "\\t"; break;
            case '\b': cikti += "\\b"; break;
            case '\f': cikti += "\\f"; break;
            default:
                // Only printable ASCII is copied as is. Other control characters, DEL and all
                // non-ASCII units are escaped.
                if (u >= 0x20 && u <= 0x7e)
                    cikti.push_back(static_cast<char>(u));
                else
                    kacisli_yaz(cikti, u);
        }
    }
    cikti.push_back('"');
}

void yaz(std::string& cikti, const Json& d) {
    switch (d.type()) {
        case Json::value_t::null: cikti += "null"; break;
        case Json::value_t::boolean: cikti += d.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: cikti += std::to_string(d.get<long long>()); break;
        case Json::value_t::number_unsigned: cikti += std::to_string(d.get<unsigned long long>()); break;
        case Json::value_t::number_float: {
            const double x = d.get<double>();
            // Non-finite values are written as the bare words NaN, Infinity and -Infinity; finite
            // ones go through kisa_yaz.
            if (std::isnan(x))
                cikti += "NaN";
            else if (std::isinf(x))
                cikti += x > 0 ? "Infinity" : "-Infinity";
            else
                cikti += kisa_yaz(x).toStdString();
            break;
        }
        case Json::value_t::string: metin_yaz(cikti, d.get_ref<const std::string&>()); break;
        case Json::value_t::array: {
            cikti.push_back('[');
            bool ilk = true;
            for (const auto& o : d) {
                if (!ilk) cikti += ", ";
                ilk = false;
                yaz(cikti, o);
            }
            cikti.push_back(']');
            break;
        }
        case Json::value_t::object: {
            cikti.push_back('{');
            bool ilk = true;
            for (auto it = d.begin(); it != d.end(); ++it) {
                if (!ilk) cikti += ", ";
                ilk = false;
                metin_yaz(cikti, it.key());
                cikti += ": ";
                yaz(cikti, it.value());
            }
            cikti.push_back('}');
            break;
        }
        // Remaining kinds, such as binary or discarded values, are written as null.
        default: cikti += "null"; break;
    }
}

}  // namespace

QString json_yaz(const Json& deger) {
    std::string s;
    yaz(s, deger);
    // The output holds only ASCII bytes, so decoding it as Latin-1 is exact.
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

Json json_oku(const QString& metin) {
    try {
        return Json::parse(metin.toStdString());
    } catch (const Json::exception& e) {
        throw std::runtime_error(e.what());
    }
}

QString json_metni(const Json& deger) {
    // The message includes the value's dump so the offending kind is visible.
    if (!deger.is_string()) throw std::runtime_error("JSON value is not a text: " + deger.dump());
    return QString::fromStdString(deger.get<std::string>());
}
