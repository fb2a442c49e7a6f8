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

    std::size_t Velikost() const { return odpor_.size(); }

    // The group's value at place k: the double nearest a + b or a b / (a + b)
    // of the members' doubles. Ascending; equal values by Skupina.
    double Odpor(std::size_t k) const { return odpor_[k]; }
    // The group at place k: i | j << 15, and 1 << 30 for parallel.
    std::uint32_t Skupina(std::size_t k) const { return skupina_[k]; }

    static int I(std::uint32_t skupina) { return static_cast<int>(skupina & 0x7FFFU); }
    static int J(std::uint32_t skupina) { return static_cast<int>((skupina >> 15) & 0x7FFFU); }
    static bool Paralelne(std::uint32_t skupina) { return (skupina >> 30) != 0; }

    // The first place whose value is not below y (Velikost() if there is none).
    std::size_t Pozice(double y) const;
    // The same, looked for first next to `odhad`: quicker when it is near.
    std::size_t PoziceOd(std::size_t odhad, double y) const;

    // Most values a set may have for the table: about six million groups,
    // some 75 MB.
    static constexpr std::size_t kNejviceHodnot = 2500;

private:
    std::vector<double> odpor_;
    std::vector<std::uint32_t> skupina_;
    // Places by the leading bits of the value: the places of values whose
    // bits, shifted right by posun_, equal prvniKlic_ + b are
    // [zacatky_[b], zacatky_[b + 1]).
    std::uint64_t prvniKlic_ = 0;
    int posun_ = 52;
    std::vector<std::uint32_t> zacatky_;
};

}  // namespace trivalo
