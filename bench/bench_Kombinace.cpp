// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's searches against the literal loop. The E12 search that
// reports every combination, full and single-decade, with a progress callback
// that does what a caller's cheapest one does; the search over any series
// (E6 to E96, all three resistors, all decades) against the literal loop over
// the same series, which runs once for the big series (it takes seconds to a
// minute).
//
// Built with the working precision in software (TRIVALO_PORTABLE_PRECISION),
// its searches are named "Rozsirene/...", so that the two builds' figures can
// be told apart side by side.
#include "DoslovnaSmycka.h"
#include "NajdiKombinaci.h"
#include "NajdiKombinaciVRade.h"

#include <benchmark/benchmark.h>

#if !TRIVALO_PRENOSNA_PRESNOST
#include <fpu_control.h>
#endif

namespace {

using namespace trivalo;

#if TRIVALO_PRENOSNA_PRESNOST
#define NAZEV(nazev) "Rozsirene/" nazev
#else
#define NAZEV(nazev) nazev
#endif

ZadaniHledani Zadani(bool jednaDekada) {
    ZadaniHledani z;
    z.PozadovanyOdpor = Real6::Uloz(123.45L);
    z.JednaDekada = jednaDekada;
    return z;
}

template <auto Hledej>
void HledaniE12(benchmark::State& state) {
    const ZadaniHledani z = Zadani(state.range(0) != 0);
    long long soucet = 0;
    const Prubeh prubeh = [&soucet](int pozice) { soucet += pozice; };
    for (auto _ : state) {
        const Kombinace k = Hledej(z, prubeh);
        benchmark::DoNotOptimize(k);
    }
    benchmark::DoNotOptimize(soucet);
    state.SetLabel(state.range(0) ? "single decade, 6552 combinations" : "all decades, 321048 combinations");
}

Kombinace ReferencniE12(const ZadaniHledani& z, const Prubeh& prubeh) { return test::DoslovneHledani(z, prubeh); }

void NajdiKombinaciBench(benchmark::State& state) { HledaniE12<NajdiKombinaci>(state); }
void ReferencniBench(benchmark::State& state) { HledaniE12<ReferencniE12>(state); }

BENCHMARK(NajdiKombinaciBench)->Name(NAZEV("NajdiKombinaci"))->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferencniBench)->Name(NAZEV("ReferenceLoop"))->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr Rada kRady[] = {Rada::E6, Rada::E12, Rada::E24, Rada::E48, Rada::E96};

void RadaLabel(benchmark::State& state) {
    const Rada rada = kRady[state.range(0)];
    const long long N = Popis(rada).pocet;
    state.SetLabel(std::string(Popis(rada).nazev) + ", all decades, " + std::to_string(N * (N + 1) / 2 * N * 7 * 49) +
                   " combinations");
}

// The search over a series with a progress callback.
void NajdiKombinaciVRadeBench(benchmark::State& state) {
    const ZadaniHledani z = Zadani(false);
    const Rada rada = kRady[state.range(0)];
    long long soucet = 0;
    const PrubehPodilu prubeh = [&soucet](int promile) { soucet += promile; };
    for (auto _ : state) benchmark::DoNotOptimize(NajdiKombinaciVRade(rada, z, prubeh));
    benchmark::DoNotOptimize(soucet);
    RadaLabel(state);
}

void NejlepsiKombinaceBench(benchmark::State& state) {
    const ZadaniHledani z = Zadani(false);
    const Rada rada = kRady[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(NejlepsiKombinace(rada, z, 50));
    RadaLabel(state);
}

void ReferencniVRadeBench(benchmark::State& state) {
    const ZadaniHledani z = Zadani(false);
    const Rada rada = kRady[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(test::DoslovneHledani(z, {}, rada));
    RadaLabel(state);
}

BENCHMARK(NajdiKombinaciVRadeBench)
    ->Name(NAZEV("NajdiKombinaciVRade"))
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(NejlepsiKombinaceBench)
    ->Name(NAZEV("NejlepsiKombinace/top50"))
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReferencniVRadeBench)->Name(NAZEV("ReferenceLoopVRade"))->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
// The literal loop over E48 and E96 takes seconds to a minute: x87 only.
#if !TRIVALO_PRENOSNA_PRESNOST
BENCHMARK(ReferencniVRadeBench)
    ->Name("ReferenceLoopVRade")
    ->DenseRange(3, 4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The guard of the x87 control word at an entry point: with the caller's word
// as the engine wants it (arg 0, only reads) and with 53-bit precision (arg 1,
// set and given back); and a progress report passed out through it.
void StrazBench(benchmark::State& state) {
    fpu_control_t volajici;
    _FPU_GETCW(volajici);
    const fpu_control_t ciziSlovo =
        state.range(0) ? static_cast<fpu_control_t>((volajici & ~_FPU_EXTENDED) | _FPU_DOUBLE) : volajici;
    _FPU_SETCW(ciziSlovo);
    for (auto _ : state) {
        StrazPresnosti straz;
        benchmark::ClobberMemory();
    }
    _FPU_SETCW(volajici);
}

void VenkuBench(benchmark::State& state) {
    StrazPresnosti straz;
    int pocet = 0;
    for (auto _ : state) straz.Venku([&pocet] { benchmark::DoNotOptimize(++pocet); });
}

BENCHMARK(StrazBench)->Name("StrazPresnosti")->Arg(0)->Arg(1);
BENCHMARK(VenkuBench)->Name("StrazPresnosti/Venku");
#endif

}  // namespace

BENCHMARK_MAIN();
