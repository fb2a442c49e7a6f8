// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoslovnaSmycka.h"

#include "Chyby.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace trivalo::test {

// Rounds to a 40-bit significand, halves away from zero because the work is done on the magnitude
// and the sign is put back last. Zero returns early; infinities and NaN throw.
long double UlozPomalu(long double x) {
    if (x == 0) return 0;
    if (!std::isfinite(x)) throw ChybaPreteceni();
    int exponent = 0;
    const long double zlomek = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
    const long double posunuty = std::ldexp(zlomek, 40);             // exact
    long double signifikand = std::floor(posunuty);
    // With 40 bits before the point, 2^39 + 0.5 goes up to 2^39 + 1. A carry to 2^40 needs no
    // special case, as scaling back gives the next power of two.
    if (posunuty - signifikand >= 0.5L) signifikand += 1;
    long double vysledek = std::ldexp(signifikand, exponent - 40);
    // Both limits are tested after rounding, so a value just under 2^127 that rounds up to it
    // throws, and one that rounds up to 2^-128 is kept.
    if (vysledek >= std::ldexp(1.0L, 127)) throw ChybaPreteceni();
    if (vysledek < std::ldexp(1.0L, -128)) vysledek = 0;
    return x < 0 ? -vysledek : vysledek;
}

namespace {

// The product stays in working precision; callers store it where the loop does.
Pracovni Odpor(Rada rada, int index, int dekada) {
    return ZakladRady(rada, index).Hodnota() * Dekady[dekada].Hodnota();
}

// The store in the loop: the engine's, which test_Real6 checks against
// UlozPomalu over the whole range; the arithmetic store would make the loop
// several times slower.
Pracovni Uloz(Pracovni x) { return Real6::Uloz(x).Hodnota(); }

// R1 parallel to R2, in series with R3: 100, 100 and 10 give 50, then 60. Each stage is stored
// once, the reciprocals not at all. With no resistor in use the total is 0.
Pracovni Celkem(Rada rada, const ZadaniHledani& z, int i1, int d1, int i2, int d2, int i3, int d3) {
    Pracovni P = 0;
    if (z.PouzitR1 && z.PouzitR2) {
        const Pracovni a = 1 / Odpor(rada, i1, d1);
        const Pracovni b = 1 / Odpor(rada, i2, d2);
        P = Uloz(1 / (b + a));
    } else if (z.PouzitR1) {
        P = Uloz(Odpor(rada, i1, d1));
    } else if (z.PouzitR2) {
        P = Uloz(Odpor(rada, i2, d2));
    }
    if (z.PouzitR3) return Uloz(P + Odpor(rada, i3, d3));
    return P;
}

// Calls `navsteva(i1, d1, i2, d2, i3, d3, D)` for every combination in the
// loop order, with its stored deviation.
template <typename Navsteva>
void KazdaKombinace(Rada rada, const ZadaniHledani& z, Navsteva navsteva) {
    const int N = Popis(rada).pocet;
    const Pracovni G = z.PozadovanyOdpor.Hodnota();
    const int n = z.JednaDekada ? 1 : 7;
    for (int i1 = 1; i1 <= N; ++i1)
        for (int i2 = i1; i2 <= N; ++i2)
            for (int i3 = 1; i3 <= N; ++i3)
                for (int d1 = 1; d1 <= 7; ++d1)
                    for (int e2 = 1; e2 <= n; ++e2)
                        for (int e3 = 1; e3 <= n; ++e3) {
                            // With a single decade e2 and e3 run once and both resistors follow
                            // d1.
                            const int d2 = z.JednaDekada ? d1 : e2;
                            const int d3 = z.JednaDekada ? d1 : e3;
                            const Pracovni T = Celkem(rada, z, i1, d1, i2, d2, i3, d3);
                            // The smaller is divided by the larger: for G = 100, T = 125 gives 0.2
                            // and T = 90 gives 0.1. A total of 0 lands in the second branch, so it
                            // is never the divisor.
                            const Pracovni D = T > G ? Uloz(1 - G / T) : Uloz(1 - T / G);
                            navsteva(i1, d1, i2, d2, i3, d3, D);
                        }
}

bool Vyloucen(const ZadaniHledani& z, int i, int d) { return i == z.VyloucenyIndex && d == z.VyloucenaDekada; }

}  // namespace

Kombinace DoslovneHledani(const ZadaniHledani& z, const Prubeh& prubeh, Rada rada) {
    const int N = Popis(rada).pocet;
    Pracovni B = 1;
    int v[6] = {1, 1, 1, 1, 1, 1};
    KazdaKombinace(rada, z, [&](int i1, int d1, int i2, int d2, int i3, int d3, Pracovni D) {
        // The strict comparison keeps the first of equal deviations in loop order. If nothing gets
        // below 1, the result is all ones with deviation 1.
        if (B > D && !Vyloucen(z, i1, d1) && !Vyloucen(z, i2, d2) && !Vyloucen(z, i3, d3)) {
            B = D;
            const int nove[6] = {i1, i2, i3, d1, d2, d3};
            std::copy(nove, nove + 6, v);
        }
        if (prubeh) prubeh(N * i1 + i2);
    });
    return Kombinace{v[0], v[1], v[2], v[3], v[4], v[5], Real6::Uloz(B)};
}

std::vector<Kombinace> DoslovneNejlepsi(Rada rada, const ZadaniHledani& z, int pocet) {
    std::vector<Kombinace> vsechny;
    KazdaKombinace(rada, z, [&](int i1, int d1, int i2, int d2, int i3, int d3, Pracovni D) {
        if (D < 1 && !Vyloucen(z, i1, d1) && !Vyloucen(z, i2, d2) && !Vyloucen(z, i3, d3))
            vsechny.push_back({i1, i2, i3, d1, d2, d3, Real6::Uloz(D)});
    });
    // Stability keeps loop order among equal deviations, so the first entry matches the choice of
    // DoslovneHledani.
    std::stable_sort(vsechny.begin(), vsechny.end(),
                     [](const Kombinace& a, const Kombinace& b) { return a.Odchylka < b.Odchylka; });

    // A circuit: the values of the resistors that take part, in ohms.
    using Obvod = std::tuple<Pracovni, Pracovni, Pracovni>;
    std::set<Obvod> videne;
    std::vector<Kombinace> vysledek;
    for (const Kombinace& k : vsechny) {
        // -1 marks a resistor left out.
        Pracovni a = z.PouzitR1 ? Odpor(rada, k.IndexR1, k.DekadaR1) : -1;
        Pracovni b = z.PouzitR2 ? Odpor(rada, k.IndexR2, k.DekadaR2) : -1;
        // 100 parallel to 220 is the same circuit as 220 parallel to 100. R3 is in series, so it
        // keeps its own place.
        if (a > b) std::swap(a, b);
        const Pracovni c = z.PouzitR3 ? Odpor(rada, k.IndexR3, k.DekadaR3) : -1;
        if (!videne.insert({a, b, c}).second) continue;
        vysledek.push_back(k);
        // Tested only after an add, so pocet limits the list only from 1 up.
        if (static_cast<int>(vysledek.size()) == pocet) break;
    }
    return vysledek;
}

}  // namespace trivalo::test
