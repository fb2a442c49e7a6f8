// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chyby.h"
#include "Formatovani.h"
#include "Tabulky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trivalo {
namespace {

// Each value is the 6-byte real nearest to the decimal written.
struct PripadTextu {
    Pracovni v;
    const char* odpor;
    // FormatVysledek's text is one character wider than FormatOdpor's and keeps two decimals in
    // every row here, where FormatOdpor drops the decimals of 47 or 470.
    const char* vysledek;
};

TEST(Formatovani, ResistanceTextsOfTheWorkedValues) {
    // The number is padded to seven characters for FormatOdpor and eight for FormatVysledek; the
    // suffix comes after that width. M is the last suffix, so 9.99e9 stays 9990.0 M.
    const PripadTextu pripady[] = {
        {1, "    1.0", "    1.00"},
        {4.7L, "    4.7", "    4.70"},
        {47, "     47", "   47.00"},
        {470, "    470", "  470.00"},
        {4700, "    4.7 k", "    4.70 k"},
        {47000, "     47 k", "   47.00 k"},
        {470000, "    470 k", "  470.00 k"},
        {4700000, "    4.7 M", "    4.70 M"},
        {1000, "    1.0 k", "    1.00 k"},
        {10000, "     10 k", "   10.00 k"},
        {1000000, "    1.0 M", "    1.00 M"},
        {1938.75L, "    1.9 k", "    1.94 k"},
        {12345678, "   12.3 M", "   12.35 M"},
        {9990000000.0L, " 9990.0 M", " 9990.00 M"},
    };
    for (const auto& p : pripady) {
        const Real6 v = Real6::Uloz(p.v);
        EXPECT_EQ(FormatOdpor(v), p.odpor) << static_cast<double>(p.v);
        EXPECT_EQ(FormatVysledek(v), p.vysledek) << static_cast<double>(p.v);
    }
}

struct PripadJedenText {
    Pracovni v;
    const char* text;
};

TEST(Formatovani, ValuesNearARangeLimitKeepTheirRangesForm) {
    // The range is chosen before rounding. 9.96 is below 10, so it keeps one decimal and shows
    // 10.0, while 10 itself shows none; 999.5 becomes 1000 without turning into 1.0 k. 9.95 gives
    // 9.9 because the held value lies just under it.
    const PripadJedenText odpory[] = {
        {9.94L, "    9.9"},     {9.95L, "    9.9"},     {9.96L, "   10.0"},    {9.99L, "   10.0"},
        {10, "     10"},        {12.5L, "     13"},     {99.9L, "    100"},    {999.4L, "    999"},
        {999.5L, "   1000"},    {999.9L, "   1000"},    {9949, "    9.9 k"},   {9950, "    9.9 k"},
        {9999.4L, "   10.0 k"}, {9999.5L, "   10.0 k"}, {999499, "    999 k"}, {999500, "   1000 k"},
        {999999, "   1000 k"},  {0.04L, "    0.0"},     {0.05L, "    0.1"},
    };
    for (const auto& p : odpory) EXPECT_EQ(FormatOdpor(Real6::Uloz(p.v)), p.text) << static_cast<double>(p.v);

    // Neither decimal ending in 5 is held exactly: 9.995 is held slightly low and gives 9.99,
    // 999.995 slightly high and gives 1000.00.
    const PripadJedenText vysledky[] = {
        {999.994L, "  999.99"}, {999.995L, " 1000.00"}, {999.996L, " 1000.00"}, {999994, "  999.99 k"},
        {999995, " 1000.00 k"}, {999999, " 1000.00 k"}, {9.995L, "    9.99"},   {0, "    0.00"},
    };
    for (const auto& p : vysledky) EXPECT_EQ(FormatVysledek(Real6::Uloz(p.v)), p.text) << static_cast<double>(p.v);
}

TEST(Formatovani, ThreeDigitTextsKeepTheThirdDigit) {
    const PripadJedenText pripady[] = {
        {1, "   1.00"},       {1.05L, "   1.05"},    {9.76L, "   9.76"},     {10.2L, "   10.2"},
        {97.6L, "   97.6"},   {102, "    102"},      {976, "    976"},       {1020, "   1.02 k"},
        {10200, "   10.2 k"}, {102000, "    102 k"}, {1020000, "   1.02 M"}, {9760000, "   9.76 M"},
        {0.125L, "   0.13"},  {99.75L, "   99.8"},   {999.5L, "   1000"},    {0, "   0.00"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FormatOdporTriCislice(Real6::Uloz(p.v)), p.text) << static_cast<double>(p.v);

    // Every E96 value in every decade shows its own three digits, the decimal
    // point after the first, second or third of them.
    for (int i = 1; i <= Tabulka<96>::Pocet; ++i) {
        // The table is indexed from 1 and its entries are whole three-digit numbers, so the cast
        // loses nothing.
        const std::string cislice = std::to_string(static_cast<int>(RadaE96[i].Hodnota()));
        for (int d = 1; d <= 7; ++d) {
            // Digits before the point, repeating 1, 2, 3 as the decade rises. For 102 and d = 5 it
            // is 2: the text becomes 10.2, is padded to seven characters and gets the suffix k, as
            // in the 10200 row above.
            const std::size_t cele = static_cast<std::size_t>((d - 1) % 3 + 1);
            std::string text = cislice.substr(0, cele);
            // With all three digits before the point there is no fraction, so no point is written
            // either.
            if (cele < 3) text.append(".").append(cislice, cele);
            // The text has at most four characters here, so the unsigned subtraction can't wrap.
            text.insert(0, 7 - text.size(), ' ');
            text += d <= 3 ? "" : d <= 6 ? " k" : " M";
            EXPECT_EQ(FormatOdporTriCislice(Real6::Uloz(OdporRady(Rada::E96, i, d))), text) << i << " " << d;
        }
    }
}

struct PripadReal {
    Pracovni v;
    // sirka is a minimum: 1e15 with width 3 is written whole. A minus sign counts towards it.
    int sirka, desetinna;
    const char* text;
};

TEST(Formatovani, FixedPointRoundsTheHeldValueHalvesAwayFromZero) {
    const PripadReal pripady[] = {
        {0, 7, 2, "   0.00"},           {0.125L, 7, 2, "   0.13"},
        {1.005L, 7, 2, "   1.00"},      {12.345L, 7, 2, "  12.35"},
        {100, 7, 2, " 100.00"},         {0.5L, 7, 0, "      1"},
        {2.5L, 7, 0, "      3"},        {3.5L, 7, 0, "      4"},
        {0.25L, 7, 1, "    0.3"},       {0.35L, 7, 1, "    0.3"},
        {12345.678L, 7, 2, "12345.68"}, {-2.5L, 0, 0, "-3"},
        {-0.125L, 7, 2, "  -0.13"},     {1e15L, 3, 1, "1000000000000000.0"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FormatReal(Real6::Uloz(p.v), p.sirka, p.desetinna), p.text) << static_cast<double>(p.v);
}

TEST(Formatovani, TinyValuesAndManyDecimalsAreExact) {
    // 2^-128 has 128 fraction digits; asking for more pads with zeros.
    const Real6 nejmensi = Real6::Uloz(std::ldexp(1.0L, -128));
    EXPECT_EQ(FormatReal(nejmensi, 0, 3), "0.000");
    const std::string dlouhy = FormatReal(nejmensi, 0, 140);
    EXPECT_EQ(dlouhy.size(), 142u);
    // Index 129 is the 128th decimal, after the two characters of "0.": the last 5 of the exact
    // value, then twelve zeros of padding.
    EXPECT_EQ(dlouhy.substr(129), "5000000000000");
    EXPECT_THROW(FormatReal(nejmensi, -1, 2), ChybaRozsahu);
}

}  // namespace
}  // namespace trivalo
