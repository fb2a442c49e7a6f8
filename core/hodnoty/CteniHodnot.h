// SPDX-License-Identifier: GPL-3.0-or-later
// Resistances as engineers write them, read exactly: the decimal value behind
// a text such as "4k7", "4,7 k", "0R47" or "2M2 Ω", or what is wrong with it.
#pragma once

#include "CteniCisel.h"
#include "Hodnota.h"

#include <optional>
#include <string>
#include <string_view>

namespace trivalo {

// What is wrong with a value text.
enum class VadaHodnoty {
    Zadna,
    NeniOdpor,   // not one of the accepted spellings
    NeniKladna,  // zero
    MocCislic,   // more than kNejviceCislic significant digits
};

// A value text read, or what is wrong with it.
struct PrectenaHodnota {
    std::optional<Hodnota> hodnota;
    std::string chyba;  // empty when read
    VadaHodnoty vada = VadaHodnoty::Zadna;
};

// Reads a resistance as engineers write it: digits with an optional decimal
// point or comma and an optional multiplier R, k, K, M or G after it (a space
// between them is allowed: "4.7 k"), or the letter code with the multiplier in
// place of the decimal point ("4k7", "0R47", "R47", "2M2", "4r7"); the unit Ω
// or ohm may follow. Spaces and tabs around the whole text are ignored. The
// value must be above zero, with at most kNejviceCislic significant digits.
// Anything else gives an error that quotes the text and says what is allowed.
PrectenaHodnota CtiHodnotu(std::string_view text);

// What CtiHodnotu accepts, for messages: "4k7, 4K7, 4,7k, 4.7 k, ...".
std::string_view PrijimaneZapisy();

}  // namespace trivalo
