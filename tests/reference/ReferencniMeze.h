// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges at the parts' tolerance and the "good enough" searches done the
// literal way: a circuit's value at every one of the 2^n corners of its
// members' tolerances, each from the shape's pattern read as text; every
// circuit of the set listed, its range taken, the ones within the band
// kept and sorted by the rule of HledaniVMezich.h.
#pragma once

#include "HledaniVMezich.h"
#include "PasmoObvodu.h"

#include <gmpxx.h>

#include <vector>

namespace trivalo::test {

// The network's lowest and highest value over all corners.
Pasmo PasmoZRohu(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance);
// The divider's lowest and highest ratio over all corners of both legs.
Pasmo PasmoPomeruZRohu(const Delic& d, const SadaHodnot& sada, const ToleranceSady& tolerance);

SiteVMezich SiteVMezichDoslovne(const SadaHodnot& sada, const Hodnota& pozadovany, int odporu, int nejlepsich,
                                const ToleranceSady& tolerance, const Mez& mez);

DeliceVMezich DeliceVMezichDoslovne(const SadaHodnot& sada, const ZadaniDelice& zadani, const VelicinaZPomeru& velicina,
                                    const mpq_class& cil, const ToleranceSady& tolerance, const Mez& mez);

}  // namespace trivalo::test
