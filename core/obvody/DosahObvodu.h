// SPDX-License-Identifier: GPL-3.0-or-later
// What the circuits of a set of values can reach at all: the smallest and the
// largest network of up to N resistors (all in parallel, all in series, of
// the smallest and the largest pieces), and the smallest and the largest
// total of a divider of one or two resistors a leg. The pieces of a set
// count: a value with one piece is used once. Exact.
#pragma once

#include "Sit.h"

#include <gmpxx.h>

#include <optional>

namespace trivalo {

// From `od` to `po`, ohms, both reached.
struct DosahObvodu {
    mpq_class od, po;
};

// The networks of 1 to `odporu` resistors; none for an empty set.
std::optional<DosahObvodu> DosahSiti(const SadaHodnot& sada, int odporu);

// The totals Rtop + Rbottom of the dividers of 1 to `veVetvi` resistors a
// leg; none where the set has fewer than two pieces.
std::optional<DosahObvodu> DosahDelicu(const SadaHodnot& sada, int veVetvi);

}  // namespace trivalo
