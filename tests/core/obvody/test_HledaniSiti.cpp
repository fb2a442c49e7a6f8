// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniSiti.h"

#include "DilPripadu.h"
#include "ReferencniSite.h"
#include "ZlomekText.h"
#include "obvody/NahodnaZasoba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace trivalo {
namespace {

using test::kDil;

using test::PopisSady;
using test::Stejne;
using test::Text;

// Requests around a set: log-uniform over a little more than its range with
// 1 to 9 significant digits, now and then a value of the set or the sum of two
// (exact hits, often several networks of equal deviation), or far outside.
class Pozadavky {
public:
    explicit Pozadavky(std::uint64_t semeno) : nahoda_(semeno) {}

    Hodnota Dalsi(const SadaHodnot& sada) {
        std::uniform_int_distribution<int> druh(0, 9);
        std::uniform_int_distribution<std::size_t> clen(0, sada.Pocet() - 1);
        switch (druh(nahoda_)) {
            case 0: return sada.hodnoty[clen(nahoda_)];
            case 1: {
                const mpq_class soucet = sada.hodnoty[clen(nahoda_)].Presne() + sada.hodnoty[clen(nahoda_)].Presne();
                return Desetinne(soucet.get_d(), 17);  // exact: the sum has few digits
            }
            case 2: return Desetinne(sada.priblizne.front() * std::pow(10.0, -3 - Cele(0, 3)), 3);
            case 3: return Desetinne(sada.priblizne.back() * std::pow(10.0, 3 + Cele(0, 3)), 3);
            default: {
                const double od = std::log10(sada.priblizne.front() / 2), po = std::log10(sada.priblizne.back() * 4);
                std::uniform_real_distribution<double> rad(od, po);
                return Desetinne(std::pow(10.0, rad(nahoda_)), Cele(1, 9));
            }
        }
    }

    int Cele(int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda_); }
    std::mt19937_64& Nahoda() { return nahoda_; }

private:
    // x rounded to `cislic` significant digits.
    static Hodnota Desetinne(double x, int cislic) {
        const int rad = static_cast<int>(std::floor(std::log10(x)));
        const double vyznam = std::round(x * std::pow(10.0, cislic - 1 - rad));
        return Hodnota::Z(static_cast<std::uint64_t>(vyznam), rad - cislic + 1);
    }

    std::mt19937_64 nahoda_;
};

// A set's searches against the literal ones, for `pocet` random requests.
void Porovnej(const SadaHodnot& sada, int odporu, int pocet, Pozadavky& pozadavky) {
    ASSERT_GT(sada.Pocet(), 0U);
    HledaniSiti hledani{SadaHodnot(sada)};
    const test::ReferencniSite reference(sada, odporu);
    for (int i = 0; i < pocet; ++i) {
        const Hodnota g = pozadavky.Dalsi(sada);
        const int nejlepsich = i % 5 == 0 ? pozadavky.Cele(1, 100) : pozadavky.Cele(1, 8);
        const VysledekSiti rychle = hledani.Najdi(g, odporu, nejlepsich);
        const VysledekSiti doslovne = reference.Najdi(g, nejlepsich);
        if (!Stejne(rychle, doslovne)) {
            ADD_FAILURE() << "set " << PopisSady(sada) << "\nG = " << DesetinnyZapis(g) << ", up to " << odporu
                          << " resistors, " << nejlepsich << " best\nfast:\n"
                          << Text(rychle, sada) << "\nliteral:\n"
                          << Text(doslovne, sada);
            return;
        }
    }
}

// `pocet` values of the series in a row, from a random place in 1 ohm to
// 10 megohms, now and then with one left out.
SadaHodnot UsekRady(Rada rada, int pocet, Pozadavky& p) {
    const std::vector<Hodnota> vse = HodnotyRady(rada, Hodnota::Z(1, 0), Hodnota::Z(1, 7));
    const int od = p.Cele(0, static_cast<int>(vse.size()) - pocet);
    std::vector<Hodnota> vyjmute;
    if (p.Cele(0, 2) == 0) vyjmute.push_back(vse[static_cast<std::size_t>(od + p.Cele(0, pocet - 1))]);
    return SadaRady(rada, vse[static_cast<std::size_t>(od)], vse[static_cast<std::size_t>(od + pocet - 1)], vyjmute);
}

TEST(HledaniSiti, SmallSeriesUpToFourResistorsAsTheLiteralSearch) {
    Pozadavky p(17);
    for (int sada = 0; sada < 40 / kDil; ++sada) {
        const Rada rada = std::array{Rada::E3, Rada::E6, Rada::E12, Rada::E24}[static_cast<std::size_t>(sada % 4)];
        Porovnej(UsekRady(rada, p.Cele(2, 12), p), 4, 40, p);
    }
}

// The whole default range of E3: over half a million networks (the short
// runs take 1 ohm to 10 kilohms).
TEST(HledaniSiti, WholeE3UpToFourResistorsAsTheLiteralSearch) {
    Pozadavky p(3);
    Porovnej(SadaRady(Rada::E3, Hodnota::Z(1, 0), Hodnota::Z(1, kDil == 1 ? 7 : 4), {}), 4, 100 / kDil, p);
}

TEST(HledaniSiti, LargeSeriesUpToThreeResistorsAsTheLiteralSearch) {
    Pozadavky p(48);
    for (int sada = 0; sada < 30 / kDil; ++sada) {
        const Rada rada = std::array{Rada::E48, Rada::E96, Rada::E192}[static_cast<std::size_t>(sada % 3)];
        Porovnej(UsekRady(rada, p.Cele(5, 40), p), 3, 40, p);
    }
}

// Random stocks: values of two or three digits anywhere from 0.1 ohm to 1
// gigaohm, some with one, two or three pieces.
TEST(HledaniSiti, StocksWithCountsAsTheLiteralSearch) {
    Pozadavky p(300);
    for (int sada = 0; sada < 60 / kDil; ++sada) {
        const int hodnot = p.Cele(1, 11);
        const std::vector<PolozkaZasoby> zasoba =
            test::NahodnaZasoba([&](int od, int po) { return p.Cele(od, po); }, hodnot, 5);
        Porovnej(VytvorSadu(zasoba), p.Cele(1, 4), 40, p);
    }
}

TEST(HledaniSiti, OneValueWithOnePieceMakesOnlyItself) {
    const SadaHodnot sada = VytvorSadu({{Hodnota::Z(47, 2), 1}});
    HledaniSiti hledani{SadaHodnot(sada)};
    const VysledekSiti v = hledani.Najdi(Hodnota::Z(1, 3), 4, 5);
    ASSERT_EQ(v.nejlepsi.size(), 1U);
    EXPECT_EQ(Vzorec(v.nejlepsi[0].sit, sada), "4k7");
    EXPECT_EQ(v.nejlepsi[0].odchylka, 3700);
    EXPECT_TRUE(v.podlePoctu[0]);
    EXPECT_FALSE(v.podlePoctu[1] || v.podlePoctu[2] || v.podlePoctu[3]);
}

// 2k from 1k and 3k: 1k + 1k needs two pieces of 1k.
TEST(HledaniSiti, CountsForbidTheBestUnlimitedNetwork) {
    const auto najdi = [](long kusu) {
        const SadaHodnot sada = VytvorSadu({{Hodnota::Z(1, 3), kusu}, {Hodnota::Z(3, 3), 1}});
        HledaniSiti hledani{SadaHodnot(sada)};
        const VysledekSiti v = hledani.Najdi(Hodnota::Z(2, 3), 2, 3);
        EXPECT_TRUE(Stejne(v, test::ReferencniSite(sada, 2).Najdi(Hodnota::Z(2, 3), 3)));
        return Vzorec(v.nejlepsi.at(0).sit, sada);
    };
    EXPECT_EQ(najdi(2), "1k + 1k");
    EXPECT_EQ(najdi(1), "1k");  // 1k and 3k are 1k off, the one below first
}

// 2k in E12 up to two resistors: 1k + 1k and 2k2 ‖ 22k exact, the series
// shape first; then 20 ohms off below and above, the one below first.
TEST(HledaniSiti, ExactHitsInTheDocumentedOrder) {
    const SadaHodnot sada = SadaRady(Rada::E12, Hodnota::Z(1, 0), Hodnota::Z(1, 7), {});
    HledaniSiti hledani{SadaHodnot(sada)};
    const VysledekSiti v = hledani.Najdi(Hodnota::Z(2, 3), 2, 4);
    std::vector<std::string> vzorce;
    for (const NalezenaSit& n : v.nejlepsi) vzorce.push_back(Vzorec(n.sit, sada) + " " + ZlomekText(n.odchylka));
    EXPECT_EQ(vzorce, (std::vector<std::string>{"1k + 1k 0", "2k2 ‖ 22k 0", "180R + 1k8 -20", "220R + 1k8 20"}));
}

// Requests far above every network: by their values, largest first, with the
// deviations from the request itself; above a double's range too (1e400), and
// over a whole series, where a double cannot tell the networks apart next to
// the request.
TEST(HledaniSiti, RequestsAboveEveryNetwork) {
    const SadaHodnot dekada = SadaRady(Rada::E12, Hodnota::Z(1, 3), Hodnota::Z(1, 4), {});
    const SadaHodnot zasoba = VytvorSadu({{Hodnota::Z(47, 2), 2}, {Hodnota::Z(22, 5), 3}, {Hodnota::Z(1, 9), 1}});
    for (const SadaHodnot* sada : {&dekada, &zasoba}) {
        HledaniSiti hledani{SadaHodnot(*sada)};
        for (int odporu = 1; odporu <= 4; ++odporu) {
            const test::ReferencniSite reference(*sada, odporu);
            for (const Hodnota& g : {Hodnota::Z(4, 9), Hodnota::Z(40001, 0), Hodnota::Z(1, 20), Hodnota::Z(1, 400)}) {
                const VysledekSiti rychle = hledani.Najdi(g, odporu, 7);
                EXPECT_TRUE(Stejne(rychle, reference.Najdi(g, 7)))
                    << PopisSady(*sada) << "G = " << DesetinnyZapis(g) << ", up to " << odporu << "\n"
                    << Text(rychle, *sada);
            }
        }
    }

    const SadaHodnot e24 = SadaRady(Rada::E24, Hodnota::Z(1, 0), Hodnota::Z(1, 7), {});
    HledaniSiti hledani{SadaHodnot(e24)};
    const VysledekSiti v = hledani.Najdi(Hodnota::Z(1, 20), 4, 3);
    std::vector<std::string> vzorce;
    for (const NalezenaSit& n : v.nejlepsi) vzorce.push_back(Vzorec(n.sit, e24));
    EXPECT_EQ(vzorce,
              (std::vector<std::string>{"10M + 10M + 10M + 10M", "9M1 + 10M + 10M + 10M", "8M2 + 10M + 10M + 10M"}));
    EXPECT_EQ(ZlomekText(v.nejlepsi.at(0).odchylka), "-99999999999960000000");
    EXPECT_EQ(ZlomekText(v.podlePoctu[0]->odchylka), "-99999999999990000000");
}

// Values a few units of their last digit apart: the doubles of their networks
// tie within the filter's margin by the thousand, and a list of three
// candidates is cut to its best again and again. Each set against the literal
// search, for requests on exact hits (many networks of equal deviation), half
// a unit off them, below and above every network.
TEST(HledaniSiti, NearTiesThatOverflowTheListsAsTheLiteralSearch) {
    struct Pripad {
        const char* nazev;
        std::vector<PolozkaZasoby> zasoba;
        std::vector<Hodnota> pozadavky;
    };
    std::vector<Pripad> pripady;
    {
        // 0,100001 to 0,100016 and 1G: 1G + a + b + c next to 1G + 0,3.
        Pripad p{"tenths and 1G", {}, {}};
        for (std::uint64_t i = 1; i <= 16; ++i) p.zasoba.push_back({Hodnota::Z(100000 + i, -6), kNeomezene});
        p.zasoba.push_back({Hodnota::Z(1, 9), 2});
        p.pozadavky = {Hodnota::Z(10000000003, -1), Hodnota::Z(1000000000300005, -6), Hodnota::Z(4, -1),
                       Hodnota::Z(25000125, -9), Hodnota::Z(2000000000200001, -6)};
        pripady.push_back(std::move(p));
    }
    {
        // 1.00000000000001k to 1.00000000000014k: 15 significant digits.
        Pripad p{"15th digit", {}, {}};
        for (std::uint64_t i = 1; i <= 14; ++i)
            p.zasoba.push_back({Hodnota::Z(100000000000000 + i, -11), i % 5 == 0 ? 1 : kNeomezene});
        p.pozadavky = {Hodnota::Z(400000000000030, -11),
                       Hodnota::Z(4000000000000305, -12),
                       Hodnota::Z(300000000000021, -11),
                       Hodnota::Z(2, 2),
                       Hodnota::Z(25, 1),
                       Hodnota::Z(5, 3)};
        pripady.push_back(std::move(p));
    }
    {
        // One value with counts beside its near neighbours.
        Pripad p{"counts", {}, {}};
        p.zasoba = {{Hodnota::Z(999999999999999, -12), 1},
                    {Hodnota::Z(1, 3), 3},
                    {Hodnota::Z(100000000000001, -11), 2},
                    {Hodnota::Z(2, 3), 1},
                    {Hodnota::Z(200000000000001, -11), 4}};
        p.pozadavky = {Hodnota::Z(4, 3), Hodnota::Z(3, 3), Hodnota::Z(5, 2), Hodnota::Z(6666666666666667, -12),
                       Hodnota::Z(400000000000001, -11)};
        pripady.push_back(std::move(p));
    }
    {
        // 18 significant digits: the larger sizes rank in GMP, beyond the
        // fixed words.
        Pripad p{"18 digits", {}, {}};
        for (std::uint64_t i = 1; i <= 8; ++i) p.zasoba.push_back({Hodnota::Z(100000000000000000 + i, -18), 3});
        p.zasoba.push_back({Hodnota::Z(999999999999999999, -9), 1});
        p.zasoba.push_back({Hodnota::Z(1, 9), 2});
        p.pozadavky = {Hodnota::Z(10000000003, -1), Hodnota::Z(4, -1), Hodnota::Z(2, 9),
                       Hodnota::Z(1000000000000000003, -10)};
        pripady.push_back(std::move(p));
    }
    for (const Pripad& pripad : pripady) {
        const SadaHodnot sada = VytvorSadu(pripad.zasoba);
        const test::ReferencniSite reference(sada, 4);
        HledaniSiti hledani(SadaHodnot(sada), 3);
        std::size_t zuzeni = 0;
        for (const Hodnota& g : pripad.pozadavky) {
            for (int nejlepsich : {1, 4, 30}) {
                const VysledekSiti rychle = hledani.Najdi(g, 4, nejlepsich);
                zuzeni += hledani.Zuzeni();
                EXPECT_TRUE(Stejne(rychle, reference.Najdi(g, nejlepsich)))
                    << pripad.nazev << ": G = " << DesetinnyZapis(g) << ", " << nejlepsich << " best\n"
                    << Text(rychle, sada) << "\nliteral:\n"
                    << Text(reference.Najdi(g, nejlepsich), sada);
            }
        }
        EXPECT_GT(zuzeni, 100U) << pripad.nazev;  // the lists were cut often
    }
}

// Values of 18 significant digits whose networks tie exactly or differ in
// their 18th digit: the doubles cannot tell them apart, so the finer filter of
// double-doubles decides which reach the exact ranking. A list of three
// candidates is ranked again and again, so that filter meets the K-th's exact
// deviation all the time. With x, 2x, 3x, 6x, many networks are exactly 2x,
// 4x or x (3x ‖ 6x, x + 2x ‖ 2x, 6x ‖ 6x ‖ 6x ...) with rounding in their
// double-double values: a margin below that rounding drops exact ties that
// rank before the K-th. Neighbours a unit of the 18th digit off, and 1G beside
// tenths (1G + a + b + c apart by 10^-27 of their value), are dropped wrongly
// where a double-double value loses its lower half or is computed wrongly.
TEST(HledaniSiti, EighteenDigitNearTiesAsTheLiteralSearch) {
    struct Pripad {
        const char* nazev;
        std::vector<PolozkaZasoby> zasoba;
        std::vector<Hodnota> pozadavky;
    };
    const std::uint64_t x = 123456789012345678;  // × 10^-18 ohm
    std::vector<Pripad> pripady;
    pripady.push_back({"x, 2x, 3x, 6x and neighbours",
                       {{Hodnota::Z(x, -18), kNeomezene},
                        {Hodnota::Z(x + 1, -18), 2},
                        {Hodnota::Z(2 * x, -18), kNeomezene},
                        {Hodnota::Z(2 * x + 1, -18), kNeomezene},
                        {Hodnota::Z(3 * x, -18), kNeomezene},
                        {Hodnota::Z(6 * x, -18), kNeomezene},
                        {Hodnota::Z(6 * x + 1, -18), 3}},
                       {Hodnota::Z(2 * x, -18), Hodnota::Z(4 * x, -18), Hodnota::Z(x, -18), Hodnota::Z(3 * x / 2, -18),
                        Hodnota::Z(4 * x + 3, -18), Hodnota::Z(2 * x + 1, -18)}});
    {
        Pripad p{"1G and tenths", {}, {}};
        for (std::uint64_t i = 1; i <= 9; ++i) p.zasoba.push_back({Hodnota::Z(100000000000000000 + 7 * i, -18), 2});
        p.zasoba.push_back({Hodnota::Z(1, 9), 1});
        p.pozadavky = {Hodnota::Z(10000000003, -1), Hodnota::Z(10000000004, -1), Hodnota::Z(1000000000300000001, -9),
                       Hodnota::Z(400000000000000070, -18), Hodnota::Z(250000000000000011, -18)};
        pripady.push_back(std::move(p));
    }
    {
        // Nine values within one double of 1100 beside two others: every
        // group of two of them of one kind is one double too, and the walks
        // go inside those runs by double-doubles.
        Pripad p{"one double near 1k1", {}, {}};
        p.zasoba.push_back({Hodnota::Z(132097, -5), kNeomezene});
        p.zasoba.push_back({Hodnota::Z(140000000000000258, -15), 2});
        for (std::uint64_t i = 1; i <= 9; ++i)
            p.zasoba.push_back({Hodnota::Z(110000000000000000 + 2 * i, -14), i % 3 == 0 ? 1 : kNeomezene});
        p.pozadavky = {Hodnota::Z(110000000000000024, -14), Hodnota::Z(110000000000000009, -14),
                       Hodnota::Z(440000000000000031, -14), Hodnota::Z(220000000000000013, -14),
                       Hodnota::Z(550000000000000017, -15), Hodnota::Z(124000000000000041, -14)};
        pripady.push_back(std::move(p));
    }
    for (const Pripad& pripad : pripady) {
        const SadaHodnot sada = VytvorSadu(pripad.zasoba);
        const test::ReferencniSite reference(sada, 4);
        HledaniSiti hledani(SadaHodnot(sada), 3);
        for (const Hodnota& g : pripad.pozadavky) {
            for (int nejlepsich : {1, 5, 30}) {
                const VysledekSiti rychle = hledani.Najdi(g, 4, nejlepsich);
                const VysledekSiti doslovne = reference.Najdi(g, nejlepsich);
                EXPECT_TRUE(Stejne(rychle, doslovne))
                    << pripad.nazev << ": G = " << DesetinnyZapis(g) << ", " << nejlepsich << " best\n"
                    << Text(rychle, sada) << "\nliteral:\n"
                    << Text(doslovne, sada);
            }
        }
    }
}

// A stopped token ends a search at once; a stop requested during a long one
// (400 values a unit of the 15th digit apart, four in series: seconds)
// ends it too. Either way the same search answers the next request as a new
// one does.
TEST(HledaniSiti, StopRequestsEndTheSearchAndLeaveItUsable) {
    std::vector<PolozkaZasoby> zasoba;
    for (std::uint64_t i = 1; i <= 400; ++i) zasoba.push_back({Hodnota::Z(100000000000000 + i, -11), kNeomezene});
    const SadaHodnot sada = VytvorSadu(zasoba);
    HledaniSiti hledani{SadaHodnot(sada)};
    const Hodnota stred = Hodnota::Z(400000000000802, -11);

    std::stop_source zastaveno;
    zastaveno.request_stop();
    for (int odporu = 1; odporu <= 4; ++odporu)
        EXPECT_THROW(hledani.Najdi(stred, odporu, 5, zastaveno.get_token()), HledaniZastaveno) << odporu;

    {
        std::stop_source zastav;
        std::jthread hledej([&] { EXPECT_THROW(hledani.Najdi(stred, 4, 5, zastav.get_token()), HledaniZastaveno); });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        zastav.request_stop();
        hledej.join();
    }

    const Hodnota pod = Hodnota::Z(2, 2);  // below every network: few near ties
    EXPECT_TRUE(Stejne(hledani.Najdi(pod, 4, 5), HledaniSiti(SadaHodnot(sada)).Najdi(pod, 4, 5)));
    const Hodnota dva = Hodnota::Z(200000000000401, -11);
    EXPECT_TRUE(Stejne(hledani.Najdi(dva, 2, 10), test::ReferencniSite(sada, 2).Najdi(dva, 10)));
}

}  // namespace
}  // namespace trivalo
