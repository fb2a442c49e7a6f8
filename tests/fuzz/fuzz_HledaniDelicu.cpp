// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search against the literal one that tries every pair of legs:
// NajdiDelic on small fuzzed stocks (up to 8 values with counts), one or two
// resistors a leg, any ratio and bounds. Any difference is a finding,
// printed with both answers.
//
// Input bytes: the values (a significand of two or three digits and a power
// of ten each) and their counts, the resistors a leg, how many dividers to
// list, how the ratio is made (two values' divider ratio, the ratio of two
// small whole numbers, or a decimal of up to nine digits) and the bounds
// (anything, one total exactly, a window of the values' sums, or nothing).
#include "HledaniDelicu.h"
#include "Pomoc.h"
#include "ReferencniDelice.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

using trivalo::test::Stejne;
using trivalo::test::Text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    std::vector<PolozkaZasoby> zasoba;
    const int hodnot = static_cast<int>(b.Cislo(7)) + 1;
    for (int i = 0; i < hodnot; ++i) {
        const auto vyznam = static_cast<std::uint64_t>(b.Cislo(989)) + 10;  // 10 to 999
        const int exponent = static_cast<int>(b.Cislo(9)) - 3;              // 0.01 to 999 000 000
        const Hodnota h = Hodnota::Z(vyznam, exponent);
        const std::uint8_t kusy = b.Bajt() % 4;
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h) continue;
        if (std::any_of(zasoba.begin(), zasoba.end(), [&](const PolozkaZasoby& p) { return p.hodnota == h; })) continue;
        zasoba.push_back({h, kusy == 0 ? kNeomezene : static_cast<long>(kusy)});
    }
    if (zasoba.empty()) return 0;
    std::sort(zasoba.begin(), zasoba.end(),
              [](const PolozkaZasoby& x, const PolozkaZasoby& y) { return x.hodnota < y.hodnota; });
    const SadaHodnot sada = VytvorSadu(zasoba);
    const auto hodnota = [&] { return sada.hodnoty[static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1))].Presne(); };

    ZadaniDelice z;
    z.veVetvi = b.Bajt() % 2 + 1;
    z.nejlepsich = static_cast<int>(b.Cislo(11)) + 1;
    switch (b.Bajt() % 3) {
        case 0: {  // a divider of the set's own values: exact hits, often many
            const mpq_class horni = hodnota(), dolni = hodnota();
            z.pomer = dolni / (horni + dolni);
            break;
        }
        case 1: {
            const auto a = static_cast<long>(b.Cislo(99)) + 1, c = static_cast<long>(b.Cislo(99)) + 1;
            z.pomer = mpq_class(a, a + c);
            break;
        }
        default: {
            const auto cislo = static_cast<long>(b.Cislo(999'999'998)) + 1;
            z.pomer = mpq_class(cislo, 1'000'000'000);
        }
    }
    z.pomer.canonicalize();
    switch (b.Bajt() % 4) {
        case 0:
            z.celkemOd = mpq_class(1, 10);
            z.celkemDo = mpq_class(2'000'000'000);
            break;
        case 1: {
            const mpq_class t = hodnota() + hodnota();
            z.celkemOd = t;
            z.celkemDo = t;
            break;
        }
        case 2: {
            mpq_class od = hodnota() * (b.Bajt() % 3 + 1), po = hodnota() * (b.Bajt() % 3 + 1);
            if (od > po) std::swap(od, po);
            z.celkemOd = od;
            z.celkemDo = po;
            break;
        }
        default:  // below every divider
            z.celkemOd = sada.hodnoty.front().Presne() / 100;
            z.celkemDo = sada.hodnoty.front().Presne() / 10;
    }

    HledaniSiti hledani{SadaHodnot(sada)};
    const VysledekDelicu rychle = NajdiDelic(hledani, z);
    const VysledekDelicu doslovne = test::ReferencniDelice(sada, z.veVetvi).Najdi(z);
    if (!Stejne(rychle, doslovne)) {
        std::string popis = "NajdiDelic differs from the literal search for the set";
        for (std::size_t i = 0; i < sada.Pocet(); ++i)
            popis.append(" ").append(KodHodnoty(sada.hodnoty[i])).append("x").append(std::to_string(sada.kusy[i]));
        popis.append(", k = ").append(ZlomekText(z.pomer)).append(", total ").append(ZlomekText(z.celkemOd));
        popis.append(" to ").append(ZlomekText(z.celkemDo)).append(", ").append(std::to_string(z.veVetvi));
        popis.append(" a leg, ").append(std::to_string(z.nejlepsich)).append(" best\n fast:");
        popis.append(Text(rychle, sada)).append("\n literal:").append(Text(doslovne, sada));
        Nalez(popis);
    }
    return 0;
}
