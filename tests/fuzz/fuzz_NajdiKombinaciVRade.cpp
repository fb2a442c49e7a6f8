// SPDX-License-Identifier: GPL-3.0-or-later
// The fast search against the literal loop that tries every combination:
// NajdiKombinaciVRade and NejlepsiKombinace over any series, on requests of
// one decade (and in E6, whose literal loop is quick, on full ones too). Any
// difference is a finding, printed with both answers.
//
// Input bytes: the series, the resistors taking part, the excluded value, how
// G is made and its bytes, and how many circuits to list. G is a raw Real6
// value, a candidate of the series or the total of a combination, moved by a
// few units of the last place either way: the ties and near ties where a
// search that skips combinations could go wrong.
#include "DoslovnaSmycka.h"
#include "NajdiKombinaci.h"
#include "NajdiKombinaciVRade.h"
#include "Pomoc.h"
#include "Tabulky.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

std::string Text(const Kombinace& k) {
    std::ostringstream o;
    o << "R1 (" << k.IndexR1 << ", " << k.DekadaR1 << ") R2 (" << k.IndexR2 << ", " << k.DekadaR2 << ") R3 ("
      << k.IndexR3 << ", " << k.DekadaR3 << ") deviation " << PresnyRozvoj(k.Odchylka);
    return o.str();
}

std::string Text(const std::vector<Kombinace>& seznam) {
    std::string text;
    for (const Kombinace& k : seznam) text += "\n  " + Text(k);
    return text.empty() ? "\n  (none)" : text;
}

std::string Text(Rada rada, const ZadaniHledani& z) {
    std::ostringstream o;
    o << Popis(rada).nazev << ", G = " << PresnyRozvoj(z.PozadovanyOdpor) << ", R1 " << z.PouzitR1 << " R2 "
      << z.PouzitR2 << " R3 " << z.PouzitR3 << ", one decade " << z.JednaDekada << ", excluded (" << z.VyloucenyIndex
      << ", " << z.VyloucenaDekada << ")";
    return o.str();
}

// x moved by `kroku` units of the 40th significant bit.
Real6 Posun(Real6 x, int kroku) {
    const double d = x.JakoDouble();
    if (d <= 0 || kroku == 0) return x;
    int exponent = 0;
    std::frexp(d, &exponent);
    const double novy = d + std::ldexp(static_cast<double>(kroku), exponent - 40);
    return novy > 0 ? Real6::Uloz(novy) : x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    // The big series' literal loops are slow (E48's takes a third of a second,
    // E96's seconds): they come less often.
    const std::uint8_t r = b.Bajt() % 32;
    const Rada rada = r < 10 ? Rada::E6 : r < 20 ? Rada::E12 : r < 28 ? Rada::E24 : r < 31 ? Rada::E48 : Rada::E96;
    const int N = Popis(rada).pocet;

    ZadaniHledani z;
    const std::uint8_t priznaky = b.Bajt();
    z.PouzitR1 = priznaky & 1;
    z.PouzitR2 = priznaky & 2;
    z.PouzitR3 = priznaky & 4;
    z.JednaDekada = rada != Rada::E6 || (priznaky & 8) == 0;
    if (priznaky & 16) {
        z.VyloucenyIndex = static_cast<int>(b.Cislo(static_cast<std::uint64_t>(N - 1))) + 1;
        z.VyloucenaDekada = static_cast<int>(b.Cislo(6)) + 1;
    }

    const auto index = [&] { return static_cast<int>(b.Cislo(static_cast<std::uint64_t>(N - 1))) + 1; };
    const auto dekada = [&] { return static_cast<int>(b.Cislo(6)) + 1; };
    Real6 G;
    switch (b.Bajt() % 3) {
        case 0: {  // any Real6 from 1/8 to 2^27
            const std::uint64_t zlomek = b.Cislo((std::uint64_t{1} << 39) - 1);
            const int exponent = static_cast<int>(b.Cislo(29)) - 3;
            G = Real6::Uloz(std::ldexp(1.0 + std::ldexp(static_cast<double>(zlomek), -39), exponent));
            break;
        }
        case 1: {  // a candidate of the series
            const int i = index(), d = dekada();
            G = Real6::Uloz(OdporRady(rada, i, d));
            break;
        }
        default: {  // the total of a combination
            const int i1 = index(), d1 = dekada(), i2 = index(), d2 = dekada(), i3 = index(), d3 = dekada();
            G = VyslednyOdporVRade(rada, z.PouzitR1, z.PouzitR2, z.PouzitR3, i1, d1, i2, d2, i3, d3);
            break;
        }
    }
    G = Posun(G, static_cast<int>(b.Cislo(16)) - 8);
    if (!(G.Hodnota() > 0)) G = Real6::Uloz(1);
    z.PozadovanyOdpor = G;

    const Kombinace rychle = NajdiKombinaciVRade(rada, z);
    const Kombinace doslovne = test::DoslovneHledani(z, {}, rada);
    if (!(rychle == doslovne))
        Nalez("NajdiKombinaciVRade differs from the literal loop for " + Text(rada, z) + "\n fast:    " + Text(rychle) +
              "\n literal: " + Text(doslovne));

    // The list of the best circuits; the literal one sorts every combination,
    // which only the small series afford at a fuzzer's pace.
    if (rada == Rada::E6 || rada == Rada::E12) {
        const int pocet = static_cast<int>(b.Cislo(11)) + 1;
        const std::vector<Kombinace> seznam = NejlepsiKombinace(rada, z, pocet);
        const std::vector<Kombinace> doslovny = test::DoslovneNejlepsi(rada, z, pocet);
        if (seznam != doslovny)
            Nalez("NejlepsiKombinace (" + std::to_string(pocet) + ") differs from the literal list for " +
                  Text(rada, z) + "\n fast:" + Text(seznam) + "\n literal:" + Text(doslovny));
    }
    return 0;
}
