// SPDX-License-Identifier: GPL-3.0-or-later
#include "MocninyDeseti.h"

namespace trivalo {

mpz_class Mocnina10(unsigned long n) {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 10, n);
    return m;
}

mpq_class KratMocnina10(const mpq_class& x, int n) {
    // A negative n divides by the positive power, since Mocnina10 takes only unsigned exponents: n
    // = -3 divides by 1000, still exactly.
    mpq_class y(x);
    if (n >= 0)
        y *= mpq_class(Mocnina10(static_cast<unsigned long>(n)));
    else
        y /= mpq_class(Mocnina10(static_cast<unsigned long>(-n)));
    return y;
}

}  // namespace trivalo
