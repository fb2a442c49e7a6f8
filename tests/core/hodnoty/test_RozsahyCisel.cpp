// SPDX-License-Identifier: GPL-3.0-or-later
#include "RozsahyCisel.h"

#include "CteniCisel.h"
#include "CteniHodnot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

// "0.000…01" with `nul` zeros after the point.
std::string DalekoZaTeckou(std::size_t nul) {
    // The result is ten to the power of -(nul + 1): 14 zeros give 1e-15, the lower end of
    // Rozsah::Pomer.
    std::string text = "0.";
    text.append(nul, '0').append("1");
    return text;
}

// Each range at and beyond its ends, the values written as the readers take
// them, with their digits near and far from the point: judged by the exact
// value alone.
TEST(RozsahyCisel, EachRangeJudgesTheExactValue) {
    struct Pripad {
        Rozsah rozsah;
        std::string text;
        bool uvnitr;
    };
    // A one and 399 zeros, far above the ranges but with a single significant digit, so the
    // readers still accept it.
    std::string dlouhe(400, '0');  // 400 digits before the point
    dlouhe.front() = '1';
    // The same end is written in several ways: 0.0000000001G is 1e-10 times 1e9, exactly the 0.1
    // of 0R1. Just outside, 1G000000001 is 1.000000001G, one ohm above the upper end.
    const std::vector<Pripad> odpory{
        {Rozsah::Hodnota, "0R1", true},
        {Rozsah::Hodnota, "0.0000000001G", true},
        {Rozsah::Hodnota, "1G", true},
        {Rozsah::Hodnota, "1000000000.00000000R", true},
        {Rozsah::Hodnota, "0.099999999999999999", false},
        {Rozsah::Hodnota, "0.0000000000000000001G", false},
        {Rozsah::Hodnota, "1000000001", false},
        {Rozsah::Hodnota, "1G000000001", false},
        {Rozsah::Hodnota, DalekoZaTeckou(400), false},
        {Rozsah::Hodnota, dlouhe, false},
        {Rozsah::Odpor, "0R000001", true},
        {Rozsah::Odpor, "0.000000000000001G", true},
        {Rozsah::Odpor, "1000000G", true},
        {Rozsah::Odpor, "0.0000000000000009G", false},
        {Rozsah::Odpor, "1000000.000000001G", false},
        {Rozsah::Odpor, DalekoZaTeckou(400), false},
        {Rozsah::Odpor, dlouhe, false},
    };
    for (const Pripad& p : odpory) {
        const PrectenaHodnota h = CtiHodnotu(p.text);
        // Reading must succeed even for values outside the range, because the reader does not
        // judge ranges; otherwise the false rows would prove nothing about VRozsahu.
        ASSERT_TRUE(h.hodnota) << p.text << ": " << h.chyba;
        EXPECT_EQ(VRozsahu(p.rozsah, *h.hodnota), p.uvnitr) << p.text;
        // The overload for an exact fraction has to give the same answer as the one for Hodnota.
        EXPECT_EQ(VRozsahu(p.rozsah, h.hodnota->Presne()), p.uvnitr) << p.text;
    }
    // Pomer is open at the top: eighteen nines after the point are inside, 1 is not. The other
    // ranges include both ends. An exponent must not hide how small a number is: 400 zeros with
    // e30 still leave 1e-371.
    const std::vector<Pripad> cisla{
        {Rozsah::Pomer, "1e-15", true},
        {Rozsah::Pomer, DalekoZaTeckou(14), true},
        {Rozsah::Pomer, "0.999999999999999999", true},
        {Rozsah::Pomer, "9.99999999999999999e-16", false},
        {Rozsah::Pomer, "1", false},
        {Rozsah::Pomer, DalekoZaTeckou(400), false},
        {Rozsah::Napeti, "1e-6", true},
        {Rozsah::Napeti, "0.0000000000000000000000001e19", true},
        {Rozsah::Napeti, "1000000", true},
        {Rozsah::Napeti, "0.000000999999999999", false},
        {Rozsah::Napeti, "1000000.00000000001", false},
        {Rozsah::Napeti, "1e-30", false},
        {Rozsah::Napeti, DalekoZaTeckou(400) + "e30", false},
        {Rozsah::Napeti, dlouhe, false},
        {Rozsah::Proud, "1e-12", true},
        {Rozsah::Proud, "1000", true},
        {Rozsah::Proud, "9e-13", false},
        {Rozsah::Proud, "1001", false},
        {Rozsah::Proud, DalekoZaTeckou(400), false},
    };
    for (const Pripad& p : cisla) {
        const PrecteneCislo c = CtiKladneCislo(p.text);
        ASSERT_EQ(c.vada, VadaCisla::Zadna) << p.text;
        EXPECT_EQ(VRozsahu(p.rozsah, c.cislo), p.uvnitr) << p.text;
    }
    // Not above zero lies outside every range.
    for (const Rozsah r : {Rozsah::Hodnota, Rozsah::Odpor, Rozsah::Pomer, Rozsah::Napeti, Rozsah::Proud}) {
        EXPECT_FALSE(VRozsahu(r, Hodnota{}));
        EXPECT_FALSE(VRozsahu(r, mpq_class(0)));
        // CtiKladneCislo refuses a negative text, so this case can be reached only by giving the
        // fraction directly.
        EXPECT_FALSE(VRozsahu(r, mpq_class(-1, 2)));
    }
}

// The texts are made from the ends themselves: the command line's in English,
// the designer's with a decimal comma.
TEST(RozsahyCisel, TextsNameTheEnds) {
    struct Pripad {
        Rozsah rozsah;
        const char* anglicky;
        const char* cesky;
    };
    // The resistor values differ in more than language: English has the code 0R1, Czech the
    // decimal 0,1 with a unit. For Pomer both texts must say that the upper end itself is
    // excluded.
    for (const Pripad& p : std::vector<Pripad>{
             {Rozsah::Hodnota, "0R1 to 1G", "od 0,1 \u03A9 do 1 G\u03A9"},
             {Rozsah::Odpor, "1 \u00B5\u03A9 to 1 P\u03A9", "od 1 \u00B5\u03A9 do 1 P\u03A9"},
             {Rozsah::Pomer, "1e-15 to below 1", "od 1e-15 do 1 (bez 1)"},
             {Rozsah::Napeti, "1 \u00B5V to 1 MV", "od 1 \u00B5V do 1 MV"},
             {Rozsah::Proud, "1 pA to 1 kA", "od 1 pA do 1 kA"},
         }) {
        EXPECT_EQ(TextRozsahu(p.rozsah), p.anglicky);
        EXPECT_EQ(CeskyTextRozsahu(p.rozsah), p.cesky);
    }
    // The caller's words open the message unchanged, then come the name of the range and the same
    // ends as in TextRozsahu.
    EXPECT_EQ(MimoRozsah(Rozsah::Hodnota, "--min 0R01"), "--min 0R01 is outside the values a search takes, 0R1 to 1G");
    EXPECT_EQ(MimoRozsah(Rozsah::Napeti, "--vin 2e6"),
              "--vin 2e6 is outside the voltages a divider takes, 1 \u00B5V to 1 MV");
}

}  // namespace
}  // namespace trivalo
