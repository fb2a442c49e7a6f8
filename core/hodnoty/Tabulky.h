// SPDX-License-Identifier: GPL-3.0-or-later
// The combination search's constant tables of preferred values, E6 to E96 in
// the 6-byte real, and the decade multipliers, each indexed from 1 as the
// program uses them, and the text that the series pages show for an entry.
// The series' significands come from HodnotyRad.h.
#pragma once

#include "Chyby.h"
#include "HodnotyRad.h"
#include "Real6.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace trivalo {

// A constant table of Real6 values indexed from 1 to N; an index outside
// raises ChybaRozsahu.
template <int N>
class Tabulka {
public:
    static constexpr int Pocet = N;

    // Each entry is stored from the working value nearest to the decimal given.
    explicit Tabulka(const std::array<Pracovni, N>& hodnoty) {
        for (int i = 0; i < N; ++i) hodnoty_[i] = Real6::Uloz(hodnoty[i]);
    }

    Real6 operator[](int i) const {
        if (i < 1 || i > N) throw ChybaRozsahu();
        return hodnoty_[i - 1];
    }

private:
    std::array<Real6, N> hodnoty_{};
};

extern const Tabulka<6> RadaE6;    // 1.0 to 6.8
extern const Tabulka<12> RadaE12;  // 1.0 to 8.2
extern const Tabulka<24> RadaE24;  // 1.0 to 9.1
extern const Tabulka<48> RadaE48;  // 100 to 953
extern const Tabulka<96> RadaE96;  // 100 to 976
extern const Tabulka<7> Dekady;    // 1 to 1 000 000

// The five series of the combination search, E6 to E96, in the order that its
// window lists them and the reference pages show them.
constexpr std::span<const PopisRady> RadyHledani() { return std::span(VsechnyRady()).subspan(1, 5); }

// Whether the combination search has a table of this series.
constexpr bool JeRadaHledani(Rada rada) { return rada >= Rada::E6 && rada <= Rada::E96; }

// The searches' candidate resistors of a series: entry i from 1 to pocet,
// from 1 to below 10 ohms. E6 to E24 are the tables themselves; an E48 or E96
// entry is its three-digit value divided by 100 (1.05 for 105), the quotient
// nearest in working precision, stored as the tables' entries are. A series
// outside the search's five raises ChybaRozsahu.
Real6 ZakladRady(Rada rada, int index);

// A candidate resistor of the series, ZakladRady(rada, index) * Dekady[dekada],
// in working precision (the product is exact).
Pracovni OdporRady(Rada rada, int index, int dekada);

// The texts of a series' entries in order, entry i at index i - 1. E6 to E24
// show one digit, a full stop and one digit, whatever the locale; E48 and E96
// show the general decimal form, with `desetinnyOddelovac` should a fraction
// ever remain. A series outside the search's five raises ChybaRozsahu.
std::vector<std::string> TextyRady(Rada rada, char desetinnyOddelovac = '.');

}  // namespace trivalo
