// SPDX-License-Identifier: GPL-3.0-or-later
// "Good enough" searches: of the networks (or the dividers) of up to N
// resistors, the ones whose whole range at their parts' tolerance
// (PasmoObvodu.h) lies within a requested band, ranked by fewer resistors
// first, then by the smaller worst deviation from the request, then by the
// smaller nominal deviation, then as the ranked searches order circuits
// (PoradiObvodu.h). Everything is decided in exact fractions.
//
// How: the ranked searches give, for K of the circuits nearest the request by
// their nominal value, their exact values; every circuit not among them is
// at least as far off as the K-th. At the smallest tolerance t of the set, a
// circuit whose nominal value lies at least d from the request has a worst
// deviation no smaller than the one of a circuit at exactly d whose parts
// all have tolerance t (its range is at least that wide, and ranges move out
// with the value); that bound decides which of the seen circuits surely come
// before every unseen one, and when no unseen one can meet the band at all.
// Where the K seen do not decide, K grows fourfold, up to kNejviceProMeze.
#pragma once

#include "HledaniDelicu.h"
#include "HledaniSiti.h"
#include "PasmoObvodu.h"
#include "Zastaveni.h"

#include <gmpxx.h>

#include <optional>
#include <stop_token>
#include <vector>

namespace trivalo {

// A circuit found with its range and deviations.
template <typename Obvod>
struct ObvodVMezich {
    Obvod obvod;         // NalezenaSit or NalezenyDelic
    Pasmo pasmo;         // the range of its value (ohms), or of what the divider sets
    mpq_class nejhorsi;  // NejhorsiOdchylka of pasmo from the request
    mpq_class odchylka;  // nominal value − request, signed (a divider: of what it sets)
    int Pocet() const { return obvod.Pocet(); }
};

template <typename Obvod>
struct VysledekVMezich {
    // Those within the band, in order, at most the K asked for.
    std::vector<ObvodVMezich<Obvod>> vyhovujici;
    // The circuit of up to N resistors with the smallest worst deviation
    // (within the band or not); none where the set makes none.
    std::optional<ObvodVMezich<Obvod>> nejmensiNejhorsi;
    // False where the ranked searches' K reached kNejviceProMeze before the
    // list was proven: the list then holds what is proven and may be short.
    bool uplny = true;
    // Whether nejmensiNejhorsi is proven the smallest (else: the smallest
    // of those seen; a divider search whose list is full of dividers of one
    // resistor a leg does not look at larger ones).
    bool nejmensiJisty = true;
};

using SiteVMezich = VysledekVMezich<NalezenaSit>;
using DeliceVMezich = VysledekVMezich<NalezenyDelic>;

// The `nejlepsich` (1 to kNejviceProMeze; a list longer than the ranked
// searches' K can show is cut where it is proven) networks of 1 to `odporu`
// resistors of the search's set within `mez` at the tolerances `tolerance`
// (one for each value of the set), for the request G > 0.
SiteVMezich NajdiSiteVMezich(HledaniSiti& hledani, const Hodnota& pozadovany, int odporu, int nejlepsich,
                             const ToleranceSady& tolerance, const Mez& mez, std::stop_token stop = {});

// The same for dividers: `zadani` as NajdiDelic takes it (its nejlepsich is
// the list's length), `velicina` what the divider sets from its ratio, and
// `mez` the band of that quantity; `cil` the quantity requested.
DeliceVMezich NajdiDeliceVMezich(SadaSDvojicemi& hodnoty, const ZadaniDelice& zadani, const VelicinaZPomeru& velicina,
                                 const mpq_class& cil, const ToleranceSady& tolerance, const Mez& mez,
                                 std::stop_token stop = {});

}  // namespace trivalo
