// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of a series value: the bands that a resistor of that value
// carries, as indices into BarvyProuzku.
#pragma once

#include "Dekodovani.h"
#include "Tabulky.h"

#include <optional>
#include <vector>

namespace trivalo {

// The tolerance band of a series' resistors: brown (±1 %) for E96, red (±2 %)
// for E48, gold (±5 %) for E24, silver (±10 %) for E12; E6 resistors carry
// none.
std::optional<int> BarvaTolerance(Rada rada);

struct BarevnyKod {
    // Three digits, the multiplier and the tolerance band: the code that the
    // decoder window reads. Four bands for E6, which has no tolerance band.
    std::vector<int> petProuzku;
    // E6 to E24 also in the common form: two digits, the multiplier and the
    // tolerance band (three bands for E6); empty for E48 and E96.
    std::vector<int> ctyriProuzky;
};

// The colour code of candidate (index, dekada) of the series, whose value is
// OdporRady(rada, index, dekada).
BarevnyKod KodOdporu(Rada rada, int index, int dekada);

}  // namespace trivalo
