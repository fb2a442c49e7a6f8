// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search: of every voltage divider whose top and bottom legs are
// each one resistor or two (in series or in parallel) from a set of values,
// and whose total lies within bounds, the ones whose exact ratio
// Rbottom / (Rtop + Rbottom) comes closest to a requested ratio, ranked
// exactly.
//
// The ranking: by |k' − k| (k' the divider's exact ratio, k the request's),
// compared exactly; equal deviations by fewer resistors first, then the
// divider below the request before the one above it, then by the top leg and
// then by the bottom leg, each in the order of networks (shape as Tvar
// orders them, then the members' values, smaller first; PoradiObvodu.h). A leg is written
// canonically (Kanonicka), so a leg's members reordered is the same divider.
// The pieces of a set count for the whole divider: a value with one piece is
// in one leg only.
//
// The search: for a bottom leg B the ratio falls as the top leg T rises, so
// the best top legs lie around the place of B (1 − k) / k in the sorted legs
// (the values, and the table of groups of two, TabulkaDvojic); the search
// walks outwards from there while a divider can still enter the list of the
// best, within the window of T that the bounds of the total leave. Doubles
// only filter, with a margin several times their proven rounding errors;
// every divider that passes is decided at once in exact integer arithmetic
// (fixed-width words where the sizes of the set's values and the request
// prove that they suffice, GMP beyond), and so are the bounds where a
// double is near one. The list of the best is bounded: when it is full, it
// is cut to the best K, and the K-th is a threshold that a later divider
// must beat exactly.
#pragma once

#include "Kandidati.h"
#include "PoradiObvodu.h"
#include "Sit.h"
#include "TabulkaDvojic.h"
#include "Zastaveni.h"

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace trivalo {

// A divider with its exact values: the legs in ohms, the ratio and its
// deviation from the request.
struct NalezenyDelic {
    Delic delic;
    mpq_class horni, dolni;  // ohms
    mpq_class pomer;         // Rbottom / (Rtop + Rbottom)
    mpq_class odchylka;      // pomer − k, signed

    int Pocet() const { return delic.Pocet(); }
    mpq_class Celkem() const { return horni + dolni; }
};

// The ranking's order (PoradiObvodu.h): whether `a` comes before `b`.
inline bool JeLepsi(const NalezenyDelic& a, const NalezenyDelic& b) {
    return PorovnejObvody(a.delic, a.odchylka, b.delic, b.odchylka) < 0;
}

// What a divider search looks for.
struct ZadaniDelice {
    mpq_class pomer;               // k, 0 < k < 1
    int veVetvi = 2;               // resistors per leg, 1 or kNejviceVeVetvi
    mpq_class celkemOd, celkemDo;  // Rtop + Rbottom from, to (ohms, inclusive, 0 < od <= do)
    int nejlepsich = 5;            // 1 to kNejviceNejlepsich
};

struct VysledekDelicu {
    std::vector<NalezenyDelic> nejlepsi;                // the best dividers, in order
    std::optional<NalezenyDelic> nejlepsiJedenVeVetvi;  // the best of one resistor a leg
};

// The best dividers from the set's values. Two resistors a leg take the
// set's table of groups, `dvojice` (made from the same set; not needed for
// one a leg) and a set of at most TabulkaDvojic::kNejviceHodnot values. No
// divider within the bounds gives empty lists. Arguments outside their
// ranges raise ChybaRozsahu; a stop request ends the search with
// HledaniZastaveno. The search keeps at most `kandidatu` dividers (or K)
// before it cuts them to the best K (a test makes it small to show the
// cutting; the result does not depend on it).
VysledekDelicu NajdiDelic(const SadaHodnot& sada, const TabulkaDvojic* dvojice, const ZadaniDelice& zadani,
                          std::stop_token stop = {}, std::size_t kandidatu = kKandidatu);

// The ranked list alone, with K up to kNejviceProMeze (for HledaniVMezich.h).
std::vector<NalezenyDelic> NajdiMnohoDelicu(const SadaHodnot& sada, const TabulkaDvojic* dvojice,
                                            const ZadaniDelice& zadani, std::stop_token stop = {});

// The same for a set with its table, which it makes when needed.
VysledekDelicu NajdiDelic(SadaSDvojicemi& hodnoty, const ZadaniDelice& zadani, std::stop_token stop = {});

}  // namespace trivalo
