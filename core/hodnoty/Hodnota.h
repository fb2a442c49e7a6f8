// SPDX-License-Identifier: GPL-3.0-or-later
// A resistance held exactly as the decimal it was written as: the value the
// network search and everything built on it combine, compare and write.
#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>

namespace trivalo {

// An exact decimal resistance in ohms, vyznam × 10^exponent. Held normalised
// (vyznam has no trailing zero, and zero is 0 × 10^0), so equal values are
// equal members.
struct Hodnota {
    std::uint64_t vyznam = 0;
    int exponent = 0;

    // The value vyznam × 10^exponent, normalised.
    static Hodnota Z(std::uint64_t vyznam, int exponent);

    // Significant digits of vyznam (1 for zero).
    int PocetCislic() const;
    // The power of ten of the leading digit: 3 for 4700, -1 for 0.47.
    int Rad() const;
    // The double nearest to the value.
    double Priblizne() const;
    // The value as an exact fraction.
    mpq_class Presne() const;

    friend bool operator==(const Hodnota&, const Hodnota&) = default;
    friend std::strong_ordering operator<=>(const Hodnota& a, const Hodnota& b);
};

}  // namespace trivalo
