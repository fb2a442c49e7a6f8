// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chyby.h"
#include "Umisteni.h"

#include <gtest/gtest.h>

#include <climits>

namespace trivalo {
namespace {

// Pins PolohaNaStred to half the difference of its arguments, cut toward zero: (1280 - 637) / 2 =
// 321. A difference that does not fit an int throws.
TEST(Umisteni, CentresTruncatingTowardZero) {
    EXPECT_EQ(PolohaNaStred(1280, 637), 321);
    EXPECT_EQ(PolohaNaStred(1024, 259), 382);
    EXPECT_EQ(PolohaNaStred(640, 643), -1);  // -3 div 2 is -1, not -2
    EXPECT_EQ(PolohaNaStred(100, 100), 0);
}

TEST(Umisteni, OverflowRaisesInsteadOfPlacingTheWindow) {
    EXPECT_THROW(PolohaNaStred(INT_MIN, 1), ChybaCelociselnehoPreteceni);
    EXPECT_THROW(PolohaNaStred(INT_MAX, -1), ChybaCelociselnehoPreteceni);
    // INT_MAX - 1 still fits, and since INT_MAX is odd, both halves are equal.
    EXPECT_EQ(PolohaNaStred(INT_MAX, 1), INT_MAX / 2);
}

}  // namespace
}  // namespace trivalo
