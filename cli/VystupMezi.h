// SPDX-License-Identifier: GPL-3.0-or-later
// What the circuit commands print of the parts' tolerance: a circuit's range
// and worst deviation, in a table's column and in JSON, and the band of
// --within read from its text.
#pragma once

#include "PasmoObvodu.h"
#include "Vystup.h"

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trivalo::cli {

// Exit status of network, divider and gain --within where no circuit of up
// to the allowed count lies within the band.
inline constexpr int kNicVMezich = 4;

// The band of --within around the request `cil`: a per cent ("1%", "0,5 %",
// the "%" may be left out) or two ends "A..B" read by `ctiKonec` (which throws
// ChybaHodnot naming what it read). Throws ChybaHodnot.
Mez CtiMez(const std::string& text, const mpq_class& cil, const std::function<mpq_class(const std::string&)>& ctiKonec);

// A range as one column: "3.5343–3.6057 kΩ" (five significant digits, the
// unit once where both ends share it), "-" for the dash with `ascii`.
// `text` writes one end with its unit.
std::string TextPasma(const Pasmo& p, const std::function<std::string(const mpq_class&)>& text, bool ascii);

// The worst deviation: "±1.0000 %" ("+-1.0000 %" with `ascii`).
std::string TextNejhorsi(const mpq_class& relativni, bool ascii);

// The text with "±" written "+-".
std::string BezPlusMinus(std::string_view text);

// Adds a range to a circuit's JSON object: `klic`_min, `klic`_max (exact
// fractions), the same with _decimal, and worst_deviation (exact, relative to
// the request) with worst_deviation_ppm.
void PasmoJson(Json& json, std::string_view klic, const Pasmo& p, const mpq_class& nejhorsi);

// The band in JSON: {"min", "max"} exact fractions with _decimal.
Json MezJson(const Mez& m);

}  // namespace trivalo::cli
