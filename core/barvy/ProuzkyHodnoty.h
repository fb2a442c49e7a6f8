// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of an exact value: its significant digits, the multiplier
// and, where known, the tolerance band, as indices into BarvyProuzku.
#pragma once

#include "HodnotyRad.h"
#include "ZapisHodnoty.h"

#include <optional>
#include <vector>

namespace trivalo {

struct ProuzkyHodnoty {
    // Three digits ("five bands", though without a tolerance band there are
    // four) or two digits ("four bands").
    bool triCislice = false;
    std::vector<int> barvy;
};

// The multiplier band for 10^exponent, exponent from -2 to 9: silver for
// 0.01, gold for 0.1, otherwise the colour of the exponent's digit; none
// outside that range.
std::optional<int> BarvaNasobku(int exponent);

// The code of value h with `cislic` digits (2 or 3), the multiplier from
// silver (×0.01) to white (×10^9), and the tolerance band if given; none where
// the value has more digits or needs a multiplier outside that range.
std::optional<ProuzkyHodnoty> ProuzkyZCislic(const Hodnota& h, int cislic, std::optional<int> tolerance);

// The code a resistor carries: from a series, three digits from E48 up and
// two below, with the series' tolerance band; from a stock (no series), two
// digits where they suffice, else three, and no tolerance band.
std::optional<ProuzkyHodnoty> ProuzkyOdporu(const Hodnota& h, std::optional<Rada> rada);

}  // namespace trivalo
