// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search done the literal way: every leg of one or two resistors
// listed, every pair of legs tried as top and bottom, each total and ratio
// from its own exact formula. The engine's search (NajdiDelic) must return
// exactly what this returns.
#pragma once

#include "HledaniDelicu.h"
#include "Sit.h"

#include <vector>

namespace trivalo::test {

class ReferencniDelice {
public:
    // Lists the legs of 1 to `veVetvi` resistors and their values once, for
    // any number of requests.
    ReferencniDelice(const SadaHodnot& sada, int veVetvi);

    std::size_t PocetVetvi() const { return vetve_.size(); }

    // The best dividers by the ranking of HledaniDelicu.h (zadani.veVetvi is
    // the constructor's).
    VysledekDelicu Najdi(const ZadaniDelice& zadani) const;

private:
    const SadaHodnot& sada_;
    std::vector<Sit> vetve_;
    std::vector<mpq_class> hodnoty_;
};

}  // namespace trivalo::test
