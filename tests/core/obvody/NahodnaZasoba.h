// SPDX-License-Identifier: GPL-3.0-or-later
// A random stock for the tests that hold a circuit search to its literal
// reference.
#pragma once

#include "Hodnota.h"
#include "HodnotyRad.h"
#include "PolozkaZasoby.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace trivalo::test {

// `hodnot` distinct values of two or three digits around one random power of
// ten, anywhere from 0.1 ohm to 1 gigaohm, ascending; one in `neomezenaZ`
// unlimited, the others of one to three pieces. `cele(od, po)` draws a whole
// number from od to po.
template <class Cele>
std::vector<PolozkaZasoby> NahodnaZasoba(Cele&& cele, int hodnot, int neomezenaZ) {
    std::vector<PolozkaZasoby> zasoba;
    const int rad = cele(-1, 7);
    while (static_cast<int>(zasoba.size()) < hodnot) {
        const Hodnota h = Hodnota::Z(static_cast<std::uint64_t>(cele(10, 999)), rad + cele(-2, 1));
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h) continue;
        if (std::none_of(zasoba.begin(), zasoba.end(), [&](const PolozkaZasoby& p) { return p.hodnota == h; }))
            zasoba.push_back({h, cele(0, neomezenaZ - 1) == 0 ? kNeomezene : cele(1, 3)});
    }
    std::sort(zasoba.begin(), zasoba.end(),
              [](const PolozkaZasoby& a, const PolozkaZasoby& b) { return a.hodnota < b.hodnota; });
    return zasoba;
}

}  // namespace trivalo::test
