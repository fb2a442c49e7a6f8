// SPDX-License-Identifier: GPL-3.0-or-later
#include "CilDelice.h"

#include "HledaniDelicu.h"
#include "RozsahyCisel.h"
#include "Zaokrouhleni.h"

#include <string>

namespace trivalo {

namespace {

// `mimo` is the fault to report when the ratio is not strictly between 0 and 1, so each caller can
// name it in its own terms: 5 V from 5 V gives k = 1 and VystupNadVstupem. The ratio is stored
// even with a fault.
CilDelice Cil(const mpq_class& pomer, VadaPomeru mimo) {
    CilDelice c;
    c.pomer = pomer;
    if (sgn(pomer) <= 0 || cmp(pomer, 1) >= 0)
        c.vada = mimo;
    else if (!VRozsahu(Rozsah::Pomer, pomer))
        c.vada = VadaPomeru::MimoRozsah;
    return c;
}

}  // namespace

CilDelice CilZPomeru(const mpq_class& pomer) { return Cil(pomer, VadaPomeru::NeniVRozsahu); }

CilDelice CilZNapeti(const mpq_class& vstup, const mpq_class& vystup) {
    // Tested before dividing, as GMP fails on a division by zero.
    if (sgn(vstup) <= 0 || sgn(vystup) <= 0) return {mpq_class(0), VadaPomeru::NeniVRozsahu};
    return Cil(vystup / vstup, VadaPomeru::VystupNadVstupem);
}

CilDelice CilZeZpetneVazby(const mpq_class& reference, const mpq_class& vystup) {
    if (sgn(reference) <= 0 || sgn(vystup) <= 0) return {mpq_class(0), VadaPomeru::NeniVRozsahu};
    return Cil(reference / vystup, VadaPomeru::ReferenceNadVystupem);
}

CilDelice CilZeZesileni(const mpq_class& zesileni, bool invertujici) {
    if (sgn(zesileni) <= 0) return {mpq_class(0), VadaPomeru::NeniVRozsahu};
    if (!invertujici && zesileni <= 1) return {mpq_class(0), VadaPomeru::ZesileniDoJedne};
    // Both branches are wrapped in mpq_class because gmpxx expressions have differing types, which
    // ?: could not join.
    return Cil(invertujici ? mpq_class(1 / (1 + zesileni)) : mpq_class(1 / zesileni), VadaPomeru::NeniVRozsahu);
}

ElektrickeHodnoty NaVstupu(const NalezenyDelic& d, const mpq_class& vstup) {
    ElektrickeHodnoty e;
    e.vystup = vstup * d.pomer;
    e.proud = vstup / d.Celkem();
    e.vykonHorni = e.proud * e.proud * d.horni;
    e.vykonDolni = e.proud * e.proud * d.dolni;
    return e;
}

ElektrickeHodnoty VeZpetneVazbe(const NalezenyDelic& d, const mpq_class& reference) {
    ElektrickeHodnoty e;
    e.vystup = reference / d.pomer;
    // The reference lies across the lower leg alone, so that leg sets the current. With Vref = 1
    // V, 30 Ω above and 10 Ω below, k' = 1/4, Vout = 4 V and I = 0.1 A, the same as 4 V over 40 Ω.
    e.proud = reference / d.dolni;
    e.vykonHorni = e.proud * e.proud * d.horni;
    e.vykonDolni = e.proud * e.proud * d.dolni;
    return e;
}

std::string TextNapeti(const mpq_class& volty) {
    const std::string text = ZaokrouhliSeZnamenkem(volty, 3);
    // Zero comes without decimals and gets them here; a leading plus is dropped, a minus stays.
    return (text == "0" ? "0.000" : text.front() == '+' ? text.substr(1) : text) + " V";
}

}  // namespace trivalo
