// SPDX-License-Identifier: GPL-3.0-or-later
#include "UlozeneSady.h"

#include "CteniHodnot.h"
#include "HodnotyRad.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

namespace trivalo {
namespace {

Hodnota H(std::string_view text) { return *CtiHodnotu(text).hodnota; }

SadaHodnot E12(std::string_view po) { return SadaRady(Rada::E12, H("1R"), H(po), {}); }

// Sets of the same values are one, whatever made them; the least recently
// used goes first once more than kNejviceSad are kept, and a set handed out
// stays whole after it is pushed out.
TEST(UlozeneSady, KeepsTheLastUsedSetsByTheirValues) {
    UlozeneSady sady;
    const auto prvni = sady.Vezmi(E12("100R"), true);
    ASSERT_TRUE(prvni->MaDvojice());
    // The same values from a stock: the same set, with the table made.
    std::vector<PolozkaZasoby> polozky;
    for (const Hodnota& h : E12("100R").hodnoty) polozky.push_back({h, kNeomezene});
    EXPECT_EQ(sady.Vezmi(VytvorSadu(polozky)), prvni);
    // A count changes the set.
    polozky.front().pocet = 1;
    EXPECT_NE(KlicSady(VytvorSadu(polozky)), KlicSady(E12("100R")));

    std::vector<std::string> klice;
    for (const char* po : {"1k", "10k", "100k"}) {
        sady.Vezmi(E12(po));
        klice.insert(klice.begin(), KlicSady(E12(po)));
    }
    EXPECT_EQ(sady.Klice(), klice);  // 100R pushed out, the last used first
    EXPECT_EQ(prvni->Sada().Pocet(), E12("100R").Pocet());
    EXPECT_GT(prvni->Dvojice().Velikost(), 0U);

    sady.Vezmi(E12("1k"));  // used again: now first, and 10k is the next to go
    sady.Vezmi(E12("1M"));
    EXPECT_EQ(sady.Klice(), (std::vector<std::string>{KlicSady(E12("1M")), KlicSady(E12("1k")), klice[0]}));
}

// A stop request while a table is made keeps nothing of a new set and
// pushes no other out; a kept set stays, and makes its table at next use.
TEST(UlozeneSady, AStoppedTableLeavesTheKeptSetsAsTheyWere) {
    UlozeneSady sady;
    for (const char* po : {"1k", "10k", "100k"}) sady.Vezmi(E12(po));
    const std::vector<std::string> drive = sady.Klice();
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(sady.Vezmi(E12("1M"), true, stop.get_token()), HledaniZastaveno);
    EXPECT_EQ(sady.Klice(), drive);

    EXPECT_THROW(sady.Vezmi(E12("1k"), true, stop.get_token()), HledaniZastaveno);
    EXPECT_EQ(sady.Klice().front(), KlicSady(E12("1k")));
    EXPECT_EQ(sady.Klice().size(), drive.size());
    EXPECT_TRUE(sady.Vezmi(E12("1k"), true)->MaDvojice());
}

}  // namespace
}  // namespace trivalo
