// SPDX-License-Identifier: GPL-3.0-or-later
#include "CteniHodnot.h"
#include "TextVeliciny.h"
#include "Zaokrouhleni.h"
#include "ZapisHodnoty.h"
#include "ZlomekText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

// Checks reading a resistance from text, writing it back as a letter code or a plain decimal, and
// rounding exact totals for display. CtiHodnotu returns either a value or a message, so the tests
// look at hodnota before they use it and at chyba when it is empty. Values are a whole number
// times a power of ten, which lets the tests demand exact equality, including after a round trip
// through text. The last cases use exponents far beyond a double.
TEST(ZapisHodnoty, AcceptedSpellings) {
    struct Pripad {
        const char* text;
        const char* ohmu;  // the exact decimal read
    };
    const Pripad pripady[] = {
        {"4k7", "4700"},
        {"4K7", "4700"},
        {"4,7k", "4700"},
        {"4.7 k", "4700"},
        {"4700", "4700"},
        {"4700R", "4700"},
        {"470R", "470"},
        {"0R47", "0.47"},
        {"R47", "0.47"},
        {"4r7", "4.7"},
        {"2M2", "2200000"},
        {"1G", "1000000000"},
        {"1g", ""},
        {"4k7Ω", "4700"},
        {"4k7 Ω", "4700"},
        {"4.7kΩ", "4700"},
        {"4k7 ohm", "4700"},
        {"470 Ohms", "470"},
        {"1k\u2126", "1000"},
        {" 3k57 ", "3570"},
        {"10k", "10000"},
        {"0.1", "0.1"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"3k570", "3570"},
        {"1.23456789012345678", "1.23456789012345678"},
        {"123456789012345678000", "123456789012345678000"},
    };
    for (const auto& p : pripady) {
        const PrectenaHodnota h = CtiHodnotu(p.text);
        // An empty expected text marks a spelling that must be refused: "1g" fails although "1G"
        // is read, while k is taken in either case.
        if (std::string(p.ohmu).empty()) {
            EXPECT_FALSE(h.hodnota) << p.text;
            continue;
        }
        // The assertion ends the test when nothing was read, so the dereference below it always
        // has a value.
        ASSERT_TRUE(h.hodnota) << p.text << ": " << h.chyba;
        // The decimal text is the same for all spellings of a value: "007" gives 7, "5." gives 5
        // and "3k570" gives 3570.
        EXPECT_EQ(DesetinnyZapis(*h.hodnota), p.ohmu) << p.text;
    }
}

TEST(ZapisHodnoty, RefusedSpellingsQuoteTheTextAndSayWhatIsAllowed) {
    // A space may stand before the multiplier but not inside the letter code, so "4.7 k" is read
    // while "4 k7" and "4k 7" are not.
    for (const char* text : {"",     " ",   "k",  "R",  "Ω",     "ohm",   "4x7", "4m7",   "4k7k",  "4.7k7", "4 k7",
                             "4k 7", "1e3", "-5", "+5", "4.7.1", "4,7,1", "abc", "4k7 3", "4 700", "1/2",   "∞"}) {
        const PrectenaHodnota h = CtiHodnotu(text);
        EXPECT_FALSE(h.hodnota) << text;
        // The refused text is looked for between quotes, so the empty input must show up as a bare
        // pair of quotes.
        const std::string vUvozovkach = std::string(1, '"').append(text).append(1, '"');
        EXPECT_NE(h.chyba.find(vUvozovkach), std::string::npos) << h.chyba;
        EXPECT_NE(h.chyba.find("4k7, 4K7, 4,7k, 4.7 k"), std::string::npos) << h.chyba;
    }
    // Zero is well formed but still refused, with a reason of its own.
    EXPECT_NE(CtiHodnotu("0R0").chyba.find("above zero"), std::string::npos);
    // This has 19 significant digits, one too many. Zeros at the end do not count, which is why
    // 123456789012345678000 is accepted above.
    EXPECT_NE(CtiHodnotu("1.234567890123456789").chyba.find("more than 18 significant digits"), std::string::npos);
}

TEST(ZapisHodnoty, LetterCodeAndDecimal) {
    struct Pripad {
        Hodnota h;
        const char* kod;
        const char* desetinne;
    };
    // The letter stands where the point would: 47 * 10^2 is 4.7 thousand, so "4k7". Below one ohm
    // the code keeps R with a leading zero, as in "0R47".
    const Pripad pripady[] = {
        {Hodnota::Z(47, 2), "4k7", "4700"},
        {Hodnota::Z(47, 1), "470R", "470"},
        {Hodnota::Z(22, 5), "2M2", "2200000"},
        {Hodnota::Z(15, -1), "1R5", "1.5"},
        {Hodnota::Z(47, -2), "0R47", "0.47"},
        {Hodnota::Z(1, 4), "10k", "10000"},
        {Hodnota::Z(1, 0), "1R", "1"},
        {Hodnota::Z(1, -1), "0R1", "0.1"},
        {Hodnota::Z(357, 1), "3k57", "3570"},
        {Hodnota::Z(1, 9), "1G", "1000000000"},
        {Hodnota::Z(12, 9), "12G", "12000000000"},
        {Hodnota::Z(47123, -1), "4k7123", "4712.3"},
        {Hodnota::Z(988, -3), "0R988", "0.988"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(KodHodnoty(p.h), p.kod);
        EXPECT_EQ(DesetinnyZapis(p.h), p.desetinne);
        // Each text reads back as the same value.
        EXPECT_EQ(CtiHodnotu(p.kod).hodnota, p.h) << p.kod;
        // Comparing the optional with a value also fails when nothing was read, so no separate
        // check is needed here.
        EXPECT_EQ(CtiHodnotu(p.desetinne).hodnota, p.h) << p.desetinne;
    }
}

TEST(ZapisHodnoty, ValuesCompareExactly) {
    // Different pairs of digits and exponent can mean the same value, 4700 * 1 and 47 * 100, so
    // equality must go by value.
    EXPECT_EQ(Hodnota::Z(4700, 0), Hodnota::Z(47, 2));
    EXPECT_LT(Hodnota::Z(4699999, -3), Hodnota::Z(47, 2));
    // The right side is 4700.000000000000001. As doubles the two would be equal, so this holds
    // only if the comparison stays exact.
    EXPECT_LT(Hodnota::Z(47, 2), Hodnota::Z(4700000000000000001ULL, -15));
    EXPECT_LT(Hodnota::Z(99, -2), Hodnota::Z(1, 0));
    EXPECT_GT(Hodnota::Z(1, 0), Hodnota{});
    EXPECT_EQ(Hodnota::Z(357, 1).Presne(), mpq_class(3570));
    EXPECT_EQ(Hodnota::Z(47, -2).Presne(), mpq_class(47, 100));
    EXPECT_EQ(Hodnota::Z(1, -1).Priblizne(), 0.1);
}

TEST(ZapisHodnoty, RoundedTextsHalvesAwayFromZero) {
    // Totals show six significant digits, padded with zeros. Zeros in front do not count, so 1/40
    // becomes 0.0250000 and stays in ohms.
    EXPECT_EQ(TextCelku(mpq_class(3570)), "3.57000 kΩ");
    EXPECT_EQ(TextCelku(mpq_class(470)), "470.000 Ω");
    EXPECT_EQ(TextCelku(mpq_class(47, 100)), "0.470000 Ω");
    EXPECT_EQ(TextCelku(mpq_class(1000000)), "1.00000 MΩ");
    EXPECT_EQ(TextCelku(mpq_class(12, 10) * 1000000000), "1.20000 GΩ");
    EXPECT_EQ(TextCelku(mpq_class(9999995, 1000)), "10.0000 kΩ");  // 9.999995 k rounds up a decade
    EXPECT_EQ(TextCelku(mpq_class(99999949, 10000)), "9.99999 kΩ");
    EXPECT_EQ(TextCelku(mpq_class(2000, 3), "ohm"), "666.667 ohm");
    EXPECT_EQ(TextCelku(mpq_class(1, 40)), "0.0250000 Ω");

    // Here the number is the count of places after the point, not of significant digits. Exact
    // zero has no sign, but a value that merely rounds to zero keeps its own.
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(0), 4), "0");
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(1, 3), 4), "+0.3333");
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(-2, 3), 4), "-0.6667");
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(1, 20000), 4), "+0.0001");     // a half, up
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(-1, 20000), 4), "-0.0001");    // and away from zero
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(1, 10000000), 4), "+0.0000");  // small, not zero
    EXPECT_EQ(ZaokrouhliSeZnamenkem(mpq_class(-123456789, 1000), 3), "-123456.789");

    // The fraction is built from 6 and 4 without being reduced, so the 3/2 shows that the text is
    // in lowest terms; a denominator of 1 is left out.
    EXPECT_EQ(ZlomekText(mpq_class(6, 4)), "3/2");
    EXPECT_EQ(ZlomekText(mpq_class(-10, 5)), "-2");
    EXPECT_EQ(PriblizneCislo(mpq_class(1, 3)), 0.33333333333333331);
    EXPECT_EQ(PriblizneCislo(mpq_class(-3570)), -3570.0);
    EXPECT_EQ(PriblizneCislo(mpq_class(0)), 0.0);
}

// Digits far from the point are read exactly, however many zeros stand
// between: the value, not its double, says how large it is.
// `pred`, `nul` zeros, `po`.
std::string SNulami(std::string_view pred, std::size_t nul, std::string_view po) {
    std::string text(pred);
    text.append(nul, '0').append(po);
    return text;
}

TEST(ZapisHodnoty, DigitsFarFromThePointAreReadExactly) {
    struct Pripad {
        std::string text;
        Hodnota h;
        // The power of ten of the leading digit, not of the last one: 47 * 10^-399 is 4.7 *
        // 10^-398, so -398.
        int rad;
    };
    // A double would turn 10^-401 into zero and 10^399 into infinity. In the second case the
    // digits end 402 places after the point and k adds three, which gives 47 * 10^-399.
    for (const Pripad& p : std::vector<Pripad>{
             {SNulami("0.", 400, "1"), Hodnota{1, -401}, -401},
             {SNulami("0,", 400, "47 k"), Hodnota{47, -399}, -398},
             {SNulami("1", 399, ""), Hodnota{1, 399}, 399},
             {SNulami("12", 398, ".000G"), Hodnota{12, 407}, 408},
             {"0.0000000000000000001G", Hodnota{1, -10}, -10},
             {SNulami("0R", 30, "47"), Hodnota{47, -32}, -31},
         }) {
        const PrectenaHodnota h = CtiHodnotu(p.text);
        ASSERT_TRUE(h.hodnota) << p.text << ": " << h.chyba;
        EXPECT_EQ(*h.hodnota, p.h) << p.text;
        EXPECT_EQ(h.hodnota->Rad(), p.rad) << p.text;
    }
}

}  // namespace
}  // namespace trivalo
