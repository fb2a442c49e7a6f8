// SPDX-License-Identifier: GPL-3.0-or-later
// What the circuit designer is asked, read from its inputs as typed: a
// resistance made of one to four resistors, a divider of one or two a leg, or
// an op-amp's gain set by such a divider, from a series or a stock, within a
// range of values and without the values left out; the parts' tolerance, and
// whether every circuit's whole range must lie within a band. Every input that cannot be read is named with what is
// wrong with it, every bad line of a stock too; nothing is searched until all are right.
#pragma once

#include "CilDelice.h"
#include "HledaniDelicu.h"
#include "HodnotyRad.h"
#include "PasmoObvodu.h"
#include "RozsahyCisel.h"
#include "Sit.h"
#include "Tolerance.h"
#include "ZapisHodnoty.h"
#include "Zasoba.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trivalo {

// A resistance, a divider, or an op-amp's gain (its feedback divider).
enum class RezimZapojeni : std::uint8_t { Odpor, Delic, Zesileni };

// An op-amp stage's gain: non-inverting G = 1 + Rf / Rg, or inverting
// |G| = Rf / Rin. Either is a divider with Rtop = Rf and Rbottom = Rg (Rin)
// of the ratio k = 1 / G, or k = 1 / (1 + |G|).
enum class ZpusobZesileni : std::uint8_t { Neinvertujici, Invertujici };

// How a divider's ratio is given.
enum class ZpusobDelice : std::uint8_t {
    Napeti,       // Vin and Vout: k = Vout / Vin
    ZpetnaVazba,  // a regulator's Vref and Vout: k = Vref / Vout
    Pomer,        // k itself
};

// The values a search combines when no range is given: a series from 1 Ω to
// 10 MΩ, a stock whole (0R1 to 1G).
Hodnota VychoziOd(bool zeZasoby);
Hodnota VychoziPo(bool zeZasoby);

// How many best circuits the designer lists unless told (1 to
// kNejviceNejlepsich, as trivalo-cli --top).
inline constexpr int kNejlepsichNavrhu = 5;

// The inputs as typed.
struct TextyZadani {
    RezimZapojeni rezim = RezimZapojeni::Odpor;
    std::string hodnota;                 // the resistance
    int odporu = 3;                      // 1 to kNejviceOdporu
    int nejlepsich = kNejlepsichNavrhu;  // the best listed, 1 to kNejviceNejlepsich
    ZpusobDelice zpusob = ZpusobDelice::Napeti;
    std::string vstup;               // Vin, or Vref
    std::string vystup;              // Vout
    std::string pomer;               // k
    int veVetvi = kNejviceVeVetvi;   // 1 or kNejviceVeVetvi
    std::string celkemOd, celkemDo;  // the divider's total, resistances; empty: no bound
    std::optional<Rada> rada;        // none: the stock
    std::string zasoba;              // the stock, one value a line as in a stock file
    std::string od, po;              // the range of values; empty: VychoziOd, VychoziPo
    // Values left out, separated by ";" or line breaks; or by a comma and a
    // space, or by spaces, where no value reads the whole item ("4,7 k").
    std::string vyjmout;
    std::string zesileni;  // G, or for an inverting stage |G| (a minus before it is taken)
    ZpusobZesileni zapojeniZesileni = ZpusobZesileni::Neinvertujici;
    // The parts' tolerance for every part ("1 %", "0,1"); empty: the
    // series' own, or a stock line's own, else kToleranceZasoby.
    std::string tolerance;
    // Every circuit's whole range within ± this of the request ("1 %");
    // empty: the ranked search, no band.
    std::string vMezich;
};

enum class PoleZadani : std::uint8_t {
    Hodnota,
    Vstup,
    Vystup,
    Pomer,
    CelkemOd,
    CelkemDo,
    Zasoba,
    Od,
    Po,
    Vyjmout,
    Zesileni,
    Tolerance,
    VMezich,
};

enum class VadaZadani : std::uint8_t {
    Prazdne,               // nothing typed
    NeniOdpor,             // not a resistance in an accepted spelling
    NeniCislo,             // not a number
    NeniKladne,            // zero
    MocCislic,             // too many significant digits (or too large an exponent)
    MimoRozsah,            // a number outside the range its field takes (ProblemZadani::mez)
    OdNadPo,               // the lower end above the upper one
    PomerMimo,             // a ratio not above 0 and below 1
    VystupNadVstupem,      // Vout not below Vin
    ReferenceNadVystupem,  // Vref not below Vout
    VadneRadky,            // lines of the stock cannot be read
    PrazdnaZasoba,         // the stock holds no value
    ZadnaHodnota,          // no value of the series or the stock is left to combine
    MocHodnot,             // more values than circuits of three or four take
    ZesileniDoJedne,       // a non-inverting gain not above 1
    ZesileniPrilisVelke,   // a gain whose ratio lies below the ratios a divider takes
    NeniProcento,          // a tolerance or a band that is not a number of per cent
    MocDesetinProcenta,    // finer than a millionth of a per cent
    ProcentoPrilisVelke,   // 100 % or more
};

struct ProblemZadani {
    PoleZadani pole;
    VadaZadani vada;
    std::string text;  // what was typed there (for a list of exclusions, the item)
    std::string mez;   // with MimoRozsah: the field's range in the designer's words, "od 0,1 Ω do 1 GΩ"
};

// A request that can be searched, exact.
struct ZadaniZapojeni {
    RezimZapojeni rezim = RezimZapojeni::Odpor;
    Hodnota pozadovany;  // the resistance
    int odporu = 3;
    int nejlepsich = kNejlepsichNavrhu;  // also the divider's delic.nejlepsich
    ZpusobDelice zpusob = ZpusobDelice::Napeti;
    mpq_class napeti;                           // Vin, or Vref (volts); 0 for a ratio
    ZadaniDelice delic;                         // the divider's ratio, resistors a leg, bounds and count
    bool sCelkemOd = false, sCelkemDo = false;  // whether the divider's bounds were given
    std::optional<Rada> rada;                   // none: the stock
    Hodnota od, po;
    std::vector<Hodnota> vyjmute;             // ascending, each once
    std::vector<Hodnota> vyjmuteMimo;         // those not among the series' or stock's values from od to po
    std::vector<PreskocenyRadek> preskocene;  // a pasted parts list's rows left out (not resistors ...)
    SadaHodnot sada;                          // the values combined
    std::string klicSady;                     // KlicSady(sada): equal for requests of the same values
    // The gain: G, or |G| of an inverting stage (delic.pomer its ratio).
    ZpusobZesileni zapojeniZesileni = ZpusobZesileni::Neinvertujici;
    mpq_class zesileni;
    // Each value's tolerance, in the set's order; `vlastniTolerance` the
    // one typed for every part, if any.
    ToleranceSady tolerance;
    std::optional<Tolerance> vlastniTolerance;
    // The band as a fraction of the request (0.01 for "1 %"), or none.
    std::optional<Tolerance> vMezich;
};

// What a divider of the request sets, and the value asked of it: the ratio,
// Vout (at Vin, or a regulator's at Vref), or the gain. Not for a resistance.
VelicinaZPomeru VelicinaZadani(const ZadaniZapojeni& z);
mpq_class CilVeliciny(const ZadaniZapojeni& z);

// The parts' tolerance unless one is typed, as the tolerance input's
// placeholder says it: "5 % (řada)", "z řádků zásoby, jinak 5 %".
std::string VychoziTolerance(std::optional<Rada> rada);

struct PrecteneZadani {
    std::optional<ZadaniZapojeni> zadani;  // none when a problem is listed
    std::vector<ProblemZadani> problemy;
    std::vector<VadnyRadekZasoby> vadneRadky;  // the stock's lines that cannot be read
};

// Reads the inputs; the stock only when no series is chosen, the inputs of
// the other mode not at all. Each number must lie in its range
// (RozsahyCisel.h): the resistance asked for and the values left out in
// Rozsah::Odpor, the range's ends and the divider's totals in
// Rozsah::Hodnota, the voltages in Rozsah::Napeti, the ratio in
// Rozsah::Pomer.
PrecteneZadani PrectiZadani(const TextyZadani& texty);

// The values in a list of exclusions, each item as typed ("4k7; 10 k").
std::vector<std::string> PolozkySeznamu(std::string_view seznam);

// The values of one item of that list: the item whole where it reads as a
// value ("4,7 k"), else its parts between a comma and a space ("3k12, 3k09")
// or else between spaces ("4k7 10k") where each part reads as one; none
// otherwise ("4,7,10k": a comma without a space is a decimal one). The
// values are not checked against a range.
std::optional<std::vector<std::string>> CastiPolozky(std::string_view polozka);

}  // namespace trivalo
