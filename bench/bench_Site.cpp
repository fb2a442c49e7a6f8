// SPDX-License-Identifier: GPL-3.0-or-later
// The network search against the literal one (every network formed and
// ranked exactly), in the same run: the table of two-resistor groups, a
// request with the table made (as in a batch), a request from nothing (as a
// process does), for E24, E96, E192 and a stock of 300 values with counts.
// The literal search runs where it ends in seconds; for the others its label
// gives the number of networks it would have to go through.
#include "HledaniSiti.h"
#include "ReferencniSite.h"
#include "SadyBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace trivalo;

// Requests spread over 10 ohms to 1 megohm, of four to six digits, and 3k57.
const std::vector<Hodnota>& Pozadavky() {
    static const std::vector<Hodnota> pozadavky = [] {
        std::vector<Hodnota> p{Hodnota::Z(357, 1)};
        std::mt19937_64 nahoda(2026);
        std::uniform_real_distribution<double> rad(1, 6);
        for (int i = 0; i < 15; ++i) {
            const int cislic = 4 + i % 3;
            const double x = std::pow(10.0, rad(nahoda));
            const int r = static_cast<int>(std::floor(std::log10(x)));
            p.push_back(Hodnota::Z(static_cast<std::uint64_t>(std::llround(x * std::pow(10.0, cislic - 1 - r))),
                                   r - cislic + 1));
        }
        return p;
    }();
    return pozadavky;
}

using bench::Nazev;
using bench::Sada;

void Popis(benchmark::State& state, const SadaHodnot& sada, int odporu) {
    char pocet[32];
    std::snprintf(pocet, sizeof pocet, "%.4Lg", test::PocetSiti(static_cast<long double>(sada.Pocet()), odporu));
    state.SetLabel(Nazev(static_cast<int>(state.range(0))) + ", " + std::to_string(sada.Pocet()) + " values, up to " +
                   std::to_string(odporu) + ": " + pocet + " networks");
}

void TabulkaBench(benchmark::State& state) {
    const SadaHodnot sada = Sada(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TabulkaDvojic(sada).Velikost());
    state.SetLabel(Nazev(static_cast<int>(state.range(0))) + ", " + std::to_string(TabulkaDvojic(sada).Velikost()) +
                   " groups");
}

// One request per iteration, the table made beforehand, as in a batch.
void HledaniBench(benchmark::State& state) {
    const int odporu = static_cast<int>(state.range(1));
    HledaniSiti hledani(Sada(static_cast<int>(state.range(0))));
    if (odporu >= 3) hledani.Dvojice();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = Pozadavky();
        benchmark::DoNotOptimize(hledani.Najdi(p[i++ % p.size()], odporu, 10));
    }
    Popis(state, hledani.Sada(), odporu);
}

// One request from the values alone: the table made for it, as a process does.
void CeleHledaniBench(benchmark::State& state) {
    const int odporu = static_cast<int>(state.range(1));
    const SadaHodnot sada = Sada(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        HledaniSiti hledani{SadaHodnot(sada)};
        const auto& p = Pozadavky();
        benchmark::DoNotOptimize(hledani.Najdi(p[i++ % p.size()], odporu, 10));
    }
    Popis(state, sada, odporu);
}

// The literal search from nothing: every network listed, valued and ranked.
void ReferenceBench(benchmark::State& state) {
    const int odporu = static_cast<int>(state.range(1));
    const SadaHodnot sada = Sada(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const test::ReferencniSite reference(sada, odporu);
        const auto& p = Pozadavky();
        benchmark::DoNotOptimize(reference.Najdi(p[i++ % p.size()], 10));
    }
    Popis(state, sada, odporu);
}

BENCHMARK(TabulkaBench)->Name("TabulkaDvojic")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(HledaniBench)->Name("HledaniSiti/batch")->ArgsProduct({{0, 1, 2, 3}, {4}})->Unit(benchmark::kMillisecond);
BENCHMARK(CeleHledaniBench)->Name("HledaniSiti/whole")->ArgsProduct({{0, 1, 2, 3}, {4}})->Unit(benchmark::kMillisecond);
// Where the literal search ends in seconds: both, one beside the other.
void KdeDoslovnaKonci(benchmark::internal::Benchmark* b) {
    for (const auto& [hodnoty, odporu] : {std::pair{4, 4}, {5, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2}})
        b->Args({hodnoty, odporu});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(CeleHledaniBench)->Name("HledaniSiti/whole")->Apply(KdeDoslovnaKonci);
BENCHMARK(ReferenceBench)->Name("ReferenceSite/whole")->Apply(KdeDoslovnaKonci)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
