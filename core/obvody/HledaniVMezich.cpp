// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniVMezich.h"

#include "Chyby.h"

#include <algorithm>
#include <utility>

namespace trivalo {

namespace {

const Sit& Zapojeni(const NalezenaSit& n) { return n.sit; }
const Delic& Zapojeni(const NalezenyDelic& d) { return d.delic; }

// The list's order: fewer resistors, the smaller worst deviation, then as
// the ranked search orders them (its nominal deviation, then PoradiObvodu.h).
template <typename Obvod>
bool PredChazi(const ObvodVMezich<Obvod>& a, const ObvodVMezich<Obvod>& b) {
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (const int c = cmp(a.nejhorsi, b.nejhorsi)) return c < 0;
    return PorovnejObvody(Zapojeni(a.obvod), a.obvod.odchylka, Zapojeni(b.obvod), b.obvod.odchylka) < 0;
}

// The smallest worst deviation first, then as PredChazi.
template <typename Obvod>
bool MensiNejhorsi(const ObvodVMezich<Obvod>& a, const ObvodVMezich<Obvod>& b) {
    if (const int c = cmp(a.nejhorsi, b.nejhorsi)) return c < 0;
    return PredChazi(a, b);
}

// The circuits of some sizes that a ranked search has seen, and a lower
// bound of the worst deviation of every one of those sizes it has not (none:
// it has seen them all). An unseen one comes after every seen one in the
// ranked search's order, so where its worst deviation equals a seen one's of
// its size, the seen one still comes first.
template <typename Obvod>
struct Videne {
    std::vector<int> velikosti;
    std::vector<ObvodVMezich<Obvod>> obvody;
    std::optional<mpq_class> dolniMez;
    // Whether the ranked search ordered them as the list breaks ties (by the
    // nominal deviation from the request): then a seen one wins a tie of
    // worst deviations with an unseen one of its size.
    bool poradiSeznamu = true;
};

// Puts together the list from what was seen (and whether it is proven,
// and the smallest worst case with whether that is); false where a larger K
// is needed: the list is not proven, or it is empty and the smallest worst
// case is not.
template <typename Obvod>
bool Sestav(std::vector<Videne<Obvod>>& videne, const Mez& mez, const mpq_class& nejvetsiOdchylka, int nejlepsich,
            VysledekVMezich<Obvod>& v) {
    v.vyhovujici.clear();
    v.nejmensiNejhorsi.reset();
    // Whether o surely comes before every unseen circuit of s of its size
    // (and, unless `jenStejne`, of the other sizes of s too).
    const auto jisty = [](const Videne<Obvod>& s, const ObvodVMezich<Obvod>& o, bool jenStejne) {
        if (!s.dolniMez) return true;
        const int c = cmp(o.nejhorsi, *s.dolniMez);
        return c < 0 || (c == 0 && s.poradiSeznamu &&
                         (jenStejne || o.Pocet() <= *std::min_element(s.velikosti.begin(), s.velikosti.end())));
    };
    bool rozhodnuto = true;
    std::vector<std::pair<int, const Videne<Obvod>*>> poradi;
    for (const Videne<Obvod>& s : videne)
        for (const int n : s.velikosti) poradi.emplace_back(n, &s);
    std::sort(poradi.begin(), poradi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (Videne<Obvod>& s : videne) std::sort(s.obvody.begin(), s.obvody.end(), PredChazi<Obvod>);
    for (const auto& [n, s] : poradi) {
        if (std::ssize(v.vyhovujici) == nejlepsich) break;
        for (const ObvodVMezich<Obvod>& o : s->obvody) {
            if (o.Pocet() != n || !mez.Splnuje(o.pasmo)) continue;
            if (!jisty(*s, o, true)) {
                rozhodnuto = false;
                break;
            }
            v.vyhovujici.push_back(o);
            if (std::ssize(v.vyhovujici) == nejlepsich) break;
        }
        if (!rozhodnuto || std::ssize(v.vyhovujici) == nejlepsich) break;
        // Every seen one of this size is listed: an unseen one must not be
        // able to meet the band.
        if (s->dolniMez && !(*s->dolniMez > nejvetsiOdchylka)) {
            rozhodnuto = false;
            break;
        }
    }
    v.uplny = rozhodnuto;
    const ObvodVMezich<Obvod>* nejmensi = nullptr;
    for (const Videne<Obvod>& s : videne)
        for (const ObvodVMezich<Obvod>& o : s.obvody)
            if (!nejmensi || MensiNejhorsi(o, *nejmensi)) nejmensi = &o;
    v.nejmensiJisty = true;
    if (nejmensi) {
        v.nejmensiNejhorsi = *nejmensi;
        for (const Videne<Obvod>& s : videne)
            if (!jisty(s, *nejmensi, false)) v.nejmensiJisty = false;
    } else {
        for (const Videne<Obvod>& s : videne)
            if (s.dolniMez) v.nejmensiJisty = false;
    }
    // The smallest worst case matters where nothing meets the band.
    return rozhodnuto && (!v.vyhovujici.empty() || v.nejmensiJisty);
}

mpq_class NejmensiTolerance(const ToleranceSady& tolerance) {
    if (tolerance.empty()) return 0;
    return std::min_element(tolerance.begin(), tolerance.end())->Podil();
}

// A network at least d from the request T, its parts at least ±t: its range
// is at least [(1 − t) N, (1 + t) N] (the value scales with its members).
mpq_class DolniMezSite(const mpq_class& cil, const mpq_class& t, const mpq_class& d) {
    mpq_class mez = ((1 + t) * (cil + d) - cil) / cil;
    if (d < cil) mez = std::min(mez, mpq_class((cil - (1 - t) * (cil - d)) / cil));
    return mez;
}

// A divider's ratio k, each leg's parts at least ±t: the legs scale alike,
// so its range is at least [k (1 − t) / (k (1 − t) + (1 − k)(1 + t)), ...].
Pasmo PasmoPomeruPriToleranci(const mpq_class& k, const mpq_class& t) {
    const mpq_class dolu = k * (1 - t), nahoru = k * (1 + t);
    return {dolu / (dolu + (1 - k) * (1 + t)), nahoru / (nahoru + (1 - k) * (1 - t))};
}

// A divider whose ratio lies at least d from k*, its parts at least ±t: its
// range is at least that of a divider of ratio k whose parts are all ±t
// (PasmoPomeruPriToleranci). Both ends of that range move with k; on each
// side of k*, the end moving away from the request, A(k), grows and the other
// one's distance, B(k), shrinks, so the worst deviation max(A, B) is at
// least A(lo), lo the last point found by halving where A < B still holds
// (nearer k points have B above A(lo)). None: no ratio in (0, 1) is that far.
std::optional<mpq_class> DolniMezDelice(const VelicinaZPomeru& velicina, const mpq_class& cil, const mpq_class& pomer,
                                        const mpq_class& t, const mpq_class& d) {
    // The distances of the two ends at k: {away, toward} for the side `nad`.
    const auto konce = [&](const mpq_class& k, bool nad) {
        const Pasmo p = velicina.ZPasma(PasmoPomeruPriToleranci(k, t));
        const mpq_class dolu = (cil - p.od) / cil, nahoru = (p.po - cil) / cil;
        return velicina.Roste() == nad ? std::pair{nahoru, dolu} : std::pair{dolu, nahoru};
    };
    const auto strana = [&](mpq_class blizko, mpq_class daleko, bool nad) {
        auto [a, b] = konce(blizko, nad);
        if (a >= b) return a;
        // A < B at `blizko`; towards the end of (0, 1) A overtakes B.
        for (int i = 0; i < 40; ++i) {
            const mpq_class stred = (blizko + daleko) / 2;
            const auto [as, bs] = konce(stred, nad);
            if (as >= bs) {
                daleko = stred;
            } else {
                blizko = stred;
                a = as;
            }
        }
        return a;
    };
    std::optional<mpq_class> mez;
    const auto vezmi = [&](const mpq_class& m) {
        if (!mez || m < *mez) mez = m;
    };
    const mpq_class nad = pomer + d, pod = pomer - d;
    if (nad < 1) vezmi(strana(nad, 1, true));
    if (sgn(pod) > 0) vezmi(strana(pod, 0, false));
    return mez;
}

// The fraction of the smallest denominator in [a, b], 0 <= a <= b (by the
// continued fractions of the two ends).
mpq_class Nejjednodussi(const mpq_class& a, const mpq_class& b) {
    mpz_class cela;
    mpz_fdiv_q(cela.get_mpz_t(), a.get_num_mpz_t(), a.get_den_mpz_t());
    if (cela == a) return a;
    if (cela + 1 <= b) return mpq_class(cela + 1);
    return cela + 1 / Nejjednodussi(1 / (b - cela), 1 / (a - cela));
}

// A ratio whose range, its parts all ±t, is centred on the request: the
// worst deviation is smallest near it, so the ranked search looks around it.
// The ends of the range move the same way with the ratio; halving finds the
// centre to 2^-24. Where the centre is a simple fraction (the requested ratio
// itself at t = 0, 1/2 for a symmetric range) it is taken exactly: many
// dividers may share that ratio (equal legs make 1/2), and the ranked search
// takes its exact hits at once, while around a ratio a hair beside it they
// would all tie.
mpq_class StredPomeru(const VelicinaZPomeru& velicina, const mpq_class& cil, const mpq_class& pomer,
                      const mpq_class& t) {
    const auto soucetKoncu = [&](const mpq_class& k) {
        const Pasmo p = velicina.ZPasma(PasmoPomeruPriToleranci(k, t));
        return cmp(p.od + p.po, 2 * cil);
    };
    if (soucetKoncu(pomer) == 0) return pomer;
    mpq_class dolu = 0, nahoru = 1;
    for (int i = 0; i < 24; ++i) {
        const mpq_class stred = (dolu + nahoru) / 2;
        const bool nad = soucetKoncu(stred) > 0;
        (nad == velicina.Roste() ? nahoru : dolu) = stred;
    }
    // (Not 0: a regulator's Vout and a gain have no value there.)
    if (const mpq_class jednoduchy = Nejjednodussi(dolu, nahoru); sgn(jednoduchy) > 0 && soucetKoncu(jednoduchy) == 0)
        return jednoduchy;
    return (dolu + nahoru) / 2;
}

int PrvniK(int nejlepsich) { return std::min(kNejviceProMeze, std::max(64, 4 * nejlepsich)); }

}  // namespace

SiteVMezich NajdiSiteVMezich(HledaniSiti& hledani, const Hodnota& pozadovany, int odporu, int nejlepsich,
                             const ToleranceSady& tolerance, const Mez& mez, std::stop_token stop) {
    const SadaHodnot& sada = hledani.Sada();
    if (nejlepsich < 1 || nejlepsich > kNejviceProMeze || tolerance.size() != sada.Pocet() || odporu < 1 ||
        odporu > kNejviceOdporu || pozadovany.vyznam == 0)
        throw ChybaRozsahu();
    const mpq_class cil = pozadovany.Presne();
    const mpq_class t = NejmensiTolerance(tolerance);
    const mpq_class nejvetsi = mez.NejvetsiOdchylka(cil);
    SiteVMezich v;
    for (int k = PrvniK(nejlepsich);; k = std::min(kNejviceProMeze, 4 * k)) {
        VysledekSiti r = hledani.NajdiPodleVelikosti(pozadovany, odporu, k, stop);
        std::vector<Videne<NalezenaSit>> videne;
        for (int n = 1; n <= odporu; ++n) {
            std::vector<NalezenaSit>& seznam = r.podleVelikosti[static_cast<std::size_t>(n - 1)];
            Videne<NalezenaSit> s;
            s.velikosti = {n};
            if (std::ssize(seznam) == k) s.dolniMez = DolniMezSite(cil, t, abs(seznam.back().odchylka));
            for (NalezenaSit& sit : seznam) {
                Zastaveni(stop).Ted();
                Pasmo p = PasmoSite(sit.sit, sada, tolerance);
                mpq_class nejhorsi = NejhorsiOdchylka(p, cil);
                mpq_class odchylka = sit.odchylka;
                s.obvody.push_back({std::move(sit), std::move(p), std::move(nejhorsi), std::move(odchylka)});
            }
            videne.push_back(std::move(s));
        }
        if (Sestav(videne, mez, nejvetsi, nejlepsich, v) || k == kNejviceProMeze) return v;
    }
}

DeliceVMezich NajdiDeliceVMezich(SadaSDvojicemi& hodnoty, const ZadaniDelice& zadani, const VelicinaZPomeru& velicina,
                                 const mpq_class& cil, const ToleranceSady& tolerance, const Mez& mez,
                                 std::stop_token stop) {
    const SadaHodnot& sada = hodnoty.Sada();
    if (zadani.nejlepsich < 1 || zadani.nejlepsich > kNejviceProMeze || tolerance.size() != sada.Pocet() ||
        sgn(cil) <= 0)
        throw ChybaRozsahu();
    const mpq_class t = NejmensiTolerance(tolerance);
    const mpq_class nejvetsi = mez.NejvetsiOdchylka(cil);
    const mpq_class stred = StredPomeru(velicina, cil, zadani.pomer, t);
    DeliceVMezich v;
    for (int k = PrvniK(zadani.nejlepsich);; k = std::min(kNejviceProMeze, 4 * k)) {
        std::vector<Videne<NalezenyDelic>> videne;
        // One resistor a leg alone, then (with two a leg allowed) the rest.
        for (int veVetvi = 1; veVetvi <= zadani.veVetvi; ++veVetvi) {
            ZadaniDelice z = zadani;
            z.veVetvi = veVetvi;
            z.nejlepsich = k;
            z.pomer = stred;
            std::vector<NalezenyDelic> seznam =
                NajdiMnohoDelicu(sada, veVetvi >= 2 ? &hodnoty.Dvojice(stop) : nullptr, z, stop);
            Videne<NalezenyDelic> s;
            s.velikosti = veVetvi == 1 ? std::vector<int>{2} : std::vector<int>{3, 4};
            s.poradiSeznamu = false;
            if (std::ssize(seznam) == k)
                s.dolniMez = DolniMezDelice(velicina, cil, stred, t, abs(seznam.back().odchylka));
            for (NalezenyDelic& d : seznam) {
                Zastaveni(stop).Ted();
                d.odchylka = d.pomer - zadani.pomer;
                if (veVetvi >= 2 && d.Pocet() == 2) continue;
                Pasmo p = velicina.ZPasma(PasmoPomeru(d.delic, sada, tolerance));
                mpq_class nejhorsi = NejhorsiOdchylka(p, cil);
                mpq_class odchylka = velicina.Z(d.pomer) - cil;
                s.obvody.push_back({std::move(d), std::move(p), std::move(nejhorsi), std::move(odchylka)});
            }
            videne.push_back(std::move(s));
            // Where dividers of one resistor a leg fill the list, proven,
            // the larger ones cannot enter it: they are not looked at.
            if (veVetvi == 1 && zadani.veVetvi >= 2 && Sestav(videne, mez, nejvetsi, zadani.nejlepsich, v) &&
                std::ssize(v.vyhovujici) == zadani.nejlepsich) {
                v.nejmensiJisty = false;
                return v;
            }
        }
        if (Sestav(videne, mez, nejvetsi, zadani.nejlepsich, v) || k == kNejviceProMeze) return v;
    }
}

}  // namespace trivalo
