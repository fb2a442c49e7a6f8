// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli divider: the voltage dividers of one or two resistors a leg,
// from a series or a stock, whose exact ratio comes closest to a requested
// one (a ratio, two voltages, or a regulator's feedback), ranked exactly.
#include "CilDelice.h"
#include "Cli.h"
#include "CteniCisel.h"
#include "DosahObvodu.h"
#include "HledaniDelicu.h"
#include "HledaniVMezich.h"
#include "Mezery.h"
#include "PrikazCli.h"
#include "PrikazObvodu.h"
#include "RelativniOdchylka.h"
#include "TextVeliciny.h"
#include "VolbyHodnot.h"
#include "VystupMezi.h"
#include "VystupSite.h"
#include "Zaokrouhleni.h"
#include "ZlomekText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace trivalo::cli {

namespace {

// Finds pairs of resistor legs for a wanted ratio, voltage or gain, and serves both the divider
// and the gain command with one search. The options stay text until Divider::Spocitej turns them
// into a target ratio k, bounds of the total and, if asked, a band; it then selects the values and
// runs either the ranked search or the band search. All results and errors of a request gather in
// one ProvedenyDelic, which ZapisJson, Vypis and Kandidati read afterwards. A gain is searched as
// the ratio k it corresponds to and is converted back for output.
struct VolbyDelice {
    std::string pomer, vstup, vystup, reference, proud;
    std::string toleranceReference;  // --vref-tolerance
    std::string zesileni;            // gain: GAIN
    bool invertujici = false;        // gain: --inverting
    std::string mez;                 // --within
    std::string celkemOd, celkemDo;  // as typed; empty for the default
    VolbyHodnot hodnoty;
    int veVetvi = 2;
    int nejlepsich = 5;
    bool prouzky = false;
    bool ascii = false;
    bool json = false;
};

// The bounds of Rtop + Rbottom when none is given: 1k to 1M.
constexpr Hodnota kVychoziCelkemOd{1, 3};
// The pair is a number and a power of ten, so {1, 6} is 1M. The divider's help builds its defaults
// from these constants, but the gain's help spells "1k" and "1M" out; a change here has to be made
// there too.
constexpr Hodnota kVychoziCelkemDo{1, 6};

// The options that give the target; a batch line that gives one of them
// replaces the batch's target.
constexpr std::array<const char*, 4> kVolbyCile{"--ratio", "--vin", "--vout", "--vref"};

// divider, or gain: the same search with the legs named Rf and Rg (Rin).
enum class Druh { Delic, Zesileni };

// `co` names the quantity the band applies to, since the same option limits a gain, an output
// voltage or a ratio depending on the command and its target.
void PridejVolbuMeze(CLI::App& app, VolbyDelice& volby, const std::string& co) {
    app.add_option("--within", volby.mez,
                   "list instead the circuits whose whole range of " + co +
                       " at the parts' tolerance lies within this band: a per cent of the target (1%) or two ends "
                       "A..B; fewest resistors first, then the smallest worst deviation");
}

void PridejVolbyZesileni(CLI::App& app, VolbyDelice& volby) {
    // GAIN is not marked as required in the parser, because a batch takes it from its lines. Its
    // absence is caught later instead: by Zkontroluj, by DoplnRadek for a batch line, and by
    // CtiZesileni when the text is empty.
    app.add_option("GAIN", volby.zesileni,
                   "the gain: non-inverting G = 1 + Rf / Rg (above 1), or with --inverting |G| = Rf / Rin");
    app.add_flag("--inverting", volby.invertujici, "an inverting stage: |G| = Rf / Rin");
    app.add_option("--leg-resistors", volby.veVetvi,
                   "resistors in Rf and in Rg (Rin): 1, or 2 (one resistor, or two in series or in parallel)")
        ->check(CLI::Range(1, kNejviceVeVetvi))
        ->capture_default_str();
    PridejVolbyHodnot(app, volby.hodnoty);
    app.add_option("--total-min", volby.celkemOd, "the smallest Rf + Rg (default 1k)");
    app.add_option("--total-max", volby.celkemDo, "the largest Rf + Rg (default 1M)");
    PridejVolbuMeze(app, volby, "the gain");
    PridejVolbyVypisu(app, volby.nejlepsich, "pairs of legs", volby.prouzky, volby.ascii, volby.json,
                      "write \"||\" for parallel and \"ohm\" for the ohm sign");
}

void PridejVolbyDelice(CLI::App& app, VolbyDelice& volby) {
    const std::string napeti = "; " + TextRozsahu(Rozsah::Napeti);
    // The numbers of the target are read as text and not as floating point, so that CtiCislo can
    // turn them into exact fractions: "3.3" becomes 33/10.
    app.add_option("--ratio", volby.pomer,
                   "the ratio k = Vout / Vin = Rbottom / (Rtop + Rbottom), " + TextRozsahu(Rozsah::Pomer));
    app.add_option("--vin", volby.vstup, "the input voltage (with --vout)" + napeti);
    app.add_option("--vout", volby.vystup, "the output voltage (with --vin, or with --vref for a regulator)" + napeti);
    app.add_option("--vref", volby.reference,
                   "a regulator's reference voltage, Vout = Vref (1 + Rtop / Rbottom): k = Vref / Vout" + napeti);
    app.add_option("--vref-tolerance", volby.toleranceReference,
                   "with --vref: the reference's own tolerance (1%), folded into Vout's range (default 0)");
    app.add_option("--leg-resistors", volby.veVetvi,
                   "resistors in each leg: 1, or 2 (one resistor, or two in series or in parallel)")
        ->check(CLI::Range(1, kNejviceVeVetvi))
        ->capture_default_str();
    PridejVolbyHodnot(app, volby.hodnoty);
    app.add_option("--total-min", volby.celkemOd,
                   "the smallest Rtop + Rbottom (default " + KodHodnoty(kVychoziCelkemOd) + "; not below " +
                       KodHodnoty(NejmensiOdpor()) + ")");
    app.add_option("--total-max", volby.celkemDo,
                   "the largest Rtop + Rbottom (default " + KodHodnoty(kVychoziCelkemDo) + "; not above " +
                       KodHodnoty(NejvetsiOdpor()) + ")");
    app.add_option("--current-max", volby.proud,
                   "with --vin: the largest current through the divider in amperes (0.002 or 2e-3), that is a "
                   "total of at least Vin / I; " +
                       TextRozsahu(Rozsah::Proud));
    PridejVolbuMeze(app, volby, "Vout (with --ratio, of the ratio)");
    PridejVolbyVypisu(app, volby.nejlepsich, "dividers", volby.prouzky, volby.ascii, volby.json,
                      "write \"||\" for parallel, \"ohm\" for the ohm sign and \"u\" for micro");
}

// This text is the users' description of what ZapisJson and DelicJson write for the divider
// command; a key added, renamed or left out there has to be changed here as well. The gain command
// has its own text in kKliceZesileni.
constexpr std::string_view kKlice =
    "JSON keys: mode (\"ratio\", \"divider\" with --vin, \"feedback\" with --vref), ratio_target (k, an exact "
    "fraction as a string) and ratio_target_decimal, vin, vout, vref (exact fractions as strings, or null), series "
    "(or stock, the file), min, max, excluded (the values combined, as in network), value_count, leg_resistors, "
    "total_min, total_max (the bounds of Rtop + Rbottom in ohms, exact fractions), current_max (or null), top (K), "
    "warnings, error (the text of an error that stopped the command, or null), best (the K best dividers, in "
    "order), best_one_per_leg (the best divider of one resistor a leg, or null). Each divider: top and bottom (the "
    "legs as network objects: formula, resistors, shape, values, total, total_decimal, and with --bands bands), "
    "resistors (both legs), total (Rtop + Rbottom), ratio and deviation (exact fractions; the deviation is ratio - "
    "ratio_target), ratio_decimal, deviation_ppm (the deviation over ratio_target, in ppm) and total_decimal "
    "(numbers, rounded to 17 digits), and with voltages vout, current, power_top, power_bottom (exact fractions in "
    "volts, amperes and watts: with --vin at Vin, with --vref in the regulator, where the output is Vref / ratio and "
    "the current Vref / Rbottom) and the same as numbers with _decimal. Each divider also has ratio_min, "
    "ratio_max (its range at the parts' tolerance) and with voltages vout_min, vout_max (with --vref-tolerance "
    "folded in) and current_max, power_top_max, power_bottom_max (the largest anywhere in the range), all exact "
    "fractions with _decimal, and worst_deviation (the larger distance of the range's ends from the target Vout, "
    "or ratio, over it, exact) with worst_deviation_ppm. Top-level: tolerance (\"1 %\", or \"stock\" where each "
    "stock line gives its own), vref_tolerance, within (with --within: the band, min and max; else null), complete "
    "and best_worst (as in network); with --within, best holds the dividers within the band in their order and "
    "best_one_per_leg is null. With --batch each object also has line. "
    "Dividers of equal deviation: fewer resistors first, then the one below the target, then by the top leg and "
    "then the bottom leg, each in the order of network (shape: a, a+b, a||b; then the values, smaller first).";

enum class Rezim { Pomer, Delic, ZpetnaVazba, Zesileni, ZesileniInvertujici };

// A request run: its JSON object and what the text needs.
struct ProvedenyDelic {
    // Starts as success; Spocitej overwrites it, together with chyba, where the search finds
    // nothing.
    int kod = kDelicNalezen;
    std::string chyba;
    std::vector<std::string> varovani;
    Rezim rezim = Rezim::Pomer;
    // Which of these are set depends on rezim: vstup and vystup for Delic, reference and vystup
    // for ZpetnaVazba, none for the others, where they stay zero. Check the mode before reading
    // them.
    mpq_class vstup, vystup, reference;
    mpq_class zesileni;  // gain: G, or |G|
    Tolerance toleranceReference;
    ZadaniDelice zadani;
    std::optional<mpq_class> proud;
    VybraneHodnoty hodnoty;
    // Without a band the result is in v, with one it is in vMezich; Spocitej fills at most one of
    // them, and readers choose by whether mez is set.
    VysledekDelicu v;
    std::optional<Mez> mez;
    DeliceVMezich vMezich;
    Json json;

    // What the divider sets from its ratio, and the target of it.
    VelicinaZPomeru Velicina() const {
        // Pairs the kind of quantity with the voltage it scales from, so that a single conversion
        // from the ratio serves every mode. Only feedback carries a tolerance of its own, that of
        // the reference. The gains and the bare ratio need no voltage and pass 1.
        switch (rezim) {
            case Rezim::Pomer: return {VelicinaDelice::Pomer, 1, {}};
            case Rezim::Delic: return {VelicinaDelice::Vystup, vstup, {}};
            case Rezim::ZpetnaVazba: return {VelicinaDelice::ZpetnaVazba, reference, toleranceReference};
            case Rezim::Zesileni: return {VelicinaDelice::Zesileni, 1, {}};
            case Rezim::ZesileniInvertujici: return {VelicinaDelice::ZesileniInvertujici, 1, {}};
        }
        // Every enumerator returns above; this line gives the function a value for anything else.
        return {};
    }
    // The target in the user's terms, derived from k and not stored. For a non-inverting gain of
    // 11, k is 1/11 and this gives 11 again. It needs rezim, zadani.pomer and the voltages to be
    // set already.
    mpq_class Cil() const { return Velicina().Z(zadani.pomer); }
};

// A positive number, within `rozsah` if one is given.
mpq_class CtiCislo(const std::string& text, std::string_view volba, std::string_view jednotka,
                   std::optional<Rozsah> rozsah) {
    // The number is read first and its range tested only if it is valid, so each kind of bad input
    // gets its own message. Without `rozsah` any positive number passes, and the caller has to
    // judge its size.
    const PrecteneCislo c = CtiKladneCislo(text, jednotka);
    const std::string uvod = std::string(volba) + " \"" + text + "\": ";
    switch (c.vada) {
        case VadaCisla::Zadna:
            if (rozsah && !VRozsahu(*rozsah, c.cislo))
                throw ChybaHodnot(MimoRozsah(*rozsah, std::string(volba) + " " + text));
            return c.cislo;
        case VadaCisla::Prazdne: throw ChybaHodnot(std::string(volba) + " is empty");
        case VadaCisla::NeniCislo:
            throw ChybaHodnot(
                uvod + "not a number (digits with \".\" or \",\", an exponent such as 1e-3" +
                (jednotka.empty() ? std::string() : ", " + std::string(jednotka) + " after it if wanted") + ")");
        case VadaCisla::MocCislic:
            throw ChybaHodnot(uvod + "more than " + std::to_string(kNejviceCislic) +
                              " significant digits, or an exponent beyond " + std::to_string(kNejvetsiExponent));
        case VadaCisla::NeniKladne: throw ChybaHodnot(uvod + "must be above zero");
    }
    return c.cislo;
}

// The target from the options, or ChybaHodnot saying what is missing or wrong.
void CtiCil(const VolbyDelice& volby, ProvedenyDelic& p) {
    // An option counts as given when its text is not empty, so an empty argument is the same as
    // none.
    const bool pomer = !volby.pomer.empty(), vstup = !volby.vstup.empty(), vystup = !volby.vystup.empty(),
               reference = !volby.reference.empty();
    // The checks up to --current-max leave three possible cases: --ratio alone, --vin with --vout,
    // or --vref with --vout. The branches below rely on this; the last one reads --vref and --vout
    // without testing them.
    if (pomer && (vstup || vystup || reference))
        throw ChybaHodnot("--ratio gives the target alone: not with --vin, --vout or --vref");
    if (vstup && reference) throw ChybaHodnot("--vin and --vref cannot both be given: a divider or a regulator");
    if (!pomer && !vstup && !vystup && !reference)
        throw ChybaHodnot("no target: give --ratio K, or --vin V --vout V, or --vref V --vout V");
    if ((vstup || reference) && !vystup) throw ChybaHodnot(std::string(vstup ? "--vin" : "--vref") + " needs --vout");
    if (vystup && !vstup && !reference)
        throw ChybaHodnot("--vout needs --vin (a divider) or --vref (a regulator's feedback)");
    // The current limit becomes a smallest total, Vin / I, in CtiMeze, so without an input voltage
    // it has no meaning.
    if (!volby.proud.empty() && !vstup) throw ChybaHodnot("--current-max needs --vin");

    CilDelice cil;
    if (pomer) {
        p.rezim = Rezim::Pomer;
        // No range is passed, because CilZPomeru reports a ratio of 1 or more and a ratio outside
        // the supported range as separate faults, each with its own message below.
        cil = CilZPomeru(CtiCislo(volby.pomer, "--ratio", {}, std::nullopt));
    } else if (vstup) {
        p.rezim = Rezim::Delic;
        p.vstup = CtiCislo(volby.vstup, "--vin", "V", Rozsah::Napeti);
        p.vystup = CtiCislo(volby.vystup, "--vout", "V", Rozsah::Napeti);
        // k = Vout / Vin, kept exact: 12 V to 3.3 V gives 11/40, not a rounded 0.275.
        cil = CilZNapeti(p.vstup, p.vystup);
    } else {
        p.rezim = Rezim::ZpetnaVazba;
        p.reference = CtiCislo(volby.reference, "--vref", "V", Rozsah::Napeti);
        p.vystup = CtiCislo(volby.vystup, "--vout", "V", Rozsah::Napeti);
        // The regulator holds the divider's output at Vref, so k = Vref / Vout: a 0.8 V reference
        // and a 3.3 V output give 8/33. Here --vout is the input side of the divider, the reverse
        // of its role with --vin.
        cil = CilZeZpetneVazby(p.reference, p.vystup);
    }
    switch (cil.vada) {
        case VadaPomeru::Zadna: break;
        case VadaPomeru::NeniVRozsahu: throw ChybaHodnot("--ratio " + volby.pomer + " is not above 0 and below 1");
        case VadaPomeru::MimoRozsah:
            // Voltages within their range give no ratio below it; a ratio may.
            throw ChybaHodnot(MimoRozsah(Rozsah::Pomer, p.rezim == Rezim::Pomer
                                                            ? "--ratio " + volby.pomer
                                                            : "the ratio " + TextCisla(cil.pomer, 7, '.')));
        case VadaPomeru::VystupNadVstupem:
            throw ChybaHodnot("--vout " + volby.vystup + " is not below --vin " + volby.vstup +
                              ": a divider only lowers a voltage");
        case VadaPomeru::ReferenceNadVystupem:
            throw ChybaHodnot("--vref " + volby.reference + " is not below --vout " + volby.vystup +
                              ": the regulator's output is above its reference");
        case VadaPomeru::ZesileniDoJedne: break;  // a gain's alone (CtiZesileni)
    }
    // Reached only with a usable ratio, as the faults that these three sources can have throw in
    // the switch above.
    p.zadani.pomer = cil.pomer;
    if (!volby.proud.empty()) p.proud = CtiCislo(volby.proud, "--current-max", "A", Rozsah::Proud);
    if (!volby.toleranceReference.empty()) {
        // The tolerance widens the range of Vout through the reference, so it is refused for the
        // other targets instead of being ignored.
        if (!reference) throw ChybaHodnot("--vref-tolerance needs --vref");
        const PrectenaTolerance t = CtiToleranci(volby.toleranceReference, true);
        if (t.vada != VadaTolerance::Zadna)
            throw ChybaHodnot("--vref-tolerance \"" + volby.toleranceReference +
                              "\": not a tolerance; give a per cent from 0 to below 100, such as 1%");
        p.toleranceReference = t.tolerance;
    }
}

// The gain's target: k = 1 / G (non-inverting), k = 1 / (1 + |G|) (inverting).
void CtiZesileni(const VolbyDelice& volby, ProvedenyDelic& p) {
    if (volby.zesileni.empty()) throw ChybaHodnot("GAIN is required");
    p.rezim = volby.invertujici ? Rezim::ZesileniInvertujici : Rezim::Zesileni;
    p.zesileni = CtiCislo(volby.zesileni, "GAIN", {}, std::nullopt);
    // Both kinds of stage reduce to a divider with Rf on top: a non-inverting gain of 11 and an
    // inverting gain of 10 both give k = 1/11, and so the same candidate legs. The mode kept in p
    // is what tells them apart later.
    const CilDelice cil = CilZeZesileni(p.zesileni, volby.invertujici);
    if (cil.vada == VadaPomeru::ZesileniDoJedne)
        throw ChybaHodnot("GAIN " + volby.zesileni +
                          ": a non-inverting stage's gain is above 1 (a gain of 1 is a follower, without resistors)");
    // Stored before the remaining fault is checked, because the message below reads the ratio from
    // p.
    p.zadani.pomer = cil.pomer;
    if (cil.vada != VadaPomeru::Zadna)
        throw ChybaHodnot(
            MimoRozsah(Rozsah::Pomer, "the ratio " + TextCisla(p.zadani.pomer, 7, '.') + " of GAIN " + volby.zesileni));
}

// The bounds of the total; --current-max raises the lower one.
void CtiMeze(const VolbyDelice& volby, ProvedenyDelic& p) {
    const Hodnota od = volby.celkemOd.empty() ? kVychoziCelkemOd : CtiHodnotuVolby(volby.celkemOd, "--total-min");
    const Hodnota po = volby.celkemDo.empty() ? kVychoziCelkemDo : CtiHodnotuVolby(volby.celkemDo, "--total-max");
    OverRozsah(od, "--total-min", Rozsah::Hodnota);
    OverRozsah(po, "--total-max", Rozsah::Hodnota);
    // Equal bounds are allowed and ask for one exact total.
    if (po < od) throw ChybaHodnot("--total-min " + KodHodnoty(od) + " is above --total-max " + KodHodnoty(po));
    p.zadani.celkemOd = od.Presne();
    p.zadani.celkemDo = po.Presne();
    if (p.proud) {
        // Ohm's law turned into a bound: 12 V at no more than 0.002 A needs at least 6000 ohms.
        // With no --total-min this value replaces the default, even when it is below 1k; with one,
        // the larger of the two holds, so --total-min 10k stays 10k. The result may end up above
        // celkemDo, which Spocitej checks.
        const mpq_class nejmene = p.vstup / *p.proud;
        p.zadani.celkemOd = volby.celkemOd.empty() ? nejmene : std::max(p.zadani.celkemOd, nejmene);
    }
}

// These words are the values of the JSON key "mode" and are listed in the two key descriptions, so
// they are part of the output format.
std::string_view NazevRezimu(Rezim r) {
    switch (r) {
        case Rezim::Pomer: return "ratio";
        case Rezim::Delic: return "divider";
        case Rezim::ZpetnaVazba: return "feedback";
        case Rezim::Zesileni: return "non-inverting";
        case Rezim::ZesileniInvertujici: return "inverting";
    }
    return "ratio";
}

// Rezim::Pomer is in neither of these two groups: it has no voltages and is no gain. Code that
// tests one of them must not take the other for granted.
bool SNapetim(const ProvedenyDelic& p) { return p.rezim == Rezim::Delic || p.rezim == Rezim::ZpetnaVazba; }
bool JeZesileni(const ProvedenyDelic& p) { return p.rezim == Rezim::Zesileni || p.rezim == Rezim::ZesileniInvertujici; }

// A divider's ranges at the parts' tolerance.
struct PasmaDelice {
    // The ranges of the two legs in ohms, of the ratio, and of the quantity the user asked for;
    // nejhorsi is the larger relative distance of that last range's ends from the target.
    Pasmo horni, dolni, pomer, velicina;
    mpq_class nejhorsi;
};
// Works out the ranges from the legs and the parts' tolerance for any divider, whichever search
// found it, so that both kinds of result are printed alike.
PasmaDelice Pasma(const ProvedenyDelic& p, const NalezenyDelic& d) {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    PasmaDelice v{PasmoSite(d.delic.horni, sada, p.hodnoty.tolerance),
                  PasmoSite(d.delic.dolni, sada, p.hodnoty.tolerance),
                  PasmoPomeru(d.delic, sada, p.hodnoty.tolerance),
                  {},
                  {}};
    // The steps depend on each other: the ratio's range gives the range of the voltage or gain,
    // and that one, measured against Cil(), gives the worst deviation.
    v.velicina = p.Velicina().ZPasma(v.pomer);
    v.nejhorsi = NejhorsiOdchylka(v.velicina, p.Cil());
    return v;
}

ElektrickeHodnoty Elektricke(const ProvedenyDelic& p, const NalezenyDelic& d) {
    // For the two modes with voltages alone. Any other mode would fall to the feedback branch with
    // a reference of zero, so callers test SNapetim first.
    return p.rezim == Rezim::Delic ? NaVstupu(d, p.vstup) : VeZpetneVazbe(d, p.reference);
}

Json DelicJson(const ProvedenyDelic& p, const NalezenyDelic& d, bool prouzky) {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    const PasmaDelice pasma = Pasma(p, d);
    if (JeZesileni(p)) {
        // The deviation of a gain is computed anew, because d.odchylka is that of the ratio k. For
        // a target of 11 and a pair giving 10.9 the deviation is -1/10, which is about -9091 ppm
        // of the target.
        const mpq_class g = p.Velicina().Z(d.pomer), cil = p.Cil();
        Json json = {
            {"rf", VetevJson(d.delic.horni, sada, d.horni, p.hodnoty.rada, prouzky)},
            {p.rezim == Rezim::Zesileni ? "rg" : "rin",
             VetevJson(d.delic.dolni, sada, d.dolni, p.hodnoty.rada, prouzky)},
            {"resistors", d.Pocet()},
            {"total", ZlomekText(d.Celkem())},
            {"gain", ZlomekText(g)},
            {"deviation", ZlomekText(g - cil)},
            {"total_decimal", PriblizneCislo(d.Celkem())},
            {"gain_decimal", PriblizneCislo(g)},
            {"deviation_ppm", PriblizneCislo(RelativniOdchylka(g - cil, cil) * 1'000'000)},
        };
        PasmoJson(json, "gain", pasma.velicina, pasma.nejhorsi);
        return json;
    }
    Json json = {
        {"top", VetevJson(d.delic.horni, sada, d.horni, p.hodnoty.rada, prouzky)},
        {"bottom", VetevJson(d.delic.dolni, sada, d.dolni, p.hodnoty.rada, prouzky)},
        {"resistors", d.Pocet()},
        {"total", ZlomekText(d.Celkem())},
        {"ratio", ZlomekText(d.pomer)},
        {"deviation", ZlomekText(d.odchylka)},
        {"total_decimal", PriblizneCislo(d.Celkem())},
        {"ratio_decimal", PriblizneCislo(d.pomer)},
        {"deviation_ppm", PriblizneCislo(RelativniOdchylka(d.odchylka, p.zadani.pomer) * 1'000'000)},
    };
    // The ratio's range is written in all three divider modes; with voltages the range of Vout
    // follows below in addition to it.
    json["ratio_min"] = ZlomekText(pasma.pomer.od);
    json["ratio_max"] = ZlomekText(pasma.pomer.po);
    json["ratio_min_decimal"] = PriblizneCislo(pasma.pomer.od);
    json["ratio_max_decimal"] = PriblizneCislo(pasma.pomer.po);
    if (SNapetim(p)) {
        const ElektrickeHodnoty e = Elektricke(p, d);
        // The pairs hold pointers into e, so the fractions are not copied into the list; e has to
        // live until the loops end. The exact and the decimal loop must name the same four
        // quantities.
        for (const auto& [klic, x] : {std::pair{"vout", &e.vystup}, std::pair{"current", &e.proud},
                                      std::pair{"power_top", &e.vykonHorni}, std::pair{"power_bottom", &e.vykonDolni}})
            json[klic] = ZlomekText(*x);
        for (const auto& [klic, x] :
             {std::pair{"vout_decimal", &e.vystup}, std::pair{"current_decimal", &e.proud},
              std::pair{"power_top_decimal", &e.vykonHorni}, std::pair{"power_bottom_decimal", &e.vykonDolni}})
            json[klic] = PriblizneCislo(*x);
        // The largest loads come from the ranges of the legs, not from their nominal values, and
        // in feedback also from the reference's tolerance. They can therefore exceed the current
        // and powers written just above.
        const NejvetsiZatizeni z = p.rezim == Rezim::Delic ? ZatizeniNaVstupu(pasma.horni, pasma.dolni, p.vstup)
                                                           : ZatizeniVeZpetneVazbe(pasma.horni, pasma.dolni,
                                                                                   p.reference, p.toleranceReference);
        PasmoJson(json, "vout", pasma.velicina, pasma.nejhorsi);
        for (const auto& [klic, x] : {std::pair{"current_max", &z.proud}, std::pair{"power_top_max", &z.vykonHorni},
                                      std::pair{"power_bottom_max", &z.vykonDolni}}) {
            json[klic] = ZlomekText(*x);
            json[std::string(klic) + "_decimal"] = PriblizneCislo(*x);
        }
    } else {
        // With a bare ratio the range is already in ratio_min and ratio_max, so only the worst
        // deviation is left to add; it is relative, hence the plain factor to ppm.
        json["worst_deviation"] = ZlomekText(pasma.nejhorsi);
        json["worst_deviation_ppm"] = PriblizneCislo(pasma.nejhorsi * 1'000'000);
    }
    return json;
}

// A default Json is null, so a key that does not apply to the mode is still present in the object.
Json NeboNull(bool je, const mpq_class& x) { return je ? Json(ZlomekText(x)) : Json(); }

// The counterpart of kKlice for the gain command, describing the gain branches of ZapisJson and
// DelicJson; keep it in step with them.
constexpr std::string_view kKliceZesileni =
    "JSON keys: mode (\"non-inverting\" or \"inverting\"), gain_target (G, or |G|, an exact fraction) and "
    "gain_target_decimal, ratio_target (the divider's ratio Rg / (Rf + Rg), or Rin / (Rf + Rin)), series (or "
    "stock), min, max, excluded, value_count, leg_resistors, total_min, total_max (the bounds of Rf + Rg), top, "
    "tolerance, within, complete, best_worst, warnings, error, best (the K best, in order), best_one_per_leg. Each: "
    "rf and rg (inverting: rin), the legs as network objects; resistors, total, gain and deviation (gain - target, "
    "exact fractions), total_decimal, gain_decimal, deviation_ppm, gain_min, gain_max (its range at the parts' "
    "tolerance, exact, with _decimal) and worst_deviation with worst_deviation_ppm. Equal deviations are ranked as "
    "divider ranks them (Rf as the top leg). With --batch each object also has line.";

// One class for two commands; druh_ decides the options, the way the target is read and the words
// of the messages. The overrides that compute and print are const and keep what belongs to a
// request in the VolbyDelice and ProvedenyDelic passed in, so nothing of one batch line stays in
// the object for the next.
class Divider final : public PrikazObvodu<VolbyDelice, ProvedenyDelic> {
public:
    explicit Divider(Druh druh)
        : PrikazObvodu(
              druh == Druh::Delic ? "divider" : "gain",
              druh == Druh::Delic
                  ? "Find the voltage dividers, each leg one resistor or two in series or in parallel, from a series "
                    "E3 to E192 or from a stock file, whose exact ratio Rbottom / (Rtop + Rbottom) comes closest to "
                    "the target: --ratio K, or --vin and --vout, or a regulator's feedback --vref and --vout (Vout = "
                    "Vref (1 + Rtop / Rbottom)). Lists the best divider of one resistor a leg and the K best overall: "
                    "each leg as in network, the total, the ratio (7 significant digits) and its deviation in ppm, and "
                    "with voltages the output voltage, the current and the power in each leg, and the range of Vout "
                    "(or of the ratio) at the parts' tolerance. With --within, the dividers whose whole range lies "
                    "within a band instead. Ratios are compared exactly. Exit status: 0 the dividers are listed, 1 no "
                    "value is left to combine, 2 usage error (also a number, a value or a stock line that cannot be "
                    "read), 3 no divider has a total within the bounds, 4 no divider lies within the --within band; "
                    "with --batch the highest of the requests' statuses."
                  : "Find the feedback of an op-amp stage with gain GAIN: non-inverting, G = 1 + Rf / Rg, or "
                    "--inverting, |G| = Rf / Rin; Rf and Rg (Rin) each one resistor or two in series or in parallel, "
                    "from a series E3 to E192 or from a stock file. The same search as divider (Rf the top leg, Rg the "
                    "bottom one, the ratio 1 / G or 1 / (1 + |G|)), listed with the gain, its deviation and its range "
                    "at the parts' tolerance; with --within, the pairs whose whole range of gain lies within a band. "
                    "Exit status: 0 listed, 1 no value is left to combine, 2 usage error, 3 no pair has a total "
                    "within the bounds, 4 none lies within the --within band; with --batch the highest.",
              druh == Druh::Delic
                  ? "read one request per line from standard input (options; those given here apply to every line "
                    "unless the line gives them, and a line's target replaces the batch's) and print one JSON object "
                    "per line, in order; series tables and stock files are made once for the whole batch"
                  : "read one request per line from standard input (GAIN and options; those given here apply to "
                    "every line unless the line gives them) and print one JSON object per line, in order",
              std::string(druh == Druh::Delic ? kKlice : kKliceZesileni)),
          druh_(druh) {}

private:
    void PridejVolbyObvodu(CLI::App& app, VolbyDelice& volby) override {
        if (druh_ == Druh::Delic)
            PridejVolbyDelice(app, volby);
        else
            PridejVolbyZesileni(app, volby);
    }

    std::optional<int> Zkontroluj(bool davka, std::ostream& err) const override {
        // The divider needs no check at this point, since CtiCil reports a missing or
        // contradictory target itself; the gain has a positional argument, whose presence depends
        // on whether a batch is read.
        if (druh_ == Druh::Delic) return std::nullopt;
        return ZkontrolujPozicni(davka, "GAIN", err);
    }

    // A line that gives a target replaces the batch's whole target.
    void DoplnRadek(const CLI::App& radek, VolbyDelice& volby) const override {
        if (druh_ == Druh::Zesileni) {
            // A batch has no common gain to fall back on, so each line must bring its own.
            if (radek.count("GAIN") == 0) throw CLI::RequiredError("GAIN");
            return;
        }
        // A line that names no part of a target keeps the batch's one unchanged.
        if (std::none_of(kVolbyCile.begin(), kVolbyCile.end(), [&](const char* v) { return radek.count(v) > 0; }))
            return;
        // Clearing prevents a mixture of two targets. With --vin 12 --vout 5 for the batch, a line
        // with --ratio 0.5 drops both voltages, which CtiCil would otherwise refuse beside
        // --ratio. It also means that a line must give its target whole: --vout 3.3 alone loses
        // the batch's --vin and is an error. Options outside the target, such as --current-max,
        // stay in force.
        if (radek.count("--ratio") == 0) volby.pomer.clear();
        if (radek.count("--vin") == 0) volby.vstup.clear();
        if (radek.count("--vout") == 0) volby.vystup.clear();
        if (radek.count("--vref") == 0) volby.reference.clear();
    }

    void Spocitej(const VolbyDelice& volby, ZdrojeHodnot& zdroje, ProvedenyDelic& p) const override;
    void ZapisJson(const VolbyDelice& volby, ProvedenyDelic& p) const override;
    void Vypis(const ProvedenyDelic& p, const VolbyDelice& volby, std::ostream& out) const override;

    void NastavOdporu(VolbyDelice& volby, int odporu) const override { volby.veVetvi = odporu; }
    void NastavNejlepsich(VolbyDelice& volby, int nejlepsich) const override { volby.nejlepsich = nejlepsich; }
    // Kandidati reads *p.mez without a test, so it relies on a band having been given.
    bool MaMez(const VolbyDelice& volby) const override { return !volby.mez.empty(); }
    void Kandidati(const ProvedenyDelic& p, const VolbyDelice& volby, CilDesky& cil) const override;

    Druh druh_;
};

// What the divider sets, as the table writes it: a voltage, a ratio, a gain.
std::string TextCile(bool napeti, const mpq_class& x) { return napeti ? TextNapeti(x) : TextCisla(x, 7, '.'); }
std::string TextCile(const ProvedenyDelic& p, const mpq_class& x) { return TextCile(SNapetim(p), x); }

// The band of --within: a per cent, or two voltages, ratios or gains.
Mez CtiMezDelice(const VolbyDelice& volby, const ProvedenyDelic& p) {
    // A per cent is taken around p.Cil(), and two ends are parsed by the callback; both are in the
    // unit of the target, so the mode and the ratio must be read before this is called. The unit V
    // is accepted at the ends only where the target is a voltage. The ends must be positive but
    // are not held to the supported range of voltages.
    return CtiMez(volby.mez, p.Cil(), [&](const std::string& konec) {
        const std::string text(Orizni(konec));
        return SNapetim(p) ? CtiCislo(text, "--within", "V", std::nullopt)
                           : CtiCislo(text, "--within", {}, std::nullopt);
    });
}

void Divider::Spocitej(const VolbyDelice& volby, ZdrojeHodnot& zdroje, ProvedenyDelic& p) const {
    // The order of these steps matters. The target sets the mode, the voltage and the current
    // limit; CtiMeze needs the last two for the lower bound, and CtiMezDelice needs the target to
    // place a band given in per cent. Bad input leaves any of them as an exception.
    if (druh_ == Druh::Delic)
        CtiCil(volby, p);
    else
        CtiZesileni(volby, p);
    CtiMeze(volby, p);
    if (!volby.mez.empty()) p.mez = CtiMezDelice(volby, p);
    p.zadani.veVetvi = volby.veVetvi;
    p.zadani.nejlepsich = volby.nejlepsich;
    // The selection takes p to record its outcome there. When it returns false there is nothing to
    // search, and the code below, which dereferences p.hodnoty.hledani, must not run.
    if (!VyberHodnoty(volby.hodnoty, zdroje, volby.veVetvi >= 2, "two resistors a leg", "--leg-resistors 1", p)) return;
    const std::string co = druh_ == Druh::Delic ? "divider" : "pair of legs",
                      kusu = druh_ == Druh::Delic ? "dividers" : "pairs of legs";
    // Only --current-max can cause this, as CtiMeze has already refused crossed bounds that were
    // typed. Example: 12 V at 0.00001 A asks for 1.2M, above the default upper bound of 1M.
    // Testing it here gives a message that names the real cause instead of an empty search.
    if (cmp(p.zadani.celkemOd, p.zadani.celkemDo) > 0) {
        p.kod = kDelicMimoMezi;
        p.chyba = "no divider within the bounds: --current-max asks for a total of at least " +
                  TextCelku(p.zadani.celkemOd, "ohm") + ", above --total-max";
    } else if (p.mez) {
        // The band search is given the quantity and its target besides the ratio, because the band
        // is in volts, ratio or gain, and the range of each candidate has to be compared in that
        // unit.
        p.vMezich = NajdiDeliceVMezich(p.hodnoty.hledani->Hodnoty(), p.zadani, p.Velicina(), p.Cil(),
                                       p.hodnoty.tolerance, *p.mez);
        // An empty list is a status of its own, distinct from bounds that no total meets. The
        // message goes on to name the circuit that came nearest, if there is one, so that the user
        // can see how far to widen the band.
        if (p.vMezich.vyhovujici.empty()) {
            const auto text = [&](const mpq_class& x) { return TextCile(p, x); };
            p.kod = kNicVMezich;
            p.chyba = "no " + co + " of " + PopisHodnot(volby.hodnoty, p.hodnoty) + " lies within " + text(p.mez->od) +
                      " to " + text(p.mez->po) + " at " +
                      (volby.ascii ? BezPlusMinus(PopisTolerance(p.hodnoty)) : PopisTolerance(p.hodnoty));
            // The wording follows nejmensiJisty: the smallest worst case is stated as a fact only
            // when the search has proved it, and otherwise as the smallest one found.
            if (const auto& n = p.vMezich.nejmensiNejhorsi)
                p.chyba += std::string(p.vMezich.nejmensiJisty ? "; the smallest worst case is "
                                                               : "; the smallest worst case found is ") +
                           Vzorec(n->obvod.delic.horni, p.hodnoty.hledani->Sada(), volby.ascii) + " over " +
                           Vzorec(n->obvod.delic.dolni, p.hodnoty.hledani->Sada(), volby.ascii) + ", " +
                           TextNejhorsi(n->nejhorsi, volby.ascii) + " (" + TextPasma(n->pasmo, text, volby.ascii) + ")";
        }
        // Outside the test for an empty list on purpose: the limit of the search can cut short a
        // list with entries as well as one without, and the warning applies to both.
        if (!p.vMezich.uplny)
            p.varovani.push_back("the list may be short: proving it would take more than " +
                                 std::to_string(kNejviceProMeze) + " " + kusu + " nearest the target");
    } else {
        p.v = NajdiDelic(p.hodnoty.hledani->Hodnoty(), p.zadani);
        // Every divider has some deviation, so the ranked search comes back empty for want of a
        // total within the bounds, not for want of precision. The warning adds the totals these
        // values can reach, when they are known, to show where the bounds should go.
        if (p.v.nejlepsi.empty()) {
            p.kod = kDelicMimoMezi;
            p.chyba = "no divider of " + PopisHodnot(volby.hodnoty, p.hodnoty) + " has a total from " +
                      TextCelku(p.zadani.celkemOd, "ohm") + " to " + TextCelku(p.zadani.celkemDo, "ohm") +
                      " (widen --total-min and --total-max)";
            // Where the bounds would have to reach.
            if (const auto dosah = DosahDelicu(p.hodnoty.hledani->Sada(), volby.veVetvi))
                p.varovani.push_back("the dividers of these values have totals from " + TextCelku(dosah->od, "ohm") +
                                     " to " + TextCelku(dosah->po, "ohm"));
        }
    }
}

void Divider::ZapisJson(const VolbyDelice& volby, ProvedenyDelic& p) const {
    Json& json = p.json;
    json["mode"] = NazevRezimu(p.rezim);
    if (JeZesileni(p)) {
        json["gain_target"] = ZlomekText(p.zesileni);
        json["gain_target_decimal"] = PriblizneCislo(p.zesileni);
    }
    json["ratio_target"] = ZlomekText(p.zadani.pomer);
    json["ratio_target_decimal"] = PriblizneCislo(p.zadani.pomer);
    if (!JeZesileni(p)) {
        // The three voltage keys are written in each divider mode, with null where the mode does
        // not use them. In the gain modes they are left out altogether.
        json["vin"] = NeboNull(p.rezim == Rezim::Delic, p.vstup);
        json["vout"] = NeboNull(p.rezim != Rezim::Pomer, p.vystup);
        json["vref"] = NeboNull(p.rezim == Rezim::ZpetnaVazba, p.reference);
    }
    HodnotyJson(json, volby.hodnoty, p.hodnoty);
    json["leg_resistors"] = volby.veVetvi;
    json["total_min"] = ZlomekText(p.zadani.celkemOd);
    json["total_max"] = ZlomekText(p.zadani.celkemDo);
    if (!JeZesileni(p)) json["current_max"] = p.proud ? Json(ZlomekText(*p.proud)) : Json();
    json["top"] = volby.nejlepsich;
    // One tolerance is written when it holds for all the values; otherwise each stock line has its
    // own and the word "stock" stands for them.
    json["tolerance"] = p.hodnoty.vsechny ? Json(TextTolerance(*p.hodnoty.vsechny, '.')) : Json("stock");
    if (p.rezim == Rezim::ZpetnaVazba) json["vref_tolerance"] = TextTolerance(p.toleranceReference, '.');
    json["within"] = p.mez ? MezJson(*p.mez) : Json();
    json["warnings"] = p.varovani;
    json["error"] = p.chyba.empty() ? Json() : Json(p.chyba);
    // With a band the keys of the result are written whatever the outcome, so an unsuccessful
    // search gives an empty "best" and not a missing one.
    if (p.mez) {
        json["complete"] = p.vMezich.uplny;
        json["best"] = Json::array();
        for (const auto& o : p.vMezich.vyhovujici) json["best"].push_back(DelicJson(p, o.obvod, volby.prouzky));
        json["best_one_per_leg"] = Json();
        const auto& n = p.vMezich.nejmensiNejhorsi;
        // The nearest miss is reported only when nothing lies within the band; as soon as the list
        // has an entry this is null.
        json["best_worst"] = p.vMezich.vyhovujici.empty() && n ? DelicJson(p, n->obvod, volby.prouzky) : Json();
        return;
    }
    // After a failure without a band neither "best" nor "best_one_per_leg" is written; "error"
    // tells why.
    if (p.kod == kDelicNalezen) {
        json["best"] = Json::array();
        for (const NalezenyDelic& d : p.v.nejlepsi) json["best"].push_back(DelicJson(p, d, volby.prouzky));
        json["best_one_per_leg"] =
            p.v.nejlepsiJedenVeVetvi ? DelicJson(p, *p.v.nejlepsiJedenVeVetvi, volby.prouzky) : Json();
    }
}

void Divider::Vypis(const ProvedenyDelic& p, const VolbyDelice& volby, std::ostream& out) const {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    // With --ascii the micro sign from TextVeliciny is replaced after formatting. The formulas and
    // tolerances have their own handling through Vzorec and BezPlusMinus.
    const auto ascii = [&](const std::string& text) { return volby.ascii ? Nahrad(text, "\u00B5", "u") : text; };
    const std::string ohm = volby.ascii ? "ohm" : "\u03A9";
    const bool zesileni = JeZesileni(p);
    // The target is repeated as the user typed it, not as the parsed fraction; the exact meaning
    // follows as k in the next part of the line.
    switch (p.rezim) {
        case Rezim::Pomer: out << "ratio " << volby.pomer; break;
        case Rezim::Delic: out << volby.vstup << " V to " << volby.vystup << " V"; break;
        case Rezim::ZpetnaVazba:
            out << "feedback: " << volby.vystup << " V from a " << volby.reference << " V reference";
            if (!volby.toleranceReference.empty()) {
                const std::string t = TextTolerance(p.toleranceReference, '.', true);
                out << " within " << (volby.ascii ? BezPlusMinus(t) : t);
            }
            break;
        case Rezim::Zesileni: out << "gain " << volby.zesileni << ", non-inverting (G = 1 + Rf / Rg)"; break;
        case Rezim::ZesileniInvertujici: out << "gain " << volby.zesileni << ", inverting (|G| = Rf / Rin)"; break;
    }
    const std::string tolerance = volby.ascii ? BezPlusMinus(PopisTolerance(p.hodnoty)) : PopisTolerance(p.hodnoty);
    out << ": k = " << TextCisla(p.zadani.pomer, 7, '.') << "; " << PopisHodnot(volby.hodnoty, p.hodnoty) << " ("
        << sada.Pocet() << (sada.Pocet() == 1 ? " value" : " values") << "), "
        << (volby.veVetvi == 1 ? "one resistor a leg" : "1 or 2 resistors a leg") << ", total "
        << TextCelku(p.zadani.celkemOd, ohm) << " to " << TextCelku(p.zadani.celkemDo, ohm) << "; parts at "
        << tolerance << '\n';

    // The rows' texts, then the columns' widths.
    std::vector<std::string> hlavicka =
        zesileni ? std::vector<std::string>{"",      "Rf",   p.rezim == Rezim::Zesileni ? "Rg" : "Rin",
                                            "total", "gain", "deviation"}
                 : std::vector<std::string>{"", "top", "bottom", "total", "ratio", "deviation"};
    // The headings have to be added in the same order and under the same conditions as the cells
    // in the lambda radek below: four columns with voltages, then the range, then "worst" with a
    // band. The widths and alignment go by position.
    if (SNapetim(p)) hlavicka.insert(hlavicka.end(), {"Vout", "current", "P top", "P bottom"});
    hlavicka.push_back(SNapetim(p) ? "Vout range" : zesileni ? "gain range" : "ratio range");
    if (p.mez) hlavicka.push_back("worst");
    struct Radek {
        std::vector<std::string> sloupce;
        // Points into the results held by p and is null for the row that says there is no divider
        // of one resistor a leg.
        const NalezenyDelic* delic;
    };
    const auto radek = [&](std::string stitek, const NalezenyDelic* d) {
        Radek r{{std::move(stitek)}, d};
        // The row then consists of its label alone; vypisDelic prints "none" for it, and the width
        // loop copes with rows shorter than the heading.
        if (!d) return r;
        const mpq_class cil = p.Cil(), hodnota = p.Velicina().Z(d->pomer);
        // For a gain the deviation is relative to the gain itself; for the other modes it is that
        // of the ratio, also when a voltage was asked for. As Vout is proportional to k with
        // --vin, its relative deviation is the same.
        const mpq_class rel =
            zesileni ? RelativniOdchylka(hodnota - cil, cil) : RelativniOdchylka(d->odchylka, p.zadani.pomer);
        r.sloupce.insert(r.sloupce.end(), {Vzorec(d->delic.horni, sada, volby.ascii),
                                           Vzorec(d->delic.dolni, sada, volby.ascii), TextCelku(d->Celkem(), ohm),
                                           TextCisla(zesileni ? hodnota : d->pomer, 7, '.'), TextPpm(rel, '.')});
        if (SNapetim(p)) {
            const ElektrickeHodnoty e = Elektricke(p, *d);
            r.sloupce.insert(r.sloupce.end(), {TextNapeti(e.vystup), ascii(TextVeliciny(e.proud, "A", 4, '.')),
                                               ascii(TextVeliciny(e.vykonHorni, "W", 4, '.')),
                                               ascii(TextVeliciny(e.vykonDolni, "W", 4, '.'))});
        }
        const PasmaDelice pasma = Pasma(p, *d);
        r.sloupce.push_back(TextPasma(
            pasma.velicina,
            [&](const mpq_class& x) { return SNapetim(p) ? TextVeliciny(x, "V", 5, '.') : TextCisla(x, 5, '.'); },
            volby.ascii));
        if (p.mez) r.sloupce.push_back(TextNejhorsi(pasma.nejhorsi, volby.ascii));
        return r;
    };
    std::vector<Radek> radky;
    // Without a band the first row is kept for the best divider of one resistor a leg, even if
    // there is none. The printing at the end counts on this: it takes radky[0] separately and
    // starts the ranking at index 1.
    if (!p.mez) radky.push_back(radek("", p.v.nejlepsiJedenVeVetvi ? &*p.v.nejlepsiJedenVeVetvi : nullptr));
    int poradi = 0;
    if (p.mez) {
        // The loop variable is a reference, so the address stored in the row is that of the
        // element in p and stays valid after the loop.
        for (const auto& o : p.vMezich.vyhovujici) radky.push_back(radek("#" + std::to_string(++poradi), &o.obvod));
    } else {
        for (const NalezenyDelic& d : p.v.nejlepsi) radky.push_back(radek("#" + std::to_string(++poradi), &d));
    }
    std::vector<std::size_t> sirky;
    // Widths are measured with Sirka and not by the string's size, since signs such as the ohm
    // sign take more bytes than columns.
    for (const std::string& h : hlavicka) sirky.push_back(Sirka(h));
    // The first heading is empty, so this sets a smallest width for the labels; the loop below
    // still widens it for longer ones.
    sirky[0] = 4;  // "#100"
    for (const Radek& r : radky)
        for (std::size_t i = 0; i < r.sloupce.size(); ++i) sirky[i] = std::max(sirky[i], Sirka(r.sloupce[i]));
    const auto vypis = [&](const std::vector<std::string>& sloupce, std::string_view konec) {
        std::string text;
        for (std::size_t i = 0; i < sloupce.size(); ++i) {
            if (i > 0) text += "  ";
            // Formulas to the left, numbers to the right.
            text += (i == 1 || i == 2) ? Doleva(sloupce[i], sirky[i]) : Zarovnej(sloupce[i], sirky[i]);
        }
        text += konec;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // Trailing spaces are removed first, so a padded last column leaves none at the end of the
        // line.
        out << text << '\n';
    };
    const auto vypisDelic = [&](const Radek& r, bool sPoctem) {
        if (!r.delic) {
            out << Zarovnej(r.sloupce[0], sirky[0]) << "  none\n";
            return;
        }
        vypis(r.sloupce, sPoctem ? "  " + Odporu(r.delic->Pocet()) : "");
        if (volby.prouzky) {
            // Indented by the label column and the two spaces after it, so the band texts start
            // under the first formula. The upper leg comes first, as in the table.
            for (const Sit* s : {&r.delic->delic.horni, &r.delic->delic.dolni})
                for (const std::string& text : ProuzkyText(*s, sada, p.hodnoty.rada))
                    out << std::string(sirky[0] + 2, ' ') << text << '\n';
        }
    };
    vypis(hlavicka, "");
    // With a band there is no separate best of one resistor a leg, so all the rows belong to one
    // ranked list.
    if (p.mez) {
        const auto text = [&](const mpq_class& x) { return TextCile(p, x); };
        out << "within " << text(p.mez->od) << " to " << text(p.mez->po) << ":\n";
        for (const Radek& r : radky) vypisDelic(r, true);
        return;
    }
    out << "best of one resistor a leg:\n";
    vypisDelic(radky[0], false);
    // The number actually found, which may be smaller than the one asked for.
    out << "best " << p.v.nejlepsi.size() << ":\n";
    for (std::size_t i = 1; i < radky.size(); ++i) vypisDelic(radky[i], true);
}

}  // namespace

void Divider::Kandidati(const ProvedenyDelic& p, const VolbyDelice& volby, CilDesky& cil) const {
    HodnotyCile(p.hodnoty, cil);
    // The set of values and the tolerances are copied to shared storage because the callbacks
    // stored in cil.obvody may be called after p is gone. All candidates share the one copy.
    const auto sada = std::make_shared<const SadaHodnot>(p.hodnoty.hledani->Sada());
    const auto tolerance = std::make_shared<const ToleranceSady>(p.hodnoty.tolerance);
    const VelicinaZPomeru velicina = p.Velicina();
    const bool zesileni = JeZesileni(p);
    const std::string dolni = p.rezim == Rezim::ZesileniInvertujici ? "Rin " : "Rg ";
    for (const auto& o : p.vMezich.vyhovujici) {
        const Delic& d = o.obvod.delic;
        const std::string horni = Vzorec(d.horni, *sada, volby.ascii), spodni = Vzorec(d.dolni, *sada, volby.ascii);
        // The callback computes the range again from the legs when called. It captures d by value,
        // although d is a reference here, so it holds its own copy of the legs; capturing by
        // reference would tie it to p.
        cil.obvody.push_back(ObvodZSiti(
            zesileni ? "Rf " + horni + ", " + dolni + spodni : horni + " over " + spodni, {&d.horni, &d.dolni}, o.pasmo,
            o.nejhorsi, [sada, tolerance, velicina, d] { return velicina.ZPasma(PasmoPomeru(d, *sada, *tolerance)); }));
    }
    // The list is complete only if the search says so and it stayed below the limit. With a limit
    // of 5, four circuits are all there are, but five may be the first of more.
    cil.uplny = p.vMezich.uplny && std::ssize(p.vMezich.vyhovujici) < volby.nejlepsich;
    cil.cil = p.Cil();
    cil.mez = *p.mez;
    // Only the flag is captured, not p, so the formatter can outlive the request.
    cil.text = [napeti = SNapetim(p)](const mpq_class& x) { return TextCile(napeti, x); };
}

std::unique_ptr<PrikazCli> PrikazDivider() { return std::make_unique<Divider>(Druh::Delic); }
std::unique_ptr<PrikazCli> PrikazGain() { return std::make_unique<Divider>(Druh::Zesileni); }
// The same class also serves as a reader of targets: these two give it out through the CteniCile
// interface, and the two above as a command of the program.
std::unique_ptr<CteniCile> CteniDelice() { return std::make_unique<Divider>(Druh::Delic); }
std::unique_ptr<CteniCile> CteniZesileni() { return std::make_unique<Divider>(Druh::Zesileni); }

}  // namespace trivalo::cli
