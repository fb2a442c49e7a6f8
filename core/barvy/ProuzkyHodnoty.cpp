// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProuzkyHodnoty.h"

#include "BarevnyKod.h"
#include "Barvy.h"

namespace trivalo {

std::optional<int> BarvaNasobku(int exponent) {
    if (exponent == -1) return barvy::Zlata;
    if (exponent == -2) return barvy::Stribrna;
    if (exponent < 0 || exponent > 9) return std::nullopt;
    // From 0 to 9 the exponent is itself the colour index, black to white.
    return exponent;
}

std::optional<ProuzkyHodnoty> ProuzkyZCislic(const Hodnota& h, int cislic, std::optional<int> tolerance) {
    if (h.vyznam == 0 || h.PocetCislic() > cislic || (cislic != 2 && cislic != 3)) return std::nullopt;
    // 4k7, held as 47, has its leading digit at 10^3: two digits give 47 × 10^2, three give 470 ×
    // 10^1.
    const int nasobek = h.Rad() - (cislic - 1);  // value = digits × 10^nasobek
    const auto barvaNasobku = BarvaNasobku(nasobek);
    if (!barvaNasobku) return std::nullopt;
    std::uint64_t cislice = h.vyznam;
    // Pads to the width the multiplier was computed for: 47 becomes 470.
    for (int n = h.PocetCislic(); n < cislic; ++n) cislice *= 10;
    ProuzkyHodnoty p;
    p.triCislice = cislic == 3;
    // Integer division takes rad from 1 to 0, which ends the loop after the units.
    for (std::uint64_t rad = cislic == 3 ? 100 : 10; rad > 0; rad /= 10)
        p.barvy.push_back(static_cast<int>(cislice / rad % 10));
    p.barvy.push_back(*barvaNasobku);
    if (tolerance) p.barvy.push_back(*tolerance);
    return p;
}

std::optional<ProuzkyHodnoty> ProuzkyOdporu(const Hodnota& h, std::optional<Rada> rada) {
    if (rada) return ProuzkyZCislic(h, Popis(*rada).cislicKodu, BarvaTolerance(*rada));
    // A value of four or more digits asks for three here and so gets no code.
    return ProuzkyZCislic(h, h.PocetCislic() <= 2 ? 2 : 3, std::nullopt);
}

}  // namespace trivalo
