// SPDX-License-Identifier: GPL-3.0-or-later
// The board planner (NaplanujDesku) on boards of the sizes boards have: up to
// 40 targets of up to 400 circuits each, over up to 500 values, some on the
// board already, some counted in the stock; circuits of one to four values
// that cluster around their target's values, as real ones do, and share
// values with other targets through a few wide ones (a large value in
// parallel, a small one in series). Whatever the time limit leaves, the
// result must hold:
//   - a plan names one circuit of each target, keeps the stock, and has the
//     keys it claims; the lower bound is at most its new values, and equal
//     to them where it is proven optimal;
//   - a board said impossible has no plan, and one with a plan is not said
//     impossible;
//   - on a board small enough to try every choice, a proven plan is the
//     literal one (its keys and its choice), an impossible board is one,
//     and the lower bound of a time-limited one is at most the optimum.
//
// Input: a byte or two each for the board's shape (values, targets, circuits
// a target, the values a circuit uses, how close together, the shares of
// fixed and counted values), eight bytes that seed the generator of the
// rest, then one for a large board's time limit.
#include "PlanDesky.h"
#include "Pomoc.h"
#include "ReferencniPlanDesky.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

ZadaniDesky Deska(fuzz::Bajty& b) {
    const auto hodnot = static_cast<int>(1 + b.Cislo(499));
    const auto cilu = static_cast<int>(1 + b.Cislo(39));
    const auto nejviceKandidatu = static_cast<int>(b.Cislo(400));
    const auto nejviceHodnot = static_cast<int>(1 + b.Cislo(3));
    const auto okoli = static_cast<int>(1 + b.Cislo(63));  // how far from its target's centre a circuit's values lie
    const auto pevnych = static_cast<unsigned>(b.Bajt());  // in 256ths
    const auto pocitanych = static_cast<unsigned>(b.Bajt());
    std::uint64_t seminko = 0;
    for (int i = 0; i < 8; ++i) seminko = seminko << 8 | b.Bajt();
    std::mt19937_64 nahoda(seminko);
    const auto cele = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };

    ZadaniDesky z;
    z.pevne.resize(static_cast<std::size_t>(hodnot));
    z.kusu.resize(static_cast<std::size_t>(hodnot));
    for (int v = 0; v < hodnot; ++v) {
        z.pevne[static_cast<std::size_t>(v)] = static_cast<unsigned>(cele(0, 255)) < pevnych / 4;
        z.kusu[static_cast<std::size_t>(v)] = static_cast<unsigned>(cele(0, 255)) < pocitanych ? cele(0, 8) : -1;
    }
    // A few wide values that any target may take beside its own.
    std::vector<int> siroke;
    for (int i = cele(0, 6); i > 0; --i) siroke.push_back(cele(0, hodnot - 1));
    z.cile.resize(static_cast<std::size_t>(cilu));
    for (auto& cil : z.cile) {
        const int stred = cele(0, hodnot - 1);
        const int kandidatu = nejviceKandidatu == 0 ? 0 : cele(1, nejviceKandidatu);
        for (int i = 0; i < kandidatu; ++i) {
            std::map<int, long> kusy;
            const int clenu = cele(1, nejviceHodnot);
            for (int j = 0; j < clenu; ++j) {
                const int v = !siroke.empty() && j > 0 && cele(0, 3) == 0
                                  ? siroke[static_cast<std::size_t>(cele(0, static_cast<int>(siroke.size()) - 1))]
                                  : std::clamp(stred + cele(-okoli, okoli), 0, hodnot - 1);
                kusy[v] += cele(1, 4) == 1 ? 2 : 1;
            }
            KandidatDesky k;
            k.kusy.assign(kusy.begin(), kusy.end());
            for (const auto& [v, n] : k.kusy) k.odporu += static_cast<int>(n);
            // Deviations that tie often, as a series' circuits do.
            k.nejhorsi = mpq_class(cele(0, 40), 1000);
            k.nejhorsi.canonicalize();
            cil.push_back(std::move(k));
        }
    }
    return z;
}

// Whether every choice can be tried: few targets, few choices in all.
bool Maly(const ZadaniDesky& z) {
    if (z.cile.size() > 6) return false;
    double volby = 1;
    for (const auto& cil : z.cile) volby *= static_cast<double>(std::max<std::size_t>(cil.size(), 1));
    return volby <= 20000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    const ZadaniDesky z = Deska(b);
    const bool maly = Maly(z);
    // A small board has time to be proven; a large one is stopped early, as
    // most are, at some point the bytes choose.
    const auto limit = maly ? std::chrono::milliseconds(10000) : std::chrono::milliseconds(5 + b.Cislo(200));
    const PlanDesky p = NaplanujDesku(z, limit);

    if (p.stav == StavPlanu::Nesplnitelny && !p.volba.empty()) Nalez("an impossible board with a plan");
    if (p.stav == StavPlanu::Optimalni && p.volba.empty()) Nalez("an optimal plan without a choice");
    if (!p.volba.empty()) {
        reference::KliceVolby k;
        if (!reference::SpocitejVolbu(z, p.volba, k)) Nalez("a plan that is no plan of the board");
        if (k.novych != p.novychHodnot || k.odporu != p.odporu || k.soucet != p.soucetNejhorsich)
            Nalez("a plan whose keys are not its own: " + std::to_string(p.novychHodnot) + " new values, " +
                  std::to_string(p.odporu) + " resistors claimed; " + std::to_string(k.novych) + ", " +
                  std::to_string(k.odporu) + " counted");
        if (p.dolniMez > p.novychHodnot) Nalez("a lower bound above the plan's new values");
        if (p.stav == StavPlanu::Optimalni && p.dolniMez != p.novychHodnot)
            Nalez("an optimal plan whose lower bound is not its new values");
    }
    if (!maly) return 0;

    const PlanDesky d = reference::DoslovnyPlanDesky(z);
    if (d.stav == StavPlanu::Nesplnitelny) {
        if (!p.volba.empty()) Nalez("a plan of a board that the literal planner finds impossible");
        if (p.stav == StavPlanu::Optimalni) Nalez("an impossible board said planned");
        return 0;
    }
    if (p.stav == StavPlanu::Nesplnitelny) Nalez("a possible board said impossible");
    if (p.dolniMez > d.novychHodnot)
        Nalez("a lower bound of " + std::to_string(p.dolniMez) + " above the optimum's " +
              std::to_string(d.novychHodnot) + " new values");
    if (p.stav == StavPlanu::Optimalni && (p.volba != d.volba || p.novychHodnot != d.novychHodnot ||
                                           p.odporu != d.odporu || p.soucetNejhorsich != d.soucetNejhorsich))
        Nalez("a proven plan of " + std::to_string(p.novychHodnot) + " new values and " + std::to_string(p.odporu) +
              " resistors where the literal one has " + std::to_string(d.novychHodnot) + " and " +
              std::to_string(d.odporu));
    return 0;
}
