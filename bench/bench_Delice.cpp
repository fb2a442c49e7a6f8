// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search against the literal one (every pair of legs tried and
// ranked exactly), in the same run: a request from the values alone (the
// table of groups made for it, as a process does) for E24 with one resistor
// a leg, E96 and E192 with two, and a stock of 300 values with counts; the
// default bounds 1k to 1M, the ten best. The literal search runs where it
// ends in seconds; elsewhere the label gives the dividers it would go through.
#include "HledaniDelicu.h"
#include "ReferencniDelice.h"
#include "SadyBench.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace trivalo;
using bench::Nazev;
using bench::Sada;

// Ratios from 12 V to 3.3 V, 5 V, 1.8 V, ..., a regulator's 0.8 V to 3.3 V,
// and a few of seven digits.
const std::vector<mpq_class>& Pomery() {
    static const std::vector<mpq_class> pomery = [] {
        std::vector<mpq_class> p;
        for (const char* text : {"11/40", "5/12", "3/20", "8/33", "1/2", "1234567/10000000", "3141593/10000000",
                                 "9000001/10000000", "271828/1000000"}) {
            p.emplace_back(text);
            p.back().canonicalize();
        }
        return p;
    }();
    return pomery;
}

ZadaniDelice Zadani(std::size_t i, int veVetvi) {
    ZadaniDelice z;
    z.pomer = Pomery()[i % Pomery().size()];
    z.veVetvi = veVetvi;
    z.celkemOd = 1000;
    z.celkemDo = 1000000;
    z.nejlepsich = 10;
    return z;
}

void Popis(benchmark::State& state, const SadaHodnot& sada, int veVetvi, std::size_t vetvi) {
    char pocet[32];
    std::snprintf(pocet, sizeof pocet, "%.4g", static_cast<double>(vetvi) * static_cast<double>(vetvi));
    state.SetLabel(Nazev(static_cast<int>(state.range(0))) + ", " + std::to_string(sada.Pocet()) + " values, " +
                   std::to_string(veVetvi) + " a leg: " + pocet + " dividers");
}

std::size_t PocetVetvi(const SadaHodnot& sada, int veVetvi) {
    std::size_t n = sada.Pocet();
    if (veVetvi >= 2) n += TabulkaDvojic(sada).Velikost();
    return n;
}

// One request from the values alone, as a process does.
void CeleHledaniBench(benchmark::State& state) {
    const int veVetvi = static_cast<int>(state.range(1));
    const SadaHodnot sada = Sada(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        SadaSDvojicemi hodnoty{SadaHodnot(sada)};
        benchmark::DoNotOptimize(NajdiDelic(hodnoty, Zadani(i++, veVetvi)));
    }
    Popis(state, sada, veVetvi, PocetVetvi(sada, veVetvi));
}

// The literal search from nothing: every leg listed, every pair ranked.
void ReferenceBench(benchmark::State& state) {
    const int veVetvi = static_cast<int>(state.range(1));
    const SadaHodnot sada = Sada(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const test::ReferencniDelice reference(sada, veVetvi);
        benchmark::DoNotOptimize(reference.Najdi(Zadani(i++, veVetvi)));
    }
    Popis(state, sada, veVetvi, PocetVetvi(sada, veVetvi));
}

// 0 E24, 1 E96, 2 E192, 3 the stock of 300, 4 E3.
BENCHMARK(CeleHledaniBench)
    ->Name("NajdiDelic/whole")
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({2, 2})
    ->Args({3, 2})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond);
// Where the literal search ends in seconds.
BENCHMARK(ReferenceBench)
    ->Name("ReferenceDelice/whole")
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Args({4, 2})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
