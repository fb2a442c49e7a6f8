// SPDX-License-Identifier: GPL-3.0-or-later
// The network search: of every series-parallel network of one to N resistors
// (N up to 4) from a set of values, the ones whose exact value comes closest to
// a requested resistance, ranked exactly.
//
// The ranking: by |T − G| (T the network's exact value, G the request's),
// compared exactly; equal deviations by fewer resistors first, then the
// network below the request before the one above it, then by shape in the
// order of Tvar, then by the members' values in the formula's order, smaller
// first. Networks that differ only in the order of a group's members are one
// network (Kanonicka).
//
// The search is a meet in the middle: a network is one value or one group of
// two joined to a group of two, or a value and a value joined to a group of
// two, and the value of a series or parallel join grows with each member; so
// for fixed other parts, the best completions lie around one place of the
// sorted table of groups (TabulkaDvojic), and the search walks outwards from
// there while a completion can still enter the list of the best. Doubles only
// filter, with a margin far above their rounding errors; every network that
// passes is decided in exact integer arithmetic.
#pragma once

#include "Sit.h"
#include "TabulkaDvojic.h"

#include <gmpxx.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace trivalo {

// Most networks a list of the best may hold.
inline constexpr int kNejviceNejlepsich = 100;

// A network with its exact value and deviation, both in ohms.
struct NalezenaSit {
    Sit sit;
    mpq_class celek;
    mpq_class odchylka;  // T − G, signed

    int Pocet() const { return sit.Pocet(); }
};

// The ranking's order: whether `a` comes before `b`.
bool JeLepsi(const NalezenaSit& a, const NalezenaSit& b);

struct VysledekSiti {
    std::vector<NalezenaSit> nejlepsi;  // the best networks of 1 to N resistors, in order
    // The best network of each size 1 to N (none where the set cannot make one).
    std::array<std::optional<NalezenaSit>, kNejviceOdporu> podlePoctu;
};

// A search over one set of values, for as many requests as wanted: the table
// of groups is made once, when a request first needs it.
class HledaniSiti {
public:
    explicit HledaniSiti(SadaHodnot sada);
    ~HledaniSiti();
    HledaniSiti(HledaniSiti&&) noexcept;
    HledaniSiti& operator=(HledaniSiti&&) noexcept;

    const SadaHodnot& Sada() const { return sada_; }

    // The `nejlepsich` best networks (1 to kNejviceNejlepsich) of 1 to `odporu`
    // resistors (1 to kNejviceOdporu) for the request G > 0, and the best of
    // each size. Three or four resistors take a set of at most
    // TabulkaDvojic::kNejviceHodnot values; other arguments raise ChybaRozsahu.
    VysledekSiti Najdi(const Hodnota& pozadovany, int odporu, int nejlepsich);

    // The table of groups of two values, made on first use.
    const TabulkaDvojic& Dvojice();

private:
    SadaHodnot sada_;
    std::unique_ptr<TabulkaDvojic> dvojice_;
};

}  // namespace trivalo
