/*
 * Tests how an error is named and reported. hata_turu gives the class name without its namespace,
 * though template arguments stay fully qualified. komut_calistir runs a callback, returns false
 * when it throws, and writes a two-line report per failure: a fixed header, then the kind and
 * message.
 */
#include "common/komut.h"
#include "common/veritabani.h"
#include "tests/destek/gecici_dizin.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace deneme::ic {
// Nested in a namespace so the test shows the namespace is dropped from the reported name.
struct OzelHata : std::runtime_error {
    using std::runtime_error::runtime_error;
};
template <typename T>
struct SablonHata : std::logic_error {
    using std::logic_error::logic_error;
};
}  // namespace deneme::ic

namespace {

// The kind of an error is printed as a reader knows the class, never in the compiler's encoding.
TEST(HataTuru, SadeSinifAdi) {
    EXPECT_EQ(hata_turu(std::runtime_error("x")), "runtime_error");
    EXPECT_EQ(hata_turu(std::out_of_range("x")), "out_of_range");
    EXPECT_EQ(hata_turu(VeritabaniHatasi("x")), "VeritabaniHatasi");
    EXPECT_EQ(hata_turu(deneme::ic::OzelHata("x")), "OzelHata");
    // Only the outer class loses its namespace; the argument inside the angle brackets keeps
    // deneme::ic::.
    EXPECT_EQ(hata_turu(deneme::ic::SablonHata<deneme::ic::OzelHata>("x")), "SablonHata<deneme::ic::OzelHata>");
}

TEST(HataTuru, GeriCagirmaRaporu) {
    CiktiYakala hata(true);
    EXPECT_FALSE(komut_calistir([] { throw VeritabaniHatasi("no such table: SutunGrafik"); }));
    EXPECT_FALSE(komut_calistir([] { throw std::runtime_error("bozuk"); }));
    // Reports from the two calls appear in call order, each with its own header line.
    EXPECT_EQ(hata.al(),
              "Exception in callback\nVeritabaniHatasi: no such table: SutunGrafik\n"
              "Exception in callback\nruntime_error: bozuk\n");
}

}  // namespace
