// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of a board the literal way: every choice of one candidate a
// target, each checked against the stock and ranked as PlanDesky.h ranks
// plans. For small boards only.
#pragma once

#include "PlanDesky.h"

#include <vector>

namespace trivalo::reference {

// The keys of a choice of one candidate a target (input indices), counted
// from the board.
struct KliceVolby {
    int novych = 0;  // distinct values that are not on the board already
    int odporu = 0;
    mpq_class soucet;  // of the worst deviations
};

// The choice's keys; false where it is no plan of the board (a length other
// than the targets', an index out of its target's range, the stock broken).
bool SpocitejVolbu(const ZadaniDesky& zadani, const std::vector<int>& volba, KliceVolby& klice);

// The best plan (stav Optimalni, or Nesplnitelny where none meets the stock).
PlanDesky DoslovnyPlanDesky(const ZadaniDesky& zadani);

}  // namespace trivalo::reference
