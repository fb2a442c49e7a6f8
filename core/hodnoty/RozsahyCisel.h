// SPDX-License-Identifier: GPL-3.0-or-later
// Where the numbers the program reads may lie, each range once: the values
// a search combines (also the ends of their range and a divider's total), a
// resistance asked for or left out, a divider's ratio, a voltage and a
// current limit. A number is judged by its exact value, that is by where its
// digits sit, however it is written: "0.000…01" with 400 zeros lies as far
// below 1 as "1e-401" does. The command line names a range in its English
// messages, the designer in its Czech ones.
#pragma once

#include "ZapisHodnoty.h"

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace trivalo {

enum class Rozsah : std::uint8_t {
    Hodnota,  // a value a search combines, an end of its range, a divider's total: 0R1 to 1G
    Odpor,    // a resistance asked for or left out: 1 µΩ to 1 PΩ
    Pomer,    // a divider's ratio: 1e-15 up to, not including, 1
    Napeti,   // a voltage: 1 µV to 1 MV
    Proud,    // the largest current through a divider: 1 pA to 1 kA
};

// The exact value lies within the range.
bool VRozsahu(Rozsah r, const Hodnota& h);
bool VRozsahu(Rozsah r, const mpq_class& x);

// The range's ends for the command line: "0R1 to 1G", "1 µΩ to 1 PΩ",
// "1e-15 to below 1", "1 µV to 1 MV", "1 pA to 1 kA".
std::string TextRozsahu(Rozsah r);

// The range for the designer, in its words: "od 0,1 Ω do 1 GΩ",
// "od 1e-15 do 1 (bez 1)", "od 1 µV do 1 MV".
std::string CeskyTextRozsahu(Rozsah r);

// The command line's refusal: `co` (an option and the value, or a quoted
// line) "is outside the values a search takes, 0R1 to 1G".
std::string MimoRozsah(Rozsah r, std::string_view co);

}  // namespace trivalo
