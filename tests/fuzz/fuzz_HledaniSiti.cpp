// SPDX-License-Identifier: GPL-3.0-or-later
// The network search against the literal one that lists every network. Where
// the literal search can go through every network (the small stocks, and stocks
// as people keep them with few enough networks), HledaniSiti::Najdi and
// test::ReferencniSite::Najdi must give the same networks, exact values and
// deviations in the same order, and the same best of each size. On a larger
// stock (up to 401 values, three or four resistors) the answer must hold on its
// own (Vada: each network's exact value from its shape, the deviation, the
// order, the pieces, the best of each size), and agree with the literal search
// over a part of the networks: those of one and two resistors over the whole
// stock (up to 244 values), and every network over a few of its values (those
// of one network listed, and some more, often its neighbours), where the best
// of the whole can only rank as well or better and the networks of the part
// that the whole lists are the front of the part's list. Any difference is a
// finding, printed with both answers.
//
// Input bytes: a byte that chooses the stock's kind; for a small stock, how
// many values (1 to 12: the byte modulo 12), each value (a byte below 112
// picks one of a pool of values people stock, among them some of 18 digits
// that differ only where a double cannot tell them apart; above, bytes make
// one) and its count (1 to 4, unlimited, or none); for a stock as people keep
// them (the byte from 0xC0) the runs of ZasobaZBajtu. Then the resistors (1 to
// 4), then one to three requests searched in the same search, each with how
// many networks to list (1 to 12) and how it is made: a value of the stock,
// the sum of two, the point halfway between two (where a network below and one
// above tie), any value from bytes, or a value far outside any network's
// reach; on a larger stock each request then picks a part of the set.
#include "HledaniSiti.h"
#include "Pomoc.h"
#include "ReferencniSite.h"
#include "Sit.h"
#include "ZasobaZBajtu.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::HodnotaZBajtu;
using trivalo::fuzz::HodnotaZeZlomku;
using trivalo::fuzz::Nalez;
using trivalo::test::Stejne;
using trivalo::test::Text;

namespace {

// Values as a drawer holds them: E12 from 0R1 to 820k, then odd ones.
const std::vector<Hodnota>& Zasobnik() {
    static const std::vector<Hodnota> hodnoty = [] {
        std::vector<Hodnota> v;
        constexpr std::array<std::uint64_t, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
        for (int rad = -2; rad <= 4; ++rad)
            for (const std::uint64_t z : e12) v.push_back(Hodnota::Z(z, rad));
        const std::array<Hodnota, 28> zvlastni{
            Hodnota::Z(1, 9),
            Hodnota::Z(999, 6),
            Hodnota::Z(1, 6),
            Hodnota::Z(22, 5),
            Hodnota::Z(1, -1),
            Hodnota::Z(11, -2),
            Hodnota::Z(357, 1),
            Hodnota::Z(499, 1),
            Hodnota::Z(121, 2),
            Hodnota::Z(102, -2),
            Hodnota::Z(1005, 2),
            Hodnota::Z(333, 2),
            Hodnota::Z(75, 0),
            Hodnota::Z(2, 0),
            Hodnota::Z(3, 0),
            Hodnota::Z(5, 0),
            Hodnota::Z(6, 0),
            Hodnota::Z(20, 0),
            Hodnota::Z(30, 0),
            Hodnota::Z(60, 0),
            // 18 digits, neighbours of the values above beyond a double's reach
            Hodnota::Z(100000000000000001, -17),
            Hodnota::Z(999999999999999999, -15),
            Hodnota::Z(123456789012345678, -11),
            Hodnota::Z(100000000000000001, -18),
            Hodnota::Z(333333333333333333, -14),
            Hodnota::Z(666666666666666667, -14),
            Hodnota::Z(469999999999999999, -14),
            Hodnota::Z(470000000000000001, -14),
        };
        v.insert(v.end(), zvlastni.begin(), zvlastni.end());
        return v;
    }();
    return hodnoty;
}

// A request: a value of the stock, the sum of two, the point halfway between
// two (where a network below and one above tie), any value from bytes, or a
// value far outside any network's reach.
Hodnota Pozadavek(fuzz::Bajty& b, const SadaHodnot& sada) {
    const auto clen = [&] { return sada.hodnoty[static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1))].Presne(); };
    std::optional<Hodnota> g;
    switch (b.Bajt() % 8) {
        case 0: g = HodnotaZeZlomku(clen()); break;
        case 1: g = HodnotaZeZlomku(clen() + clen()); break;
        case 2: g = HodnotaZeZlomku((clen() + clen()) / 2); break;
        case 3: g = HodnotaZeZlomku((clen() + clen() + clen()) / 2); break;
        case 4: g = HodnotaZBajtu(b, -400, 400); break;
        default: g = HodnotaZBajtu(b, -3, 12); break;
    }
    return g ? *g : HodnotaZBajtu(b, -3, 12);
}

// The ranking of networks, written out: |deviation|, resistors, below before
// above, shape, members.
bool Drive(const NalezenaSit& a, const NalezenaSit& b) {
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    if (a.sit.tvar != b.sit.tvar) return a.sit.tvar < b.sit.tvar;
    return a.sit.clen < b.sit.clen;
}

bool StejnaSit(const NalezenaSit& a, const NalezenaSit& b) {
    return a.sit == b.sit && a.celek == b.celek && a.odchylka == b.odchylka;
}

// What is wrong with the answer on its own, or nothing: each network written
// canonically from the set's values, within its pieces and the resistors
// asked for, its exact value that of its shape and its deviation from the
// request; the list at most `nejlepsich` long, in strict order of the
// ranking; the best of each size there exactly where the set's pieces make
// one of that size, ranking no worse than any network of its size listed and
// being the first one listed; the first of the list the best of the sizes;
// and a list that is not full holds every best of a size (there are no more
// networks than it lists).
std::optional<std::string> Vada(const VysledekSiti& v, const SadaHodnot& sada, const mpq_class& g, int odporu,
                                int nejlepsich) {
    const auto vadaSite = [&](const NalezenaSit& n) -> std::optional<std::string> {
        if (n.Pocet() > odporu) return "more resistors than asked for";
        std::vector<int> pouzito(sada.Pocet(), 0);
        for (std::size_t k = 0; k < n.sit.clen.size(); ++k) {
            const std::size_t i = n.sit.clen[k];
            if (static_cast<int>(k) >= n.Pocet()) {
                if (i != 0) return "a member past the shape's";
            } else if (i >= sada.Pocet()) {
                return "a member outside the set";
            } else if (++pouzito[i] > sada.kusy[i]) {
                return "more pieces of a value than the stock has";
            }
        }
        if (!(Kanonicka(n.sit) == n.sit)) return "a network not written canonically";
        if (n.celek != test::HodnotaSite(n.sit, sada)) return "a value that is not the shape's";
        if (n.odchylka != n.celek - g) return "a deviation that is not the value's";
        return std::nullopt;
    };
    if (v.nejlepsi.empty() || static_cast<int>(v.nejlepsi.size()) > nejlepsich)
        return "a list of " + std::to_string(v.nejlepsi.size()) + " networks";
    for (std::size_t i = 0; i < v.nejlepsi.size(); ++i) {
        if (const auto vada = vadaSite(v.nejlepsi[i])) return "network " + std::to_string(i + 1) + ": " + *vada;
        if (i > 0 && !Drive(v.nejlepsi[i - 1], v.nejlepsi[i]))
            return "networks " + std::to_string(i) + " and " + std::to_string(i + 1) + " out of order";
    }
    long kusu = 0;
    for (const int k : sada.kusy) kusu += k;
    const NalezenaSit* nejlepsiVelikosti = nullptr;
    for (std::size_t s = 0; s < v.podlePoctu.size(); ++s) {
        const auto& p = v.podlePoctu[s];
        const std::string velikost = "the best of " + std::to_string(s + 1) + ": ";
        if (p.has_value() != (static_cast<int>(s) < odporu && static_cast<long>(s) < kusu))
            return velikost + (p ? "there is no such network" : "missing");
        if (!p) continue;
        if (p->Pocet() != static_cast<int>(s + 1)) return velikost + "another size";
        if (const auto vada = vadaSite(*p)) return velikost + *vada;
        const auto prvni = std::find_if(v.nejlepsi.begin(), v.nejlepsi.end(),
                                        [&](const NalezenaSit& n) { return n.Pocet() == p->Pocet(); });
        if (prvni != v.nejlepsi.end() && !StejnaSit(*prvni, *p)) return velikost + "not the first of its size listed";
        if (prvni == v.nejlepsi.end() && static_cast<int>(v.nejlepsi.size()) < nejlepsich)
            return velikost + "not in a list that is not full";
        if (!nejlepsiVelikosti || Drive(*p, *nejlepsiVelikosti)) nejlepsiVelikosti = &*p;
    }
    if (!nejlepsiVelikosti || !StejnaSit(*nejlepsiVelikosti, v.nejlepsi.front()))
        return "the first network is not the best of the sizes";
    return std::nullopt;
}

// The literal search's answer for a part of the set, in the whole set's indices.
VysledekSiti DoCele(VysledekSiti v, const fuzz::CastSady& cast) {
    for (NalezenaSit& n : v.nejlepsi) n.sit = fuzz::DoCele(n.sit, cast);
    for (auto& n : v.podlePoctu)
        if (n) n->sit = fuzz::DoCele(n->sit, cast);
    return v;
}

// Whether the fast answer for the whole set agrees with the literal answer for
// a part of its networks (fuzz::SouhlasiCast), the best of each size as well.
template <class VCasti>
bool SouhlasiCast(const VysledekSiti& vse, const VysledekSiti& cast, int nejlepsich, VCasti vCasti) {
    const auto jeVCasti = [&](const NalezenaSit& n) { return vCasti(n.sit); };
    if (!fuzz::SouhlasiCast(vse.nejlepsi, cast.nejlepsi, static_cast<std::size_t>(nejlepsich), jeVCasti, StejnaSit,
                            Drive))
        return false;
    for (std::size_t s = 0; s < vse.podlePoctu.size(); ++s)
        if (!fuzz::SouhlasiNejlepsi(vse.podlePoctu[s], cast.podlePoctu[s], jeVCasti, StejnaSit, Drive)) return false;
    return true;
}

// The networks the literal search goes through in a fuzz input's time: 60 000
// (two resistors of 244 values) take 0.05 s in the release tree but some 2 s
// under AddressSanitizer (each network it lists allocates its count of
// pieces); 160 000 (401 values) took 6 s there.
constexpr long double kDoslovneNejvic = 60'000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    const std::vector<Hodnota>& zasobnik = Zasobnik();

    // The stock, as the stock reader gives it: ascending, distinct. A first
    // byte from 0xC0 draws a stock as people keep them (ZasobaZBajtu.h), of up
    // to 401 values; one below, up to 12 values of a pool, each with its count.
    std::vector<PolozkaZasoby> polozky;
    const std::uint8_t druh = b.Bajt();
    const bool velka = druh >= 0xC0;
    if (velka) {
        polozky = fuzz::ZasobaZBajtu(b);
    } else {
        std::map<Hodnota, long> pocty;
        const int hodnot = druh % 12 + 1;
        for (int i = 0; i < hodnot; ++i) {
            const std::uint8_t volba = b.Bajt();
            const Hodnota h = volba < zasobnik.size() ? zasobnik[volba] : HodnotaZBajtu(b, -1, 8);
            const int kusy = b.Bajt() % 6;  // 0 unlimited, 1 to 4, 5 none
            pocty[h] = kusy == 0 ? kNeomezene : kusy == 5 ? 0 : kusy;
        }
        for (const auto& [h, pocet] : pocty) polozky.push_back({h, pocet});
    }
    const SadaHodnot sada = VytvorSadu(polozky);
    if (sada.Pocet() == 0) return 0;

    const int odporu = static_cast<int>(b.Cislo(3)) + 1;
    HledaniSiti hledani{SadaHodnot(sada)};
    // The literal search over every network where it is affordable (always on
    // the small stocks); otherwise over the networks of one and two resistors
    // and, for each request, over every network of a few of the values.
    const auto n = static_cast<long double>(sada.Pocet());
    const bool vsechny = !velka || test::PocetSiti(n, odporu) <= kDoslovneNejvic;
    std::optional<test::ReferencniSite> reference;
    if (vsechny)
        reference.emplace(sada, odporu);
    else if (test::PocetSiti(n, 2) <= kDoslovneNejvic)
        reference.emplace(sada, 2);

    const int pozadavku = static_cast<int>(b.Cislo(2)) + 1;
    for (int p = 0; p < pozadavku; ++p) {
        const int nejlepsich = static_cast<int>(b.Cislo(11)) + 1;
        const Hodnota g = Pozadavek(b, sada);
        // TRIVALO_FUZZ_ZADANI=1 prints the task before the search: the stock
        // and request of an input that hangs or runs long.
        if (std::getenv("TRIVALO_FUZZ_ZADANI"))
            std::fprintf(stderr, "stock:%s\nrequest %s, up to %d resistors, %d best\n",
                         fuzz::TextZasoby(polozky).c_str(), DesetinnyZapis(g).c_str(), odporu, nejlepsich);
        const VysledekSiti rychle = hledani.Najdi(g, odporu, nejlepsich);
        const auto zprava = [&](const std::string& co, const std::string& druhe) {
            return "the network search " + co + "\n  stock:" + fuzz::TextZasoby(polozky) + "\n  request " +
                   DesetinnyZapis(g) + ", up to " + std::to_string(odporu) + " resistors, " +
                   std::to_string(nejlepsich) + " best\n  fast:" + Text(rychle, sada) + druhe;
        };
        if (const auto vada = Vada(rychle, sada, g.Presne(), odporu, nejlepsich)) Nalez(zprava("gives " + *vada, ""));
        if (vsechny) {
            const VysledekSiti doslovne = reference->Najdi(g, nejlepsich);
            if (!Stejne(rychle, doslovne))
                Nalez(zprava("differs from the literal one", "\n  literal:" + Text(doslovne, sada)));
            continue;
        }
        if (reference) {
            const VysledekSiti doslovne = reference->Najdi(g, nejlepsich);
            if (!SouhlasiCast(rychle, doslovne, nejlepsich, [](const Sit& s) { return s.Pocet() <= 2; }))
                Nalez(zprava("differs from the literal one over one and two resistors",
                             "\n  literal, one and two resistors:" + Text(doslovne, sada)));
        }
        // A part of the set: the values of one network listed and some more.
        const NalezenaSit& vybrana = rychle.nejlepsi[b.Bajt() % rychle.nejlepsi.size()];
        std::vector<std::uint16_t> clenove(vybrana.sit.clen.begin(), vybrana.sit.clen.begin() + vybrana.Pocet());
        const fuzz::CastSady cast = fuzz::VyberCast(sada, b, clenove);
        const VysledekSiti doslovne = DoCele(test::ReferencniSite(cast.sada, odporu).Najdi(g, nejlepsich), cast);
        if (!SouhlasiCast(rychle, doslovne, nejlepsich, [&](const Sit& s) { return fuzz::JeVCasti(s, cast); }))
            Nalez(zprava(
                "differs from the literal one over a part of the set",
                "\n  the part: " + test::PopisSady(cast.sada) + "\n  literal over the part:" + Text(doslovne, sada)));
    }
    return 0;
}
