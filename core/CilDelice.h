// SPDX-License-Identifier: GPL-3.0-or-later
// What a divider is asked for, held exactly: the ratio k = Vout / Vin typed
// as a ratio, as two voltages, or as a regulator's reference and output
// voltage (k = Vref / Vout); and what a found divider gives at those voltages.
#pragma once

#include "HledaniDelicu.h"

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace trivalo {

// What is wrong with a number text.
enum class VadaCisla {
    Zadna,
    Prazdne,     // nothing but spaces
    NeniCislo,   // not a decimal number
    MocCislic,   // more than kNejviceCislic significant digits, or an exponent beyond 30
    NeniKladne,  // zero
};

struct PrecteneCislo {
    mpq_class cislo;  // exact; meaningful only without a vada
    VadaCisla vada = VadaCisla::Zadna;
};

// Reads a positive decimal number as people type it: digits with an optional
// decimal point or comma, an optional exponent ("1e-3", "2,5E2"), and the
// unit `jednotka` (e.g. "V", "A"; any case) after it, with or without a
// space. Spaces around the whole text are ignored. A sign is not taken.
PrecteneCislo CtiKladneCislo(std::string_view text, std::string_view jednotka = {});

// What is wrong with a requested ratio.
enum class VadaPomeru {
    Zadna,
    NeniVRozsahu,          // the ratio is not above 0 and below 1
    VystupNadVstupem,      // Vout is not below Vin
    ReferenceNadVystupem,  // Vref is not below Vout
};

struct CilDelice {
    mpq_class pomer;  // k; meaningful only without a vada
    VadaPomeru vada = VadaPomeru::Zadna;
};

// The ratio k itself.
CilDelice CilZPomeru(const mpq_class& pomer);
// k = Vout / Vin.
CilDelice CilZNapeti(const mpq_class& vstup, const mpq_class& vystup);
// A regulator's feedback divider, Vout = Vref × (1 + Rtop / Rbottom):
// k = Vref / Vout.
CilDelice CilZeZpetneVazby(const mpq_class& reference, const mpq_class& vystup);

// What a divider gives: the output voltage, the current through it and the
// power in each leg, exact, in volts, amperes and watts.
struct ElektrickeHodnoty {
    mpq_class vystup;
    mpq_class proud;
    mpq_class vykonHorni, vykonDolni;
};

// At the input voltage Vin: Vout = Vin k', I = Vin / (Rtop + Rbottom).
ElektrickeHodnoty NaVstupu(const NalezenyDelic& d, const mpq_class& vstup);
// In a regulator that holds the output at Vref: Vout = Vref / k',
// I = Vref / Rbottom.
ElektrickeHodnoty VeZpetneVazbe(const NalezenyDelic& d, const mpq_class& reference);

// A voltage to the millivolt: "3.300 V", "12.050 V".
std::string TextNapeti(const mpq_class& volty);

}  // namespace trivalo
