// SPDX-License-Identifier: GPL-3.0-or-later
// Prints ZaznamyVRade.inc: full searches in E48 and E96 run by the literal
// loop, which takes seconds to a minute each, for the engine's tests to check
// against. Run it again after a change of the rules:
//   build/bin/trivalo_zaznamy_vrade > tests/core/ZaznamyVRade.inc
#include "DoslovnaSmycka.h"

#include <cstdio>

using namespace trivalo;

int main() {
    struct Pozadavek {
        Rada rada;
        const char* G;
        long double g;
        bool r1, r2, r3;
        int vyloucenyIndex, vyloucenaDekada;
    };
    const Pozadavek pozadavky[] = {
        {Rada::E48, "123.45L", 123.45L, true, true, true, 0, 0},
        {Rada::E48, "1000", 1000, true, true, false, 0, 0},
        {Rada::E48, "1000", 1000, true, true, false, 1, 4},
        {Rada::E48, "4990000", 4990000, false, true, true, 0, 0},
        {Rada::E48, "1", 1, true, true, true, 1, 1},
        {Rada::E96, "123.45L", 123.45L, true, true, true, 0, 0},
        {Rada::E96, "47000.988235235214L", 47000.988235235214L, true, true, true, 0, 0},
        {Rada::E96, "3333333", 3333333, true, true, true, 0, 0},
        {Rada::E96, "1000", 1000, true, false, true, 1, 4},
        {Rada::E96, "2", 2, true, true, false, 0, 0},
    };
    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n");
    std::printf("// Written by trivalo_zaznamy_vrade from the literal search loop.\n");
    std::printf("const Zaznam kZaznamy[] = {\n");
    for (const Pozadavek& p : pozadavky) {
        const ZadaniHledani z{Real6::Uloz(p.g), p.r1, p.r2, p.r3, false, p.vyloucenyIndex, p.vyloucenaDekada};
        const Kombinace k = test::DoslovneHledani(z, {}, p.rada);
        std::printf("    {Rada::%s, %s, %s, %s, %s, %d, %d, {%d, %d, %d, %d, %d, %d, {}}, \"%s\"},\n",
                    Popis(p.rada).nazev.data(), p.G, p.r1 ? "true" : "false", p.r2 ? "true" : "false",
                    p.r3 ? "true" : "false", p.vyloucenyIndex, p.vyloucenaDekada, k.IndexR1, k.IndexR2, k.IndexR3,
                    k.DekadaR1, k.DekadaR2, k.DekadaR3, PresnyRozvoj(k.Odchylka).c_str());
        std::fflush(stdout);
    }
    std::printf("};\n");
}
