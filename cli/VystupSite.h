// SPDX-License-Identifier: GPL-3.0-or-later
// How trivalo-cli shows circuits of resistors: a network as a JSON object
// and as the texts of a table row, the colour codes of its resistors, and the
// loop of a batch (one request a line, one JSON object a line).
#pragma once

#include "HledaniSiti.h"
#include "HodnotyRad.h"
#include "ProuzkyHodnoty.h"
#include "Sit.h"
#include "VolbyHodnot.h"
#include "Vystup.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace trivalo::cli {

// The shape as nested groups: a member is its value in ohms as an exact
// decimal string, a group {"series": [...]} or {"parallel": [...]}.
Json TvarJson(const Sit& sit, const SadaHodnot& sada);

// A network without a request, such as a divider's leg: "formula" (with
// "‖"), "resistors", "shape", "values" (in the formula's order, ohms as exact
// decimal strings), "total" (an exact fraction "p/q" or a whole number),
// "total_decimal" (a number, rounded), and with `prouzky` "bands".
Json VetevJson(const Sit& sit, const SadaHodnot& sada, const mpq_class& celek, std::optional<Rada> rada, bool prouzky);

// A network: "formula" (with "‖"), "resistors", "shape", "values" (in the
// formula's order, ohms as exact decimal strings), "total" and "deviation"
// (exact fractions "p/q" or whole numbers, the deviation T − G in ohms),
// "total_decimal" and "deviation_ppm" (numbers, rounded), and with `prouzky`
// "bands": for each value its colour code or null.
Json SitJson(const NalezenaSit& n, const SadaHodnot& sada, const mpq_class& g, std::optional<Rada> rada, bool prouzky);

// A colour code as JSON: {"five": [...]} for three digits, {"four": [...]}
// for two, each band {"index", "name"}.
Json ProuzkyJson(const std::optional<ProuzkyHodnoty>& p);

// A network's texts for a table row.
struct TextySite {
    std::string vzorec;    // the formula, "‖" or with `ascii` "||"
    std::string celek;     // six significant digits: "3.57000 kΩ" (with `ascii` "kohm")
    std::string procenta;  // "+0.0012 %", "0 %"
    std::string ppm;       // "+12.345 ppm", "0 ppm"
};
TextySite TextySiteZ(const NalezenaSit& n, const SadaHodnot& sada, const mpq_class& g, bool ascii);

// The colour codes of a network's resistors as lines "4k7: Žlutá Fialová Červená Zlatá", each value once.
std::vector<std::string> ProuzkyText(const Sit& sit, const SadaHodnot& sada, std::optional<Rada> rada);

// The values a request combined, in its JSON object: "series" (or "stock",
// the file), "min", "max", "excluded" (exact decimals) and "value_count".
void HodnotyJson(Json& json, const VolbyHodnot& volby, const VybraneHodnoty& h);

// How a single request of a circuit command ends: with --json its object;
// otherwise its warnings, and its error on standard error after the
// command's name, or the table that `text` writes. Gives `kod`.
int DokonciObvod(std::string_view prikaz, bool json, const Json& objekt, const std::vector<std::string>& varovani,
                 const std::string& chyba, int kod, std::ostream& out, std::ostream& err,
                 const std::function<void()>& text);

// A batch: each line of `in` goes to `zpracuj`, which fills the JSON object
// that is printed for it on one line and returns the line's exit status. The
// batch's status is the highest.
int Davka(std::istream& in, std::ostream& out, const std::function<int(const std::string&, Json&)>& zpracuj);

}  // namespace trivalo::cli
