// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli network: the circuits of one to four resistors, joined in
// series and in parallel, from a series or a stock, that come closest to a
// requested resistance, ranked exactly.
#include "Cli.h"
#include "DosahObvodu.h"
#include "HledaniVMezich.h"
#include "Mezery.h"
#include "PrikazCli.h"
#include "PrikazObvodu.h"
#include "TextVeliciny.h"
#include "VolbyHodnot.h"
#include "VystupMezi.h"
#include "VystupSite.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace trivalo::cli {

namespace {

// Options of one request as parsed. REQUEST and --within stay text here and become numbers in
// Spocitej, where the band can be worked out against the request. An empty mez means that no band
// was asked for; both MaMez and Spocitej test for that.
struct VolbySite {
    std::string pozadavek;
    VolbyHodnot hodnoty;
    int odporu = 3;
    int nejlepsich = 5;
    std::string mez;  // --within as typed
    bool prouzky = false;
    bool ascii = false;
    bool json = false;
};

// Binds the options to the fields of volby by reference, so volby has to outlive the parsing done
// with app.
void PridejVolbySite(CLI::App& app, VolbySite& volby) {
    app.add_option("REQUEST", volby.pozadavek,
                   "the requested resistance, " + NapovedaHodnot() + "; " + TextRozsahu(Rozsah::Odpor));
    PridejVolbyHodnot(app, volby.hodnoty);
    // The check keeps N at 1 or more and at most kNejviceOdporu; the loops over podlePoctu use N
    // as their upper bound and index with size - 1. capture_default_str reads the field at this
    // moment, so the help shows the initial 3.
    app.add_option("--resistors", volby.odporu, "circuits of 1 to N resistors (1 to 4)")
        ->check(CLI::Range(1, kNejviceOdporu))
        ->capture_default_str();
    app.add_option("--within", volby.mez,
                   "list instead the circuits whose whole range at the parts' tolerance lies within this band: a "
                   "per cent of REQUEST (1%) or two resistances A..B (3k5..3k6); fewest resistors first, then the "
                   "smallest worst deviation");
    PridejVolbyVypisu(app, volby.nejlepsich, "circuits", volby.prouzky, volby.ascii, volby.json,
                      "write \"||\" for parallel and \"ohm\" for the ohm sign");
}

// Help text for the JSON output. It is written by hand beside ZapisJson and SitSPasmemJson, so a
// key added, renamed or made null there has to be changed here too.
constexpr std::string_view kKlice =
    "JSON keys: request (REQUEST as typed), target (its value in ohms, an exact decimal), series (or stock, the "
    "file), min, max (the range, exact decimals), excluded (the values left out), value_count (values combined), "
    "resistors (N), top (K), warnings (texts), error (the text of an error that stopped the command, or null), "
    "best (the K best circuits, in order), best_by_size (\"1\" to \"N\": the best circuit of each size, or null "
    "where the values cannot make one), tolerance (the parts' tolerance, \"1%\", or \"stock\" where each stock line "
    "gives its own), within (with --within: the band, min and max as exact fractions with _decimal; else null), "
    "complete (with --within: false where the proof of the list stopped at its limit and the list may be short), "
    "best_worst (with --within where no circuit lies within the band: the circuit of the smallest worst deviation). "
    "With --within, best holds the circuits within the band in their order and best_by_size is null. Each "
    "circuit: total_min, total_max (its range at the parts' tolerance, exact fractions, with _decimal), "
    "worst_deviation (the larger distance of the range's ends from the target, over the target, exact) and "
    "worst_deviation_ppm, formula (as printed, with \"\u2016\"), resistors (the count), "
    "shape (nested groups: a value in ohms as an exact decimal string, or {\"series\": [...]} or "
    "{\"parallel\": [...]}), values (each resistor in ohms, exact decimal strings, in the formula's order), total "
    "and deviation (exact fractions as strings, \"p/q\" or a whole number; the deviation is total - target in "
    "ohms), total_decimal and deviation_ppm (numbers, rounded to 17 digits), and with --bands bands (for each "
    "value {\"five\": [...]} or {\"four\": [...]}, each band with index and name, or null where no colour code "
    "fits). With --batch each object also has line (the line read); a line that cannot be parsed gives line and "
    "error. Circuits of equal deviation: fewer resistors first, then the one below the target, then by shape in "
    "this order: a, a+b, a||b, a+b+c, a||b||c, a+(b||c), a||(b+c), a+b+c+d, a||b||c||d, a+b+(c||d), "
    "a||b||(c+d), a+(b||c||d), a||(b+c+d), (a||b)+(c||d), (a+b)||(c+d), a+(b||(c+d)), a||(b+(c||d)), then by "
    "the values in the formula's order, smaller first. Within a group the values ascend.";

// A request run: its JSON object and what the text needs.
struct ProvedenaSit {
    // Starts as success. Spocitej replaces it when no circuit lies within the band, and ZapisJson
    // writes the lists of an unbanded request on this value alone.
    int kod = kSitNalezena;
    // Empty means no error, which ZapisJson turns into a JSON null.
    std::string chyba;
    std::vector<std::string> varovani;
    VybraneHodnoty hodnoty;
    Hodnota pozadovany;
    // The exact value of pozadovany, kept as a rational so that deviations and band limits are
    // compared without rounding.
    mpq_class g;
    // Result of the search without a band. With --within it stays as constructed and vMezich is
    // filled instead, so readers must look at mez before choosing between the two.
    VysledekSiti v;
    // Set when --within was given. Its presence is the switch between the two kinds of result in
    // Spocitej, ZapisJson and Vypis.
    std::optional<Mez> mez;
    SiteVMezich vMezich;
    Json json;
};

// A circuit's range and worst deviation.
struct PasmoSiteS {
    Pasmo pasmo;
    mpq_class nejhorsi;
};
// Recomputes the range from the circuit, the value set and the parts' tolerance, so it needs
// p.hodnoty.hledani to be set and p.g to be computed. Text and JSON both go through here and
// therefore agree.
PasmoSiteS PasmoZ(const ProvedenaSit& p, const NalezenaSit& n) {
    Pasmo pasmo = PasmoSite(n.sit, p.hodnoty.hledani->Sada(), p.hodnoty.tolerance);
    // Has to come before the return, which moves pasmo away.
    mpq_class nejhorsi = NejhorsiOdchylka(pasmo, p.g);
    return {std::move(pasmo), std::move(nejhorsi)};
}

// Builds the object for one circuit in two steps: SitJson gives the circuit and its deviation,
// then PasmoJson adds the range and the worst deviation to the same object under the prefix
// "total".
Json SitSPasmemJson(const ProvedenaSit& p, const NalezenaSit& n, bool prouzky) {
    Json json = SitJson(n, p.hodnoty.hledani->Sada(), p.g, p.hodnoty.rada, prouzky);
    const PasmoSiteS s = PasmoZ(p, n);
    PasmoJson(json, "total", s.pasmo, s.nejhorsi);
    return json;
}

// The network command as a set of hooks for PrikazObvodu. Spocitej fills a ProvedenaSit, and
// ZapisJson, Vypis and Kandidati read from it, so they rely on Spocitej having run first. The
// hooks are const and keep the state of a request in their arguments, not in the object.
class Network final : public PrikazObvodu<VolbySite, ProvedenaSit> {
public:
    Network()
        : PrikazObvodu(
              "network",
              "Find the circuits of 1 to N resistors, joined in series and in parallel in every way, from a series "
              "E3 to E192 or from a stock file, whose exact value comes closest to REQUEST, and list the best of "
              "each size and the K best overall: the formula (4k7 + (10k \u2016 22k)), the total (6 significant "
              "digits), the deviation in per cent and ppm, the range at the parts' tolerance and the number of "
              "resistors. With --within, the circuits whose whole range lies within a band instead. Values are "
              "compared exactly. Exit status: 0 the circuits are listed, 1 no value is left to combine, 2 usage "
              "error (also a value or a stock line that cannot be read), 4 no circuit lies within the --within "
              "band; with --batch the highest of the requests' statuses.",
              "read one request per line from standard input (REQUEST and options; options given here apply to "
              "every line unless the line gives them) and print one JSON object per line, in order; series tables "
              "and stock files are made once for the whole batch",
              std::string(kKlice)) {}

private:
    void PridejVolbyObvodu(CLI::App& app, VolbySite& volby) override { PridejVolbySite(app, volby); }

    std::optional<int> Zkontroluj(bool davka, std::ostream& err) const override {
        return ZkontrolujPozicni(davka, "REQUEST", err);
    }

    // PridejVolbySite does not mark REQUEST as required, so a batch line without it still parses.
    // This check rejects such a line with the error type CLI11 itself uses for a missing option.
    void DoplnRadek(const CLI::App& radek, VolbySite&) const override {
        if (radek.count("REQUEST") == 0) throw CLI::RequiredError("REQUEST");
    }

    void Spocitej(const VolbySite& volby, ZdrojeHodnot& zdroje, ProvedenaSit& p) const override;
    void ZapisJson(const VolbySite& volby, ProvedenaSit& p) const override;
    void Vypis(const ProvedenaSit& p, const VolbySite& volby, std::ostream& out) const override;

    void NastavOdporu(VolbySite& volby, int odporu) const override { volby.odporu = odporu; }
    void NastavNejlepsich(VolbySite& volby, int nejlepsich) const override { volby.nejlepsich = nejlepsich; }
    // Looks at the typed text, not at ProvedenaSit::mez, so it can be answered before anything is
    // computed.
    bool MaMez(const VolbySite& volby) const override { return !volby.mez.empty(); }
    void Kandidati(const ProvedenaSit& p, const VolbySite& volby, CilDesky& cil) const override;
};

// Hands the circuits of a banded search over to cil. It dereferences p.mez and p.hodnoty.hledani,
// so it may be called only for a request with --within whose values were chosen successfully.
void Network::Kandidati(const ProvedenaSit& p, const VolbySite& volby, CilDesky& cil) const {
    HodnotyCile(p.hodnoty, cil);
    // Copies of the value set and the tolerances, shared by the callbacks stored below. The
    // callbacks stay in cil after this call returns, so they must not refer back into p; for the
    // same reason each one captures its circuit by value.
    const auto sada = std::make_shared<const SadaHodnot>(p.hodnoty.hledani->Sada());
    const auto tolerance = std::make_shared<const ToleranceSady>(p.hodnoty.tolerance);
    for (const auto& o : p.vMezich.vyhovujici)
        cil.obvody.push_back(
            ObvodZSiti(Vzorec(o.obvod.sit, *sada, volby.ascii), {&o.obvod.sit}, o.pasmo, o.nejhorsi,
                       [sada, tolerance, sit = o.obvod.sit] { return PasmoSite(sit, *sada, *tolerance); }));
    // Complete needs both a finished proof and a list shorter than K, since a full list may have
    // been cut off. With K = 5, four circuits can be the whole answer, while five leave it open
    // whether a sixth exists.
    cil.uplny = p.vMezich.uplny && std::ssize(p.vMezich.vyhovujici) < volby.nejlepsich;
    cil.cil = p.g;
    cil.mez = *p.mez;
    const std::string ohm = volby.ascii ? "ohm" : "\u03A9";
    // Captures the sign by value because cil keeps the function beyond this call.
    cil.text = [ohm](const mpq_class& x) { return TextCelku(x, ohm); };
}

// Reads the request, then the band, then chooses the values and runs one of the two searches. The
// order matters: the band may be a per cent of p.g, and both searches need p.hodnoty.hledani,
// which is used only after VyberHodnoty has returned true.
void Network::Spocitej(const VolbySite& volby, ZdrojeHodnot& zdroje, ProvedenaSit& p) const {
    Json& json = p.json;
    // Stored before anything is parsed, so the object already names its request if a later step
    // stops the command.
    json["request"] = volby.pozadavek;
    p.pozadovany = CtiHodnotuVolby(volby.pozadavek, "REQUEST", Rozsah::Odpor);
    p.g = p.pozadovany.Presne();
    if (!volby.mez.empty())
        p.mez = CtiMez(volby.mez, p.g, [](const std::string& konec) -> mpq_class {
            // Each end of an A..B band is trimmed and then read under the same resistance range as
            // REQUEST, with errors naming --within instead.
            return CtiHodnotuVolby(Orizni(konec), "--within", Rozsah::Odpor).Presne();
        });
    // The condition and the two texts belong together: 3 or more is what "circuits of 3 or 4
    // resistors" describes, and "--resistors 2" is the largest N below it. On false neither search
    // runs.
    if (VyberHodnoty(volby.hodnoty, zdroje, volby.odporu >= 3, "circuits of 3 or 4 resistors", "--resistors 2", p)) {
        if (p.mez) {
            p.vMezich = NajdiSiteVMezich(*p.hodnoty.hledani, p.pozadovany, volby.odporu, volby.nejlepsich,
                                         p.hodnoty.tolerance, *p.mez);
            const std::string_view ohm = volby.ascii ? "ohm" : "\u03A9";
            const std::string pasmo = TextCelku(p.mez->od, ohm) + " to " + TextCelku(p.mez->po, ohm);
            if (p.vMezich.vyhovujici.empty()) {
                p.kod = kNicVMezich;
                p.chyba = "no circuit of up to " + Odporu(volby.odporu) + " lies within " + pasmo + " at " +
                          (volby.ascii ? BezPlusMinus(PopisTolerance(p.hodnoty)) : PopisTolerance(p.hodnoty));
                // Names the nearest miss when there is one. The wording follows nejmensiJisty:
                // "is" when the smallest worst case is certain, "found is" when it is merely the
                // best one met.
                if (const auto& n = p.vMezich.nejmensiNejhorsi)
                    p.chyba += std::string(p.vMezich.nejmensiJisty ? "; the smallest worst case is "
                                                                   : "; the smallest worst case found is ") +
                               Vzorec(n->obvod.sit, p.hodnoty.hledani->Sada(), volby.ascii) + ", " +
                               TextNejhorsi(n->nejhorsi, volby.ascii) + " (" +
                               TextPasma(
                                   n->pasmo, [&](const mpq_class& x) { return TextCelku(x, ohm); }, volby.ascii) +
                               ")";
            }
            // Tested outside the branch for an empty list, so an unfinished proof is reported both
            // with a short list and beside the error that nothing fits.
            if (!p.vMezich.uplny)
                p.varovani.push_back("the list may be short: proving it would take more than " +
                                     std::to_string(kNejviceProMeze) + " circuits of a size nearest the request");
            return;
        }
        p.v = p.hodnoty.hledani->Najdi(p.pozadovany, volby.odporu, volby.nejlepsich);
        // The nearest circuit of a request out of reach is far from it.
        if (const auto dosah = DosahSiti(p.hodnoty.hledani->Sada(), volby.odporu)) {
            const std::string_view ohm = volby.ascii ? "ohm" : "\u03A9";
            const std::string co = "REQUEST " + volby.pozadavek + " is out of reach: up to " + Odporu(volby.odporu) +
                                   " of these values make ";
            // The comparisons are strict, so a request equal to an end of the reach gets no
            // warning: with a maximum of 30 ohms, 30 passes and 31 warns. It is a warning only;
            // kod is left alone and the nearest circuits are still listed.
            if (p.g > dosah->po) p.varovani.push_back(co + "at most " + TextCelku(dosah->po, ohm));
            if (p.g < dosah->od) p.varovani.push_back(co + "at least " + TextCelku(dosah->od, ohm));
        }
    }
}

// Adds the results to the object in which Spocitej has already put "request".
void Network::ZapisJson(const VolbySite& volby, ProvedenaSit& p) const {
    Json& json = p.json;
    json["target"] = DesetinnyZapis(p.pozadovany);
    HodnotyJson(json, volby.hodnoty, p.hodnoty);
    json["resistors"] = volby.odporu;
    json["top"] = volby.nejlepsich;
    // When vsechny is set, one tolerance holds for all the parts and is written as text; otherwise
    // the word "stock" stands for tolerances that differ by line.
    json["tolerance"] = p.hodnoty.vsechny ? Json(TextTolerance(*p.hodnoty.vsechny, '.')) : Json("stock");
    json["within"] = p.mez ? MezJson(*p.mez) : Json();
    json["warnings"] = p.varovani;
    json["error"] = p.chyba.empty() ? Json() : Json(p.chyba);
    // Tests mez and not kod, so a band that nothing fits still gives "complete", an empty "best"
    // array and, where one is known, "best_worst".
    if (p.mez) {
        json["complete"] = p.vMezich.uplny;
        json["best"] = Json::array();
        for (const auto& o : p.vMezich.vyhovujici) json["best"].push_back(SitSPasmemJson(p, o.obvod, volby.prouzky));
        json["best_by_size"] = Json();
        const auto& n = p.vMezich.nejmensiNejhorsi;
        // The condition groups as (list empty and n set). As soon as one circuit lies within the
        // band, best_worst is null even if n holds a circuit.
        json["best_worst"] = p.vMezich.vyhovujici.empty() && n ? SitSPasmemJson(p, n->obvod, volby.prouzky) : Json();
        return;
    }
    // With any other status the keys best and best_by_size are left out altogether.
    if (p.kod == kSitNalezena) {
        json["best"] = Json::array();
        for (const NalezenaSit& n : p.v.nejlepsi) json["best"].push_back(SitSPasmemJson(p, n, volby.prouzky));
        json["best_by_size"] = Json::object();
        for (int velikost = 1; velikost <= volby.odporu; ++velikost) {
            // Slot velikost - 1 holds the best circuit of that size, so size 3 is at index 2. A
            // size that the values cannot make has an empty slot and becomes null under its key.
            const auto& n = p.v.podlePoctu[static_cast<std::size_t>(velikost - 1)];
            json["best_by_size"][std::to_string(velikost)] = n ? SitSPasmemJson(p, *n, volby.prouzky) : Json();
        }
    }
}

// Prints in two passes: it first turns all circuits into texts, then measures them, and writes
// only when the column widths are known. It dereferences hledani at once, so it must not be called
// for a request whose values could not be chosen.
void Network::Vypis(const ProvedenaSit& p, const VolbySite& volby, std::ostream& out) const {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    const std::string_view ohm = volby.ascii ? "ohm" : "\u03A9";
    out << volby.pozadavek << " = " << TextCelku(p.g, ohm) << "; " << PopisHodnot(volby.hodnoty, p.hodnoty) << " ("
        << sada.Pocet() << (sada.Pocet() == 1 ? " value" : " values") << "), up to " << Odporu(volby.odporu)
        << "; parts at " << (volby.ascii ? BezPlusMinus(PopisTolerance(p.hodnoty)) : PopisTolerance(p.hodnoty)) << '\n';

    struct Radek {
        std::string stitek;
        // Points into p and owns nothing. Null marks a size without a circuit, which is printed as
        // "none".
        const NalezenaSit* sit;
        TextySite texty;
        std::string pasmo, nejhorsi;
    };
    // Builds the texts of one row. For a null circuit they stay empty and so add nothing to the
    // column widths.
    const auto radekSite = [&](std::string stitek, const NalezenaSit* n) {
        Radek r{std::move(stitek), n, n ? TextySiteZ(*n, sada, p.g, volby.ascii) : TextySite{}, {}, {}};
        if (n) {
            const PasmoSiteS s = PasmoZ(p, *n);
            r.pasmo = TextPasma(
                s.pasmo, [&](const mpq_class& x) { return TextVeliciny(x, ohm, 5, '.'); }, volby.ascii);
            r.nejhorsi = TextNejhorsi(s.nejhorsi, volby.ascii);
        }
        return r;
    };
    // With a band podlePoctu stays empty, and the width loop below simply passes over it.
    std::vector<Radek> podlePoctu, nejlepsi;
    if (p.mez) {
        int poradi = 0;
        for (const auto& o : p.vMezich.vyhovujici)
            nejlepsi.push_back(radekSite("#" + std::to_string(++poradi), &o.obvod));
    } else {
        for (int velikost = 1; velikost <= volby.odporu; ++velikost) {
            // Must stay a reference: the address taken on the next line is kept in the row after
            // the loop step ends, and a copy would be gone by then.
            const auto& n = p.v.podlePoctu[static_cast<std::size_t>(velikost - 1)];
            podlePoctu.push_back(radekSite(std::to_string(velikost) + ":", n ? &*n : nullptr));
        }
        int poradi = 0;
        for (const NalezenaSit& n : p.v.nejlepsi) nejlepsi.push_back(radekSite("#" + std::to_string(++poradi), &n));
    }

    std::size_t vzorec = 0, celek = 0, procenta = 0, ppm = 0, pasmo = 0, nejhorsi = 0;
    // Measures both lists together so that the columns of the two blocks line up. Sirka is used
    // instead of size() because signs such as the ohm sign take more than one byte in UTF-8 but
    // one place on the line.
    for (const auto* radky : {&podlePoctu, &nejlepsi}) {
        for (const Radek& r : *radky) {
            vzorec = std::max(vzorec, Sirka(r.texty.vzorec));
            celek = std::max(celek, Sirka(r.texty.celek));
            procenta = std::max(procenta, Sirka(r.texty.procenta));
            ppm = std::max(ppm, Sirka(r.texty.ppm));
            pasmo = std::max(pasmo, Sirka(r.pasmo));
            nejhorsi = std::max(nejhorsi, Sirka(r.nejhorsi));
        }
    }
    // Writes one row. sPoctem adds the number of resistors, which the rows by size do without
    // because their label already gives it.
    const auto vypis = [&](const Radek& r, bool sPoctem) {
        out << Zarovnej(r.stitek, 4) << "  ";
        if (!r.sit) {
            out << "none\n";
            return;
        }
        out << Doleva(r.texty.vzorec, vzorec) << "  " << Zarovnej(r.texty.celek, celek) << "  "
            << Zarovnej(r.texty.procenta, procenta) << "  " << Zarovnej(r.texty.ppm, ppm) << "  "
            << Zarovnej(r.pasmo, pasmo);
        // The worst deviation decides the order only within a band, so its column is printed only
        // there.
        if (p.mez) out << "  " << Zarovnej(r.nejhorsi, nejhorsi);
        if (sPoctem) out << "  " << Odporu(r.sit->Pocet());
        out << '\n';
        if (volby.prouzky)
            for (const std::string& radek : ProuzkyText(r.sit->sit, sada, p.hodnoty.rada))
                out << "        " << radek << '\n';
    };
    if (p.mez) {
        out << "within " << TextCelku(p.mez->od, ohm) << " to " << TextCelku(p.mez->po, ohm)
            << " (range, worst case):\n";
        for (const Radek& r : nejlepsi) vypis(r, true);
        return;
    }
    out << "best of each size:\n";
    for (const Radek& r : podlePoctu) vypis(r, false);
    // Prints the length of the list, not K, as the search may have returned fewer circuits than
    // were asked for.
    out << "best " << p.v.nejlepsi.size() << ":\n";
    for (const Radek& r : nejlepsi) vypis(r, true);
}

}  // namespace

// Both factories make the same class and return it through different interfaces, so the command
// and the reading of a target share one set of options and one computation. Each call creates its
// own object, owned by the caller.
std::unique_ptr<PrikazCli> PrikazNetwork() { return std::make_unique<Network>(); }
std::unique_ptr<CteniCile> CteniSite() { return std::make_unique<Network>(); }

}  // namespace trivalo::cli
