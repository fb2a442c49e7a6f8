// SPDX-License-Identifier: GPL-3.0-or-later
// A value of a stock with its count, and the bounds of a stock: what the
// circuit searches take from a stock, apart from the reader of stock files
// (Zasoba.h).
#pragma once

#include "Tolerance.h"
#include "ZapisHodnoty.h"

#include <algorithm>
#include <optional>
#include <string>

namespace trivalo {

// Most distinct values a stock may hold.
inline constexpr int kNejviceHodnotZasoby = 10000;

// The count of a value listed without one: as many pieces as a circuit needs.
inline constexpr long kNeomezene = -1;

struct PolozkaZasoby {
    Hodnota hodnota;
    long pocet = kNeomezene;  // pieces, or kNeomezene
    // The widest tolerance its lines give ("4k7 10 1%"), if any does, and
    // whether a line gives none: such pieces have the tolerance given for
    // all parts (Tolerance.h).
    std::optional<Tolerance> tolerance = std::nullopt;
    bool bezTolerance = true;
    // The part number a parts list gives it (its first row's that gives one),
    // empty for none.
    std::string cisloDilu = {};
};

// The tolerance a stock value's pieces are counted with: the widest of its
// own and, where a line gives none, of `proOstatni`.
inline Tolerance ToleranceHodnoty(const PolozkaZasoby& p, Tolerance proOstatni) {
    if (!p.tolerance) return proOstatni;
    return p.bezTolerance ? std::max(*p.tolerance, proOstatni) : *p.tolerance;
}

}  // namespace trivalo
