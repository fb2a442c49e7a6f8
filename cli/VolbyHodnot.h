// SPDX-License-Identifier: GPL-3.0-or-later
// The options that choose the values a circuit search combines (a series or
// a stock file, a range, exclusions), and the searches built from them, kept
// for every request of a batch that asks for the same values.
#pragma once

#include "HledaniSiti.h"
#include "HodnotyRad.h"
#include "PasmoObvodu.h"
#include "RozsahyCisel.h"
#include "UlozeneSady.h"
#include "Vystup.h"
#include "Zasoba.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
    std::string tolerance;  // --tolerance as typed; empty: each part's own
};

// --series, --stock, --min, --max, --exclude and --tolerance.
void PridejVolbyHodnot(CLI::App& app, VolbyHodnot& volby);

// --top (the K best `co`: "circuits", ...), --bands, --ascii (`ascii` says
// what it writes instead) and --json of the circuit commands.
void PridejVolbyVypisu(CLI::App& app, int& nejlepsich, const std::string& co, bool& prouzky, bool& ascii, bool& json,
                       const std::string& textAscii);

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
    std::optional<HledaniSiti> hledani;  // over a set that ZdrojeHodnot keeps
    std::optional<Rada> rada;            // none for a stock
    Hodnota od, po;
    std::vector<Hodnota> vyjmute;
    std::vector<std::string> varovani;  // e.g. an excluded value that is not among them
    ToleranceSady tolerance;            // each value's, in the set's order
    std::optional<Tolerance> vsechny;   // the one tolerance of every value, where they share one
    // Each value's pieces in its stock (kNeomezene for a series) and the part
    // number its stock gives, in the set's order.
    std::vector<long> kusu;
    std::vector<std::string> cislaDilu;
};

// The parts' tolerance in words: "±1 %", or "each stock line's own (±5 %
// where none is given)".
std::string PopisTolerance(const VybraneHodnoty& h);

// The values in words: "E24 from 1R to 10M without 4k7", "stock FILE from ...".
std::string PopisHodnot(const VolbyHodnot& volby, const VybraneHodnoty& h);

// "1 resistor", "3 resistors".
std::string Odporu(int n);

// Most rows of a parts list left out that the warnings name one by one.
inline constexpr std::size_t kNejviceVarovaniZasoby = 10;

// The warnings for the rows of stock file `soubor` left out: "stock FILE:
// row 7 skipped: "100nF": not a resistance", at most kNejviceVarovaniZasoby
// of them, then "stock FILE: and N more rows skipped".
std::vector<std::string> VarovaniZasoby(std::string_view soubor, const std::vector<PreskocenyRadek>& preskocene);

// The values of the requests so far: each stock file is read once, and the
// last few sets of values are kept with their tables of groups (UlozeneSady).
class ZdrojeHodnot {
public:
    // The search for these options; throws ChybaHodnot on a bad value or
    // range, and ChybaZasoby on a stock that cannot be read. The rows of a
    // parts list that it leaves out are warnings, the first
    // kNejviceVarovaniZasoby of them each, the rest counted.
    VybraneHodnoty Vyber(const VolbyHodnot& volby);

private:
    // A stock file read, with the warnings that each request of it gets: the
    // rows of a parts list left out.
    struct PrectenySoubor {
        std::vector<PolozkaZasoby> polozky;
        std::vector<std::string> varovani;
    };
    std::map<std::string, PrectenySoubor> zasoby_;
    UlozeneSady sady_;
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
// Reads a value text that must lie in `rozsah`.
Hodnota CtiHodnotuVolby(std::string_view text, std::string_view co, Rozsah rozsah);

// Throws ChybaHodnot if the value `h` given to `co` lies outside `rozsah`:
// "--min 0R01 is outside the values a search takes, 0R1 to 1G".
void OverRozsah(const Hodnota& h, std::string_view co, Rozsah rozsah);

}  // namespace trivalo::cli
