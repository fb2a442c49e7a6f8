// SPDX-License-Identifier: GPL-3.0-or-later
// Resistances and deviations as the windows show them: fixed-point text with
// "." as the decimal separator, right-aligned with leading spaces, and a kilo-
// or mega-ohm step. The texts hold no unit sign.
#pragma once

#include "Real6.h"

#include <string>

namespace trivalo {

// The value exactly as held, rounded to `desetinna` decimals with halves away
// from zero, padded on the left to `sirka` characters; never cut.
std::string FormatReal(Real6 hodnota, int sirka, int desetinna);

// A resistance in ohms: "    4.7", "     47", "    4.7 k", "     47 k", "    4.7 M".
std::string FormatOdpor(Real6 hodnota);

// A resistance of three significant digits (the E48 and E96 values), built
// as FormatOdpor with one more decimal in every row: "   4.70", "   10.2",
// "   10.2 k", "    102 k", "   1.02 M".
std::string FormatOdporTriCislice(Real6 hodnota);

// A total in ohms, wider and with two decimals: "    4.70", "   47.00 k".
std::string FormatVysledek(Real6 hodnota);

}  // namespace trivalo
