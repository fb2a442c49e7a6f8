// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the resistor colour code: their indices, their values on the
// screen and their names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trivalo {

// A colour in the platform's format: low byte red, then green, then blue; a
// top byte of 0x02 marks a palette-relative colour. Compared as whole values.
using Barva = std::uint32_t;

// The colours of the code by their index, which is also the digit that a
// digit band of that colour stands for; gold and silver are multipliers and
// tolerances only.
namespace barvy {
enum Index : int { Cerna, Hneda, Cervena, Oranzova, Zluta, Zelena, Modra, Fialova, Seda, Bila, Zlata, Stribrna };
}  // namespace barvy

inline constexpr int kPocetBarev = barvy::Stribrna + 1;

// The band colours in the order of the colour code, index 0 (black) to 11 (silver).
inline constexpr std::array<Barva, kPocetBarev> BarvyProuzku{
    0x00000000,  // černá
    0x00000080,  // hnědá
    0x000000FF,  // červená
    0x0249A6FA,  // oranžová, palette-relative
    0x0000FFFF,  // žlutá
    0x00008000,  // zelená
    0x00FF0000,  // modrá
    0x00800080,  // fialová
    0x00808080,  // šedá
    0x00FFFFFF,  // bílá
    0x0200CFFF,  // zlatá, palette-relative
    0x00C0C0C0,  // stříbrná
};

// The colours' names, as the command line writes them. The decoder's tiles
// carry theirs in the window's form, where the hint of the violet one is
// spelt "Filalová".
inline constexpr std::array<std::string_view, kPocetBarev> NazvyBarev{
    "Černá", "Hnědá", "Červená", "Oranžová", "Žlutá", "Zelená", "Modrá", "Fialová", "Šedá", "Bílá", "Zlatá", "Stříbrná",
};

// The colours that the tolerance band takes and the tolerance each stands
// for: ± in hundredths of a per cent (as a series' tolerance in HodnotyRad.h
// is given), and the text that the decoder shows.
struct KodTolerance {
    barvy::Index barva;
    int setinyProcenta;
    std::string_view text;
};

inline constexpr std::array<KodTolerance, 8> KodyTolerance{{
    {barvy::Hneda, 100, "±1%"},
    {barvy::Cervena, 200, "±2%"},
    {barvy::Zelena, 50, "±0.5%"},
    {barvy::Modra, 25, "±0.25%"},
    {barvy::Fialova, 10, "±0.10%"},
    {barvy::Seda, 5, "±0.05%"},
    {barvy::Zlata, 500, "±5%"},
    {barvy::Stribrna, 1000, "±10%"},
}};

}  // namespace trivalo
