// SPDX-License-Identifier: GPL-3.0-or-later
// The combination search over any series, E6 to E96, without visiting every
// combination. It returns exactly what the loop of NajdiKombinaci returns
// when that loop runs over the series' candidates (OdporRady): the first
// combination in loop order (i1, i2 >= i1, i3, d1, d2, d3) whose stored
// deviation is the smallest that any allowed combination reaches.
#pragma once

#include "NajdiKombinaci.h"
#include "Tabulky.h"

#include <functional>
#include <vector>

namespace trivalo {

// Progress of a search that does not report every combination: the share
// done in thousandths, strictly rising, the last report 1000. A search makes
// at least 100 reports (fewer only where it has fewer steps than that, which
// no series has) and at most 1000.
using PrubehPodilu = std::function<void(int promile)>;

inline constexpr int kCelyPrubeh = 1000;

// The search over `rada`; the excluded pair of the input indexes that series.
Kombinace NajdiKombinaciVRade(Rada rada, const ZadaniHledani& zadani, const PrubehPodilu& prubeh = {});

// The `pocet` best distinct circuits (fewer when there are not that many),
// ordered by stored deviation and then by loop order, each given by its first
// combination in loop order. Two combinations are the same circuit when the
// resistors that take part have the same values, R1 || R2 counted once either
// way round. Only combinations that beat the start value 1 count, so the list
// is empty when no resistor takes part; otherwise its first entry is the
// result of NajdiKombinaciVRade.
std::vector<Kombinace> NejlepsiKombinace(Rada rada, const ZadaniHledani& zadani, int pocet,
                                         const PrubehPodilu& prubeh = {});

}  // namespace trivalo
