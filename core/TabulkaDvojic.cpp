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
    std::size_t pocet = 0;
    double nejmensi = INFINITY, nejvetsi = 0;
    ProKazdouDvojici(sada, [&](double x, std::uint32_t) {
        ++pocet;
        nejmensi = std::min(nejmensi, x);
        nejvetsi = std::max(nejvetsi, x);
    });
    if (pocet == 0) return;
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
    for (std::size_t b = 0; b < kosu; ++b) {
        const auto od = polozky_.begin() + zacatky_[b], po = polozky_.begin() + zacatky_[b + 1];
        if (po - od > 1) std::sort(od, po, mensi);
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

}  // namespace trivalo
