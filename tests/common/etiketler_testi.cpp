/*
 * Tests tag splitting and the ordered map behind it: text is split on commas only, each piece is
 * trimmed and empty pieces are dropped, and a key added twice keeps its first position but its
 * latest value.
 */
#include "common/etiketler.h"

#include <gtest/gtest.h>

TEST(Etiketler, VirgulleAyrilirKirpilirBoslarAtilir) {
    const std::pair<const char*, QStringList> durumlar[] = {
        {"  Elma ,Armut,, Çilek  ", {"Elma", "Armut", "Çilek"}},
        {"", {}},
        {" , ,, ", {}},
        {"Elma;Armut", {"Elma;Armut"}},
        {"Elma,elma", {"Elma", "elma"}},
        {"Kırmızı Elma, Yeşil  Elma", {"Kırmızı Elma", "Yeşil  Elma"}},
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(etiketleri_ayir(QString::fromUtf8(metin)), beklenen) << metin;
}

TEST(Etiketler, TekrarlananEtiketIlkYeriniSonKaydiniTutar) {
    SiraliSozluk<int> s;
    s.ekle("A", 1);
    s.ekle("B", 2);
    s.ekle("A", 3);
    EXPECT_EQ(s.anahtarlar(), (QStringList{"A", "B"}));
    EXPECT_EQ(*s.bul("A"), 3);
    // bul answers a key that was never added with a null pointer rather than throwing.
    EXPECT_EQ(s.bul("C"), nullptr);
}
