// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferencniDelice.h"

#include "ReferencniSite.h"
#include "ZlomekText.h"

#include <algorithm>
#include <tuple>

namespace trivalo::test {

namespace {

// Whether the set has the pieces for both legs: each value at most as often
// as allowed.
bool MaKusy(const Delic& d, const SadaHodnot& sada) {
    // Both legs share one count, indexed by position in the set, because a piece used in the top
    // leg is gone for the bottom one. With one piece allowed, the same value in each leg passes
    // leg by leg but reaches 2 > 1 here.
    std::vector<int> pouzito(sada.Pocet(), 0);
    for (const Sit* s : {&d.horni, &d.dolni})
        for (int k = 0; k < s->Pocet(); ++k)
            if (++pouzito[s->clen[static_cast<std::size_t>(k)]] > sada.kusy[s->clen[static_cast<std::size_t>(k)]])
                return false;
    return true;
}

// The ranking, written out: |deviation|, resistors, below before above,
// top leg (shape, members), bottom leg.
bool Drive(const NalezenyDelic& a, const NalezenyDelic& b) {
    // The deviations are exact fractions, so equal distances are truly equal and the later keys
    // decide. Shape and members come last, which leaves a tie only between identical dividers.
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    const auto klic = [](const Sit& s) { return std::tuple(s.tvar, s.clen); };
    if (klic(a.delic.horni) != klic(b.delic.horni)) return klic(a.delic.horni) < klic(b.delic.horni);
    return klic(a.delic.dolni) < klic(b.delic.dolni);
}

bool Stejne(const NalezenyDelic& a, const NalezenyDelic& b) {
    return a.delic == b.delic && a.horni == b.horni && a.dolni == b.dolni && a.pomer == b.pomer &&
           a.odchylka == b.odchylka;
}

}  // namespace

bool Stejne(const VysledekDelicu& a, const VysledekDelicu& b) {
    if (a.nejlepsi.size() != b.nejlepsi.size()) return false;
    for (std::size_t i = 0; i < a.nejlepsi.size(); ++i)
        if (!Stejne(a.nejlepsi[i], b.nejlepsi[i])) return false;
    if (a.nejlepsiJedenVeVetvi.has_value() != b.nejlepsiJedenVeVetvi.has_value()) return false;
    return !a.nejlepsiJedenVeVetvi || Stejne(*a.nejlepsiJedenVeVetvi, *b.nejlepsiJedenVeVetvi);
}

std::string Text(const NalezenyDelic& n, const SadaHodnot& sada) {
    return Vzorec(n.delic.horni, sada) + " / " + Vzorec(n.delic.dolni, sada) + ": " + ZlomekText(n.pomer) + " (" +
           ZlomekText(n.odchylka) + ")";
}

std::string Text(const VysledekDelicu& v, const SadaHodnot& sada) {
    std::string text;
    for (const NalezenyDelic& n : v.nejlepsi) text += "\n  " + Text(n, sada);
    text += "\n  one a leg: " + (v.nejlepsiJedenVeVetvi ? Text(*v.nejlepsiJedenVeVetvi, sada) : std::string("-"));
    return text;
}

// Fills vetve_ and hodnoty_ in step: hodnoty_[i] is the value of vetve_[i], which Najdi relies on.
// The set is held by reference and must outlive this object.
ReferencniDelice::ReferencniDelice(const SadaHodnot& sada, int veVetvi) : sada_(sada) {
    vetve_ = VsechnySite(sada, veVetvi);
    for (const Sit& s : vetve_) hodnoty_.push_back(HodnotaSite(s, sada));
}

VysledekDelicu ReferencniDelice::Najdi(const ZadaniDelice& z) const {
    // Every divider goes through the ranking; the best K are kept.
    VysledekDelicu v;
    for (std::size_t h = 0; h < vetve_.size(); ++h) {
        for (std::size_t d = 0; d < vetve_.size(); ++d) {
            NalezenyDelic n;
            n.delic = {vetve_[h], vetve_[d]};
            if (!MaKusy(n.delic, sada_)) continue;
            n.horni = hodnoty_[h];
            n.dolni = hodnoty_[d];
            const mpq_class celkem = n.horni + n.dolni;
            if (celkem < z.celkemOd || celkem > z.celkemDo) continue;
            // The bottom leg's share of the total: a top of 1000 and a bottom of 3000 give
            // 3000/4000 = 3/4, and against a wanted 7/10 the deviation is +1/20.
            n.pomer = n.dolni / celkem;
            n.odchylka = n.pomer - z.pomer;
            // Tracked apart from the list and ahead of the cut below, because the best divider
            // with one resistor a leg may lie outside the best K.
            if (n.Pocet() == 2 && (!v.nejlepsiJedenVeVetvi || Drive(n, *v.nejlepsiJedenVeVetvi)))
                v.nejlepsiJedenVeVetvi = n;
            auto& nejlepsi = v.nejlepsi;
            // A full list takes only what beats its last entry, so it holds at most K + 1 before
            // the pop. K must be at least 1, as back() is read.
            if (static_cast<int>(nejlepsi.size()) == z.nejlepsich && !Drive(n, nejlepsi.back())) continue;
            nejlepsi.insert(std::upper_bound(nejlepsi.begin(), nejlepsi.end(), n, Drive), std::move(n));
            if (static_cast<int>(nejlepsi.size()) > z.nejlepsich) nejlepsi.pop_back();
        }
    }
    return v;
}

}  // namespace trivalo::test
