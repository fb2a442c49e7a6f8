// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferencniMeze.h"

#include "ReferencniSite.h"

#include <utility>

#include <algorithm>
#include <string_view>

namespace trivalo::test {

namespace {

// The pattern "a+(b|(c+d))" evaluated with the members' values.
class Vzor {
public:
    // Keeps only a view of the text and a reference to the values, so both must outlive the
    // evaluation.
    Vzor(std::string_view vzor, const std::vector<mpq_class>& cleny) : vzor_(vzor), cleny_(cleny) {}
    mpq_class Hodnota() {
        i_ = 0;
        return Skupina();
    }

private:
    // One operand: a letter, or a bracketed group read by going back into Skupina. It leaves i_
    // just past the operand, where Skupina looks for the next sign.
    mpq_class Clen() {
        if (vzor_[i_] == '(') {
            ++i_;
            mpq_class v = Skupina();
            ++i_;  // ')'
            return v;
        }
        // Letter 'a' is member 0, 'b' member 1 and so on; at() throws for a letter beyond the
        // members.
        return cleny_.at(static_cast<std::size_t>(vzor_[i_++] - 'a'));
    }
    // Folds the operands from left to right with no precedence between + and |, so a pattern that
    // mixes them has to bracket them. With all members 1, a+(b|(c+d)) goes c+d = 2, b|2 = 2/3,
    // a+2/3 = 5/3. It stops on ')' without consuming it; Clen steps over it.
    mpq_class Skupina() {
        mpq_class v = Clen();
        while (i_ < vzor_.size() && vzor_[i_] != ')') {
            const char spoj = vzor_[i_++];
            const mpq_class w = Clen();
            if (spoj == '+')
                v += w;
            else
                v = v * w / (v + w);
        }
        return v;
    }
    std::string_view vzor_;
    const std::vector<mpq_class>& cleny_;
    std::size_t i_ = 0;
};

// The network's value at the corner `roh` (bit k: member k high).
mpq_class VRohu(const Sit& sit, const std::vector<mpq_class>& hodnoty, const std::vector<mpq_class>& tolerance,
                unsigned roh) {
    std::vector<mpq_class> cleny;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Each member has its own bit, so two pieces of the same value can err in opposite
        // directions. With two members, roh = 2 puts the first low and the second high. The casts
        // give both arms one type, since gmpxx sums and differences are distinct expression types.
        cleny.push_back(hodnoty[i] * ((roh >> k & 1U) ? mpq_class(1 + tolerance[i]) : mpq_class(1 - tolerance[i])));
    }
    return Vzor(VzorTvaru(sit.tvar), cleny).Hodnota();
}

// Its members' exact values and tolerances, in the formula's order (the
// set's values given, or taken from it).
std::pair<std::vector<mpq_class>, std::vector<mpq_class>> Cleny(const Sit& sit, const SadaHodnot& sada,
                                                                const ToleranceSady& tolerance,
                                                                const std::vector<mpq_class>* presne = nullptr) {
    std::pair<std::vector<mpq_class>, std::vector<mpq_class>> c;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const auto i = sit.clen[static_cast<std::size_t>(k)];
        mpq_class t(static_cast<long>(tolerance[i].dilu), 100'000'000UL);
        // Tolerances are counted in parts of 10^8: 1,000,000 becomes 1/100. GMP's rational
        // arithmetic expects lowest terms, which the constructor from two integers does not
        // ensure.
        t.canonicalize();
        c.first.push_back(presne ? (*presne)[i] : sada.hodnoty[i].Presne());
        c.second.push_back(t);
    }
    return c;
}

std::vector<mpq_class> Presne(const SadaHodnot& sada) {
    std::vector<mpq_class> p;
    for (const Hodnota& h : sada.hodnoty) p.push_back(h.Presne());
    return p;
}

// The nominal value and the range over all corners.
std::pair<mpq_class, Pasmo> HodnotaAPasmo(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance,
                                          const std::vector<mpq_class>& presne) {
    const auto [hodnoty, t] = Cleny(sit, sada, tolerance, &presne);
    // Zero tolerances make every corner equal to the nominal value, so the return below gets it
    // from corner 0 by the same path as the range.
    const std::vector<mpq_class> nula(t.size(), 0);
    // Both ends start from corner 0, all members low, so the loop begins at 1 and ends at 2^n - 1,
    // all members high.
    Pasmo p{VRohu(sit, hodnoty, t, 0), VRohu(sit, hodnoty, t, 0)};
    for (unsigned roh = 1; roh < 1U << sit.Pocet(); ++roh) {
        const mpq_class v = VRohu(sit, hodnoty, t, roh);
        if (v < p.od) p.od = v;
        if (v > p.po) p.po = v;
    }
    return {VRohu(sit, hodnoty, nula, 0), p};
}

// Shared by the network and the divider search; `zapojeni` takes out of a found circuit the part
// that KlicObvodu builds its key from.
template <typename Obvod, typename Zapojeni>
VysledekVMezich<Obvod> Vyber(std::vector<ObvodVMezich<Obvod>> vsechny, const Mez& mez, int nejlepsich,
                             Zapojeni zapojeni) {
    // Fewer resistors win even over a smaller worst deviation. The nominal deviation and then the
    // circuit's key settle what is still equal.
    const auto pred = [&](const ObvodVMezich<Obvod>& a, const ObvodVMezich<Obvod>& b) {
        if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
        if (a.nejhorsi != b.nejhorsi) return a.nejhorsi < b.nejhorsi;
        const mpq_class &da = a.obvod.odchylka, &db = b.obvod.odchylka;
        if (abs(da) != abs(db)) return abs(da) < abs(db);
        return KlicObvodu(zapojeni(a.obvod), sgn(da)) < KlicObvodu(zapojeni(b.obvod), sgn(db));
    };
    VysledekVMezich<Obvod> v;
    for (const auto& o : vsechny) {
        // Chosen from all circuits, within the band or not, so it is filled even when vyhovujici
        // stays empty. Here the worst deviation leads and pred only breaks ties.
        if (!v.nejmensiNejhorsi || o.nejhorsi < v.nejmensiNejhorsi->nejhorsi ||
            (o.nejhorsi == v.nejmensiNejhorsi->nejhorsi && pred(o, *v.nejmensiNejhorsi)))
            v.nejmensiNejhorsi = o;
        // The whole range has to fit, ends included; a nominal value inside the band is not
        // enough.
        if (o.pasmo.od >= mez.od && o.pasmo.po <= mez.po) v.vyhovujici.push_back(o);
    }
    std::sort(v.vyhovujici.begin(), v.vyhovujici.end(), pred);
    if (std::ssize(v.vyhovujici) > nejlepsich) v.vyhovujici.resize(static_cast<std::size_t>(nejlepsich));
    return v;
}

// Distance from c to the farther end of the range, relative to c: 95 to 107 around 100 gives
// 7/100. For a range wholly on one side one difference is negative and the other wins. c must be
// positive.
mpq_class Nejhorsi(const Pasmo& p, const mpq_class& c) {
    const mpq_class dolu = c - p.od, nahoru = p.po - c;
    return (dolu > nahoru ? dolu : nahoru) / c;
}

}  // namespace

Pasmo PasmoZRohu(const Sit& sit, const SadaHodnot& sada, const ToleranceSady& tolerance) {
    const auto [hodnoty, t] = Cleny(sit, sada, tolerance);
    Pasmo p{VRohu(sit, hodnoty, t, 0), VRohu(sit, hodnoty, t, 0)};
    for (unsigned roh = 1; roh < 1U << sit.Pocet(); ++roh) {
        const mpq_class v = VRohu(sit, hodnoty, t, roh);
        if (v < p.od) p.od = v;
        if (v > p.po) p.po = v;
    }
    return p;
}

// The legs vary independently, so each corner of one meets each corner of the other. Two equal
// resistors at 10 % give ratios from 0.9/2 = 9/20 to 1.1/2 = 11/20.
Pasmo PasmoPomeruZRohu(const Delic& d, const SadaHodnot& sada, const ToleranceSady& tolerance) {
    std::optional<Pasmo> p;
    const auto [hh, ht] = Cleny(d.horni, sada, tolerance);
    const auto [dh, dt] = Cleny(d.dolni, sada, tolerance);
    for (unsigned h = 0; h < 1U << d.horni.Pocet(); ++h) {
        const mpq_class horni = VRohu(d.horni, hh, ht, h);
        for (unsigned b = 0; b < 1U << d.dolni.Pocet(); ++b) {
            const mpq_class dolni = VRohu(d.dolni, dh, dt, b);
            const mpq_class k = dolni / (horni + dolni);
            if (!p) p = Pasmo{k, k};
            if (k < p->od) p->od = k;
            if (k > p->po) p->po = k;
        }
    }
    // Filled by now, since 1U << n is at least 1 and both loops therefore run.
    return *p;
}

SiteVMezich SiteVMezichDoslovne(const SadaHodnot& sada, const Hodnota& pozadovany, int odporu, int nejlepsich,
                                const ToleranceSady& tolerance, const Mez& mez) {
    const mpq_class g = pozadovany.Presne();
    const std::vector<mpq_class> presne = Presne(sada);
    std::vector<ObvodVMezich<NalezenaSit>> vsechny;
    for (const Sit& sit : VsechnySite(sada, odporu)) {
        const auto [celek, p] = HodnotaAPasmo(sit, sada, tolerance, presne);
        vsechny.push_back({{sit, celek, celek - g}, p, Nejhorsi(p, g), celek - g});
    }
    return Vyber(std::move(vsechny), mez, nejlepsich, [](const NalezenaSit& n) { return n.sit; });
}

DeliceVMezich DeliceVMezichDoslovne(const SadaHodnot& sada, const ZadaniDelice& zadani, const VelicinaZPomeru& velicina,
                                    const mpq_class& cil, const ToleranceSady& tolerance, const Mez& mez) {
    const std::vector<Sit> vetve = VsechnySite(sada, zadani.veVetvi);
    const std::vector<mpq_class> presne = Presne(sada);
    std::vector<mpq_class> hodnotyVetvi;
    // Only the nominal values are kept from here; the range of a ratio depends on both legs and is
    // taken for each pair below.
    for (const Sit& v : vetve) hodnotyVetvi.push_back(HodnotaAPasmo(v, sada, tolerance, presne).first);
    std::vector<ObvodVMezich<NalezenyDelic>> vsechny;
    for (std::size_t ih = 0; ih < vetve.size(); ++ih) {
        const Sit& horni = vetve[ih];
        for (std::size_t id = 0; id < vetve.size(); ++id) {
            const Sit& dolni = vetve[id];
            // The pieces count for the whole divider.
            std::vector<int> kusy(sada.Pocet(), 0);
            bool staci = true;
            for (const Sit* s : {&horni, &dolni})
                for (int k = 0; k < s->Pocet(); ++k)
                    if (++kusy[s->clen[static_cast<std::size_t>(k)]] > sada.kusy[s->clen[static_cast<std::size_t>(k)]])
                        staci = false;
            if (!staci) continue;
            const mpq_class &h = hodnotyVetvi[ih], &d = hodnotyVetvi[id];
            // The limits on the total apply to the nominal values, not to the corners.
            if (h + d < zadani.celkemOd || h + d > zadani.celkemDo) continue;
            const mpq_class k = d / (h + d);
            const Delic delic{horni, dolni};
            Pasmo pomer = PasmoPomeruZRohu(delic, sada, tolerance);
            // The band and the worst deviation are judged in the quantity velicina makes of the
            // ratio, against cil. The tie on nominal deviation in Vyber reads the ratio's own k -
            // zadani.pomer instead.
            const Pasmo p = velicina.ZPasma(pomer);
            vsechny.push_back({{delic, h, d, k, k - zadani.pomer}, p, Nejhorsi(p, cil), velicina.Z(k) - cil});
        }
    }
    return Vyber(std::move(vsechny), mez, zadani.nejlepsich, [](const NalezenyDelic& n) { return n.delic; });
}

}  // namespace trivalo::test
