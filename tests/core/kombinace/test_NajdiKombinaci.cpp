// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoslovnaSmycka.h"
#include "NajdiKombinaci.h"
#include "NajdiKombinaciVRade.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

namespace trivalo {
namespace {

// Checks the E12 search against a table of known results, and against a literal loop on generated
// requests. A table row becomes a request, the search runs with a recorder as its progress
// callback, and the result is compared field by field. The recorder folds the reports into one
// hash, so two long report sequences can be compared without storing them. Indices and decades
// count from 1: index 2 in decade 3 is 120 ohms.
struct Par {
    int index, dekada;
};

struct PripadHledani {
    const char* nazev;
    Pracovni G;
    bool r1, r2, r3, jednaDekada;
    Par vylouceny;
    Par R1, R2, R3;
    Pracovni odchylka;  // to about nine digits
};

void PrintTo(const PripadHledani& p, std::ostream* os) { *os << p.nazev; }

// Counts the progress reports and remembers the first and the last.
struct Zaznam {
    std::int64_t pocet = 0;
    int prvni = 0, posledni = 0;
    std::uint64_t otisk = 1469598103934665603ULL;  // FNV-1a over the sequence
    // The returned callback holds a pointer to this object, which must stay alive and in place
    // while a search uses it.
    Prubeh Funkce() {
        return [this](int p) {
            if (pocet++ == 0) prvni = p;
            posledni = p;
            // Each step starts from the previous hash, so the order of the reports counts as well
            // as their values; the product wraps modulo 2^64.
            otisk = (otisk ^ static_cast<std::uint64_t>(p)) * 1099511628211ULL;
        };
    }
};

ZadaniHledani Zadani(const PripadHledani& p) {
    // Values are matched to fields by position, and the four flags share one type, so reordering
    // the fields would still compile and change the request.
    return {Real6::Uloz(p.G), p.r1, p.r2, p.r3, p.jednaDekada, p.vylouceny.index, p.vylouceny.dekada};
}

class Priklady : public ::testing::TestWithParam<PripadHledani> {};

TEST_P(Priklady, FindsTheFirstBestCombination) {
    const PripadHledani& p = GetParam();
    const ZadaniHledani z = Zadani(p);
    Zaznam zaznam;
    const Kombinace k = NajdiKombinaci(z, zaznam.Funkce());
    EXPECT_EQ(k.IndexR1, p.R1.index);
    EXPECT_EQ(k.DekadaR1, p.R1.dekada);
    EXPECT_EQ(k.IndexR2, p.R2.index);
    EXPECT_EQ(k.DekadaR2, p.R2.dekada);
    EXPECT_EQ(k.IndexR3, p.R3.index);
    EXPECT_EQ(k.DekadaR3, p.R3.dekada);
    // The table holds rounded deviations, hence the tolerance: 1000/8201000 is 0.00012193635, but
    // the row says 0.000121936.
    EXPECT_NEAR(static_cast<double>(k.Odchylka.Hodnota()), static_cast<double>(p.odchylka), 1e-9);
    // The deviation reported is the one of the total that the result shows.
    const Real6 T =
        VyslednyOdpor(p.r1, p.r2, p.r3, k.IndexR1, k.DekadaR1, k.IndexR2, k.DekadaR2, k.IndexR3, k.DekadaR3);
    EXPECT_EQ(OdchylkaOdporu(T, z.PozadovanyOdpor), k.Odchylka);
    // There are 78 index pairs with i2 >= i1; times 12 indices for R3 and 7 shared decades that is
    // 6552, and with three independent decades 78 * 12 * 343 = 321048. Unused resistors and an
    // excluded value do not lower the count.
    EXPECT_EQ(zaznam.pocet, p.jednaDekada ? 6552 : 321048);
    EXPECT_EQ(zaznam.prvni, 13);
    EXPECT_EQ(zaznam.posledni, 156);
}

// Indices start at 1, so this pair matches no value and excludes nothing.
constexpr Par kNic{0, 0};

INSTANTIATE_TEST_SUITE_P(
    Hledani, Priklady,
    ::testing::Values(
        PripadHledani{"G100", 100, true, true, true, false, kNic, {2, 3}, {7, 3}, {2, 2}, 0},
        PripadHledani{"G100Bez100", 100, true, true, true, false, {1, 3}, {2, 3}, {7, 3}, {2, 2}, 0},
        PripadHledani{"G333", 333, true, true, true, false, kNic, {7, 1}, {7, 2}, {7, 3}, 0},
        PripadHledani{"G5M", 5000000, true, true, true, false, kNic, {5, 7}, {5, 7}, {8, 7}, 0},
        PripadHledani{"G1000Bez1k", 1000, true, true, true, false, {1, 4}, {2, 4}, {7, 4}, {2, 3}, 0},
        PripadHledani{"G1000Paralelne", 1000, true, true, false, false, kNic, {1, 4}, {12, 7}, {1, 1}, 0.000121936L},
        PripadHledani{"G1000ParalelneBez1k", 1000, true, true, false, false, {1, 4}, {4, 4}, {5, 4}, {1, 1}, 0.01L},
        PripadHledani{"G2Paralelne", 2, true, true, false, false, kNic, {5, 1}, {5, 2}, {1, 1}, 0},
        PripadHledani{"G123_45", 123.45L, true, true, true, false, kNic, {10, 2}, {10, 4}, {11, 2}, 0.0000360910L},
        PripadHledani{
            "G123_45JednaDekada", 123.45L, true, true, true, true, kNic, {12, 2}, {12, 2}, {12, 2}, 0.0036452L},
        PripadHledani{"G1", 1, true, true, true, false, kNic, {1, 1}, {1, 1}, {1, 1}, 1.0L / 3},
        PripadHledani{"G1Bez1", 1, true, true, true, false, {1, 1}, {2, 1}, {2, 1}, {2, 1}, 4.0L / 9},
        PripadHledani{"G1JenR1Bez1", 1, true, false, false, true, {1, 1}, {2, 1}, {2, 1}, {2, 1}, 1.0L / 6},
        PripadHledani{
            "G4700JenR1Bez4k7", 4700, true, false, false, true, {9, 4}, {10, 4}, {10, 4}, {1, 4}, 1 - 4700.0L / 5600},
        PripadHledani{"G7R2R3JednaDekada", 7, false, true, true, true, kNic, {1, 1}, {3, 1}, {10, 1}, 1 - 7 / 7.1L},
        PripadHledani{"ZadnyOdpor", 100, false, false, false, false, kNic, {1, 1}, {1, 1}, {1, 1}, 1}),
    [](const ::testing::TestParamInfo<PripadHledani>& pripad) { return std::string(pripad.param.nazev); });

// Only i2 >= i1 is tried, so the pair 120 || 33 comes out as R1 = 120 (series
// index 2) and R2 = 33 (index 7), whatever their values and decades.
TEST(NajdiKombinaci, ParallelPairIsTriedWithTheSmallerSeriesIndexFirst) {
    const Real6 G = VyslednyOdpor(true, true, false, 2, 3, 7, 2, 1, 1);
    const ZadaniHledani z{G, true, true, false, false, 0, 0};
    for (const Kombinace& k : {NajdiKombinaci(z, {}), NajdiKombinaciVRade(Rada::E12, z)}) {
        EXPECT_EQ(k.Odchylka.Hodnota(), 0.0L);
        EXPECT_EQ((std::array{k.IndexR1, k.DekadaR1, k.IndexR2, k.DekadaR2}), (std::array{2, 3, 7, 2}));
    }
}

TEST(NajdiKombinaci, UnusedParallelResistorsAreOpenAndAnUnusedR3IsAShortCircuit) {
    EXPECT_EQ(VyslednyOdpor(false, false, true, 5, 5, 5, 5, 1, 4).Hodnota(), 1000.0L);    // R3 alone
    EXPECT_EQ(VyslednyOdpor(true, false, false, 1, 4, 12, 7, 12, 7).Hodnota(), 1000.0L);  // R1 alone
    EXPECT_EQ(VyslednyOdpor(false, true, true, 12, 7, 1, 4, 1, 3).Hodnota(), 1100.0L);    // R2 + R3
    // With both parallel resistors out, their part adds 0 instead of an infinite resistance.
    EXPECT_EQ(VyslednyOdpor(false, false, false, 5, 5, 5, 5, 1, 4).Hodnota(), 0.0L);
}

TEST(NajdiKombinaci, DeviationIsMeasuredAgainstTheLargerValue) {
    const Real6 G = Real6::Uloz(100);
    // The deviation is 1 - smaller/larger, so double and half the request both give 0.5.
    EXPECT_EQ(OdchylkaOdporu(Real6::Uloz(200), G).Hodnota(), 0.5L);
    EXPECT_EQ(OdchylkaOdporu(Real6::Uloz(50), G).Hodnota(), 0.5L);
    EXPECT_EQ(OdchylkaOdporu(G, G).Hodnota(), 0.0L);
}

// The engine's search must agree with the literal loop in indices, stored
// deviation and every progress report, for every choice of resistors, with
// and without an excluded value.
class ShodaSReferenci : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts again from this seed.
    std::mt19937_64 nahoda{42};

    ZadaniHledani NahodneZadani(int cislo, bool jednaDekada) {
        ZadaniHledani z;
        // Since 8 and 3 share no factor, exact E12 values meet all eight flag sets, including the
        // one without a resistor.
        const int priznaky = cislo % 8;
        z.PouzitR1 = priznaky & 1;
        z.PouzitR2 = priznaky & 2;
        z.PouzitR3 = priznaky & 4;
        z.JednaDekada = jednaDekada;
        // Drawing the logarithm spreads the requests evenly over the decades from 1 to 5 million.
        std::uniform_real_distribution<double> rad(0.0, std::log10(5e6));
        std::uniform_int_distribution<int> index(1, 12), dekada(1, 7);
        // Now and then exactly an E12 value, so exact hits and ties turn up.
        if (cislo % 3 == 0) {
            z.PozadovanyOdpor = Real6::Uloz(OdporE12(index(nahoda), dekada(nahoda)));
        } else {
            z.PozadovanyOdpor = Real6::Uloz(std::pow(10.0L, static_cast<long double>(rad(nahoda))));
        }
        if (cislo % 2 == 1) {
            z.VyloucenyIndex = index(nahoda);
            z.VyloucenaDekada = dekada(nahoda);
        }
        return z;
    }

    void Porovnej(const ZadaniHledani& z) {
        Zaznam rychle, pomalu;
        const Kombinace a = NajdiKombinaci(z, rychle.Funkce());
        const Kombinace b = test::DoslovneHledani(z, pomalu.Funkce());
        // A fatal assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop at the first mismatch.
        ASSERT_EQ(a, b) << "G = " << z.PozadovanyOdpor.JakoDouble() << " R1 " << z.PouzitR1 << " R2 " << z.PouzitR2
                        << " R3 " << z.PouzitR3 << " vyloucen " << z.VyloucenyIndex << "," << z.VyloucenaDekada;
        ASSERT_EQ(rychle.pocet, pomalu.pocet);
        ASSERT_EQ(rychle.otisk, pomalu.otisk);
    }
};

TEST_F(ShodaSReferenci, SingleDecadeSearches) {
    for (int cislo = 0; cislo < 3000; ++cislo) {
        ASSERT_NO_FATAL_FAILURE(Porovnej(NahodneZadani(cislo, true)));
    }
}

TEST_F(ShodaSReferenci, FullSearches) {
    // A full search tries 49 times as many combinations as a single-decade one, hence the few
    // cases.
    for (int cislo = 0; cislo < 40; ++cislo) {
        ASSERT_NO_FATAL_FAILURE(Porovnej(NahodneZadani(cislo, false)));
    }
}

TEST_F(ShodaSReferenci, ExcludingTheNearestValue) {
    // The excluded value is the exact hit itself, for every E12 value in range.
    for (int i = 1; i <= 12; ++i)
        for (int d = 1; d <= 7; d += 3) {
            ZadaniHledani z;
            z.PozadovanyOdpor = Real6::Uloz(OdporE12(i, d));
            z.VyloucenyIndex = i;
            z.VyloucenaDekada = d;
            // The parity makes neighbouring series values alternate between the two kinds of
            // search; the decades visited are 1, 4 and 7.
            z.JednaDekada = (i + d) % 2 == 0;
            ASSERT_NO_FATAL_FAILURE(Porovnej(z));
        }
}

}  // namespace
}  // namespace trivalo
