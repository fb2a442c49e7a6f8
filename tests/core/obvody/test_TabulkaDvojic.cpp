// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabulkaDvojic.h"

#include "CteniHodnot.h"
#include "HledaniDelicu.h"
#include "HledaniSiti.h"
#include "ReferencniDelice.h"
#include "ReferencniSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trivalo {
namespace {

Hodnota H(std::string_view text) { return *CtiHodnotu(text).hodnota; }

// A stock of one line a value, each with no count (as many as wanted),
// except those given.
SadaHodnot Sada(std::vector<std::string> texty, const std::vector<std::pair<std::string, long>>& pocty = {}) {
    std::vector<PolozkaZasoby> polozky;
    for (const std::string& t : texty) {
        long pocet = kNeomezene;
        for (const auto& [text, n] : pocty)
            if (text == t) pocet = n;
        polozky.push_back({H(t), pocet});
    }
    std::sort(polozky.begin(), polozky.end(),
              [](const PolozkaZasoby& a, const PolozkaZasoby& b) { return a.hodnota < b.hodnota; });
    return VytvorSadu(polozky);
}

// The stock whose parallel pairs round below the pair of its two smallest
// values: 1R with one piece, 15, 15.000000000000005 and 15.5 to 28.5 by
// halves. 1 ‖ 15 is exactly 0.9375, 1 ‖ 15.000000000000005 one unit lower.
SadaHodnot StockPodZacatkem() {
    std::vector<std::string> texty{"1", "15", "15.000000000000005"};
    for (int i = 1; i <= 27; ++i) texty.push_back(std::to_string(15 + i / 2) + "." + std::to_string(i % 2 * 5));
    return Sada(texty, {{"1", 1}});
}

// Everything the table promises: every group once, ascending, and Pozice
// finding the first place not below any value, the table's own and those
// between and beyond them.
void Zkontroluj(const SadaHodnot& sada) {
    const TabulkaDvojic t(sada);
    std::set<std::uint32_t> skupiny;
    for (std::size_t k = 0; k < t.Velikost(); ++k) {
        ASSERT_TRUE(skupiny.insert(t.Skupina(k)).second) << "a group twice, at " << k;
        if (k > 0) {
            ASSERT_LE(t.Odpor(k - 1), t.Odpor(k)) << "out of order at " << k;
        }
    }
    std::size_t dvojic = 0;
    for (std::size_t i = 0; i < sada.Pocet(); ++i) dvojic += 2 * (sada.Pocet() - i - 1) + (sada.kusy[i] >= 2 ? 2 : 0);
    ASSERT_EQ(t.Velikost(), dvojic);
    std::vector<double> hodnoty;
    for (std::size_t k = 0; k < t.Velikost(); ++k) hodnoty.push_back(t.Odpor(k));
    const auto prvniNeNizsi = [&](double y) {
        return static_cast<std::size_t>(std::lower_bound(hodnoty.begin(), hodnoty.end(), y) - hodnoty.begin());
    };
    for (std::size_t k = 0; k < t.Velikost(); ++k) {
        const double y = t.Odpor(k);
        for (const double z : {y, std::nextafter(y, 0.0), std::nextafter(y, 1e300), y * 0.999, y * 1.001}) {
            ASSERT_EQ(t.Pozice(z), prvniNeNizsi(z)) << "y = " << z;
            ASSERT_EQ(t.PoziceOd(k, z), prvniNeNizsi(z)) << "y = " << z << " from " << k;
        }
    }
    for (const double z : {0.0, 1e-300, 1e300}) ASSERT_EQ(t.Pozice(z), prvniNeNizsi(z));
}

TEST(TabulkaDvojic, ParallelPairsRoundingBelowTheSmallestStayInTheTable) {
    const SadaHodnot sada = StockPodZacatkem();
    // The fault itself: a larger pair's double below the smallest pair's.
    ASSERT_LT(sada.priblizne[0] * sada.priblizne[2] / (sada.priblizne[0] + sada.priblizne[2]),
              sada.priblizne[0] * sada.priblizne[1] / (sada.priblizne[0] + sada.priblizne[1]));
    Zkontroluj(sada);
}

TEST(TabulkaDvojic, SetsOfNearDuplicatesAndWideSpans) {
    std::mt19937_64 nahoda(2512);
    const auto cele = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    for (int kolo = 0; kolo < 60; ++kolo) {
        std::set<std::string> texty;
        const int pocet = cele(2, 120);
        while (static_cast<int>(texty.size()) < pocet) {
            switch (cele(0, 2)) {
                case 0: {  // 15 significant digits, a few units of the last apart
                    std::string t =
                        std::to_string(cele(1, 9)) + "." + std::string(13, '0') + std::to_string(cele(1, 9));
                    texty.insert(t + "k");
                    break;
                }
                case 1:  // anywhere from 0R1 to 1G
                    texty.insert(std::to_string(cele(100, 999)) + "e" + std::to_string(cele(-3, 6)));
                    break;
                default:  // a few round values over and over
                    texty.insert(std::to_string(cele(1, 3)) + "k");
            }
        }
        std::vector<std::string> serazene;
        for (const std::string& t : texty)
            if (CtiHodnotu(t).hodnota) serazene.push_back(t);
        std::vector<std::pair<std::string, long>> pocty;
        for (const std::string& t : serazene)
            if (cele(0, 3) == 0) pocty.emplace_back(t, 1);
        // Distinct texts may name one value ("1k", "1.0k"): keep each value once.
        SadaHodnot sada = Sada(serazene, pocty);
        ASSERT_NO_FATAL_FAILURE(Zkontroluj(sada));
    }
}

// The searches that crashed on that stock give what trying every circuit gives.
TEST(TabulkaDvojic, TheSearchesOverTheStockAsTheLiteralOnes) {
    const SadaHodnot sada = StockPodZacatkem();
    HledaniSiti hledani{SadaHodnot(sada)};
    const test::ReferencniSite reference(sada, 3);
    for (const char* g : {"1k", "0R9375", "0R95", "7R5", "45", "85R5"}) {
        const VysledekSiti rychle = hledani.Najdi(H(g), 3, 10);
        const VysledekSiti doslovne = reference.Najdi(H(g), 10);
        EXPECT_TRUE(test::Stejne(rychle, doslovne)) << g << "\nfast:\n"
                                                    << test::Text(rychle, sada) << "\nliteral:\n"
                                                    << test::Text(doslovne, sada);
    }
    ZadaniDelice z;
    z.pomer = mpq_class(1, 2);
    z.celkemOd = 1;
    z.celkemDo = 100;
    z.nejlepsich = 10;
    const VysledekDelicu rychle = NajdiDelic(hledani.Hodnoty(), z);
    const VysledekDelicu doslovne = test::ReferencniDelice(sada, 2).Najdi(z);
    EXPECT_TRUE(test::Stejne(rychle, doslovne));
}

}  // namespace
}  // namespace trivalo
