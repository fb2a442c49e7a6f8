// SPDX-License-Identifier: GPL-3.0-or-later
// A resistor's tolerance: how far its real value may lie from its nominal
// one, either way, as a fraction of it. Read from texts such as "1%",
// "0,1 %", "±5%"; written back as "1 %" or "0,1 %". A series' parts have the
// series' tolerance (HodnotyRad.h); a stock value without one has
// kToleranceZasoby.
#pragma once

#include "HodnotyRad.h"

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivalo {

// ± t, t = dilu / kDiluCelku: whole numbers of 10^-8 (a millionth of a per
// cent), 0 (an exact part) up to below 1.
struct Tolerance {
    static constexpr std::int64_t kDiluCelku = 100'000'000;
    std::int64_t dilu = 0;

    mpq_class Podil() const {
        mpq_class t(static_cast<long>(dilu), static_cast<unsigned long>(kDiluCelku));
        t.canonicalize();
        return t;
    }
    friend auto operator<=>(const Tolerance&, const Tolerance&) = default;
};

// ± p per cent.
constexpr Tolerance ToleranceProcent(std::int64_t procent) { return {procent * 1'000'000}; }

// A stock value with no tolerance of its own, and none given for all parts:
// ±5 %, the common carbon-film grade (a conservative guess; metal-film
// drawers say 1%).
inline constexpr Tolerance kToleranceZasoby = ToleranceProcent(5);

// The parts of a series: its colour band's tolerance, ±20 % for E3 and E6,
// whose parts carry no tolerance band (no band means ±20 %).
Tolerance ToleranceRady(Rada rada);

// What is wrong with a tolerance text.
enum class VadaTolerance {
    Zadna,
    NeniTolerance,  // not a number of per cent
    MocDesetin,     // finer than a millionth of a per cent
    PrilisVelka,    // 100 % or more
};

struct PrectenaTolerance {
    Tolerance tolerance;  // meaningful only without a vada
    VadaTolerance vada = VadaTolerance::Zadna;
};

// Reads "1%", "0,5 %", "±1%", "+-0.1%", "0%": a decimal number of per cent
// (point or comma) with the per-cent sign, an optional "±" or "+-" before it;
// spaces around it and before "%" are ignored. With `bezZnaku`, the "%" may
// be left out ("1" is 1 %), as an option's value may.
PrectenaTolerance CtiToleranci(std::string_view text, bool bezZnaku = false);

// Whether a word of a stock line is a tolerance: it ends with "%".
bool JeTolerance(std::string_view slovo);

// "1 %", "0,1 %", "0,005 %" (`carka` the decimal separator), with "±" before
// it when `plusMinus`.
std::string TextTolerance(Tolerance t, char carka = ',', bool plusMinus = false);

}  // namespace trivalo
