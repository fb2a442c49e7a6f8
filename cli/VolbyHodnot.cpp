// SPDX-License-Identifier: GPL-3.0-or-later
#include "VolbyHodnot.h"

#include "Cli.h"
#include "CteniHodnot.h"
#include "PrikazCli.h"
#include "VystupSite.h"
#include "ZadaniZapojeni.h"
#include "ZapisHodnoty.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

namespace trivalo::cli {

namespace {

// Turns the value options of a circuit command into a ready search. PridejVolbyHodnot binds the
// options to a VolbyHodnot; once a command line is parsed, ZdrojeHodnot::Vyber reads the texts,
// settles source, range and exclusions, and returns a VybraneHodnoty whose per-value lists follow
// the order of the value set. DavkaObvodu repeats the parsing for each line of a batch. Stock
// files and value sets stay in the ZdrojeHodnot between calls, so one object should serve a whole
// batch.
std::vector<std::string> NazvyRadE() {
    std::vector<std::string> nazvy;
    for (const PopisRady& p : VsechnyRady()) nazvy.emplace_back(p.nazev);
    return nazvy;
}

std::string Kod(const Hodnota& h) { return KodHodnoty(h); }

}  // namespace

// CLI11 writes the parsed values through these references, so the variables must outlive the
// parsing. The help spells out the limit of 100, which has to change together with
// kNejviceNejlepsich.
void PridejVolbyVypisu(CLI::App& app, int& nejlepsich, const std::string& co, bool& prouzky, bool& ascii, bool& json,
                       const std::string& textAscii) {
    app.add_option("--top", nejlepsich, "list the K best distinct " + co + " (1 to 100)")
        ->check(CLI::Range(1, kNejviceNejlepsich))
        ->capture_default_str();
    app.add_flag("--bands", prouzky,
                 "the colour code of each resistor: five bands (three digits) from E48 up and for stock values "
                 "of three digits, four (two digits) below; the series' tolerance band, none for a stock");
    app.add_flag("--ascii", ascii, textAscii);
    app.add_flag("--json", json, "print one JSON object");
}

int DavkaObvodu(std::istream& in, std::ostream& out, CLI::App& radek, VolbyHodnot& hodnoty,
                const std::function<void()>& priprav, const std::function<void()>& poRozboru,
                const std::function<int(Json&)>& proved) {
    return Davka(in, out, [&](const std::string& text, Json& json) {
        // Options missing from a line leave their variables untouched, so without this reset a
        // line would inherit the values of the line before it.
        priprav();
        try {
            radek.parse(text, false);
            poRozboru();
            // A line's series takes the place of a stock given for the batch.
            if (radek.count("--series") > 0 && radek.count("--stock") == 0) hodnoty.zasoba.clear();
        } catch (const CLI::ParseError& e) {
            json = {{"line", text}, {"error", ChybaRadkuDavky(e)}};
            return kChybaVolani;
        }
        // `proved` must leave an object here, since update throws on a null value. Setting "line"
        // first keeps it at the front, as ordered_json preserves the order of insertion.
        Json objekt;
        const int kod = proved(objekt);
        json = {{"line", text}};
        json.update(objekt);
        return kod;
    });
}

std::string NapovedaHodnot() { return "a resistance as engineers write it: " + std::string(PrijimaneZapisy()); }

void PridejVolbyHodnot(CLI::App& app, VolbyHodnot& volby) {
    // transform rewrites the name to the listed spelling, "e24" to "E24", before it is stored. The
    // option is kept in a variable so that --stock can exclude it; the default E24 does not count
    // as given and so does not clash with a stock.
    CLI::Option* rada =
        app.add_option("--series", volby.rada, "the series whose values to combine: E3, E6, E12, E24, E48, E96 or E192")
            ->transform(CLI::IsMember(NazvyRadE(), CLI::ignore_case))
            ->capture_default_str();
    app.add_option("--stock", volby.zasoba,
                   "combine the values of this stock file instead of a series: one value a line, optionally "
                   "followed by a count (4k7 3, 4k7 x3: at most that many pieces in one circuit) and the parts' "
                   "tolerance (4k7 10 1%); # starts a comment. Or a parts list as CSV (comma, semicolon or tab) "
                   "whose header names a Value, Comment, Description or Resistance column, and optionally Quantity "
                   "and a part number: each row's value and tolerance are read from its text (10k\u03A9 \u00B11% "
                   "100mW), rows that are not resistors are skipped with a warning")
        ->excludes(rada);
    // The defaults in the help come from the same functions that Vyber calls for an empty text, so
    // the two cannot drift apart.
    app.add_option("--min", volby.od,
                   "the smallest value to use (default " + Kod(VychoziOd(false)) + " for a series, " +
                       Kod(VychoziOd(true)) + " for a stock; not below " + Kod(NejmensiOdpor()) + ")");
    app.add_option("--max", volby.po,
                   "the largest value to use (default " + Kod(VychoziPo(false)) + " for a series, " +
                       Kod(VychoziPo(true)) + " for a stock; not above " + Kod(NejvetsiOdpor()) + ")");
    app.add_option("--exclude", volby.vyjmout, "leave this value out (may be repeated)");
    app.add_option("--tolerance", volby.tolerance,
                   "the tolerance of every part, in per cent (1%, 0.1%): the circuits' worst cases are taken at "
                   "it (default: a series' own, E3 and E6 20%, E12 10%, E24 5%, E48 2%, E96 1%, E192 0.5%; a stock "
                   "line's own, 5% where it gives none)");
}

// One figure is available for a series, and for a stock whose chosen values happen to share a
// tolerance.
std::string PopisTolerance(const VybraneHodnoty& h) {
    if (h.vsechny) return TextTolerance(*h.vsechny, '.', true);
    return "each stock line's own";
}

// Exclusions appear in ascending order and once each, because Vyber has sorted them, and those
// that matched no value are listed too.
std::string PopisHodnot(const VolbyHodnot& volby, const VybraneHodnoty& h) {
    std::string popis = h.rada ? std::string(Popis(*h.rada).nazev) : "stock " + volby.zasoba;
    popis.append(" from ").append(KodHodnoty(h.od)).append(" to ").append(KodHodnoty(h.po));
    for (const Hodnota& x : h.vyjmute) popis.append(" without ").append(KodHodnoty(x));
    return popis;
}

std::string Odporu(int n) { return std::to_string(n) + (n == 1 ? " resistor" : " resistors"); }

// Turns the reader's error text into an exception that begins with the option's name, so the user
// sees which argument was refused.
Hodnota CtiHodnotuVolby(std::string_view text, std::string_view co) {
    const PrectenaHodnota h = CtiHodnotu(text);
    if (!h.hodnota) throw ChybaHodnot(std::string(co) + ": " + h.chyba);
    return *h.hodnota;
}

void OverRozsah(const Hodnota& h, std::string_view co, Rozsah rozsah) {
    if (!VRozsahu(rozsah, h)) throw ChybaHodnot(MimoRozsah(rozsah, std::string(co) + " " + Kod(h)));
}

Hodnota CtiHodnotuVolby(std::string_view text, std::string_view co, Rozsah rozsah) {
    const Hodnota h = CtiHodnotuVolby(text, co);
    OverRozsah(h, co, rozsah);
    return h;
}

// With 13 skipped rows, ten are named and the last line says "and 3 more rows skipped"; with
// exactly ten there is no closing line.
std::vector<std::string> VarovaniZasoby(std::string_view soubor, const std::vector<PreskocenyRadek>& preskocene) {
    std::vector<std::string> varovani;
    const std::string stock = "stock " + std::string(soubor) + ": ";
    for (std::size_t i = 0; i < preskocene.size() && i < kNejviceVarovaniZasoby; ++i) {
        const PreskocenyRadek& r = preskocene[i];
        std::string v = stock + "row " + std::to_string(r.radek) + " skipped: ";
        if (!r.text.empty()) v.append("\"").append(r.text).append("\": ");
        varovani.push_back(v + r.popis);
    }
    if (preskocene.size() > kNejviceVarovaniZasoby) {
        const std::size_t zbytek = preskocene.size() - kNejviceVarovaniZasoby;
        varovani.push_back(stock + "and " + std::to_string(zbytek) + " more " + (zbytek == 1 ? "row" : "rows") +
                           " skipped");
    }
    return varovani;
}

// Works from the cheap checks to the costly steps: names and ranges are refused before a stock
// file is opened, and the tolerance is read before the set of values is built.
VybraneHodnoty ZdrojeHodnot::Vyber(const VolbyHodnot& volby) {
    VybraneHodnoty v;
    const bool zeZasoby = !volby.zasoba.empty();
    if (!zeZasoby) {
        v.rada = RadaZNazvu(volby.rada);
        if (!v.rada) throw ChybaHodnot("--series: unknown series \"" + volby.rada + "\"");
    }
    v.od = volby.od.empty() ? VychoziOd(zeZasoby) : CtiHodnotuVolby(volby.od, "--min");
    v.po = volby.po.empty() ? VychoziPo(zeZasoby) : CtiHodnotuVolby(volby.po, "--max");
    // The limits are checked even when they are defaults. Equal limits pass the next test and
    // leave a range of a single value.
    OverRozsah(v.od, "--min", Rozsah::Hodnota);
    OverRozsah(v.po, "--max", Rozsah::Hodnota);
    if (v.po < v.od) throw ChybaHodnot("--min " + Kod(v.od) + " is above --max " + Kod(v.po));
    for (const std::string& text : volby.vyjmout)
        v.vyjmute.push_back(CtiHodnotuVolby(text, "--exclude", Rozsah::Odpor));
    // unique removes only neighbours, so the sort must come first. A value excluded twice then
    // gives one warning and one entry in the texts.
    std::sort(v.vyjmute.begin(), v.vyjmute.end());
    v.vyjmute.erase(std::unique(v.vyjmute.begin(), v.vyjmute.end()), v.vyjmute.end());

    const std::vector<PolozkaZasoby>* zasoba = nullptr;
    if (zeZasoby) {
        // The cache key is the path as typed, and a file found here is not read again, even if it
        // has changed since. The entry is added only after reading has succeeded, so a failed file
        // is tried afresh by the next request.
        auto kde = zasoby_.find(volby.zasoba);
        if (kde == zasoby_.end()) {
            std::ifstream soubor(volby.zasoba, std::ios::binary);
            if (!soubor) throw ChybaHodnot("--stock: cannot open \"" + volby.zasoba + "\": " + std::strerror(errno));
            std::vector<PreskocenyRadek> preskocene;
            PrectenySoubor precteny;
            precteny.polozky = CtiZasobu(soubor, volby.zasoba, preskocene);
            precteny.varovani = VarovaniZasoby(volby.zasoba, preskocene);
            kde = zasoby_.emplace(volby.zasoba, std::move(precteny)).first;
        }
        // The pointer stays valid because a std::map does not move its elements when others are
        // added. The warnings are copied, since this request may append its own and the cached
        // list must stay as the file gave it.
        zasoba = &kde->second.polozky;
        v.varovani = kde->second.varovani;
    }

    // Exclusions that change nothing are worth a word.
    std::vector<Hodnota> vsechny;
    // Collects the values in range before exclusions are applied, to test the exclusions against.
    // The binary search below needs them ascending, so it relies on the order of the stock's items
    // and of HodnotyRady.
    if (zasoba) {
        for (const PolozkaZasoby& p : *zasoba)
            if (v.od <= p.hodnota && p.hodnota <= v.po) vsechny.push_back(p.hodnota);
    } else {
        vsechny = HodnotyRady(*v.rada, v.od, v.po);
    }
    // An exclusion outside the range is reported as well: with E24, --max 1k and --exclude 4k7,
    // the value belongs to the series but was not going to be searched.
    for (const Hodnota& h : v.vyjmute)
        if (!std::binary_search(vsechny.begin(), vsechny.end(), h))
            v.varovani.push_back("--exclude " + Kod(h) + ": not among the values searched");

    // Stays empty only when the option was not given, so a typed 0% still counts as a choice and
    // is not replaced by a default.
    std::optional<Tolerance> proVsechny;
    if (!volby.tolerance.empty()) {
        const PrectenaTolerance t = CtiToleranci(volby.tolerance, true);
        if (t.vada != VadaTolerance::Zadna)
            throw ChybaHodnot("--tolerance \"" + volby.tolerance +
                              "\": not a tolerance; give a per cent from 0 to below 100, such as 1% or 0.1%");
        proVsechny = t.tolerance;
    }

    v.hledani.emplace(
        sady_.Vezmi(zasoba ? SadaZasoby(*zasoba, v.od, v.po, v.vyjmute) : SadaRady(*v.rada, v.od, v.po, v.vyjmute)));
    const SadaHodnot& sada = v.hledani->Sada();
    // The set fixes the length and order of the lists filled from here on, so it has to be built
    // first. These starting entries are final for a series: unlimited pieces and no part number.
    v.kusu.assign(sada.Pocet(), kNeomezene);
    v.cislaDilu.assign(sada.Pocet(), std::string());
    // Both lists ascend and the set's values come from the stock, so j only moves forward and
    // stops at the matching item. With a stock of 1k, 2k2 and 4k7 and 2k2 excluded, the second
    // value of the set, 4k7, moves j from 0 to 2.
    if (zasoba) {
        // Each value of the set has its stock line's pieces and part number.
        for (std::size_t i = 0, j = 0; i < sada.Pocet(); ++i) {
            while ((*zasoba)[j].hodnota < sada.hodnoty[i]) ++j;
            v.kusu[i] = (*zasoba)[j].pocet;
            v.cislaDilu[i] = (*zasoba)[j].cisloDilu;
        }
        v.tolerance = ToleranceZeZasoby(sada, *zasoba, proVsechny.value_or(kToleranceZasoby));
        // The test for an empty list comes first because front() needs an element. Tolerances of
        // 1%, 1% and 5% leave vsechny unset, and PopisTolerance then refers to the stock's lines.
        if (!v.tolerance.empty() &&
            std::all_of(v.tolerance.begin(), v.tolerance.end(), [&](Tolerance t) { return t == v.tolerance.front(); }))
            v.vsechny = v.tolerance.front();
    } else {
        v.vsechny = proVsechny.value_or(ToleranceRady(*v.rada));
        v.tolerance = ToleranceVsech(sada, *v.vsechny);
    }
    return v;
}

}  // namespace trivalo::cli
