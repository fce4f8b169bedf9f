#include "common/json_sutun.h"

#include <gtest/gtest.h>

TEST(JsonSutunu, TurkceHarflerKucukHexKacisiyla) {
    Json j = Json::object();
    j["başlık"] = json_metin(QStringLiteral("Çiğ Öğün Şişe ıİ"));
    EXPECT_EQ(json_yaz(j).toStdString(),
              R"({"ba\u015fl\u0131k": "\u00c7i\u011f \u00d6\u011f\u00fcn \u015ei\u015fe \u0131\u0130"})");
}

TEST(JsonSutunu, TemelDuzlemDisiVekilCiftiyle) {
    EXPECT_EQ(json_yaz(json_metin(QStringLiteral("a😀b"))).toStdString(), R"("a\ud83d\ude00b")");
}

TEST(JsonSutunu, TirnakTersBoluVeDenetimKarakterleri) {
    const QString s = QStringLiteral("\"q\" \\ \n\r\t\b\f") + QChar(0x01) + QChar(0x7f) + QStringLiteral("<&>");
    EXPECT_EQ(json_yaz(json_metin(s)).toStdString(), R"("\"q\" \\ \n\r\t\b\f\u0001\u007f<&>")");
}

TEST(JsonSutunu, AyiricilarVeSiraKorunur) {
    Json j = Json::object();
    // The expected text has "z" before "a", so keys are not sorted.
    j["z"] = Json::array({json_metin("3"), json_metin(""), 2.5, 4, nullptr, true});
    j["a"] = Json::object();
    j["m"] = Json::array();
    EXPECT_EQ(json_yaz(j).toStdString(), R"({"z": ["3", "", 2.5, 4, null, true], "a": {}, "m": []})");
}

TEST(JsonSutunu, YazilanGeriOkununcaAyniMetin) {
    const QString s = QStringLiteral("Öğrenci \"Sayısı\" 😀 \n son");
    Json j = Json::object();
    j["k"] = json_metin(s);
    const Json geri = json_oku(json_yaz(j));
    EXPECT_EQ(json_metni(geri["k"]), s);
    EXPECT_EQ(geri.begin().key(), "k");
}

TEST(JsonSutunu, BozukMetinHataVerir) {
    EXPECT_THROW(json_oku(QStringLiteral("{\"a\": ")), std::runtime_error);
    // json_metni refuses a value that is not a string instead of converting it.
    EXPECT_THROW(json_metni(Json(3)), std::runtime_error);
}
