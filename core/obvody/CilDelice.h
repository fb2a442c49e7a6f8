// SPDX-License-Identifier: GPL-3.0-or-later
// What a divider is asked for, held exactly: the ratio k = Vout / Vin given
// as a ratio, as two voltages, or as a regulator's reference and output
// voltage (k = Vref / Vout); and what a found divider gives at those voltages.
// The numbers themselves are read by CtiKladneCislo (CteniCisel.h).
#pragma once

#include <gmpxx.h>

#include <string>

namespace trivalo {

struct NalezenyDelic;

// What is wrong with a requested ratio.
enum class VadaPomeru {
    Zadna,
    NeniVRozsahu,          // the ratio is not above 0 and below 1
    MimoRozsah,            // above 0 and below 1, but below the ratios a divider takes (Rozsah::Pomer)
    VystupNadVstupem,      // Vout is not below Vin
    ReferenceNadVystupem,  // Vref is not below Vout
    ZesileniDoJedne,       // a non-inverting gain not above 1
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
// An op-amp stage's feedback, Rtop = Rf: a non-inverting gain G = 1 + Rf / Rg
// (above 1) is k = 1 / G, an inverting one |G| = Rf / Rin is k = 1 / (1 + |G|).
CilDelice CilZeZesileni(const mpq_class& zesileni, bool invertujici);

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
