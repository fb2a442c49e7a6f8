// SPDX-License-Identifier: GPL-3.0-or-later
// The combination search: which E12 resistors, R1 in parallel with R2 and R3
// in series with the pair, come closest to a requested resistance.
#pragma once

#include "Real6.h"
#include "Tabulky.h"

#include <functional>

namespace trivalo {

struct ZadaniHledani {
    Real6 PozadovanyOdpor;  // G in ohms, greater than 0
    bool PouzitR1 = true;
    bool PouzitR2 = true;
    bool PouzitR3 = true;
    bool JednaDekada = false;  // R2 and R3 take the decade of R1
    int VyloucenyIndex = 0;    // series index of the excluded value (1..12 in E12), 0 = none
    int VyloucenaDekada = 0;   // decade index 1..7 of the excluded value, 0 = none
};

struct Kombinace {
    int IndexR1 = 1, IndexR2 = 1, IndexR3 = 1;     // into the series searched (RadaE12)
    int DekadaR1 = 1, DekadaR2 = 1, DekadaR3 = 1;  // into Dekady
    Real6 Odchylka;                                // relative deviation from G, 0 to below 1

    friend bool operator==(const Kombinace&, const Kombinace&) = default;
};

// Called after every combination with the position 12 * i1 + i2 (13 first,
// 156 last); it cannot stop the search.
using Prubeh = std::function<void(int pozice)>;

// The range of the positions, as the progress bar shows them: 12 before the
// first combination, 156 after the last.
inline constexpr int kPrvniPozice = 12;
inline constexpr int kPosledniPozice = 156;

// One candidate resistor, RadaE12[index] * Dekady[dekada], in working
// precision (the product is exact).
Pracovni OdporE12(int index, int dekada);

// The total of a combination: the parallel part P (1 / (1/R2 + 1/R1), or the
// one parallel resistor taking part, or 0), stored; then P + R3 when R3 takes
// part, stored.
Real6 VyslednyOdpor(bool PouzitR1, bool PouzitR2, bool PouzitR3, int i1, int d1, int i2, int d2, int i3, int d3);

// The same circuit with candidates of any series (OdporRady).
Real6 VyslednyOdporVRade(Rada rada, bool PouzitR1, bool PouzitR2, bool PouzitR3, int i1, int d1, int i2, int d2, int i3,
                         int d3);

// The relative deviation of a total T from the request G, measured against
// the larger of the two: 1 - G/T above G, 1 - T/G otherwise; stored.
Real6 OdchylkaOdporu(Real6 T, Real6 G);

// Tries all combinations in the fixed loop order (i1, i2 >= i1, i3, d1, then
// the decades of R2 and R3 unless in single-decade mode) and keeps the first
// one with the smallest deviation that uses no excluded value.
Kombinace NajdiKombinaci(const ZadaniHledani& zadani, const Prubeh& prubeh);

}  // namespace trivalo
