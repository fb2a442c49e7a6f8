// SPDX-License-Identifier: GPL-3.0-or-later
// The board planner: an exact search over the targets' choices, bounded by
// what the values chosen so far leave.
//
// Preparation. A candidate that alone needs more pieces of a value than its
// stock is dropped (no plan can hold it). Each target's candidates are sorted
// by (resistors, worst deviation, input index), best first, and a candidate is
// dropped where an earlier one in that order uses no value with a stock and
// its new values are a subset of the later one's: swapping the later for the
// earlier in any plan adds no new value, no resistor, no deviation and no
// piece of a counted value, and where the keys are equal the earlier has the
// smaller index, so the plan we return (below) never holds the later one. Of
// candidates with a stock, only exact repeats (same new values, same counted
// pieces) are dropped.
//
// Options. A target is met by a set U of new values where one of its
// candidates' new values all lie in U; per target only the minimal such sets
// ("options") matter. Each value's options are listed, and taking a value
// into U or out of it updates, for each target, how many options still lack
// 0, 1, 2, ... values, and which values its options use ("support"). With r
// values left to add, a completion is impossible where
//   - a target's options all lack more than r values, or
//   - targets whose supports (less U) are pairwise disjoint, which need their
//     values from disjoint sets and so each at least its own smallest lack,
//     need more than r together over a greedily packed family.
//
// The search deepens on k, the most new values a plan may have. For each k
// it goes over the targets' choices depth first (fewest candidates first,
// each target's candidates best first), keeping the new values chosen (U)
// within k and the pieces within the stock. A node is pruned where a target
// left has no candidate that fits (lacking at most the values left, within
// the stock left), or where the options say the targets cannot all be met
// within the values left. Once a plan of k values is known, a node is also
// pruned where the chosen part plus, for each target left, its first
// candidate that fits is worse than the best plan: every completion picks
// for each target one of the candidates that fit now, and where the
// resistors tie the sum each target must take its least resistors, whose
// least deviation is just the first such candidate in the sorted order; a
// target's candidates are tried until the resistors alone are too many. The
// first k that holds a plan is the least number of new values, every k below
// it is proven impossible (the lower bound given on a time limit), and the
// search at that k runs to its end for the fewest resistors and the smallest
// deviation.
//
// For a set of values, the local search below takes the best choice within
// it (PriradVU). With no stock in the way each target takes its first
// allowed candidate (best in resistors, then deviation, then index).
// Otherwise it is a depth-first search over the targets, fewest allowed
// first, pruned where the chosen part plus each remaining target's first
// allowed candidate is worse than the best plan (a valid bound, as above);
// at each node, where those first candidates together keep the stock, they
// are the best completion and end that branch.
//
// Ties: of plans equal in the three keys we give the one whose vector of
// candidate indices is lexicographically smallest. Pruning is strict (only a
// bound worse than the best plan prunes), so such ties are all compared.
//
// Before all this, a greedy plan (meet the target with the fewest options by
// its cheapest option, again and again) is the first plan found, improved by
// local search: a value the targets do without is dropped, two values are
// swapped for one, and rounds that take two values out (a fixed pseudorandom
// sequence, 20 rounds a target) complete the set greedily and improve it
// again. Each set found meets every target and its best choice within the
// stock is recorded, so a time limit that ends the proof gives the best of
// them. If no set of these can keep the stock, PriradVse over all
// candidates gives a plan or proves there is none. Memory: the prepared
// candidates, the options and the per-target counters; the search itself
// keeps one path.
#include "PlanDesky.h"

#include "Zastaveni.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace trivalo {
namespace {

using Hodiny = std::chrono::steady_clock;

// The time limit ended the search.
struct DosloCas {};

// The bits set. std::popcount calls a library routine where the target has
// no population-count instruction (x86-64's baseline), several times slower
// than this inline form.
constexpr int Bitu(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}
static_assert(Bitu(0) == 0 && Bitu(~std::uint64_t{0}) == 64 && Bitu(0x8000000000000001ULL) == 2);

struct Kandidat {
    int index = 0;  // in the target's list of the input
    int odporu = 0;
    mpq_class nejhorsi;
    std::vector<int> nove;                      // its new values: board indices, later compact numbers
    std::vector<std::pair<int, long>> omezene;  // its values with a stock and their pieces
};

// A plan and its keys.
struct Reseni {
    bool existuje = false;
    int novych = 0;
    int odporu = 0;
    mpq_class nejhorsi;
    std::vector<int> volba;  // input indices
};

bool Lepsi(const Reseni& a, const Reseni& b) {
    if (!a.existuje) return false;
    if (!b.existuje) return true;
    if (a.novych != b.novych) return a.novych < b.novych;
    if (a.odporu != b.odporu) return a.odporu < b.odporu;
    if (a.nejhorsi != b.nejhorsi) return a.nejhorsi < b.nejhorsi;
    return a.volba < b.volba;
}

void Over(const ZadaniDesky& zadani) {
    const std::size_t hodnot = zadani.pevne.size();
    if (zadani.kusu.size() != hodnot) throw std::invalid_argument("board: pevne and kusu differ in size");
    for (const long k : zadani.kusu)
        if (k < -1) throw std::invalid_argument("board: a stock below -1");
    for (const auto& cil : zadani.cile)
        for (const auto& k : cil) {
            long soucet = 0;
            int predchozi = -1;
            for (const auto& [v, kusu] : k.kusy) {
                if (v < 0 || static_cast<std::size_t>(v) >= hodnot)
                    throw std::invalid_argument("board: a candidate uses a value the board lacks");
                if (v <= predchozi) throw std::invalid_argument("board: a candidate's values are not ascending");
                if (kusu < 1) throw std::invalid_argument("board: a candidate uses fewer than one piece");
                predchozi = v;
                soucet += kusu;
            }
            if (soucet != k.odporu) throw std::invalid_argument("board: a candidate's pieces and resistors differ");
            if (sgn(k.nejhorsi) < 0) throw std::invalid_argument("board: a negative deviation");
        }
}

class Planovac {
public:
    Planovac(const ZadaniDesky& zadani, Hodiny::time_point konec, std::stop_token stop)
        : zadani_(zadani), konec_(konec), zastaveni_(std::move(stop)) {}

    PlanDesky Naplanuj();

private:
    void Priprav();
    void PripravOpce();

    // The options, their counters and bounds, and the local search.
    void Zahrn(int w);
    void VratZahrn(int w);
    void Jedna(std::size_t t, int x, int zmena);
    int Otevrena(std::size_t o) const;
    int Nesplnenych() const { return cilu_ - splneno_; }
    int Chybi(int t) const;  // smallest lack of t's options, or -1
    int Odhad(int r);
    void Doplnuj(std::vector<int>& pridane);
    void Hladovy();
    void Zlepsi(std::vector<int>& u);

    // The best choice within a set of values, and the search over choices.
    void PriradVU();
    void PriradVse();
    void Prirad();
    void PriradOd(std::size_t h, int odporu, const mpq_class& nejhorsi);
    void PriradSRozpoctem(int k);
    void Rozpocet(std::size_t h, int odporu, const mpq_class& nejhorsi);
    int ChybiHodnot(const Kandidat& k) const;  // its new values not in U
    bool Vejde(int t, int pozice) const;
    void Uzij(int t, int pozice, long znamenko);
    void Zapis();

    void Krok() {
        zastaveni_.Krok();
        if ((++kroku_ & 255U) == 0 && Hodiny::now() >= konec_) throw DosloCas{};
    }

    const ZadaniDesky& zadani_;
    Hodiny::time_point konec_;
    Zastaveni zastaveni_;
    unsigned kroku_ = 0;

    int cilu_ = 0;
    std::vector<std::vector<Kandidat>> kandidati_;  // per target, sorted best first
    int hodnot_ = 0;                                // compact new values
    std::size_t slov_ = 0;                          // words of a bitset of them
    std::vector<int> deskova_;                      // compact number -> board index

    // Options, grouped by target.
    std::vector<int> opceOd_;     // per target, into the options; cilu_ + 1
    std::vector<int> hodnotyOd_;  // per option, into opceHodnoty_; options + 1
    std::vector<int> opceHodnoty_;
    std::vector<int> opceCil_;
    std::vector<int> cena_;                  // values of the option not in U
    std::vector<std::vector<int>> vyskyty_;  // per value, the options using it
    int delka_ = 0;                          // the longest option

    std::vector<int> pocty_;                  // per target: options by lack, delka_ + 1 each
    std::vector<int> podpora_;                // per target and value: options using it
    std::vector<std::uint64_t> podporaBity_;  // per target: values with podpora_ > 0
    std::vector<int> jedna_;                  // per target and value: options lacking just it
    std::vector<std::uint64_t> jednaBity_;    // per target: values with jedna_ > 0
    std::vector<std::uint64_t> vBity_;        // U
    std::vector<char> stav_;                  // per value: 0 open, 1 in U
    int splneno_ = 0;
    int velikostU_ = 0;

    // Scratch of the bounds.
    struct Nesplneny {
        int cil, chybi, sirka;  // the target, its least lack, its support's width
    };
    std::vector<Nesplneny> nesplnene_;
    std::vector<std::uint64_t> sjednoceni_;
    std::vector<int> prvni_;

    int dolniMez_ = 0;
    Reseni nejlepsi_;

    // The state of both.
    std::vector<std::vector<int>> povolene_;  // per target, positions in kandidati_
    std::vector<int> poradi_;
    std::vector<int> sufOdporu_;
    std::vector<mpq_class> sufNejhorsich_;
    std::vector<int> prubeh_;
    std::vector<long> uziti_;
    std::vector<char> znacka_;
    bool jenPrvni_ = false;       // any plan will do
    std::vector<int> vRozpoctu_;  // per value: the chosen candidates using it (in U where > 0)
    int rozpocet_ = 0;            // the most values a plan may have
    bool nalezeno_ = false;
};

void Planovac::Priprav() {
    const auto& kusu = zadani_.kusu;
    kandidati_.assign(static_cast<std::size_t>(cilu_), {});
    std::vector<int> cislo(zadani_.pevne.size(), -1);
    for (int t = 0; t < cilu_; ++t) {
        Krok();
        const auto& vstup = zadani_.cile[static_cast<std::size_t>(t)];
        std::vector<Kandidat> vsechny;
        vsechny.reserve(vstup.size());
        for (std::size_t i = 0; i < vstup.size(); ++i) {
            Kandidat k;
            k.index = static_cast<int>(i);
            k.odporu = vstup[i].odporu;
            k.nejhorsi = vstup[i].nejhorsi;
            bool mozny = true;
            for (const auto& [v, kusy] : vstup[i].kusy) {
                const auto vi = static_cast<std::size_t>(v);
                if (!zadani_.pevne[vi]) k.nove.push_back(v);
                if (kusu[vi] != -1) {
                    if (kusy > kusu[vi]) mozny = false;
                    k.omezene.emplace_back(v, kusy);
                }
            }
            if (mozny) vsechny.push_back(std::move(k));
        }
        std::sort(vsechny.begin(), vsechny.end(), [](const Kandidat& a, const Kandidat& b) {
            if (a.odporu != b.odporu) return a.odporu < b.odporu;
            if (a.nejhorsi != b.nejhorsi) return a.nejhorsi < b.nejhorsi;
            return a.index < b.index;
        });
        // Dominance, as the comment at the top says.
        std::set<std::vector<int>> volne;
        std::set<std::pair<std::vector<int>, std::vector<std::pair<int, long>>>> omezene;
        auto& vybrane = kandidati_[static_cast<std::size_t>(t)];
        std::vector<int> podmnozina;
        for (auto& k : vsechny) {
            Krok();
            bool prekonany = false;
            const std::size_t n = k.nove.size();
            if (n <= 12) {
                for (std::uint32_t maska = 0; maska < (1U << n) && !prekonany; ++maska) {
                    podmnozina.clear();
                    for (std::size_t j = 0; j < n; ++j)
                        if (maska & (1U << j)) podmnozina.push_back(k.nove[j]);
                    prekonany = volne.count(podmnozina) > 0;
                }
            } else {
                prekonany = volne.count(k.nove) > 0;
            }
            if (prekonany) continue;
            if (k.omezene.empty()) {
                volne.insert(k.nove);
            } else if (!omezene.emplace(k.nove, k.omezene).second) {
                continue;
            }
            vybrane.push_back(std::move(k));
        }
        for (const auto& k : vybrane)
            for (const int v : k.nove) cislo[static_cast<std::size_t>(v)] = 0;
    }
    for (std::size_t v = 0; v < cislo.size(); ++v)
        if (cislo[v] == 0) {
            cislo[v] = hodnot_++;
            deskova_.push_back(static_cast<int>(v));
        }
    for (auto& cil : kandidati_)
        for (auto& k : cil)
            for (int& v : k.nove) v = cislo[static_cast<std::size_t>(v)];
    slov_ = (static_cast<std::size_t>(hodnot_) + 63) / 64;
}

void Planovac::PripravOpce() {
    opceOd_.assign(1, 0);
    hodnotyOd_.assign(1, 0);
    for (int t = 0; t < cilu_; ++t) {
        std::set<std::vector<int>> mnoziny;
        for (const auto& k : kandidati_[static_cast<std::size_t>(t)]) mnoziny.insert(k.nove);
        std::vector<int> podmnozina;
        for (const auto& m : mnoziny) {
            Krok();
            // Only the minimal sets: a proper subset present makes m useless.
            bool minimalni = true;
            const std::size_t n = m.size();
            if (n <= 12)
                for (std::uint32_t maska = 0; maska + 1 < (1U << n) && minimalni; ++maska) {
                    podmnozina.clear();
                    for (std::size_t j = 0; j < n; ++j)
                        if (maska & (1U << j)) podmnozina.push_back(m[j]);
                    minimalni = mnoziny.count(podmnozina) == 0;
                }
            if (!minimalni) continue;
            opceHodnoty_.insert(opceHodnoty_.end(), m.begin(), m.end());
            hodnotyOd_.push_back(static_cast<int>(opceHodnoty_.size()));
            opceCil_.push_back(t);
            delka_ = std::max(delka_, static_cast<int>(n));
        }
        opceOd_.push_back(static_cast<int>(opceCil_.size()));
    }
    const std::size_t opci = opceCil_.size();
    const std::size_t t0 = static_cast<std::size_t>(cilu_);
    const std::size_t w0 = static_cast<std::size_t>(hodnot_);
    const std::size_t sirka = static_cast<std::size_t>(delka_) + 1;
    cena_.assign(opci, 0);
    vyskyty_.assign(w0, {});
    pocty_.assign(t0 * sirka, 0);
    podpora_.assign(t0 * w0, 0);
    podporaBity_.assign(t0 * slov_, 0);
    jedna_.assign(t0 * w0, 0);
    jednaBity_.assign(t0 * slov_, 0);
    vBity_.assign(slov_, 0);
    sjednoceni_.assign(slov_, 0);
    stav_.assign(w0, 0);
    for (std::size_t o = 0; o < opci; ++o) {
        const auto t = static_cast<std::size_t>(opceCil_[o]);
        cena_[o] = hodnotyOd_[o + 1] - hodnotyOd_[o];
        ++pocty_[t * sirka + static_cast<std::size_t>(cena_[o])];
        for (int i = hodnotyOd_[o]; i < hodnotyOd_[o + 1]; ++i) {
            const auto w = static_cast<std::size_t>(opceHodnoty_[static_cast<std::size_t>(i)]);
            vyskyty_[w].push_back(static_cast<int>(o));
            if (podpora_[t * w0 + w]++ == 0) podporaBity_[t * slov_ + w / 64] |= std::uint64_t{1} << (w % 64);
        }
    }
    for (std::size_t o = 0; o < opci; ++o)
        if (cena_[o] == 1) Jedna(static_cast<std::size_t>(opceCil_[o]), Otevrena(o), 1);
    splneno_ = 0;
    for (std::size_t t = 0; t < t0; ++t)
        if (pocty_[t * sirka] > 0) ++splneno_;
}

void Planovac::Jedna(std::size_t t, int x, int zmena) {
    const auto xi = static_cast<std::size_t>(x);
    int& pocet = jedna_[t * static_cast<std::size_t>(hodnot_) + xi];
    const std::uint64_t bit = std::uint64_t{1} << (xi % 64);
    if (zmena > 0) {
        if (pocet++ == 0) jednaBity_[t * slov_ + xi / 64] |= bit;
    } else if (--pocet == 0) {
        jednaBity_[t * slov_ + xi / 64] &= ~bit;
    }
}

// The open value of an option lacking one.
int Planovac::Otevrena(std::size_t o) const {
    for (int i = hodnotyOd_[o]; i < hodnotyOd_[o + 1]; ++i) {
        const int x = opceHodnoty_[static_cast<std::size_t>(i)];
        if (stav_[static_cast<std::size_t>(x)] == 0) return x;
    }
    return -1;
}

void Planovac::Zahrn(int w) {
    const auto wi = static_cast<std::size_t>(w);
    const std::size_t sirka = static_cast<std::size_t>(delka_) + 1;
    stav_[wi] = 1;
    vBity_[wi / 64] |= std::uint64_t{1} << (wi % 64);
    ++velikostU_;
    for (const int o : vyskyty_[wi]) {
        const auto oi = static_cast<std::size_t>(o);
        const int c = cena_[oi]--;
        const auto t = static_cast<std::size_t>(opceCil_[oi]);
        int* p = &pocty_[t * sirka];
        --p[c];
        if (++p[c - 1] == 1 && c == 1) ++splneno_;
        if (c == 2) Jedna(t, Otevrena(oi), 1);
        if (c == 1) Jedna(t, w, -1);
    }
}

void Planovac::VratZahrn(int w) {
    const auto wi = static_cast<std::size_t>(w);
    const std::size_t sirka = static_cast<std::size_t>(delka_) + 1;
    const auto& vyskyty = vyskyty_[wi];
    for (auto it = vyskyty.rbegin(); it != vyskyty.rend(); ++it) {
        const auto oi = static_cast<std::size_t>(*it);
        const int c = ++cena_[oi];
        const auto t = static_cast<std::size_t>(opceCil_[oi]);
        int* p = &pocty_[t * sirka];
        if (--p[c - 1] == 0 && c == 1) --splneno_;
        ++p[c];
        if (c == 2) Jedna(t, Otevrena(oi), -1);  // w is still in U
        if (c == 1) Jedna(t, w, 1);
    }
    --velikostU_;
    vBity_[wi / 64] &= ~(std::uint64_t{1} << (wi % 64));
    stav_[wi] = 0;
}

int Planovac::Chybi(int t) const {
    const std::size_t sirka = static_cast<std::size_t>(delka_) + 1;
    const int* p = &pocty_[static_cast<std::size_t>(t) * sirka];
    for (int c = 0; c <= delka_; ++c)
        if (p[c] > 0) return c;
    return -1;
}

// The lower bound of the values the unmet targets still need, given that no
// completion may add more than r (-1: none can).
int Planovac::Odhad(int r) {
    nesplnene_.clear();
    for (int t = 0; t < cilu_; ++t) {
        const int m = Chybi(t);
        if (m == 0) continue;
        if (m < 0 || m > r) return -1;
        int bitu = 0;
        for (std::size_t i = 0; i < slov_; ++i)
            bitu += Bitu(podporaBity_[static_cast<std::size_t>(t) * slov_ + i] & ~vBity_[i]);
        nesplnene_.push_back({t, m, bitu});
    }
    // Targets of pairwise disjoint supports, packed greedily in two orders:
    // the largest lack first, and the narrowest support first.
    const auto zabal = [&] {
        std::fill(sjednoceni_.begin(), sjednoceni_.end(), 0);
        int soucet = 0;
        for (const auto& n : nesplnene_) {
            const std::uint64_t* s = &podporaBity_[static_cast<std::size_t>(n.cil) * slov_];
            bool disjunktni = true;
            for (std::size_t i = 0; i < slov_ && disjunktni; ++i)
                disjunktni = (s[i] & ~vBity_[i] & sjednoceni_[i]) == 0;
            if (!disjunktni) continue;
            for (std::size_t i = 0; i < slov_; ++i) sjednoceni_[i] |= s[i] & ~vBity_[i];
            soucet += n.chybi;
        }
        return soucet;
    };
    std::sort(nesplnene_.begin(), nesplnene_.end(), [](const Nesplneny& a, const Nesplneny& b) {
        return std::tie(b.chybi, a.sirka, a.cil) < std::tie(a.chybi, b.sirka, b.cil);
    });
    int mez = zabal();
    if (mez > r) return -1;
    std::sort(nesplnene_.begin(), nesplnene_.end(), [](const Nesplneny& a, const Nesplneny& b) {
        return std::tie(a.sirka, a.cil) < std::tie(b.sirka, b.cil);
    });
    mez = std::max(mez, zabal());
    return mez > r ? -1 : mez;
}

// Adds values to U until every target is met (into `pridane`): the target
// with the fewest options, by its option lacking least, then used most
// by the unmet targets; again and again.
void Planovac::Doplnuj(std::vector<int>& pridane) {
    const std::size_t sirka = static_cast<std::size_t>(delka_) + 1;
    std::vector<int> stupen(static_cast<std::size_t>(hodnot_));
    while (Nesplnenych() > 0) {
        Krok();
        int vybrany = -1, nejmene = std::numeric_limits<int>::max();
        std::fill(stupen.begin(), stupen.end(), 0);
        for (int t = 0; t < cilu_; ++t) {
            const int* p = &pocty_[static_cast<std::size_t>(t) * sirka];
            if (p[0] > 0) continue;
            int zpusobu = 0;
            for (int c = 1; c <= delka_; ++c) zpusobu += p[c];
            if (zpusobu < nejmene) {
                nejmene = zpusobu;
                vybrany = t;
            }
            for (std::size_t x = 0; x < stupen.size(); ++x)
                if (podpora_[static_cast<std::size_t>(t) * stupen.size() + x] > 0) ++stupen[x];
        }
        // Its option lacking least, then used most by the unmet targets.
        int opce = -1;
        std::pair<int, int> nejlepsi{std::numeric_limits<int>::max(), 0};
        for (int o = opceOd_[static_cast<std::size_t>(vybrany)]; o < opceOd_[static_cast<std::size_t>(vybrany) + 1];
             ++o) {
            const auto oi = static_cast<std::size_t>(o);
            int uzitek = 0;
            for (int i = hodnotyOd_[oi]; i < hodnotyOd_[oi + 1]; ++i) {
                const auto x = static_cast<std::size_t>(opceHodnoty_[static_cast<std::size_t>(i)]);
                if (stav_[x] == 0) uzitek += stupen[x];
            }
            if (std::pair{cena_[oi], -uzitek} < nejlepsi) {
                nejlepsi = {cena_[oi], -uzitek};
                opce = o;
            }
        }
        const auto oi = static_cast<std::size_t>(opce);
        for (int i = hodnotyOd_[oi]; i < hodnotyOd_[oi + 1]; ++i) {
            const int x = opceHodnoty_[static_cast<std::size_t>(i)];
            if (stav_[static_cast<std::size_t>(x)] == 0) {
                Zahrn(x);
                pridane.push_back(x);
            }
        }
    }
}

// The greedy plan, improved by local search (Zlepsi) and then by rounds that
// take two of its values out at random (a fixed sequence) and complete and
// improve it again, kept where it has no more values than before.
void Planovac::Hladovy() {
    std::vector<int> u;
    Doplnuj(u);
    PriradVU();
    Zlepsi(u);
    std::uint64_t nahoda = 0x9E3779B97F4A7C15ULL;
    const auto dalsi = [&](std::size_t n) {
        nahoda = nahoda * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((nahoda >> 33) % n);
    };
    const int kol = 20 * cilu_;
    for (int kolo = 0; kolo < kol && u.size() >= 2; ++kolo) {
        Krok();
        const std::vector<int> puvodni = u;
        for (int i = 0; i < 2; ++i) {
            const std::size_t j = dalsi(u.size());
            VratZahrn(u[j]);
            u.erase(u.begin() + static_cast<std::ptrdiff_t>(j));
        }
        Doplnuj(u);
        PriradVU();
        Zlepsi(u);
        if (u.size() > puvodni.size()) {
            for (auto it = u.rbegin(); it != u.rend(); ++it) VratZahrn(*it);
            u = puvodni;
            for (const int w : u) Zahrn(w);
        }
    }
    for (auto it = u.rbegin(); it != u.rend(); ++it) VratZahrn(*it);
}

// Improves the greedy set u (all of it in U) by local
// moves, each giving a set of fewer values that meets every target, whose
// best choice PriradVU records: a value the targets do without is
// dropped; two values are swapped for one that every target they leave
// unmet lacks alone. Until no move applies.
void Planovac::Zlepsi(std::vector<int>& u) {
    std::vector<std::size_t> nesplnene;
    const auto vyjmi = [&](std::size_t i) {
        VratZahrn(u[i]);
        u.erase(u.begin() + static_cast<std::ptrdiff_t>(i));
    };
    for (bool zmena = true; zmena;) {
        zmena = false;
        for (std::size_t i = u.size(); i-- > 0 && !zmena;) {
            const int a = u[i];
            VratZahrn(a);
            if (Nesplnenych() == 0) {
                u.erase(u.begin() + static_cast<std::ptrdiff_t>(i));
                PriradVU();
                zmena = true;
            } else {
                Zahrn(a);
            }
        }
        for (std::size_t i = 0; i < u.size() && !zmena; ++i)
            for (std::size_t j = i + 1; j < u.size() && !zmena; ++j) {
                Krok();
                const int a = u[i], b = u[j];
                VratZahrn(b);
                VratZahrn(a);
                // A value that each unmet target lacks alone.
                nesplnene.clear();
                for (int t = 0; t < cilu_; ++t)
                    if (Chybi(t) != 0) nesplnene.push_back(static_cast<std::size_t>(t));
                int x = -1;
                for (std::size_t w = 0; w < slov_ && x < 0; ++w) {
                    std::uint64_t bity = ~std::uint64_t{0};
                    for (const std::size_t t : nesplnene) bity &= jednaBity_[t * slov_ + w];
                    for (; bity != 0 && x < 0; bity &= bity - 1) {
                        const int y = static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bity)));
                        if (y != a && y != b) x = y;
                    }
                }
                Zahrn(a);
                Zahrn(b);
                if (x < 0) continue;
                vyjmi(j);
                vyjmi(i);
                Zahrn(x);
                u.push_back(x);
                PriradVU();
                zmena = true;
            }
    }
}

void Planovac::PriradVU() {
    povolene_.assign(static_cast<std::size_t>(cilu_), {});
    for (std::size_t t = 0; t < povolene_.size(); ++t) {
        const auto& cil = kandidati_[t];
        for (std::size_t i = 0; i < cil.size(); ++i)
            if (std::all_of(cil[i].nove.begin(), cil[i].nove.end(),
                            [&](int w) { return stav_[static_cast<std::size_t>(w)] == 1; }))
                povolene_[t].push_back(static_cast<int>(i));
    }
    Prirad();
}

void Planovac::PriradVse() {
    povolene_.assign(static_cast<std::size_t>(cilu_), {});
    for (std::size_t t = 0; t < povolene_.size(); ++t)
        for (std::size_t i = 0; i < kandidati_[t].size(); ++i) povolene_[t].push_back(static_cast<int>(i));
    Prirad();
}

void Planovac::Prirad() {
    poradi_.clear();
    for (int t = 0; t < cilu_; ++t) {
        if (povolene_[static_cast<std::size_t>(t)].empty()) return;
        poradi_.push_back(t);
    }
    std::stable_sort(poradi_.begin(), poradi_.end(), [&](int a, int b) {
        return povolene_[static_cast<std::size_t>(a)].size() < povolene_[static_cast<std::size_t>(b)].size();
    });
    const std::size_t n = poradi_.size();
    sufOdporu_.assign(n + 1, 0);
    sufNejhorsich_.assign(n + 1, 0);
    for (std::size_t h = n; h-- > 0;) {
        const auto t = static_cast<std::size_t>(poradi_[h]);
        const Kandidat& k = kandidati_[t][static_cast<std::size_t>(povolene_[t].front())];
        sufOdporu_[h] = sufOdporu_[h + 1] + k.odporu;
        sufNejhorsich_[h] = sufNejhorsich_[h + 1] + k.nejhorsi;
    }
    prubeh_.assign(static_cast<std::size_t>(cilu_), -1);
    uziti_.assign(zadani_.kusu.size(), 0);
    nalezeno_ = false;
    PriradOd(0, 0, mpq_class(0));
}

bool Planovac::Vejde(int t, int pozice) const {
    const Kandidat& k = kandidati_[static_cast<std::size_t>(t)][static_cast<std::size_t>(pozice)];
    return std::all_of(k.omezene.begin(), k.omezene.end(), [&](const std::pair<int, long>& p) {
        const auto v = static_cast<std::size_t>(p.first);
        return uziti_[v] + p.second <= zadani_.kusu[v];
    });
}

void Planovac::Uzij(int t, int pozice, long znamenko) {
    const Kandidat& k = kandidati_[static_cast<std::size_t>(t)][static_cast<std::size_t>(pozice)];
    for (const auto& [v, kusu] : k.omezene) uziti_[static_cast<std::size_t>(v)] += znamenko * kusu;
}

void Planovac::PriradOd(std::size_t h, int odporu, const mpq_class& nejhorsi) {
    Krok();
    if (jenPrvni_ && nalezeno_) return;
    // Every plan has at least dolniMez_ new values: a best plan of that many
    // bounds the resistors and deviation.
    const bool svazano = nejlepsi_.existuje && nejlepsi_.novych <= dolniMez_;
    if (svazano) {
        const int mezOdporu = odporu + sufOdporu_[h];
        if (mezOdporu > nejlepsi_.odporu) return;
        if (mezOdporu == nejlepsi_.odporu && nejhorsi + sufNejhorsich_[h] > nejlepsi_.nejhorsi) return;
    }
    const std::size_t n = poradi_.size();
    // The first allowed candidate of each target left, where they keep the
    // stock together, are the best completion.
    std::size_t j = h;
    for (; j < n; ++j) {
        const int t = poradi_[j];
        const int pozice = povolene_[static_cast<std::size_t>(t)].front();
        if (!Vejde(t, pozice)) break;
        Uzij(t, pozice, 1);
        prubeh_[static_cast<std::size_t>(t)] = pozice;
    }
    if (j == n) Zapis();
    for (std::size_t i = h; i < j; ++i) {
        const int t = poradi_[i];
        Uzij(t, povolene_[static_cast<std::size_t>(t)].front(), -1);
    }
    if (j == n) return;
    const int t = poradi_[h];
    for (const int pozice : povolene_[static_cast<std::size_t>(t)]) {
        const Kandidat& k = kandidati_[static_cast<std::size_t>(t)][static_cast<std::size_t>(pozice)];
        // The candidates come by resistors: once these are too many, so are
        // those of every later one.
        if (nejlepsi_.existuje && nejlepsi_.novych <= dolniMez_ &&
            odporu + k.odporu + sufOdporu_[h + 1] > nejlepsi_.odporu)
            break;
        if (!Vejde(t, pozice)) continue;
        Uzij(t, pozice, 1);
        prubeh_[static_cast<std::size_t>(t)] = pozice;
        PriradOd(h + 1, odporu + k.odporu, nejhorsi + k.nejhorsi);
        Uzij(t, pozice, -1);
        if (jenPrvni_ && nalezeno_) return;
    }
}

// Every plan of at most k new values, by a search over the targets' choices
// that keeps the values chosen within k.
void Planovac::PriradSRozpoctem(int k) {
    poradi_.clear();
    for (int t = 0; t < cilu_; ++t) poradi_.push_back(t);
    std::stable_sort(poradi_.begin(), poradi_.end(), [&](int a, int b) {
        return kandidati_[static_cast<std::size_t>(a)].size() < kandidati_[static_cast<std::size_t>(b)].size();
    });
    prubeh_.assign(static_cast<std::size_t>(cilu_), -1);
    uziti_.assign(zadani_.kusu.size(), 0);
    vRozpoctu_.assign(static_cast<std::size_t>(hodnot_), 0);
    rozpocet_ = k;
    Rozpocet(0, 0, mpq_class(0));
}

int Planovac::ChybiHodnot(const Kandidat& k) const {
    int chybi = 0;
    for (const int w : k.nove)
        if (stav_[static_cast<std::size_t>(w)] == 0) ++chybi;
    return chybi;
}

void Planovac::Rozpocet(std::size_t h, int odporu, const mpq_class& nejhorsi) {
    Krok();
    const std::size_t n = poradi_.size();
    if (h == n) {
        Zapis();
        return;
    }
    const int r = rozpocet_ - velikostU_;
    // The values chosen are the options' U: the targets must still be
    // met within r more values.
    if (Odhad(r) < 0) return;
    // Each target left takes at least its first candidate that still fits.
    prvni_.assign(n, -1);
    int mezOdporu = odporu;
    for (std::size_t j = h; j < n; ++j) {
        const int t = poradi_[j];
        const auto& cil = kandidati_[static_cast<std::size_t>(t)];
        for (std::size_t i = 0; i < cil.size(); ++i)
            if (ChybiHodnot(cil[i]) <= r && Vejde(t, static_cast<int>(i))) {
                prvni_[j] = static_cast<int>(i);
                break;
            }
        if (prvni_[j] < 0) return;
        mezOdporu += cil[static_cast<std::size_t>(prvni_[j])].odporu;
    }
    // Until a plan of at most k values is known, any plan is better; one
    // found below this node binds its later candidates too.
    const auto svazano = [&] { return nejlepsi_.existuje && nejlepsi_.novych <= rozpocet_; };
    if (svazano() && mezOdporu > nejlepsi_.odporu) return;
    if (svazano() && mezOdporu == nejlepsi_.odporu) {
        mpq_class mez = nejhorsi;
        for (std::size_t j = h; j < n; ++j)
            mez += kandidati_[static_cast<std::size_t>(poradi_[j])][static_cast<std::size_t>(prvni_[j])].nejhorsi;
        if (mez > nejlepsi_.nejhorsi) return;
    }
    // prvni_ is this node's scratch: the calls below write over it.
    const int t = poradi_[h];
    const auto& cil = kandidati_[static_cast<std::size_t>(t)];
    const auto od = static_cast<std::size_t>(prvni_[h]);
    const int zbytek = mezOdporu - odporu - cil[od].odporu;
    for (std::size_t i = od; i < cil.size(); ++i) {
        const Kandidat& k = cil[i];
        if (svazano() && odporu + k.odporu + zbytek > nejlepsi_.odporu) break;
        if (ChybiHodnot(k) > r || !Vejde(t, static_cast<int>(i))) continue;
        for (const int w : k.nove)
            if (vRozpoctu_[static_cast<std::size_t>(w)]++ == 0) Zahrn(w);
        Uzij(t, static_cast<int>(i), 1);
        prubeh_[static_cast<std::size_t>(t)] = static_cast<int>(i);
        Rozpocet(h + 1, odporu + k.odporu, nejhorsi + k.nejhorsi);
        Uzij(t, static_cast<int>(i), -1);
        for (auto w = k.nove.rbegin(); w != k.nove.rend(); ++w)
            if (--vRozpoctu_[static_cast<std::size_t>(*w)] == 0) VratZahrn(*w);
    }
}

void Planovac::Zapis() {
    nalezeno_ = true;
    Reseni r;
    r.existuje = true;
    r.volba.resize(static_cast<std::size_t>(cilu_));
    znacka_.assign(static_cast<std::size_t>(hodnot_), 0);
    for (std::size_t t = 0; t < r.volba.size(); ++t) {
        const Kandidat& k = kandidati_[t][static_cast<std::size_t>(prubeh_[t])];
        r.volba[t] = k.index;
        r.odporu += k.odporu;
        r.nejhorsi += k.nejhorsi;
        for (const int w : k.nove)
            if (!znacka_[static_cast<std::size_t>(w)]++) ++r.novych;
    }
    if (Lepsi(r, nejlepsi_)) nejlepsi_ = std::move(r);
}

PlanDesky Planovac::Naplanuj() {
    PlanDesky plan;
    cilu_ = static_cast<int>(zadani_.cile.size());
    for (const auto& cil : zadani_.cile)
        if (cil.empty()) return plan;
    try {
        Priprav();
        for (const auto& cil : kandidati_)
            if (cil.empty()) return plan;
        PripravOpce();
        dolniMez_ = std::max(0, Odhad(std::numeric_limits<int>::max() / 2));
        Hladovy();
        if (!nejlepsi_.existuje) {
            // The greedy set cannot keep the stock: any plan, or none.
            jenPrvni_ = true;
            PriradVse();
            jenPrvni_ = false;
            if (!nejlepsi_.existuje) return plan;
        }
        for (int k = dolniMez_; k <= nejlepsi_.novych; ++k) {
            dolniMez_ = k;
            PriradSRozpoctem(k);
        }
        plan.stav = StavPlanu::Optimalni;
    } catch (const DosloCas&) {
        plan.stav = StavPlanu::LimitCasu;
    }
    if (nejlepsi_.existuje) {
        plan.volba = nejlepsi_.volba;
        plan.novychHodnot = nejlepsi_.novych;
        plan.odporu = nejlepsi_.odporu;
        plan.soucetNejhorsich = nejlepsi_.nejhorsi;
        dolniMez_ = std::min(dolniMez_, nejlepsi_.novych);
    }
    plan.dolniMez = dolniMez_;
    return plan;
}

}  // namespace

PlanDesky NaplanujDesku(const ZadaniDesky& zadani, std::chrono::steady_clock::duration limit, std::stop_token stop) {
    Over(zadani);
    const auto ted = Hodiny::now();
    const auto konec = limit >= Hodiny::time_point::max() - ted ? Hodiny::time_point::max() : ted + limit;
    Planovac planovac(zadani, konec, std::move(stop));
    return planovac.Naplanuj();
}

}  // namespace trivalo
