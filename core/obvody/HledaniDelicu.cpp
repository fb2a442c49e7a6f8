// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniDelicu.h"

#include "Chyby.h"
#include "Dvojite.h"
#include "RadaClenu.h"
#include "Slova.h"
#include "Zaokrouhleni.h"
#include "ZapisHodnoty.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace trivalo {

namespace {

// The filter's margin, relative to r + k (r the double ratio, k the
// request's double), with u = 2^-53 the unit roundoff; second-order terms
// are folded into the rounded-up counts.
// - A single value's double is the one nearest it: error below 1 u. A pair
//   of TabulkaDvojic is formed from the members' doubles: a + b, one more
//   rounding, below 2 u; a b / (a + b), where each member's error counts
//   twice (in the product and in the sum): 2 u for the members in a b, 1 u
//   for its rounding, 1 u for the members in a + b, 1 u for its rounding,
//   1 u for the quotient: below 6 u, say 7 u.
// - t + b, a sum of positive values of errors below 7 u, and its rounding:
//   below 8 u. r = b / (t + b): 7 u from b, 8 u from the total, 1 u for the
//   quotient: below 16 u, say 17 u of the exact ratio k'.
// - The request's double: below 1 u of k. The difference |r − k|, rounded:
//   1 u of |r − k| <= r + k.
// - So the double deviation lies within 17 u k' + u k + u (r + k), below
//   19 u (r + k), of the exact |k' − k|.
// The margin is 2^-46 = 128 u, over six times that bound, which also covers
// the roundings of the filter's own comparisons. The totals' bounds are
// checked by their doubles within the same relative margin (a total's double
// is within 8 u of the exact one), and exactly where a double is nearer.
constexpr double kOkrajFiltru = 0x1p-46;

constexpr double kNekonecno = std::numeric_limits<double>::infinity();

// A double not below c / j (c >= 0, j > 0).
double NejmeneJako(const mpz_class& c, const mpz_class& j) {
    if (sgn(c) == 0) return 0;
    long ec = 0, ej = 0;
    // Each is truncated: c < mc (1 + 2^-52) 2^ec, j >= mj 2^ej, mc and mj in
    // [1/2, 1); the quotient's and the factor's roundings lose 2 u more.
    const double mc = mpz_get_d_2exp(&ec, c.get_mpz_t()), mj = mpz_get_d_2exp(&ej, j.get_mpz_t());
    if (ec - ej > 1000) return kNekonecno;
    if (ec - ej < -1000) return 0x1p-990;
    return std::ldexp(mc / mj * (1 + 0x1p-48), static_cast<int>(ec - ej));
}

// The second filter: double-doubles (Dvojite.h), for the dividers that pass
// the double filter. Its error-free steps need every operation rounded on its
// own: this file is compiled with -ffp-contract=off (CMakeLists.txt), and
// clang is told so here as well.
//
// The bound, in Dvojite.h's units of v = 2^-106 (a positive quantity "of k
// units" is its exact value times 1 + θ, |θ| <= k v (1 + 2^-40)), all of them
// positive until the deviation's subtraction:
// - A value of the set, the request k and 10^meritko (ZeZlomku): 4 units.
// - A leg: one value 4; a + b 4 + 3 = 7; a ‖ b = a b / (a + b) 4 + 31 = 35.
//   The total T + B: 35 + 3 = 38. The ratio B / (T + B), a quotient of
//   operands of 35 and 38 units: 35 + 38 + 20 = 93 units of the exact k'.
// - The deviation r~ − k~: the subtraction errs by below 3.01 v (|r~| + |k~|)
//   for any signs, so with its operands' errors it lies within
//   97 v (k' + k) of k' − k, within 98 v (r + k) with r the double ratio
//   (within 17 u of k', see kOkrajFiltru).
// - The K-th's exact deviation D is held as a double-double D~ not below it
//   (ZeZlomku rounding up); the difference |r~ − k~| − D~ errs by below
//   3.01 v (|r~ − k~| + D~), below 6.1 v (r + k) where it is positive, and its
//   hi by 1 u of itself.
// So when the difference's hi is above kOkrajFiltruDva (r + k), with the
// margin 2^-90 = 2^16 v, over 600 times the 105 v (r + k) of those errors,
// the exact deviation is above D~ >= D: the divider ranks after the K-th and
// K others, and dropping it leaves the result that of the literal search. A
// divider within the margin is decided exactly. The bound needs no overflow
// or underflow: the filter is used only where the set's whole numbers have at
// most kBituDva bits (products below 2^800, Dekker's split below 2^996) and
// k is above 2^-600 (every remainder far above the smallest double; a
// deviation rounded up by ZeZlomku is off by at most 2^-1074 more, far below
// the margin).
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

constexpr double kOkrajFiltruDva = 0x1p-90;
constexpr std::size_t kBituDva = 400;

// Most groups of two whose double-doubles a search keeps (16 bytes each).
constexpr std::size_t kSkupinDva = std::size_t{1} << 20;

// A positive whole number as a double-double: within 4 units.
Dvojite ZCelych(const mpz_class& c) { return ZeZlomku(mpq_class(c)); }

// Whether the set has the pieces for both legs together.
bool StaciKusyDelice(const Delic& d, const SadaHodnot& sada) {
    std::array<std::uint16_t, 2 * kNejviceVeVetvi> cleny{};
    int n = 0;
    for (const Sit* s : {&d.horni, &d.dolni})
        for (int i = 0; i < (s->tvar == Tvar::Jeden ? 1 : 2); ++i)
            cleny[static_cast<std::size_t>(n++)] = s->clen[static_cast<std::size_t>(i)];
    for (int i = 0; i < n; ++i) {
        int stejnych = 0;
        for (int j = 0; j < n; ++j)
            stejnych += cleny[static_cast<std::size_t>(j)] == cleny[static_cast<std::size_t>(i)];
        if (stejnych > sada.kusy[cleny[static_cast<std::size_t>(i)]]) return false;
    }
    return true;
}

// The walk over the legs with the list of the best. C is the exact whole
// number type: Slova where the set's sizes allow it, mpz_class beyond.
//
// The list: every divider that passes the filter is ranked exactly at once,
// unless its double-double deviation is surely above the K-th's (ZaKtym,
// once K are kept; the walk over the top legs stops likewise, DalZaKtym).
// Exact hits (k' = k) are kept apart, the best K of them (nuly_); the rest
// go to kandidati_, which holds at most `kapacita` dividers: when it is
// full, the best K are kept by the exact ranking and the K-th of them
// becomes the threshold (prah_) that a later divider must rank before to
// enter, and the filter's bound mez_ is tightened to a double not below the
// threshold's exact deviation. A divider dropped ranks after K others, so
// the result is the same as with every divider kept.
template <typename C>
class PruchodDelicu {
public:
    PruchodDelicu(const SadaHodnot& sada, const ZadaniDelice& z, std::size_t kapacita, std::stop_token stop)
        : sada_(sada),
          nejlepsich_(static_cast<std::size_t>(z.nejlepsich)),
          kapacita_(std::max(kapacita, nejlepsich_)),
          nejlepsi_(nejlepsich_),
          zastaveni_(std::move(stop)) {
        k_ = PriblizneCislo(z.pomer);
        kc_ = ZMpz<C>(z.pomer.get_num());
        kj_ = ZMpz<C>(z.pomer.get_den());
        kjMpz_ = z.pomer.get_den();
        jedna_ = ZMpz<C>(mpz_class(1));
        for (const mpz_class& c : sada.cele) cele_.push_back(ZMpz<C>(c));
        mpz_class meritko;
        mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
        // Bounds in units of 10^-meritko ohm.
        const mpq_class od = z.celkemOd * meritko, po = z.celkemDo * meritko;
        odC_ = ZMpz<C>(od.get_num());
        odJ_ = ZMpz<C>(od.get_den());
        poC_ = ZMpz<C>(po.get_num());
        poJ_ = ZMpz<C>(po.get_den());
        od_ = PriblizneCislo(z.celkemOd);
        po_ = PriblizneCislo(z.celkemDo);
        omezene_ = std::any_of(sada.kusy.begin(), sada.kusy.end(), [](int k) { return k < 2 * kNejviceVeVetvi; });
        const bool maleHodnoty = std::all_of(sada.cele.begin(), sada.cele.end(), [](const mpz_class& c) {
            return sgn(c) > 0 && mpz_sizeinbase(c.get_mpz_t(), 2) <= kBituDva;
        });
        if (maleHodnoty && mpz_sizeinbase(meritko.get_mpz_t(), 2) <= kBituDva && k_ > 0x1p-600) {
            dva_ = true;
            for (const mpz_class& c : sada.cele) celeDva_.push_back(ZCelych(c));
            kDva_ = ZeZlomku(z.pomer);
            meritkoDva_ = ZCelych(meritko);
        }
        kandidati_.reserve(kapacita_ + 1);
    }

    double K() const { return k_; }
    double Od() const { return od_; }
    double Po() const { return po_; }
    double Mez() const { return mez_; }
    void Krok() { zastaveni_.Krok(); }

    // Whether a divider of this double ratio surely cannot enter the list.
    bool Odmitni(double r) const { return std::fabs(r - k_) - kOkrajFiltru * (r + k_) > mez_; }

    // Walks the top legs from place `zacatek` up and from zacatek - 1 down
    // for the bottom leg b; each side stops at a divider that cannot enter
    // the list and lies beyond the request on that side, or at the end of
    // the window of totals. The top legs of a run of equal doubles give the
    // same double ratio: a run the filter rejects is stepped over at once,
    // and one it passes is walked by the legs' double-doubles (ProjdiBeh).
    void Projdi(const RadaClenu& horni, const RadaClenu& dolni, std::size_t kDolni, double b) {
        const std::size_t m = horni.Velikost();
        const double spodniT = od_ * (1 - kOkrajFiltru) - b, horniT = po_ * (1 + kOkrajFiltru) - b;
        zastaveni_.Krok();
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
        // zacatek begins a run (Pozice gives a run's first place), so each
        // run lies wholly on one side.
        for (std::size_t k = zacatek; k < m;) {
            zastaveni_.Krok();
            const double t = horni.Odpor(k);
            if (t > horniT) break;
            const double r = b / (t + b);
            const std::size_t konec = horni.KonecBehu(k);
            if (Odmitni(r)) {
                if (r <= k_) break;
                k = konec;
                continue;
            }
            if (konec - k > 1 && dva_)
                ProjdiBeh(horni, k, konec, dolni, kDolni, b);
            else
                for (std::size_t i = k; i < konec; ++i) Zvaz(horni, i, dolni, kDolni, t, b, r);
            if (r <= k_ && DalZaKtym(dolni, kDolni, t * (1 - 0x1p-49), r, false)) break;
            k = konec;
        }
        for (std::size_t k = std::min(zacatek, m); k-- > 0;) {
            zastaveni_.Krok();
            const double t = horni.Odpor(k);
            if (t < spodniT) break;
            const double r = b / (t + b);
            const std::size_t prvni = horni.ZacatekBehu(k);
            if (Odmitni(r)) {
                if (r >= k_) break;
                k = prvni;
                continue;
            }
            if (k + 1 - prvni > 1 && dva_)
                ProjdiBeh(horni, prvni, k + 1, dolni, kDolni, b);
            else
                for (std::size_t i = k + 1; i-- > prvni;) Zvaz(horni, i, dolni, kDolni, t, b, r);
            if (r >= k_ && DalZaKtym(dolni, kDolni, t * (1 + 0x1p-49), r, true)) break;
            k = prvni;
        }
    }

    // The best dividers, ranked exactly.
    std::vector<NalezenyDelic> Nalezene() {
        zastaveni_.Ted();
        std::sort(kandidati_.begin(), kandidati_.end(), [this](const PresnyDelic& a, const PresnyDelic& b) {
            zastaveni_.Krok();
            return Pred(a, b);
        });
        std::vector<NalezenyDelic> nalezene;
        mpz_class meritko;
        mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada_.meritko));
        const auto pridej = [&](const Delic& d, const C& citatel, const C& jmenovatel, int znamenko) {
            NalezenyDelic n;
            n.delic = d;
            Vetev(d.horni, tc_, tj_);
            Vetev(d.dolni, bc_, bj_);
            n.horni = mpq_class(Mpz(tc_), Mpz(tj_) * meritko);
            n.horni.canonicalize();
            n.dolni = mpq_class(Mpz(bc_), Mpz(bj_) * meritko);
            n.dolni.canonicalize();
            n.pomer = n.dolni / (n.horni + n.dolni);
            const mpz_class c = Mpz(citatel);
            n.odchylka = mpq_class(znamenko < 0 ? mpz_class(-c) : c, Mpz(jmenovatel) * kjMpz_);
            n.odchylka.canonicalize();
            nalezene.push_back(std::move(n));
        };
        for (const Delic& d : nuly_) pridej(d, C(), jedna_, 0);
        for (const PresnyDelic& p : kandidati_) {
            if (nalezene.size() == nejlepsich_) break;
            pridej(p.delic, p.citatel, p.jmenovatel, p.znamenko);
        }
        return nalezene;
    }

private:
    // A divider in the exact ranking: |k' − k| = citatel / (jmenovatel kj),
    // its sign, its double deviation.
    struct PresnyDelic {
        Delic delic;
        C citatel, jmenovatel;
        int znamenko = 0;
    };

    // A divider whose double ratio passed the filter.
    void Zvaz(const RadaClenu& horni, std::size_t kHorni, const RadaClenu& dolni, std::size_t kDolni, double t,
              double b, double r) {
        const Delic d{horni.SitNa(kHorni), dolni.SitNa(kDolni)};
        const double odchylka = std::fabs(r - k_);
        const bool moznaPresny = odchylka <= kOkrajFiltru * (r + k_);
        // Once K dividers hit the ratio exactly, only an exact one that
        // ranks before one of them can enter.
        if (moznaPresny && nuly_.size() == nejlepsich_ && !PredBezOdchylky(d, nuly_.back())) return;
        if (omezene_ && !StaciKusyDelice(d, sada_)) return;
        if (!VMezich(d, t + b)) return;
        if (ZaKtym(horni, kHorni, dolni, kDolni, r)) return;
        PresnyDelic p = Vyhodnot(d);
        if (p.znamenko == 0) {
            nuly_.insert(std::upper_bound(nuly_.begin(), nuly_.end(), d, PredBezOdchylky), d);
            if (nuly_.size() > nejlepsich_) nuly_.pop_back();
            if (nuly_.size() == nejlepsich_) {
                mez_ = 0;  // only exact hits can enter now
                if (dva_) mezDva_ = Dvojite{};
            }
            return;
        }
        if (nuly_.size() == nejlepsich_) return;
        if (prah_ && !Pred(p, *prah_)) return;
        kandidati_.push_back(std::move(p));
        if (!nejlepsi_.Plny() || odchylka < nejlepsi_.Nejvetsi()) nejlepsi_.Vloz(odchylka);
        if (nejlepsi_.Plny()) {
            // The exact deviations of the K lie within the margin of their
            // doubles (r + k <= 2 k + d0).
            const double d0 = nejlepsi_.Nejvetsi();
            mez_ = std::min(mez_, d0 + 2 * kOkrajFiltru * (2 * k_ + d0));
        }
        if (kandidati_.size() > kapacita_) Zhustni();
    }

    // Keeps the best K candidates; the K-th becomes the threshold.
    void Zhustni() {
        zastaveni_.Ted();
        const auto kTy = kandidati_.begin() + static_cast<std::ptrdiff_t>(nejlepsich_ - 1);
        std::nth_element(kandidati_.begin(), kTy, kandidati_.end(), [this](const PresnyDelic& a, const PresnyDelic& b) {
            zastaveni_.Krok();
            return Pred(a, b);
        });
        kandidati_.resize(nejlepsich_);
        prah_ = kandidati_.back();
        const mpz_class citatel = Mpz(prah_->citatel), jmenovatel = Mpz(prah_->jmenovatel) * kjMpz_;
        mez_ = std::min(mez_, NejmeneJako(citatel, jmenovatel));
        if (dva_) {
            mpq_class d(citatel, jmenovatel);
            d.canonicalize();
            mezDva_ = ZeZlomku(d, true);
        }
    }

    // A leg's value in double-double, from its members' (see kOkrajFiltruDva).
    Dvojite VetevDva(const Sit& s) const {
        const Dvojite a = celeDva_[s.clen[0]];
        switch (s.tvar) {
            case Tvar::Jeden: return a;
            case Tvar::Serie2: return a + celeDva_[s.clen[1]];
            default: {  // Paralel2
                const Dvojite b = celeDva_[s.clen[1]];
                return a * b / (a + b);
            }
        }
    }

    // Whether the divider's exact deviation is surely above the K-th's, by
    // its double-double deviation (r the double ratio; see kOkrajFiltruDva).
    bool ZaKtym(const RadaClenu& horni, std::size_t kHorni, const RadaClenu& dolni, std::size_t kDolni, double r) {
        if (!mezDva_) return false;
        const Dvojite b = DolniDva(dolni, kDolni);
        Dvojite odchylka = b / (HorniDva(horni, kHorni) + b) + -kDva_;
        if (odchylka.hi < 0) odchylka = -odchylka;
        return (odchylka + -*mezDva_).hi > kOkrajFiltruDva * (r + k_);
    }

    // Whether every divider of the bottom leg whose top leg's exact value is
    // at least t (`nad`: at most t) surely lies beyond the request on that
    // side, its exact deviation above the K-th's. A top leg of the walk
    // further on has a double not below (above) the present one's, and its
    // exact value lies within 7 u of its double (see kOkrajFiltru): t is the
    // present double moved by 2^-49 = 16 u. t 10^meritko in double-double
    // is within 4 + 8 = 12 units of 2^-106 (a value and a product; far below
    // the 9 u left over, and below a leg's 35); the bound of kOkrajFiltruDva
    // holds as it stands (r, the present double ratio, is within 16 u of the
    // one at t).
    bool DalZaKtym(const RadaClenu& dolni, std::size_t kDolni, double t, double r, bool nad) {
        if (!mezDva_) return false;
        return DalZaKtymDva(dolni, kDolni, meritkoDva_ * Dvojite{t, 0}, r, nad);
    }

    // The same for a top leg's bound t given in double-doubles, in units of
    // 10^-meritko ohm.
    bool DalZaKtymDva(const RadaClenu& dolni, std::size_t kDolni, Dvojite t, double r, bool nad) {
        if (!mezDva_) return false;
        const Dvojite b = DolniDva(dolni, kDolni);
        const Dvojite pomer = b / (t + b);
        const Dvojite odchylka = nad ? pomer + -kDva_ : kDva_ + -pomer;
        return (odchylka + -*mezDva_).hi > kOkrajFiltruDva * (r + k_);
    }

    // The top legs of places [od, po), a run of equal doubles that passed
    // the filter, for the bottom leg b (double b~): their double-doubles
    // ascend (RadaClenu::KonecBehu), so the walk starts where the double-double
    // ratio crosses the request, found by halving, and goes up and down from
    // there; each side stops at a divider that the second filter proves
    // beyond the K-th on its side of the request. The legs further on in
    // the run are exactly at least (at most) the present one's double-double
    // t~ moved by 2^-98: the run's order is by double-doubles within 35 units
    // of 2^-106 of the exact values both ways (TabulkaDvojic::Presneji; a
    // single value ascends exactly), t~ is within 35 units of the exact value
    // (see kOkrajFiltruDva), 105 units in all below 2^-98 = 256 units. The
    // factor 1 ∓ 2^-98 is a double-double (no double holds it); its product
    // adds 8 units to the leg's 35, and the bound of kOkrajFiltruDva holds
    // with them (some 115 units of 2^-106 against the margin's 2^16).
    void ProjdiBeh(const RadaClenu& horni, std::size_t od, std::size_t po, const RadaClenu& dolni, std::size_t kDolni,
                   double b) {
        const double t = horni.Odpor(od);
        const double r = b / (t + b);
        const Dvojite bDva = DolniDva(dolni, kDolni);
        const auto nad = [&](std::size_t k) {  // whether the double-double ratio is above k
            const Dvojite pomer = bDva / (HorniDva(horni, k) + bDva);
            return (pomer + -kDva_).hi > 0;
        };
        std::size_t stred = od, konec = po;
        while (stred < konec) {
            zastaveni_.Krok();
            const std::size_t s = stred + (konec - stred) / 2;
            if (nad(s))
                stred = s + 1;
            else
                konec = s;
        }
        for (std::size_t k = stred; k < po; ++k) {
            zastaveni_.Krok();
            Zvaz(horni, k, dolni, kDolni, t, b, r);
            if (DalZaKtymDva(dolni, kDolni, HorniDva(horni, k) * Dvojite{1, -0x1p-98}, r, false)) break;
        }
        for (std::size_t k = stred; k-- > od;) {
            zastaveni_.Krok();
            Zvaz(horni, k, dolni, kDolni, t, b, r);
            if (DalZaKtymDva(dolni, kDolni, HorniDva(horni, k) * Dvojite{1, 0x1p-98}, r, true)) break;
        }
    }

    // A top leg's double-double: for the groups of two, from a list made
    // once for the whole table where it takes at most kSkupinDva entries and
    // the search has already made a quarter as many one by one.
    Dvojite HorniDva(const RadaClenu& horni, std::size_t k) {
        if (!horni.Dvojice() || horni.Velikost() > kSkupinDva || ++skupinDva_ < horni.Velikost() / 4)
            return VetevDva(horni.SitNa(k));
        if (dvojiceDva_.empty()) {
            dvojiceDva_.reserve(horni.Velikost());
            for (std::size_t i = 0; i < horni.Velikost(); ++i) {
                zastaveni_.Krok();
                dvojiceDva_.push_back(VetevDva(horni.SitNa(i)));
            }
        }
        return dvojiceDva_[k];
    }

    // The bottom leg's double-double, made once for the walks over its top
    // legs.
    const Dvojite& DolniDva(const RadaClenu& dolni, std::size_t kDolni) {
        if (dolniDva_ != std::pair{&dolni, kDolni}) {
            dolniDva_ = {&dolni, kDolni};
            bDva_ = VetevDva(dolni.SitNa(kDolni));
        }
        return bDva_;
    }

    // The exact value of a leg in units of 10^-meritko ohm: c / j.
    void Vetev(const Sit& s, C& c, C& j) const {
        const C& a = cele_[s.clen[0]];
        switch (s.tvar) {
            case Tvar::Jeden:
                c = a;
                j = jedna_;
                return;
            case Tvar::Serie2:
                c = a + cele_[s.clen[1]];
                j = jedna_;
                return;
            default:  // Paralel2
                c = a * cele_[s.clen[1]];
                j = a + cele_[s.clen[1]];
        }
    }

    // Whether the total lies within the bounds: by its double where it is
    // surely inside, exactly near a bound.
    bool VMezich(const Delic& d, double celkem) {
        if (celkem < od_ * (1 - kOkrajFiltru) || celkem > po_ * (1 + kOkrajFiltru)) return false;
        if (celkem > od_ * (1 + kOkrajFiltru) && celkem < po_ * (1 - kOkrajFiltru)) return true;
        Vetev(d.horni, tc_, tj_);
        Vetev(d.dolni, bc_, bj_);
        // T + B = (tc bj + bc tj) / (tj bj)
        const C x = tc_ * bj_ + bc_ * tj_;
        const C y = tj_ * bj_;
        return Porovnej(x * odJ_, odC_ * y) >= 0 && Porovnej(x * poJ_, poC_ * y) <= 0;
    }

    // The ranking of dividers of ratio exactly k.
    static bool PredBezOdchylky(const Delic& a, const Delic& b) { return PorovnejObvody(0, a, 0, b, 0) < 0; }

    PresnyDelic Vyhodnot(const Delic& d) {
        PresnyDelic p;
        p.delic = d;
        Vetev(d.horni, tc_, tj_);
        Vetev(d.dolni, bc_, bj_);
        // k' = B / (T + B) = bc tj / (tc bj + bc tj) = x / y;
        // k' − k = (x kj − kc y) / (y kj)
        const C x = bc_ * tj_;
        p.jmenovatel = tc_ * bj_ + x;
        const C a = x * kj_, b = kc_ * p.jmenovatel;
        p.znamenko = Porovnej(a, b);
        p.citatel = p.znamenko >= 0 ? C(a - b) : C(b - a);
        return p;
    }

    // The ranking (PoradiObvodu.h); the deviations' common factor 1 / kj
    // cancels.
    static bool Pred(const PresnyDelic& a, const PresnyDelic& b) {
        return PorovnejObvody(Porovnej(a.citatel * b.jmenovatel, b.citatel * a.jmenovatel), a.delic, a.znamenko,
                              b.delic, b.znamenko) < 0;
    }

    const SadaHodnot& sada_;
    std::size_t nejlepsich_;
    std::size_t kapacita_;
    bool omezene_ = true;
    double k_, od_, po_;
    std::vector<C> cele_;
    C kc_, kj_, odC_, odJ_, poC_, poJ_, jedna_;
    mpz_class kjMpz_;
    NejmensichK<double> nejlepsi_;  // the K best double deviations
    std::vector<PresnyDelic> kandidati_;
    std::optional<PresnyDelic> prah_;
    std::vector<Delic> nuly_;  // the best K of ratio exactly k, in order
    double mez_ = kNekonecno;
    bool dva_ = false;  // whether the second filter is used (see kOkrajFiltruDva)
    std::vector<Dvojite> celeDva_;
    Dvojite kDva_;
    Dvojite meritkoDva_;             // 10^meritko: the legs' double-doubles are in its units, their doubles in ohms
    std::optional<Dvojite> mezDva_;  // not below the K-th's exact deviation, once K are kept
    std::pair<const RadaClenu*, std::size_t> dolniDva_{nullptr, 0};  // the bottom leg of bDva_
    Dvojite bDva_;
    std::vector<Dvojite> dvojiceDva_;  // the table's groups' double-doubles, once needed (HorniDva)
    std::size_t skupinDva_ = 0;        // groups' double-doubles made one by one
    Zastaveni zastaveni_;
    C tc_, tj_, bc_, bj_;
};

// Every bottom leg of a kind against every top leg of the kinds given. The
// bottom legs go from the place of the middle of the bounds' totals upwards,
// then downwards, each way until no divider with the leg can enter: a bottom
// leg b gives ratios from b / Rmax to b / Rmin.
template <typename P>
void Hledej(P& p, const RadaClenu& dolni, const std::vector<RadaClenu>& horni) {
    const double k = p.K(), od = p.Od(), po = p.Po();
    const std::size_t n = dolni.Velikost();
    const std::size_t stred = std::min(n, dolni.Pozice(k * std::sqrt(od * po)));
    for (std::size_t i = stred; i < n; ++i) {
        const double b = dolni.Odpor(i);
        if (b > po * (1 + kOkrajFiltru)) break;
        const double nejmensi = b / (po * (1 + kOkrajFiltru));
        if (nejmensi - k - kOkrajFiltru * (nejmensi + k) > p.Mez()) break;
        for (const RadaClenu& h : horni) p.Projdi(h, dolni, i, b);
    }
    for (std::size_t i = stred; i-- > 0;) {
        const double b = dolni.Odpor(i);
        const double nejvetsi = b / (od * (1 - kOkrajFiltru));
        if (k - nejvetsi - kOkrajFiltru * (nejvetsi + k) > p.Mez()) break;
        for (const RadaClenu& h : horni) p.Projdi(h, dolni, i, b);
    }
}

template <typename C>
std::vector<NalezenyDelic> NajdiS(const SadaHodnot& sada, const TabulkaDvojic* dvojice, const ZadaniDelice& z,
                                  std::size_t kapacita, const std::stop_token& stop) {
    PruchodDelicu<C> p(sada, z, kapacita, stop);
    std::vector<RadaClenu> vetve{RadaClenu(sada)};
    if (z.veVetvi >= 2) vetve.emplace_back(*dvojice);
    for (const RadaClenu& dolni : vetve) Hledej(p, dolni, vetve);
    return p.Nalezene();
}

std::size_t Bitu(const mpz_class& x) { return mpz_sizeinbase(x.get_mpz_t(), 2); }

// The fixed-width words (Slova, for sets of values of up to about 70 bits
// with requests of up to 60) suffice when every exact value fits. With every
// value below 2^c in units of 10^-meritko ohm, a leg is c / j with c below
// 2^(2c) and j below 2^(c + 1); a divider's x = B's c T's j is below
// 2^(3c + 1), y = T's c B's j + x below 2^(3c + 2), its deviation's
// numerator |x kj − kc y| below 2^(3c + 2 + bits of k); the ranking
// multiplies that by another y: below 2^(6c + 4 + bits of k). A total's
// check multiplies y by a bound's numerator or denominator.
std::vector<NalezenyDelic> Najdi(const SadaHodnot& sada, const TabulkaDvojic* dvojice, const ZadaniDelice& z,
                                 std::size_t kapacita, const std::stop_token& stop) {
    std::size_t c = 1;
    for (const mpz_class& h : sada.cele) c = std::max(c, Bitu(h));
    const std::size_t bituK = std::max(Bitu(z.pomer.get_num()), Bitu(z.pomer.get_den()));
    mpz_class meritko;
    mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
    std::size_t bituMezi = 0;
    for (const mpq_class& m : {mpq_class(z.celkemOd * meritko), mpq_class(z.celkemDo * meritko)})
        bituMezi = std::max({bituMezi, Bitu(m.get_num()), Bitu(m.get_den())});
    const std::size_t bitu = std::max(6 * c + 4 + bituK, 3 * c + 2 + bituMezi);
    if (bitu <= 64 * Slova::kSlov) return NajdiS<Slova>(sada, dvojice, z, kapacita, stop);
    return NajdiS<mpz_class>(sada, dvojice, z, kapacita, stop);
}

}  // namespace

namespace {

void Over(const ZadaniDelice& zadani, const TabulkaDvojic* dvojice, int nejvice) {
    if (zadani.veVetvi < 1 || zadani.veVetvi > kNejviceVeVetvi || zadani.nejlepsich < 1 ||
        zadani.nejlepsich > nejvice || sgn(zadani.pomer) <= 0 || cmp(zadani.pomer, 1) >= 0 ||
        sgn(zadani.celkemOd) <= 0 || cmp(zadani.celkemOd, zadani.celkemDo) > 0 || (zadani.veVetvi >= 2 && !dvojice))
        throw ChybaRozsahu();
}

}  // namespace

std::vector<NalezenyDelic> NajdiMnohoDelicu(const SadaHodnot& sada, const TabulkaDvojic* dvojice,
                                            const ZadaniDelice& zadani, std::stop_token stop) {
    Over(zadani, dvojice, kNejviceProMeze);
    // Room for as many more as the K best, or a full list would be cut at
    // almost every divider.
    return Najdi(sada, dvojice, zadani, kKandidatu + static_cast<std::size_t>(zadani.nejlepsich), stop);
}

VysledekDelicu NajdiDelic(const SadaHodnot& sada, const TabulkaDvojic* dvojice, const ZadaniDelice& zadani,
                          std::stop_token stop, std::size_t kandidatu) {
    Over(zadani, dvojice, kNejviceNejlepsich);
    VysledekDelicu v;
    v.nejlepsi = Najdi(sada, dvojice, zadani, kandidatu, stop);
    if (zadani.veVetvi == 1) {
        if (!v.nejlepsi.empty()) v.nejlepsiJedenVeVetvi = v.nejlepsi.front();
    } else {
        ZadaniDelice jeden = zadani;
        jeden.veVetvi = 1;
        jeden.nejlepsich = 1;
        std::vector<NalezenyDelic> nejlepsi = Najdi(sada, nullptr, jeden, kandidatu, stop);
        if (!nejlepsi.empty()) v.nejlepsiJedenVeVetvi = std::move(nejlepsi.front());
    }
    return v;
}

VysledekDelicu NajdiDelic(SadaSDvojicemi& hodnoty, const ZadaniDelice& zadani, std::stop_token stop) {
    return NajdiDelic(hodnoty.Sada(), zadani.veVetvi >= 2 ? &hodnoty.Dvojice(stop) : nullptr, zadani, stop);
}

}  // namespace trivalo
