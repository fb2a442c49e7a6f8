// SPDX-License-Identifier: GPL-3.0-or-later
#include "SouborDesky.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace trivalo {
namespace {

// Board text goes through an in-memory stream into CtiDesku, and the tests check how it is split
// into targets in cile and refused lines in vadne. Both lists carry line numbers counted from 1,
// so the cases depend on the order in which lines are put together. The last test needs no text:
// it checks that Oznaceni keeps the designators of different targets apart.
PrectenaDeska Cti(const std::string& text) {
    std::istringstream in(text);
    return CtiDesku(in);
}

TEST(SouborDesky, TargetsWithTheirWordsPastCommentsBlankLinesAndCrLf) {
    const PrectenaDeska d =
        Cti("# a board\r\n"
            "\r\n"
            "FB33: divider --vref 0,8 --vout 3,3   --within 2%  # the 3,3 V rail\r\n"
            "  LED_1 :network\t150R --within 5%\n"
            "PU: fixed 10k");
    ASSERT_TRUE(d.vadne.empty());
    ASSERT_EQ(d.cile.size(), 3U);
    EXPECT_EQ(d.cile[0].cislo, 3);
    EXPECT_EQ(d.cile[0].stitek, "FB33");
    EXPECT_EQ(d.cile[0].slova,
              (std::vector<std::string>{"divider", "--vref", "0,8", "--vout", "3,3", "--within", "2%"}));
    // The text keeps its inner spaces and its comment, unlike slova, but the CR of the line end is
    // gone.
    EXPECT_EQ(d.cile[0].text, "FB33: divider --vref 0,8 --vout 3,3   --within 2%  # the 3,3 V rail");
    EXPECT_EQ(d.cile[1].stitek, "LED_1");
    EXPECT_EQ(d.cile[1].slova, (std::vector<std::string>{"network", "150R", "--within", "5%"}));
    EXPECT_EQ(d.cile[2].cislo, 5);
    EXPECT_EQ(d.cile[2].slova, (std::vector<std::string>{"fixed", "10k"}));
}

TEST(SouborDesky, EveryLineThatCannotBeReadIsListedWithItsReason) {
    const struct {
        const char* radek;
        const char* duvod;
    } pripady[] = {
        {"network 1k --within 5%", "no label"},
        {": network 1k", "no label before"},
        {"1A: network 1k", "begins with a letter"},
        {"A.B: network 1k", "only letters, digits"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG: fixed 1k", "at most 32 characters"},
        {"A:", "no request"},
        {"A:   # only a comment", "no request"},
        {"fb: fixed 1k", "names another target"},
    };
    std::string text = "FB: fixed 1k\n";
    for (const auto& p : pripady) text += std::string(p.radek) + "\n";
    const PrectenaDeska d = Cti(text);
    ASSERT_EQ(d.cile.size(), 1U);
    ASSERT_EQ(d.vadne.size(), std::size(pripady));
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        EXPECT_EQ(d.vadne[i].cislo, static_cast<long>(i) + 2);
        EXPECT_EQ(d.vadne[i].text, pripady[i].radek);
        EXPECT_NE(d.vadne[i].duvod.find(pripady[i].duvod), std::string::npos) << d.vadne[i].duvod;
    }
}

TEST(SouborDesky, ALineTooLongOrTooManyTargetsEndTheReading) {
    std::string text = "A: fixed 1k\n";
    text.append(kNejdelsiRadekDesky + 1, 'x');
    text += "\nB: fixed 2k\n";
    const PrectenaDeska dlouhy = Cti(text);
    ASSERT_EQ(dlouhy.vadne.size(), 1U);
    EXPECT_EQ(dlouhy.vadne[0].cislo, 2);
    EXPECT_NE(dlouhy.vadne[0].duvod.find("longer than 4096 bytes"), std::string::npos);
    EXPECT_EQ(dlouhy.cile.size(), 1U);
    std::string plny = "A: fixed 1k\n";
    // Exactly at the limit, the line is accepted.
    plny.append(kNejdelsiRadekDesky, '#');
    EXPECT_TRUE(Cti(plny + "\n").vadne.empty());

    std::string mnoho;
    // The loop runs kNejviceCilu + 1 times with distinct labels, so just the last target is one
    // too many.
    for (std::size_t i = 0; i <= kNejviceCilu; ++i) {
        mnoho += 'R';
        mnoho += std::to_string(i);
        mnoho += "X: fixed 1k\n";
    }
    const PrectenaDeska d = Cti(mnoho);
    EXPECT_EQ(d.cile.size(), kNejviceCilu);
    ASSERT_EQ(d.vadne.size(), 1U);
    EXPECT_NE(d.vadne[0].duvod.find("at most"), std::string::npos);
}

TEST(SouborDesky, DesignatorsOfTwoTargetsNeverMeet) {
    EXPECT_EQ(Oznaceni("FB", 2), "FB2");
    EXPECT_EQ(Oznaceni("LED1", 2), "LED1_2");
    // Plain joining would give R11 for both; the underscore after a final digit makes the first
    // R1_1.
    EXPECT_NE(Oznaceni("R1", 1), Oznaceni("R", 11));
}

}  // namespace
}  // namespace trivalo
