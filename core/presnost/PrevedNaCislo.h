// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the typed resistance of the search into the working precision.
#pragma once

#include "Pracovni.h"

#include <optional>
#include <string_view>

namespace trivalo {

// The typed text as a number: optional spaces, an optional sign, digits with
// an optional "," and more digits (at least a digit or the comma), an
// optional exponent ("e" or "E", an optional sign, digits), optional spaces.
// The value is the working value nearest to the text; nullopt for any other
// form or a value beyond the working precision. A value too small for it is 0.
std::optional<Pracovni> PrevedNaCislo(std::string_view text);

}  // namespace trivalo
