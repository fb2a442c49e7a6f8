// SPDX-License-Identifier: GPL-3.0-or-later
// Powers of ten, exactly: what every exact decimal of the program is scaled by.
#pragma once

#include <gmpxx.h>

namespace trivalo {

// 10^n.
mpz_class Mocnina10(unsigned long n);

// x × 10^n, exactly, for n of either sign.
mpq_class KratMocnina10(const mpq_class& x, int n);

}  // namespace trivalo
