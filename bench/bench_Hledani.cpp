// The engine's search against the literal loop, full and single-decade, with
// a progress callback that does what a caller's cheapest one does.
#include "Hledani.h"
#include "ReferencniHledani.h"

#include <benchmark/benchmark.h>

namespace {

using namespace trivalo;

ZadaniHledani Zadani(bool jednaDekada) {
    ZadaniHledani z;
    z.PozadovanyOdpor = Real6::Uloz(123.45L);
    z.JednaDekada = jednaDekada;
    return z;
}

// The search is a template argument, so both benchmarks share this body, request and callback, and
// their times differ only by the search itself.
template <auto Hledej>
void Hledani(benchmark::State& state) {
    const ZadaniHledani z = Zadani(state.range(0) != 0);
    long long soucet = 0;
    const Prubeh prubeh = [&soucet](int pozice) { soucet += pozice; };
    for (auto _ : state) {
        const Kombinace k = Hledej(z, prubeh);
        benchmark::DoNotOptimize(k);
    }
    // Using the sum after the loop keeps the callback's additions from being optimized away as
    // unused work.
    benchmark::DoNotOptimize(soucet);
    // Fixed text, not counted during the run: 12 * 13 / 2 * 12 * 7 = 6552, and 49 times that is
    // 321048.
    state.SetLabel(state.range(0) ? "single decade, 6552 combinations" : "all decades, 321048 combinations");
}

void NajdiKombinaciBench(benchmark::State& state) { Hledani<NajdiKombinaci>(state); }
void ReferencniBench(benchmark::State& state) { Hledani<test::ReferencniHledani>(state); }

// Argument 0 runs all decades and 1 a single decade, here and for the reference below.
BENCHMARK(NajdiKombinaciBench)->Name("NajdiKombinaci")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferencniBench)->Name("ReferenceLoop")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
