// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrikazHledani.h"

#include "Chyby.h"
#include "HodnotyRad.h"
#include "NajdiKombinaciVRade.h"
#include "PrevedNaCislo.h"
#include "TextyHledani.h"
#include "TextyPrubehu.h"
#include "Utf8.h"

#include <algorithm>

namespace trivalo {

namespace {

constexpr Odpoved kPokracuj = Odpoved::Ano;
constexpr Odpoved kZastav = Odpoved::Ne;

// The scale at which a series' values are whole numbers once rounded: ten
// for the values with two digits, a hundred for the three-digit E48 and E96
// (ten would round 1.05 to 10 and take a typed 1 or 1,5 for two values).
Pracovni MeritkoRady(Rada rada) { return Popis(rada).cislicKodu == 3 ? 100 : 10; }

// Step 4: the series value (i, d) whose scaled product, rounded, equals G
// scaled alike. The question is the caller's code and runs under the
// caller's own precision setting.
void NabidniVylouceni(Rada rada, Real6 G, Odpoved& pokracovat, VysledekHledani& vysledek, OkoliHledani& okoli) {
    StrazPresnosti straz;
    const std::string zprava = ZpravaHodnotaVRade(rada);
    const Pracovni meritko = MeritkoRady(rada);
    const Pracovni a = G.Hodnota() * meritko;
    for (int i = 1; i <= Popis(rada).pocet; ++i) {
        for (int d = 1; d <= Tabulka<7>::Pocet; ++d) {
            const Pracovni b = ZakladRady(rada, i).Hodnota() * (Dekady[d].Hodnota() * meritko);
            if (a != ZaokrouhliNaCele(b)) continue;
            Odpoved odpoved = Odpoved::Ne;
            straz.Venku([&] { odpoved = okoli.Zprava(DruhZpravy::Informace, Tlacitka::AnoNe, zprava); });
            if (odpoved == Odpoved::Ano) {
                vysledek.VyloucenyIndex = i;
                vysledek.VyloucenaDekada = d;
            } else {
                pokracovat = kZastav;
            }
        }
    }
}

// Steps 5 and 6: at least one resistor; with exactly one, single-decade mode.
void ZkontrolujOdpory(PouziteOdpory odpory, Odpoved& pokracovat, OkoliHledani& okoli) {
    const int pocet = int{odpory.R1} + int{odpory.R2} + int{odpory.R3};
    if (pocet == 0) {
        okoli.Zprava(DruhZpravy::Varovani, Tlacitka::OK, kZpravaZadnyOdpor);
        pokracovat = kZastav;
    }
    if (pocet == 1) {
        okoli.Zprava(DruhZpravy::Informace, Tlacitka::OK, kZpravaJedenOdpor);
        okoli.ZaskrtniJednuDekadu();
    }
}

}  // namespace

VysledekHledani PrikazHledani(std::string& OdporText, PouziteOdpory odpory, OkoliHledani& okoli, ZpusobHledani zpusob) {
    if (PocetZnaku(OdporText) > kNejdelsiText) throw ChybaRozsahu();
    std::replace(OdporText.begin(), OdporText.end(), '.', ',');

    VysledekHledani vysledek;
    vysledek.RadaHledani = zpusob.rada;
    Odpoved pokracovat = kPokracuj;
    if (const auto cislo = PrevedNaCislo(OdporText)) {
        vysledek.G = Real6::Uloz(*cislo);
        if (vysledek.G.Hodnota() > 5000000 || vysledek.G.Hodnota() < 1) {
            okoli.Zprava(DruhZpravy::Varovani, Tlacitka::OK, kZpravaMimoMez);
            pokracovat = kZastav;
        }
    } else {
        okoli.Zprava(DruhZpravy::Chyba, Tlacitka::OK, kZpravaNeniCislo);
        vysledek.G = Real6{};
        pokracovat = kZastav;
    }
    NabidniVylouceni(zpusob.rada, vysledek.G, pokracovat, vysledek, okoli);
    ZkontrolujOdpory(odpory, pokracovat, okoli);
    if (pokracovat != kPokracuj) return vysledek;

    okoli.HledaniZacina(kStavPocitam, "0 %");
    const ZadaniHledani zadani{vysledek.G,
                               odpory.R1,
                               odpory.R2,
                               odpory.R3,
                               okoli.StavJedneDekady(),
                               vysledek.VyloucenyIndex,
                               vysledek.VyloucenaDekada};
    if (zpusob.rada == Rada::E12 && zpusob.kazdaKombinace) {
        vysledek.Nalezena =
            NajdiKombinaci(zadani, [&okoli](int pozice) { okoli.PrubehHledani(pozice, TextProcent(pozice)); });
    } else {
        vysledek.Nalezena = NajdiKombinaciVRade(
            zpusob.rada, zadani, [&okoli](int promile) { okoli.PrubehPodilu(promile, TextPodilu(promile)); });
    }
    okoli.HledaniSkoncilo(kStavHotovo, "100 %");
    vysledek.Hledano = true;
    vysledek.Zadani = zadani;
    static_cast<TextyKombinace&>(vysledek) = PopisKombinaci(zpusob.rada, odpory, vysledek.Nalezena, vysledek.G);
    return vysledek;
}

}  // namespace trivalo
