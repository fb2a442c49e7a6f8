// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of equal doubles in an ascending sequence: the searches step over a
// run at once where its doubles decide, and look inside it where they do not.
#pragma once

#include <algorithm>
#include <cstddef>

namespace trivalo {

// The first place after k whose value is larger than that at k (m, the
// sequence's length, if there is none); hodnota(i) is the value at place i.
// Doubling steps, then halving: one look for the usual run of one, a few
// dozen for a run of many thousands.
template <class F>
std::size_t KonecBehu(const F& hodnota, std::size_t m, std::size_t k) {
    const double x = hodnota(k);
    std::size_t od = k, krok = 1;  // hodnota(od) == x
    while (od + krok < m && hodnota(od + krok) == x) {
        od += krok;
        krok *= 2;
    }
    std::size_t po = std::min(m, od + krok);  // hodnota(po) > x, or po == m
    while (po - od > 1) {
        const std::size_t s = od + (po - od) / 2;
        if (hodnota(s) == x)
            od = s;
        else
            po = s;
    }
    return po;
}

// The first place of the run that holds place k.
template <class F>
std::size_t ZacatekBehu(const F& hodnota, std::size_t k) {
    const double x = hodnota(k);
    std::size_t po = k, krok = 1;  // hodnota(po) == x
    while (krok <= po && hodnota(po - krok) == x) {
        po -= krok;
        krok *= 2;
    }
    std::size_t od = krok <= po ? po - krok : 0;  // hodnota(od) < x, or od == 0
    if (hodnota(od) == x) return od;
    while (po - od > 1) {
        const std::size_t s = od + (po - od) / 2;
        if (hodnota(s) == x)
            po = s;
        else
            od = s;
    }
    return po;
}

}  // namespace trivalo
