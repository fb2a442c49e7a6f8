// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers as people type them, read exactly: the one grammar of the
// program's numbers, digits with an optional decimal point or comma and what
// may follow them (an exponent, or a resistance's multiplier letter), and the
// positive numbers of the divider's inputs read with it. Resistances are
// read with it too (CtiHodnotu, CteniHodnot.h).
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace trivalo {

// Most significant digits a number may have.
inline constexpr int kNejviceCislic = 18;

// Largest power of ten an exponent may give, either way: "1e-30", "1e30".
inline constexpr int kNejvetsiExponent = 30;

// What is wrong with a number text.
enum class VadaCisla {
    Zadna,
    Prazdne,     // nothing but spaces
    NeniCislo,   // not a decimal number
    MocCislic,   // more than kNejviceCislic significant digits, or an exponent beyond kNejvetsiExponent
    NeniKladne,  // zero
};

// What may follow the digits of a decimal number.
enum class Pripona : std::uint8_t {
    // "e" or "E", an optional sign and digits: "1e-3", "2,5E2".
    Exponent,
    // A multiplier letter R or r (×1), k or K (×10^3), M (×10^6) or G (×10^9),
    // with spaces before it or not ("4.7 k", "470R"), or in place of the
    // decimal point with digits after it, the letter code ("4k7", "R47").
    Nasobitel,
};

// A decimal number read: cislice × 10^exponent, the significant digits
// without a leading or a trailing zero. The text is all of the number: no
// spaces around it, no sign, no unit. Faults, first found first: a text that
// is not a number, an exponent beyond kNejvetsiExponent (MocCislic), zero,
// more than kNejviceCislic significant digits.
struct DesetinneCislo {
    std::string cislice;  // meaningful only without a vada
    int exponent = 0;
    VadaCisla vada = VadaCisla::Zadna;
};
DesetinneCislo CtiDesetinneCislo(std::string_view text, Pripona pripona);

// The text without the unit at its end (any case of its ASCII letters) and
// the spaces before it; the text itself when it does not end with the unit.
std::string_view BezJednotky(std::string_view text, std::string_view jednotka);

struct PrecteneCislo {
    mpq_class cislo;  // exact; meaningful only without a vada
    VadaCisla vada = VadaCisla::Zadna;
};

// Reads a positive decimal number as people type it: digits with an optional
// decimal point or comma, an optional exponent ("1e-3", "2,5E2"), and the
// unit `jednotka` (e.g. "V", "A"; any case) after it, with or without a
// space. Spaces and tabs around the whole text are ignored. A sign is not
// taken.
PrecteneCislo CtiKladneCislo(std::string_view text, std::string_view jednotka = {});

}  // namespace trivalo
