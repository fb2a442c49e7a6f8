// SPDX-License-Identifier: GPL-3.0-or-later
// Networks of one to four resistors joined in series and in parallel: the
// values they are built from, their 17 shapes, the one canonical way to write
// each network, its exact value and its formula in the engineers' notation.
#pragma once

#include "HodnotyRad.h"
#include "PolozkaZasoby.h"
#include "ZapisHodnoty.h"

#include <gmpxx.h>

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo {

// Most resistors in one network.
inline constexpr int kNejviceOdporu = 4;

// The values a search combines, ascending and distinct, with how many pieces
// of each one network may use.
struct SadaHodnot {
    std::vector<Hodnota> hodnoty;
    std::vector<int> kusy;          // 1 to kNejviceOdporu (as many as a network can use)
    std::vector<double> priblizne;  // the nearest doubles
    std::vector<mpz_class> cele;    // each value × 10^meritko, a whole number
    int meritko = 0;                // the fewest decimals that make every value whole

    std::size_t Pocet() const { return hodnoty.size(); }
};

// A set from (value, pieces) pairs, ascending and distinct; values with no
// piece are left out, kNeomezene and counts above kNejviceOdporu allow
// kNejviceOdporu.
SadaHodnot VytvorSadu(const std::vector<PolozkaZasoby>& polozky);

// The values of a series from `od` to `po`, without `vyjmute`, each as often as
// a network needs.
SadaHodnot SadaRady(Rada rada, const Hodnota& od, const Hodnota& po, const std::vector<Hodnota>& vyjmute);

// The values of a stock from `od` to `po`, without `vyjmute`, with its counts.
SadaHodnot SadaZasoby(const std::vector<PolozkaZasoby>& zasoba, const Hodnota& od, const Hodnota& po,
                      const std::vector<Hodnota>& vyjmute);

// The shapes, members named a, b, c, d in the order the formula lists them:
// single resistors first, then the groups; within a group of members the
// values ascend, and of two like groups the one with the smaller values comes
// first. This order of the shapes also orders networks of equal deviation.
enum class Tvar : std::uint8_t {
    Jeden,             // a
    Serie2,            // a + b
    Paralel2,          // a ‖ b
    Serie3,            // a + b + c
    Paralel3,          // a ‖ b ‖ c
    SerieSParalelem,   // a + (b ‖ c)
    ParalelSeSerii,    // a ‖ (b + c)
    Serie4,            // a + b + c + d
    Paralel4,          // a ‖ b ‖ c ‖ d
    Serie2SParalelem,  // a + b + (c ‖ d)
    Paralel2SeSerii,   // a ‖ b ‖ (c + d)
    SerieSParalelem3,  // a + (b ‖ c ‖ d)
    ParalelSeSerii3,   // a ‖ (b + c + d)
    SerieParalelu,     // (a ‖ b) + (c ‖ d)
    ParalelSerii,      // (a + b) ‖ (c + d)
    SerieVnorena,      // a + (b ‖ (c + d))
    ParalelVnoreny,    // a ‖ (b + (c ‖ d))
};
inline constexpr int kPocetTvaru = 17;

// The shape's pattern: letters for members, "+" series, "|" parallel,
// brackets around each inner group: "a+(b|(c+d))".
std::string_view VzorTvaru(Tvar tvar);
int PocetOdporu(Tvar tvar);

static_assert(kPocetTvaru <= 32 && kNejviceHodnotZasoby <= 1 << 14, "Sit::Klic holds a shape and four members");

// A network: its shape and its members' indices into the value set.
struct Sit {
    Tvar tvar = Tvar::Jeden;
    std::array<std::uint16_t, kNejviceOdporu> clen{};  // below 2^14; members past PocetOdporu(tvar) are 0

    int Pocet() const { return PocetOdporu(tvar); }
    // The shape and the members in one number, ordered as they are.
    std::uint64_t Klic() const {
        return static_cast<std::uint64_t>(tvar) << 56 | static_cast<std::uint64_t>(clen[0]) << 42 |
               static_cast<std::uint64_t>(clen[1]) << 28 | static_cast<std::uint64_t>(clen[2]) << 14 | clen[3];
    }
    friend bool operator==(const Sit& a, const Sit& b) { return a.Klic() == b.Klic(); }
    friend std::strong_ordering operator<=>(const Sit& a, const Sit& b) { return a.Klic() <=> b.Klic(); }
};

// The same network written canonically: members ascending within each group
// of members, like groups in ascending order (see Tvar).
Sit Kanonicka(Sit sit);

// Whether the set has enough pieces of each value for the network.
bool StaciKusy(const Sit& sit, const SadaHodnot& sada);

// A shape as a tree: a member (its letter's place, 0 = a) or a group.
struct UzelSite {
    char spojeni = 0;  // '+' series, '|' parallel, 0 a member
    int clen = 0;
    std::vector<UzelSite> deti;
};
const UzelSite& StromTvaru(Tvar tvar);

// The exact value scaled by the set's power of ten, value × 10^meritko, as an
// unreduced fraction citatel / jmenovatel (both positive, not in lowest
// terms): the value in units of 10^-meritko ohm. Celek gives it in ohms.
void NezkracenyCelekVMeritku(const Sit& sit, const SadaHodnot& sada, mpz_class& citatel, mpz_class& jmenovatel);

// The exact value in ohms, in lowest terms.
mpq_class Celek(const Sit& sit, const SadaHodnot& sada);

// The formula: values in the letter code, " + " for series, " ‖ " (or " || "
// with `ascii`) for parallel, brackets around inner groups:
// "4k7 + (10k ‖ 22k)".
std::string Vzorec(const Sit& sit, const SadaHodnot& sada, bool ascii = false);

}  // namespace trivalo
