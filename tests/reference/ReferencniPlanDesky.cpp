// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferencniPlanDesky.h"

#include <set>

namespace trivalo::reference {

// The keys mean something only when this returns true: a wrong length leaves `klice` untouched,
// and a later failure leaves it partly or fully summed.
bool SpocitejVolbu(const ZadaniDesky& zadani, const std::vector<int>& volba, KliceVolby& klice) {
    if (volba.size() != zadani.cile.size()) return false;
    std::vector<long> uziti(zadani.kusu.size(), 0);
    // A set, so a new value used for several targets counts once.
    std::set<int> nove;
    klice = {};
    for (std::size_t t = 0; t < volba.size(); ++t) {
        if (volba[t] < 0 || static_cast<std::size_t>(volba[t]) >= zadani.cile[t].size()) return false;
        const KandidatDesky& k = zadani.cile[t][static_cast<std::size_t>(volba[t])];
        for (const auto& [v, kusu] : k.kusy) {
            uziti[static_cast<std::size_t>(v)] += kusu;
            if (!zadani.pevne[static_cast<std::size_t>(v)]) nove.insert(v);
        }
        klice.odporu += k.odporu;
        klice.soucet += k.nejhorsi;
    }
    // The stock is shared by all targets, so it can be checked only after the whole choice is
    // summed. A stock of -1 sets no limit.
    for (std::size_t v = 0; v < uziti.size(); ++v)
        if (zadani.kusu[v] != -1 && uziti[v] > zadani.kusu[v]) return false;
    klice.novych = static_cast<int>(nove.size());
    return true;
}

PlanDesky DoslovnyPlanDesky(const ZadaniDesky& zadani) {
    PlanDesky nejlepsi;  // Nesplnitelny until a choice keeps the stock
    const std::size_t cilu = zadani.cile.size();
    // A target without candidates admits no choice, and the odometer below needs index 0 to exist
    // for each target.
    for (const auto& cil : zadani.cile)
        if (cil.empty()) return nejlepsi;
    bool nalezen = false;
    // Every choice, as an odometer over the targets: the choices come in
    // ascending order of their index vectors, so the first of equal keys
    // kept is the smallest vector.
    std::vector<int> volba(cilu, 0);
    KliceVolby k;
    while (true) {
        if (SpocitejVolbu(zadani, volba, k) &&
            (!nalezen || k.novych < nejlepsi.novychHodnot ||
             (k.novych == nejlepsi.novychHodnot &&
              (k.odporu < nejlepsi.odporu || (k.odporu == nejlepsi.odporu && k.soucet < nejlepsi.soucetNejhorsich))))) {
            nalezen = true;
            nejlepsi.stav = StavPlanu::Optimalni;
            nejlepsi.volba = volba;
            nejlepsi.novychHodnot = k.novych;
            nejlepsi.odporu = k.odporu;
            nejlepsi.soucetNejhorsich = k.soucet;
            nejlepsi.dolniMez = k.novych;
        }
        // The last target turns fastest; a wheel that runs out returns to 0 and carries to the
        // left. With sizes 2 and 3, {0,2} becomes {1,0}, and after {1,2} both wrap, t reaches 0
        // and the search ends. With no targets the one empty choice is tried.
        std::size_t t = cilu;
        while (t > 0 && static_cast<std::size_t>(++volba[t - 1]) == zadani.cile[t - 1].size()) volba[--t] = 0;
        if (t == 0) break;
    }
    return nejlepsi;
}

}  // namespace trivalo::reference
