// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabulkaDvojic.h"

#include "Behy.h"
#include "Chyby.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace trivalo {

namespace {

std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }

// Each group of the set once: f(value, skupina).
template <typename F>
void ProKazdouDvojici(const SadaHodnot& sada, Zastaveni& zastaveni, F f) {
    const std::size_t n = sada.Pocet();
    for (std::size_t i = 0; i < n; ++i) {
        zastaveni.Ted();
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

std::size_t TabulkaDvojic::Kos(double x) const {
    const std::uint64_t klic = Bity(x) >> posun_;
    if (klic <= prvniKlic_) return 0;
    return static_cast<std::size_t>(std::min<std::uint64_t>(klic - prvniKlic_, zacatky_.size() - 2));
}

TabulkaDvojic::TabulkaDvojic(const SadaHodnot& sada, std::stop_token stop) {
    if (sada.Pocet() > kNejviceHodnot) throw ChybaRozsahu();
    Zastaveni zastaveni(std::move(stop));
    // The smallest group is the parallel pair of the two smallest values, the
    // largest the series pair of the two largest (each value twice where the
    // set has two pieces): their doubles, formed as below, lay out the
    // buckets. Another parallel pair's double may still lie a unit lower
    // (see Kos).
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
    zacatky_.assign(kosu + 1, 0);
    const auto kos = [this](double x) { return Kos(x); };

    // Sorted in two rounds that each write to few places at a time: the
    // groups into about a thousand coarse buckets, then each coarse bucket
    // into its buckets, each of which is sorted by insertion.
    int hrubyPosun = 0;
    while ((kosu >> hrubyPosun) > 1024) ++hrubyPosun;
    const std::size_t hrubych = (kosu >> hrubyPosun) + 1;
    std::vector<std::size_t> hrube(hrubych + 1, 0);
    ProKazdouDvojici(sada, zastaveni, [&](double x, std::uint32_t) { ++hrube[(kos(x) >> hrubyPosun) + 1]; });
    for (std::size_t h = 0; h < hrubych; ++h) hrube[h + 1] += hrube[h];
    odpor_.resize(pocet);
    skupina_.resize(pocet);
    {
        std::vector<std::size_t> volne(hrube.begin(), hrube.end() - 1);
        ProKazdouDvojici(sada, zastaveni, [&](double x, std::uint32_t skupina) {
            const std::size_t k = volne[kos(x) >> hrubyPosun]++;
            odpor_[k] = x;
            skupina_[k] = skupina;
        });
    }
    std::vector<Polozka> hruby;
    std::vector<std::uint32_t> volne;
    for (std::size_t h = 0; h < hrubych; ++h) {
        zastaveni.Ted();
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

    // Each run of equal doubles by the groups' double-doubles.
    mpz_class meritko;
    mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
    hodnoty_.reserve(n);
    for (const mpz_class& c : sada.cele) hodnoty_.push_back(ZeZlomku(mpq_class(c, meritko)));
    struct Presnejsi {
        Dvojite hodnota;
        std::uint32_t skupina;
    };
    std::vector<Presnejsi> beh;
    for (std::size_t k = 0; k < pocet;) {
        zastaveni.Krok();
        const std::size_t konec = KonecBehu(k);
        if (konec - k > 1) {
            beh.clear();
            for (std::size_t i = k; i < konec; ++i) beh.push_back({Presneji(i), skupina_[i]});
            std::sort(beh.begin(), beh.end(), [&](const Presnejsi& x, const Presnejsi& y) {
                zastaveni.Krok();
                if (x.hodnota.hi != y.hodnota.hi) return x.hodnota.hi < y.hodnota.hi;
                if (x.hodnota.lo != y.hodnota.lo) return x.hodnota.lo < y.hodnota.lo;
                return x.skupina < y.skupina;
            });
            for (std::size_t i = k; i < konec; ++i) skupina_[i] = beh[i - k].skupina;
        }
        k = konec;
    }
}

Dvojite TabulkaDvojic::Presneji(std::size_t k) const {
    const std::uint32_t s = skupina_[k];
    const Dvojite a = hodnoty_[static_cast<std::size_t>(I(s))], b = hodnoty_[static_cast<std::size_t>(J(s))];
    return Paralelne(s) ? a * b / (a + b) : a + b;
}

std::size_t TabulkaDvojic::KonecBehu(std::size_t k) const {
    return trivalo::KonecBehu([this](std::size_t i) { return odpor_[i]; }, odpor_.size(), k);
}

std::size_t TabulkaDvojic::ZacatekBehu(std::size_t k) const {
    return trivalo::ZacatekBehu([this](std::size_t i) { return odpor_[i]; }, k);
}

std::size_t TabulkaDvojic::Pozice(double y) const {
    if (odpor_.empty() || !(y > odpor_.front())) return 0;
    if (y > odpor_.back()) return odpor_.size();
    const std::size_t b = Kos(y);
    // By halving within the bucket: a bucket holds some eight groups where
    // the values spread, but a cluster of near-equal values puts thousands in
    // one.
    const auto zacatek = odpor_.begin() + zacatky_[b], konec = odpor_.begin() + zacatky_[b + 1];
    return static_cast<std::size_t>(std::lower_bound(zacatek, konec, y) - odpor_.begin());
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

SadaSDvojicemi::SadaSDvojicemi(SadaHodnot sada) : sada_(std::move(sada)) {}
SadaSDvojicemi::~SadaSDvojicemi() = default;
SadaSDvojicemi::SadaSDvojicemi(SadaSDvojicemi&&) noexcept = default;
SadaSDvojicemi& SadaSDvojicemi::operator=(SadaSDvojicemi&&) noexcept = default;

const TabulkaDvojic& SadaSDvojicemi::Dvojice(std::stop_token stop) {
    if (!dvojice_) dvojice_ = std::make_unique<TabulkaDvojic>(sada_, std::move(stop));
    return *dvojice_;
}

}  // namespace trivalo
