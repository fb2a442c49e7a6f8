// SPDX-License-Identifier: GPL-3.0-or-later
// The value sets the circuit benchmarks time: whole series from 1 ohm to 10
// megohms and a stock of 300 values with counts.
#pragma once

#include "Sit.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace trivalo::bench {

// 300 values of two or three digits from 1 ohm to 10 megohms, a third of them
// with one to three pieces.
inline SadaHodnot Zasoba300() {
    std::mt19937_64 nahoda(300);
    std::vector<PolozkaZasoby> zasoba;
    for (const Hodnota& h : HodnotyRady(Rada::E192, Hodnota::Z(1, 0), Hodnota::Z(1, 7)))
        zasoba.push_back({h, kNeomezene});
    std::shuffle(zasoba.begin(), zasoba.end(), nahoda);
    zasoba.resize(300);
    for (std::size_t i = 0; i < zasoba.size(); i += 3) zasoba[i].pocet = static_cast<long>(1 + i % 3);
    std::sort(zasoba.begin(), zasoba.end(),
              [](const PolozkaZasoby& a, const PolozkaZasoby& b) { return a.hodnota < b.hodnota; });
    return VytvorSadu(zasoba);
}

// 0 E24, 1 E96, 2 E192, 3 the stock, 4 E3, 5 E12.
inline SadaHodnot Sada(int k) {
    switch (k) {
        case 3: return Zasoba300();
        default: {
            const Rada rady[] = {Rada::E24, Rada::E96, Rada::E192, Rada::E24, Rada::E3, Rada::E12};
            return SadaRady(rady[k], Hodnota::Z(1, 0), Hodnota::Z(1, 7), {});
        }
    }
}

inline std::string Nazev(int k) {
    const char* nazvy[] = {"E24", "E96", "E192", "stock 300", "E3", "E12"};
    return nazvy[k];
}

}  // namespace trivalo::bench
