// SPDX-License-Identifier: GPL-3.0-or-later
#include "NajdiKombinaciVRade.h"

#include "DoslovnaSmycka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace trivalo {
namespace {

// Under the sanitizers and under an emulator the random comparisons with the
// literal loop run a quarter of their cases (the test command also compares
// the command line's searches across compilers and processors).
#if TRIVALO_KRATKE_TESTY
constexpr int kDil = 4;
#else
constexpr int kDil = 1;
#endif

std::string Popis(Rada rada, const ZadaniHledani& z) {
    std::ostringstream o;
    o.precision(17);
    o << trivalo::Popis(rada).nazev << " G = " << z.PozadovanyOdpor.JakoDouble() << " R1 " << z.PouzitR1 << " R2 "
      << z.PouzitR2 << " R3 " << z.PouzitR3 << " jedna dekada " << z.JednaDekada << " vyloucen " << z.VyloucenyIndex
      << "," << z.VyloucenaDekada;
    return o.str();
}

// Random requests: flags from the case number, now and then exactly a value
// of the series (exact hits and ties), every other one with an exclusion,
// often of the nearest value.
class Nahodne {
public:
    explicit Nahodne(unsigned semeno) : nahoda_(semeno) {}

    ZadaniHledani Zadani(Rada rada, int cislo, bool jednaDekada) {
        const int N = trivalo::Popis(rada).pocet;
        std::uniform_int_distribution<int> index(1, N), dekada(1, 7);
        std::uniform_real_distribution<double> rad(0.0, std::log10(5e6));
        ZadaniHledani z;
        const int priznaky = cislo % 7 + 1;  // at least one resistor
        z.PouzitR1 = priznaky & 1;
        z.PouzitR2 = priznaky & 2;
        z.PouzitR3 = priznaky & 4;
        z.JednaDekada = jednaDekada;
        const int i = index(nahoda_), d = dekada(nahoda_);
        if (cislo % 3 == 0)
            z.PozadovanyOdpor = Real6::Uloz(OdporRady(rada, i, d));
        else
            z.PozadovanyOdpor = Real6::Uloz(std::pow(10.0L, static_cast<long double>(rad(nahoda_))));
        if (cislo % 2 == 1) {
            const bool nejblizsi = cislo % 4 == 1;
            z.VyloucenyIndex = nejblizsi ? i : index(nahoda_);
            z.VyloucenaDekada = nejblizsi ? d : dekada(nahoda_);
        }
        return z;
    }

private:
    std::mt19937_64 nahoda_;
};

void PorovnejSReferenci(Rada rada, const ZadaniHledani& z) {
    const Kombinace rychle = NajdiKombinaciVRade(rada, z);
    const Kombinace doslovne = test::DoslovneHledani(z, {}, rada);
    ASSERT_EQ(rychle, doslovne) << Popis(rada, z);
}

constexpr Rada kRady[] = {Rada::E6, Rada::E12, Rada::E24, Rada::E48, Rada::E96};

TEST(NajdiKombinaciVRade, SingleDecadeSearchesMatchTheLiteralLoopInEverySeries) {
    // The literal loop's cost grows with N^3, so the big series get fewer cases.
    const std::pair<Rada, int> pripady[] = {
        {Rada::E6, 1500}, {Rada::E12, 1200}, {Rada::E24, 400}, {Rada::E48, 60}, {Rada::E96, 12}};
    Nahodne nahodne(7);
    for (const auto& [rada, pocet] : pripady)
        for (int cislo = 0; cislo < pocet / kDil; ++cislo)
            ASSERT_NO_FATAL_FAILURE(PorovnejSReferenci(rada, nahodne.Zadani(rada, cislo, true)));
}

TEST(NajdiKombinaciVRade, FullSearchesMatchTheLiteralLoop) {
    const std::pair<Rada, int> pripady[] = {{Rada::E6, 120}, {Rada::E12, 28}, {Rada::E24, 7}};
    Nahodne nahodne(11);
    for (const auto& [rada, pocet] : pripady)
        for (int cislo = 0; cislo < pocet / kDil; ++cislo)
            ASSERT_NO_FATAL_FAILURE(PorovnejSReferenci(rada, nahodne.Zadani(rada, cislo, false)));
}

TEST(NajdiKombinaciVRade, E12AgreesWithTheSearchThatReportsEveryCombination) {
    Nahodne nahodne(13);
    for (int cislo = 0; cislo < 40; ++cislo) {
        const ZadaniHledani z = nahodne.Zadani(Rada::E12, cislo, cislo % 5 != 0);
        ASSERT_EQ(NajdiKombinaciVRade(Rada::E12, z), NajdiKombinaci(z, {})) << Popis(Rada::E12, z);
    }
}

// Requests where equal deviations decide: a resistor that takes no part (all
// its values give the same total, and the first allowed one wins, also when
// that one is excluded), exact hits that many combinations reach, and totals
// as far above the request as below.
TEST(NajdiKombinaciVRade, EqualDeviationsGoToTheFirstCombinationInLoopOrder) {
    struct Pripad {
        Rada rada;
        Pracovni G;
        bool r1, r2, r3, jednaDekada;
        int vyloucenyIndex, vyloucenaDekada;
    };
    const Pripad pripady[] = {
        {Rada::E24, 100, true, true, true, true, 0, 0},     // many exact hits
        {Rada::E24, 100, true, true, true, true, 1, 3},     // the same without 100 itself
        {Rada::E48, 470, false, true, true, true, 0, 0},    // R1 takes no part
        {Rada::E48, 470, false, true, true, true, 1, 1},    // ... and its first value is excluded
        {Rada::E96, 1000, true, true, false, true, 1, 1},   // R3 takes no part, its first value excluded
        {Rada::E96, 1000, true, false, false, true, 0, 0},  // one resistor: the value itself
        {Rada::E6, 1, true, false, true, false, 1, 1},      // R2 out, 1 excluded
        {Rada::E6, 5000000, true, true, false, false, 0, 0},
    };
    for (const Pripad& p : pripady) {
        ZadaniHledani z{Real6::Uloz(p.G), p.r1, p.r2, p.r3, p.jednaDekada, p.vyloucenyIndex, p.vyloucenaDekada};
        ASSERT_NO_FATAL_FAILURE(PorovnejSReferenci(p.rada, z));
    }

    // One resistor between two values a < b, the request where 1 - a/G and
    // 1 - G/b store as the same deviation: the value below comes first in the
    // loop order and must win.
    int remiz = 0;
    for (const Rada rada : kRady) {
        const int N = trivalo::Popis(rada).pocet;
        for (int i = 1; i < N; ++i) {
            const Pracovni a = Real6::Uloz(OdporRady(rada, i, 3)).Hodnota();
            const Pracovni b = Real6::Uloz(OdporRady(rada, i + 1, 3)).Hodnota();
            const Real6 G = Real6::Uloz(std::sqrt(static_cast<long double>(a * b)));
            if (!(OdchylkaOdporu(Real6::Uloz(a), G) == OdchylkaOdporu(Real6::Uloz(b), G))) continue;
            ++remiz;
            const ZadaniHledani z{G, true, false, false, true, 0, 0};
            ASSERT_NO_FATAL_FAILURE(PorovnejSReferenci(rada, z));
            EXPECT_EQ(NajdiKombinaciVRade(rada, z).IndexR1, i) << Popis(rada, z);
        }
    }
    EXPECT_GT(remiz, 0) << "no request found with a tie above and below";
}

TEST(NajdiKombinaciVRade, NoResistorKeepsTheStartValue) {
    const ZadaniHledani z{Real6::Uloz(100), false, false, false, false, 0, 0};
    for (const Rada rada : kRady) {
        EXPECT_EQ(NajdiKombinaciVRade(rada, z), (Kombinace{1, 1, 1, 1, 1, 1, Real6::Uloz(1)}));
        EXPECT_TRUE(NejlepsiKombinace(rada, z, 5).empty());
    }
}

// Full searches in E48 and E96 as the literal loop found them (it takes seconds
// to a minute each): indices and the exact stored deviation.
TEST(NajdiKombinaciVRade, FullSearchesInE48AndE96AsTheLiteralLoopFoundThem) {
    struct Zaznam {
        Rada rada;
        Pracovni G;
        bool r1, r2, r3;
        int vyloucenyIndex, vyloucenaDekada;
        Kombinace vysledek;
        const char* odchylka;  // the stored deviation, exactly
    };
#include "ZaznamyVRade.inc"
    for (const Zaznam& zaznam : kZaznamy) {
        const ZadaniHledani z{Real6::Uloz(zaznam.G), zaznam.r1, zaznam.r2, zaznam.r3, false, zaznam.vyloucenyIndex,
                              zaznam.vyloucenaDekada};
        const Kombinace k = NajdiKombinaciVRade(zaznam.rada, z);
        Kombinace ocekavana = zaznam.vysledek;
        ocekavana.Odchylka = k.Odchylka;
        EXPECT_EQ(k, ocekavana) << Popis(zaznam.rada, z);
        EXPECT_EQ(PresnyRozvoj(k.Odchylka), zaznam.odchylka) << Popis(zaznam.rada, z);
    }
}

TEST(NajdiKombinaciVRade, BestDistinctCircuitsMatchTheLiteralRanking) {
    Nahodne nahodne(17);
    const std::tuple<Rada, bool, int> pripady[] = {{Rada::E6, false, 28},
                                                   {Rada::E12, false, 7},
                                                   {Rada::E12, true, 56},
                                                   {Rada::E24, true, 14},
                                                   {Rada::E48, true, 7}};
    for (const auto& [rada, jednaDekada, pocet] : pripady)
        for (int cislo = 0; cislo < pocet / kDil; ++cislo) {
            const ZadaniHledani z = nahodne.Zadani(rada, cislo, jednaDekada);
            const int kolik = 1 + cislo % 50;
            const auto rychle = NejlepsiKombinace(rada, z, kolik);
            ASSERT_EQ(rychle, test::DoslovneNejlepsi(rada, z, kolik)) << Popis(rada, z) << " top " << kolik;
            ASSERT_FALSE(rychle.empty());
            ASSERT_EQ(rychle.front(), NajdiKombinaciVRade(rada, z));
        }
}

TEST(NajdiKombinaciVRade, ProgressRisesSmoothlyToTheEnd) {
    for (const Rada rada : kRady)
        for (const bool jednaDekada : {false, true}) {
            std::vector<int> hlaseni;
            const ZadaniHledani z{Real6::Uloz(123.45L), true, true, true, jednaDekada, 0, 0};
            NajdiKombinaciVRade(rada, z, [&](int promile) { hlaseni.push_back(promile); });
            ASSERT_GE(hlaseni.size(), 100U) << trivalo::Popis(rada).nazev;
            EXPECT_LE(hlaseni.size(), 1000U);
            EXPECT_TRUE(std::is_sorted(hlaseni.begin(), hlaseni.end(), std::less<>()));
            EXPECT_EQ(std::adjacent_find(hlaseni.begin(), hlaseni.end()), hlaseni.end());
            EXPECT_EQ(hlaseni.back(), kCelyPrubeh);
        }
}

}  // namespace
}  // namespace trivalo
