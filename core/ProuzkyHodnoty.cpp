// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProuzkyHodnoty.h"

namespace trivalo {

namespace {

constexpr int kZlata = 10;     // multiplier 0.1
constexpr int kStribrna = 11;  // multiplier 0.01

}  // namespace

std::optional<ProuzkyHodnoty> ProuzkyZCislic(const Hodnota& h, int cislic, std::optional<int> tolerance) {
    // A value with more significant digits than the bands can show is refused here, never rounded;
    // zero is refused too, having no leading digit.
    if (h.vyznam == 0 || h.PocetCislic() > cislic || (cislic != 2 && cislic != 3)) return std::nullopt;
    const int nasobek = h.Rad() - (cislic - 1);  // value = digits × 10^nasobek
    if (nasobek < -2 || nasobek > 9) return std::nullopt;
    std::uint64_t cislice = h.vyznam;
    // Short values are padded with zeros: vyznam 47 with Rad() 3 and three digits becomes 470 with
    // nasobek 1, so the bands are 4, 7, 0, 1.
    for (int n = h.PocetCislic(); n < cislic; ++n) cislice *= 10;
    ProuzkyHodnoty p;
    p.triCislice = cislic == 3;
    for (std::uint64_t rad = cislic == 3 ? 100 : 10; rad > 0; rad /= 10)
        p.barvy.push_back(static_cast<int>(cislice / rad % 10));
    p.barvy.push_back(nasobek == -1 ? kZlata : nasobek == -2 ? kStribrna : nasobek);
    if (tolerance) p.barvy.push_back(*tolerance);
    return p;
}

std::optional<ProuzkyHodnoty> ProuzkyOdporu(const Hodnota& h, std::optional<RadaE> rada) {
    if (rada) return ProuzkyZCislic(h, Popis(*rada).cislicKodu, Popis(*rada).tolerance);
    // Without a series two digits are used where they suffice, and no tolerance band; four or more
    // digits end as nullopt.
    return ProuzkyZCislic(h, h.PocetCislic() <= 2 ? 2 : 3, std::nullopt);
}

}  // namespace trivalo
