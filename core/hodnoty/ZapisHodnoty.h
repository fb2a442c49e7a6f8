// SPDX-License-Identifier: GPL-3.0-or-later
// Exact values written back as text: the IEC 60062 letter code and a plain
// decimal.
#pragma once

#include "Hodnota.h"

#include <string>

namespace trivalo {

// The IEC 60062 letter code: the multiplier letter R, k, M or G in place of
// the decimal point, no trailing zeros: "4k7", "470R", "2M2", "1R5", "0R47",
// "10k", "1R".
std::string KodHodnoty(const Hodnota& h);

// The value as a plain decimal in ohms: "4700", "0.47", "3570".
std::string DesetinnyZapis(const Hodnota& h);

}  // namespace trivalo
