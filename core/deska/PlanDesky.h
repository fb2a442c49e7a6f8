// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of a whole board: for each target one of its candidate circuits
// (each of which meets the target's band at its parts' tolerance), chosen
// together so that the board needs, in this order,
//   1. the fewest distinct values that are not on the board already,
//   2. the fewest resistors in all,
//   3. the smallest sum of the chosen circuits' worst deviations,
// with the pieces of each value used on the whole board within its stock.
// Everything is decided in whole numbers and exact fractions. The optimum is
// proven by an exhaustive search that bounds what the targets not yet chosen
// must still add; where a time limit ends it first, the best plan found is
// given with the proven lower bound of the new values, never as the optimum.
#pragma once

#include <gmpxx.h>

#include <chrono>
#include <stop_token>
#include <utility>
#include <vector>

namespace trivalo {

// A circuit that can serve a target.
struct KandidatDesky {
    // The board's values it uses (indices, ascending, each once) and the
    // pieces of each, at least 1.
    std::vector<std::pair<int, long>> kusy;
    int odporu = 0;      // resistors in all: the sum of the pieces
    mpq_class nejhorsi;  // its worst deviation from the target, >= 0
};

// What a board asks.
struct ZadaniDesky {
    // For each of the board's values (by index): whether it is on the board
    // already, costing no new value, and its pieces for the whole board, or
    // -1 (kNeomezene) for as many as the plan needs.
    std::vector<bool> pevne;
    std::vector<long> kusu;
    // For each target the circuits that meet it, in any order; a target with
    // none makes the board impossible.
    std::vector<std::vector<KandidatDesky>> cile;
};

enum class StavPlanu {
    Optimalni,     // the plan is proven the best in all three
    LimitCasu,     // the time limit ended the proof: the best plan found, if any
    Nesplnitelny,  // proven: no choice meets every target within the stock
};

struct PlanDesky {
    StavPlanu stav = StavPlanu::Nesplnitelny;
    // For each target the index of its chosen candidate; empty where no plan
    // was found.
    std::vector<int> volba;
    int novychHodnot = 0;  // distinct values of the plan that are not pevne
    int odporu = 0;        // resistors in all
    mpq_class soucetNejhorsich;
    // A proven lower bound of the new values of every plan; novychHodnot
    // itself where the plan is optimal.
    int dolniMez = 0;
};

// Plans the board within `limit` (of the steady clock); a stop request ends
// it with HledaniZastaveno (Zastaveni.h). Throws std::invalid_argument where
// a candidate names a value the board lacks, or its pieces and resistors
// disagree.
PlanDesky NaplanujDesku(const ZadaniDesky& zadani, std::chrono::steady_clock::duration limit,
                        std::stop_token stop = {});

}  // namespace trivalo
