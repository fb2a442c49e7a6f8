// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: reading the fuzzer's bytes, reporting a
// finding, and exact checks of a value against the rational it should be
// nearest to.
#pragma once

#include "Hodnota.h"
#include "Pracovni.h"
#include "Real6.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivalo::fuzz {

// A positive exact decimal as a value, if it has at most 18 significant
// digits and 60 decimals.
std::optional<Hodnota> HodnotaZeZlomku(const mpq_class& q);

// Prints the finding to standard error and aborts, which the fuzzer (and the
// replay of a corpus file) reports with the input.
[[noreturn]] void Nalez(const std::string& popis);

// The fuzzer's bytes, read from the front; past the end every byte is 0.
class Bajty {
public:
    Bajty(const std::uint8_t* data, std::size_t velikost) : data_(data), velikost_(velikost) {}

    bool Konec() const { return poloha_ >= velikost_; }
    std::uint8_t Bajt() { return Konec() ? 0 : data_[poloha_++]; }
    // A whole number from 0 to `nejvic`, from as many bytes as it needs.
    std::uint64_t Cislo(std::uint64_t nejvic);
    // What is left, as text.
    std::string_view Zbytek();

private:
    const std::uint8_t* data_;
    std::size_t velikost_;
    std::size_t poloha_ = 0;
};

// A rational number held exactly: numerator and denominator as decimal texts.
struct Zlomek {
    std::string citatel;
    std::string jmenovatel = "1";
};

// (-1)^zaporne * cislice * 10^exponent, exactly; `cislice` is decimal digits.
Zlomek DesetinneCislo(bool zaporne, std::string_view cislice, long long exponent);

// Whether x, a finite working value of normal size, is the one nearest to q,
// a tie going to the even significand.
bool JeNejblizsiPracovni(Pracovni x, const Zlomek& q);

// Whether h is the Real6 value nearest to q (40 significant bits).
bool JeNejblizsiReal6(Real6 h, const Zlomek& q);

// The exact value of a working value, for messages.
std::string Presne(Pracovni x);

}  // namespace trivalo::fuzz
