// SPDX-License-Identifier: GPL-3.0-or-later
// Stocks as people keep them, drawn from the fuzzer's bytes, for the targets
// of the network and divider searches; a part of a set of values (a few of
// its values, with their pieces) whose circuits the literal searches can still
// go through when the whole set is too large for them; and the check that the
// best circuits of such a part agree with the best of the whole.
#pragma once

#include "Pomoc.h"
#include "Sit.h"
#include "Zasoba.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trivalo::fuzz {

// 10^n, n from 0 to 19.
std::uint64_t Mocnina(int n);

// A value of 1 to 18 digits whose leading digit's power of ten lies from `od`
// to `po` (of any size: the caller keeps it within the range it wants).
Hodnota HodnotaZBajtu(Bajty& b, int od, int po);

// Most distinct values of a drawn stock: the 400 values of a long drawer
// list and one more value beside them.
inline constexpr std::size_t kNejviceHodnotVelke = 401;

// A stock of up to kNejviceHodnotVelke values from 0R1 to 1G, ascending and
// distinct as the stock reader gives it, built from one to eight runs:
// - a series (E3 to E192) over a span of decades, every value or every n-th;
// - near-duplicates: values of 15 to 18 significant digits a few units of the
//   last digit apart (up to 400 of them);
// - an arithmetic run: a value of up to 8 digits and a step in units of its
//   last digit (15.5, 16, 16.5, ...; 0.100001, 0.100002, ...);
// - one value listed one to four times, each line with its count.
// Each run gives its lines a count: unlimited, 1 to 4, none, or a cycle of
// these. A value on several lines adds up as in the stock reader (unlimited
// if any line is).
std::vector<PolozkaZasoby> ZasobaZBajtu(Bajty& b);

// A stock as text, " 1k 4k7x2 10kx0 ...", for messages.
std::string TextZasoby(const std::vector<PolozkaZasoby>& polozky);

// A part of a set: some of its values with their pieces, and where each one
// is in the whole set (ascending, so that a network of the part written
// canonically is still canonical, and ranks as it did, in the whole set).
struct CastSady {
    SadaHodnot sada;
    std::vector<std::uint16_t> indexy;  // indexy[i]: the whole set's index of the part's value i
};

// The part of `sada` made of the values `povinne` (indices of the whole set)
// and one to five more drawn from the bytes, each anywhere in the set or a
// near neighbour of one already chosen.
CastSady VyberCast(const SadaHodnot& sada, Bajty& b, const std::vector<std::uint16_t>& povinne);

// A network of the part written with the whole set's indices.
Sit DoCele(const Sit& sit, const CastSady& cast);

// Whether a network of the whole set uses only values of the part.
bool JeVCasti(const Sit& sit, const CastSady& cast);

// Whether `cast`, the `k` best of a part of the circuits that the literal
// search lists (rewritten in the whole set's indices), agrees with `vse`, the
// `k` best of all circuits that the fast search lists: a circuit of the part
// that is among the best of all is among the best of the part, and nothing of
// the part ranks before it there that is not among the best of all. So the
// circuits of the part in `vse` are the front of `cast`, in the same order
// and with the same exact values, and every circuit after that front ranks
// after the last of `vse`, which is then full.
template <class N, class VCasti, class Stejne, class Drive>
bool SouhlasiCast(const std::vector<N>& vse, const std::vector<N>& cast, std::size_t k, VCasti vCasti, Stejne stejne,
                  Drive drive) {
    std::size_t j = 0;
    for (const N& n : vse) {
        if (!vCasti(n)) continue;
        if (j == cast.size() || !stejne(n, cast[j])) return false;
        ++j;
    }
    for (; j < cast.size(); ++j)
        if (vse.size() < k || !drive(vse.back(), cast[j])) return false;
    return true;
}

// The same for the single best circuit of a kind (the best of a size, the
// best of one resistor a leg): the whole's ranks no worse than the part's,
// and is the part's where it belongs to the part.
template <class N, class VCasti, class Stejne, class Drive>
bool SouhlasiNejlepsi(const std::optional<N>& vse, const std::optional<N>& cast, VCasti vCasti, Stejne stejne,
                      Drive drive) {
    if (!cast) return !vse || !vCasti(*vse);
    if (!vse) return false;
    return vCasti(*vse) ? stejne(*vse, *cast) : drive(*vse, *cast);
}

}  // namespace trivalo::fuzz
