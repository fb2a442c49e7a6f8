// SPDX-License-Identifier: GPL-3.0-or-later
#include "RelativniOdchylka.h"

namespace trivalo {

mpq_class RelativniOdchylka(const mpq_class& odchylka, const mpq_class& cil) {
    // The target must not be zero; the sign of the deviation is kept.
    mpq_class r = odchylka / cil;
    r.canonicalize();
    return r;
}

}  // namespace trivalo
