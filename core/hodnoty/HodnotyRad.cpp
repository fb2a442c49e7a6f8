// SPDX-License-Identifier: GPL-3.0-or-later
#include "HodnotyRad.h"

namespace trivalo {

namespace {

// Checked while compiling: a row out of the enumeration's order stops the build.
constexpr bool VPoradi() {
    for (std::size_t i = 0; i < VsechnyRady().size(); ++i)
        if (static_cast<std::size_t>(VsechnyRady()[i].rada) != i) return false;
    return true;
}
static_assert(VPoradi(), "Popis(rada) finds a series by its place in the table");

}  // namespace

bool JeNazevRady(std::string_view zadany, std::string_view nazev) {
    // The empty test must come first, as zadany[0] and substr(1) need a character. Only the letter
    // may differ in case; spaces are not trimmed.
    return !zadany.empty() && zadany.size() == nazev.size() && (zadany[0] == 'E' || zadany[0] == 'e') &&
           zadany.substr(1) == nazev.substr(1);
}

std::optional<Rada> RadaZNazvu(std::string_view nazev) {
    for (const PopisRady& p : VsechnyRady())
        if (JeNazevRady(nazev, p.nazev)) return p.rada;
    return std::nullopt;
}

Hodnota NejmensiOdpor() { return Hodnota::Z(1, -1); }
Hodnota NejvetsiOdpor() { return Hodnota::Z(1, 9); }

std::vector<Hodnota> HodnotyRady(Rada rada, const Hodnota& od, const Hodnota& po) {
    std::vector<Hodnota> hodnoty;
    // Ends in the wrong order give an empty list, not an error.
    if (po < od) return hodnoty;
    // Significand s of 100..988 at exponent e is s × 10^e: from the decade of
    // `od` to that of `po`.
    for (int exponent = od.Rad() - 2; exponent <= po.Rad() - 2; ++exponent) {
        // From 4700 to 10000 the exponents are 1 and 2. For E12 the first gives 1000 to 8200, the
        // second 10000 to 82000, and the test below keeps 4700, 5600, 6800, 8200 and 10000.
        for (const int vyznam : Popis(rada).vyznamy) {
            // Z turns 470 × 10^1 into 47 × 10^2, the same members as a "4k7" that was read.
            const Hodnota h = Hodnota::Z(static_cast<std::uint64_t>(vyznam), exponent);
            if (od <= h && h <= po) hodnoty.push_back(h);
        }
    }
    return hodnoty;
}

}  // namespace trivalo
