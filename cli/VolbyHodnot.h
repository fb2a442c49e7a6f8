// SPDX-License-Identifier: GPL-3.0-or-later
// The options that choose the values a circuit search combines (a series or
// a stock file, a range, exclusions), and the searches built from them, kept
// for every request of a batch that asks for the same values.
#pragma once

#include "HledaniSiti.h"
#include "HodnotyRad.h"
#include "Vystup.h"
#include "Zasoba.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace trivalo::cli {

struct VolbyHodnot {
    std::string rada = "E24";
    std::string zasoba;  // a stock file instead of the series
    std::string od, po;  // --min, --max as typed; empty for the default
    std::vector<std::string> vyjmout;
};

// --series, --stock, --min, --max and --exclude.
void PridejVolbyHodnot(CLI::App& app, VolbyHodnot& volby);

// --bands, --ascii (`ascii` says what it writes instead) and --json of the
// circuit commands.
void PridejVolbyVypisu(CLI::App& app, bool& prouzky, bool& ascii, bool& json, const std::string& textAscii);

// Help text naming the spellings that --min, --max, --exclude and a request take.
std::string NapovedaHodnot();

// A value the command line gives that the program does not take; what() says
// which and why.
class ChybaHodnot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values chosen, as a search and as the texts of the JSON.
struct VybraneHodnoty {
    HledaniSiti* hledani = nullptr;
    std::optional<RadaE> rada;  // none for a stock
    Hodnota od, po;
    std::vector<Hodnota> vyjmute;
    std::vector<std::string> varovani;  // e.g. an excluded value that is not among them
};

// The values in words: "E24 from 1R to 10M without 4k7", "stock FILE from ...".
std::string PopisHodnot(const VolbyHodnot& volby, const VybraneHodnoty& h);

// "1 resistor", "3 resistors".
std::string Odporu(int n);

// The searches made so far: each stock file is read once and each choice of
// values gets one search (whose table of groups is then made once).
class ZdrojeHodnot {
public:
    // The search for these options; throws ChybaHodnot on a bad value or
    // range, and ChybaZasoby on a stock that cannot be read.
    VybraneHodnoty Vyber(const VolbyHodnot& volby);

private:
    std::map<std::string, std::vector<PolozkaZasoby>> zasoby_;
    // At most kNejviceHledani at a time (each may hold a large table).
    static constexpr std::size_t kNejviceHledani = 4;
    std::map<std::string, HledaniSiti> hledani_;
};

// The batch of a circuit command: each line of `in` parsed by `radek` into
// the options that `priprav` has set to the batch's; `poRozboru` checks or
// adjusts them and may throw CLI::ParseError; a line's series takes the
// place of a stock the batch gave (`hodnoty`, the line's value options);
// `proved` runs the request, fills its JSON object and gives its status. A
// line's object begins with "line"; a line that does not parse gets "line"
// and "error". The batch's status is the highest.
int DavkaObvodu(std::istream& in, std::ostream& out, CLI::App& radek, VolbyHodnot& hodnoty,
                const std::function<void()>& priprav, const std::function<void()>& poRozboru,
                const std::function<int(Json&)>& proved);

// Reads a value text; throws ChybaHodnot naming `co` ("--min", "REQUEST" ...).
Hodnota CtiHodnotuVolby(std::string_view text, std::string_view co);

}  // namespace trivalo::cli
