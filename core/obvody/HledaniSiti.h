// SPDX-License-Identifier: GPL-3.0-or-later
// The network search: of every series-parallel network of one to N resistors
// (N up to 4) from a set of values, the ones whose exact value comes closest to
// a requested resistance, ranked exactly.
//
// The ranking: by |T − G| (T the network's exact value, G the request's),
// compared exactly; equal deviations by fewer resistors first, then the
// network below the request before the one above it, then by shape in the
// order of Tvar, then by the members' values in the formula's order, smaller
// first (PoradiObvodu.h). Networks that differ only in the order of a group's members are one
// network (Kanonicka).
//
// The search is a meet in the middle: a network is one value or one group of
// two joined to a group of two, or a value and a value joined to a group of
// two, and the value of a series or parallel join grows with each member; so
// for fixed other parts, the best completions lie around one place of the
// sorted table of groups (TabulkaDvojic), and the search walks outwards from
// there while a completion can still enter the list of the best. Doubles only
// filter, with a margin a few times their proven rounding error; every network
// that passes is decided in exact integer arithmetic. The networks that pass
// wait in a list of bounded length for each size, which is ranked exactly and
// cut to the best whenever it fills.
#pragma once

#include "Kandidati.h"
#include "PoradiObvodu.h"
#include "Sit.h"
#include "TabulkaDvojic.h"
#include "Zastaveni.h"

#include <gmpxx.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace trivalo {

// A network with its exact value and deviation, both in ohms.
struct NalezenaSit {
    Sit sit;
    mpq_class celek;
    mpq_class odchylka;  // T − G, signed

    int Pocet() const { return sit.Pocet(); }
};

// The ranking's order (PoradiObvodu.h): whether `a` comes before `b`.
inline bool JeLepsi(const NalezenaSit& a, const NalezenaSit& b) {
    return PorovnejObvody(a.sit, a.odchylka, b.sit, b.odchylka) < 0;
}

struct VysledekSiti {
    std::vector<NalezenaSit> nejlepsi;  // the best networks of 1 to N resistors, in order
    // The best network of each size 1 to N (none where the set cannot make one).
    std::array<std::optional<NalezenaSit>, kNejviceOdporu> podlePoctu;
    // The K best networks of each size 1 to N, each list in order (kept only
    // by NajdiPodleVelikosti).
    std::array<std::vector<NalezenaSit>, kNejviceOdporu> podleVelikosti;
};

// A search over one set of values, for as many requests as wanted: the table
// of groups is made once, when a request first needs it.
class HledaniSiti {
public:
    // A list of the best keeps at most `kandidatu` networks that passed the
    // filter besides its K best; a full one is ranked exactly and cut to the
    // K best. (The tests make it small to make that happen often.)
    explicit HledaniSiti(SadaHodnot sada, std::size_t kandidatu = kKandidatu);
    // The same over a set that others share (UlozeneSady), with its table.
    explicit HledaniSiti(std::shared_ptr<SadaSDvojicemi> sada, std::size_t kandidatu = kKandidatu);

    const SadaHodnot& Sada() const { return sada_->Sada(); }
    // The set with its table, for the divider search (NajdiDelic).
    SadaSDvojicemi& Hodnoty() { return *sada_; }

    // How many times the last search cut a full list to its best.
    std::size_t Zuzeni() const { return zuzeni_; }

    // The `nejlepsich` best networks (1 to kNejviceNejlepsich) of 1 to `odporu`
    // resistors (1 to kNejviceOdporu) for the request G > 0, and the best of
    // each size. Three or four resistors take a set of at most
    // TabulkaDvojic::kNejviceHodnot values; other arguments raise ChybaRozsahu.
    // A stop request ends the search with HledaniZastaveno.
    VysledekSiti Najdi(const Hodnota& pozadovany, int odporu, int nejlepsich, std::stop_token stop = {});
    // The same, keeping the K best of each size (podleVelikosti), with K up
    // to kNejviceProMeze.
    VysledekSiti NajdiPodleVelikosti(const Hodnota& pozadovany, int odporu, int nejlepsich, std::stop_token stop = {});

    // The table of groups of two values (SadaSDvojicemi::Dvojice).
    const TabulkaDvojic& Dvojice(std::stop_token stop = {}) { return sada_->Dvojice(std::move(stop)); }

private:
    VysledekSiti Najdi(const Hodnota& pozadovany, int odporu, int nejlepsich, bool podleVelikosti,
                       std::stop_token stop);
    std::shared_ptr<SadaSDvojicemi> sada_;
    std::size_t kandidatu_;
    std::size_t zuzeni_ = 0;
};

}  // namespace trivalo
