// SPDX-License-Identifier: GPL-3.0-or-later
// The "good enough" searches (HledaniVMezich.h) beside the ranked searches
// they are built on, in the same run, each request from the values alone (the
// table of groups made for it, as a process does):
// - the network 3k57 from E96 and from E192 (1 ohm to 10 megohms) of up to
//   four resistors, its parts ±0,5 %, within ±1 %; from E96 also a band
//   beside it;
// - a divider of up to two resistors a leg from E96, 12 V to 3,3 V, its parts
//   ±1 %, Vout within ±2 %;
// - a non-inverting gain of 11 (k = 1/11) from E24, two a leg, within ±1 %,
//   its parts ±0,1 % (some meet it) and ±1 % (none can: the circuit of the
//   smallest worst deviation is named, and must be proven);
// - the divider of 12 V to 3,3 V within ±1 % (none of 1 % parts can be);
// and the ranked divider search alone at each K that the search within a
// band asks it for.
// The dividers' totals from 1k to 1M, the ten best. The label of a search
// within a band says how many it lists and whether that is proven complete.
#include "HledaniDelicu.h"
#include "HledaniSiti.h"
#include "HledaniVMezich.h"
#include "SadyBench.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace trivalo;
using bench::Nazev;
using bench::Sada;

constexpr int kNejlepsich = 10;

// ±p/10 %.
Tolerance Desetiny(int p) { return Tolerance{p * 100'000}; }

template <typename Obvod>
void Popis(benchmark::State& state, const std::string& co, const VysledekVMezich<Obvod>& v) {
    std::string s = co + ": " + std::to_string(v.vyhovujici.size()) + " within";
    if (v.vyhovujici.empty() && v.nejmensiNejhorsi) s += ", the smallest worst deviation named";
    if (!v.uplny) s += ", NOT proven complete";
    state.SetLabel(s);
}

// Networks: range(0) the values (1 E96, 2 E192), range(1) nominal (0),
// within ±1 % (1), or within a band beside the request (2: 140 % to 141 % of
// it, 0,1 % parts), where the networks nearest the request all miss.
void SiteBench(benchmark::State& state) {
    const SadaHodnot sada = Sada(static_cast<int>(state.range(0)));
    const bool vMezich = state.range(1) != 0;
    const Hodnota g = Hodnota::Z(357, 1);
    const bool vedle = state.range(1) == 2;
    const ToleranceSady t = ToleranceVsech(sada, Desetiny(vedle ? 1 : 5));
    const Mez mez = vedle ? Mez{g.Presne() * mpq_class(140, 100), g.Presne() * mpq_class(141, 100)}
                          : Mez::Relativni(g.Presne(), mpq_class(1, 100));
    SiteVMezich posledni;
    for (auto _ : state) {
        HledaniSiti hledani{SadaHodnot(sada)};
        if (vMezich) {
            posledni = NajdiSiteVMezich(hledani, g, 4, kNejlepsich, t, mez);
            benchmark::DoNotOptimize(posledni);
        } else {
            benchmark::DoNotOptimize(hledani.Najdi(g, 4, kNejlepsich));
        }
    }
    const std::string co = Nazev(static_cast<int>(state.range(0))) + ", 3k57 up to 4";
    if (vedle)
        Popis(state, co + ", 0,1 % parts within 140 to 141 %", posledni);
    else if (vMezich)
        Popis(state, co + ", 0,5 % parts within 1 %", posledni);
    else
        state.SetLabel(co + ", nominal");
}

// Dividers: range(0) the request (0 E96 12 V to 3,3 V within 2 %; 1 E24 gain
// 11 at 0,1 % parts; 2 the same at 1 %; 3 E96 12 V to 3,3 V within 1 %, which
// no divider of 1 % parts meets), range(1) whether within the band.
void DeliceBench(benchmark::State& state) {
    const int pripad = static_cast<int>(state.range(0));
    const bool vMezich = state.range(1) != 0;
    const SadaHodnot sada = Sada(pripad == 0 || pripad == 3 ? 1 : 0);
    ZadaniDelice z;
    z.veVetvi = 2;
    z.celkemOd = 1000;
    z.celkemDo = 1'000'000;
    z.nejlepsich = kNejlepsich;
    VelicinaZPomeru velicina;
    mpq_class cil;
    Mez mez;
    ToleranceSady t;
    std::string co;
    if (pripad == 0 || pripad == 3) {
        z.pomer = mpq_class(11, 40);
        velicina = {VelicinaDelice::Vystup, 12};
        cil = mpq_class(33, 10);
        mez = Mez::Relativni(cil, mpq_class(pripad == 0 ? 2 : 1, 100));
        t = ToleranceVsech(sada, Desetiny(10));
        co = "E96, 12 V to 3,3 V, two a leg";
        if (vMezich) co += pripad == 0 ? ", 1 % parts within 2 %" : ", 1 % parts within 1 %";
    } else {
        z.pomer = mpq_class(1, 11);
        velicina = {VelicinaDelice::Zesileni};
        cil = 11;
        mez = Mez::Relativni(cil, mpq_class(1, 100));
        t = ToleranceVsech(sada, Desetiny(pripad == 1 ? 1 : 10));
        co = "E24, gain 11, two a leg";
        if (vMezich) co += pripad == 1 ? ", 0,1 % parts within 1 %" : ", 1 % parts within 1 %";
    }
    DeliceVMezich posledni;
    for (auto _ : state) {
        SadaSDvojicemi hodnoty{SadaHodnot(sada)};
        if (vMezich) {
            posledni = NajdiDeliceVMezich(hodnoty, z, velicina, cil, t, mez);
            benchmark::DoNotOptimize(posledni);
        } else {
            benchmark::DoNotOptimize(NajdiDelic(hodnoty, z));
        }
    }
    if (vMezich)
        Popis(state, co, posledni);
    else
        state.SetLabel(co + ", nominal");
}

// The ranked divider search that the search within a band repeats with K
// growing fourfold (64 to kNejviceProMeze) until its list is proven: E24, two
// a leg, k = 1/11; range(0) is K.
void MnohoDelicuBench(benchmark::State& state) {
    const SadaHodnot sada = Sada(0);
    SadaSDvojicemi hodnoty{SadaHodnot(sada)};
    const TabulkaDvojic& dvojice = hodnoty.Dvojice();
    ZadaniDelice z;
    z.pomer = mpq_class(1, 11);
    z.veVetvi = 2;
    z.celkemOd = 1000;
    z.celkemDo = 1'000'000;
    z.nejlepsich = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(NajdiMnohoDelicu(sada, &dvojice, z));
    state.SetLabel("E24, k = 1/11, two a leg, the table made beforehand");
}

BENCHMARK(SiteBench)->Name("Site/whole")->ArgsProduct({{1, 2}, {0, 1}})->Args({1, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(DeliceBench)
    ->Name("Delic/whole")
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MnohoDelicuBench)
    ->Name("NajdiMnohoDelicu")
    ->RangeMultiplier(4)
    ->Range(64, kNejviceProMeze)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
