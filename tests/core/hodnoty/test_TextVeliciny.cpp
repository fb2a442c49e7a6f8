// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextVeliciny.h"

#include <gtest/gtest.h>

namespace trivalo {
namespace {

// Checks how exact fractions become display texts with a decimal comma, a unit prefix and a set
// number of significant digits. Q builds the fraction from text without reducing it, so write test
// fractions in lowest terms.
mpq_class Q(const char* text) { return mpq_class(text); }

TEST(TextVeliciny, PrefixesDigitsAndTheDecimalComma) {
    struct Pripad {
        const char* x;
        const char* jednotka;
        int platnych;
        const char* text;
    };
    const Pripad pripady[] = {
        {"33/10", "V", 6, "3,30000 V"},
        {"1/8000", "A", 6, "125,000 \u00B5A"},
        {"121/100000", "A", 3, "1,21 mA"},
        {"999999/1000", "W", 3, "1,00 kW"},  // rounds up into the next prefix
        {"4700", "\u03A9", 6, "4,70000 k\u03A9"},
        {"1/1000000000000", "W", 2, "1,0 pW"},
        {"1/1000000000000000", "W", 2, "0,0010 pW"},  // below the smallest prefix
        {"-5/2", "V", 2, "-2,5 V"},
        {"0", "V", 6, "0 V"},
        {"2500000000000", "\u03A9", 3, "2500 G\u03A9"},  // above the largest
    };
    // The prefix has to suit the rounded number: 999.999 W to three digits is 1000 W, hence "1,00
    // kW" and not "1000 W".
    for (const Pripad& p : pripady) EXPECT_EQ(TextVeliciny(Q(p.x), p.jednotka, p.platnych), p.text) << p.x;
}

TEST(TextVeliciny, NumbersAndDeviations) {
    EXPECT_EQ(TextCisla(Q("11/40"), 6), "0,275000");
    EXPECT_EQ(TextCisla(Q("1/3"), 3), "0,333");
    // Digits beyond the wanted ones become zeros before the point, and the half in 125 goes up.
    // Non-zero deviations carry a sign: 1/8000 is +0,0125 % or 125 ppm.
    EXPECT_EQ(TextCisla(Q("125"), 2), "130");
    EXPECT_EQ(TextCisla(Q("0"), 4), "0");
    EXPECT_EQ(TextProcent(Q("1/8000")), "+0,0125 %");
    EXPECT_EQ(TextPpm(Q("-1/8000")), "-125,000 ppm");
    EXPECT_EQ(TextProcent(Q("0")), "0 %");
    EXPECT_EQ(TextPpm(Q("0")), "0 ppm");
    EXPECT_EQ(SCarkou("1.5 and 2.25"), "1,5 and 2,25");
}

}  // namespace
}  // namespace trivalo
