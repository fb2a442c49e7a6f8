// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chyby.h"
#include "Dekodovani.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

using namespace barvy;

// The colour is given as an index into BarvyProuzku, while the decoder itself takes the colour
// value.
void Pust(DekoderBarev& d, int prouzek, int barva) { d.Pusteni(prouzek, BarvyProuzku[barva]); }

// Drops the colours on bands 1, 2, 3, ... in order.
DekoderBarev PoPusteni(const std::vector<int>& barvy) {
    DekoderBarev d;
    for (std::size_t k = 0; k < barvy.size(); ++k) Pust(d, static_cast<int>(k) + 1, barvy[k]);
    return d;
}

// Bands 1 and 5 show white at the start, yet band 1 does not count as set. Band 3 starts as a set
// black, so a zero third digit needs no drop.
TEST(Dekodovani, StartsAsTheDecoderWindowIsCreated) {
    const DekoderBarev d;
    EXPECT_EQ(d.BarvaProuzku(1), BarvyProuzku[Bila]);
    EXPECT_EQ(d.BarvaProuzku(3), BarvyProuzku[Cerna]);
    EXPECT_EQ(d.BarvaProuzku(5), BarvyProuzku[Bila]);
    EXPECT_FALSE(d.Nastaven(1));
    EXPECT_TRUE(d.Nastaven(3));
    EXPECT_EQ(d.TextHodnoty(), "0");
    EXPECT_EQ(d.TextTolerance(), "0");
    EXPECT_EQ(d.TextStavu(), "Uchop myší barevný čtverec a přetáhní do proužku.");
}

// Band 3 is left out on purpose: its initial black supplies the last digit, and 1, 0, 0 with
// multiplier 1 gives 100.
TEST(Dekodovani, ValueShowsOnceBands1To4AreSet) {
    DekoderBarev d;
    Pust(d, 1, Hneda);
    Pust(d, 2, Cerna);
    EXPECT_EQ(d.TextHodnoty(), "0");
    EXPECT_EQ(d.TextStavu(), "O.K.");
    Pust(d, 4, Cerna);
    EXPECT_EQ(d.TextHodnoty(), "    100");
}

struct PripadKodu {
    std::vector<int> barvy;  // bands 1 to 4 (and 5)
    const char* hodnota;
    const char* tolerance;
};

// Three digits times the multiplier of band 4: green, blue, black, orange is 560 * 1000, shown as
// 560 k. Yellow, violet, black, silver is 470 * 0.01 = 4.7. The leading spaces are part of the
// expected text. Rows with four colours leave the tolerance text at its initial "0".
TEST(Dekodovani, CodesGiveTheirValueTexts) {
    const PripadKodu pripady[] = {
        {{Cervena, Oranzova, Fialova, Cerna, Hneda}, "    237", "±1%"},
        {{Zelena, Modra, Cerna, Oranzova}, "    560 k", "0"},
        {{Hneda, Cerna, Cerna, Cervena}, "     10 k", "0"},
        {{Zluta, Fialova, Cerna, Hneda}, "    4.7 k", "0"},
        {{Hneda, Cerna, Cerna, Zluta}, "    1.0 M", "0"},
        {{Bila, Bila, Bila, Fialova}, " 9990.0 M", "0"},
        {{Zluta, Fialova, Cerna, Stribrna}, "    4.7", "0"},
        {{Hneda, Cerna, Cerna, Stribrna}, "    1.0", "0"},
        {{Bila, Bila, Bila, Zlata}, "    100", "0"},
        {{Bila, Bila, Bila, Stribrna}, "   10.0", "0"},
        {{Zluta, Fialova, Cerna, Zlata}, "     47", "0"},
    };
    for (const auto& p : pripady) {
        const DekoderBarev d = PoPusteni(p.barvy);
        EXPECT_EQ(d.TextHodnoty(), p.hodnota) << p.hodnota;
        EXPECT_EQ(d.TextTolerance(), p.tolerance) << p.hodnota;
        EXPECT_EQ(d.TextStavu(), "O.K.");
    }
    // The text may round where the value does not: white, white, white, gold shows 100, but the
    // decoder holds 999 * 0.1 = 99.9.
    EXPECT_EQ(PoPusteni({Zluta, Fialova, Cerna, Stribrna}).HodnotaOdporu(), Real6::Uloz(4.7L));
    EXPECT_EQ(PoPusteni({Bila, Bila, Bila, Zlata}).HodnotaOdporu(), Real6::Uloz(99.9L));
    EXPECT_EQ(PoPusteni({Bila, Bila, Bila, Stribrna}).Nasobek(), Stribrna);
}

// Band 1 refuses black, so no code starts with a zero digit. Gold and silver are refused as
// digits, and grey and white as multipliers. Each case starts from a fresh decoder, and the
// refusal still rewrites the value text, from "0" to " 0".
TEST(Dekodovani, BandsRefuseTheirColoursAndKeepWhatTheyHad) {
    struct Odmitnuti {
        int prouzek, barva;
    };
    const Odmitnuti pripady[] = {{1, Cerna}, {1, Zlata},    {1, Stribrna}, {2, Zlata}, {2, Stribrna},
                                 {3, Zlata}, {3, Stribrna}, {4, Seda},     {4, Bila}};
    for (const auto& p : pripady) {
        DekoderBarev d;
        const Barva predtim = d.BarvaProuzku(p.prouzek);
        const bool nastavenPredtim = d.Nastaven(p.prouzek);
        Pust(d, p.prouzek, p.barva);
        EXPECT_EQ(d.BarvaProuzku(p.prouzek), predtim) << p.prouzek << "/" << p.barva;
        EXPECT_EQ(d.Nastaven(p.prouzek), nastavenPredtim);
        EXPECT_EQ(d.TextHodnoty(), " 0");
        EXPECT_EQ(d.TextStavu(), "Tuto barvu nelze použít");
    }
}

TEST(Dekodovani, RefusalOnACompleteSetShowsTheSameValueAgain) {
    DekoderBarev d = PoPusteni({Cervena, Oranzova, Fialova, Cerna});
    for (int prouzek = 1; prouzek <= 4; ++prouzek) {
        // Band 4 accepts gold as a multiplier, so white is used there to provoke the refusal.
        Pust(d, prouzek, prouzek == 4 ? Bila : Zlata);
        EXPECT_EQ(d.TextHodnoty(), "    237");
        EXPECT_EQ(d.TextStavu(), "Tuto barvu nelze použít");
    }
    Pust(d, 2, Oranzova);  // the colour it already has
    EXPECT_EQ(d.TextHodnoty(), "    237");
    EXPECT_EQ(d.TextStavu(), "O.K.");
}

// The multiplier stays in force when a digit is replaced: 470 * 0.1 = 47 becomes 270 * 0.1 = 27.
TEST(Dekodovani, GoldMultiplierAppliesToALaterDigitChange) {
    DekoderBarev d = PoPusteni({Zluta, Fialova, Cerna, Zlata});
    Pust(d, 1, Cervena);
    EXPECT_EQ(d.TextHodnoty(), "     27");
}

TEST(Dekodovani, ToleranceBandTakesEveryColourAndNeverTheValue) {
    DekoderBarev d = PoPusteni({Cervena, Oranzova, Fialova, Cerna});
    Pust(d, 5, Zlata);
    EXPECT_EQ(d.TextTolerance(), "±5%");
    EXPECT_EQ(d.TextStavu(), "O.K.");
    // Unlike the other bands, band 5 takes on a colour that has no tolerance. Black is shown on
    // it, the tolerance text turns into a single space and the status reports the refusal, while
    // the value stays at 237.
    Pust(d, 5, Cerna);
    EXPECT_EQ(d.BarvaProuzku(5), BarvyProuzku[Cerna]);
    EXPECT_EQ(d.TextTolerance(), " ");
    EXPECT_EQ(d.TextStavu(), "Tuto barvu nelze použít");
    EXPECT_EQ(d.TextHodnoty(), "    237");

    // Indexed by colour, with nullptr for a colour without a tolerance. The loop below runs to
    // kPocetBarev, so the array needs an entry for each colour in the table.
    const char* ocekavane[] = {nullptr,  "±1%",    "±2%",    nullptr, nullptr, "±0.5%",
                               "±0.25%", "±0.10%", "±0.05%", nullptr, "±5%",   "±10%"};
    for (int i = 0; i < kPocetBarev; ++i) {
        const auto text = ToleranceText(BarvyProuzku[i]);
        EXPECT_EQ(text.has_value(), ocekavane[i] != nullptr) << i;
        if (text) {
            EXPECT_EQ(*text, ocekavane[i]);
        }
    }
}

// An unknown colour is an ordinary refusal, reported in the status text and leaving the band
// unset. A wrong band number throws instead. Nastaven covers a smaller range than Pusteni: band 5
// can take a colour, but asking whether it is set throws.
TEST(Dekodovani, ColoursOutsideTheTableAndBandsOutsideOneToFive) {
    DekoderBarev d;
    d.Pusteni(1, 0x00123456);
    EXPECT_EQ(d.TextStavu(), "Tuto barvu nelze použít");
    EXPECT_FALSE(d.Nastaven(1));
    EXPECT_FALSE(ToleranceText(0x00123456).has_value());
    EXPECT_THROW(d.Pusteni(0, BarvyProuzku[Hneda]), ChybaRozsahu);
    EXPECT_THROW(d.Pusteni(6, BarvyProuzku[Hneda]), ChybaRozsahu);
    EXPECT_THROW(d.Nastaven(5), ChybaRozsahu);
}

}  // namespace
}  // namespace trivalo
