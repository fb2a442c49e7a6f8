// SPDX-License-Identifier: GPL-3.0-or-later
// Every group of two values of a set, a + b and a ‖ b, in one table sorted by
// value, with an index that finds the place of any value in a few steps. The
// searches look up in it the partner group that completes a circuit.
#pragma once

#include "Sit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trivalo {

class TabulkaDvojic {
public:
    // Members i <= j of the set; i == j only where the set has two pieces.
    explicit TabulkaDvojic(const SadaHodnot& sada);

    struct Polozka {
        double odpor;           // the group's value, the double nearest a + b or a b / (a + b) of the doubles
        std::uint32_t skupina;  // i | j << 15 | (1 << 30 for parallel)
    };

    std::size_t Velikost() const { return polozky_.size(); }
    const Polozka& operator[](std::size_t k) const { return polozky_[k]; }

    static int I(const Polozka& p) { return static_cast<int>(p.skupina & 0x7FFFU); }
    static int J(const Polozka& p) { return static_cast<int>((p.skupina >> 15) & 0x7FFFU); }
    static bool Paralelne(const Polozka& p) { return (p.skupina >> 30) != 0; }

    // The first place whose value is not below y (Velikost() if there is none).
    std::size_t Pozice(double y) const;
    // The same, searched outwards from `odhad`: quicker when it is near.
    std::size_t PoziceOd(std::size_t odhad, double y) const;

    // Most values a set may have for the table: about six million groups,
    // some 100 MB.
    static constexpr std::size_t kNejviceHodnot = 2500;

private:
    std::vector<Polozka> polozky_;  // ascending by value, then by skupina
    // Places by the leading bits of the value: entries whose value's bits,
    // shifted right by posun_, equal prvniKlic_ + b lie at [zacatky_[b], zacatky_[b + 1]).
    std::uint64_t prvniKlic_ = 0;
    int posun_ = 52;
    std::vector<std::uint32_t> zacatky_;
};

}  // namespace trivalo
