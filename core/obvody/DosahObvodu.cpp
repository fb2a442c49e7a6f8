// SPDX-License-Identifier: GPL-3.0-or-later
#include "DosahObvodu.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace trivalo {

namespace {

// Up to `kolik` pieces of the set, the smallest first or the largest first.
std::vector<mpq_class> Kusy(const SadaHodnot& sada, std::size_t kolik, bool nejmensi) {
    std::vector<mpq_class> kusy;
    for (std::size_t i = 0; i < sada.Pocet() && kusy.size() < kolik; ++i) {
        const std::size_t j = nejmensi ? i : sada.Pocet() - 1 - i;
        for (int n = 0; n < sada.kusy[j] && kusy.size() < kolik; ++n) kusy.push_back(sada.hodnoty[j].Presne());
    }
    return kusy;
}

mpq_class Soucet(const std::vector<mpq_class>& r) {
    mpq_class s = 0;
    for (const mpq_class& x : r) s += x;
    return s;
}

mpq_class Paralelne(const std::vector<mpq_class>& r) {
    mpq_class vodivost = 0;
    for (const mpq_class& x : r) vodivost += 1 / x;
    return 1 / vodivost;
}

}  // namespace

std::optional<DosahObvodu> DosahSiti(const SadaHodnot& sada, int odporu) {
    const auto n = static_cast<std::size_t>(std::max(odporu, 1));
    const std::vector<mpq_class> nejmensi = Kusy(sada, n, true);
    if (nejmensi.empty()) return std::nullopt;
    // Another resistor in parallel lowers the value, in series raises it.
    return DosahObvodu{Paralelne(nejmensi), Soucet(Kusy(sada, n, false))};
}

std::optional<DosahObvodu> DosahDelicu(const SadaHodnot& sada, int veVetvi) {
    const auto vetev = static_cast<std::size_t>(std::clamp(veVetvi, 1, 2));
    const std::vector<mpq_class> nejmensi = Kusy(sada, 2 * vetev, true);
    if (nejmensi.size() < 2) return std::nullopt;
    // The largest: both legs in series of the largest pieces. The smallest:
    // each leg in parallel of the smallest pieces, split between the legs in
    // every way (each piece in the top leg, the bottom one or neither).
    std::optional<mpq_class> od;
    std::size_t moznosti = 1;
    for (std::size_t i = 0; i < nejmensi.size(); ++i) moznosti *= 3;
    for (std::size_t m = 0; m < moznosti; ++m) {
        std::vector<mpq_class> horni, dolni;
        for (std::size_t i = 0, k = m; i < nejmensi.size(); ++i, k /= 3) {
            if (k % 3 == 1) horni.push_back(nejmensi[i]);
            if (k % 3 == 2) dolni.push_back(nejmensi[i]);
        }
        if (horni.empty() || dolni.empty() || horni.size() > vetev || dolni.size() > vetev) continue;
        const mpq_class celkem = Paralelne(horni) + Paralelne(dolni);
        if (!od || celkem < *od) od = celkem;
    }
    return DosahObvodu{*od, Soucet(Kusy(sada, 2 * vetev, false))};
}

}  // namespace trivalo
