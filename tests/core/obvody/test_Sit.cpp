// SPDX-License-Identifier: GPL-3.0-or-later
#include "HodnotyRad.h"
#include "ProuzkyHodnoty.h"
#include "ReferencniSite.h"
#include "Sit.h"
#include "Tabulky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace trivalo {
namespace {

// Checks the values of the standard series, the sets built from them or from a stock, the networks
// made of those sets, and the colour bands of single values. Sada turns pairs of value and piece
// count into a set through VytvorSadu. A network then names its members by index into that set, so
// the pairs are written in ascending order and an index can be read off the list. Expected results
// are hand-worked numbers, exact fractions, or the lists and counts of the test:: reference
// functions.
SadaHodnot Sada(std::initializer_list<std::pair<Hodnota, long>> hodnoty) {
    std::vector<PolozkaZasoby> polozky;
    for (const auto& [h, pocet] : hodnoty) polozky.push_back({h, pocet});
    return VytvorSadu(polozky);
}

TEST(HodnotyRad, TheSeriesAsIec60063HasThem) {
    for (const PopisRady& p : VsechnyRady()) {
        EXPECT_TRUE(std::is_sorted(p.vyznamy.begin(), p.vyznamy.end()));
        EXPECT_EQ(RadaZNazvu(p.nazev), p.rada);
    }
    EXPECT_EQ(Popis(Rada::E192).vyznamy.size(), 192U);
    // Rounding 100 · 10^(185/192) gives 919, but the standard has 920, so this entry cannot come
    // from the formula.
    EXPECT_EQ(Popis(Rada::E192).vyznamy[185], 920);
    // E6 to E96 as the tables of the search command hold them.
    for (const PopisRady& p : RadyHledani()) {
        ASSERT_EQ(p.vyznamy.size(), static_cast<std::size_t>(p.pocet));
        // ZakladRady counts from 1 and gives 1 to 10, hence the + 1 and the × 100. Rounding is
        // needed because a value such as 1.1 has no exact double.
        for (std::size_t i = 0; i < p.vyznamy.size(); ++i)
            EXPECT_EQ(p.vyznamy[i], std::lround(ZakladRady(p.rada, static_cast<int>(i) + 1).JakoDouble() * 100));
    }
    const std::vector<int> e3(Popis(Rada::E3).vyznamy.begin(), Popis(Rada::E3).vyznamy.end());
    EXPECT_EQ(e3, (std::vector<int>{100, 220, 470}));
    EXPECT_FALSE(RadaZNazvu("E5"));
    EXPECT_EQ(RadaZNazvu("e192"), Rada::E192);
}

TEST(HodnotyRad, RangesAreInclusive) {
    // 7 decades of 96 values, plus the closing 10M; without the upper end it would be 672.
    EXPECT_EQ(HodnotyRady(Rada::E96, Hodnota::Z(1, 0), Hodnota::Z(1, 7)).size(), 673U);
    EXPECT_EQ(HodnotyRady(Rada::E192, NejmensiOdpor(), NejvetsiOdpor()).size(), 1921U);
    const auto e12 = HodnotyRady(Rada::E12, Hodnota::Z(10, 0), Hodnota::Z(1, 6));
    EXPECT_EQ(e12.front(), Hodnota::Z(10, 0));
    EXPECT_EQ(e12.back(), Hodnota::Z(1, 6));
    EXPECT_EQ(e12.size(), 12U * 5 + 1);
    // 2.3 to 4.6 lies between the neighbours 2.2 and 4.7, so nothing is found. The reversed range
    // below is likewise empty, not an error.
    EXPECT_EQ(HodnotyRady(Rada::E3, Hodnota::Z(23, -1), Hodnota::Z(46, -1)).size(), 0U);
    EXPECT_EQ(HodnotyRady(Rada::E3, Hodnota::Z(5, 0), Hodnota::Z(4, 0)).size(), 0U);
}

TEST(Sit, SetsTakeRangeExclusionsAndCounts) {
    // Of the seven values from 10 to 100, 22 is excluded; excluding 10M, which lies outside the
    // range, changes nothing.
    const SadaHodnot e6 = SadaRady(Rada::E6, Hodnota::Z(1, 1), Hodnota::Z(1, 2), {Hodnota::Z(22, 0), Hodnota::Z(1, 7)});
    ASSERT_EQ(e6.Pocet(), 6U);  // 10 15 33 47 68 100
    EXPECT_EQ(e6.hodnoty[2], Hodnota::Z(33, 0));
    EXPECT_EQ(e6.kusy[0], kNejviceOdporu);
    const SadaHodnot s = Sada({{Hodnota::Z(47, -2), 0}, {Hodnota::Z(1, 0), 1}, {Hodnota::Z(1235, -1), 9}});
    ASSERT_EQ(s.Pocet(), 2U);  // no piece of 0R47
    // The stock's 9 pieces are capped at kNejviceOdporu, the same count a series value gets above.
    EXPECT_EQ(s.kusy, (std::vector<int>{1, kNejviceOdporu}));
    // The whole numbers are the values times 10^meritko: 123.5 gives 1235 and 1 gives 10. 0R47
    // would need two decimals, so it must be dropped before the scale is chosen.
    EXPECT_EQ(s.meritko, 1);
    EXPECT_EQ(s.cele[1], 1235);
    EXPECT_EQ(s.cele[0], 10);
}

// Every way of filling each shape with 3 values, written canonically, gives
// exactly the networks the literal list holds, each once; their number is
// the one counted by formula.
TEST(Sit, CanonicalFormsAreTheNetworksUpToReorderingWithinGroups) {
    // Unlimited pieces, because the fillings below repeat values up to four times.
    const SadaHodnot sada =
        Sada({{Hodnota::Z(1, 0), kNeomezene}, {Hodnota::Z(2, 0), kNeomezene}, {Hodnota::Z(3, 0), kNeomezene}});
    std::set<Sit> kanonicke;
    for (int t = 0; t < kPocetTvaru; ++t) {
        const auto tvar = static_cast<Tvar>(t);
        const int n = PocetOdporu(tvar);
        // 81 = 3^4 fillings, with the base-3 digits of k as members: k = 5 gives 2, 1, 0, 0.
        // Shapes with fewer members meet each filling several times, which the set absorbs.
        for (int k = 0; k < 81; ++k) {
            Sit sit{tvar, {}};
            for (int i = 0, x = k; i < n; ++i, x /= 3)
                sit.clen[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(x % 3);
            const Sit kanonicka = Kanonicka(sit);
            EXPECT_EQ(Kanonicka(kanonicka), kanonicka);
            // Reordering keeps the value.
            EXPECT_EQ(Celek(sit, sada), Celek(kanonicka, sada)) << VzorTvaru(tvar);
            kanonicke.insert(kanonicka);
        }
    }
    const std::vector<Sit> vsechny = test::VsechnySite(sada, 4);
    EXPECT_EQ(std::set<Sit>(vsechny.begin(), vsechny.end()), kanonicke);
    // Comparing sets hides duplicates in the list; equal sizes rule them out.
    EXPECT_EQ(vsechny.size(), kanonicke.size());
    for (int odporu = 1; odporu <= 4; ++odporu)
        EXPECT_EQ(static_cast<std::size_t>(test::PocetSiti(3, odporu)), test::VsechnySite(sada, odporu).size());
    // Three values give 6 unordered pairs, 10 triples and 15 quadruples. For three resistors, 18 =
    // 3 · 6 is one beside a pair. For four, 36 = 6 · 6, 30 = 3 · 10, 21 is two interchangeable
    // pairs (6 · 7 / 2) and 54 = 3 · 3 · 6. Each 2 stands for swapping series and parallel.
    EXPECT_EQ(test::PocetSiti(3, 4), 1 * 3 + 2 * 6 + 2 * (10 + 18) + 2 * (15 + 36 + 30 + 21 + 54));
}

TEST(Sit, ShapesFormulasAndExactValues) {
    // Member indices below: 0 is 470R, 1 is 4k7, 2 is 10k, 3 is 22k.
    const SadaHodnot sada = Sada({{Hodnota::Z(47, 1), 2},
                                  {Hodnota::Z(47, 2), 1},
                                  {Hodnota::Z(1, 4), kNeomezene},
                                  {Hodnota::Z(22, 3), kNeomezene}});
    struct Pripad {
        Sit sit;
        const char* vzorec;
        const char* ascii;
        mpq_class celek;
    };
    using T = Tvar;
    const Pripad pripady[] = {
        {{T::Jeden, {1}}, "4k7", "4k7", 4700},
        {{T::Paralel2, {2, 2}}, "10k ‖ 10k", "10k || 10k", 5000},
        {{T::SerieSParalelem, {1, 2, 3}},
         "4k7 + (10k ‖ 22k)",
         "4k7 + (10k || 22k)",
         mpq_class(4700) + mpq_class(220000, 32)},
        {{T::ParalelSeSerii, {0, 1, 2}}, "470R ‖ (4k7 + 10k)", "470R || (4k7 + 10k)", mpq_class(470 * 14700, 15170)},
        {{T::Serie4, {0, 0, 1, 2}}, "470R + 470R + 4k7 + 10k", "470R + 470R + 4k7 + 10k", 15640},
        {{T::SerieParalelu, {0, 1, 2, 3}},
         "(470R ‖ 4k7) + (10k ‖ 22k)",
         "(470R || 4k7) + (10k || 22k)",
         mpq_class(470 * 4700, 5170) + mpq_class(220000000, 32000)},
        {{T::SerieVnorena, {0, 1, 2, 3}},
         "470R + (4k7 ‖ (10k + 22k))",
         "470R + (4k7 || (10k + 22k))",
         470 + mpq_class(4700 * 32000, 36700)},
        {{T::ParalelVnoreny, {3, 2, 0, 1}},
         "22k ‖ (10k + (470R ‖ 4k7))",
         "22k || (10k + (470R || 4k7))",
         1 / (mpq_class(1, 22000) + 1 / (10000 + mpq_class(470 * 4700, 5170)))},
        {{T::Paralel2SeSerii, {2, 3, 0, 1}},
         "10k ‖ 22k ‖ (470R + 4k7)",
         "10k || 22k || (470R + 4k7)",
         1 / (mpq_class(1, 10000) + mpq_class(1, 22000) + mpq_class(1, 5170))},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Vzorec(p.sit, sada), p.vzorec);
        EXPECT_EQ(Vzorec(p.sit, sada, true), p.ascii);
        // Fractions such as 470 · 14700 / 15170 are written unreduced, and GMP's equality holds
        // only for lowest terms. The cases are const, so a copy is reduced.
        mpq_class ocekavany = p.celek;
        ocekavany.canonicalize();
        EXPECT_EQ(Celek(p.sit, sada), ocekavany) << p.vzorec;
        EXPECT_EQ(test::HodnotaSite(p.sit, sada), ocekavany) << p.vzorec;
    }
    // 470R has two pieces, 4k7 one.
    EXPECT_TRUE(StaciKusy({T::Serie2, {0, 0}}, sada));
    EXPECT_FALSE(StaciKusy({T::Serie3, {0, 0, 0}}, sada));
    // The two 4k7 sit in different groups, so pieces must be counted over the whole network.
    EXPECT_FALSE(StaciKusy({T::SerieSParalelem, {1, 1, 2}}, sada));
    EXPECT_TRUE(StaciKusy({T::Paralel4, {2, 2, 2, 2}}, sada));
}

// Networks order by shape, then by members, whatever the values.
TEST(Sit, OrderByShapeThenMembers) {
    const std::uint16_t velky = kNejviceHodnotZasoby - 1;
    for (int t = 1; t < kPocetTvaru; ++t) {
        // The largest indices in one shape still sort before all zeros in the next; neighbouring
        // shapes suffice, as the order is transitive.
        const Sit mensi{static_cast<Tvar>(t - 1), {velky, velky, velky, velky}};
        const Sit vetsi{static_cast<Tvar>(t), {0, 0, 0, 0}};
        EXPECT_LT(mensi, vetsi) << t;
    }
    // The third member decides, 3 before 4, however large the fourth is.
    EXPECT_LT((Sit{Tvar::Serie4, {1, 2, 3, velky}}), (Sit{Tvar::Serie4, {1, 2, 4, 0}}));
    EXPECT_EQ((Sit{Tvar::Paralel2, {3, 5}}), (Sit{Tvar::Paralel2, {3, 5}}));
}

TEST(ProuzkyHodnoty, ColourCodesOfSeriesAndStockValues) {
    struct Pripad {
        Hodnota h;
        std::optional<Rada> rada;
        // Digits first, then the multiplier, then any tolerance; 0 to 9 are the digit colours, 10
        // is gold and 11 silver.
        std::vector<int> barvy;  // empty: none
        // The band count alone is ambiguous: 4, 7, 5, 1 could be three digits and a multiplier, or
        // two digits, a multiplier and a tolerance.
        bool triCislice;
    };
    const Pripad pripady[] = {
        {Hodnota::Z(47, 2), Rada::E24, {4, 7, 2, 10}, false},     // 4k7 5 %
        {Hodnota::Z(47, 2), Rada::E96, {4, 7, 0, 1, 1}, true},    // 4k70 1 %
        {Hodnota::Z(357, 1), Rada::E192, {3, 5, 7, 1, 5}, true},  // 3k57 0.5 %
        {Hodnota::Z(47, -2), Rada::E12, {4, 7, 11, 11}, false},   // 0R47 10 %
        {Hodnota::Z(1, -1), Rada::E6, {1, 0, 11}, false},         // 0R1, no tolerance band
        {Hodnota::Z(1, -1), Rada::E96, {}, false},                // 100 × 0.001: no multiplier
        {Hodnota::Z(1, 9), Rada::E24, {1, 0, 8, 10}, false},      // 1G: grey
        {Hodnota::Z(1, 9), Rada::E48, {1, 0, 0, 7, 2}, true},
        {Hodnota::Z(47, 2), std::nullopt, {4, 7, 2}, false},     // stock: two digits suffice
        {Hodnota::Z(475, 1), std::nullopt, {4, 7, 5, 1}, true},  // three digits
        {Hodnota::Z(4753, 0), std::nullopt, {}, false},          // four digits: none
        {Hodnota::Z(1, 0), std::nullopt, {1, 0, 10}, false},
    };
    for (const auto& p : pripady) {
        const auto kod = ProuzkyOdporu(p.h, p.rada);
        if (p.barvy.empty()) {
            EXPECT_FALSE(kod) << KodHodnoty(p.h);
            continue;
        }
        // ASSERT rather than EXPECT, as the lines below dereference kod.
        ASSERT_TRUE(kod) << KodHodnoty(p.h);
        EXPECT_EQ(kod->barvy, p.barvy) << KodHodnoty(p.h);
        EXPECT_EQ(kod->triCislice, p.triCislice) << KodHodnoty(p.h);
    }
}

}  // namespace
}  // namespace trivalo
