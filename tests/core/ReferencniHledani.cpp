/*
 * Tries every combination of three E12 indexes and their decades for a circuit of R1 parallel to
 * R2 with R3 in series, and returns the one closest to the wanted resistance. Celkem forms the
 * circuit from table products, and UlozPomalu rounds its results and the deviation to stored
 * precision. That rounding decides which candidates tie, so it belongs to the result.
 */
#include "ReferencniHledani.h"

#include "Chyby.h"
#include "Tabulky.h"

#include <algorithm>
#include <cmath>

namespace trivalo::test {

long double UlozPomalu(long double x) {
    if (x == 0) return 0;
    if (!std::isfinite(x)) throw ChybaPreteceni();
    int exponent = 0;
    const long double zlomek = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
    const long double posunuty = std::ldexp(zlomek, 40);               // exact
    long double signifikand = std::floor(posunuty);
    // The shifted value lies in [2^39, 2^40), so its whole part holds 40 bits. Rounding up may
    // reach 2^40, which ldexp carries into the exponent.
    if (posunuty - signifikand >= 0.5L) signifikand += 1;
    long double vysledek = std::ldexp(signifikand, exponent - 40);
    // Both range limits are tested after rounding, because a value just below 2^127 can round up
    // to it.
    if (vysledek >= std::ldexp(1.0L, 127)) throw ChybaPreteceni();
    if (vysledek < std::ldexp(1.0L, -128)) vysledek = 0;
    return x < 0 ? -vysledek : vysledek;
}

namespace {

long double Odpor(int index, int dekada) {
    return RadaE12[index].Hodnota() * Dekady[dekada].Hodnota();
}

long double Celkem(const ZadaniHledani& z, int i1, int d1, int i2, int d2, int i3, int d3) {
    long double P = 0;
    if (z.PouzitR1 && z.PouzitR2) {
        const long double a = 1 / Odpor(i1, d1);
        const long double b = 1 / Odpor(i2, d2);
        // The reciprocals and their sum stay in long double; the store rounds just the finished
        // parallel value.
        P = UlozPomalu(1 / (b + a));
    } else if (z.PouzitR1) {
        P = UlozPomalu(Odpor(i1, d1));
    } else if (z.PouzitR2) {
        P = UlozPomalu(Odpor(i2, d2));
    }
    if (z.PouzitR3) return UlozPomalu(P + Odpor(i3, d3));
    return P;
}

}  // namespace

Kombinace ReferencniHledani(const ZadaniHledani& z, const Prubeh& prubeh) {
    const long double G = z.PozadovanyOdpor.Hodnota();
    long double B = 1;
    int v[6] = {1, 1, 1, 1, 1, 1};
    const int n = z.JednaDekada ? 1 : 7;
    for (int i1 = 1; i1 <= 12; ++i1)
        for (int i2 = i1; i2 <= 12; ++i2)
            for (int i3 = 1; i3 <= 12; ++i3)
                for (int d1 = 1; d1 <= 7; ++d1)
                    for (int e2 = 1; e2 <= n; ++e2)
                        for (int e3 = 1; e3 <= n; ++e3) {
                            const int d2 = z.JednaDekada ? d1 : e2;
                            const int d3 = z.JednaDekada ? d1 : e3;
                            const long double T = Celkem(z, i1, d1, i2, d2, i3, d3);
                            // Dividing by the larger side keeps the deviation below 1 before
                            // rounding: for G = 100, both T = 80 and T = 125 give 0.2.
                            const long double D = T > G ? UlozPomalu(1 - G / T) : UlozPomalu(1 - T / G);
                            const auto vyloucen = [&](int i, int d) {
                                return i == z.VyloucenyIndex && d == z.VyloucenaDekada;
                            };
                            // The strict comparison keeps the first of equal candidates, so the
                            // loop order matters. The exclusion is checked on all three positions,
                            // even for resistors not in use.
                            if (B > D && !vyloucen(i1, d1) && !vyloucen(i2, d2) && !vyloucen(i3, d3)) {
                                B = D;
                                const int nove[6] = {i1, i2, i3, d1, d2, d3};
                                std::copy(nove, nove + 6, v);
                            }
                            prubeh(12 * i1 + i2);
                        }
    Kombinace k{v[0], v[1], v[2], v[3], v[4], v[5], Real6::Uloz(B)};
    return k;
}

}  // namespace trivalo::test
