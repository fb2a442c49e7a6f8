// SPDX-License-Identifier: GPL-3.0-or-later
// The number model: the 6-byte real in which every table and every stored
// intermediate value is held, and the rounding steps of the program.
//
// Arithmetic runs in the working precision, `Pracovni` (the x87 extended
// format: 64-bit significand, round to nearest, ties to even). Storing a working value
// as Real6 keeps 40 significant bits, rounding ties away from zero. Every Real6
// value fits a double exactly, so it is kept as one; loading it is exact.
#pragma once

#include "Pracovni.h"

#include <array>
#include <cstdint>
#include <string>

namespace trivalo {

class Real6 {
public:
    using Bajty6 = std::array<std::uint8_t, 6>;

    constexpr Real6() = default;  // zero

    // Stores a working value: 40 significant bits, ties away from zero; a
    // magnitude below 2^-128 becomes zero; 2^127 or more (and a NaN) raises
    // ChybaPreteceni.
    static Real6 Uloz(Pracovni x);

    // The value held, exactly, in the working precision.
    Pracovni Hodnota() const { return hodnota_; }
    double JakoDouble() const { return hodnota_; }

    // The 6-byte layout: byte 0 the exponent with bias 129 (0 = zero), bytes 1
    // to 5 the 39-bit fraction from its least significant bits, bit 7 of byte 5
    // the sign.
    Bajty6 Bajty() const;
    static Real6 ZBajtu(const Bajty6& b);

    // Compared as the values held (the comparison of the working precision).
    friend bool operator==(Real6 a, Real6 b) { return a.hodnota_ == b.hodnota_; }
    friend bool operator<(Real6 a, Real6 b) { return a.hodnota_ < b.hodnota_; }
    friend bool operator>(Real6 a, Real6 b) { return a.hodnota_ > b.hodnota_; }
    friend bool operator<=(Real6 a, Real6 b) { return a.hodnota_ <= b.hodnota_; }
    friend bool operator>=(Real6 a, Real6 b) { return a.hodnota_ >= b.hodnota_; }

private:
    explicit constexpr Real6(double h) : hodnota_(h) {}
    double hodnota_ = 0.0;
};

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), whatever the floating-point environment's rounding mode.
Pracovni ZaokrouhliNaCele(Pracovni x);

// The exact decimal expansion of a Real6 value: "-" for a negative value, the
// whole part, and the fraction's digits without trailing zeros (no "." for a
// whole number). 0.01 held as Real6 gives "0.0100000000000051159076974727213382720947265625".
std::string PresnyRozvoj(Real6 x);

}  // namespace trivalo
