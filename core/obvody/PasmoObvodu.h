// SPDX-License-Identifier: GPL-3.0-or-later
// A circuit's worst case at its parts' tolerance, exact. A series-parallel
// network's value grows with each member, so its lowest and highest values
// are at two corners: every member at the low end of its tolerance, and
// every member at the high end. A divider's ratio Rbottom / (Rtop + Rbottom)
// is lowest with the bottom leg low and the top leg high, highest the other
// way round; what a divider sets (an output voltage, a gain) follows its
// ratio, up or down.
#pragma once

#include "HledaniDelicu.h"
#include "PolozkaZasoby.h"
#include "Sit.h"
#include "Tolerance.h"

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace trivalo {

// The tolerance of each value of a set, in its order.
using ToleranceSady = std::vector<Tolerance>;

// Every value of the set with the same tolerance.
ToleranceSady ToleranceVsech(const SadaHodnot& sada, Tolerance t);
// The values of a set made from `zasoba` (SadaZasoby): each with its own
// tolerance where its lines give one (ToleranceHodnoty), else `proVsechny`.
ToleranceSady ToleranceZeZasoby(const SadaHodnot& sada, const std::vector<PolozkaZasoby>& zasoba, Tolerance proVsechny);

// A closed range of exact values, od <= po.
struct Pasmo {
    mpq_class od, po;
};

// The network's value with its members scaled: each member's value times
// (1 − t) for `dolni`, (1 + t) else.
mpq_class CelekVRohu(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance, bool dolni);
// The network's lowest and highest value, in ohms.
Pasmo PasmoSite(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance);

// What a divider is asked to set, and from its ratio k how: the ratio
// itself, Vout = Vin k, a regulator's Vout = Vref / k (Vref within its own
// tolerance), a non-inverting gain 1 / k (Rtop = Rf, Rbottom = Rg), an
// inverting gain's size 1 / k − 1 = Rf / Rin (Rtop = Rf, Rbottom = Rin).
enum class VelicinaDelice { Pomer, Vystup, ZpetnaVazba, Zesileni, ZesileniInvertujici };

struct VelicinaZPomeru {
    VelicinaDelice velicina = VelicinaDelice::Pomer;
    mpq_class napeti = 1;            // Vin or Vref, in volts
    Tolerance toleranceNapeti = {};  // Vref's

    // The quantity at the ratio k (0 < k < 1).
    mpq_class Z(const mpq_class& k) const;
    // Whether it grows with k.
    bool Roste() const { return velicina == VelicinaDelice::Pomer || velicina == VelicinaDelice::Vystup; }
    // Its range for ratios in `pomer`.
    Pasmo ZPasma(const Pasmo& pomer) const;
};

// The divider's lowest and highest ratio.
Pasmo PasmoPomeru(const Delic& d, const SadaHodnot& sada, const ToleranceSady& tolerance);

// The largest current through a divider and power in each of its legs, its
// legs anywhere in their ranges (ohms, watts, amperes).
struct NejvetsiZatizeni {
    mpq_class proud, vykonHorni, vykonDolni;
};
// At the input voltage Vin: I = Vin / (Rt + Rb), largest with both legs low;
// Ptop = Vin² Rt / (Rt + Rb)², largest with Rb low and Rt as near Rb as its
// range lets it (and the same for Pbottom).
NejvetsiZatizeni ZatizeniNaVstupu(const Pasmo& horni, const Pasmo& dolni, const mpq_class& vstup);
// In a regulator that holds Vout at Vref (within ± t): I = Vref / Rb,
// Pbottom = Vref² / Rb, Ptop = Vref² Rt / Rb², largest with Vref high, Rb
// low and Rt high.
NejvetsiZatizeni ZatizeniVeZpetneVazbe(const Pasmo& horni, const Pasmo& dolni, const mpq_class& reference, Tolerance t);

// The worst deviation of a range from the request c > 0, relative to c:
// max(c − od, po − c) / c, exact (at least half the range's width over c).
mpq_class NejhorsiOdchylka(const Pasmo& p, const mpq_class& c);

// A "good enough" request: the whole range must lie within [od, po].
struct Mez {
    mpq_class od, po;
    // Within c ± s c.
    static Mez Relativni(const mpq_class& c, const mpq_class& s);
    bool Splnuje(const Pasmo& p) const { return p.od >= od && p.po <= po; }
    // The largest worst deviation from c that a range within it can have.
    mpq_class NejvetsiOdchylka(const mpq_class& c) const;
};

}  // namespace trivalo
