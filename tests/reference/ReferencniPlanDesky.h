// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of a board the literal way: every choice of one candidate a
// target, each checked against the stock and ranked as PlanDesky.h ranks
// plans. For small boards only.
#pragma once

#include "PlanDesky.h"

namespace trivalo::reference {

// The best plan (stav Optimalni, or Nesplnitelny where none meets the stock).
PlanDesky DoslovnyPlanDesky(const ZadaniDesky& zadani);

}  // namespace trivalo::reference
