// Plain, literal versions of the store and of the search loop, written
// straight from the rules with nothing precomputed or skipped. The engine's
// fast versions must agree with them bit for bit.
#pragma once

#include "Hledani.h"

namespace trivalo::test {

// Store as a 6-byte real by arithmetic alone (frexp, floor, ldexp): 40
// significant bits, ties away from zero, below 2^-128 zero. Throws on 2^127.
long double UlozPomalu(long double x);

// Every combination in the loop order, the circuit and the deviation formed
// anew each time from the tables.
Kombinace ReferencniHledani(const ZadaniHledani& zadani, const Prubeh& prubeh);

}  // namespace trivalo::test
