// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli board FILE: every target of a board met at its parts'
// tolerance, with the fewest distinct values on the board, and its bill of
// materials. Each target's line is read and searched by its own command
// (network, divider, gain) as a --within request; the plan is PlanDesky's.
#include "CilDesky.h"
#include "Cli.h"
#include "PlanDesky.h"
#include "PrikazCli.h"
#include "SouborDesky.h"
#include "TextVeliciny.h"
#include "VolbyHodnot.h"
#include "Vystup.h"
#include "VystupMezi.h"
#include "Zaokrouhleni.h"
#include "ZapisHodnoty.h"
#include "ZlomekText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trivalo::cli {

namespace {

// A board's status.
constexpr int kDeskaNaplanovana = 0;   // the plan is given (proven, or the best found in time)
constexpr int kDeskaNesplnitelna = 4;  // a target meets nothing, or the stock cannot serve every target

// The circuits a target offers the plan, at most.
constexpr int kVychoziKandidatu = 400;
// The most circuits that the targets of a board keep together (a few hundred
// bytes each): a board whose targets times --candidates exceed it keeps an
// equal share for each target.
constexpr long kNejviceKandidatuDesky = 250'000;

// The values set here hold where an option is absent; CLI11 overwrites them while it parses.
// odporu limits a whole network, veVetvi each leg of a divider or gain circuit.
struct VolbyDesky {
    std::string soubor;
    VolbyHodnot hodnoty;
    int odporu = 3;
    int veVetvi = 2;
    double limit = 10;
    int kandidatu = kVychoziKandidatu;
    std::string bom;
    bool ascii = false;
    bool json = false;
};

// A target as read: a circuit command's, or a value on the board already.
struct Cil {
    // druh decides which fields count: for "fixed" hodnota and tolerance are filled and obvody
    // stays empty, for the other kinds it is the reverse.
    RadekDesky radek;
    std::string druh;  // network, divider, gain, fixed
    CilDesky obvody;   // a circuit target's search
    // A fixed value: the value and its tolerance.
    Hodnota hodnota;
    Tolerance tolerance;
};

// One value of the board: exact, at its tolerance.
struct HodnotaDesky {
    Hodnota hodnota;
    Tolerance tolerance;
    // kNeomezene marks a value without a count; it is a sentinel and must not be reduced like a
    // number of pieces.
    long kusu = kNeomezene;
    std::string cisloDilu;
};

// The key of a value of the board: its exact decimal and its tolerance.
using KlicHodnoty = std::pair<std::string, std::int64_t>;

// Runs in stages that build on each other. CtiCile reads the file and has each circuit target
// searched by its own command. Spust then gives every value one index for the whole board, hands
// the circuits to NaplanujDesku in those indices, works each chosen circuit out again, and gathers
// the bill of materials that the CSV file, the JSON object and the text tables share. volby_ is
// bound to the options by PridejVolby, so the object has to outlive the parse.
class Board final : public PrikazCli {
public:
    Board()
        : PrikazCli("board",
                    "Plan a whole board: for each target of FILE (one a line, LABEL: REQUEST, the request as "
                    "network, divider or gain take it, with --within, or \"fixed VALUE\" for a value the board "
                    "has already) one circuit whose whole range at the parts' tolerance lies within its band, all "
                    "chosen together so that the board needs the fewest distinct values, then the fewest "
                    "resistors, then the smallest sum of worst deviations; stock counts hold for the whole board. "
                    "Prints each target's circuit, the bill of materials and the totals beside those of each "
                    "target's own best circuit. Options given here apply to every line unless the line gives "
                    "them. Exit status: 0 planned (proven optimal, or the best found within --time-limit, which "
                    "the output says), 2 usage error (also a line of FILE that cannot be read), 4 a target meets "
                    "nothing, or the stock cannot serve every target.") {}

    int Spust(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    void PridejVolby(CLI::App& prikaz) override {
        prikaz.add_option("FILE", volby_.soubor, "the board file, or - for standard input")->required();
        PridejVolbyHodnot(prikaz, volby_.hodnoty);
        prikaz.add_option("--resistors", volby_.odporu, "a network target's circuits of 1 to N resistors (1 to 4)")
            ->check(CLI::Range(1, kNejviceOdporu));
        prikaz
            .add_option("--leg-resistors", volby_.veVetvi, "a divider or gain target's legs of 1 or 2 resistors each")
            ->check(CLI::Range(1, 2));
        prikaz
            .add_option("--time-limit", volby_.limit,
                        "seconds the proof of the plan may take (default 10); then the best plan found is "
                        "given with how far from the optimum it may be")
            ->check(CLI::Range(0.0, 3600.0));
        prikaz
            .add_option("--candidates", volby_.kandidatu,
                        "the most circuits of each target that the plan chooses from (default 400): the "
                        "fewest resistors first, then the smallest worst deviation; 250000 for the whole board "
                        "at the most, shared equally")
            ->check(CLI::Range(1, kNejviceProMeze));
        prikaz.add_option("--bom", volby_.bom,
                          "also write the bill of materials to this CSV file (Comment, Designator, Quantity, "
                          "Tolerance and, where the stock gives them, Part Number)");
        prikaz.add_flag("--ascii", volby_.ascii, "write ohm, || and +- instead of \u03A9, \u2016 and \u00B1");
        prikaz.add_flag("--json", volby_.json, "print the plan as one JSON object");
    }

    // The targets, read and searched; false (with the messages on `err` and
    // `kod` set) where the board cannot be planned.
    bool CtiCile(std::istream& in, std::vector<Cil>& cile, std::vector<std::string>& varovani, int& kod,
                 std::ostream& err);

    VolbyDesky volby_;
    // Shared by all targets of a board: each circuit reader gets it, and so does the lookup of a
    // fixed value's tolerance.
    ZdrojeHodnot zdroje_;
};

// The texts one after another, `oddelovac` between them.
std::string Spoj(const std::vector<std::string>& texty, std::string_view oddelovac) {
    std::string s;
    for (const std::string& t : texty) {
        if (!s.empty()) s += oddelovac;
        s += t;
    }
    return s;
}

// Rows as a table of columns as wide as their widest text, indented by two
// spaces; the column `vpravo` aligned to the right (none: -1).
void VypisTabulku(std::ostream& out, const std::vector<std::vector<std::string>>& radky, int vpravo = -1) {
    // The first row sets the number of columns: there must be one, and no later row may be longer,
    // or sirky would be indexed past its end. Both callers put their header row first.
    std::vector<std::size_t> sirky(radky.front().size(), 0);
    for (const auto& r : radky)
        for (std::size_t s = 0; s < r.size(); ++s) sirky[s] = std::max(sirky[s], Sirka(r[s]));
    for (const auto& r : radky) {
        // This space and the one before the first cell make the indent of two. Each cell also ends
        // with a space, so neighbouring columns stand two apart.
        std::string radek = " ";
        for (std::size_t s = 0; s < r.size(); ++s) {
            radek += ' ';
            // cmp_equal compares the unsigned column with the signed `vpravo` by value, so -1
            // matches no column and all are aligned to the left.
            radek += std::cmp_equal(s, vpravo) ? Zarovnej(r[s], sirky[s]) : Doleva(r[s], sirky[s]);
            radek += ' ';
        }
        while (!radek.empty() && radek.back() == ' ') radek.pop_back();
        out << radek << '\n';
    }
}

std::string TextCsv(const std::string& text) {
    // Quotes are added only where a comma, a quote or a line break would split the field: R1,R2
    // becomes "R1,R2", while 10k stays bare. A quote inside is doubled.
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    return "\"" + Nahrad(text, "\"", "\"\"") + "\"";
}

// Errors in single lines do not stop the reading: each is collected with its line number, the line
// is left out of `cile`, and the loop goes on, so that one run names them all. Only a file that
// cannot be opened or that holds no line to judge returns early. The result is true only while
// `kod` is still kDeskaNaplanovana.
bool Board::CtiCile(std::istream& in, std::vector<Cil>& cile, std::vector<std::string>& varovani, int& kod,
                    std::ostream& err) {
    std::ifstream soubor;
    std::istream* vstup = &in;
    if (volby_.soubor != "-") {
        soubor.open(volby_.soubor, std::ios::binary);
        if (!soubor) {
            err << "board: " << volby_.soubor << ": the file cannot be read\n";
            kod = kChybaVolani;
            return false;
        }
        vstup = &soubor;
    }
    const PrectenaDeska deska = CtiDesku(*vstup);
    std::vector<std::pair<long, std::string>> chyby;
    std::vector<std::pair<std::string, std::vector<std::string>>> vsechnaVarovani;  // each with its targets
    const auto vadny = [&](long cislo, const std::string& text, const std::string& duvod) {
        chyby.emplace_back(cislo, volby_.soubor + ':' + std::to_string(cislo) + ": \"" + text + "\": " + duvod);
    };
    // Every line in error is named, those of the file and those of the
    // requests alike, in the file's order.
    for (const VadnyRadekDesky& v : deska.vadne)
        chyby.emplace_back(v.cislo, volby_.soubor + ':' + std::to_string(v.cislo) + ": \"" + v.text + "\": " + v.duvod);
    // A file whose lines are all in error does not count as empty; it goes on, so that those
    // errors are printed instead.
    if (deska.cile.empty() && deska.vadne.empty()) {
        err << "board: " << volby_.soubor << ": no target (write one a line, LABEL: REQUEST)\n";
        kod = kChybaVolani;
        return false;
    }

    // Keyed by the word that opens a request, the same text as Cil::druh. "fixed" has no reader
    // and is handled before the lookup.
    std::map<std::string, std::unique_ptr<CteniCile>> ctenari = [] {
        std::map<std::string, std::unique_ptr<CteniCile>> m;
        m["network"] = CteniSite();
        m["divider"] = CteniDelice();
        m["gain"] = CteniZesileni();
        return m;
    }();
    // With a line already known to be bad the board will not be planned, yet the others are still
    // read and searched, so that their errors are reported in the same run.
    kod = deska.vadne.empty() ? kDeskaNaplanovana : kChybaVolani;
    const auto obvodovych =
        std::count_if(deska.cile.begin(), deska.cile.end(), [](const RadekDesky& r) { return r.slova[0] != "fixed"; });
    int kandidatu = volby_.kandidatu;
    // With 1000 circuit targets and 400 candidates the product is 400000, above 250000, so each
    // target keeps 250000 / 1000 = 250. The lower limit of 1 matters beyond 250000 targets, where
    // the division would give 0.
    if (obvodovych > 0 && obvodovych * kandidatu > kNejviceKandidatuDesky) {
        kandidatu = static_cast<int>(std::max(1L, kNejviceKandidatuDesky / obvodovych));
        varovani.push_back(std::to_string(obvodovych) + " targets: each keeps at most " + std::to_string(kandidatu) +
                           " circuits (--candidates " + std::to_string(volby_.kandidatu) + "), " +
                           std::to_string(kNejviceKandidatuDesky) + " for the whole board");
    }
    for (const RadekDesky& r : deska.cile) {
        Cil cil{r, r.slova[0], {}, {}, {}};
        // The first word chose the kind; the readers expect only the words after it.
        const std::vector<std::string> slova(r.slova.begin() + 1, r.slova.end());
        try {
            if (cil.druh == "fixed") {
                // Two forms pass: VALUE alone, or VALUE --tolerance T in exactly that order. The
                // exception is caught below and becomes this line's error.
                if (slova.size() != 1 && !(slova.size() == 3 && slova[1] == "--tolerance"))
                    throw ChybaHodnot("fixed takes one value and optionally --tolerance T: fixed 10k");
                cil.hodnota = CtiHodnotuVolby(slova[0], "fixed", Rozsah::Hodnota);
                // The line's own tolerance comes first, then the board's --tolerance; only where
                // both are empty is one looked up.
                const std::string t = slova.size() == 3 ? slova[2] : volby_.hodnoty.tolerance;
                if (!t.empty()) {
                    const PrectenaTolerance p = CtiToleranci(t, true);
                    if (p.vada != VadaTolerance::Zadna) throw ChybaHodnot("\"" + t + "\" is not a tolerance");
                    cil.tolerance = p.tolerance;
                } else {
                    // The tolerance of the board's own values where it is one
                    // of them, else of its series, else a stock's guess.
                    const VybraneHodnoty h = zdroje_.Vyber(volby_.hodnoty);
                    const auto& hodnoty = h.hledani->Sada().hodnoty;
                    // Values are matched by their exact decimal text, the same text that makes up
                    // KlicHodnoty, so a match here agrees with what Spust later counts as one
                    // value.
                    const auto i = std::find_if(hodnoty.begin(), hodnoty.end(), [&](const Hodnota& x) {
                        return DesetinnyZapis(x) == DesetinnyZapis(cil.hodnota);
                    });
                    // h.tolerance runs parallel to the set's values, so the position found in one
                    // is the index into the other.
                    cil.tolerance = i != hodnoty.end() ? h.tolerance[static_cast<std::size_t>(i - hodnoty.begin())]
                                    : h.rada           ? ToleranceRady(*h.rada)
                                                       : kToleranceZasoby;
                }
            } else if (const auto c = ctenari.find(cil.druh); c != ctenari.end()) {
                // For a network the limit is on the whole circuit, for a divider or gain on each
                // leg: with the defaults, 3 resistors in all against 2 a leg.
                const int odporu = cil.druh == "network" ? volby_.odporu : volby_.veVetvi;
                cil.obvody = c->second->CilZRadku(slova, volby_.hodnoty, odporu, kandidatu, zdroje_);
                // That a target's list is cut is said once, in the plan's verdict.
                for (const std::string& v : cil.obvody.varovani)
                    if (!v.starts_with("the list may be short")) {
                        // One entry for each distinct text, found by a linear search so that
                        // warnings stay in the order they first appeared. The labels gather under
                        // it in file order.
                        auto kde = std::find_if(vsechnaVarovani.begin(), vsechnaVarovani.end(),
                                                [&](const auto& x) { return x.first == v; });
                        if (kde == vsechnaVarovani.end()) kde = vsechnaVarovani.insert(kde, {v, {}});
                        kde->second.push_back(r.stitek);
                    }
                // A target without circuits must not reach `cile`: Spust takes the first circuit
                // of each circuit target without asking whether there is one.
                if (cil.obvody.kod != 0) {
                    vadny(r.cislo, r.text, cil.obvody.chyba);
                    kod = std::max(kod, cil.obvody.kod == kNicVMezich ? kDeskaNesplnitelna : kChybaVolani);
                    continue;
                }
            } else {
                vadny(r.cislo, r.text,
                      "\"" + cil.druh + "\" is no kind of target: write network, divider, gain or fixed");
                kod = kChybaVolani;
                continue;
            }
        } catch (const CLI::ParseError& e) {
            vadny(r.cislo, r.text, ChybaRadkuDavky(e));
            kod = kChybaVolani;
            continue;
        } catch (const ChybaHodnot& e) {
            vadny(r.cislo, r.text, e.what());
            kod = kChybaVolani;
            continue;
        } catch (const ChybaZasoby& e) {
            vadny(r.cislo, r.text, e.what());
            kod = kChybaVolani;
            continue;
        }
        cile.push_back(std::move(cil));
    }
    // A warning that every circuit target got (a stock's skipped rows) is
    // said once; another names its targets.
    for (const auto& [text, stitky] : vsechnaVarovani) {
        // With three circuit targets, a warning from all three is printed bare, and one from two
        // of them as "A, B: text". Fixed targets are not in the count, as they collect no warnings
        // here.
        varovani.push_back(std::ssize(stitky) == obvodovych ? text : Spoj(stitky, ", ") + ": " + text);
    }
    // The reader's errors were collected before those of the requests, so the two are merged by
    // line number here. The stable sort keeps errors of the same line in the order they were
    // found.
    std::stable_sort(chyby.begin(), chyby.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [cislo, text] : chyby) err << "board: " << text << '\n';
    return kod == kDeskaNaplanovana;
}

int Board::Spust(std::istream& in, std::ostream& out, std::ostream& err) {
    std::vector<Cil> cile;
    std::vector<std::string> varovani;
    int kod = 0;
    if (!CtiCile(in, cile, varovani, kod, err)) return kod;

    // The board's values: each (value, tolerance) once.
    std::map<KlicHodnoty, int> indexy;
    // hodnoty is the board's own numbering: a position in it is the index used by the planner's
    // input, by pevne and by the bill of materials. indexy leads from a value's key to that
    // position.
    std::vector<HodnotaDesky> hodnoty;
    const auto index = [&](const Hodnota& h, Tolerance t, long kusu, const std::string& cisloDilu) {
        // The size before the insertion is the position that push_back fills next, so map and
        // vector stay in step. The same value at two tolerances gets two entries; the same value
        // and tolerance from two targets gets one.
        const auto [i, nova] = indexy.try_emplace({DesetinnyZapis(h), t.dilu}, static_cast<int>(hodnoty.size()));
        if (nova) {
            hodnoty.push_back({h, t, kusu, cisloDilu});
        } else {
            // A fixed value named before the stock's line of it takes the
            // stock's pieces and part number.
            HodnotaDesky& d = hodnoty[static_cast<std::size_t>(i->second)];
            // Only gaps are filled: a count or part number already there stays, whatever a later
            // target brings.
            if (d.kusu == kNeomezene) d.kusu = kusu;
            if (d.cisloDilu.empty()) d.cisloDilu = cisloDilu;
        }
        return i->second;
    };
    // A circuit target's value as the board's.
    const auto indexCile = [&](const CilDesky& o, std::size_t i) {
        // Indices in a CilDesky count within that target's own set, and lines may choose different
        // sets, so index 3 of one target need not be index 3 of another.
        return index(o.hodnoty[i], o.tolerance[i], o.kusu[i], o.cislaDilu[i]);
    };
    ZadaniDesky zadani;
    // Runs parallel to `cile`, with -1 for a circuit target, so pevne[c] can be read with the same
    // c as cile[c].
    std::vector<int> pevne;  // each fixed target's value
    std::vector<std::vector<std::vector<std::pair<int, long>>>> kusyKandidatu(cile.size());
    for (std::size_t c = 0; c < cile.size(); ++c) {
        const Cil& cil = cile[c];
        if (cil.druh == "fixed") {
            pevne.push_back(index(cil.hodnota, cil.tolerance, kNeomezene, ""));
            continue;
        }
        pevne.push_back(-1);
        const CilDesky& o = cil.obvody;
        for (const ObvodCile& obvod : o.obvody) {
            std::vector<std::pair<int, long>> kusy;
            for (const auto& [i, n] : obvod.kusy) kusy.emplace_back(indexCile(o, i), n);
            // The target's indices were ascending, the board's need not be: they follow first use.
            // Pieces at 0 and 1 may become 5 and 2, where 2 was met in an earlier target.
            std::sort(kusy.begin(), kusy.end());
            kusyKandidatu[c].push_back(std::move(kusy));
        }
    }
    // Sized only now, because index() may add to hodnoty until the last target is through. Later
    // calls look up values of listed circuits, which are all registered by then, so these vectors
    // keep matching.
    zadani.pevne.assign(hodnoty.size(), false);
    zadani.kusu.resize(hodnoty.size());
    for (std::size_t i = 0; i < hodnoty.size(); ++i) zadani.kusu[i] = hodnoty[i].kusu;
    for (const int i : pevne)
        if (i >= 0) {
            zadani.pevne[static_cast<std::size_t>(i)] = true;
            long& kusu = zadani.kusu[static_cast<std::size_t>(i)];
            // Each fixed target uses up one piece: with 5 in the stock and two fixed targets of
            // that value, 3 are left for the circuits. The count stops at 0, and the unlimited
            // mark is left alone.
            if (kusu != kNeomezene) kusu = std::max(0L, kusu - 1);
        }
    // The planner sees only the circuit targets.
    std::vector<std::size_t> obvodove;
    for (std::size_t c = 0; c < cile.size(); ++c) {
        if (cile[c].druh == "fixed") continue;
        obvodove.push_back(c);
        std::vector<KandidatDesky> kandidati;
        // The candidates keep the order of the target's circuits, so the number the plan chooses
        // is also the index into its obvody.
        for (std::size_t k = 0; k < cile[c].obvody.obvody.size(); ++k)
            kandidati.push_back(
                {kusyKandidatu[c][k], cile[c].obvody.obvody[k].odporu, cile[c].obvody.obvody[k].nejhorsi});
        zadani.cile.push_back(std::move(kandidati));
    }

    // The steady clock does not jump when the system time is set, so the seconds reported are the
    // time that passed. The limit may be a fraction such as 0.5 and is cast to the clock's own
    // ticks.
    const auto zacatek = std::chrono::steady_clock::now();
    const PlanDesky plan = NaplanujDesku(zadani, std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(volby_.limit)));
    const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();

    if (plan.volba.empty()) {
        const std::string proc = plan.stav == StavPlanu::Nesplnitelny
                                     ? "no choice of the targets' circuits fits the stock's counts"
                                     : "no plan was found within the time limit";
        // In JSON mode the reason, the bound and the warnings go into one object on `out`, so that
        // a program reading it gets valid output without a plan too; in text mode they go to
        // `err`.
        if (volby_.json) {
            Json json{{"board", volby_.soubor},
                      {"status", plan.stav == StavPlanu::Nesplnitelny ? "infeasible" : "time_limit"},
                      {"error", proc},
                      {"lower_bound", plan.dolniMez},
                      {"warnings", varovani}};
            out << Zapis(json) << '\n';
        } else {
            for (const std::string& v : varovani) err << "board: warning: " << v << '\n';
            err << "board: " << proc << '\n';
        }
        return kDeskaNesplnitelna;
    }

    // Each chosen circuit checked once more from the circuit itself.
    for (std::size_t j = 0; j < obvodove.size(); ++j) {
        const Cil& cil = cile[obvodove[j]];
        const ObvodCile& o = cil.obvody.obvody[static_cast<std::size_t>(plan.volba[j])];
        // The range comes from the circuit again, not from the stored numbers. Both its ends and
        // the worst deviation must match exactly, without a margin, and the range must lie within
        // the band. It is done before anything is written, so a mismatch leaves neither a CSV file
        // nor a partial plan behind.
        const Pasmo p = o.znovu();
        if (p.od != o.pasmo.od || p.po != o.pasmo.po || !cil.obvody.mez.Splnuje(p) ||
            NejhorsiOdchylka(p, cil.obvody.cil) != o.nejhorsi) {
            err << "board: internal error: the circuit chosen for " << cil.radek.stitek
                << " does not meet its band when checked again\n";
            return kChybaHledani;
        }
    }

    // The bill of materials: each value with its resistors' designators.
    struct Radek {
        std::vector<std::string> oznaceni;
    };
    // Ordered by value, then tolerance.
    const auto mensi = [&](int a, int b) {
        // The indices are in order of first use, which means nothing to a reader, so rows are
        // compared by what the indices stand for. Equality of values is derived from < in both
        // directions; only then does the tolerance decide.
        const HodnotaDesky &x = hodnoty[static_cast<std::size_t>(a)], &y = hodnoty[static_cast<std::size_t>(b)];
        if (x.hodnota < y.hodnota || y.hodnota < x.hodnota) return x.hodnota < y.hodnota;
        return x.tolerance < y.tolerance;
    };
    // The comparator captures hodnoty by reference, so the map has to be given the object and
    // hodnoty must outlive it.
    std::map<int, Radek, decltype(mensi)> bom(mensi);
    std::vector<std::vector<std::string>> oznaceniCilu(cile.size());
    // Counts circuit targets only, as plan.volba does; a fixed target must not advance it.
    std::size_t obvod = 0;
    for (std::size_t c = 0; c < cile.size(); ++c) {
        // Starts again for every target, so the resistors of one label are numbered from 1 in the
        // order they are added.
        int n = 0;
        const auto pridej = [&](int i) {
            std::string o = Oznaceni(cile[c].radek.stitek, ++n);
            // The first designator of a value creates its row, so the bill holds only values that
            // are used, not all those the candidates brought in.
            bom[i].oznaceni.push_back(o);
            oznaceniCilu[c].push_back(std::move(o));
        };
        if (cile[c].druh == "fixed") {
            pridej(pevne[c]);
            continue;
        }
        // The resistors in the order the formula names them.
        const CilDesky& o = cile[c].obvody;
        // clenove repeats a value for each resistor that has it, unlike kusy, so a circuit with
        // two equal resistors adds two designators to one row.
        for (const std::size_t i : o.obvody[static_cast<std::size_t>(plan.volba[obvod])].clenove)
            pridej(indexCile(o, i));
        ++obvod;
    }

    // What each target's own best circuit alone would need.
    std::set<int> vlastni;
    int vlastnichOdporu = 0;
    for (std::size_t c = 0, j = 0; c < cile.size(); ++c) {
        if (cile[c].druh == "fixed") {
            vlastni.insert(pevne[c]);
            ++vlastnichOdporu;
            continue;
        }
        // Circuits are listed by fewest resistors, then smallest worst deviation, so the first is
        // the target's best on its own. The set counts a shared value once: 10k + 4k7 for one
        // target and 10k for another, at equal tolerance, make 2 distinct values and 3 resistors.
        // The stock's counts play no part in this comparison.
        const KandidatDesky& k = zadani.cile[j++].front();
        for (const auto& [i, kusu] : k.kusy) vlastni.insert(i);
        vlastnichOdporu += k.odporu;
    }
    int odporu = 0;
    // Each designator is one resistor, so the sum takes in the fixed ones as well.
    for (const auto& [i, r] : bom) odporu += static_cast<int>(r.oznaceni.size());
    // Counts values, not targets: two fixed targets of the same value and tolerance add one.
    const int pevnych = static_cast<int>(std::count(zadani.pevne.begin(), zadani.pevne.end(), true));
    // The proof covers only the circuits the planner was given. One target with a cut list is
    // enough to limit the claim of an optimum; fixed targets have no list to cut.
    const bool uplne =
        std::all_of(cile.begin(), cile.end(), [](const Cil& c) { return c.druh == "fixed" || c.obvody.uplny; });
    const std::string stav = plan.stav == StavPlanu::Optimalni ? "optimal" : "time_limit";
    // Whether the stock gives part numbers: the bill has a column for them.
    const bool sCisly = std::any_of(bom.begin(), bom.end(), [&](const auto& r) {
        return !hodnoty[static_cast<std::size_t>(r.first)].cisloDilu.empty();
    });

    const auto textHodnoty = [&](const HodnotaDesky& h) { return KodHodnoty(h.hodnota); };
    const auto textTolerance = [&](Tolerance t) {
        const std::string text = TextTolerance(t, '.', true);
        return volby_.ascii ? BezPlusMinus(text) : text;
    };

    if (!volby_.bom.empty()) {
        // Binary mode keeps the "\r\n" line ends as written on systems that would translate "\n"
        // themselves. The file comes before the output in either format, so a failure here ends
        // with a usage error and no plan printed.
        std::ofstream csv(volby_.bom, std::ios::binary);
        csv << "Comment,Designator,Quantity,Tolerance" << (sCisly ? ",Part Number" : "") << "\r\n";
        for (const auto& [i, r] : bom) {
            const HodnotaDesky& h = hodnoty[static_cast<std::size_t>(i)];
            // The designators form one field, joined with bare commas, and TextCsv quotes it as
            // soon as there are two.
            csv << TextCsv(textHodnoty(h)) << ',' << TextCsv(Spoj(r.oznaceni, ",")) << ',' << r.oznaceni.size() << ','
                << TextCsv(TextTolerance(h.tolerance, '.'));
            if (sCisly) csv << ',' << TextCsv(h.cisloDilu);
            csv << "\r\n";
        }
        // A failed open or write leaves the stream in its error state, so one test after all rows
        // covers both.
        if (!csv) {
            err << "board: --bom " << volby_.bom << ": the file cannot be written\n";
            return kChybaVolani;
        }
    }

    if (volby_.json) {
        Json json;
        json["board"] = volby_.soubor;
        json["status"] = stav;
        json["targets"] = Json::array();
        // c walks all targets and j only the circuit ones; j moves on exactly where a choice is
        // read, which keeps it in step with plan.volba.
        for (std::size_t c = 0, j = 0; c < cile.size(); ++c) {
            const Cil& cil = cile[c];
            Json t{{"label", cil.radek.stitek},
                   {"line", cil.radek.cislo},
                   {"kind", cil.druh},
                   {"designators", oznaceniCilu[c]}};
            if (cil.druh == "fixed") {
                t["value"] = DesetinnyZapis(cil.hodnota);
                t["tolerance"] = TextTolerance(cil.tolerance, '.');
            } else {
                const ObvodCile& o = cil.obvody.obvody[static_cast<std::size_t>(plan.volba[j++])];
                t["circuit"] = o.vzorec;
                t["resistors"] = o.odporu;
                // Each end is given as an exact fraction and, below, as an approximate decimal, so
                // a reader can choose exactness or convenience.
                t["min"] = ZlomekText(o.pasmo.od);
                t["max"] = ZlomekText(o.pasmo.po);
                t["min_decimal"] = PriblizneCislo(o.pasmo.od);
                t["max_decimal"] = PriblizneCislo(o.pasmo.po);
                t["worst_deviation"] = ZlomekText(o.nejhorsi);
                // The deviation is a ratio, multiplied while still exact and only then made
                // decimal: 0.0123 gives 12300 ppm.
                t["worst_deviation_ppm"] = PriblizneCislo(o.nejhorsi * 1'000'000);
                t["candidates"] = cil.obvody.obvody.size();
                t["candidates_complete"] = cil.obvody.uplny;
            }
            json["targets"].push_back(std::move(t));
        }
        json["bom"] = Json::array();
        for (const auto& [i, r] : bom) {
            const HodnotaDesky& h = hodnoty[static_cast<std::size_t>(i)];
            json["bom"].push_back({{"value", DesetinnyZapis(h.hodnota)},
                                   {"comment", textHodnoty(h)},
                                   {"tolerance", TextTolerance(h.tolerance, '.')},
                                   {"quantity", r.oznaceni.size()},
                                   {"designators", r.oznaceni},
                                   {"part_number", h.cisloDilu.empty() ? Json() : Json(h.cisloDilu)},
                                   {"fixed", static_cast<bool>(zadani.pevne[static_cast<std::size_t>(i)])}});
        }
        json["distinct_values"] = bom.size();
        json["new_values"] = plan.novychHodnot;
        json["fixed_values"] = pevnych;
        json["resistors"] = odporu;
        json["sum_worst_deviation"] = ZlomekText(plan.soucetNejhorsich);
        json["lower_bound"] = plan.dolniMez;
        // How many new values the plan may be above the optimum: 5 new values against a bound of 4
        // leave a gap of 1.
        json["gap"] = plan.novychHodnot - plan.dolniMez;
        json["candidates_complete"] = uplne;
        json["alone"] = {{"distinct_values", vlastni.size()}, {"resistors", vlastnichOdporu}};
        // Rounded to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
        json["seconds"] = std::round(sekund * 1000) / 1000;
        json["warnings"] = varovani;
        out << Zapis(json) << '\n';
        return kDeskaNaplanovana;
    }

    // Warnings go to `err`, so that `out` holds the plan alone.
    for (const std::string& v : varovani) err << "board: warning: " << v << '\n';
    out << "board " << volby_.soubor << ": " << cile.size() << (cile.size() == 1 ? " target" : " targets") << '\n';
    std::vector<std::vector<std::string>> radky{{"", "circuit", "range", "worst", "designators"}};
    for (std::size_t c = 0, j = 0; c < cile.size(); ++c) {
        const Cil& cil = cile[c];
        const std::string oznaceni = Spoj(oznaceniCilu[c], ", ");
        if (cil.druh == "fixed") {
            // Range and worst deviation stay empty but present, so that the designators fall into
            // their own column.
            radky.push_back({cil.radek.stitek, "fixed " + KodHodnoty(cil.hodnota), "", "", oznaceni});
            continue;
        }
        const ObvodCile& o = cil.obvody.obvody[static_cast<std::size_t>(plan.volba[j++])];
        radky.push_back({cil.radek.stitek, o.vzorec, TextPasma(o.pasmo, cil.obvody.text, volby_.ascii),
                         TextNejhorsi(o.nejhorsi, volby_.ascii), oznaceni});
    }
    VypisTabulku(out, radky);
    out << "bill of materials:\n";
    std::vector<std::vector<std::string>> polozky{{"value", "tolerance", "qty", "designators"}};
    // The heading and every row get the extra column under the same condition. Without the
    // heading's cell the rows would be longer than the first one, which VypisTabulku takes for its
    // widths.
    if (sCisly) polozky[0].push_back("part number");
    for (const auto& [i, r] : bom) {
        const HodnotaDesky& h = hodnoty[static_cast<std::size_t>(i)];
        polozky.push_back(
            {textHodnoty(h), textTolerance(h.tolerance), std::to_string(r.oznaceni.size()), Spoj(r.oznaceni, ", ")});
        if (sCisly) polozky.back().push_back(h.cisloDilu);
    }
    VypisTabulku(out, polozky, 2);  // qty to the right
    out << bom.size() << " distinct values (" << pevnych << " on the board already, " << plan.novychHodnot << " new), "
        << odporu << " resistors; each target's own best alone: " << vlastni.size() << " distinct values, "
        << vlastnichOdporu << " resistors\n";
    // Optimality holds for the candidates offered, so the sentence is qualified where a target's
    // list was cut. Without a proof the lower bound is printed instead, to show how far off the
    // plan may be.
    if (plan.stav == StavPlanu::Optimalni)
        out << "proven optimal" << (uplne ? "" : " among the circuits considered (--candidates)") << '\n';
    else
        out << "the best plan found within " << volby_.limit << " s, not proven optimal: at least " << plan.dolniMez
            << " new values are needed, this plan has " << plan.novychHodnot << '\n';
    return kDeskaNaplanovana;
}

}  // namespace

std::unique_ptr<PrikazCli> PrikazBoard() { return std::make_unique<Board>(); }

}  // namespace trivalo::cli
