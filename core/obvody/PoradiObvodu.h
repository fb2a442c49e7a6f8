// SPDX-License-Identifier: GPL-3.0-or-later
// The one ranking of the circuits the searches find, networks and dividers
// alike: by the size of the exact deviation from the request, compared
// exactly (in whole numbers or GMP, never by a double); equal sizes by fewer
// resistors, then the circuit below the request before the one above it, then
// by the circuit itself: a network by its shape in the order of Tvar and then
// by its members' values in the formula's order, smaller first (Sit's order);
// a divider by its top leg and then by its bottom leg, each so.
#pragma once

#include "Sit.h"

#include <compare>
#include <cstdint>

namespace trivalo {

// Most circuits a list of the best may hold.
inline constexpr int kNejviceNejlepsich = 100;

// Most circuits a "good enough" search (HledaniVMezich.h) asks of a ranked
// search at once, to prove that none it has not seen can beat its list.
inline constexpr int kNejviceProMeze = 1 << 12;

// Most resistors in one leg of a divider.
inline constexpr int kNejviceVeVetvi = 2;

// A divider: each leg a network of one or two resistors of the set, written
// canonically.
struct Delic {
    Sit horni;  // Rtop, between the input and the output
    Sit dolni;  // Rbottom, between the output and ground

    int Pocet() const { return horni.Pocet() + dolni.Pocet(); }
    friend bool operator==(const Delic&, const Delic&) = default;
};

// What orders circuits of deviations of equal size, in its order.
struct KlicShody {
    int odporu = 0;
    int znamenko = 0;                    // the deviation's: −1 below the request, 0 on it, +1 above
    std::uint64_t prvni = 0, druhy = 0;  // Sit::Klic of the network, or of the top and the bottom leg
    friend std::strong_ordering operator<=>(const KlicShody&, const KlicShody&) = default;
};

// −1, 0 or +1 as c is negative, zero or positive.
inline int Znamenko(int c) { return (c > 0) - (c < 0); }

inline KlicShody KlicObvodu(const Sit& sit, int znamenko) { return {sit.Pocet(), Znamenko(znamenko), sit.Klic(), 0}; }
inline KlicShody KlicObvodu(const Delic& d, int znamenko) {
    return {d.Pocet(), Znamenko(znamenko), d.horni.Klic(), d.dolni.Klic()};
}

// The ranking of circuit a (its deviation of sign znamenkoA) against b:
// negative where a comes first. `odchylky` is the exact comparison of the
// sizes of their deviations (negative where a's is smaller), which the
// caller makes in the numbers it holds them in; the keys are made only where
// it is 0.
template <typename Obvod>
int PorovnejObvody(int odchylky, const Obvod& a, int znamenkoA, const Obvod& b, int znamenkoB) {
    if (odchylky != 0) return Znamenko(odchylky);
    const std::strong_ordering c = KlicObvodu(a, znamenkoA) <=> KlicObvodu(b, znamenkoB);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The same for circuits found, with their signed exact deviations.
template <typename Obvod>
int PorovnejObvody(const Obvod& a, const mpq_class& odchylkaA, const Obvod& b, const mpq_class& odchylkaB) {
    return PorovnejObvody(cmp(abs(odchylkaA), abs(odchylkaB)), a, sgn(odchylkaA), b, sgn(odchylkaB));
}

}  // namespace trivalo
