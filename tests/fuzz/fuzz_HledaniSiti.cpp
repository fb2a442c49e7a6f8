// SPDX-License-Identifier: GPL-3.0-or-later
// The network search against the literal one that lists every network:
// HledaniSiti::Najdi and test::ReferencniSite::Najdi on small stocks must
// give the same networks, exact values and deviations in the same order, and
// the same best of each size. Any difference is a finding, printed with both
// answers.
//
// Input bytes: how many values (1 to 12), each value (a byte below 112 picks
// one of a pool of values people stock, among them some of 18 digits that
// differ only where a double cannot tell them apart; above, bytes make one)
// and its count (1 to 4, unlimited, or none), the resistors (1 to 4), then one to three requests
// searched in the same search, each with how many networks to list (1 to 12)
// and how it is made: a value of the stock, the sum of two, the point
// halfway between two (where a network below and one above tie), any value
// from bytes, or a value far outside any network's reach.
#include "HledaniSiti.h"
#include "Pomoc.h"
#include "ReferencniSite.h"
#include "Sit.h"

#include <gmpxx.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;
using trivalo::test::Stejne;
using trivalo::test::Text;

namespace {

// Values as a drawer holds them: E12 from 0R1 to 820k, then odd ones.
const std::vector<Hodnota>& Zasobnik() {
    static const std::vector<Hodnota> hodnoty = [] {
        std::vector<Hodnota> v;
        constexpr std::array<std::uint64_t, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
        for (int rad = -2; rad <= 4; ++rad)
            for (const std::uint64_t z : e12) v.push_back(Hodnota::Z(z, rad));
        const std::array<Hodnota, 28> zvlastni{
            Hodnota::Z(1, 9),
            Hodnota::Z(999, 6),
            Hodnota::Z(1, 6),
            Hodnota::Z(22, 5),
            Hodnota::Z(1, -1),
            Hodnota::Z(11, -2),
            Hodnota::Z(357, 1),
            Hodnota::Z(499, 1),
            Hodnota::Z(121, 2),
            Hodnota::Z(102, -2),
            Hodnota::Z(1005, 2),
            Hodnota::Z(333, 2),
            Hodnota::Z(75, 0),
            Hodnota::Z(2, 0),
            Hodnota::Z(3, 0),
            Hodnota::Z(5, 0),
            Hodnota::Z(6, 0),
            Hodnota::Z(20, 0),
            Hodnota::Z(30, 0),
            Hodnota::Z(60, 0),
            // 18 digits, neighbours of the values above beyond a double's reach
            Hodnota::Z(100000000000000001, -17),
            Hodnota::Z(999999999999999999, -15),
            Hodnota::Z(123456789012345678, -11),
            Hodnota::Z(100000000000000001, -18),
            Hodnota::Z(333333333333333333, -14),
            Hodnota::Z(666666666666666667, -14),
            Hodnota::Z(469999999999999999, -14),
            Hodnota::Z(470000000000000001, -14),
        };
        v.insert(v.end(), zvlastni.begin(), zvlastni.end());
        return v;
    }();
    return hodnoty;
}

// 10^n.
std::uint64_t Mocnina(int n) {
    std::uint64_t m = 1;
    for (int i = 0; i < n; ++i) m *= 10;
    return m;
}

// A value of 1 to 18 digits from `od` to `po` powers of ten for its leading digit.
Hodnota ZBajtu(fuzz::Bajty& b, int od, int po) {
    const int cislic = static_cast<int>(b.Cislo(17)) + 1;
    const std::uint64_t vyznam = Mocnina(cislic - 1) + b.Cislo(Mocnina(cislic) - Mocnina(cislic - 1) - 1);
    const int rad = od + static_cast<int>(b.Cislo(static_cast<std::uint64_t>(po - od)));
    return Hodnota::Z(vyznam, rad - cislic + 1);
}

// An exact decimal as a value, if it has at most 18 significant digits.
std::optional<Hodnota> ZeZlomku(const mpq_class& q) {
    mpq_class x(q);
    int exponent = 0;
    while (x.get_den() != 1) {
        x *= 10;
        --exponent;
        if (exponent < -60) return std::nullopt;
    }
    mpz_class n = x.get_num();
    while (n % 10 == 0) {
        n /= 10;
        ++exponent;
    }
    if (n > mpz_class(999999999999999999UL)) return std::nullopt;
    return Hodnota::Z(n.get_ui(), exponent);
}

std::string TextZasoby(const std::vector<PolozkaZasoby>& polozky) {
    std::string text;
    for (const PolozkaZasoby& p : polozky) {
        text.append(" ").append(DesetinnyZapis(p.hodnota));
        if (p.pocet != kNeomezene) text.append("x").append(std::to_string(p.pocet));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    const std::vector<Hodnota>& zasobnik = Zasobnik();

    // The stock, as the stock reader gives it: ascending, distinct.
    std::map<Hodnota, long> pocty;
    const int hodnot = static_cast<int>(b.Cislo(11)) + 1;
    for (int i = 0; i < hodnot; ++i) {
        const std::uint8_t volba = b.Bajt();
        const Hodnota h = volba < zasobnik.size() ? zasobnik[volba] : ZBajtu(b, -1, 8);
        const int kusy = b.Bajt() % 6;  // 0 unlimited, 1 to 4, 5 none
        pocty[h] = kusy == 0 ? kNeomezene : kusy == 5 ? 0 : kusy;
    }
    std::vector<PolozkaZasoby> polozky;
    for (const auto& [h, pocet] : pocty) polozky.push_back({h, pocet});
    const SadaHodnot sada = VytvorSadu(polozky);
    if (sada.Pocet() == 0) return 0;

    const int odporu = static_cast<int>(b.Cislo(3)) + 1;
    HledaniSiti hledani{SadaHodnot(sada)};
    const test::ReferencniSite reference(sada, odporu);

    const int pozadavku = static_cast<int>(b.Cislo(2)) + 1;
    for (int p = 0; p < pozadavku; ++p) {
        const int nejlepsich = static_cast<int>(b.Cislo(11)) + 1;
        const auto clen = [&] { return sada.hodnoty[static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1))].Presne(); };
        std::optional<Hodnota> g;
        switch (b.Bajt() % 8) {
            case 0: g = ZeZlomku(clen()); break;
            case 1: g = ZeZlomku(clen() + clen()); break;
            case 2: g = ZeZlomku((clen() + clen()) / 2); break;
            case 3: g = ZeZlomku((clen() + clen() + clen()) / 2); break;
            case 4: g = ZBajtu(b, -400, 400); break;
            default: g = ZBajtu(b, -3, 12); break;
        }
        if (!g) g = ZBajtu(b, -3, 12);

        const VysledekSiti rychle = hledani.Najdi(*g, odporu, nejlepsich);
        const VysledekSiti doslovne = reference.Najdi(*g, nejlepsich);
        if (!Stejne(rychle, doslovne))
            Nalez("the network search differs from the literal one\n  stock:" + TextZasoby(polozky) + "\n  request " +
                  DesetinnyZapis(*g) + ", up to " + std::to_string(odporu) + " resistors, " +
                  std::to_string(nejlepsich) + " best\n  fast:" + Text(rychle, sada) +
                  "\n  literal:" + Text(doslovne, sada));
    }
    return 0;
}
