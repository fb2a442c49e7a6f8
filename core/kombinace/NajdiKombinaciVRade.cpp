// SPDX-License-Identifier: GPL-3.0-or-later
#include "NajdiKombinaciVRade.h"

#include "CastiObvodu.h"
#include "Chyby.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace trivalo {

namespace {

using obvod::kDekad;

// A combination's place in the loop order, as one number: i1, i2, i3, d1, d2,
// d3 from the most significant byte down.
std::uint64_t Poradi(const Kombinace& k) {
    const auto bajt = [](int hodnota, int posun) { return static_cast<std::uint64_t>(hodnota) << posun; };
    return bajt(k.IndexR1, 40) | bajt(k.IndexR2, 32) | bajt(k.IndexR3, 24) | bajt(k.DekadaR1, 16) |
           bajt(k.DekadaR2, 8) | bajt(k.DekadaR3, 0);
}

// The values of the resistors that take part: -1 for one that does not; the
// parallel pair in ascending order, so that R1 || R2 is one circuit either way
// round.
struct Obvod {
    std::array<int, 3> hodnoty;
    friend bool operator==(const Obvod&, const Obvod&) = default;
};

struct Kandidat {
    Kombinace kombinace;
    std::uint64_t poradi;
    Obvod obvod;

    Pracovni D() const { return kombinace.Odchylka.Hodnota(); }
    bool PredchaziPred(const Kandidat& jiny) const {
        return D() < jiny.D() || (D() == jiny.D() && poradi < jiny.poradi);
    }
};

// The best distinct circuits found so far, best first.
class Zebricek {
public:
    explicit Zebricek(int pocet) : pocet_(static_cast<std::size_t>(pocet)) { seznam_.reserve(pocet_ + 1); }

    // Whether a combination with this deviation can still enter: below the
    // start value 1 and, once the list is full, no worse than its last entry
    // (an equal deviation may come earlier in the loop order).
    bool MuzeVstoupit(Pracovni D) const {
        if (seznam_.size() < pocet_) return D < 1;
        return D <= seznam_.back().D();
    }

    void Nabidni(const Kandidat& k) {
        if (!(k.D() < 1)) return;
        const auto stejny =
            std::find_if(seznam_.begin(), seznam_.end(), [&](const Kandidat& s) { return s.obvod == k.obvod; });
        if (stejny != seznam_.end()) {
            if (!k.PredchaziPred(*stejny)) return;
            seznam_.erase(stejny);
        } else if (seznam_.size() == pocet_) {
            if (!k.PredchaziPred(seznam_.back())) return;
            seznam_.pop_back();
        }
        const auto misto =
            std::find_if(seznam_.begin(), seznam_.end(), [&](const Kandidat& s) { return k.PredchaziPred(s); });
        seznam_.insert(misto, k);
    }

    std::vector<Kombinace> Vysledek() const {
        std::vector<Kombinace> v;
        v.reserve(seznam_.size());
        for (const Kandidat& k : seznam_) v.push_back(k.kombinace);
        return v;
    }

private:
    std::size_t pocet_;
    std::vector<Kandidat> seznam_;
};

// Progress in thousandths over a known number of equal steps.
class Podil {
public:
    Podil(const PrubehPodilu& prubeh, long long kroku, StrazPresnosti& straz)
        : prubeh_(prubeh), kroku_(kroku), straz_(straz) {}

    void Krok() {
        ++hotovo_;
        if (!prubeh_) return;
        const int promile = static_cast<int>(hotovo_ * kCelyPrubeh / kroku_);
        if (promile > posledni_) {
            posledni_ = promile;
            straz_.Venku([&] { prubeh_(promile); });
        }
    }

private:
    const PrubehPodilu& prubeh_;
    long long kroku_;
    StrazPresnosti& straz_;
    long long hotovo_ = 0;
    int posledni_ = 0;
};

// The search. Every combination's total and deviation are formed exactly as
// the literal loop forms them; what is saved is the visiting. Two facts allow
// it:
//  - for a given parallel part P, the total Uloz(P + R3) never falls as R3
//    rises, so the candidates for R3, sorted by value, split at one place into
//    totals up to G and totals above G;
//  - a stored deviation never falls as the total moves away from G on either
//    side.
// So for each parallel part the candidates for R3 are visited outward from
// the split, on each side only while their deviation can still enter the
// list of the best. Equal deviations are all offered, since a later parallel
// part can come earlier in the loop order (i3 is compared before d1).
class HledaniVRade {
public:
    HledaniVRade(Rada rada, const ZadaniHledani& z, int pocet)
        : z_(z), N_(Popis(rada).pocet), prahNad_(PrvniNadG(z.PozadovanyOdpor)), zebricek_(pocet) {
        // Candidates in ascending order of value: decade by decade, within a
        // decade by series index. A series lies within [1, 10), so the order
        // is strict.
        hodnota_.resize(static_cast<std::size_t>(N_ * kDekad));
        prevracena_.resize(hodnota_.size());
        hodnotaD_.resize(hodnota_.size());
        prevracenaD_.resize(hodnota_.size());
        for (int d = 1; d <= kDekad; ++d)
            for (int i = 1; i <= N_; ++i) {
                const std::size_t k = Misto(i, d);
                hodnota_[k] = OdporRady(rada, i, d);
                prevracena_[k] = 1 / hodnota_[k];
                hodnotaD_[k] = static_cast<double>(hodnota_[k]);
                prevracenaD_[k] = 1 / hodnotaD_[k];
            }
        PostavKose();
    }

    std::vector<Kombinace> Spust(const PrubehPodilu& prubeh, StrazPresnosti& straz) {
        const bool jednaDekada = z_.JednaDekada;
        Podil podil(prubeh, static_cast<long long>(N_) * (N_ + 1) / 2 * kDekad, straz);
        for (int i1 = 1; i1 <= N_; ++i1)
            for (int i2 = i1; i2 <= N_; ++i2) {
                for (int d1 = 1; d1 <= kDekad; ++d1) {
                    if (!JeVyloucen(i1, d1)) {
                        const int prvniD2 = jednaDekada ? d1 : 1;
                        const int posledniD2 = jednaDekada ? d1 : kDekad;
                        for (int d2 = prvniD2; d2 <= posledniD2; ++d2)
                            if (!JeVyloucen(i2, d2)) ParalelniCast(i1, d1, i2, d2);
                    }
                    podil.Krok();
                }
            }
        return zebricek_.Vysledek();
    }

private:
    // The place of candidate (i, d) in the ascending order.
    std::size_t Misto(int i, int d) const { return static_cast<std::size_t>((d - 1) * N_ + (i - 1)); }
    int IndexNa(std::size_t k) const { return static_cast<int>(k % static_cast<std::size_t>(N_)) + 1; }
    int DekadaNa(std::size_t k) const { return static_cast<int>(k / static_cast<std::size_t>(N_)) + 1; }

    bool JeVyloucen(int i, int d) const { return obvod::JeVyloucen(z_, i, d); }

    // The least working value whose store is above G: halfway to the next
    // Real6 value, since a tie goes away from zero.
    static Pracovni PrvniNadG(Real6 G) {
        const double g = G.JakoDouble();
        if (g <= 0) return 0;
        int exponent = 0;
        std::frexp(g, &exponent);  // g = f * 2^exponent, f in [0.5, 1): 40 bits of f are held
        return G.Hodnota() + Pracovni(std::ldexp(1.0, exponent - 41));
    }

    Obvod ObvodZ(int i1, int d1, int i2, int d2, int i3, int d3) const {
        int a = z_.PouzitR1 ? d1 * 128 + i1 : -1;
        int b = z_.PouzitR2 ? d2 * 128 + i2 : -1;
        if (a > b) std::swap(a, b);
        return {{a, b, z_.PouzitR3 ? d3 * 128 + i3 : -1}};
    }

    void Nabidni(int i1, int d1, int i2, int d2, int i3, int d3, Real6 D) {
        Kandidat k{{i1, i2, i3, d1, d2, d3, D}, 0, ObvodZ(i1, d1, i2, d2, i3, d3)};
        k.poradi = Poradi(k.kombinace);
        zebricek_.Nabidni(k);
    }

    void ParalelniCast(int i1, int d1, int i2, int d2) {
        const std::size_t k1 = Misto(i1, d1);
        const std::size_t k2 = Misto(i2, d2);
        // R3 from its candidates: all of them, or those of R1's decade.
        const std::size_t od = z_.JednaDekada ? Misto(1, d1) : 0;
        const std::size_t po = z_.JednaDekada ? Misto(N_, d1) + 1 : hodnota_.size();
        if (z_.PouzitR1 && z_.PouzitR2 && z_.PouzitR3 && ZadnyNeprojde(k1, k2, od, po)) return;

        const Real6 P = z_.PouzitR1 && z_.PouzitR2
                            ? obvod::ParalelniDvojice(prevracena_[k1], prevracena_[k2])
                            : obvod::ParalelniCast(z_.PouzitR1, z_.PouzitR2, hodnota_[k1], hodnota_[k2]);
        const Pracovni p = P.Hodnota();

        if (!z_.PouzitR3) {
            // Every R3 gives the total P: the first one the loop allows.
            const int d3 = z_.JednaDekada ? d1 : 1;
            if (JeVyloucen(1, d3))
                ZkusSoucet(i1, d1, i2, d2, z_.JednaDekada ? 2 : 1, z_.JednaDekada ? d3 : 2, p);
            else
                ZkusSoucet(i1, d1, i2, d2, 1, d3, p);
            return;
        }

        const std::size_t delitko = PrvniNadG(p, od, po);
        for (std::size_t k = delitko; k-- > od;)  // totals up to G, downward
            if (!ZkusSoucet(i1, d1, i2, d2, IndexNa(k), DekadaNa(k), p + hodnota_[k])) break;
        for (std::size_t k = delitko; k < po; ++k)  // totals above G, upward
            if (!ZkusSoucet(i1, d1, i2, d2, IndexNa(k), DekadaNa(k), p + hodnota_[k])) break;
    }

    // Whether every total of the pair (k1, k2) with an R3 from [od, po) is
    // among those known to fail, so that the exact parallel part need not be
    // formed at all. Judged in double precision: the sums there differ from
    // the working sums by less than 2e-12 of their size (the store of P
    // dominates), far within the margin. For any place k, the sums below k
    // are at most the one at k - 1 and those from k on at least the one at k,
    // so two sums decide; the bucket table only makes the verdict likely.
    bool ZadnyNeprojde(std::size_t k1, std::size_t k2, std::size_t od, std::size_t po) const {
        constexpr double kRezerva = 1e-9;
        const double p = 1 / (prevracenaD_[k2] + prevracenaD_[k1]);
        const std::size_t k = std::clamp(PrvniAspon(z_.PozadovanyOdpor.JakoDouble() - p), od, po);
        const double pod = static_cast<double>(neprosloPod_) * (1 - kRezerva);
        const double nad = static_cast<double>(neprosloNad_) * (1 + kRezerva);
        return (k == od || p + hodnotaD_[k - 1] <= pod) && (k == po || p + hodnotaD_[k] >= nad);
    }

    // The first candidate k in [od, po) whose total with P stores above G. The
    // bucket table gives the first candidate at least G - P, nearly always the
    // one; the exact test on the working sum settles it.
    std::size_t PrvniNadG(Pracovni p, std::size_t od, std::size_t po) const {
        std::size_t k = std::clamp(PrvniAspon(static_cast<double>(prahNad_ - p)), od, po);
        while (k > od && p + hodnota_[k - 1] >= prahNad_) --k;
        while (k < po && p + hodnota_[k] < prahNad_) ++k;
        return k;
    }

    // Buckets of 1/128 of an octave over the candidates' range, 1 to 2^24.
    static constexpr int kBityKose = 7;
    static constexpr int kOktav = 24;
    static std::size_t Kos(double x) {  // x from 1 to below 2^24
        return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(x) >> (52 - kBityKose)) -
                                        (std::bit_cast<std::uint64_t>(1.0) >> (52 - kBityKose)));
    }

    void PostavKose() {
        kose_.resize(static_cast<std::size_t>(kOktav) << kBityKose);
        std::size_t k = 0;
        for (std::size_t kos = 0; kos < kose_.size(); ++kos) {
            // The bucket's least value: the double whose leading bits are the bucket's.
            const double zacatek = std::bit_cast<double>(((std::bit_cast<std::uint64_t>(1.0) >> (52 - kBityKose)) + kos)
                                                         << (52 - kBityKose));
            while (k < hodnotaD_.size() && hodnotaD_[k] < zacatek) ++k;
            kose_[kos] = k;
        }
    }

    // The first candidate whose value, as a double, is at least x.
    std::size_t PrvniAspon(double x) const {
        if (!(x >= 1)) return 0;
        if (x >= 0x1p24) return hodnota_.size();
        std::size_t k = kose_[Kos(x)];
        while (k < hodnotaD_.size() && hodnotaD_[k] < x) ++k;
        return k;
    }

    // Offers the combination whose total stores from `soucet`; false when its
    // deviation cannot enter the list, and then no total further from G on
    // the same side can either. Totals known to fail bound each side, so most
    // candidates are turned away on the working sum alone.
    bool ZkusSoucet(int i1, int d1, int i2, int d2, int i3, int d3, Pracovni soucet) {
        if (soucet >= neprosloNad_ || soucet <= neprosloPod_) return false;
        const Real6 T = Real6::Uloz(soucet);
        const Real6 D = obvod::Odchylka(T, z_.PozadovanyOdpor);
        if (!zebricek_.MuzeVstoupit(D.Hodnota())) {
            // The list's bar only rises, so this total and every one beyond it stay out.
            if (T > z_.PozadovanyOdpor)
                neprosloNad_ = std::min(neprosloNad_, T.Hodnota());
            else
                neprosloPod_ = std::max(neprosloPod_, T.Hodnota());
            return false;
        }
        if (!JeVyloucen(i3, d3)) Nabidni(i1, d1, i2, d2, i3, d3, D);
        return true;
    }

    const ZadaniHledani& z_;
    int N_;
    Pracovni prahNad_;
    std::vector<Pracovni> hodnota_;
    std::vector<Pracovni> prevracena_;
    std::vector<double> hodnotaD_, prevracenaD_;  // the same in double precision, for ZadnyNeprojde
    std::vector<std::size_t> kose_;               // bucket -> the first candidate in or above it
    Pracovni neprosloNad_ = kPracovniNekonecno;   // a total above G that failed
    Pracovni neprosloPod_ = -kPracovniNekonecno;  // a total up to G that failed
    Zebricek zebricek_;
};

}  // namespace

std::vector<Kombinace> NejlepsiKombinace(Rada rada, const ZadaniHledani& zadani, int pocet,
                                         const PrubehPodilu& prubeh) {
    if (pocet < 1) throw ChybaRozsahu();
    StrazPresnosti straz;
    return HledaniVRade(rada, zadani, pocet).Spust(prubeh, straz);
}

Kombinace NajdiKombinaciVRade(Rada rada, const ZadaniHledani& zadani, const PrubehPodilu& prubeh) {
    const std::vector<Kombinace> nejlepsi = NejlepsiKombinace(rada, zadani, 1, prubeh);
    if (nejlepsi.empty()) return Kombinace{1, 1, 1, 1, 1, 1, Real6::Uloz(1)};
    return nejlepsi.front();
}

}  // namespace trivalo
