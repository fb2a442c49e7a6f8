// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabulky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace trivalo {
namespace {

// Checks the tables of series values and of powers of ten, from the order of their entries down to
// the bytes of a single one. The tables count from 1, while the vectors made by Hodnoty and
// TextyRady count from 0, so the two kinds of index differ by one throughout. The tests first
// compare tables with each other and with a formula, then follow entries through multiplication
// and six-byte rounding, and last cover bad indexes, texts and the series that are refused.
template <int N>
std::vector<Pracovni> Hodnoty(const Tabulka<N>& t) {
    std::vector<Pracovni> h;
    for (int i = 1; i <= N; ++i) h.push_back(t[i].Hodnota());
    return h;
}

// Entry i of the smaller table has to equal entry 2i - 1 of the one twice its size, so 1, 2, 3
// pair with 1, 3, 5. The comparison is of stored values, with no tolerance.
template <int N, int M>
bool KazdyDruhy(const Tabulka<N>& mala, const Tabulka<M>& velka) {
    static_assert(2 * N == M);
    for (int i = 1; i <= N; ++i)
        if (mala[i] != velka[2 * i - 1]) return false;
    return true;
}

TEST(Tabulky, AscendingAndNestedAsTheSeriesAre) {
    // Searching with greater_equal finds a neighbour that is equal as well as one that is smaller,
    // so a repeated entry fails too.
    for (const auto& h :
         {Hodnoty(RadaE6), Hodnoty(RadaE12), Hodnoty(RadaE24), Hodnoty(RadaE48), Hodnoty(RadaE96), Hodnoty(Dekady)})
        EXPECT_EQ(std::adjacent_find(h.begin(), h.end(), std::greater_equal<>()), h.end());  // strictly ascending
    EXPECT_TRUE(KazdyDruhy(RadaE6, RadaE12));
    EXPECT_TRUE(KazdyDruhy(RadaE12, RadaE24));
    EXPECT_TRUE(KazdyDruhy(RadaE48, RadaE96));
    EXPECT_EQ(RadaE6[6], RadaE12[11]);
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(Dekady[j].Hodnota(), std::pow(10.0L, j - 1));
}

TEST(Tabulky, E48AndE96FollowTheirRule) {
    // For i = 2 the formula gives 104.9, hence 105, in E48 and 102.4, hence 102, in E96.
    for (int i = 1; i <= 48; ++i)
        EXPECT_EQ(RadaE48[i].Hodnota(), std::round(100 * std::pow(10.0L, (i - 1) / 48.0L))) << i;
    for (int i = 1; i <= 96; ++i)
        EXPECT_EQ(RadaE96[i].Hodnota(), std::round(100 * std::pow(10.0L, (i - 1) / 96.0L))) << i;
}

// Each E6..E24 entry must be the 6-byte real nearest to its one-decimal value
// n / 10: with the value M * 2^k (M the 40-bit significand), |10 M - n 2^-k|
// must stay below 5 (half a unit, scaled by 10 * 2^-k).
TEST(Tabulky, EntriesAreTheNearestSixByteReals) {
    const std::vector<std::string> texty = TextyRady(Rada::E24);
    for (int i = 1; i <= 24; ++i) {
        const auto b = RadaE24[i].Bajty();
        std::int64_t M = (1LL << 39);
        // The bytes after the first hold the significand, lowest first. Its leading bit is not
        // stored, so M starts with bit 39 set, and the mask 0x7F drops the sign that sits in that
        // place.
        for (int k = 0; k < 5; ++k) M |= static_cast<std::int64_t>(b[1 + k] & (k == 4 ? 0x7F : 0xFF)) << (8 * k);
        const int exponent = b[0] - 129;  // value = M * 2^(exponent - 39)
        // Dropping the point turns "4.7" into 47, which keeps the comparison in whole numbers.
        // This relies on one digit either side of the point.
        const std::int64_t n = std::stoll(texty[i - 1].substr(0, 1) + texty[i - 1].substr(2, 1));
        const std::int64_t rozdil = 10 * M - (n << (39 - exponent));
        EXPECT_LT(std::llabs(rozdil), 5LL) << texty[i - 1];
    }
}

TEST(Tabulky, OnlyFiveProductsMissTheirWholeNumber) {
    // Entry 9 is 4.7. Times 1000 it falls just short of 4700 in working precision, and storing it
    // in six bytes rounds it up to exactly 4700; times 100 the shortfall survives the storing.
    EXPECT_LT(RadaE12[9].Hodnota() * Dekady[4].Hodnota(), 4700.0L);
    EXPECT_EQ(Real6::Uloz(RadaE12[9].Hodnota() * Dekady[4].Hodnota()).Hodnota(), 4700.0L);
    EXPECT_EQ(PresnyRozvoj(Real6::Uloz(RadaE12[9].Hodnota() * Dekady[3].Hodnota())).substr(0, 15), "469.99999999953");
    EXPECT_EQ(PresnyRozvoj(Real6::Uloz(RadaE12[2].Hodnota() * Dekady[2].Hodnota())).substr(0, 16), "12.0000000000145");

    std::vector<std::string> minuly;
    for (int i = 1; i <= 12; ++i)
        for (int d = 2; d <= 7; ++d) {
            // The product is stored before it is tested, since that rounding decides whether it is
            // whole. "9x3" in the list below means entry 9 times decade 3, that is 4.7 * 100.
            const Pracovni v = Real6::Uloz(RadaE12[i].Hodnota() * Dekady[d].Hodnota()).Hodnota();
            if (v != ZaokrouhliNaCele(v)) minuly.push_back(std::to_string(i) + "x" + std::to_string(d));
        }
    EXPECT_EQ(minuly, (std::vector<std::string>{"2x2", "2x3", "2x6", "9x3", "9x6"}));
}

TEST(Tabulky, IndexOutsideTheTableRaises) {
    // Both neighbours of the valid range 1 to 12 must raise, while the last index of a table is
    // still good.
    EXPECT_THROW(RadaE12[0], ChybaRozsahu);
    EXPECT_THROW(RadaE12[13], ChybaRozsahu);
    EXPECT_THROW(Dekady[8], ChybaRozsahu);
    EXPECT_NO_THROW(RadaE96[96]);
}

TEST(Tabulky, GridTextsUseAFullStopAndTheGeneralForm) {
    EXPECT_EQ(TextyRady(Rada::E6), (std::vector<std::string>{"1.0", "1.5", "2.2", "3.3", "4.7", "6.8"}));
    EXPECT_EQ(TextyRady(Rada::E12, ',')[11], "8.2");
    EXPECT_EQ(TextyRady(Rada::E24)[23], "9.1");
    const auto e96 = TextyRady(Rada::E96, ',');
    EXPECT_EQ(std::vector<std::string>(e96.begin(), e96.begin() + 6),
              (std::vector<std::string>{"100", "102", "105", "107", "110", "113"}));
    EXPECT_EQ(TextyRady(Rada::E48).back(), "953");
    for (const auto& popis : RadyHledani()) EXPECT_EQ(static_cast<int>(TextyRady(popis.rada).size()), popis.pocet);
}

// E3 and E192 are series of the network search only: the combination search's
// tables have neither.
TEST(Tabulky, TheCombinationSearchTakesE6ToE96) {
    std::vector<Rada> rady;
    for (const PopisRady& popis : RadyHledani()) rady.push_back(popis.rada);
    EXPECT_EQ(rady, (std::vector<Rada>{Rada::E6, Rada::E12, Rada::E24, Rada::E48, Rada::E96}));
    // A series outside the list is refused at all three entrances: the query answers false, and
    // the two lookups throw.
    for (const Rada rada : {Rada::E3, Rada::E192}) {
        EXPECT_FALSE(JeRadaHledani(rada));
        EXPECT_THROW(ZakladRady(rada, 1), ChybaRozsahu);
        EXPECT_THROW(TextyRady(rada), ChybaRozsahu);
    }
}

}  // namespace
}  // namespace trivalo
