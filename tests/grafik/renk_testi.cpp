/*
 * Checks that grafik::renk turns hex codes and CSS colour names into colours, that its second
 * argument multiplies the alpha, and that unknown names or malformed hex throw
 * std::invalid_argument.
 */
#include "common/grafik/renk.h"

#include <gtest/gtest.h>

#include <stdexcept>

using grafik::renk;

TEST(Renk, OnaltiliVeCssAdlari) {
    EXPECT_EQ(renk("#099369"), QColor(0x09, 0x93, 0x69));
    EXPECT_EQ(renk("#2ecc71"), QColor(0x2e, 0xcc, 0x71));
    EXPECT_EQ(renk("#D3D3D3"), QColor(0xd3, 0xd3, 0xd3));
    EXPECT_EQ(renk("red"), QColor(255, 0, 0));
    EXPECT_EQ(renk("white"), QColor(255, 255, 255));
    EXPECT_EQ(renk("black"), QColor(0, 0, 0));
    EXPECT_EQ(renk("gray"), QColor(128, 128, 128));
    EXPECT_EQ(renk("blue"), QColor(0, 0, 255));
    // Names match whatever their case, and CSS green has 128 in its green channel, not 255.
    EXPECT_EQ(renk("Green"), QColor(0, 128, 0));
    // With eight hex digits the last two give the alpha.
    EXPECT_EQ(renk("#ff000080").alpha(), 0x80);
    EXPECT_EQ(renk("none").alpha(), 0);
}

TEST(Renk, AlfaCarpilir) {
    // Gray is opaque, so multiplying by 0.5 leaves alpha at half while red stays 128.
    const QColor c = renk("gray", 0.5);
    EXPECT_EQ(c.red(), 128);
    EXPECT_NEAR(c.alphaF(), 0.5, 0.01);
}

TEST(Renk, BilinmeyenRenkHata) {
    EXPECT_THROW(renk("griimsi"), std::invalid_argument);
    EXPECT_THROW(renk("#12345"), std::invalid_argument);
    EXPECT_THROW(renk("#xyzxyz"), std::invalid_argument);
}
