// SPDX-License-Identifier: GPL-3.0-or-later
// The per-cent texts that a search's progress shows.
#pragma once

#include <string>

namespace trivalo {

// The per-cent text for a progress position of the search that reports every
// combination (kPrvniPozice to kPosledniPozice): the position times 0.6410256,
// rounded halves to even, then " %".
const std::string& TextProcent(int pozice);

// The per-cent text for thousandths done: whole per cents, rounded down, then
// " %"; "100 %" only at the end.
std::string TextPodilu(int promile);

}  // namespace trivalo
