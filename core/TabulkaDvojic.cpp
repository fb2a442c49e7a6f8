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

struct Polozka {
    double odpor;
    std::uint32_t skupina;
};

bool Mensi(const Polozka& p, const Polozka& q) {
    return p.odpor < q.odpor || (p.odpor == q.odpor && p.skupina < q.skupina);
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
    // About eight entries a bucket, were the values spread evenly over their
    // binary exponents.
    const auto exponentu = static_cast<double>((Bity(nejvetsi) >> 52) - (Bity(nejmensi) >> 52) + 1);
    const int bituMantisy =
        std::clamp(static_cast<int>(std::log2(static_cast<double>(pocet) / (8 * exponentu))), 0, 20);
    posun_ = 52 - bituMantisy;
    prvniKlic_ = Bity(nejmensi) >> posun_;
    const std::size_t kosu = static_cast<std::size_t>((Bity(nejvetsi) >> posun_) - prvniKlic_) + 1;
    const auto kos = [&](double x) { return static_cast<std::size_t>((Bity(x) >> posun_) - prvniKlic_); };

    // Sorted in two rounds that each write to few places at a time: the
    // groups into about a thousand coarse buckets, then each coarse bucket
    // into its buckets, each of which is sorted by insertion.
    int hrubyPosun = 0;
    while ((kosu >> hrubyPosun) > 1024) ++hrubyPosun;
    const std::size_t hrubych = (kosu >> hrubyPosun) + 1;
    std::vector<std::size_t> hrube(hrubych + 1, 0);
    ProKazdouDvojici(sada, [&](double x, std::uint32_t) { ++hrube[(kos(x) >> hrubyPosun) + 1]; });
    for (std::size_t h = 0; h < hrubych; ++h) hrube[h + 1] += hrube[h];
    odpor_.resize(pocet);
    skupina_.resize(pocet);
    {
        std::vector<std::size_t> volne(hrube.begin(), hrube.end() - 1);
        ProKazdouDvojici(sada, [&](double x, std::uint32_t skupina) {
            const std::size_t k = volne[kos(x) >> hrubyPosun]++;
            odpor_[k] = x;
            skupina_[k] = skupina;
        });
    }
    zacatky_.assign(kosu + 1, 0);
    std::vector<Polozka> hruby;
    std::vector<std::uint32_t> volne;
    for (std::size_t h = 0; h < hrubych; ++h) {
        const std::size_t prvni = h << hrubyPosun, za = std::min(kosu, (h + 1) << hrubyPosun);
        const std::size_t od = hrube[h], po = hrube[h + 1];
        for (std::size_t k = od; k < po; ++k) ++zacatky_[kos(odpor_[k]) + 1];
        zacatky_[prvni] = static_cast<std::uint32_t>(od);
        for (std::size_t b = prvni; b < za; ++b) zacatky_[b + 1] += zacatky_[b];
        volne.assign(zacatky_.begin() + static_cast<std::ptrdiff_t>(prvni),
                     zacatky_.begin() + static_cast<std::ptrdiff_t>(za));
        hruby.resize(po - od);
        for (std::size_t k = od; k < po; ++k) hruby[volne[kos(odpor_[k]) - prvni]++ - od] = {odpor_[k], skupina_[k]};
        for (std::size_t b = prvni; b < za; ++b) {
            const auto zacatek = hruby.begin() + static_cast<std::ptrdiff_t>(zacatky_[b] - od);
            const auto konec = hruby.begin() + static_cast<std::ptrdiff_t>(zacatky_[b + 1] - od);
            if (konec - zacatek > 32) {
                std::sort(zacatek, konec, Mensi);
            } else if (konec - zacatek > 1) {
                for (auto i = zacatek + 1; i < konec; ++i)
                    for (auto j = i; j > zacatek && Mensi(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
            }
        }
        for (std::size_t k = od; k < po; ++k) {
            odpor_[k] = hruby[k - od].odpor;
            skupina_[k] = hruby[k - od].skupina;
        }
    }
}

std::size_t TabulkaDvojic::Pozice(double y) const {
    if (odpor_.empty() || !(y > odpor_.front())) return 0;
    if (y > odpor_.back()) return odpor_.size();
    const std::size_t b = static_cast<std::size_t>((Bity(y) >> posun_) - prvniKlic_);
    std::size_t k = zacatky_[b];
    const std::size_t po = zacatky_[b + 1];
    while (k < po && odpor_[k] < y) ++k;
    return k;
}

std::size_t TabulkaDvojic::PoziceOd(std::size_t odhad, double y) const {
    // A few steps from the guess; further away the index is quicker.
    constexpr std::size_t kBlizko = 8;
    const std::size_t m = odpor_.size();
    odhad = std::min(odhad, m);
    if (odhad < m && odpor_[odhad] < y) {
        for (std::size_t k = odhad + 1; k <= std::min(m, odhad + kBlizko); ++k)
            if (k == m || !(odpor_[k] < y)) return k;
    } else {
        for (std::size_t k = odhad; k > 0 && odhad - k < kBlizko; --k)
            if (odpor_[k - 1] < y) return k;
        if (odhad < kBlizko) return 0;
    }
    return Pozice(y);
}

}  // namespace trivalo
