// SPDX-License-Identifier: GPL-3.0-or-later
// Resistances as engineers write them, held exactly: the decimal value
// behind a text such as "4k7", "4,7 k", "0R47" or "2M2 Ω", and the texts
// made back from exact values (the IEC 60062 letter code, a plain decimal,
// a fraction, rounded digits). The network search and everything built on
// it read and write values only through these.
#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Most significant digits a value text may have.
inline constexpr int kNejviceCislic = 18;

// What is wrong with a value text.
enum class VadaHodnoty {
    Zadna,
    NeniOdpor,   // not one of the accepted spellings
    NeniKladna,  // zero
    MocCislic,   // more than kNejviceCislic significant digits
};

// A value text read, or what is wrong with it.
struct PrectenaHodnota {
    std::optional<Hodnota> hodnota;
    std::string chyba;  // empty when read
    VadaHodnoty vada = VadaHodnoty::Zadna;
};

// Reads a resistance as engineers write it: digits with an optional decimal
// point or comma and an optional multiplier R, k, K, M or G after it (a space
// between them is allowed: "4.7 k"), or the letter code with the multiplier in
// place of the decimal point ("4k7", "0R47", "R47", "2M2", "4r7"); the unit Ω
// or ohm may follow. Spaces around the whole text are ignored. The value
// must be above zero, with at most kNejviceCislic significant digits.
// Anything else gives an error that quotes the text and says what is allowed.
PrectenaHodnota CtiHodnotu(std::string_view text);

// What CtiHodnotu accepts, for messages: "4k7, 4K7, 4,7k, 4.7 k, ...".
std::string_view PrijimaneZapisy();

// The IEC 60062 letter code: the multiplier letter R, k, M or G in place of
// the decimal point, no trailing zeros: "4k7", "470R", "2M2", "1R5", "0R47",
// "10k", "1R".
std::string KodHodnoty(const Hodnota& h);

// The value as a plain decimal in ohms: "4700", "0.47", "3570".
std::string DesetinnyZapis(const Hodnota& h);

// An exact fraction as "p/q" in lowest terms, or an integer "p".
std::string ZlomekText(const mpq_class& q);

// The fraction rounded to `platnych` significant digits, halves away from
// zero: the digits and the power of ten of the first one. Zero gives
// platnych zeros and rad 0.
struct PlatneCislice {
    bool zaporne = false;
    std::string cislice;
    int rad = 0;
};
PlatneCislice ZaokrouhliPlatne(const mpq_class& x, int platnych);

// A deviation relative to its target: odchylka / cil, in lowest terms.
mpq_class RelativniOdchylka(const mpq_class& odchylka, const mpq_class& cil);

// The fraction rounded to `desetinnych` decimals, halves away from zero, with
// its sign: "+0.0012", "-3.5000"; exactly zero gives "0".
std::string ZaokrouhliSeZnamenkem(const mpq_class& x, int desetinnych);

// A resistance with six significant digits and a prefix: "3.57000 kΩ",
// "470.000 Ω", "0.470000 Ω", "1.00000 MΩ", "1.20000 GΩ"; `jednotka` replaces
// "Ω".
std::string TextCelku(const mpq_class& ohmu, std::string_view jednotka = "Ω");

// The double nearest to the value rounded to 17 significant digits (the same
// on every platform).
double PriblizneCislo(const mpq_class& x);

}  // namespace trivalo
