// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferencniSite.h"
#include "ZlomekText.h"

#include <algorithm>

namespace trivalo::test {

namespace {

// Two values in parallel, exactly: 3 and 6 give 1/(1/3 + 1/6) = 2. Neither may be zero.
mpq_class P(const mpq_class& x, const mpq_class& y) { return 1 / (1 / x + 1 / y); }

// Whether the set has the pieces: each value at most as often as allowed.
bool MaKusy(const Sit& sit, const SadaHodnot& sada) {
    std::vector<int> pouzito(sada.Pocet(), 0);
    for (int k = 0; k < sit.Pocet(); ++k)
        if (++pouzito[sit.clen[static_cast<std::size_t>(k)]] > sada.kusy[sit.clen[static_cast<std::size_t>(k)]])
            return false;
    return true;
}

// A found network and its deviation T − G.
struct Kandidat {
    Sit sit;
    mpq_class odchylka;
};

// The ranking, written out: |deviation|, resistors, below before above,
// shape, members.
bool Drive(const Kandidat& a, const Kandidat& b) {
    // Works on exact fractions, so no rounding can reorder two networks. Shape and members come
    // last and differ for any two distinct networks, so the order has no ties and does not depend
    // on how the networks were listed.
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.sit.Pocet() != b.sit.Pocet()) return a.sit.Pocet() < b.sit.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    if (a.sit.tvar != b.sit.tvar) return a.sit.tvar < b.sit.tvar;
    return a.sit.clen < b.sit.clen;
}

bool Stejne(const NalezenaSit& a, const NalezenaSit& b) {
    return a.sit == b.sit && a.celek == b.celek && a.odchylka == b.odchylka;
}

}  // namespace

bool Stejne(const VysledekSiti& a, const VysledekSiti& b) {
    if (a.nejlepsi.size() != b.nejlepsi.size()) return false;
    for (std::size_t i = 0; i < a.nejlepsi.size(); ++i)
        if (!Stejne(a.nejlepsi[i], b.nejlepsi[i])) return false;
    for (std::size_t i = 0; i < a.podlePoctu.size(); ++i) {
        // An entry missing on one side only is a difference; past this test either both are
        // present or both are absent.
        if (a.podlePoctu[i].has_value() != b.podlePoctu[i].has_value()) return false;
        if (a.podlePoctu[i] && !Stejne(*a.podlePoctu[i], *b.podlePoctu[i])) return false;
    }
    return true;
}

std::string Text(const NalezenaSit& n, const SadaHodnot& sada) {
    return Vzorec(n.sit, sada) + " = " + ZlomekText(n.celek) + ", deviation " + ZlomekText(n.odchylka);
}

std::string Text(const VysledekSiti& v, const SadaHodnot& sada) {
    std::string text;
    for (const NalezenaSit& n : v.nejlepsi) text += "\n    " + Text(n, sada);
    if (v.nejlepsi.empty()) text += "\n    (none)";
    text += "\n  best of each size:";
    for (const auto& n : v.podlePoctu) text += "\n    " + (n ? Text(*n, sada) : std::string("none"));
    return text;
}

std::string PopisSady(const SadaHodnot& sada) {
    std::string text;
    for (std::size_t i = 0; i < sada.Pocet(); ++i) {
        text.append(KodHodnoty(sada.hodnoty[i]));
        // The allowed count is written only when it is below kNejviceOdporu.
        if (sada.kusy[i] < kNejviceOdporu) text.append("x").append(std::to_string(sada.kusy[i]));
        text.append(" ");
    }
    return text;
}

// Lists each network once by keeping interchangeable members in ascending index order, then drops
// those the set lacks pieces for. The loops share indices between shapes, and the conditions
// inside pick the shapes for which the current order is the one to keep.
std::vector<Sit> VsechnySite(const SadaHodnot& sada, int odporu) {
    const auto n = static_cast<std::uint16_t>(sada.Pocet());
    std::vector<Sit> site;
    // Unused positions stay 0. Comparisons take in the whole member array, so they must be the
    // same in all networks of a shape.
    const auto pridej = [&](Tvar tvar, std::uint16_t a, std::uint16_t b = 0, std::uint16_t c = 0, std::uint16_t d = 0) {
        const Sit s{tvar, {a, b, c, d}};
        if (MaKusy(s, sada)) site.push_back(s);
    };
    using T = Tvar;
    for (std::uint16_t a = 0; a < n; ++a) pridej(T::Jeden, a);
    if (odporu >= 2)
        for (std::uint16_t a = 0; a < n; ++a)
            for (std::uint16_t b = a; b < n; ++b)
                for (const T t : {T::Serie2, T::Paralel2}) pridej(t, a, b);
    if (odporu >= 3)
        for (std::uint16_t a = 0; a < n; ++a)
            for (std::uint16_t b = 0; b < n; ++b)
                for (std::uint16_t c = b; c < n; ++c) {
                    // The loops already give b <= c; a <= b completes the order for three
                    // interchangeable members.
                    if (a <= b)
                        for (const T t : {T::Serie3, T::Paralel3}) pridej(t, a, b, c);
                    // The first member stands apart from the pair, so a runs freely and only b and
                    // c are ordered.
                    for (const T t : {T::SerieSParalelem, T::ParalelSeSerii}) pridej(t, a, b, c);
                }
    if (odporu >= 4)
        for (std::uint16_t a = 0; a < n; ++a)
            for (std::uint16_t b = 0; b < n; ++b)
                for (std::uint16_t c = 0; c < n; ++c)
                    for (std::uint16_t d = c; d < n; ++d) {
                        if (a <= b && b <= c)
                            for (const T t : {T::Serie4, T::Paralel4}) pridej(t, a, b, c, d);
                        // Two free-standing members and a separate pair: each twosome is ordered
                        // within itself, not against the other.
                        if (a <= b)
                            for (const T t : {T::Serie2SParalelem, T::Paralel2SeSerii}) pridej(t, a, b, c, d);
                        if (b <= c)
                            for (const T t : {T::SerieSParalelem3, T::ParalelSeSerii3}) pridej(t, a, b, c, d);
                        // Two like pairs can also trade places, so the pairs are ordered as well.
                        // Indices (1,2) with (0,3) are skipped because (1,2) > (0,3); the same
                        // network comes up as (0,3) with (1,2).
                        if (a <= b && std::pair(a, b) <= std::pair(c, d))
                            for (const T t : {T::SerieParalelu, T::ParalelSerii}) pridej(t, a, b, c, d);
                        // Only c and d can trade places in a+(b|(c+d)) and its dual, so a and b
                        // run freely.
                        for (const T t : {T::SerieVnorena, T::ParalelVnoreny}) pridej(t, a, b, c, d);
                    }
    return site;
}

namespace {

// `clenove` is indexed by position in the set, and sit.clen leads from a place in the formula to
// that position. The shape's formula is written out for each case, with larger parallel groups
// nested in P two at a time.
mpq_class HodnotaZeClenu(const Sit& sit, const std::vector<mpq_class>& clenove) {
    const auto h = [&](int k) -> const mpq_class& { return clenove[sit.clen[static_cast<std::size_t>(k)]]; };
    switch (sit.tvar) {
        case Tvar::Jeden: return h(0);
        case Tvar::Serie2: return h(0) + h(1);
        case Tvar::Paralel2: return P(h(0), h(1));
        case Tvar::Serie3: return h(0) + h(1) + h(2);
        case Tvar::Paralel3: return P(P(h(0), h(1)), h(2));
        case Tvar::SerieSParalelem: return h(0) + P(h(1), h(2));
        case Tvar::ParalelSeSerii: return P(h(0), h(1) + h(2));
        case Tvar::Serie4: return h(0) + h(1) + h(2) + h(3);
        case Tvar::Paralel4: return P(P(P(h(0), h(1)), h(2)), h(3));
        case Tvar::Serie2SParalelem: return h(0) + h(1) + P(h(2), h(3));
        case Tvar::Paralel2SeSerii: return P(P(h(0), h(1)), h(2) + h(3));
        case Tvar::SerieSParalelem3: return h(0) + P(P(h(1), h(2)), h(3));
        case Tvar::ParalelSeSerii3: return P(h(0), h(1) + h(2) + h(3));
        case Tvar::SerieParalelu: return P(h(0), h(1)) + P(h(2), h(3));
        case Tvar::ParalelSerii: return P(h(0) + h(1), h(2) + h(3));
        case Tvar::SerieVnorena: return h(0) + P(h(1), h(2) + h(3));
        case Tvar::ParalelVnoreny: return P(h(0), h(1) + P(h(2), h(3)));
    }
    return 0;
}

std::vector<mpq_class> PresneHodnoty(const SadaHodnot& sada) {
    std::vector<mpq_class> hodnoty;
    for (const Hodnota& h : sada.hodnoty) hodnoty.push_back(h.Presne());
    return hodnoty;
}

}  // namespace

// Converts the whole set on each call. Where many networks are valued, one converted list passed
// to HodnotaZeClenu saves that, as the constructor below does.
mpq_class HodnotaSite(const Sit& sit, const SadaHodnot& sada) { return HodnotaZeClenu(sit, PresneHodnoty(sada)); }

// Counts what VsechnySite lists when no piece limit bites. For n = 2 the totals are 2, 8, 28 and
// 108 for up to 1, 2, 3 and 4 resistors.
long double PocetSiti(long double n, int odporu) {
    // Multisets of k of n: C(n + k - 1, k). Each shape but the single resistor
    // comes twice, series and parallel swapped.
    const auto multi = [](long double m, int k) {
        // After step i the product is C(m + i, i + 1), a whole number, so each division comes out
        // even. For m = 3, k = 2 it goes 1, 3, 3 * 4 / 2 = 6.
        long double c = 1;
        for (int i = 0; i < k; ++i) c = c * (m + i) / (i + 1);
        return c;
    };
    long double pocet = n;
    if (odporu >= 2) pocet += 2 * multi(n, 2);                      // a+b
    if (odporu >= 3) pocet += 2 * (multi(n, 3) + n * multi(n, 2));  // a+b+c, a+(b|c)
    // Each product follows the free choices of a shape. The nested multi counts unordered pairs of
    // unordered pairs, matching the pair ordering in VsechnySite.
    if (odporu >= 4)
        pocet += 2 * (multi(n, 4) + multi(n, 2) * multi(n, 2) + n * multi(n, 3) +  // a+b+c+d, a+b+(c|d), a+(b|c|d)
                      multi(multi(n, 2), 2) + n * n * multi(n, 2));                // (a|b)+(c|d), a+(b|(c+d))
    return pocet;
}

ReferencniSite::ReferencniSite(const SadaHodnot& sada, int odporu)
    : sada_(sada), odporu_(odporu), site_(VsechnySite(sada, odporu)) {
    const std::vector<mpq_class> clenove = PresneHodnoty(sada);
    hodnoty_.reserve(site_.size());
    // Kept in step with site_: Najdi reads hodnoty_[i] as the value of site_[i].
    for (const Sit& s : site_) hodnoty_.push_back(HodnotaZeClenu(s, clenove));
}

// Keeps up to `nejlepsich` networks for each size, then merges the sizes. Nothing is lost, because
// a network among the best overall is also among the best of its own size. `nejlepsich` must be at
// least 1, as the last entry of a full list is read.
VysledekSiti ReferencniSite::Najdi(const Hodnota& pozadovany, int nejlepsich) const {
    const mpq_class g = pozadovany.Presne();
    const auto k = static_cast<std::size_t>(nejlepsich);
    // The best of each size, each list in order. A network enters when it
    // comes before the last one of a full list. |T − G| = |num| / den with
    // num = p gd − gn q and den = q gd; two of them compare by cross products.
    std::vector<std::vector<Kandidat>> podleVelikosti(static_cast<std::size_t>(odporu_) + 1);
    // Run parallel to the lists in podleVelikosti: |num| and q of each kept network. The factor gd
    // is common to all deviations, so it is left out of the stored denominators.
    std::vector<std::vector<mpz_class>> citatele(podleVelikosti.size()), jmenovatele(podleVelikosti.size());
    mpz_class citatel, x, y;
    for (std::size_t i = 0; i < site_.size(); ++i) {
        const auto velikost = static_cast<std::size_t>(site_[i].Pocet());
        auto& seznam = podleVelikosti[velikost];
        const mpz_class& p = hodnoty_[i].get_num();
        const mpz_class& q = hodnoty_[i].get_den();
        // Forms |p gd - gn q| in a reused integer, without building a fraction for each network.
        // For T = 7/2 and G = 3 it is |7 * 1 - 3 * 2| = 1, over q = 2 the deviation 1/2.
        mpz_mul(citatel.get_mpz_t(), p.get_mpz_t(), g.get_den_mpz_t());
        mpz_submul(citatel.get_mpz_t(), g.get_num_mpz_t(), q.get_mpz_t());
        mpz_abs(citatel.get_mpz_t(), citatel.get_mpz_t());
        if (seznam.size() == k) {
            // Clearly worse than the last one: no need to form the fraction.
            mpz_mul(x.get_mpz_t(), citatel.get_mpz_t(), jmenovatele[velikost].back().get_mpz_t());
            // Denominators are positive, so cross products keep the order. A new 1/2 against a
            // last 1/3 compares 1 * 3 with 1 * 2 and is skipped. Equality must go on, since a tie
            // in distance may still win by the later keys of Drive.
            mpz_mul(y.get_mpz_t(), citatele[velikost].back().get_mpz_t(), q.get_mpz_t());
            if (mpz_cmp(x.get_mpz_t(), y.get_mpz_t()) > 0) continue;
        }
        Kandidat novy{site_[i], hodnoty_[i] - g};
        auto kam = std::upper_bound(seznam.begin(), seznam.end(), novy, Drive);
        // Catches the ties in distance that lose by the later keys.
        if (kam == seznam.end() && seznam.size() == k) continue;
        // Taken as an offset before the insert, which may invalidate `kam`; the same offset then
        // serves the two parallel lists.
        const auto misto = kam - seznam.begin();
        seznam.insert(kam, std::move(novy));
        citatele[velikost].insert(citatele[velikost].begin() + misto, citatel);
        jmenovatele[velikost].insert(jmenovatele[velikost].begin() + misto, hodnoty_[i].get_den());
        // All three lists shrink together, or back() would give a numerator and denominator that
        // belong to another network.
        if (seznam.size() > k) {
            seznam.pop_back();
            citatele[velikost].pop_back();
            jmenovatele[velikost].pop_back();
        }
    }
    VysledekSiti v;
    std::vector<Kandidat> vsechny;
    for (std::size_t velikost = 1; velikost < podleVelikosti.size(); ++velikost) {
        const auto& seznam = podleVelikosti[velikost];
        // Each list is sorted, so its front is the best of that size; it goes to index size - 1. A
        // size with no network leaves its entry empty.
        if (!seznam.empty())
            v.podlePoctu[velikost - 1] =
                NalezenaSit{seznam.front().sit, HodnotaSite(seznam.front().sit, sada_), seznam.front().odchylka};
        vsechny.insert(vsechny.end(), seznam.begin(), seznam.end());
    }
    std::sort(vsechny.begin(), vsechny.end(), Drive);
    if (vsechny.size() > k) vsechny.resize(k);
    // A candidate carries only its deviation, so the total is worked out again from the network.
    for (const Kandidat& c : vsechny) v.nejlepsi.push_back({c.sit, HodnotaSite(c.sit, sada_), c.odchylka});
    return v;
}

}  // namespace trivalo::test
