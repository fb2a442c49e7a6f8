// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasmoObvodu.h"

#include "Chyby.h"

#include <algorithm>

namespace trivalo {

// Computes exact worst-case ranges of networks and dividers from the tolerances of their parts. A
// tolerance list runs parallel to the set's values, so a member's index picks both its value and
// its tolerance. Evaluating a network at its two corners gives a range; the ranges of two legs
// combine into a ratio range, which is then mapped to the requested quantity. The load functions
// take the leg ranges directly. The functions keep no state between calls.
ToleranceSady ToleranceVsech(const SadaHodnot& sada, Tolerance t) { return ToleranceSady(sada.Pocet(), t); }

ToleranceSady ToleranceZeZasoby(const SadaHodnot& sada, const std::vector<PolozkaZasoby>& zasoba,
                                Tolerance proVsechny) {
    ToleranceSady t;
    t.reserve(sada.Pocet());
    for (const Hodnota& h : sada.hodnoty) {
        // The binary search needs `zasoba` ascending by value. A value it does not find still gets
        // an entry, so the result keeps the set's indexes.
        const auto kde = std::lower_bound(zasoba.begin(), zasoba.end(), h,
                                          [](const PolozkaZasoby& p, const Hodnota& x) { return p.hodnota < x; });
        t.push_back(kde != zasoba.end() && kde->hodnota == h ? ToleranceHodnoty(*kde, proVsechny) : proVsechny);
    }
    return t;
}

namespace {

// The members' values times 10^(meritko + 8), whole numbers: each whole
// value of the set (SadaHodnot::cele) times 10^8 ∓ its tolerance's parts.
// A network's value scales with its members, so the network of these is
// the network's value times the same power of ten.
mpq_class Vyhodnot(const UzelSite& uzel, const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance,
                   bool dolni) {
    if (uzel.spojeni == 0) {
        const auto i = sit.clen[static_cast<std::size_t>(uzel.clen)];
        const long dilu = static_cast<long>(tolerance.at(i).dilu);
        const long cely = static_cast<long>(Tolerance::kDiluCelku);
        // At 1 %, a whole value of 47 becomes 47 · 99,000,000 at the low end and 47 · 101,000,000
        // at the high end.
        return mpq_class(sada.cele.at(i) * (dolni ? cely - dilu : cely + dilu));
    }
    mpq_class v = Vyhodnot(uzel.deti.front(), sit, sada, tolerance, dolni);
    for (std::size_t k = 1; k < uzel.deti.size(); ++k) {
        const mpq_class w = Vyhodnot(uzel.deti[k], sit, sada, tolerance, dolni);
        // Folding the children in pairs is exact: 3, 6 and 2 in parallel give 18/9 = 2, then 4/4 =
        // 1.
        if (uzel.spojeni == '+')
            v += w;
        else
            v = v * w / (v + w);
    }
    return v;
}

}  // namespace

mpq_class CelekVRohu(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance, bool dolni) {
    mpz_class meritko;
    // The 8 is the power of ten in Tolerance::kDiluCelku; the two must change together.
    mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko + 8));
    return Vyhodnot(StromTvaru(sit.tvar), sit, sada, tolerance, dolni) / meritko;
}

Pasmo PasmoSite(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance) {
    return {CelekVRohu(sit, sada, tolerance, true), CelekVRohu(sit, sada, tolerance, false)};
}

mpq_class VelicinaZPomeru::Z(const mpq_class& k) const {
    switch (velicina) {
        case VelicinaDelice::Pomer: return k;
        case VelicinaDelice::Vystup: return napeti * k;
        case VelicinaDelice::ZpetnaVazba: return napeti / k;
        case VelicinaDelice::Zesileni: return 1 / k;
        case VelicinaDelice::ZesileniInvertujici: return 1 / k - 1;
    }
    throw ChybaRozsahu();
}

Pasmo VelicinaZPomeru::ZPasma(const Pasmo& pomer) const {
    // A quantity that falls as the ratio grows takes its low end from the high ratio, which keeps
    // od <= po.
    Pasmo p = Roste() ? Pasmo{Z(pomer.od), Z(pomer.po)} : Pasmo{Z(pomer.po), Z(pomer.od)};
    // The reference's own tolerance widens the range further: 2 to 4 V at 1 % becomes 1.98 to 4.04
    // V.
    if (velicina == VelicinaDelice::ZpetnaVazba) {
        const mpq_class t = toleranceNapeti.Podil();
        p.od *= 1 - t;
        p.po *= 1 + t;
    }
    return p;
}

Pasmo PasmoPomeru(const Delic& d, const SadaHodnot& sada, const ToleranceSady& tolerance) {
    const Pasmo horni = PasmoSite(d.horni, sada, tolerance), dolni = PasmoSite(d.dolni, sada, tolerance);
    // With both legs 9 to 11 ohms the ratio runs from 9/20 to 11/20.
    return {dolni.od / (horni.po + dolni.od), dolni.po / (horni.od + dolni.po)};
}

NejvetsiZatizeni ZatizeniNaVstupu(const Pasmo& horni, const Pasmo& dolni, const mpq_class& vstup) {
    const auto vykon = [&](const mpq_class& r, const mpq_class& jiny) -> mpq_class {
        return vstup * vstup * r / ((r + jiny) * (r + jiny));
    };
    // For a fixed other leg, r / (r + jiny)² rises until r equals jiny and then falls, so clamping
    // finds the peak within the range. With horni 9 to 11, dolni 4 to 5 and 13 V, the top leg
    // peaks at 9 ohms: 169 · 9 / 13² = 9 W.
    const mpq_class rHorni = std::clamp(dolni.od, horni.od, horni.po),
                    rDolni = std::clamp(horni.od, dolni.od, dolni.po);
    return {vstup / (horni.od + dolni.od), vykon(rHorni, dolni.od), vykon(rDolni, horni.od)};
}

NejvetsiZatizeni ZatizeniVeZpetneVazbe(const Pasmo& horni, const Pasmo& dolni, const mpq_class& reference,
                                       Tolerance t) {
    const mpq_class v = reference * (1 + t.Podil());
    return {v / dolni.od, v * v * horni.po / (dolni.od * dolni.od), v * v / dolni.od};
}

// One of the two differences is negative when the range lies wholly to one side of c; the larger
// one still measures the far end.
mpq_class NejhorsiOdchylka(const Pasmo& p, const mpq_class& c) { return std::max(c - p.od, p.po - c) / c; }

Mez Mez::Relativni(const mpq_class& c, const mpq_class& s) { return {c * (1 - s), c * (1 + s)}; }

mpq_class Mez::NejvetsiOdchylka(const mpq_class& c) const { return std::max(c - od, po - c) / c; }

}  // namespace trivalo
