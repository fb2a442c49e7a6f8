// SPDX-License-Identifier: GPL-3.0-or-later
// Exact quantities rounded to significant digits, with an SI prefix: with a
// decimal comma as the Czech windows write them ("3,30000 V", "1,21000 mA",
// "12,1000 mW", "4,70000 kΩ"), or with a point for the command line; and a
// found circuit's total as both write it ("3.57000 kΩ").
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace trivalo {

// The text with every decimal point turned into a decimal comma.
std::string SCarkou(std::string text);

// x rounded to `platnych` significant digits (halves away from zero), with
// the SI prefix from p to G that leaves one to three digits before the comma,
// a space and the unit: "3,30000 V", "120,000 µA". Zero gives "0 " + unit.
// `carka` is the decimal separator.
std::string TextVeliciny(const mpq_class& x, std::string_view jednotka, int platnych, char carka = ',');

// x rounded to `platnych` significant digits, without a prefix: "0,275000",
// "12,5000".
std::string TextCisla(const mpq_class& x, int platnych, char carka = ',');

// A resistance with six significant digits, a decimal point and a prefix
// from none to G: "3.57000 kΩ", "470.000 Ω", "0.470000 Ω", "1.00000 MΩ",
// "1.20000 GΩ"; `jednotka` replaces "Ω".
std::string TextCelku(const mpq_class& ohmu, std::string_view jednotka = "Ω");

// The relative deviation in per cent (4 decimals) and in ppm (3 decimals),
// signed, with a decimal comma (or `carka`): "+0,0012 %", "-12,345 ppm";
// exactly zero gives "0 %" and "0 ppm".
std::string TextProcent(const mpq_class& relativni, char carka = ',');
std::string TextPpm(const mpq_class& relativni, char carka = ',');
// The size of a relative deviation in per cent, without a sign: "1,0000 %".
std::string TextVelikostiProcent(const mpq_class& relativni, char carka = ',');

}  // namespace trivalo
