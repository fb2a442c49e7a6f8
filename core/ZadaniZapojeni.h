// SPDX-License-Identifier: GPL-3.0-or-later
// What the circuit designer is asked, read from its inputs as typed: a
// resistance made of one to four resistors, or a divider of one or two a leg,
// from a series or a stock, within a range of values and without the values
// left out. Every input that cannot be read is named with what is wrong with
// it, every bad line of a stock too; nothing is searched until all are right.
#pragma once

#include "CilDelice.h"
#include "HledaniDelicu.h"
#include "HodnotyRad.h"
#include "Sit.h"
#include "ZapisHodnoty.h"
#include "Zasoba.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trivalo {

enum class RezimZapojeni : std::uint8_t { Odpor, Delic };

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

// How many best circuits the designer lists.
inline constexpr int kNejlepsichNavrhu = 5;

// The inputs as typed.
struct TextyZadani {
    RezimZapojeni rezim = RezimZapojeni::Odpor;
    std::string hodnota;  // the resistance
    int odporu = 3;       // 1 to kNejviceOdporu
    ZpusobDelice zpusob = ZpusobDelice::Napeti;
    std::string vstup;               // Vin, or Vref
    std::string vystup;              // Vout
    std::string pomer;               // k
    int veVetvi = kNejviceVeVetvi;   // 1 or kNejviceVeVetvi
    std::string celkemOd, celkemDo;  // the divider's total, resistances; empty: no bound
    std::optional<RadaE> rada;       // none: the stock
    std::string zasoba;              // the stock, one value a line as in a stock file
    std::string od, po;              // the range of values; empty: VychoziOd, VychoziPo
    std::string vyjmout;             // values left out, separated by ";" or line breaks
};

enum class PoleZadani : std::uint8_t { Hodnota, Vstup, Vystup, Pomer, CelkemOd, CelkemDo, Zasoba, Od, Po, Vyjmout };

enum class VadaZadani : std::uint8_t {
    Prazdne,               // nothing typed
    NeniOdpor,             // not a resistance in an accepted spelling
    NeniCislo,             // not a number
    NeniKladne,            // zero
    MocCislic,             // too many significant digits (or too large an exponent)
    MimoRozsah,            // a value outside 0R1 to 1G
    OdNadPo,               // the lower end above the upper one
    PomerMimo,             // a ratio not above 0 and below 1
    VystupNadVstupem,      // Vout not below Vin
    ReferenceNadVystupem,  // Vref not below Vout
    VadneRadky,            // lines of the stock cannot be read
    PrazdnaZasoba,         // the stock holds no value
    ZadnaHodnota,          // no value of the series or the stock is left to combine
    MocHodnot,             // more values than circuits of three or four take
};

struct ProblemZadani {
    PoleZadani pole;
    VadaZadani vada;
    std::string text;  // what was typed there (for a list of exclusions, the item)
};

// A request that can be searched, exact.
struct ZadaniZapojeni {
    RezimZapojeni rezim = RezimZapojeni::Odpor;
    Hodnota pozadovany;  // the resistance
    int odporu = 3;
    ZpusobDelice zpusob = ZpusobDelice::Napeti;
    mpq_class napeti;           // Vin, or Vref (volts); 0 for a ratio
    ZadaniDelice delic;         // the divider's ratio, resistors a leg, bounds and count
    std::optional<RadaE> rada;  // none: the stock
    Hodnota od, po;
    std::vector<Hodnota> vyjmute;  // ascending, each once
    SadaHodnot sada;               // the values combined
    std::string klicSady;          // equal for requests of the same values
};

struct PrecteneZadani {
    std::optional<ZadaniZapojeni> zadani;  // none when a problem is listed
    std::vector<ProblemZadani> problemy;
    std::vector<VadnyRadekZasoby> vadneRadky;  // the stock's lines that cannot be read
};

// Reads the inputs; the stock only when no series is chosen, the inputs of
// the other mode not at all.
PrecteneZadani PrectiZadani(const TextyZadani& texty);

// The values in a list of exclusions, each item as typed ("4k7; 10 k").
std::vector<std::string> PolozkySeznamu(std::string_view seznam);

}  // namespace trivalo
