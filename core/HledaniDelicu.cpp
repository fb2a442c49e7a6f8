// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniDelicu.h"

#include "Chyby.h"
#include "ZapisHodnoty.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace trivalo {

namespace {

// The filter's margin, relative to k' + k. A leg's double value comes from at
// most five roundings of positive values, the total from one more, the ratio
// from one more (relative error below 8 × 2^-53), k's from one and the
// difference from one: the double deviation lies within 16 × 2^-53 (k' + k)
// of the exact one. The margin is 2^9 times that; the totals' bounds are
// checked exactly within the same relative margin of a double.
constexpr double kOkraj = 0x1p-40;

constexpr double kNekonecno = std::numeric_limits<double>::infinity();

// The legs of one kind, sorted by value: single values, or groups of two.
class Vetve {
public:
    explicit Vetve(const SadaHodnot& sada) : hodnoty_(&sada.priblizne) {}
    explicit Vetve(const TabulkaDvojic& dvojice) : dvojice_(&dvojice) {}

    std::size_t Velikost() const { return hodnoty_ ? hodnoty_->size() : dvojice_->Velikost(); }
    double Odpor(std::size_t k) const { return hodnoty_ ? (*hodnoty_)[k] : dvojice_->Odpor(k); }

    // The first place whose value is not below y.
    std::size_t Pozice(double y) const {
        if (hodnoty_)
            return static_cast<std::size_t>(std::lower_bound(hodnoty_->begin(), hodnoty_->end(), y) -
                                            hodnoty_->begin());
        return dvojice_->Pozice(y);
    }

    Sit SitNa(std::size_t k) const {
        if (hodnoty_) return {Tvar::Jeden, {static_cast<std::uint16_t>(k), 0, 0, 0}};
        const std::uint32_t s = dvojice_->Skupina(k);
        return {
            TabulkaDvojic::Paralelne(s) ? Tvar::Paralel2 : Tvar::Serie2,
            {static_cast<std::uint16_t>(TabulkaDvojic::I(s)), static_cast<std::uint16_t>(TabulkaDvojic::J(s)), 0, 0}};
    }

private:
    const std::vector<double>* hodnoty_ = nullptr;
    const TabulkaDvojic* dvojice_ = nullptr;
};

// Whether the set has the pieces for both legs together.
bool StaciKusyDelice(const Delic& d, const SadaHodnot& sada) {
    std::array<std::uint16_t, 2 * kNejviceVeVetvi> cleny{};
    int n = 0;
    for (const Sit* s : {&d.horni, &d.dolni})
        for (int i = 0; i < s->Pocet(); ++i)
            cleny[static_cast<std::size_t>(n++)] = s->clen[static_cast<std::size_t>(i)];
    for (int i = 0; i < n; ++i) {
        int stejnych = 0;
        for (int j = 0; j < n; ++j)
            stejnych += cleny[static_cast<std::size_t>(j)] == cleny[static_cast<std::size_t>(i)];
        if (stejnych > sada.kusy[cleny[static_cast<std::size_t>(i)]]) return false;
    }
    return true;
}

// A divider in the exact ranking: |k' − k| = citatel / (jmenovatel × k's
// denominator), its sign, its double deviation for quick comparisons.
struct Presny {
    Delic delic;
    mpz_class horniC, horniJ, dolniC, dolniJ;  // the legs in units of 10^-meritko ohm
    mpz_class citatel, jmenovatel;
    int znamenko = 0;
    double odchylka = 0;
};

class Pruchod {
public:
    Pruchod(const SadaHodnot& sada, const ZadaniDelice& z)
        : sada_(sada), nejlepsich_(static_cast<std::size_t>(z.nejlepsich)) {
        k_ = PriblizneCislo(z.pomer);
        kc_ = z.pomer.get_num();
        kj_ = z.pomer.get_den();
        mpz_class meritko;
        mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
        // Bounds in units of 10^-meritko ohm.
        const mpq_class od = z.celkemOd * meritko, po = z.celkemDo * meritko;
        odC_ = od.get_num();
        odJ_ = od.get_den();
        poC_ = po.get_num();
        poJ_ = po.get_den();
        od_ = PriblizneCislo(z.celkemOd);
        po_ = PriblizneCislo(z.celkemDo);
        omezene_ = std::any_of(sada.kusy.begin(), sada.kusy.end(), [](int k) { return k < 2 * kNejviceVeVetvi; });
    }

    double K() const { return k_; }
    double Od() const { return od_; }
    double Po() const { return po_; }
    double Mez() const { return mez_; }

    // Whether a divider of this double ratio surely cannot enter the list.
    bool Odmitni(double r) const { return std::fabs(r - k_) - kOkraj * (r + k_) > mez_; }

    // Walks the top legs from place `zacatek` up and from zacatek - 1 down
    // for the bottom leg b; each side stops at a divider that cannot enter
    // the list and lies beyond the request on that side, or at the end of
    // the window of totals.
    void Projdi(const Vetve& horni, const Vetve& dolni, std::size_t kDolni, double b) {
        const std::size_t m = horni.Velikost();
        const double spodniT = od_ * (1 - kOkraj) - b, horniT = po_ * (1 + kOkraj) - b;
        if (!(horniT > 0)) return;
        // The ideal top leg b (1 − k) / k, within the window.
        const double celkem = b / k_;
        std::size_t zacatek;
        if (celkem > po_)
            zacatek = horni.Pozice(horniT);
        else if (celkem < od_)
            zacatek = horni.Pozice(spodniT);
        else
            zacatek = horni.Pozice(celkem - b);
        for (std::size_t k = zacatek; k < m; ++k) {
            const double t = horni.Odpor(k);
            if (t > horniT) break;
            const double r = b / (t + b);
            if (!Odmitni(r))
                Zvaz(horni, k, dolni, kDolni, t, b, r);
            else if (r <= k_)
                break;
        }
        for (std::size_t k = std::min(zacatek, m); k-- > 0;) {
            const double t = horni.Odpor(k);
            if (t < spodniT) break;
            const double r = b / (t + b);
            if (!Odmitni(r))
                Zvaz(horni, k, dolni, kDolni, t, b, r);
            else if (r >= k_)
                break;
        }
    }

    // The best dividers, ranked exactly.
    std::vector<NalezenyDelic> Nalezene() {
        std::vector<Kandidat> kandidati;
        for (const Kandidat& k : kandidati_)
            if (!(k.spodni > mez_)) kandidati.push_back(k);
        std::sort(kandidati.begin(), kandidati.end(),
                  [](const Kandidat& a, const Kandidat& b) { return a.odchylka < b.odchylka; });
        std::vector<Presny> nejlepsi;  // in order
        for (const Kandidat& k : kandidati) {
            // The candidates come by double deviation: once one lies beyond
            // the K-th by more than both margins (k' is below 1), so do the rest.
            if (nejlepsi.size() == nejlepsich_ &&
                k.odchylka - kOkraj * (1 + k_) > nejlepsi.back().odchylka + kOkraj * (1 + k_))
                break;
            Presny p = Vyhodnot(k);
            if (nejlepsi.size() == nejlepsich_ && !Pred(p, nejlepsi.back())) continue;
            auto kam = nejlepsi.begin();
            while (kam != nejlepsi.end() && !Pred(p, *kam)) ++kam;
            nejlepsi.insert(kam, std::move(p));
            if (nejlepsi.size() > nejlepsich_) nejlepsi.pop_back();
        }
        std::vector<NalezenyDelic> nalezene;
        mpz_class meritko;
        mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada_.meritko));
        for (const Presny& p : nejlepsi) {
            NalezenyDelic n;
            n.delic = p.delic;
            n.horni = mpq_class(p.horniC, p.horniJ * meritko);
            n.horni.canonicalize();
            n.dolni = mpq_class(p.dolniC, p.dolniJ * meritko);
            n.dolni.canonicalize();
            n.pomer = n.dolni / (n.horni + n.dolni);
            n.odchylka = mpq_class(p.znamenko < 0 ? mpz_class(-p.citatel) : p.citatel, p.jmenovatel * kj_);
            n.odchylka.canonicalize();
            nalezene.push_back(std::move(n));
        }
        return nalezene;
    }

private:
    struct Kandidat {
        double spodni;    // the double deviation less the margin
        double odchylka;  // the double deviation
        Delic delic;
    };

    // A divider whose double ratio passed the filter.
    void Zvaz(const Vetve& horni, std::size_t kHorni, const Vetve& dolni, std::size_t kDolni, double t, double b,
              double r) {
        const Delic d{horni.SitNa(kHorni), dolni.SitNa(kDolni)};
        if (omezene_ && !StaciKusyDelice(d, sada_)) return;
        if (!VMezich(d, t + b)) return;
        const double odchylka = std::fabs(r - k_);
        kandidati_.push_back({odchylka - kOkraj * (r + k_), odchylka, d});
        if (nejlepsi_.size() < nejlepsich_) {
            nejlepsi_.push_back(odchylka);
            std::push_heap(nejlepsi_.begin(), nejlepsi_.end());
        } else if (odchylka < nejlepsi_.front()) {
            std::pop_heap(nejlepsi_.begin(), nejlepsi_.end());
            nejlepsi_.back() = odchylka;
            std::push_heap(nejlepsi_.begin(), nejlepsi_.end());
        }
        if (nejlepsi_.size() == nejlepsich_) {
            // The exact deviations of the K lie within the margin of their doubles.
            const double d0 = nejlepsi_.front();
            mez_ = d0 + 2 * kOkraj * (2 * k_ + d0);
        }
    }

    // Whether the total lies within the bounds: by its double where it is
    // surely inside, exactly near a bound.
    bool VMezich(const Delic& d, double celkem) {
        if (celkem < od_ * (1 - kOkraj) || celkem > po_ * (1 + kOkraj)) return false;
        if (celkem > od_ * (1 + kOkraj) && celkem < po_ * (1 - kOkraj)) return true;
        PresnyCelek(d.horni, sada_, tc_, tj_);
        PresnyCelek(d.dolni, sada_, bc_, bj_);
        // T + B = (tc bj + bc tj) / (tj bj)
        x_ = tc_ * bj_ + bc_ * tj_;
        y_ = tj_ * bj_;
        return cmp(x_ * odJ_, odC_ * y_) >= 0 && cmp(x_ * poJ_, poC_ * y_) <= 0;
    }

    Presny Vyhodnot(const Kandidat& k) {
        Presny p;
        p.delic = k.delic;
        p.odchylka = k.odchylka;
        PresnyCelek(k.delic.horni, sada_, p.horniC, p.horniJ);
        PresnyCelek(k.delic.dolni, sada_, p.dolniC, p.dolniJ);
        // k' = B / (T + B) = bc tj / (tc bj + bc tj) = rc / rj;
        // k' − k = (rc kj − kc rj) / (rj kj)
        x_ = p.dolniC * p.horniJ;
        y_ = p.horniC * p.dolniJ + x_;
        p.citatel = x_ * kj_ - kc_ * y_;
        p.znamenko = sgn(p.citatel);
        mpz_abs(p.citatel.get_mpz_t(), p.citatel.get_mpz_t());
        p.jmenovatel = y_;
        return p;
    }

    bool Pred(const Presny& a, const Presny& b) {
        x_ = a.citatel * b.jmenovatel;
        y_ = b.citatel * a.jmenovatel;
        const int c = cmp(x_, y_);
        if (c != 0) return c < 0;
        if (a.delic.Pocet() != b.delic.Pocet()) return a.delic.Pocet() < b.delic.Pocet();
        if (a.znamenko != b.znamenko) return a.znamenko < b.znamenko;
        if (a.delic.horni != b.delic.horni) return a.delic.horni < b.delic.horni;
        return a.delic.dolni < b.delic.dolni;
    }

    const SadaHodnot& sada_;
    std::size_t nejlepsich_;
    bool omezene_ = true;
    double k_, od_, po_;
    mpz_class kc_, kj_, odC_, odJ_, poC_, poJ_;
    std::vector<double> nejlepsi_;  // a heap of the K best double deviations, the largest on top
    std::vector<Kandidat> kandidati_;
    double mez_ = kNekonecno;
    mpz_class tc_, tj_, bc_, bj_, x_, y_;
};

// Every bottom leg of a kind against every top leg of the kinds given. The
// bottom legs go from the place of the middle of the bounds' totals upwards,
// then downwards, each way until no divider with the leg can enter: a bottom
// leg b gives ratios from b / Rmax to b / Rmin.
void Hledej(Pruchod& p, const Vetve& dolni, const std::vector<Vetve>& horni) {
    const double k = p.K(), od = p.Od(), po = p.Po();
    const std::size_t n = dolni.Velikost();
    const std::size_t stred = std::min(n, dolni.Pozice(k * std::sqrt(od * po)));
    for (std::size_t i = stred; i < n; ++i) {
        const double b = dolni.Odpor(i);
        if (b > po * (1 + kOkraj)) break;
        const double nejmensi = b / (po * (1 + kOkraj));
        if (nejmensi - k - kOkraj * (nejmensi + k) > p.Mez()) break;
        for (const Vetve& h : horni) p.Projdi(h, dolni, i, b);
    }
    for (std::size_t i = stred; i-- > 0;) {
        const double b = dolni.Odpor(i);
        const double nejvetsi = b / (od * (1 - kOkraj));
        if (k - nejvetsi - kOkraj * (nejvetsi + k) > p.Mez()) break;
        for (const Vetve& h : horni) p.Projdi(h, dolni, i, b);
    }
}

std::vector<NalezenyDelic> Najdi(const SadaHodnot& sada, const TabulkaDvojic* dvojice, const ZadaniDelice& z) {
    Pruchod p(sada, z);
    std::vector<Vetve> vetve{Vetve(sada)};
    if (z.veVetvi >= 2) vetve.emplace_back(*dvojice);
    for (const Vetve& dolni : vetve) Hledej(p, dolni, vetve);
    return p.Nalezene();
}

}  // namespace

bool JeLepsi(const NalezenyDelic& a, const NalezenyDelic& b) {
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    if (a.delic.horni != b.delic.horni) return a.delic.horni < b.delic.horni;
    return a.delic.dolni < b.delic.dolni;
}

VysledekDelicu NajdiDelic(const SadaHodnot& sada, const TabulkaDvojic* dvojice, const ZadaniDelice& zadani) {
    if (zadani.veVetvi < 1 || zadani.veVetvi > kNejviceVeVetvi || zadani.nejlepsich < 1 ||
        zadani.nejlepsich > kNejviceNejlepsich || sgn(zadani.pomer) <= 0 || cmp(zadani.pomer, 1) >= 0 ||
        sgn(zadani.celkemOd) <= 0 || cmp(zadani.celkemOd, zadani.celkemDo) > 0 || (zadani.veVetvi >= 2 && !dvojice))
        throw ChybaRozsahu();
    VysledekDelicu v;
    v.nejlepsi = Najdi(sada, dvojice, zadani);
    if (zadani.veVetvi == 1) {
        if (!v.nejlepsi.empty()) v.nejlepsiJedenVeVetvi = v.nejlepsi.front();
    } else {
        ZadaniDelice jeden = zadani;
        jeden.veVetvi = 1;
        jeden.nejlepsich = 1;
        std::vector<NalezenyDelic> nejlepsi = Najdi(sada, nullptr, jeden);
        if (!nejlepsi.empty()) v.nejlepsiJedenVeVetvi = std::move(nejlepsi.front());
    }
    return v;
}

VysledekDelicu NajdiDelic(HledaniSiti& hledani, const ZadaniDelice& zadani) {
    return NajdiDelic(hledani.Sada(), zadani.veVetvi >= 2 ? &hledani.Dvojice() : nullptr, zadani);
}

}  // namespace trivalo
