#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// JSON text columns: written in one fixed format (ASCII only, "\uXXXX" in lower-case hex with
// surrogate pairs beyond the basic plane, ", " between items, ": " after keys, no indentation,
// keys in insertion order), read back keeping member order.
using Json = nlohmann::ordered_json;

QString json_yaz(const Json& deger);

// Raises std::runtime_error with the parser's message when the text is not JSON.
Json json_oku(const QString& metin);

inline Json json_metin(const QString& s) { return Json(s.toStdString()); }
// The text of a JSON string value; raises std::runtime_error for any other kind of value.
QString json_metni(const Json& deger);
