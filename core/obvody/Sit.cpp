// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sit.h"

#include "Chyby.h"

#include <algorithm>
#include <utility>

namespace trivalo {

namespace {

// Describes network shapes as text patterns and derives from them the member counts, exact values
// and printed formulas. Each pattern is parsed once into a tree, which the evaluation and the
// formula writer walk, while a Sit supplies the indexes that its letters stand for: 'a' is
// clen[0], 'b' is clen[1]. Those indexes point into the parallel lists that VytvorSadu fills. The
// patterns must stand in the order of Tvar, since its number selects the entry.
constexpr std::array<std::string_view, kPocetTvaru> kVzory{
    "a",         "a+b",         "a|b",         "a+b+c",       "a|b|c",       "a+(b|c)",
    "a|(b+c)",   "a+b+c+d",     "a|b|c|d",     "a+b+(c|d)",   "a|b|(c+d)",   "a+(b|c|d)",
    "a|(b+c+d)", "(a|b)+(c|d)", "(a+b)|(c+d)", "a+(b|(c+d))", "a|(b+(c|d))",
};

// A group from `vzor` at `i` up to its closing bracket or the end.
UzelSite CtiSkupinu(std::string_view vzor, std::size_t& i) {
    // The position is shared through the recursion: a nested call stops on its closing bracket,
    // and the caller steps over it.
    UzelSite skupina;
    while (i < vzor.size() && vzor[i] != ')') {
        const char c = vzor[i++];
        if (c == '(') {
            skupina.deti.push_back(CtiSkupinu(vzor, i));
            ++i;  // ')'
        } else if (c == '+' || c == '|') {
            // A group keeps a single operator, so a pattern that mixes '+' and '|' needs brackets,
            // as in "a+(b|c)".
            skupina.spojeni = c;
        } else {
            skupina.deti.push_back({0, c - 'a', {}});
        }
    }
    // The pattern "a" becomes a bare leaf, so the tree walkers need no case for a group with one
    // child.
    if (skupina.deti.size() == 1) return skupina.deti.front();
    return skupina;
}

std::size_t Index(Tvar tvar) {
    const auto i = static_cast<std::size_t>(tvar);
    // Guards the tables against a number outside the enum; a negative one turns into a huge index
    // and is refused too.
    if (i >= kVzory.size()) throw ChybaRozsahu();
    return i;
}

// Sorts the half-open range of places od to po − 1.
void Serad(std::array<std::uint16_t, kNejviceOdporu>& c, std::size_t od, std::size_t po) {
    std::sort(c.begin() + static_cast<std::ptrdiff_t>(od), c.begin() + static_cast<std::ptrdiff_t>(po));
}

bool JeVRozsahu(const Hodnota& h, const Hodnota& od, const Hodnota& po) { return od <= h && h <= po; }

}  // namespace

SadaHodnot VytvorSadu(const std::vector<PolozkaZasoby>& polozky) {
    SadaHodnot sada;
    for (const PolozkaZasoby& p : polozky) {
        if (p.pocet == 0) continue;
        // Values must ascend strictly, and a duplicate throws. This makes equal indexes mean equal
        // values, which StaciKusy and Kanonicka depend on. Lines with no pieces are skipped before
        // this check.
        if (!sada.hodnoty.empty() && !(sada.hodnoty.back() < p.hodnota)) throw ChybaRozsahu();
        sada.hodnoty.push_back(p.hodnota);
        // A network has no more than kNejviceOdporu members, so larger stocks make no difference,
        // and the cap keeps the cast to int in range.
        sada.kusy.push_back(p.pocet == kNeomezene || p.pocet > kNejviceOdporu ? kNejviceOdporu
                                                                              : static_cast<int>(p.pocet));
    }
    // The scale must be final before the next loop: it makes every exponent + meritko
    // non-negative, as the unsigned power needs. A scale of 1 turns 47 · 10^-1 into 47 and 10 ·
    // 10^1 into 1000.
    for (const Hodnota& h : sada.hodnoty) sada.meritko = std::max(sada.meritko, -h.exponent);
    for (const Hodnota& h : sada.hodnoty) {
        sada.priblizne.push_back(h.Priblizne());
        mpz_class cela;
        mpz_ui_pow_ui(cela.get_mpz_t(), 10, static_cast<unsigned long>(h.exponent + sada.meritko));
        cela *= mpz_class(static_cast<unsigned long>(h.vyznam));
        sada.cele.push_back(std::move(cela));
    }
    return sada;
}

SadaHodnot SadaRady(Rada rada, const Hodnota& od, const Hodnota& po, const std::vector<Hodnota>& vyjmute) {
    std::vector<PolozkaZasoby> polozky;
    for (const Hodnota& h : HodnotyRady(rada, od, po))
        if (std::find(vyjmute.begin(), vyjmute.end(), h) == vyjmute.end()) polozky.push_back({h, kNeomezene});
    return VytvorSadu(polozky);
}

SadaHodnot SadaZasoby(const std::vector<PolozkaZasoby>& zasoba, const Hodnota& od, const Hodnota& po,
                      const std::vector<Hodnota>& vyjmute) {
    // Filtering keeps the order of the stock, so `zasoba` must already ascend or VytvorSadu
    // throws.
    std::vector<PolozkaZasoby> polozky;
    for (const PolozkaZasoby& p : zasoba)
        if (JeVRozsahu(p.hodnota, od, po) && std::find(vyjmute.begin(), vyjmute.end(), p.hodnota) == vyjmute.end())
            polozky.push_back(p);
    return VytvorSadu(polozky);
}

std::string_view VzorTvaru(Tvar tvar) { return kVzory[Index(tvar)]; }

int PocetOdporu(Tvar tvar) {
    // Counted once from the patterns: the ranking asks it of every tie.
    static const std::array<int, kPocetTvaru> pocty = [] {
        std::array<int, kPocetTvaru> p{};
        for (std::size_t t = 0; t < p.size(); ++t) {
            const std::string_view vzor = kVzory[t];
            p[t] =
                static_cast<int>(std::count_if(vzor.begin(), vzor.end(), [](char c) { return c >= 'a' && c <= 'd'; }));
        }
        return p;
    }();
    return pocty[Index(tvar)];
}

const UzelSite& StromTvaru(Tvar tvar) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<UzelSite, kPocetTvaru> stromy = [] {
        std::array<UzelSite, kPocetTvaru> s;
        for (std::size_t t = 0; t < s.size(); ++t) {
            std::size_t i = 0;
            s[t] = CtiSkupinu(kVzory[t], i);
        }
        return s;
    }();
    return stromy[Index(tvar)];
}

// Sorts only members whose exchange leaves the circuit the same, so that equal circuits compare
// equal. For "a+(b|c)", indexes 5, 3, 1 become 5, 1, 3: the first member stays, as it is not in
// the parallel group.
Sit Kanonicka(Sit sit) {
    auto& c = sit.clen;
    switch (sit.tvar) {
        case Tvar::Jeden: break;
        case Tvar::Serie2:
        case Tvar::Paralel2: Serad(c, 0, 2); break;
        case Tvar::Serie3:
        case Tvar::Paralel3: Serad(c, 0, 3); break;
        case Tvar::SerieSParalelem:
        case Tvar::ParalelSeSerii: Serad(c, 1, 3); break;
        case Tvar::Serie4:
        case Tvar::Paralel4: Serad(c, 0, 4); break;
        case Tvar::Serie2SParalelem:
        case Tvar::Paralel2SeSerii:
            Serad(c, 0, 2);
            Serad(c, 2, 4);
            break;
        case Tvar::SerieSParalelem3:
        case Tvar::ParalelSeSerii3: Serad(c, 1, 4); break;
        case Tvar::SerieParalelu:
        case Tvar::ParalelSerii:
            Serad(c, 0, 2);
            Serad(c, 2, 4);
            // The two pairs can also trade places as wholes. Each must be sorted before they are
            // compared: (7,4) and (9,2) become (4,7) and (2,9), then swap.
            if (std::pair(c[2], c[3]) < std::pair(c[0], c[1])) {
                std::swap(c[0], c[2]);
                std::swap(c[1], c[3]);
            }
            break;
        case Tvar::SerieVnorena:
        // The first two members sit at different depths, so only the innermost pair may be
        // reordered.
        case Tvar::ParalelVnoreny: Serad(c, 2, 4); break;
    }
    return sit;
}

bool StaciKusy(const Sit& sit, const SadaHodnot& sada) {
    const int n = sit.Pocet();
    for (int i = 0; i < n; ++i) {
        // The count includes the member itself: indexes 3, 3, 7 give 2 for the value at 3, which
        // fails if only one piece is there.
        int stejnych = 0;
        for (int j = 0; j < n; ++j)
            stejnych += sit.clen[static_cast<std::size_t>(j)] == sit.clen[static_cast<std::size_t>(i)];
        if (stejnych > sada.kusy.at(sit.clen[static_cast<std::size_t>(i)])) return false;
    }
    return true;
}

namespace {

// Working space for exact values: numerator and denominator of each group
// level and their cross sum, reused so that no value is allocated anew.
struct PracovniZlomky {
    // Each level of groups takes three numbers. The deepest patterns, such as "a+(b|(c+d))", have
    // three levels and use nine; a pattern of more than four levels would overrun the array.
    std::array<mpz_class, 12> z;
};

// The value of `uzel` into p / q, with scratch space from `volne` on.
void VyhodnotPresne(const UzelSite& uzel, const Sit& sit, const SadaHodnot& sada, mpz_class& p, mpz_class& q,
                    mpz_class* volne) {
    if (uzel.spojeni == 0) {
        p = sada.cele.at(sit.clen[static_cast<std::size_t>(uzel.clen)]);
        q = 1;
        return;
    }
    // The first child may use the same scratch space, because p2, q2 and krizem hold nothing
    // needed yet. Later children start three places further on, since their results land in p2 and
    // q2.
    VyhodnotPresne(uzel.deti.front(), sit, sada, p, q, volne);
    mpz_class &p2 = volne[0], &q2 = volne[1], &krizem = volne[2];
    for (std::size_t k = 1; k < uzel.deti.size(); ++k) {
        VyhodnotPresne(uzel.deti[k], sit, sada, p2, q2, volne + 3);
        // series p1/q1 + p2/q2 = (p1 q2 + p2 q1) / (q1 q2); parallel p1 p2 / (p1 q2 + p2 q1)
        mpz_mul(krizem.get_mpz_t(), p.get_mpz_t(), q2.get_mpz_t());
        mpz_addmul(krizem.get_mpz_t(), p2.get_mpz_t(), q.get_mpz_t());
        if (uzel.spojeni == '+') {
            mpz_mul(q.get_mpz_t(), q.get_mpz_t(), q2.get_mpz_t());
            mpz_swap(p.get_mpz_t(), krizem.get_mpz_t());
        } else {
            mpz_mul(p.get_mpz_t(), p.get_mpz_t(), p2.get_mpz_t());
            mpz_swap(q.get_mpz_t(), krizem.get_mpz_t());
        }
    }
}

}  // namespace

void NezkracenyCelekVMeritku(const Sit& sit, const SadaHodnot& sada, mpz_class& citatel, mpz_class& jmenovatel) {
    // Each thread keeps its own scratch numbers between calls, so concurrent calls do not disturb
    // one another and the memory is reused.
    thread_local PracovniZlomky prace;
    VyhodnotPresne(StromTvaru(sit.tvar), sit, sada, citatel, jmenovatel, prace.z.data());
}

mpq_class Celek(const Sit& sit, const SadaHodnot& sada) {
    mpz_class citatel, jmenovatel;
    NezkracenyCelekVMeritku(sit, sada, citatel, jmenovatel);
    mpz_class meritko;
    mpz_ui_pow_ui(meritko.get_mpz_t(), 10, static_cast<unsigned long>(sada.meritko));
    mpq_class celek(citatel, jmenovatel * meritko);
    // GMP's rational arithmetic and comparison expect lowest terms, and the evaluation does not
    // reduce. With a scale of 1, 18/9 becomes 18/90 and then 1/5.
    celek.canonicalize();
    return celek;
}

std::string Vzorec(const Sit& sit, const SadaHodnot& sada, bool ascii) {
    const std::string paralelne = ascii ? " || " : " \u2016 ";
    std::string vysledek;
    // A lambda cannot name itself, so it receives itself as `sam` in order to recurse.
    const auto zapis = [&](const auto& sam, const UzelSite& uzel, bool vnitrni) -> void {
        if (uzel.spojeni == 0) {
            vysledek += KodHodnoty(sada.hodnoty.at(sit.clen[static_cast<std::size_t>(uzel.clen)]));
            return;
        }
        // Nested groups get brackets and the outermost gets none, as in the patterns.
        if (vnitrni) vysledek += '(';
        for (std::size_t k = 0; k < uzel.deti.size(); ++k) {
            if (k > 0) vysledek += uzel.spojeni == '+' ? " + " : paralelne;
            sam(sam, uzel.deti[k], true);
        }
        if (vnitrni) vysledek += ')';
    };
    zapis(zapis, StromTvaru(sit.tvar), false);
    return vysledek;
}

}  // namespace trivalo
