// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umisteni.h"

#include "Chyby.h"

namespace trivalo {

// Halves the checked size difference to centre a window along one axis.
int PolohaNaStred(int rozmerObrazovky, int rozmerOkna) {
    int rozdil = 0;
    if (__builtin_sub_overflow(rozmerObrazovky, rozmerOkna, &rozdil)) throw ChybaCelociselnehoPreteceni();
    // An odd gap leaves its spare unit after the window: 1081 - 800 = 281 gives 140.
    return rozdil / 2;
}

}  // namespace trivalo
