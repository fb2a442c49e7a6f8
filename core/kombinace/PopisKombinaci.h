// SPDX-License-Identifier: GPL-3.0-or-later
// A combination as the result shows it: the texts of its resistors, its total
// and its signed deviation.
#pragma once

#include "NajdiKombinaci.h"
#include "Real6.h"
#include "Tabulky.h"

#include <string>

namespace trivalo {

// Which resistors take part (the three check boxes).
struct PouziteOdpory {
    bool R1 = true;
    bool R2 = true;
    bool R3 = true;
};

// One resistor's value as the result shows it: its text, or for a resistor
// that takes no part "∞" (R1, R2) or "0" (R3).
struct PopisekOdporu {
    std::string Text;
    bool Pouzit = false;
};

// A combination as the result shows it.
struct TextyKombinace {
    PopisekOdporu R1, R2, R3;
    Real6 T;               // the total of the combination
    std::string Celkem;    // the total, FormatVysledek
    std::string Odchylka;  // the signed deviation in per cent, "-   1.00%"
};

// The texts of a combination of the series: each resistor that takes part
// by TextOdporu, the total, and the deviation signed by comparing T with G.
TextyKombinace PopisKombinaci(Rada rada, PouziteOdpory odpory, const Kombinace& kombinace, Real6 G);

// A candidate value of the series as the result shows it: FormatOdpor for E6
// to E24, FormatOdporTriCislice for the three-digit E48 and E96.
std::string TextOdporu(Rada rada, Real6 hodnota);

}  // namespace trivalo
