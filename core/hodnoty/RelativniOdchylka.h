// SPDX-License-Identifier: GPL-3.0-or-later
// How far a found value lies from its target, relative to the target, exactly.
#pragma once

#include <gmpxx.h>

namespace trivalo {

// A deviation relative to its target: odchylka / cil, in lowest terms.
mpq_class RelativniOdchylka(const mpq_class& odchylka, const mpq_class& cil);

}  // namespace trivalo
