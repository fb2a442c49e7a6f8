// SPDX-License-Identifier: GPL-3.0-or-later
// Errors that the program's arithmetic raises instead of going on with a wrong
// value. Nothing in the engine catches them: the handler that started the work
// ends, and the application's general error handler reports the text.
#pragma once

#include <stdexcept>

namespace trivalo {

// A value too large for the 6-byte real (2^127 or more, or not a number at all).
class ChybaPreteceni : public std::overflow_error {
public:
    ChybaPreteceni() : std::overflow_error("Přetečení při výpočtu s reálným číslem.") {}
};

// Whole-number arithmetic that left the range of its type.
class ChybaCelociselnehoPreteceni : public std::overflow_error {
public:
    ChybaCelociselnehoPreteceni() : std::overflow_error("Přetečení celého čísla.") {}
};

// An index outside its table, or a length beyond what a short string can hold.
class ChybaRozsahu : public std::out_of_range {
public:
    ChybaRozsahu() : std::out_of_range("Chyba kontroly rozsahu.") {}
};

}  // namespace trivalo
