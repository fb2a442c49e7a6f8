// SPDX-License-Identifier: GPL-3.0-or-later
// Exact fractions rounded, halves away from zero: to significant digits and
// the text of those digits, to decimals with a sign, to the nearest double.
#pragma once

#include <gmpxx.h>

#include <string>

namespace trivalo {

// The fraction rounded to `platnych` significant digits, halves away from
// zero: the digits and the power of ten of the first one. Zero gives
// platnych zeros and rad 0.
struct PlatneCislice {
    bool zaporne = false;
    std::string cislice;
    int rad = 0;
};
PlatneCislice ZaokrouhliPlatne(const mpq_class& x, int platnych);

// The rounded digits as the number x / 10^exponent, with the decimal sign
// `carka` and a minus if negative, padded with zeros either side:
// "-3.57000", "0,000470", "4700".
std::string TextPlatnych(const PlatneCislice& c, int exponent, char carka);

// The fraction rounded to `desetinnych` decimals, halves away from zero, with
// its sign: "+0.0012", "-3.5000"; exactly zero gives "0".
std::string ZaokrouhliSeZnamenkem(const mpq_class& x, int desetinnych);

// The double nearest to the value rounded to 17 significant digits (the same
// on every platform).
double PriblizneCislo(const mpq_class& x);

}  // namespace trivalo
