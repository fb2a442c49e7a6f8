// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniSiti.h"

#include "Chyby.h"
#include "Dvojite.h"
#include "Kandidati.h"
#include "RadaClenu.h"
#include "Slova.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace trivalo {

namespace {

// The filter's margin, relative to t + g (t a network's double, g the
// request's). With u = 2^-53, a quantity "of k units" is its exact value times
// 1 + θ, |θ| <= γk = k u / (1 − k u); (1 + θj)(1 + θk) is of j + k units.
// - A value's double is of 1 unit (the nearest double; every value is a
//   normal double, 0R1 to 1G).
// - x + y of positive x, y of j and k units lies between (X + Y)(1 + min θ)
//   and (X + Y)(1 + max θ), so before its rounding it is of max(j, k) units,
//   after it of max(j, k) + 1.
// - x y / (x + y) is monotone in both and grows as its inputs scaled alike:
//   on inputs of j and k units it is of max(j, k) units; its three roundings
//   (product, sum, quotient) make max(j, k) + 3.
// So a table group is of at most 4 units (a ‖ b: 1 + 3), and the networks:
// a + b 2, a ‖ b 4, a + Y 5, a ‖ Y 7, X + Y 5, X ‖ Y 7, a + (b ‖ Y) 8,
// a ‖ (b + Y) 8: every network's double is of at most 8 units. The request's
// double is of 1 unit (a request below the doubles' range rounds to 0 or a
// subnormal, off by less than 2^-1074, far below any network's margin; one
// above it never reaches the filter, see Najdi). The difference t − g rounds
// once more. So with T, G the exact values,
//   | fl(t − g) − (T − G) | <= γ8 T + γ1 G + u |t − g|
//                           <= (8u + u) (t + g) (1 + 2^-40) < 10 u (t + g).
// The filter takes away kOkrajFiltru fl(t + g) >= kOkrajFiltru (1 − u)(t + g) and rounds
// the difference (rounding keeps the order against a double bound): a network
// it rejects has |T − G| above the bound by more than 53 u (t + g). The margin
// is 6.4 times the proven error; the slack also covers the walks' stops: a
// walk ends at a rejected network beyond the request, and the networks past it
// (their group's double no nearer) have exact values short of its own by at
// most the errors of their groups and of its value, 10 u T together.
constexpr double kOkrajFiltru = 0x1p-47;

constexpr double kNekonecno = std::numeric_limits<double>::infinity();

// The finer filter's margin, relative to t + g, for the networks that pass
// the filter of doubles once a list has its K best ranked exactly: a network
// whose double-double deviation is above the K-th's exact one by more than
// kJemnyOkraj fl(t + g) is surely worse than all K and is dropped without its
// exact value. With v = 2^-106, a positive double-double "of k units" is its
// exact value times 1 + θ, |θ| <= k v (1 + 2^-40); Dvojite.h gives the units
// of each operation: a value 4, a sum 3 more than the larger of its operands',
// a ‖ of two 31 more.
// A network is evaluated along its shape's tree, a group's members joined one
// after another: a ‖ b ‖ c ‖ d, the worst, is of 4 + 3 × 31 = 97 units, a ‖ (b +
// (c ‖ d)) of 4 + 31 + 3 + 31 = 69. The deviation T~ − G~ adds 3.01 v (t + g)
// in hi (up to 1 + 2^-40); so |D~ − |T − G|| < 105 v (T + G) + 2^-1074.
// The test takes Z = D~ − B~ (B~ not below the K-th's exact deviation B) with
// an error below 3.01 v (dh + bh); a positive zh means bh < dh (1 + 2^-50), so
// that error is below 6.1 v (T + G). A network dropped has zh >
// kJemnyOkraj fl(t + g), fl(t + g) >= (T + G)(1 − 2^-49) (t is of 8 units of
// u, see kOkrajFiltru), so |T − G| − B > (2^-90 (1 − 2^-48) − 112 · 2^-106)(T + G) −
// 2^-1073 > 0 (T is above 0R1 / 4): its exact deviation is above all K kept.
// The margin is over 500 times the proven error. Whatever is dropped could
// never enter the list, so the result is the literal search's; what is not
// dropped (true ties and networks within about 2^-90 of the K-th) is ranked
// exactly as before. The walks stop on the filter of doubles, and inside a run
// of members whose doubles are equal also on this one (see
// PruchodSiti::ProjdiBeh).
constexpr double kJemnyOkraj = 0x1p-90;

// The walks' stop by double-doubles, relative to t + g: a walk may stop at a
// network beyond the request on its side whose double-double deviation is
// above the K-th's exact one by more than kDalOkraj fl(t + g). The networks
// further on have members whose doubles are no nearer; a member's exact
// value is within 4 units of u of its double (a group of the table, 1 for a
// value; see kOkrajFiltru), so such a member is exactly at least (at most) the
// present one within 8 units, and so is its network's value (it grows with
// each member, and as its members scaled alike): its deviation exceeds the
// present one's less 8 u T. With the finer filter's error (112 units of
// 2^-106, see kJemnyOkraj) the margin 2^-48 = 32 u is four times what is
// needed. Inside a run of equal doubles the order is finer, and the finer
// filter's own margin serves (see PruchodSiti::ProjdiBeh).
constexpr double kDalOkraj = 0x1p-48;

// A shape's tree in postfix order, for evaluating it without recursion: a
// member's letter (0 = a), or kSerie / kParalelne, which join the two values
// on top of the stack.
struct PostupTvaru {
    static constexpr std::int8_t kSerie = -1, kParalelne = -2;
    std::array<std::int8_t, 2 * kNejviceOdporu - 1> krok{};
    int delka = 0;
    int clenu = 0;

    explicit PostupTvaru(Tvar tvar) { Pridej(StromTvaru(tvar)); }
    void Pridej(const UzelSite& uzel) {
        if (uzel.spojeni == 0) {
            krok[static_cast<std::size_t>(delka++)] = static_cast<std::int8_t>(uzel.clen);
            ++clenu;
            return;
        }
        Pridej(uzel.deti.front());
        for (std::size_t k = 1; k < uzel.deti.size(); ++k) {
            Pridej(uzel.deti[k]);
            krok[static_cast<std::size_t>(delka++)] = uzel.spojeni == '+' ? kSerie : kParalelne;
        }
    }

    // The value of a network of this shape in double-doubles, from its
    // members' values, a group's members joined one after another.
    Dvojite Hodnota(const Sit& sit, const std::vector<Dvojite>& hodnoty) const {
        std::array<Dvojite, kNejviceOdporu> zasobnik;
        std::size_t n = 0;
        for (int i = 0; i < delka; ++i) {
            const int k = krok[static_cast<std::size_t>(i)];
            if (k >= 0) {
                zasobnik[n++] = hodnoty[sit.clen[static_cast<std::size_t>(k)]];
                continue;
            }
            Dvojite& x = zasobnik[n - 2];
            const Dvojite y = zasobnik[--n];
            x = k == kSerie ? x + y : x * y / (x + y);
        }
        return zasobnik[0];
    }
};

// A network that passed the filter, with its double deviation less a
// smaller margin: kPresnyOkraj fl(t + g), 32 u (t + g) less a rounding, still
// above the proven error of 10 u (t + g) (see kOkrajFiltru). The exact ranking skips
// a candidate that is below the bound by this much before computing its exact
// value; the filter's own wider margin covers the walks' stops besides.
constexpr double kPresnyOkraj = 0x1p-48;

struct KandidatSite {
    double spodni;
    Sit sit;
};

// The exact value of a network in units of 10^-meritko ohm, p / q, from its
// shape's formula (as NezkracenyCelekVMeritku), in the numbers of the set's values.
template <typename Cislo>
void Vyhodnot(const UzelSite& uzel, const Sit& sit, const std::vector<Cislo>& cele, Cislo& p, Cislo& q, Cislo* volne) {
    using std::swap;
    if (uzel.spojeni == 0) {
        p = cele[sit.clen[static_cast<std::size_t>(uzel.clen)]];
        Jedna(q);
        return;
    }
    Vyhodnot(uzel.deti.front(), sit, cele, p, q, volne);
    Cislo &p2 = volne[0], &q2 = volne[1], &krizem = volne[2], &t = volne[3];
    for (std::size_t k = 1; k < uzel.deti.size(); ++k) {
        Vyhodnot(uzel.deti[k], sit, cele, p2, q2, volne + 4);
        if (JeJedna(q) && JeJedna(q2)) {  // whole numbers, as members are: fewer products
            if (uzel.spojeni == '+') {
                Secti(p, p, p2);
            } else {
                Secti(q, p, p2);
                Nasob(t, p, p2);
                swap(p, t);
            }
            continue;
        }
        // series p1/q1 + p2/q2 = (p1 q2 + p2 q1) / (q1 q2); parallel p1 p2 / (p1 q2 + p2 q1)
        Nasob(krizem, p, q2);
        Nasob(t, p2, q);
        Secti(krizem, krizem, t);
        if (uzel.spojeni == '+') {
            Nasob(t, q, q2);
            swap(q, t);
            swap(p, krizem);
        } else {
            Nasob(t, p, p2);
            swap(p, t);
            swap(q, krizem);
        }
    }
}

// The bits that p and q of Vyhodnot may take for members of at most b bits.
std::pair<int, int> BityHodnoty(const UzelSite& uzel, int b) {
    if (uzel.spojeni == 0) return {b, 1};
    auto [bp, bq] = BityHodnoty(uzel.deti.front(), b);
    for (std::size_t k = 1; k < uzel.deti.size(); ++k) {
        const auto [p2, q2] = BityHodnoty(uzel.deti[k], b);
        const int krizem = std::max(bp + q2, p2 + bq) + 1;
        if (uzel.spojeni == '+') {
            bq += q2;
            bp = krizem;
        } else {
            bp += p2;
            bq = krizem;
        }
    }
    return {bp, bq};
}

int Bitu(const mpz_class& x) { return static_cast<int>(mpz_sizeinbase(x.get_mpz_t(), 2)); }

// The best networks of one size met so far, ranked exactly.
class Poradi {
public:
    virtual ~Poradi() = default;
    // Ranks the candidates not above `mez` (in any order, repeats allowed)
    // with the best kept, and keeps the best K of all. Returns a double surely
    // not below the K-th's exact deviation (infinity while fewer are kept).
    virtual double Vezmi(const std::vector<KandidatSite>& kandidati, double mez, Zastaveni& zastaveni) = 0;
    // The K-th's exact deviation or more, as hi + lo, once K are kept (from
    // the last Vezmi); none before.
    virtual const Dvojite* PresnaMez() const = 0;
    // The best kept, in order.
    virtual std::vector<NalezenaSit> Nalezene() const = 0;
};

// Poradi in the numbers Cislo: a network's deviation |T − G| is
// r / (q × the request's common factor), with r = |p gj − gc q|.
template <typename Cislo>
class PresnePoradi final : public Poradi {
public:
    PresnePoradi(const SadaHodnot& sada, const std::vector<Cislo>& cele, const mpz_class& gj, const mpz_class& gc,
                 const mpq_class& spolecny, std::size_t nejvic)
        : sada_(sada), cele_(cele), gj_(ZMpz<Cislo>(gj)), gc_(ZMpz<Cislo>(gc)), spolecny_(spolecny), nejvic_(nejvic) {}

    double Vezmi(const std::vector<KandidatSite>& kandidati, double mez, Zastaveni& zastaveni) override {
        for (const KandidatSite& k : kandidati) {
            zastaveni.Krok();
            if (k.spodni > mez) continue;
            PresnaSit& n = nova_;
            n.sit = k.sit;
            Vyhodnot(StromTvaru(n.sit.tvar), n.sit, cele_, p_, n.q, volne_.data());
            Nasob(x_, p_, gj_);
            Nasob(y_, gc_, n.q);
            n.znamenko = Porovnej(x_, y_);
            if (n.znamenko >= 0)
                Odecti(n.r, x_, y_);
            else
                Odecti(n.r, y_, x_);
            // Not before the K-th (or the K-th itself, met again): not among the best.
            if (nejlepsi_.size() == nejvic_ && !Pred(n, nejlepsi_.back())) continue;
            const auto kam = std::upper_bound(nejlepsi_.begin(), nejlepsi_.end(), n,
                                              [this](const PresnaSit& a, const PresnaSit& b) { return Pred(a, b); });
            if (kam != nejlepsi_.begin() && std::prev(kam)->sit == n.sit) continue;  // kept already
            nejlepsi_.insert(kam, n);
            if (nejlepsi_.size() > nejvic_) nejlepsi_.pop_back();
        }
        if (nejlepsi_.size() < nejvic_) return kNekonecno;
        const PresnaSit& posledni = nejlepsi_.back();
        if (JeNula(posledni.r)) {
            mez_ = Dvojite{};
            return 0;
        }
        mpq_class d(Mpz(posledni.r), Mpz(posledni.q) * spolecny_.get_num());  // the factor is whole
        d.canonicalize();
        mez_ = ZeZlomku(d, true);
        // get_d truncates: the next double up is above the exact value.
        return std::nextafter(d.get_d(), kNekonecno);
    }

    const Dvojite* PresnaMez() const override { return mez_ ? &*mez_ : nullptr; }

    std::vector<NalezenaSit> Nalezene() const override {
        std::vector<NalezenaSit> nalezene;
        for (const PresnaSit& p : nejlepsi_) {
            NalezenaSit n;
            n.sit = p.sit;
            n.celek = Celek(p.sit, sada_);
            const mpz_class r = Mpz(p.r);
            n.odchylka = mpq_class(p.znamenko < 0 ? mpz_class(-r) : r, Mpz(p.q));
            n.odchylka.canonicalize();
            n.odchylka /= spolecny_;
            nalezene.push_back(std::move(n));
        }
        return nalezene;
    }

private:
    struct PresnaSit {
        Sit sit;
        Cislo r, q;
        int znamenko = 0;
    };

    // The ranking (PoradiObvodu.h); the deviations' common factor cancels.
    bool Pred(const PresnaSit& a, const PresnaSit& b) {
        Nasob(a_, a.r, b.q);
        Nasob(b_, b.r, a.q);
        return PorovnejObvody(Porovnej(a_, b_), a.sit, a.znamenko, b.sit, b.znamenko) < 0;
    }

    const SadaHodnot& sada_;
    const std::vector<Cislo>& cele_;
    Cislo gj_, gc_;
    mpq_class spolecny_;
    std::size_t nejvic_;
    std::vector<PresnaSit> nejlepsi_;  // in order
    std::optional<Dvojite> mez_;
    PresnaSit nova_;
    Cislo p_, x_, y_, a_, b_;
    std::array<Cislo, 16> volne_;
};

// The networks of one size met so far. The candidates that passed the filter
// wait in a buffer of `kapacita`; a full buffer is ranked exactly with the best
// kept (Zuz), which keeps K of all and sets the bound from the K-th's exact
// deviation. Between those, the `nejvic` best by double deviation, each
// network once, tighten the bound too: K networks lie within it exactly, so a
// network whose deviation is surely above it cannot be among the K best.
class Seznam {
public:
    Seznam() = default;
    Seznam(std::size_t nejvic, double g, std::size_t kapacita, std::unique_ptr<Poradi> poradi)
        : kapacita_(kapacita), g_(g), nejlepsi_(nejvic), poradi_(std::move(poradi)) {}

    double Mez() const { return mez_; }
    // The K-th's exact deviation or more, once K are ranked exactly.
    const Dvojite* PresnaMez() const { return presnaMez_ ? &*presnaMez_ : nullptr; }

    // Whether the buffer is full.
    bool Pridej(const Sit& sit, double odchylka, double spodni) {
        kandidati_.push_back({spodni, sit});
        const bool plny = kandidati_.size() >= kapacita_;
        if (nejlepsi_.Plny() && !(odchylka < nejlepsi_.Nejvetsi().first)) return plny;
        for (const auto& [d, s] : nejlepsi_.Hodnoty())
            if (s == sit) return plny;  // met once already, by another way of building it
        nejlepsi_.Vloz({odchylka, sit});
        if (nejlepsi_.Plny()) {
            // The exact deviations of the K lie within the filter's margin of their doubles.
            const double d = nejlepsi_.Nejvetsi().first;
            mez_ = std::min(mez_, d + 2 * kOkrajFiltru * (g_ + d));
        }
        return plny;
    }

    // Ranks the buffer exactly with the best kept, and empties it.
    void Zuz(Zastaveni& zastaveni) {
        if (kandidati_.empty()) return;
        mez_ = std::min(mez_, poradi_->Vezmi(kandidati_, mez_, zastaveni));
        if (const Dvojite* mez = poradi_->PresnaMez()) presnaMez_ = *mez;
        kandidati_.clear();
    }

    std::vector<NalezenaSit> Nalezene(Zastaveni& zastaveni) {
        Zuz(zastaveni);
        return poradi_->Nalezene();
    }

private:
    std::size_t kapacita_ = 1;
    double g_ = 0;
    NejmensichK<std::pair<double, Sit>> nejlepsi_;  // by double deviation, each network once
    std::vector<KandidatSite> kandidati_;
    std::unique_ptr<Poradi> poradi_;
    double mez_ = kNekonecno;
    std::optional<Dvojite> presnaMez_;
};

class PruchodSiti {
public:
    PruchodSiti(const SadaHodnot& sada, const Hodnota& pozadovany, int nejlepsich, std::size_t kapacita,
                std::stop_token stop)
        : sada_(sada), nejlepsich_(static_cast<std::size_t>(nejlepsich)), zastaveni_(std::move(stop)) {
        g_ = pozadovany.Priblizne();
        const mpq_class presne = pozadovany.Presne();
        mpz_class meritko;
        mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
        minusG_ = -ZeZlomku(presne);
        for (int t = 0; t < kPocetTvaru; ++t) postupy_.emplace_back(static_cast<Tvar>(t));
        for (const mpz_class& c : sada.cele) dvojite_.push_back(ZeZlomku(mpq_class(c, meritko)));
        // T − G = (p / (q 10^s)) − (gc / gj) = (p gj − gc 10^s q) / (q 10^s gj)
        const mpz_class gj = presne.get_den();
        const mpz_class gc = presne.get_num() * meritko;
        const mpq_class spolecny(meritko * gj);
        // Each size ranks in words where the widths of its shapes allow:
        // r q (for the comparisons) of at most Slova::kSlov words.
        int bitu = 1;
        for (const mpz_class& c : sada.cele) bitu = std::max(bitu, Bitu(c));
        // A comparison multiplies one network's r by another's q, of any
        // shapes of the size.
        std::array<int, kNejviceOdporu + 1> nejvicR{}, nejvicQ{};
        for (int t = 0; t < kPocetTvaru; ++t) {
            const auto tvar = static_cast<Tvar>(t);
            const auto [bp, bq] = BityHodnoty(StromTvaru(tvar), bitu);
            const auto v = static_cast<std::size_t>(PocetOdporu(tvar));
            nejvicR[v] = std::max(nejvicR[v], std::max(bp + Bitu(gj), Bitu(gc) + bq));
            nejvicQ[v] = std::max(nejvicQ[v], bq);
        }
        for (int velikost = 1; velikost <= kNejviceOdporu; ++velikost) {
            std::unique_ptr<Poradi> poradi;
            const auto v = static_cast<std::size_t>(velikost);
            if (nejvicR[v] + nejvicQ[v] <= 64 * Slova::kSlov) {
                if (celeSlova_.empty())
                    for (const mpz_class& c : sada.cele) celeSlova_.push_back(Slova::Z(c));
                poradi = std::make_unique<PresnePoradi<Slova>>(sada, celeSlova_, gj, gc, spolecny, nejlepsich_);
            } else {
                poradi = std::make_unique<PresnePoradi<mpz_class>>(sada, sada.cele, gj, gc, spolecny, nejlepsich_);
            }
            seznamy_[static_cast<std::size_t>(velikost)] = Seznam(nejlepsich_, g_, kapacita, std::move(poradi));
        }
        omezene_ = std::any_of(sada.kusy.begin(), sada.kusy.end(), [](int k) { return k < kNejviceOdporu; });
    }

    double G() const { return g_; }
    double Mez(int velikost) const { return seznamy_[static_cast<std::size_t>(velikost)].Mez(); }
    Zastaveni& Zastav() { return zastaveni_; }
    std::size_t Zuzeni() const { return zuzeni_; }

    // Whether a network of this double value and size cannot enter its list.
    bool Odmitni(double t, int velikost) const { return std::fabs(t - g_) - kOkrajFiltru * (t + g_) > Mez(velikost); }

    // A network's value less the request's, in double-doubles (see
    // kJemnyOkraj). Kept out of line: most searches never need it, and their
    // walks stay small.
    [[gnu::noinline]] Dvojite OdchylkaDva(const Sit& sit) const {
        return postupy_[static_cast<std::size_t>(sit.tvar)].Hodnota(sit, dvojite_) + minusG_;
    }

    // Whether the double-double deviation d (signed) exceeds `mez`, the K-th's
    // exact deviation or more, by over okraj (t + g).
    bool Nad(Dvojite d, const Dvojite& mez, double okraj, double t) const {
        if (d.hi < 0) d = -d;
        return (d + -mez).hi > okraj * (t + g_);
    }

    // A network of double value t that passed the filter; d its double-double
    // deviation where the caller has it.
    void Zvaz(Sit sit, double t, const Dvojite* d = nullptr) {
        const PostupTvaru& postup = postupy_[static_cast<std::size_t>(sit.tvar)];
        Seznam& s = seznamy_[static_cast<std::size_t>(postup.clenu)];
        const double odchylka = std::fabs(t - g_);
        const double spodni = odchylka - kPresnyOkraj * (t + g_);
        if (const Dvojite* mez = s.PresnaMez()) {
            // The exact ranking would skip it (the bound only falls), or the
            // finer filter drops it.
            if (spodni > s.Mez() || Nad(d ? *d : OdchylkaDva(sit), *mez, kJemnyOkraj, t)) return;
        }
        sit = Kanonicka(sit);
        if (omezene_ && !StaciKusy(sit, sada_)) return;
        if (s.Pridej(sit, odchylka, spodni)) {
            s.Zuz(zastaveni_);
            ++zuzeni_;
        }
    }

    // Weighs the network of place k (sit(k)) and tells whether the walk may
    // stop there: whether the network lies beyond the request on side
    // `strana` (+1 above, −1 below) with a double-double deviation above the
    // K-th's exact one by more than `okraj` (t + g).
    template <typename SitNa>
    bool ZvazAStop(const SitNa& sit, std::size_t k, int velikost, double t, int strana, double okraj) {
        const auto [n, vzit] = sit(k);
        const Dvojite* mez = seznamy_[static_cast<std::size_t>(velikost)].PresnaMez();
        if (!mez) {
            if (vzit) Zvaz(n, t);
            return false;
        }
        const Dvojite d = OdchylkaDva(n);
        if (vzit) Zvaz(n, t, &d);
        return strana * d.hi > 0 && Nad(d, *mez, okraj, t);
    }

    // The networks of members at places [od, po), a run of equal doubles
    // (so of one double value t) that passed the filter. The members'
    // double-doubles ascend there (TabulkaDvojic::Presneji; the set's values
    // ascend exactly), and with them the networks': the walk starts where
    // the networks' double-doubles cross the request (found by halving, where
    // t does not tell the side of the whole run) and goes up and down from
    // there. Each side stops at a network that the finer filter drops and
    // that lies beyond the request on that side: a member further on is
    // exactly at least (at most) the present one within 70 units of 2^-106
    // (twice the order's 35), so its network's value is too (a network grows
    // with each member, and as its members scaled alike), and its exact
    // deviation exceeds the present one's less 70 units of T: with the 112 of
    // the finer filter's error still far below its margin (kJemnyOkraj), it
    // ranks after the K kept.
    template <typename SitNa>
    void ProjdiBeh(std::size_t od, std::size_t po, int velikost, double t, const SitNa& sit) {
        std::size_t stred = od, konec = po;
        // t is within 8 units of u of every network's value (see kOkrajFiltru).
        if (t * (1 + 0x1p-49) < g_)
            stred = po;
        else if (t * (1 - 0x1p-49) > g_)
            konec = od;
        while (stred < konec) {
            zastaveni_.Krok();
            const std::size_t s = stred + (konec - stred) / 2;
            if (OdchylkaDva(sit(s).first).hi < 0)
                stred = s + 1;
            else
                konec = s;
        }
        for (std::size_t k = stred; k < po; ++k) {
            zastaveni_.Krok();
            if (ZvazAStop(sit, k, velikost, t, 1, kJemnyOkraj)) break;
        }
        for (std::size_t k = stred; k-- > od;) {
            zastaveni_.Krok();
            if (ZvazAStop(sit, k, velikost, t, -1, kJemnyOkraj)) break;
        }
    }

    // Walks places [od, po) of `rada` from `zacatek` upwards and from
    // zacatek - 1 downwards; celek(k) is the double value of the network with
    // the member at place k, sit(k) the network and whether to weigh it (a
    // network met in another walk is weighed there). Each side stops at a
    // network that cannot enter the list and lies beyond the request on that
    // side: the networks further on are larger (smaller) still, for the value
    // of a join grows with each member. That is the filter of doubles, or,
    // once the K-th's exact deviation is known, a double-double deviation
    // above it by more than kDalOkraj (t + g) (see there). Members of equal
    // doubles make networks of equal doubles: a run of them that the filter
    // rejects is stepped over at once, and one it passes is walked by
    // double-doubles (ProjdiBeh).
    template <typename Celek, typename SitNa>
    void Projdi(const RadaClenu& rada, std::size_t od, std::size_t po, std::size_t zacatek, int velikost,
                const Celek& celek, const SitNa& sit) {
        zacatek = std::clamp(zacatek, od, po);
        zastaveni_.Krok();
        const std::size_t nejvic = predbezne_ ? 1 : std::numeric_limits<std::size_t>::max();
        const double dalOkraj = predbezne_ ? kNekonecno : kDalOkraj;
        std::size_t kroku = 0;
        for (std::size_t k = zacatek; k < po && kroku < nejvic;) {
            zastaveni_.Krok();
            const double t = celek(k);
            const std::size_t konec = std::min(po, rada.KonecBehu(k));
            if (Odmitni(t, velikost)) {
                if (t >= g_) break;
                k = konec;
                continue;
            }
            if (!predbezne_ && konec - k > 1) {
                ProjdiBeh(k, konec, velikost, t, sit);
                if (seznamy_[static_cast<std::size_t>(velikost)].PresnaMez() &&
                    ZvazAStop(
                        [&](std::size_t i) {
                            return std::pair{sit(i).first, false};
                        },
                        konec - 1, velikost, t, 1, kDalOkraj))
                    break;
                k = konec;
                continue;
            }
            if (ZvazAStop(sit, k, velikost, t, 1, dalOkraj)) break;
            ++kroku;
            ++k;
        }
        kroku = 0;
        for (std::size_t k = zacatek; k-- > od && kroku < nejvic;) {
            zastaveni_.Krok();
            const double t = celek(k);
            const std::size_t prvni = std::max(od, rada.ZacatekBehu(k));
            if (Odmitni(t, velikost)) {
                if (t <= g_) break;
                k = prvni;
                continue;
            }
            if (!predbezne_ && k + 1 - prvni > 1) {
                ProjdiBeh(prvni, k + 1, velikost, t, sit);
                if (seznamy_[static_cast<std::size_t>(velikost)].PresnaMez() &&
                    ZvazAStop(
                        [&](std::size_t i) {
                            return std::pair{sit(i).first, false};
                        },
                        prvni, velikost, t, -1, kDalOkraj))
                    break;
                k = prvni;
                continue;
            }
            if (ZvazAStop(sit, k, velikost, t, -1, dalOkraj)) break;
            ++kroku;
        }
    }

    // Whether this is a first pass that only seeks good networks early (see
    // Najdi): each walk takes at most one network on each side.
    bool Predbezne() const { return predbezne_; }
    void Predbezne(bool predbezne) { predbezne_ = predbezne; }

    // The best networks of a size, ranked exactly.
    std::vector<NalezenaSit> Nalezene(int velikost) {
        return seznamy_[static_cast<std::size_t>(velikost)].Nalezene(zastaveni_);
    }

private:
    const SadaHodnot& sada_;
    bool omezene_ = true;  // whether some value has fewer pieces than a network may use
    std::size_t nejlepsich_;
    double g_;
    Dvojite minusG_;                    // −G
    std::vector<Dvojite> dvojite_;      // the set's values
    std::vector<PostupTvaru> postupy_;  // by shape
    std::vector<Slova> celeSlova_;      // the set's whole numbers in words, where a size ranks in them
    std::array<Seznam, kNejviceOdporu + 1> seznamy_;
    Zastaveni zastaveni_;
    std::size_t zuzeni_ = 0;
    bool predbezne_ = false;
};

std::uint16_t U16(std::size_t i) { return static_cast<std::uint16_t>(i); }
std::uint16_t U16(int i) { return static_cast<std::uint16_t>(i); }

Sit Sestav(Tvar tvar, std::uint16_t a, std::uint16_t b = 0, std::uint16_t c = 0, std::uint16_t d = 0) {
    return {tvar, {a, b, c, d}};
}

double Paralelne(double x, double y) { return x * y / (x + y); }

// The value y with x ‖ y = t, for x > t; infinite for x <= t.
double ParalelniDoplnek(double x, double t) { return x > t ? 1 / (1 / t - 1 / x) : kNekonecno; }

void HledejJeden(PruchodSiti& p, const SadaHodnot& sada) {
    const auto& v = sada.priblizne;
    const auto zacatek = static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), p.G()) - v.begin());
    p.Projdi(
        RadaClenu(sada), 0, v.size(), zacatek, 1, [&](std::size_t k) { return v[k]; },
        [&](std::size_t k) {
            return std::pair{Sestav(Tvar::Jeden, U16(k)), true};
        });
}

// Two values: for each first member a, the second b >= a from the sorted values.
void HledejDva(PruchodSiti& p, const SadaHodnot& sada) {
    const auto& v = sada.priblizne;
    const double g = p.G();
    const auto misto = [&](double y) {
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), y) - v.begin());
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        p.Zastav().Krok();
        const double a = v[i];
        if (!(a - g - kOkrajFiltru * (a + g) > p.Mez(2))) {  // a + b > a
            p.Projdi(
                RadaClenu(sada), i, v.size(), misto(g - a), 2, [&](std::size_t k) { return a + v[k]; },
                [&](std::size_t k) {
                    return std::pair{Sestav(Tvar::Serie2, U16(i), U16(k)), true};
                });
        }
        if (!(g - a - kOkrajFiltru * (a + g) > p.Mez(2))) {  // a ‖ b < a
            const double b = ParalelniDoplnek(a, g);
            p.Projdi(
                RadaClenu(sada), i, v.size(), b == kNekonecno ? v.size() : misto(b), 2,
                [&](std::size_t k) { return Paralelne(a, v[k]); },
                [&](std::size_t k) {
                    return std::pair{Sestav(Tvar::Paralel2, U16(i), U16(k)), true};
                });
        }
    }
}

// Three: a value a joined to a group of two Y.
void HledejTri(PruchodSiti& p, const SadaHodnot& sada, const TabulkaDvojic& t) {
    const double g = p.G();
    const std::size_t m = t.Velikost();
    std::size_t serie = m, paralelne = m;  // where the last search started; the next starts lower
    for (std::size_t i = 0; i < sada.Pocet(); ++i) {
        p.Zastav().Krok();
        const double a = sada.priblizne[i];
        const auto ai = U16(i);
        if (!(a - g - kOkrajFiltru * (a + g) > p.Mez(3))) {  // a + Y > a
            serie = g > a ? t.PoziceOd(serie, g - a) : 0;
            p.Projdi(
                RadaClenu(t), 0, m, serie, 3, [&](std::size_t k) { return a + t.Odpor(k); },
                [&](std::size_t k) {
                    const std::uint32_t y = t.Skupina(k);
                    const auto b = U16(TabulkaDvojic::I(y)), c = U16(TabulkaDvojic::J(y));
                    if (TabulkaDvojic::Paralelne(y)) return std::pair{Sestav(Tvar::SerieSParalelem, ai, b, c), true};
                    // a + b + c once, from its smallest member
                    return std::pair{Sestav(Tvar::Serie3, ai, b, c), ai <= b};
                });
        }
        if (!(g - a - kOkrajFiltru * (a + g) > p.Mez(3))) {  // a ‖ Y < a
            const double y = ParalelniDoplnek(a, g);
            paralelne = y == kNekonecno ? m : t.PoziceOd(paralelne, y);
            p.Projdi(
                RadaClenu(t), 0, m, paralelne, 3, [&](std::size_t k) { return Paralelne(a, t.Odpor(k)); },
                [&](std::size_t k) {
                    const std::uint32_t z = t.Skupina(k);
                    const auto b = U16(TabulkaDvojic::I(z)), c = U16(TabulkaDvojic::J(z));
                    if (!TabulkaDvojic::Paralelne(z)) return std::pair{Sestav(Tvar::ParalelSeSerii, ai, b, c), true};
                    return std::pair{Sestav(Tvar::Paralel3, ai, b, c), ai <= b};
                });
        }
    }
}

// Four as a group of two X joined to a group of two Y, Y at X's place or
// after. X ascends, so the place of the ideal Y descends. A first pass
// (PruchodSiti::Predbezne) takes some 4096 X spread over the table, and the nearest
// Y on each side.
void HledejCtyriZeDvojic(PruchodSiti& p, const TabulkaDvojic& t) {
    const double g = p.G();
    const std::size_t m = t.Velikost();
    const std::size_t skok = p.Predbezne() ? std::max<std::size_t>(m / 4096, 1) : 1;
    const auto clen = [](std::uint32_t q, int k) { return U16(k == 0 ? TabulkaDvojic::I(q) : TabulkaDvojic::J(q)); };
    const auto obe = [&](Tvar stejneSerie, Tvar stejneParalelne, Tvar smisene, bool serie, std::uint32_t x,
                         std::uint32_t y) {
        const bool px = TabulkaDvojic::Paralelne(x), py = TabulkaDvojic::Paralelne(y);
        if (px == py) {
            // Four joined alike (pairs joined as the whole is) split into two
            // pairs three ways; the network is taken from the split that pairs
            // its two smallest members (which of the pairs is X does not
            // matter: parallel pairs' doubles need not keep the order of their
            // values).
            const bool vzit = px == serie || clen(x, 1) <= clen(y, 0) || clen(y, 1) <= clen(x, 0);
            return std::pair{Sestav(px ? stejneParalelne : stejneSerie, clen(x, 0), clen(x, 1), clen(y, 0), clen(y, 1)),
                             vzit};
        }
        // The pair joined the way the whole is joined comes first.
        const std::uint32_t prvni = (px != serie) ? x : y;
        const std::uint32_t druha = (px != serie) ? y : x;
        return std::pair{Sestav(smisene, clen(prvni, 0), clen(prvni, 1), clen(druha, 0), clen(druha, 1)), true};
    };
    // X + Y >= 2X.
    std::size_t idealni = m;
    for (std::size_t ix = 0; ix < m; ix += skok) {
        const std::uint32_t x = t.Skupina(ix);
        const double vx = t.Odpor(ix);
        if (2 * vx - g - kOkrajFiltru * (2 * vx + g) > p.Mez(4)) break;
        idealni = g > vx ? t.PoziceOd(idealni, g - vx) : 0;
        p.Projdi(
            RadaClenu(t), ix, m, idealni, 4, [&](std::size_t k) { return vx + t.Odpor(k); },
            [&](std::size_t k) {
                return obe(Tvar::Serie4, Tvar::SerieParalelu, Tvar::Serie2SParalelem, true, x, t.Skupina(k));
            });
    }
    // X / 2 <= X ‖ Y < X.
    idealni = m;
    for (std::size_t ix = 0; ix < m; ix += skok) {
        const std::uint32_t x = t.Skupina(ix);
        const double vx = t.Odpor(ix);
        p.Zastav().Krok();
        if (g - vx - kOkrajFiltru * (vx + g) > p.Mez(4)) continue;
        if (vx / 2 - g - kOkrajFiltru * (vx / 2 + g) > p.Mez(4)) break;
        const double y = ParalelniDoplnek(vx, g);
        idealni = y == kNekonecno ? m : t.PoziceOd(idealni, y);
        p.Projdi(
            RadaClenu(t), ix, m, idealni, 4, [&](std::size_t k) { return Paralelne(vx, t.Odpor(k)); },
            [&](std::size_t k) {
                return obe(Tvar::ParalelSerii, Tvar::Paralel4, Tvar::Paralel2SeSerii, false, x, t.Skupina(k));
            });
    }
}

// Four as a + (b ‖ P) and a ‖ (b + P), P a group of two. For each a, b
// ascends and the place of the ideal P descends.
void HledejCtyriVnorene(PruchodSiti& p, const SadaHodnot& sada, const TabulkaDvojic& t) {
    const double g = p.G();
    const std::size_t m = t.Velikost(), n = sada.Pocet();
    const auto& v = sada.priblizne;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = v[i];
        if (a - g - kOkrajFiltru * (a + g) > p.Mez(4)) break;  // a + (b ‖ P) > a
        const double r = g - a;                                // wanted of b ‖ P
        std::size_t idealni = m;
        for (std::size_t j = 0; j < n; ++j) {
            p.Zastav().Krok();
            const double b = v[j];
            if (g - (a + b) - kOkrajFiltru * (a + b + g) > p.Mez(4)) continue;  // b ‖ P < b
            idealni = r <= 0 ? 0 : b <= r ? m : t.PoziceOd(idealni, ParalelniDoplnek(b, r));
            p.Projdi(
                RadaClenu(t), 0, m, idealni, 4, [&](std::size_t k) { return a + Paralelne(b, t.Odpor(k)); },
                [&](std::size_t k) {
                    const std::uint32_t q = t.Skupina(k);
                    const auto c = U16(TabulkaDvojic::I(q)), d = U16(TabulkaDvojic::J(q));
                    if (!TabulkaDvojic::Paralelne(q))
                        return std::pair{Sestav(Tvar::SerieVnorena, U16(i), U16(j), c, d), true};
                    // b ‖ c ‖ d once, from its smallest member
                    return std::pair{Sestav(Tvar::SerieSParalelem3, U16(i), U16(j), c, d), j <= c};
                });
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        p.Zastav().Krok();
        const double a = v[i];
        if (g - a - kOkrajFiltru * (a + g) > p.Mez(4)) continue;  // a ‖ (b + P) < a
        const double r = ParalelniDoplnek(a, g);                  // wanted of b + P
        std::size_t idealni = m;
        for (std::size_t j = 0; j < n; ++j) {
            const double b = v[j];
            const double spodni = Paralelne(a, b);  // a ‖ (b + P) > a ‖ b
            if (spodni - g - kOkrajFiltru * (spodni + g) > p.Mez(4)) break;
            idealni = r == kNekonecno ? m : r <= b ? 0 : t.PoziceOd(idealni, r - b);
            p.Projdi(
                RadaClenu(t), 0, m, idealni, 4, [&](std::size_t k) { return Paralelne(a, b + t.Odpor(k)); },
                [&](std::size_t k) {
                    const std::uint32_t q = t.Skupina(k);
                    const auto c = U16(TabulkaDvojic::I(q)), d = U16(TabulkaDvojic::J(q));
                    if (TabulkaDvojic::Paralelne(q))
                        return std::pair{Sestav(Tvar::ParalelVnoreny, U16(i), U16(j), c, d), true};
                    return std::pair{Sestav(Tvar::ParalelSeSerii3, U16(i), U16(j), c, d), j <= c};
                });
        }
    }
}

}  // namespace

HledaniSiti::HledaniSiti(SadaHodnot sada, std::size_t kandidatu)
    : HledaniSiti(std::make_shared<SadaSDvojicemi>(std::move(sada)), kandidatu) {}
HledaniSiti::HledaniSiti(std::shared_ptr<SadaSDvojicemi> sada, std::size_t kandidatu)
    : sada_(std::move(sada)), kandidatu_(std::max<std::size_t>(kandidatu, 1)) {}

VysledekSiti HledaniSiti::Najdi(const Hodnota& pozadovany, int odporu, int nejlepsich, std::stop_token stop) {
    if (nejlepsich > kNejviceNejlepsich) throw ChybaRozsahu();
    return Najdi(pozadovany, odporu, nejlepsich, false, std::move(stop));
}

VysledekSiti HledaniSiti::NajdiPodleVelikosti(const Hodnota& pozadovany, int odporu, int nejlepsich,
                                              std::stop_token stop) {
    return Najdi(pozadovany, odporu, nejlepsich, true, std::move(stop));
}

VysledekSiti HledaniSiti::Najdi(const Hodnota& pozadovany, int odporu, int nejlepsich, bool podleVelikosti,
                                std::stop_token stop) {
    const SadaHodnot& sada = Sada();
    if (odporu < 1 || odporu > kNejviceOdporu || nejlepsich < 1 || nejlepsich > kNejviceProMeze ||
        pozadovany.vyznam == 0)
        throw ChybaRozsahu();
    Zastaveni(stop).Ted();  // a search asked to stop before it starts does not start
    // A request above every network the set can make (none exceeds `odporu`
    // of its largest value in series) ranks the networks by their values,
    // largest first, as that bound itself does: all lie below both. Next to
    // such a request a double cannot tell the networks apart, and the filter
    // would keep every one of them; so the walk is made for the bound and the
    // deviations then taken from the request.
    const Hodnota& nejvetsi = sada.hodnoty.empty() ? pozadovany : sada.hodnoty.back();
    const auto kusu = static_cast<std::uint64_t>(odporu);
    const Hodnota mez = nejvetsi.vyznam <= std::numeric_limits<std::uint64_t>::max() / kusu
                            ? Hodnota::Z(nejvetsi.vyznam * kusu, nejvetsi.exponent)
                            : Hodnota::Z((nejvetsi.vyznam / 10 + 1) * kusu, nejvetsi.exponent + 1);
    const bool nadVsemi = mez < pozadovany;
    zuzeni_ = 0;
    // A list of many best (a "good enough" search's) waits for as many more
    // besides its usual room before it is cut, or it would be cut at almost
    // every network.
    PruchodSiti p(sada, nadVsemi ? mez : pozadovany, nejlepsich,
                  nejlepsich > kNejviceNejlepsich ? kandidatu_ + static_cast<std::size_t>(nejlepsich) : kandidatu_,
                  stop);
    // The walks meet the networks in the order of their parts, not of their
    // deviations: near-ties of a poor deviation met first (a + b + (c ‖ d) of
    // tenths, before four tenths in series) would all pass the filters until
    // the best are met, millions of them. So the groups of two joined to
    // groups of two, where four resistors mostly come from, are first walked
    // thinly (see HledejCtyriZeDvojic), which sets the bound of the list of
    // four near its end; networks met twice count once.
    HledejJeden(p, sada);
    if (odporu >= 2) HledejDva(p, sada);
    if (odporu >= 3) {
        const TabulkaDvojic& t = Dvojice(stop);
        HledejTri(p, sada, t);
        if (odporu >= 4) {
            p.Predbezne(true);
            HledejCtyriZeDvojic(p, t);
            p.Predbezne(false);
            HledejCtyriZeDvojic(p, t);
            HledejCtyriVnorene(p, sada, t);
        }
    }

    VysledekSiti v;
    for (int velikost = 1; velikost <= odporu; ++velikost) {
        std::vector<NalezenaSit> nalezene = p.Nalezene(velikost);
        if (!nalezene.empty()) v.podlePoctu[static_cast<std::size_t>(velikost - 1)] = nalezene.front();
        if (podleVelikosti) v.podleVelikosti[static_cast<std::size_t>(velikost - 1)] = nalezene;
        for (NalezenaSit& n : nalezene) v.nejlepsi.push_back(std::move(n));
    }
    zuzeni_ = p.Zuzeni();
    std::stable_sort(v.nejlepsi.begin(), v.nejlepsi.end(), JeLepsi);
    if (v.nejlepsi.size() > static_cast<std::size_t>(nejlepsich))
        v.nejlepsi.resize(static_cast<std::size_t>(nejlepsich));
    if (nadVsemi) {
        const mpq_class g = pozadovany.Presne();
        for (NalezenaSit& n : v.nejlepsi) n.odchylka = n.celek - g;
        for (auto& n : v.podlePoctu)
            if (n) n->odchylka = n->celek - g;
        for (auto& seznam : v.podleVelikosti)
            for (NalezenaSit& n : seznam) n.odchylka = n.celek - g;
    }
    return v;
}

}  // namespace trivalo
