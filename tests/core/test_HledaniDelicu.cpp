// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniDelicu.h"

#include "Chyby.h"
#include "ReferencniDelice.h"
#include "ReferencniSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace trivalo {
namespace {

// Under the sanitizers and under an emulator the random comparisons run a
// tenth of their cases.
#if TRIVALO_KRATKE_TESTY
constexpr int kDil = 10;
#else
constexpr int kDil = 1;
#endif

using test::Stejne;
using test::Text;

using test::PopisSady;

// Random requests for a set: ratios anywhere, near 0 and 1, simple fractions
// (many dividers of equal deviation) and the ratios of the set's own pairs;
// bounds around the set's values, now and then so narrow or far that
// nothing fits.
class Zadani {
public:
    explicit Zadani(std::uint64_t semeno) : nahoda_(semeno) {}

    int Cele(int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda_); }

    ZadaniDelice Dalsi(const SadaHodnot& sada, int veVetvi) {
        ZadaniDelice z;
        z.veVetvi = veVetvi;
        z.nejlepsich = Cele(0, 4) == 0 ? Cele(1, 100) : Cele(1, 8);
        switch (Cele(0, 6)) {
            case 0: z.pomer = mpq_class(1, Cele(2, 12)); break;  // 1/2 ... 1/12
            case 1: z.pomer = mpq_class(Cele(1, 999), 1000000); break;
            case 2: z.pomer = 1 - mpq_class(Cele(1, 999), 1000000); break;
            case 3: {
                const mpq_class a = sada.hodnoty[Clen(sada)].Presne(), b = sada.hodnoty[Clen(sada)].Presne();
                z.pomer = b / (a + b);
                break;
            }
            default: z.pomer = mpq_class(Cele(1, 999999), 1000000);
        }
        z.pomer.canonicalize();
        const mpq_class nejmensi = sada.hodnoty.front().Presne(), nejvetsi = sada.hodnoty.back().Presne();
        switch (Cele(0, 5)) {
            case 0:  // everything
                z.celkemOd = nejmensi / 10;
                z.celkemDo = nejvetsi * 10;
                break;
            case 1:  // nothing: below the smallest total
                z.celkemOd = nejmensi / 100;
                z.celkemDo = nejmensi / 10;
                break;
            case 2: {  // one total exactly
                const mpq_class t = sada.hodnoty[Clen(sada)].Presne() + sada.hodnoty[Clen(sada)].Presne();
                z.celkemOd = t;
                z.celkemDo = t;
                break;
            }
            default: {  // a random window over the values' sums
                mpq_class a = sada.hodnoty[Clen(sada)].Presne() * Cele(1, 3);
                mpq_class b = sada.hodnoty[Clen(sada)].Presne() * Cele(1, 3);
                if (a > b) std::swap(a, b);
                z.celkemOd = a;
                z.celkemDo = b;
            }
        }
        return z;
    }

    std::mt19937_64& Nahoda() { return nahoda_; }

private:
    std::size_t Clen(const SadaHodnot& sada) {
        return std::uniform_int_distribution<std::size_t>(0, sada.Pocet() - 1)(nahoda_);
    }
    std::mt19937_64 nahoda_;
};

void Porovnej(const SadaHodnot& sada, int veVetvi, int pocet, Zadani& zadani) {
    ASSERT_GT(sada.Pocet(), 0U);
    HledaniSiti hledani{SadaHodnot(sada)};
    const test::ReferencniDelice reference(sada, veVetvi);
    for (int i = 0; i < pocet; ++i) {
        const ZadaniDelice z = zadani.Dalsi(sada, veVetvi);
        const VysledekDelicu rychle = NajdiDelic(hledani, z);
        const VysledekDelicu doslovne = reference.Najdi(z);
        if (!Stejne(rychle, doslovne)) {
            ADD_FAILURE() << "set " << PopisSady(sada) << "\nk = " << ZlomekText(z.pomer) << ", total "
                          << ZlomekText(z.celkemOd) << " to " << ZlomekText(z.celkemDo) << ", " << veVetvi << " a leg, "
                          << z.nejlepsich << " best\nfast:\n"
                          << Text(rychle, sada) << "\nliteral:\n"
                          << Text(doslovne, sada);
            return;
        }
    }
}

// `pocet` values of a series in a row, from a random place in 1 ohm to
// 10 megohms.
SadaHodnot UsekRady(RadaE rada, int pocet, Zadani& z) {
    const std::vector<Hodnota> vse = HodnotyRady(rada, Hodnota::Z(1, 0), Hodnota::Z(1, 7));
    const auto od = static_cast<std::size_t>(z.Cele(0, static_cast<int>(vse.size()) - pocet));
    return SadaRady(rada, vse[od], vse[od + static_cast<std::size_t>(pocet) - 1], {});
}

TEST(HledaniDelicu, SeriesAsTheLiteralSearch) {
    Zadani z(18);
    for (int sada = 0; sada < 60 / kDil; ++sada) {
        const RadaE rada =
            std::array{RadaE::E3, RadaE::E12, RadaE::E24, RadaE::E96}[static_cast<std::size_t>(sada % 4)];
        Porovnej(UsekRady(rada, z.Cele(1, 10), z), 1 + sada % 2, 40, z);
    }
}

// Random stocks of values anywhere from 0.1 ohm to 1 gigaohm, some with one,
// two or three pieces: counts hold for the whole divider.
TEST(HledaniDelicu, StocksWithCountsAsTheLiteralSearch) {
    Zadani z(300);
    for (int sada = 0; sada < 60 / kDil; ++sada) {
        std::vector<PolozkaZasoby> zasoba;
        const int hodnot = z.Cele(1, 9);
        const int rad = z.Cele(-1, 7);
        while (static_cast<int>(zasoba.size()) < hodnot) {
            const Hodnota h = Hodnota::Z(static_cast<std::uint64_t>(z.Cele(10, 999)), rad + z.Cele(-2, 1));
            if (h < NejmensiOdpor() || NejvetsiOdpor() < h) continue;
            if (std::none_of(zasoba.begin(), zasoba.end(), [&](const PolozkaZasoby& p) { return p.hodnota == h; }))
                zasoba.push_back({h, z.Cele(0, 3) == 0 ? kNeomezene : z.Cele(1, 3)});
        }
        std::sort(zasoba.begin(), zasoba.end(),
                  [](const PolozkaZasoby& a, const PolozkaZasoby& b) { return a.hodnota < b.hodnota; });
        Porovnej(VytvorSadu(zasoba), 1 + sada % 2, 40, z);
    }
}

// A wider slice of E12 with two a leg: over 400 000 dividers a request.
TEST(HledaniDelicu, WideE12SliceAsTheLiteralSearch) {
    Zadani z(12);
    Porovnej(SadaRady(RadaE::E12, Hodnota::Z(1, 3), Hodnota::Z(1, 5), {}), 2, 10 / kDil, z);
}

std::vector<std::string> Texty(const VysledekDelicu& v, const SadaHodnot& sada) {
    std::vector<std::string> texty;
    for (const NalezenyDelic& n : v.nejlepsi) texty.push_back(Text(n, sada));
    return texty;
}

// k = 1/2 in E12 from 1k to 1M: every equal pair is exact. One resistor a
// leg first, the smaller top leg first: 560R is the smallest value whose pair
// reaches 1k. With two a leg, every exact divider of two resistors comes
// before the first of three.
TEST(HledaniDelicu, ExactRatiosInTheDocumentedOrder) {
    const SadaHodnot sada = SadaRady(RadaE::E12, Hodnota::Z(1, 0), Hodnota::Z(1, 7), {});
    HledaniSiti hledani{SadaHodnot(sada)};
    ZadaniDelice z;
    z.pomer = mpq_class(1, 2);
    z.celkemOd = 1000;
    z.celkemDo = 1000000;
    z.veVetvi = 1;
    z.nejlepsich = 3;
    EXPECT_EQ(Texty(NajdiDelic(hledani, z), sada),
              (std::vector<std::string>{"560R / 560R: 1/2 (0)", "680R / 680R: 1/2 (0)", "820R / 820R: 1/2 (0)"}));
    z.veVetvi = 2;
    z.nejlepsich = 60;
    const VysledekDelicu v = NajdiDelic(hledani, z);
    const std::size_t dvou = HodnotyRady(RadaE::E12, Hodnota::Z(5, 2), Hodnota::Z(5, 5)).size();
    ASSERT_EQ(v.nejlepsi.size(), 60U);
    ASSERT_LT(dvou, 60U);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(v.nejlepsi[i].odchylka, 0) << i;
        EXPECT_EQ(v.nejlepsi[i].Pocet(), i < dvou ? 2 : 3) << i;
    }
    EXPECT_EQ(Text(v.nejlepsi[dvou - 1], sada), "470k / 470k: 1/2 (0)");
}

// 1/3 from 1k and one 4k7: 1k over 1k ‖ 1k (before 1k + 1k over 1k, the
// single top leg first) needs three pieces of 1k; with fewer nothing is exact.
TEST(HledaniDelicu, CountsHoldForTheWholeDivider) {
    const auto najdi = [](long kusu) {
        const SadaHodnot sada = VytvorSadu({{Hodnota::Z(1, 3), kusu}, {Hodnota::Z(47, 2), 1}});
        HledaniSiti hledani{SadaHodnot(sada)};
        ZadaniDelice z;
        z.pomer = mpq_class(1, 3);
        z.celkemOd = 1;
        z.celkemDo = 1000000;
        const VysledekDelicu v = NajdiDelic(hledani, z);
        EXPECT_TRUE(Stejne(v, test::ReferencniDelice(sada, 2).Najdi(z)));
        return v.nejlepsi.at(0);
    };
    const SadaHodnot sada = VytvorSadu({{Hodnota::Z(1, 3), 3}, {Hodnota::Z(47, 2), 1}});
    EXPECT_EQ(Text(najdi(3), sada), "1k / 1k \u2016 1k: 1/3 (0)");
    EXPECT_EQ(Text(najdi(kNeomezene), sada), "1k / 1k \u2016 1k: 1/3 (0)");
    EXPECT_NE(najdi(2).odchylka, 0);
    EXPECT_NE(najdi(1).odchylka, 0);
}

TEST(HledaniDelicu, BoundsThatLeaveNothingGiveNothing) {
    const SadaHodnot sada = SadaRady(RadaE::E24, Hodnota::Z(1, 3), Hodnota::Z(1, 4), {});
    HledaniSiti hledani{SadaHodnot(sada)};
    ZadaniDelice z;
    z.pomer = mpq_class(1, 4);
    z.veVetvi = 1;
    z.celkemOd = 1;
    z.celkemDo = 1999;  // the smallest divider is 1k over 1k
    const VysledekDelicu v = NajdiDelic(hledani, z);
    EXPECT_TRUE(v.nejlepsi.empty());
    EXPECT_FALSE(v.nejlepsiJedenVeVetvi);
    z.celkemDo = 2000;
    EXPECT_EQ(NajdiDelic(hledani, z).nejlepsi.size(), 1U);
}

TEST(HledaniDelicu, ArgumentsOutsideTheirRangesAreRefused) {
    const SadaHodnot sada = SadaRady(RadaE::E12, Hodnota::Z(1, 3), Hodnota::Z(1, 4), {});
    const auto zadani = [] {
        ZadaniDelice z;
        z.pomer = mpq_class(1, 3);
        z.celkemOd = 1000;
        z.celkemDo = 10000;
        return z;
    };
    const std::vector<void (*)(ZadaniDelice&)> vady{
        [](ZadaniDelice& z) { z.pomer = 0; },        [](ZadaniDelice& z) { z.pomer = 1; },
        [](ZadaniDelice& z) { z.veVetvi = 3; },      [](ZadaniDelice& z) { z.veVetvi = 0; },
        [](ZadaniDelice& z) { z.nejlepsich = 0; },   [](ZadaniDelice& z) { z.nejlepsich = 101; },
        [](ZadaniDelice& z) { z.celkemOd = 20000; }, [](ZadaniDelice& z) { z.celkemOd = 0; },
    };
    for (const auto& vada : vady) {
        ZadaniDelice z = zadani();
        vada(z);
        EXPECT_THROW(NajdiDelic(sada, nullptr, z), ChybaRozsahu);
    }
    ZadaniDelice z = zadani();
    EXPECT_THROW(NajdiDelic(sada, nullptr, z), ChybaRozsahu);  // two a leg without the table
    z.veVetvi = 1;
    EXPECT_NO_THROW(NajdiDelic(sada, nullptr, z));
}

}  // namespace
}  // namespace trivalo
