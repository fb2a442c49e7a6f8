// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli board on boards made with a fixed random seed, from E96 at
// ±0,5 % parts: networks of up to three resistors and dividers of one
// resistor a leg (two thirds and one third of the targets), each within a
// band of ±1 % to ±5 %; boards of 8, 10 and 30 targets. Beside each, in the
// same run, the same targets searched one by one (network and divider
// --batch with --within), which is what the board's planning adds to. The
// label says whether the plan was proven optimal and its distinct values
// against those of each target's own best.
#include "Cli.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Deska {
    std::string soubor;        // the board file
    std::string site, delice;  // the same targets as batches
};

std::string Cislo(double x, int desetin) {
    std::ostringstream s;
    s.precision(desetin);
    s << std::fixed << x;
    return s.str();
}

// A board of `cilu` targets, the same for every run.
const Deska& DeskaZ(int cilu) {
    static std::vector<std::pair<int, Deska>> desky;
    for (const auto& [n, d] : desky)
        if (n == cilu) return d;
    std::mt19937 nahoda(20261218U + static_cast<unsigned>(cilu));
    std::uniform_real_distribution<double> rad(1.0, 6.0), pomer(0.05, 0.95), mez(1.0, 5.0);
    std::uniform_int_distribution<int> druh(0, 2);
    std::ostringstream text, site, delice;
    for (int i = 0; i < cilu; ++i) {
        const std::string meze = " --within " + Cislo(mez(nahoda), 1) + "%";
        if (druh(nahoda) < 2) {
            const std::string pozadavek = Cislo(std::pow(10.0, rad(nahoda)), 0);
            text << "N" << i << ": network " << pozadavek << meze << '\n';
            site << pozadavek << meze << '\n';
        } else {
            const std::string k = Cislo(pomer(nahoda), 3);
            text << "D" << i << ": divider --ratio " << k << meze << '\n';
            delice << "--ratio " << k << meze << '\n';
        }
    }
    char sablona[] = "/tmp/trivalo-bench-deska-XXXXXX";
    const int fd = mkstemp(sablona);
    close(fd);
    std::ofstream(sablona) << text.str();
    desky.emplace_back(cilu, Deska{sablona, site.str(), delice.str()});
    return desky.back().second;
}

const std::vector<std::string> kHodnoty{"--series", "E96", "--tolerance", "0,5%"};

int Spust(std::vector<std::string> argumenty, const std::string& vstup, std::string& vystup) {
    argumenty.insert(argumenty.begin(), "trivalo-cli");
    std::vector<const char*> argv;
    for (const auto& a : argumenty) argv.push_back(a.c_str());
    std::istringstream in(vstup);
    std::ostringstream out, err;
    const int kod = trivalo::cli::SpustCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
    vystup = out.str() + err.str();
    return kod;
}

void DeskaBench(benchmark::State& state) {
    const Deska& d = DeskaZ(static_cast<int>(state.range(0)));
    std::vector<std::string> argumenty{"board", d.soubor, "--json", "--leg-resistors", "1", "--resistors", "3"};
    argumenty.insert(argumenty.end(), kHodnoty.begin(), kHodnoty.end());
    std::string vystup;
    for (auto _ : state) benchmark::DoNotOptimize(Spust(argumenty, "", vystup));
    try {
        const auto plan = nlohmann::json::parse(vystup);
        state.SetLabel(plan["status"].get<std::string>() + ", " + std::to_string(plan["distinct_values"].get<int>()) +
                       " values (each alone " + std::to_string(plan["alone"]["distinct_values"].get<int>()) +
                       "), gap " + std::to_string(plan["gap"].get<int>()));
    } catch (const nlohmann::json::exception&) {
        state.SkipWithError(vystup.c_str());
    }
}

void KazdyZvlastBench(benchmark::State& state) {
    const Deska& d = DeskaZ(static_cast<int>(state.range(0)));
    std::vector<std::string> site{"network", "--batch", "--resistors", "3"};
    std::vector<std::string> delice{"divider", "--batch", "--leg-resistors", "1"};
    site.insert(site.end(), kHodnoty.begin(), kHodnoty.end());
    delice.insert(delice.end(), kHodnoty.begin(), kHodnoty.end());
    std::string vystup;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Spust(site, d.site, vystup));
        benchmark::DoNotOptimize(Spust(delice, d.delice, vystup));
    }
}

BENCHMARK(DeskaBench)->Arg(8)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(KazdyZvlastBench)->Arg(8)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

}  // namespace

BENCHMARK_MAIN();
