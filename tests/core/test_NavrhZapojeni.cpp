// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavrhZapojeni.h"

#include "HledaniDelicu.h"
#include "TextVeliciny.h"

#include <gtest/gtest.h>

namespace trivalo {
namespace {

// Puts the same input through the designer and through the searches beneath it, and demands equal
// results, exact values and displayed texts alike. Each test fills a TextyZadani as typed,
// PrectiZadani turns it into a request, and NavrhZapojeni::Najdi answers it. The first two tests
// then run HledaniSiti or NajdiDelic on the request's own set as the reference; the third repeats
// a request after others. The helper's EXPECT_TRUE does not stop a test, so the texts passed to it
// must be readable ones.
ZadaniZapojeni Precti(const TextyZadani& t) {
    PrecteneZadani p = PrectiZadani(t);
    EXPECT_TRUE(p.zadani);
    return std::move(*p.zadani);
}

// What the designer shows is what the network search finds: the best in
// order, then the best of each size, with the same formulas and values.
TEST(NavrhZapojeni, ResistanceResultsAreTheEnginesInOrder) {
    NavrhZapojeni navrh;
    for (const char* hodnota : {"3k57", "1R", "12M5", "47k"}) {
        for (const RadaE rada : {RadaE::E12, RadaE::E96}) {
            TextyZadani t;
            t.hodnota = hodnota;
            t.rada = rada;
            t.odporu = 3;
            const ZadaniZapojeni z = Precti(t);
            const VysledkyZapojeni v = navrh.Najdi(z);
            HledaniSiti hledani(z.sada);
            // The count 3 repeats t.odporu and the limit is the designer's own; with other numbers
            // the two lists would differ in length.
            const VysledekSiti s = hledani.Najdi(z.pozadovany, 3, kNejlepsichNavrhu);
            // One entry for each count from 1 to 3 follows the overall best. With 5 best ones, the
            // best of two resistors stands at index 5 + 2 - 1 = 6.
            ASSERT_EQ(v.vysledky.size(), s.nejlepsi.size() + 3) << hodnota;
            EXPECT_EQ(v.pocetHodnot, z.sada.Pocet());
            // A failed ASSERT in here leaves only the lambda, not the test; it guards the indexing
            // after it.
            const auto porovnej = [&](const VysledekZapojeni& a, const NalezenaSit& b) {
                ASSERT_EQ(a.site.size(), 1U);
                EXPECT_EQ(a.site[0].vzorec, Vzorec(b.sit, z.sada));
                EXPECT_EQ(a.site[0].tvar, b.sit.tvar);
                ASSERT_EQ(static_cast<int>(a.site[0].cleny.size()), b.Pocet());
                for (int i = 0; i < b.Pocet(); ++i)
                    EXPECT_EQ(a.site[0].cleny[static_cast<std::size_t>(i)].hodnota,
                              z.sada.hodnoty[b.sit.clen[static_cast<std::size_t>(i)]]);
                EXPECT_EQ(a.celek, b.celek);
                EXPECT_EQ(a.celekText, SCarkou(TextCelku(b.celek)));
                // The designer's deviation is relative: 35.7 off a wanted 3570 is 1/100.
                EXPECT_EQ(a.odchylka, b.odchylka / z.pozadovany.Presne());
            };
            for (std::size_t i = 0; i < s.nejlepsi.size(); ++i) {
                EXPECT_EQ(v.vysledky[i].druh, DruhVysledku::Nejlepsi);
                EXPECT_EQ(v.vysledky[i].cislo, static_cast<int>(i + 1));
                porovnej(v.vysledky[i], s.nejlepsi[i]);
            }
            for (int n = 1; n <= 3; ++n) {
                const VysledekZapojeni& a = v.vysledky[s.nejlepsi.size() + static_cast<std::size_t>(n - 1)];
                EXPECT_EQ(a.druh, DruhVysledku::NejlepsiZPoctu);
                EXPECT_EQ(a.cislo, n);
                // podlePoctu counts from zero, and a network must have been found for each count.
                porovnej(a, *s.podlePoctu[static_cast<std::size_t>(n - 1)]);
            }
        }
    }
}

// A divider's results are the divider search's, with what they give at the
// voltages typed.
TEST(NavrhZapojeni, DividerResultsAreTheEngines) {
    TextyZadani t;
    t.rezim = RezimZapojeni::Delic;
    t.rada = RadaE::E24;
    t.vstup = "12";
    t.vystup = "3,3";
    t.celkemOd = "10k";
    t.celkemDo = "100k";
    const ZadaniZapojeni z = Precti(t);
    NavrhZapojeni navrh;
    const VysledkyZapojeni v = navrh.Najdi(z);
    HledaniSiti hledani(z.sada);
    const VysledekDelicu d = NajdiDelic(hledani, z.delic);
    // One more result is expected when nejlepsiJedenVeVetvi is set; the loop compares those before
    // it.
    ASSERT_EQ(v.vysledky.size(), d.nejlepsi.size() + (d.nejlepsiJedenVeVetvi ? 1 : 0));
    for (std::size_t i = 0; i < d.nejlepsi.size(); ++i) {
        const VysledekZapojeni& a = v.vysledky[i];
        const NalezenyDelic& b = d.nejlepsi[i];
        ASSERT_EQ(a.site.size(), 2U);
        EXPECT_EQ(a.site[0].vzorec, Vzorec(b.delic.horni, z.sada));
        EXPECT_EQ(a.site[1].vzorec, Vzorec(b.delic.dolni, z.sada));
        EXPECT_EQ(a.pomer, TextCisla(b.pomer, 6));
        // The typed 3,3 only sets the target. The output shown is worked out anew from the divider
        // found, at the typed input voltage.
        EXPECT_EQ(a.vystup, TextVeliciny(NaVstupu(b, z.napeti).vystup, "V", 6));
        EXPECT_EQ(a.celek, b.Celkem());
    }
}

// The searches of a few sets are kept; going back to one gives the same.
TEST(NavrhZapojeni, KeptSearchesGiveTheSameResults) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.hodnota = "3k57";
    t.rada = RadaE::E24;
    const VysledkyZapojeni prvni = navrh.Najdi(Precti(t));
    // Four other upper bounds make four other sets in the same designer, so the repeated request
    // must agree whether its search was kept or built again.
    for (const char* po : {"1M", "100k", "10k", "1k5"}) {
        TextyZadani jina = t;
        jina.po = po;
        navrh.Najdi(Precti(jina));
    }
    const VysledkyZapojeni znovu = navrh.Najdi(Precti(t));
    ASSERT_EQ(znovu.vysledky.size(), prvni.vysledky.size());
    for (std::size_t i = 0; i < prvni.vysledky.size(); ++i)
        EXPECT_EQ(znovu.vysledky[i].site[0].vzorec, prvni.vysledky[i].site[0].vzorec);
}

}  // namespace
}  // namespace trivalo
