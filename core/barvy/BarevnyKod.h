// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of a series value: the bands that a resistor of that value
// carries, as indices into BarvyProuzku.
#pragma once

#include "Dekodovani.h"
#include "Tabulky.h"

#include <optional>
#include <vector>

namespace trivalo {

// The tolerance band of a series' resistors: the colour that stands for the
// series' tolerance (PopisRady::tolerance) in KodyTolerance. Silver (±10 %)
// for E12, gold (±5 %) for E24, red (±2 %) for E48, brown (±1 %) for E96,
// green (±0.5 %) for E192; E3 and E6 resistors carry none.
std::optional<int> BarvaTolerance(Rada rada);

struct BarevnyKod {
    // Three digits, the multiplier and the tolerance band: the code that the
    // decoder window reads. Four bands for E6, which has no tolerance band.
    std::vector<int> petProuzku;
    // E6 to E24 also in the common form: two digits, the multiplier and the
    // tolerance band (three bands for E6); empty for E48 and E96.
    std::vector<int> ctyriProuzky;
};

// The colour code of candidate (index, dekada) of the combination search's
// series (E6 to E96), whose value is OdporRady(rada, index, dekada).
BarevnyKod KodOdporu(Rada rada, int index, int dekada);

}  // namespace trivalo
