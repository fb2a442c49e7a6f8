// SPDX-License-Identifier: GPL-3.0-or-later
// Plain, literal versions of the store and of the search loop, written
// straight from the rules with nothing precomputed or skipped. The engine's
// fast versions must agree with them bit for bit.
#pragma once

#include "NajdiKombinaci.h"
#include "Tabulky.h"

#include <vector>

namespace trivalo::test {

// Store as a 6-byte real by arithmetic alone (frexp, floor, ldexp): 40
// significant bits, ties away from zero, below 2^-128 zero. Throws on 2^127.
long double UlozPomalu(long double x);

// Every combination in the loop order, the circuit and the deviation formed
// anew each time from the tables; the candidates are those of `rada`.
Kombinace DoslovneHledani(const ZadaniHledani& zadani, const Prubeh& prubeh, Rada rada = Rada::E12);

// Every combination that beats the start value, sorted by stored deviation
// and, among equals, kept in loop order; of each circuit (the values of the
// resistors taking part, the parallel pair unordered) only the first; the
// first `pocet` of them.
std::vector<Kombinace> DoslovneNejlepsi(Rada rada, const ZadaniHledani& zadani, int pocet);

}  // namespace trivalo::test
