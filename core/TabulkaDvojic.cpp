// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabulkaDvojic.h"

#include "Chyby.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace trivalo {

namespace {

std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }

// Each group of the set once: f(value, skupina).
template <typename F>
void ProKazdouDvojici(const SadaHodnot& sada, F f) {
    const std::size_t n = sada.Pocet();
    for (std::size_t i = 0; i < n; ++i) {
        const double a = sada.priblizne[i];
        for (std::size_t j = sada.kusy[i] >= 2 ? i : i + 1; j < n; ++j) {
            const double b = sada.priblizne[j];
            const auto skupina = static_cast<std::uint32_t>(i | j << 15);
            f(a + b, skupina);
            f(a * b / (a + b), skupina | 1U << 30);
        }
    }
}

}  // namespace

TabulkaDvojic::TabulkaDvojic(const SadaHodnot& sada) {
    if (sada.Pocet() > kNejviceHodnot) throw ChybaRozsahu();
    // The smallest group is the parallel pair of the two smallest values, the
    // largest the series pair of the two largest (each value twice where the
    // set has two pieces), their doubles formed as below.
    const std::size_t n = sada.Pocet();
    const auto& v = sada.priblizne;
    if (n == 0 || (n == 1 && sada.kusy[0] < 2)) return;
    const std::size_t druhaNejmensi = sada.kusy[0] >= 2 ? 0 : 1;
    const std::size_t druhaNejvetsi = sada.kusy[n - 1] >= 2 ? n - 1 : n - 2;
    const double nejmensi = v[0] * v[druhaNejmensi] / (v[0] + v[druhaNejmensi]);
    const double nejvetsi = v[druhaNejvetsi] + v[n - 1];
    const std::size_t pocet = n * (n - 1) + 2 * static_cast<std::size_t>(std::count_if(
                                                    sada.kusy.begin(), sada.kusy.end(), [](int k) { return k >= 2; }));
    // About two entries a bucket, were the values spread evenly over their
    // binary exponents.
    const auto exponentu = static_cast<double>((Bity(nejvetsi) >> 52) - (Bity(nejmensi) >> 52) + 1);
    const int bituMantisy =
        std::clamp(static_cast<int>(std::log2(static_cast<double>(pocet) / (2 * exponentu))), 0, 20);
    posun_ = 52 - bituMantisy;
    prvniKlic_ = Bity(nejmensi) >> posun_;
    const std::size_t kosu = static_cast<std::size_t>((Bity(nejvetsi) >> posun_) - prvniKlic_) + 1;

    zacatky_.assign(kosu + 1, 0);
    ProKazdouDvojici(sada, [&](double x, std::uint32_t) { ++zacatky_[(Bity(x) >> posun_) - prvniKlic_ + 1]; });
    for (std::size_t b = 0; b < kosu; ++b) zacatky_[b + 1] += zacatky_[b];
    polozky_.resize(pocet);
    std::vector<std::uint32_t> volne(zacatky_.begin(), zacatky_.end() - 1);
    ProKazdouDvojici(sada, [&](double x, std::uint32_t skupina) {
        polozky_[volne[(Bity(x) >> posun_) - prvniKlic_]++] = {x, skupina};
    });
    const auto mensi = [](const Polozka& p, const Polozka& q) {
        return p.odpor < q.odpor || (p.odpor == q.odpor && p.skupina < q.skupina);
    };
    // A bucket mostly holds a few entries: those sorted by insertion.
    for (std::size_t b = 0; b < kosu; ++b) {
        const auto od = polozky_.begin() + zacatky_[b], po = polozky_.begin() + zacatky_[b + 1];
        if (po - od > 16) {
            std::sort(od, po, mensi);
        } else if (po - od > 1) {
            for (auto i = od + 1; i < po; ++i)
                for (auto j = i; j > od && mensi(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
        }
    }
}

std::size_t TabulkaDvojic::Pozice(double y) const {
    if (polozky_.empty() || !(y > polozky_.front().odpor)) return 0;
    if (y > polozky_.back().odpor) return polozky_.size();
    const std::size_t b = static_cast<std::size_t>((Bity(y) >> posun_) - prvniKlic_);
    const auto od = polozky_.begin() + zacatky_[b], po = polozky_.begin() + zacatky_[b + 1];
    return static_cast<std::size_t>(
        std::lower_bound(od, po, y, [](const Polozka& p, double v) { return p.odpor < v; }) - polozky_.begin());
}

std::size_t TabulkaDvojic::PoziceOd(std::size_t odhad, double y) const {
    const std::size_t m = polozky_.size();
    const auto pod = [&](std::size_t k) { return polozky_[k].odpor < y; };
    odhad = std::min(odhad, m);
    // The answer lies in [od, po]; steps of 1, 2, 4 ... find such a range.
    std::size_t od = odhad, po = odhad, krok = 1;
    if (odhad < m && pod(odhad)) {
        od = po = odhad + 1;
        while (po < m && pod(po)) {
            od = po + 1;
            po = std::min(m, po + krok);
            krok *= 2;
        }
    } else {
        while (od > 0 && !pod(od - 1)) {
            po = od - 1;
            od = po >= krok ? po - krok : 0;
            krok *= 2;
        }
    }
    return static_cast<std::size_t>(std::lower_bound(polozky_.begin() + static_cast<std::ptrdiff_t>(od),
                                                     polozky_.begin() + static_cast<std::ptrdiff_t>(po), y,
                                                     [](const Polozka& p, double v) { return p.odpor < v; }) -
                                    polozky_.begin());
}

}  // namespace trivalo
