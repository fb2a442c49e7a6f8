// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniDelicu.h"

#include "Chyby.h"
#include "DilPripadu.h"
#include "ReferencniDelice.h"
#include "ReferencniSite.h"
#include "ZlomekText.h"
#include "obvody/NahodnaZasoba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace trivalo {
namespace {

using test::kDil;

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
    SadaSDvojicemi hodnoty{SadaHodnot(sada)};
    const test::ReferencniDelice reference(sada, veVetvi);
    for (int i = 0; i < pocet; ++i) {
        const ZadaniDelice z = zadani.Dalsi(sada, veVetvi);
        const VysledekDelicu rychle = NajdiDelic(hodnoty, z);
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
SadaHodnot UsekRady(Rada rada, int pocet, Zadani& z) {
    const std::vector<Hodnota> vse = HodnotyRady(rada, Hodnota::Z(1, 0), Hodnota::Z(1, 7));
    const auto od = static_cast<std::size_t>(z.Cele(0, static_cast<int>(vse.size()) - pocet));
    return SadaRady(rada, vse[od], vse[od + static_cast<std::size_t>(pocet) - 1], {});
}

TEST(HledaniDelicu, SeriesAsTheLiteralSearch) {
    Zadani z(18);
    for (int sada = 0; sada < 60 / kDil; ++sada) {
        const Rada rada = std::array{Rada::E3, Rada::E12, Rada::E24, Rada::E96}[static_cast<std::size_t>(sada % 4)];
        Porovnej(UsekRady(rada, z.Cele(1, 10), z), 1 + sada % 2, 40, z);
    }
}

// Random stocks of values anywhere from 0.1 ohm to 1 gigaohm, some with one,
// two or three pieces: counts hold for the whole divider.
TEST(HledaniDelicu, StocksWithCountsAsTheLiteralSearch) {
    Zadani z(300);
    for (int sada = 0; sada < 60 / kDil; ++sada) {
        const int hodnot = z.Cele(1, 9);
        const std::vector<PolozkaZasoby> zasoba =
            test::NahodnaZasoba([&](int od, int po) { return z.Cele(od, po); }, hodnot, 4);
        Porovnej(VytvorSadu(zasoba), 1 + sada % 2, 40, z);
    }
}

// A wider slice of E12 with two a leg: over 400 000 dividers a request.
TEST(HledaniDelicu, WideE12SliceAsTheLiteralSearch) {
    Zadani z(12);
    Porovnej(SadaRady(Rada::E12, Hodnota::Z(1, 3), Hodnota::Z(1, 5), {}), 2, 10 / kDil, z);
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
    const SadaHodnot sada = SadaRady(Rada::E12, Hodnota::Z(1, 0), Hodnota::Z(1, 7), {});
    SadaSDvojicemi hodnoty{SadaHodnot(sada)};
    ZadaniDelice z;
    z.pomer = mpq_class(1, 2);
    z.celkemOd = 1000;
    z.celkemDo = 1000000;
    z.veVetvi = 1;
    z.nejlepsich = 3;
    EXPECT_EQ(Texty(NajdiDelic(hodnoty, z), sada),
              (std::vector<std::string>{"560R / 560R: 1/2 (0)", "680R / 680R: 1/2 (0)", "820R / 820R: 1/2 (0)"}));
    z.veVetvi = 2;
    z.nejlepsich = 60;
    const VysledekDelicu v = NajdiDelic(hodnoty, z);
    const std::size_t dvou = HodnotyRady(Rada::E12, Hodnota::Z(5, 2), Hodnota::Z(5, 5)).size();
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
        SadaSDvojicemi hodnoty{SadaHodnot(sada)};
        ZadaniDelice z;
        z.pomer = mpq_class(1, 3);
        z.celkemOd = 1;
        z.celkemDo = 1000000;
        const VysledekDelicu v = NajdiDelic(hodnoty, z);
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
    const SadaHodnot sada = SadaRady(Rada::E24, Hodnota::Z(1, 3), Hodnota::Z(1, 4), {});
    SadaSDvojicemi hodnoty{SadaHodnot(sada)};
    ZadaniDelice z;
    z.pomer = mpq_class(1, 4);
    z.veVetvi = 1;
    z.celkemOd = 1;
    z.celkemDo = 1999;  // the smallest divider is 1k over 1k
    const VysledekDelicu v = NajdiDelic(hodnoty, z);
    EXPECT_TRUE(v.nejlepsi.empty());
    EXPECT_FALSE(v.nejlepsiJedenVeVetvi);
    z.celkemDo = 2000;
    EXPECT_EQ(NajdiDelic(hodnoty, z).nejlepsi.size(), 1U);
}

// Values crowded together: n values from `zaklad` 10^exponent up in steps of
// `krok` units, unlimited. Many dividers of two a leg then share their
// exact ratio (a + b over c + d with a + b = c + d) or come within the
// doubles' rounding of it, more than the list holds.
SadaHodnot Natlacene(std::uint64_t zaklad, int exponent, std::uint64_t krok, int n) {
    std::vector<PolozkaZasoby> zasoba;
    for (int i = 0; i < n; ++i)
        zasoba.push_back({Hodnota::Z(zaklad + krok * static_cast<std::uint64_t>(i + 1), exponent), kNeomezene});
    return VytvorSadu(zasoba);
}

// The list of the best cut to K again and again (a capacity of a few
// dividers) gives what the literal search gives: near-ties that flood the
// filter, exact ties broken by the count, the side and the legs, ratios
// just off 1/2 and the ratios of the set's own pairs, in fixed-width words
// and in GMP, and legs that only double-doubles tell apart.
TEST(HledaniDelicu, NearTiesOverflowingTheListAsTheLiteralSearch) {
    struct Pripad {
        const char* popis;
        SadaHodnot sada;
    };
    const std::vector<Pripad> pripady{
        {"0,1000xx", Natlacene(100000, -6, 1, 20)},
        {"the 15th digit", Natlacene(100000000000000, -15, 3, 16)},
        {"values of 18 digits", Natlacene(100000000000000000, -18, 7, 12)},
        // One double for every value, one for every pair of each kind: the
        // walks go inside the runs of equal doubles by double-doubles.
        {"18 digits near 160M, all one double", Natlacene(160000000000000000, -9, 1, 12)},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        const SadaHodnot& sada = pripad.sada;
        SadaSDvojicemi hodnoty{SadaHodnot(sada)};
        const TabulkaDvojic& dvojice = hodnoty.Dvojice();
        const test::ReferencniDelice reference(sada, 2);
        std::vector<mpq_class> pomery{mpq_class("49999999999999999/100000000000000000"), mpq_class(1, 2),
                                      mpq_class("50000000000000001/100000000000000000")};
        // A ratio of 150 digits takes the search to GMP.
        mpz_class e150;
        mpz_ui_pow_ui(e150.get_mpz_t(), 10, 150);
        pomery.push_back(mpq_class(e150 / 2 - 1, e150));
        const mpq_class a = sada.hodnoty[2].Presne(), b = sada.hodnoty[sada.Pocet() - 3].Presne();
        pomery.push_back(b / (a + b));
        pomery.push_back(a / (a + b));
        for (const mpq_class& pomer : pomery) {
            ZadaniDelice z;
            z.pomer = pomer;
            z.pomer.canonicalize();
            z.celkemOd = mpq_class(1, 10);
            z.celkemDo = 1000000000;
            // The literal search keeps its best in rank order, the one found
            // first before its equals: its K best are the first K of its 40
            // best, and one literal search serves the three lengths.
            z.nejlepsich = 40;
            const VysledekDelicu doslovnych40 = reference.Najdi(z);
            for (const int nejlepsich : {1, 7, 40}) {
                z.nejlepsich = nejlepsich;
                VysledekDelicu doslovne = doslovnych40;
                if (doslovne.nejlepsi.size() > static_cast<std::size_t>(nejlepsich))
                    doslovne.nejlepsi.resize(static_cast<std::size_t>(nejlepsich));
                for (const std::size_t kandidatu : {std::size_t{1}, std::size_t{50}, kKandidatu}) {
                    const VysledekDelicu rychle = NajdiDelic(sada, &dvojice, z, {}, kandidatu);
                    EXPECT_TRUE(Stejne(rychle, doslovne)) << "k = " << ZlomekText(z.pomer) << ", " << nejlepsich
                                                          << " best, at most " << kandidatu << " kept\nfast:\n"
                                                          << Text(rychle, sada) << "\nliteral:\n"
                                                          << Text(doslovne, sada);
                }
            }
        }
    }
}

// The second filter's margin: values of 15 to 18 digits and requests
// 10^-40 or 10^-60 off the ratio b / (a + b) of two of them. a over b,
// a + a over b + b and a ‖ a over b ‖ b tie exactly there, far below what
// double-doubles resolve, and the parallel legs' double-doubles are rounded
// (a a / (a + a)): their deviations come out a few 2^-104 off the K-th's
// either way, and only the margin keeps the ones that rank before it.
TEST(HledaniDelicu, TiesBelowTheDoubleDoublesAsTheLiteralSearch) {
    const std::vector<SadaHodnot> sady{Natlacene(100000000000000, -14, 37, 8),
                                       Natlacene(10000000000000000, -16, 1234567, 7),
                                       Natlacene(100000000000000000, -18, 98765431, 6)};
    for (const SadaHodnot& sada : sady) {
        SCOPED_TRACE(PopisSady(sada));
        SadaSDvojicemi hodnoty{SadaHodnot(sada)};
        const TabulkaDvojic& dvojice = hodnoty.Dvojice();
        const test::ReferencniDelice reference(sada, 2);
        for (std::size_t i = 0; i + 1 < sada.Pocet(); ++i) {
            const mpq_class a = sada.hodnoty[i].Presne(), b = sada.hodnoty[sada.Pocet() - 1 - i].Presne();
            for (const char* posun : {"1/10000000000000000000000000000000000000000",
                                      "-1/1000000000000000000000000000000000000000000000000000000000000"}) {
                for (const int nejlepsich : {1, 2, 3, 6}) {
                    ZadaniDelice z;
                    z.pomer = b / (a + b) + mpq_class(posun);
                    z.pomer.canonicalize();
                    z.nejlepsich = nejlepsich;
                    z.celkemOd = mpq_class(1, 10);
                    z.celkemDo = 1000000000;
                    const VysledekDelicu doslovne = reference.Najdi(z);
                    for (const std::size_t kandidatu : {std::size_t{1}, std::size_t{4}, kKandidatu}) {
                        const VysledekDelicu rychle = NajdiDelic(sada, &dvojice, z, {}, kandidatu);
                        EXPECT_TRUE(Stejne(rychle, doslovne)) << "k = " << ZlomekText(z.pomer) << ", " << nejlepsich
                                                              << " best, at most " << kandidatu << " kept\nfast:\n"
                                                              << Text(rychle, sada) << "\nliteral:\n"
                                                              << Text(doslovne, sada);
                    }
                }
            }
        }
    }
}

// A request stopped before it starts throws at once; one stopped from
// another thread while it walks a large flood of near-ties (400 values
// 0,1000xx, seconds of work) ends with HledaniZastaveno.
TEST(HledaniDelicu, StopRequestEndsTheSearch) {
    SadaSDvojicemi hodnoty{Natlacene(100000, -6, 1, 400)};
    const TabulkaDvojic& dvojice = hodnoty.Dvojice();
    ZadaniDelice z;
    z.pomer = mpq_class("49999999999999999/100000000000000000");
    z.celkemOd = mpq_class(1, 10);
    z.celkemDo = 1000000000;
    {
        std::stop_source zastav;
        zastav.request_stop();
        EXPECT_THROW(NajdiDelic(hodnoty.Sada(), &dvojice, z, zastav.get_token()), HledaniZastaveno);
    }
    std::stop_source zastav;
    std::jthread zastavovatel([&zastav] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        zastav.request_stop();
    });
    EXPECT_THROW(NajdiDelic(hodnoty.Sada(), &dvojice, z, zastav.get_token()), HledaniZastaveno);
}

TEST(HledaniDelicu, ArgumentsOutsideTheirRangesAreRefused) {
    const SadaHodnot sada = SadaRady(Rada::E12, Hodnota::Z(1, 3), Hodnota::Z(1, 4), {});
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
