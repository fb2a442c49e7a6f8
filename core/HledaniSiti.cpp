// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniSiti.h"

#include "Chyby.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace trivalo {

namespace {

// The filter's margin, relative to T + G. A network's double value comes from
// at most seven roundings of positive values (relative error below 8 × 2^-53),
// G's from one, the difference from one more: the double deviation lies
// within 16 × 2^-53 (T + G) of the exact one. The margin is 2^9 times that.
constexpr double kOkraj = 0x1p-40;

constexpr double kNekonecno = std::numeric_limits<double>::infinity();

// A network in the exact ranking: its deviation |T − G| as citatel /
// (jmenovatel × the request's common factor), and its sign.
struct Presna {
    Sit sit;
    mpz_class citatel;
    mpz_class jmenovatel;
    int znamenko = 0;
};

// The ranking between two networks of the same size.
bool Pred(const Presna& a, const Presna& b, mpz_class& x, mpz_class& y) {
    x = a.citatel * b.jmenovatel;
    y = b.citatel * a.jmenovatel;
    const int c = cmp(x, y);
    if (c != 0) return c < 0;
    if (a.znamenko != b.znamenko) return a.znamenko < b.znamenko;
    return a.sit < b.sit;
}

// The networks of one size met so far. The `nejvic` best by double
// deviation, each network once, set the bound: K networks lie within it
// exactly, so a network whose deviation is surely above it cannot be among
// the K best. Every network that was within the bound when met stays a
// candidate; at the end those still within it are ranked exactly.
class Seznam {
public:
    Seznam() = default;
    Seznam(std::size_t nejvic, double g) : nejvic_(nejvic), g_(g) {}

    double Mez() const { return mez_; }

    void Pridej(const Sit& sit, double odchylka, double spodni) {
        kandidati_.push_back({spodni, sit});
        if (nejlepsi_.size() == nejvic_ && !(odchylka < nejlepsi_.front().first)) return;
        for (const auto& [d, s] : nejlepsi_)
            if (s == sit) return;  // met once already, by another way of building it
        if (nejlepsi_.size() < nejvic_) {
            nejlepsi_.emplace_back(odchylka, sit);
            std::push_heap(nejlepsi_.begin(), nejlepsi_.end());
        } else {
            std::pop_heap(nejlepsi_.begin(), nejlepsi_.end());
            nejlepsi_.back() = {odchylka, sit};
            std::push_heap(nejlepsi_.begin(), nejlepsi_.end());
        }
        if (nejlepsi_.size() == nejvic_) {
            // The exact deviations of the K lie within the filter's margin of their doubles.
            const double d = nejlepsi_.front().first;
            mez_ = d + 2 * kOkraj * (g_ + d);
        }
    }

    // The candidates that may still be among the best, each once.
    std::vector<Sit> Kandidati() {
        std::vector<Sit> site;
        for (const Kandidat& k : kandidati_)
            if (!(k.spodni > mez_)) site.push_back(k.sit);
        std::sort(site.begin(), site.end());
        site.erase(std::unique(site.begin(), site.end()), site.end());
        return site;
    }

private:
    struct Kandidat {
        double spodni;  // the double deviation less the margin
        Sit sit;
    };
    std::size_t nejvic_ = 0;
    double g_ = 0;
    std::vector<std::pair<double, Sit>> nejlepsi_;  // a heap, the largest deviation on top
    std::vector<Kandidat> kandidati_;
    double mez_ = kNekonecno;
};

class Pruchod {
public:
    Pruchod(const SadaHodnot& sada, const Hodnota& pozadovany, int nejlepsich)
        : sada_(sada), nejlepsich_(static_cast<std::size_t>(nejlepsich)) {
        g_ = pozadovany.Priblizne();
        const mpq_class presne = pozadovany.Presne();
        mpz_class meritko;
        mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
        // T − G = (p / (q 10^s)) − (gc / gj) = (p gj − gc 10^s q) / (q 10^s gj)
        gj_ = presne.get_den();
        gc_ = presne.get_num() * meritko;
        spolecny_ = mpq_class(meritko * gj_);
        for (Seznam& s : seznamy_) s = Seznam(nejlepsich_, g_);
        omezene_ = std::any_of(sada.kusy.begin(), sada.kusy.end(), [](int k) { return k < kNejviceOdporu; });
    }

    double G() const { return g_; }
    double Mez(int velikost) const { return seznamy_[static_cast<std::size_t>(velikost)].Mez(); }

    // Whether a network of this double value and size cannot enter its list.
    bool Odmitni(double t, int velikost) const { return std::fabs(t - g_) - kOkraj * (t + g_) > Mez(velikost); }

    // A network of double value t that passed the filter.
    void Zvaz(Sit sit, double t) {
        sit = Kanonicka(sit);
        if (omezene_ && !StaciKusy(sit, sada_)) return;
        const double odchylka = std::fabs(t - g_);
        seznamy_[static_cast<std::size_t>(sit.Pocet())].Pridej(sit, odchylka, odchylka - kOkraj * (t + g_));
    }

    // Walks places [od, po) from `zacatek` upwards and from zacatek - 1
    // downwards; celek(k) is the double value of the network with place k.
    // Each side stops at a network that cannot enter the list and lies beyond
    // the request on that side: the networks further on are larger (smaller)
    // still, for the value of a join grows with each member.
    template <typename Celek, typename Sestav>
    void Projdi(std::size_t od, std::size_t po, std::size_t zacatek, int velikost, const Celek& celek,
                const Sestav& sestav) {
        zacatek = std::clamp(zacatek, od, po);
        for (std::size_t k = zacatek; k < po; ++k) {
            const double t = celek(k);
            if (!Odmitni(t, velikost))
                sestav(k, t);
            else if (t >= g_)
                break;
        }
        for (std::size_t k = zacatek; k-- > od;) {
            const double t = celek(k);
            if (!Odmitni(t, velikost))
                sestav(k, t);
            else if (t <= g_)
                break;
        }
    }

    // The best networks of a size, ranked exactly. The candidates come in
    // the order of their networks, so of equal deviation and sign the first
    // met goes first.
    std::vector<NalezenaSit> Nalezene(int velikost) {
        std::vector<Presna> nejlepsi;  // in order
        for (const Sit& sit : seznamy_[static_cast<std::size_t>(velikost)].Kandidati()) {
            PresnyCelek(sit, sada_, citatel_, jmenovatel_);
            // |T − G| = |p gj − gc q| / (q 10^s gj)
            mpz_mul(rozdil_.get_mpz_t(), citatel_.get_mpz_t(), gj_.get_mpz_t());
            mpz_submul(rozdil_.get_mpz_t(), gc_.get_mpz_t(), jmenovatel_.get_mpz_t());
            const int znamenko = sgn(rozdil_);
            mpz_abs(rozdil_.get_mpz_t(), rozdil_.get_mpz_t());
            if (nejlepsi.size() == nejlepsich_) {
                const Presna& posledni = nejlepsi.back();
                mpz_mul(x_.get_mpz_t(), rozdil_.get_mpz_t(), posledni.jmenovatel.get_mpz_t());
                mpz_mul(y_.get_mpz_t(), posledni.citatel.get_mpz_t(), jmenovatel_.get_mpz_t());
                const int c = cmp(x_, y_);
                if (c > 0 || (c == 0 && znamenko >= posledni.znamenko)) continue;
            }
            Presna nova{sit, rozdil_, jmenovatel_, znamenko};
            auto kam = nejlepsi.begin();
            while (kam != nejlepsi.end() && !Pred(nova, *kam, x_, y_)) ++kam;
            nejlepsi.insert(kam, std::move(nova));
            if (nejlepsi.size() > nejlepsich_) nejlepsi.pop_back();
        }
        std::vector<NalezenaSit> nalezene;
        for (const Presna& p : nejlepsi) {
            NalezenaSit n;
            n.sit = p.sit;
            n.celek = Celek(p.sit, sada_);
            n.odchylka = mpq_class(p.znamenko < 0 ? mpz_class(-p.citatel) : p.citatel, p.jmenovatel);
            n.odchylka.canonicalize();
            n.odchylka /= spolecny_;
            nalezene.push_back(std::move(n));
        }
        return nalezene;
    }

private:
    const SadaHodnot& sada_;
    bool omezene_ = true;  // whether some value has fewer pieces than a network may use
    std::size_t nejlepsich_;
    double g_;
    mpz_class gj_, gc_;
    mpq_class spolecny_;
    std::array<Seznam, kNejviceOdporu + 1> seznamy_;
    mpz_class citatel_, jmenovatel_, rozdil_, x_, y_;
};

std::uint16_t U16(std::size_t i) { return static_cast<std::uint16_t>(i); }
std::uint16_t U16(int i) { return static_cast<std::uint16_t>(i); }

Sit Sestav(Tvar tvar, std::uint16_t a, std::uint16_t b = 0, std::uint16_t c = 0, std::uint16_t d = 0) {
    return {tvar, {a, b, c, d}};
}

double Paralelne(double x, double y) { return x * y / (x + y); }

// The value y with x ‖ y = t, for x > t; infinite for x <= t.
double ParalelniDoplnek(double x, double t) { return x > t ? 1 / (1 / t - 1 / x) : kNekonecno; }

void HledejJeden(Pruchod& p, const SadaHodnot& sada) {
    const auto& v = sada.priblizne;
    const auto zacatek = static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), p.G()) - v.begin());
    p.Projdi(
        0, v.size(), zacatek, 1, [&](std::size_t k) { return v[k]; },
        [&](std::size_t k, double t) { p.Zvaz(Sestav(Tvar::Jeden, U16(k)), t); });
}

// Two values: for each first member a, the second b >= a from the sorted values.
void HledejDva(Pruchod& p, const SadaHodnot& sada) {
    const auto& v = sada.priblizne;
    const double g = p.G();
    const auto misto = [&](double y) {
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), y) - v.begin());
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double a = v[i];
        if (!(a - g - kOkraj * (a + g) > p.Mez(2))) {  // a + b > a
            p.Projdi(
                i, v.size(), misto(g - a), 2, [&](std::size_t k) { return a + v[k]; },
                [&](std::size_t k, double t) { p.Zvaz(Sestav(Tvar::Serie2, U16(i), U16(k)), t); });
        }
        if (!(g - a - kOkraj * (a + g) > p.Mez(2))) {  // a ‖ b < a
            const double b = ParalelniDoplnek(a, g);
            p.Projdi(
                i, v.size(), b == kNekonecno ? v.size() : misto(b), 2,
                [&](std::size_t k) { return Paralelne(a, v[k]); },
                [&](std::size_t k, double t) { p.Zvaz(Sestav(Tvar::Paralel2, U16(i), U16(k)), t); });
        }
    }
}

// Three: a value a joined to a group of two Y.
void HledejTri(Pruchod& p, const SadaHodnot& sada, const TabulkaDvojic& t) {
    const double g = p.G();
    const std::size_t m = t.Velikost();
    std::size_t serie = m, paralelne = m;  // where the last search started; the next starts lower
    for (std::size_t i = 0; i < sada.Pocet(); ++i) {
        const double a = sada.priblizne[i];
        const auto ai = U16(i);
        if (!(a - g - kOkraj * (a + g) > p.Mez(3))) {  // a + Y > a
            serie = g > a ? t.PoziceOd(serie, g - a) : 0;
            p.Projdi(
                0, m, serie, 3, [&](std::size_t k) { return a + t.Odpor(k); },
                [&](std::size_t k, double celek) {
                    const std::uint32_t y = t.Skupina(k);
                    const auto b = U16(TabulkaDvojic::I(y)), c = U16(TabulkaDvojic::J(y));
                    if (TabulkaDvojic::Paralelne(y))
                        p.Zvaz(Sestav(Tvar::SerieSParalelem, ai, b, c), celek);
                    else if (ai <= b)  // a + b + c once, from its smallest member
                        p.Zvaz(Sestav(Tvar::Serie3, ai, b, c), celek);
                });
        }
        if (!(g - a - kOkraj * (a + g) > p.Mez(3))) {  // a ‖ Y < a
            const double y = ParalelniDoplnek(a, g);
            paralelne = y == kNekonecno ? m : t.PoziceOd(paralelne, y);
            p.Projdi(
                0, m, paralelne, 3, [&](std::size_t k) { return Paralelne(a, t.Odpor(k)); },
                [&](std::size_t k, double celek) {
                    const std::uint32_t z = t.Skupina(k);
                    const auto b = U16(TabulkaDvojic::I(z)), c = U16(TabulkaDvojic::J(z));
                    if (!TabulkaDvojic::Paralelne(z))
                        p.Zvaz(Sestav(Tvar::ParalelSeSerii, ai, b, c), celek);
                    else if (ai <= b)
                        p.Zvaz(Sestav(Tvar::Paralel3, ai, b, c), celek);
                });
        }
    }
}

// Four as a group of two X joined to a group of two Y, Y at X's place or
// after. X ascends, so the place of the ideal Y descends.
void HledejCtyriZeDvojic(Pruchod& p, const TabulkaDvojic& t) {
    const double g = p.G();
    const std::size_t m = t.Velikost();
    const auto clen = [](std::uint32_t q, int k) { return U16(k == 0 ? TabulkaDvojic::I(q) : TabulkaDvojic::J(q)); };
    const auto obe = [&](Tvar stejneSerie, Tvar stejneParalelne, Tvar smisene, bool serie, std::uint32_t x,
                         std::uint32_t y, double celek) {
        const bool px = TabulkaDvojic::Paralelne(x), py = TabulkaDvojic::Paralelne(y);
        if (px == py) {
            p.Zvaz(Sestav(px ? stejneParalelne : stejneSerie, clen(x, 0), clen(x, 1), clen(y, 0), clen(y, 1)), celek);
        } else {
            // The pair joined the way the whole is joined comes first.
            const std::uint32_t prvni = (px != serie) ? x : y;
            const std::uint32_t druha = (px != serie) ? y : x;
            p.Zvaz(Sestav(smisene, clen(prvni, 0), clen(prvni, 1), clen(druha, 0), clen(druha, 1)), celek);
        }
    };
    // X + Y >= 2X.
    std::size_t idealni = m;
    for (std::size_t ix = 0; ix < m; ++ix) {
        const std::uint32_t x = t.Skupina(ix);
        const double vx = t.Odpor(ix);
        if (2 * vx - g - kOkraj * (2 * vx + g) > p.Mez(4)) break;
        idealni = g > vx ? t.PoziceOd(idealni, g - vx) : 0;
        p.Projdi(
            ix, m, idealni, 4, [&](std::size_t k) { return vx + t.Odpor(k); },
            [&](std::size_t k, double celek) {
                obe(Tvar::Serie4, Tvar::SerieParalelu, Tvar::Serie2SParalelem, true, x, t.Skupina(k), celek);
            });
    }
    // X / 2 <= X ‖ Y < X.
    idealni = m;
    for (std::size_t ix = 0; ix < m; ++ix) {
        const std::uint32_t x = t.Skupina(ix);
        const double vx = t.Odpor(ix);
        if (g - vx - kOkraj * (vx + g) > p.Mez(4)) continue;
        if (vx / 2 - g - kOkraj * (vx / 2 + g) > p.Mez(4)) break;
        const double y = ParalelniDoplnek(vx, g);
        idealni = y == kNekonecno ? m : t.PoziceOd(idealni, y);
        p.Projdi(
            ix, m, idealni, 4, [&](std::size_t k) { return Paralelne(vx, t.Odpor(k)); },
            [&](std::size_t k, double celek) {
                obe(Tvar::ParalelSerii, Tvar::Paralel4, Tvar::Paralel2SeSerii, false, x, t.Skupina(k), celek);
            });
    }
}

// Four as a + (b ‖ P) and a ‖ (b + P), P a group of two. For each a, b
// ascends and the place of the ideal P descends.
void HledejCtyriVnorene(Pruchod& p, const SadaHodnot& sada, const TabulkaDvojic& t) {
    const double g = p.G();
    const std::size_t m = t.Velikost(), n = sada.Pocet();
    const auto& v = sada.priblizne;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = v[i];
        if (a - g - kOkraj * (a + g) > p.Mez(4)) break;  // a + (b ‖ P) > a
        const double r = g - a;                          // wanted of b ‖ P
        std::size_t idealni = m;
        for (std::size_t j = 0; j < n; ++j) {
            const double b = v[j];
            if (g - (a + b) - kOkraj * (a + b + g) > p.Mez(4)) continue;  // b ‖ P < b
            idealni = r <= 0 ? 0 : b <= r ? m : t.PoziceOd(idealni, ParalelniDoplnek(b, r));
            p.Projdi(
                0, m, idealni, 4, [&](std::size_t k) { return a + Paralelne(b, t.Odpor(k)); },
                [&](std::size_t k, double celek) {
                    const std::uint32_t q = t.Skupina(k);
                    const auto c = U16(TabulkaDvojic::I(q)), d = U16(TabulkaDvojic::J(q));
                    if (!TabulkaDvojic::Paralelne(q))
                        p.Zvaz(Sestav(Tvar::SerieVnorena, U16(i), U16(j), c, d), celek);
                    else if (j <= c)  // b ‖ c ‖ d once, from its smallest member
                        p.Zvaz(Sestav(Tvar::SerieSParalelem3, U16(i), U16(j), c, d), celek);
                });
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double a = v[i];
        if (g - a - kOkraj * (a + g) > p.Mez(4)) continue;  // a ‖ (b + P) < a
        const double r = ParalelniDoplnek(a, g);            // wanted of b + P
        std::size_t idealni = m;
        for (std::size_t j = 0; j < n; ++j) {
            const double b = v[j];
            const double spodni = Paralelne(a, b);  // a ‖ (b + P) > a ‖ b
            if (spodni - g - kOkraj * (spodni + g) > p.Mez(4)) break;
            idealni = r == kNekonecno ? m : r <= b ? 0 : t.PoziceOd(idealni, r - b);
            p.Projdi(
                0, m, idealni, 4, [&](std::size_t k) { return Paralelne(a, b + t.Odpor(k)); },
                [&](std::size_t k, double celek) {
                    const std::uint32_t q = t.Skupina(k);
                    const auto c = U16(TabulkaDvojic::I(q)), d = U16(TabulkaDvojic::J(q));
                    if (TabulkaDvojic::Paralelne(q))
                        p.Zvaz(Sestav(Tvar::ParalelVnoreny, U16(i), U16(j), c, d), celek);
                    else if (j <= c)
                        p.Zvaz(Sestav(Tvar::ParalelSeSerii3, U16(i), U16(j), c, d), celek);
                });
        }
    }
}

// The common ranking of two found networks.
int Porovnej(const NalezenaSit& a, const NalezenaSit& b) {
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet() ? -1 : 1;
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka) ? -1 : 1;
    if (a.sit != b.sit) return a.sit < b.sit ? -1 : 1;
    return 0;
}

}  // namespace

bool JeLepsi(const NalezenaSit& a, const NalezenaSit& b) { return Porovnej(a, b) < 0; }

HledaniSiti::HledaniSiti(SadaHodnot sada) : sada_(std::move(sada)) {}
HledaniSiti::~HledaniSiti() = default;
HledaniSiti::HledaniSiti(HledaniSiti&&) noexcept = default;
HledaniSiti& HledaniSiti::operator=(HledaniSiti&&) noexcept = default;

const TabulkaDvojic& HledaniSiti::Dvojice() {
    if (!dvojice_) dvojice_ = std::make_unique<TabulkaDvojic>(sada_);
    return *dvojice_;
}

VysledekSiti HledaniSiti::Najdi(const Hodnota& pozadovany, int odporu, int nejlepsich) {
    if (odporu < 1 || odporu > kNejviceOdporu || nejlepsich < 1 || nejlepsich > kNejviceNejlepsich ||
        pozadovany.vyznam == 0)
        throw ChybaRozsahu();
    // A request above every network the set can make (none exceeds `odporu`
    // of its largest value in series) ranks the networks by their values,
    // largest first, as that bound itself does: all lie below both. Next to
    // such a request a double cannot tell the networks apart, and the filter
    // would keep every one of them; so the walk is made for the bound and the
    // deviations then taken from the request.
    const Hodnota& nejvetsi = sada_.hodnoty.empty() ? pozadovany : sada_.hodnoty.back();
    const auto kusu = static_cast<std::uint64_t>(odporu);
    const Hodnota mez = nejvetsi.vyznam <= std::numeric_limits<std::uint64_t>::max() / kusu
                            ? Hodnota::Z(nejvetsi.vyznam * kusu, nejvetsi.exponent)
                            : Hodnota::Z((nejvetsi.vyznam / 10 + 1) * kusu, nejvetsi.exponent + 1);
    const bool nadVsemi = mez < pozadovany;
    Pruchod p(sada_, nadVsemi ? mez : pozadovany, nejlepsich);
    HledejJeden(p, sada_);
    if (odporu >= 2) HledejDva(p, sada_);
    if (odporu >= 3) {
        const TabulkaDvojic& t = Dvojice();
        HledejTri(p, sada_, t);
        if (odporu >= 4) {
            HledejCtyriZeDvojic(p, t);
            HledejCtyriVnorene(p, sada_, t);
        }
    }

    VysledekSiti v;
    for (int velikost = 1; velikost <= odporu; ++velikost) {
        std::vector<NalezenaSit> nalezene = p.Nalezene(velikost);
        if (!nalezene.empty()) v.podlePoctu[static_cast<std::size_t>(velikost - 1)] = nalezene.front();
        for (NalezenaSit& n : nalezene) v.nejlepsi.push_back(std::move(n));
    }
    std::stable_sort(v.nejlepsi.begin(), v.nejlepsi.end(), JeLepsi);
    if (v.nejlepsi.size() > static_cast<std::size_t>(nejlepsich))
        v.nejlepsi.resize(static_cast<std::size_t>(nejlepsich));
    if (nadVsemi) {
        const mpq_class g = pozadovany.Presne();
        for (NalezenaSit& n : v.nejlepsi) n.odchylka = n.celek - g;
        for (auto& n : v.podlePoctu)
            if (n) n->odchylka = n->celek - g;
    }
    return v;
}

}  // namespace trivalo
