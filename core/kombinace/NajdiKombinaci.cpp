// SPDX-License-Identifier: GPL-3.0-or-later
#include "NajdiKombinaci.h"

#include "CastiObvodu.h"
#include "Tabulky.h"

#include <vector>

namespace trivalo {

namespace {

using obvod::JeVyloucen;
using obvod::kDekad;
using obvod::Odchylka;
using obvod::ParalelniCast;

constexpr int kIndexu = Tabulka<12>::Pocet;  // E12 values of a decade

// The total before it is stored: R3 in series, or a short circuit without it.
// Storing P again changes nothing, so the total is always this value stored.
Pracovni SoucetSeR3(bool PouzitR3, Real6 paralelni, Pracovni odpor3) {
    return PouzitR3 ? paralelni.Hodnota() + odpor3 : paralelni.Hodnota();
}

// The 84 candidate values, RadaE12[i] * Dekady[d] at [(i - 1) * 7 + d - 1].
struct Kandidati {
    Pracovni hodnota[kIndexu * kDekad];
    Kandidati() {
        for (int i = 1; i <= kIndexu; ++i)
            for (int d = 1; d <= kDekad; ++d) hodnota[Poradi(i, d)] = OdporE12(i, d);
    }
    static int Poradi(int index, int dekada) { return (index - 1) * kDekad + (dekada - 1); }
    Pracovni operator()(int index, int dekada) const { return hodnota[Poradi(index, dekada)]; }
};

}  // namespace

Pracovni OdporE12(int index, int dekada) { return OdporRady(Rada::E12, index, dekada); }

Real6 VyslednyOdpor(bool PouzitR1, bool PouzitR2, bool PouzitR3, int i1, int d1, int i2, int d2, int i3, int d3) {
    return VyslednyOdporVRade(Rada::E12, PouzitR1, PouzitR2, PouzitR3, i1, d1, i2, d2, i3, d3);
}

Real6 VyslednyOdporVRade(Rada rada, bool PouzitR1, bool PouzitR2, bool PouzitR3, int i1, int d1, int i2, int d2, int i3,
                         int d3) {
    StrazPresnosti straz;
    const Real6 P = ParalelniCast(PouzitR1, PouzitR2, OdporRady(rada, i1, d1), OdporRady(rada, i2, d2));
    return Real6::Uloz(SoucetSeR3(PouzitR3, P, OdporRady(rada, i3, d3)));
}

Real6 OdchylkaOdporu(Real6 T, Real6 G) {
    StrazPresnosti straz;
    return obvod::Odchylka(T, G);
}

// Every combination is visited and reported in the fixed order. Two things
// keep the work per combination small without changing any stored value or
// comparison:
//  - the parallel parts are formed once per (i1, d1, i2, d2) before the loops;
//  - a stored deviation never falls as the total moves away from G (each step,
//    quotient, difference and store, is monotonic). So once a total above G
//    (or at most G) has failed to beat the best deviation, no total at least
//    as far out can beat it either, and its store and division are skipped.
//    Since the store is monotonic too, the unrounded sum is compared with
//    those limits directly.
Kombinace NajdiKombinaci(const ZadaniHledani& z, const Prubeh& prubeh) {
    StrazPresnosti straz;
    const Kandidati odpor;
    const bool jednaDekada = z.JednaDekada;
    const int n = jednaDekada ? 1 : kDekad;
    const Pracovni G = z.PozadovanyOdpor.Hodnota();

    // Parallel parts at [((i1 - 1) * 12 + i2 - 1) * 49 + (d1 - 1) * 7 + d2 - 1].
    std::vector<Real6> paralelni(static_cast<std::size_t>(kIndexu * kIndexu * kDekad * kDekad));
    const auto polohaParalelni = [](int i1, int i2, int d1, int d2) {
        return static_cast<std::size_t>((((i1 - 1) * kIndexu + i2 - 1) * kDekad + d1 - 1) * kDekad + d2 - 1);
    };
    for (int i1 = 1; i1 <= kIndexu; ++i1)
        for (int i2 = i1; i2 <= kIndexu; ++i2)
            for (int d1 = 1; d1 <= kDekad; ++d1)
                for (int d2 = 1; d2 <= kDekad; ++d2)
                    if (!jednaDekada || d2 == d1)
                        paralelni[polohaParalelni(i1, i2, d1, d2)] =
                            ParalelniCast(z.PouzitR1, z.PouzitR2, odpor(i1, d1), odpor(i2, d2));

    Kombinace nejlepsi;
    Real6 B = Real6::Uloz(1);
    Pracovni neprekonaNad = kPracovniNekonecno;   // totals above G
    Pracovni neprekonaPod = -kPracovniNekonecno;  // totals up to G

    for (int i1 = 1; i1 <= kIndexu; ++i1) {
        for (int i2 = i1; i2 <= kIndexu; ++i2) {
            const int pozice = kIndexu * i1 + i2;
            for (int i3 = 1; i3 <= kIndexu; ++i3) {
                for (int d1 = 1; d1 <= kDekad; ++d1) {
                    for (int e2 = 1; e2 <= n; ++e2) {
                        const int d2 = jednaDekada ? d1 : e2;
                        const Real6 P = paralelni[polohaParalelni(i1, i2, d1, d2)];
                        for (int e3 = 1; e3 <= n; ++e3) {
                            const int d3 = jednaDekada ? d1 : e3;
                            const Pracovni soucet = SoucetSeR3(z.PouzitR3, P, odpor(i3, d3));
                            if (soucet < neprekonaNad && soucet > neprekonaPod) {
                                const Real6 T = Real6::Uloz(soucet);
                                const Real6 D = Odchylka(T, z.PozadovanyOdpor);
                                if (B > D && !JeVyloucen(z, i1, d1) && !JeVyloucen(z, i2, d2) &&
                                    !JeVyloucen(z, i3, d3)) {
                                    nejlepsi = {i1, i2, i3, d1, d2, d3, D};
                                    B = D;
                                }
                                if (!(B > D)) {
                                    const Pracovni t = T.Hodnota();
                                    if (t > G) {
                                        if (t < neprekonaNad) neprekonaNad = t;
                                    } else if (t > neprekonaPod) {
                                        neprekonaPod = t;
                                    }
                                }
                            }
                            if (prubeh) straz.Venku([&] { prubeh(pozice); });
                        }
                    }
                }
            }
        }
    }
    nejlepsi.Odchylka = B;
    return nejlepsi;
}

}  // namespace trivalo
