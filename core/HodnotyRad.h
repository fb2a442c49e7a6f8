// SPDX-License-Identifier: GPL-3.0-or-later
// The preferred-value series E3 to E192 (IEC 60063) as exact values: each
// value of a series is one of its three-digit significands times a power of
// ten. The network search takes its values from here; the older tables of
// Tabulky.h (E6 to E96 in the 6-byte real) stay as the search command has them.
#pragma once

#include "ZapisHodnoty.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace trivalo {

enum class RadaE { E3, E6, E12, E24, E48, E96, E192 };

struct PopisRadyE {
    RadaE rada;
    std::string_view nazev;        // "E3" ... "E192"
    std::span<const int> vyznamy;  // 100 to 988, ascending: the values from 1 to below 10 ohms, times 100
    int cislicKodu;                // digits of the colour code: 2 up to E24, 3 from E48
    std::optional<int> tolerance;  // the tolerance band's colour (index into BarvyProuzku), if the series has one
};

const std::array<PopisRadyE, 7>& VsechnyRadyE();
const PopisRadyE& Popis(RadaE rada);

// The series with this name ("E3" ... "E192", any case), if there is one.
std::optional<RadaE> RadaEZNazvu(std::string_view nazev);

// The widest range of values a search takes: 0.1 ohm to 1 gigaohm.
Hodnota NejmensiOdpor();
Hodnota NejvetsiOdpor();

// Every value of the series from `od` to `po` inclusive, ascending.
std::vector<Hodnota> HodnotyRady(RadaE rada, const Hodnota& od, const Hodnota& po);

}  // namespace trivalo
