// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlanDesky.h"

#include "DilPripadu.h"
#include "ReferencniPlanDesky.h"
#include "Zastaveni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace trivalo {
namespace {

using test::kDil;

using namespace std::chrono_literals;
constexpr auto kDlouho = std::chrono::hours(1);

// A candidate of the given values and pieces, its deviation a / b.
KandidatDesky K(std::vector<std::pair<int, long>> kusy, long a = 0, long b = 1) {
    KandidatDesky k;
    k.kusy = std::move(kusy);
    for (const auto& [v, kusu] : k.kusy) k.odporu += static_cast<int>(kusu);
    k.nejhorsi = mpq_class(a, b);
    k.nejhorsi.canonicalize();
    return k;
}

ZadaniDesky Deska(std::size_t hodnot, std::vector<std::vector<KandidatDesky>> cile) {
    ZadaniDesky z;
    z.pevne.assign(hodnot, false);
    z.kusu.assign(hodnot, -1);
    z.cile = std::move(cile);
    return z;
}

// The plan is a plan and has the keys it claims.
void OverPlan(const ZadaniDesky& z, const PlanDesky& p) {
    reference::KliceVolby k;
    ASSERT_TRUE(reference::SpocitejVolbu(z, p.volba, k));
    EXPECT_EQ(k.novych, p.novychHodnot);
    EXPECT_EQ(k.odporu, p.odporu);
    EXPECT_EQ(k.soucet, p.soucetNejhorsich);
    EXPECT_LE(p.dolniMez, p.novychHodnot);
}

std::string Popis(const ZadaniDesky& z) {
    std::ostringstream s;
    for (std::size_t v = 0; v < z.pevne.size(); ++v) s << (z.pevne[v] ? "P" : "-") << z.kusu[v] << ' ';
    for (std::size_t t = 0; t < z.cile.size(); ++t) {
        s << "\n target " << t << ':';
        for (const auto& k : z.cile[t]) {
            s << " {";
            for (const auto& [v, kusu] : k.kusy) s << v << 'x' << kusu << ' ';
            s << k.nejhorsi.get_str() << '}';
        }
    }
    return s.str();
}

// A small random board: few values, some on the board, some counted; few
// deviations, so that the keys often tie.
ZadaniDesky NahodnaDeska(std::mt19937_64& nahoda, int nejvicCilu, int nejvicKandidatu) {
    const auto cele = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    const int hodnot = cele(2, 8);
    ZadaniDesky z = Deska(static_cast<std::size_t>(hodnot), {});
    for (int v = 0; v < hodnot; ++v) {
        z.pevne[static_cast<std::size_t>(v)] = cele(0, 3) == 0;
        if (cele(0, 2) == 0) z.kusu[static_cast<std::size_t>(v)] = cele(0, 4);
    }
    const int cilu = cele(1, nejvicCilu);
    for (int t = 0; t < cilu; ++t) {
        std::vector<KandidatDesky> cil;
        const int kandidatu = cele(1, nejvicKandidatu);
        for (int i = 0; i < kandidatu; ++i) {
            std::set<int> hodnoty;
            const int pocet = cele(1, std::min(3, hodnot));
            while (static_cast<int>(hodnoty.size()) < pocet) hodnoty.insert(cele(0, hodnot - 1));
            std::vector<std::pair<int, long>> kusy;
            for (const int v : hodnoty) kusy.emplace_back(v, cele(1, 3) == 1 ? 2 : 1);
            cil.push_back(K(kusy, cele(0, 3), cele(1, 2)));
        }
        z.cile.push_back(std::move(cil));
    }
    return z;
}

// A large board: `hodnot` values, each target's candidates of 1 to 3 values
// drawn around its own place among them, so that neighbouring targets share
// values as real boards do.
ZadaniDesky VelkaDeska(std::uint64_t semeno, int cilu, int kandidatu, int hodnot = 700) {
    std::mt19937_64 nahoda(semeno);
    const auto cele = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    ZadaniDesky z = Deska(static_cast<std::size_t>(hodnot), {});
    for (int t = 0; t < cilu; ++t) {
        const int okno = std::min(40, hodnot / 4);
        const int stred = cele(okno, hodnot - 1 - okno);
        std::vector<KandidatDesky> cil;
        for (int i = 0; i < kandidatu; ++i) {
            std::set<int> hodnoty;
            const int pocet = i < kandidatu / 10 ? 2 : 3;
            while (static_cast<int>(hodnoty.size()) < pocet) hodnoty.insert(stred + cele(-okno, okno));
            std::vector<std::pair<int, long>> kusy;
            for (const int v : hodnoty) kusy.emplace_back(v, 1);
            cil.push_back(K(kusy, cele(0, 1000), 1000));
        }
        z.cile.push_back(std::move(cil));
    }
    return z;
}

// Random small boards: the three keys, and the choice itself (both give the
// smallest index vector of equal keys), as the literal plan has them.
TEST(PlanDesky, NahodneDeskyJakoDoslovne) {
    std::mt19937_64 nahoda(20240611);
    const struct { int desek, cilu, kandidatu; } druhy[] = {{400, 5, 5}, {30, 7, 5}, {30, 3, 20}};
    for (const auto& druh : druhy)
        for (int i = 0; i < druh.desek / kDil; ++i) {
            const ZadaniDesky z = NahodnaDeska(nahoda, druh.cilu, druh.kandidatu);
            SCOPED_TRACE(Popis(z));
            const PlanDesky doslovny = reference::DoslovnyPlanDesky(z);
            const PlanDesky plan = NaplanujDesku(z, kDlouho);
            ASSERT_EQ(plan.stav, doslovny.stav);
            if (plan.stav == StavPlanu::Nesplnitelny) {
                EXPECT_TRUE(plan.volba.empty());
                continue;
            }
            OverPlan(z, plan);
            EXPECT_EQ(plan.novychHodnot, doslovny.novychHodnot);
            EXPECT_EQ(plan.odporu, doslovny.odporu);
            EXPECT_EQ(plan.soucetNejhorsich, doslovny.soucetNejhorsich);
            EXPECT_EQ(plan.volba, doslovny.volba);
            EXPECT_EQ(plan.dolniMez, plan.novychHodnot);
        }
}

// A value on the board costs nothing: it is worth more resistors and a worse
// deviation, and a target it cannot serve alone still uses it.
TEST(PlanDesky, PevnaHodnotaSlouzi) {
    ZadaniDesky z = Deska(4, {{K({{1, 1}}, 0), K({{0, 3}}, 1, 2)},  //
                              {K({{2, 3}}), K({{0, 1}, {3, 1}}, 1, 3), K({{1, 1}, {3, 1}})}});
    z.pevne[0] = true;
    const PlanDesky plan = NaplanujDesku(z, kDlouho);
    ASSERT_EQ(plan.stav, StavPlanu::Optimalni);
    EXPECT_EQ(plan.volba, (std::vector<int>{1, 1}));
    EXPECT_EQ(plan.novychHodnot, 1);
    EXPECT_EQ(plan.odporu, 5);
    EXPECT_EQ(plan.soucetNejhorsich, mpq_class(5, 6));
}

// The stock counts the pieces of all targets together.
TEST(PlanDesky, ZasobaPlatiProCelouDesku) {
    // Value 0 serves both targets, but its two pieces serve only one.
    ZadaniDesky z = Deska(3, {{K({{0, 1}}), K({{1, 1}})},  //
                              {K({{0, 2}}), K({{2, 1}})}});
    z.kusu[0] = 2;
    PlanDesky plan = NaplanujDesku(z, kDlouho);
    ASSERT_EQ(plan.stav, StavPlanu::Optimalni);
    OverPlan(z, plan);
    EXPECT_EQ(plan.novychHodnot, 2);
    EXPECT_EQ(plan.volba, (std::vector<int>{0, 1}));  // 1 resistor + 1, not 1 + 2
    z.kusu[0] = 3;
    plan = NaplanujDesku(z, kDlouho);
    EXPECT_EQ(plan.volba, (std::vector<int>{0, 0}));
    EXPECT_EQ(plan.novychHodnot, 1);

    // A value on the board with too few pieces: a new value is needed even
    // though every target could do without.
    z = Deska(2, {{K({{0, 1}}), K({{1, 1}}, 1)}, {K({{0, 1}}), K({{1, 1}}, 1)}, {K({{0, 1}}), K({{1, 1}}, 1)}});
    z.pevne[0] = true;
    z.kusu[0] = 2;
    plan = NaplanujDesku(z, kDlouho);
    ASSERT_EQ(plan.stav, StavPlanu::Optimalni);
    EXPECT_EQ(plan.volba, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(plan.novychHodnot, 1);

    // Too few pieces for any choice; and a candidate over its stock alone.
    z.kusu = {1, 1};
    EXPECT_EQ(NaplanujDesku(z, kDlouho).stav, StavPlanu::Nesplnitelny);
    z = Deska(1, {{K({{0, 2}})}});
    z.kusu[0] = 1;
    EXPECT_EQ(NaplanujDesku(z, kDlouho).stav, StavPlanu::Nesplnitelny);
}

TEST(PlanDesky, CilBezKandidatu) {
    const PlanDesky plan = NaplanujDesku(Deska(2, {{K({{0, 1}})}, {}}), kDlouho);
    EXPECT_EQ(plan.stav, StavPlanu::Nesplnitelny);
    EXPECT_TRUE(plan.volba.empty());
    // No targets: the empty plan.
    EXPECT_EQ(NaplanujDesku(Deska(2, {}), kDlouho).stav, StavPlanu::Optimalni);
}

// A time limit gives the best plan found, if any, and a lower bound that is
// never above the optimum; Optimalni only where it is.
TEST(PlanDesky, LimitCasu) {
    const ZadaniDesky tezka = VelkaDeska(7, 30, 2000);
    const PlanDesky nic = NaplanujDesku(tezka, 0s);
    EXPECT_EQ(nic.stav, StavPlanu::LimitCasu);
    if (!nic.volba.empty()) {
        EXPECT_LT(nic.dolniMez, nic.novychHodnot);
    }

    const ZadaniDesky z = VelkaDeska(3, 6, 60, 60);
    const PlanDesky optimum = NaplanujDesku(z, kDlouho);
    ASSERT_EQ(optimum.stav, StavPlanu::Optimalni);
    for (const auto limit : {1ms, 3ms, 10ms, 30ms}) {
        const PlanDesky plan = NaplanujDesku(z, limit);
        SCOPED_TRACE(limit.count());
        EXPECT_LE(plan.dolniMez, optimum.novychHodnot);
        if (plan.stav == StavPlanu::Optimalni) {
            EXPECT_EQ(plan.novychHodnot, optimum.novychHodnot);
            EXPECT_EQ(plan.odporu, optimum.odporu);
            EXPECT_EQ(plan.soucetNejhorsich, optimum.soucetNejhorsich);
        } else {
            ASSERT_EQ(plan.stav, StavPlanu::LimitCasu);
            if (!plan.volba.empty()) OverPlan(z, plan);
        }
    }
}

TEST(PlanDesky, ZastaveniKonci) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(NaplanujDesku(VelkaDeska(7, 30, 2000), kDlouho, stop.get_token()), HledaniZastaveno);
}

TEST(PlanDesky, ChybneZadani) {
    const std::function<void(ZadaniDesky&)> vady[] = {
        [](ZadaniDesky& z) { z.cile[0][0].kusy[0].first = 3; },
        [](ZadaniDesky& z) { z.cile[0][0].kusy[0].first = -1; },
        [](ZadaniDesky& z) { z.cile[0][0].kusy[0].second = 0; },
        [](ZadaniDesky& z) { z.cile[0][0].odporu = 4; },
        [](ZadaniDesky& z) { std::swap(z.cile[0][0].kusy[0], z.cile[0][0].kusy[1]); },
        [](ZadaniDesky& z) { z.cile[0][0].kusy[1].first = 0; },
        [](ZadaniDesky& z) { z.pevne.pop_back(); },
        [](ZadaniDesky& z) { z.kusu.push_back(-1); },
        [](ZadaniDesky& z) { z.kusu[1] = -2; },
        [](ZadaniDesky& z) { z.cile[1][0].nejhorsi = -1; },
    };
    const ZadaniDesky dobre = Deska(3, {{K({{0, 1}, {2, 2}})}, {K({{1, 1}})}});
    ASSERT_EQ(NaplanujDesku(dobre, kDlouho).stav, StavPlanu::Optimalni);
    for (std::size_t i = 0; i < std::size(vady); ++i) {
        ZadaniDesky z = dobre;
        vady[i](z);
        EXPECT_THROW(NaplanujDesku(z, kDlouho), std::invalid_argument) << i;
    }
}

}  // namespace
}  // namespace trivalo
