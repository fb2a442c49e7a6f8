// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZasobaZBajtu.h"

#include "HodnotyRad.h"

#include <algorithm>
#include <map>

namespace trivalo::fuzz {

// The result fits 64 bits up to n = 19; 10^20 would wrap.
std::uint64_t Mocnina(int n) {
    std::uint64_t m = 1;
    for (int i = 0; i < n; ++i) m *= 10;
    return m;
}

// Digit count, digits and decade are drawn separately, so short values come up as often as
// 18-digit ones.
Hodnota HodnotaZBajtu(Bajty& b, int od, int po) {
    const int cislic = static_cast<int>(b.Cislo(17)) + 1;
    // Starting at 10^(digits - 1) keeps the leading digit nonzero: for three digits, 100 plus 0 to
    // 899.
    const std::uint64_t vyznam = Mocnina(cislic - 1) + b.Cislo(Mocnina(cislic) - Mocnina(cislic - 1) - 1);
    const int rad = od + static_cast<int>(b.Cislo(static_cast<std::uint64_t>(po - od)));
    // The exponent puts the leading digit at 10^rad: digits 47 with rad 3 give 47 * 10^2, which is
    // 4700.
    return Hodnota::Z(vyznam, rad - cislic + 1);
}

namespace {

// A line's count from a code: 0 unlimited, 1 to 4, 5 none; 6 cycles through
// them along the run.
long Pocet(std::uint8_t kod, std::size_t j) {
    const auto k = kod == 6 ? static_cast<std::uint8_t>(j % 6) : kod;
    return k == 0 ? kNeomezene : k == 5 ? 0 : static_cast<long>(k);
}

// Gathers the lines of all runs. The map's key order makes the stock ascending and distinct,
// however the runs overlap.
class Sber {
public:
    // Adds a line: a value within 0R1 to 1G, while there is room.
    void Pridej(const Hodnota& h, long pocet) {
        // Runs may reach past the range; what falls outside is dropped here, so they need no
        // bounds of their own.
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h) return;
        const auto it = pocty_.find(h);
        if (it == pocty_.end()) {
            // A full stock refuses only new values; a value already held still gathers its counts
            // below.
            if (pocty_.size() < kNejviceHodnotVelke) pocty_.emplace(h, pocet);
        } else if (it->second == kNeomezene || pocet == kNeomezene) {
            it->second = kNeomezene;
        } else {
            it->second = std::min(it->second + pocet, kNejvetsiPocet);
        }
    }
    bool Plno() const { return pocty_.size() >= kNejviceHodnotVelke; }
    std::vector<PolozkaZasoby> Polozky() const {
        std::vector<PolozkaZasoby> polozky;
        for (const auto& [h, pocet] : pocty_) polozky.push_back({h, pocet});
        return polozky;
    }

private:
    std::map<Hodnota, long> pocty_;
};

}  // namespace

// On empty input every draw is 0, which gives one run: the first series from 0R1 to 0R1,
// unlimited.
std::vector<PolozkaZasoby> ZasobaZBajtu(Bajty& b) {
    Sber sber;
    const int behu = static_cast<int>(b.Cislo(7)) + 1;
    for (int r = 0; r < behu; ++r) {
        const std::uint8_t druh = b.Bajt() % 4;
        const std::uint8_t kusy = b.Bajt() % 7;
        switch (druh) {
            case 0: {  // a series over decades
                const Rada rada = VsechnyRady()[static_cast<std::size_t>(b.Cislo(VsechnyRady().size() - 1))].rada;
                const int od = static_cast<int>(b.Cislo(9)) - 1;  // 0R1 to 1G
                const int po = od + static_cast<int>(b.Cislo(10));
                const std::size_t krok = b.Bajt() % 4 + 1;
                const std::vector<Hodnota> hodnoty =
                    HodnotyRady(rada, Hodnota::Z(1, od), std::min(Hodnota::Z(1, po), NejvetsiOdpor()));
                // j / krok numbers the values kept, so a cycle of counts moves on by one for each:
                // with a step of 3, j = 0, 3, 6 gives 0, 1, 2.
                for (std::size_t j = 0; j < hodnoty.size() && !sber.Plno(); j += krok)
                    sber.Pridej(hodnoty[j], Pocet(kusy, j / krok));
                break;
            }
            case 1: {  // near-duplicates of 15 to 18 digits
                const int cislic = 15 + static_cast<int>(b.Cislo(3));
                const std::uint64_t zaklad = b.Cislo(89) + 10;  // the two leading digits
                const std::uint64_t zacatek = zaklad * Mocnina(cislic - 2) + b.Cislo(65535);
                const int rad = static_cast<int>(b.Cislo(9)) - 1;
                const std::uint64_t krok = b.Bajt() % 16 + 1;
                const std::size_t kolik = b.Cislo(399) + 1;
                for (std::size_t j = 0; j < kolik && !sber.Plno(); ++j) {
                    const std::uint64_t v = zacatek + j * krok;
                    if (v >= Mocnina(cislic)) break;
                    // The exponent is the same for the whole run, so neighbours differ only in
                    // their last digits: 15 digits with rad 3 turn 470000000000001 into
                    // 4700.00000000001.
                    sber.Pridej(Hodnota::Z(v, rad - cislic + 1), Pocet(kusy, j));
                }
                break;
            }
            case 2: {  // an arithmetic run
                // Adding 1 keeps the start above zero, and likewise the step below, so no value
                // repeats within a run.
                const std::uint64_t zacatek = b.Cislo(16'777'215) + 1;
                const int exponent = static_cast<int>(b.Cislo(17)) - 8;
                const std::uint64_t krok = b.Cislo(65535) + 1;
                const std::size_t kolik = b.Cislo(399) + 1;
                for (std::size_t j = 0; j < kolik && !sber.Plno(); ++j)
                    sber.Pridej(Hodnota::Z(zacatek + j * krok, exponent), Pocet(kusy, j));
                break;
            }
            default: {  // one value on one to four lines
                const Hodnota h = HodnotaZBajtu(b, -1, 9);
                const int radku = b.Bajt() % 4 + 1;
                // The first line takes the run's code, where 6 means unlimited as j is 0; later
                // lines draw their own, so unlimited, counted and empty lines of one value get
                // added up.
                for (int j = 0; j < radku; ++j) sber.Pridej(h, Pocet(j == 0 ? kusy : b.Bajt() % 6, 0));
            }
        }
    }
    return sber.Polozky();
}

std::string TextZasoby(const std::vector<PolozkaZasoby>& polozky) {
    std::string text;
    for (const PolozkaZasoby& p : polozky) {
        text.append(" ").append(DesetinnyZapis(p.hodnota));
        if (p.pocet != kNeomezene) text.append("x").append(std::to_string(p.pocet));
    }
    return text;
}

// The set must hold at least one value, as n - 1 is the largest index drawn. The values in
// `povinne` go in first and are never dropped, only merged with equal draws.
CastSady VyberCast(const SadaHodnot& sada, Bajty& b, const std::vector<std::uint16_t>& povinne) {
    std::vector<std::uint16_t> indexy(povinne);
    const int dalsich = static_cast<int>(b.Cislo(4)) + 1;
    const auto n = static_cast<long>(sada.Pocet());
    for (int i = 0; i < dalsich; ++i) {
        long index = 0;
        const std::uint8_t jak = b.Bajt();
        // With nothing chosen yet there is no neighbour to start from, and the remainder below
        // would divide by zero.
        if (jak % 2 == 0 || indexy.empty()) {
            index = static_cast<long>(b.Cislo(static_cast<std::uint64_t>(n - 1)));
        } else {
            // A neighbour, up to four places either side, of one chosen.
            index = indexy[static_cast<std::size_t>(jak / 2) % indexy.size()] + (b.Bajt() % 9) - 4;
            // Near either end of the set the offset can leave it: index 1 less 4 becomes 0.
            index = std::clamp(index, 0L, n - 1);
        }
        indexy.push_back(static_cast<std::uint16_t>(index));
    }
    // Sorting comes first because unique removes only adjacent repeats; 7, 2, 7, 3 becomes 2, 3,
    // 7. JeVCasti's binary search also relies on this order.
    std::sort(indexy.begin(), indexy.end());
    indexy.erase(std::unique(indexy.begin(), indexy.end()), indexy.end());
    std::vector<PolozkaZasoby> polozky;
    for (const std::uint16_t i : indexy) polozky.push_back({sada.hodnoty[i], sada.kusy[i]});
    return {VytvorSadu(polozky), indexy};
}

// With indexy 2, 3, 7, a member 2 of the part becomes 7. Only the members in use are rewritten.
Sit DoCele(const Sit& sit, const CastSady& cast) {
    Sit s = sit;
    for (int k = 0; k < sit.Pocet(); ++k)
        s.clen[static_cast<std::size_t>(k)] = cast.indexy[sit.clen[static_cast<std::size_t>(k)]];
    return s;
}

// Expects the whole set's indices, so a network of the part goes through DoCele first.
bool JeVCasti(const Sit& sit, const CastSady& cast) {
    for (int k = 0; k < sit.Pocet(); ++k)
        if (!std::binary_search(cast.indexy.begin(), cast.indexy.end(), sit.clen[static_cast<std::size_t>(k)]))
            return false;
    return true;
}

}  // namespace trivalo::fuzz
