// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavrhZapojeni.h"

#include "CteniHodnot.h"
#include "DosahObvodu.h"
#include "HledaniDelicu.h"
#include "HledaniVMezich.h"
#include "PasmoObvodu.h"
#include "TextVeliciny.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace trivalo {
namespace {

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
        for (const Rada rada : {Rada::E12, Rada::E96}) {
            TextyZadani t;
            t.hodnota = hodnota;
            t.rada = rada;
            t.odporu = 3;
            const ZadaniZapojeni z = Precti(t);
            const VysledkyZapojeni v = navrh.Najdi(z);
            HledaniSiti hledani(z.sada);
            const VysledekSiti s = hledani.Najdi(z.pozadovany, 3, kNejlepsichNavrhu);
            ASSERT_GE(v.vysledky.size(), s.nejlepsi.size()) << hodnota;
            EXPECT_EQ(v.nejlepsich, static_cast<int>(s.nejlepsi.size()));
            EXPECT_EQ(v.pocetHodnot, z.sada.Pocet());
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
                EXPECT_EQ(a.odchylka, b.odchylka / z.pozadovany.Presne());
            };
            for (std::size_t i = 0; i < s.nejlepsi.size(); ++i) {
                EXPECT_EQ(v.vysledky[i].druh, DruhVysledku::Nejlepsi);
                EXPECT_EQ(v.vysledky[i].cislo, static_cast<int>(i + 1));
                porovnej(v.vysledky[i], s.nejlepsi[i]);
            }
            // The best of each size: marked where it is among the best, else a card of its own.
            std::size_t dalsi = s.nejlepsi.size();
            for (int n = 1; n <= 3; ++n) {
                const NalezenaSit& b = *s.podlePoctu[static_cast<std::size_t>(n - 1)];
                const auto mezi = std::find_if(s.nejlepsi.begin(), s.nejlepsi.end(),
                                               [&](const NalezenaSit& m) { return m.sit == b.sit; });
                if (mezi != s.nejlepsi.end()) {
                    const std::vector<int>& take =
                        v.vysledky[static_cast<std::size_t>(mezi - s.nejlepsi.begin())].takeZPoctu;
                    EXPECT_NE(std::find(take.begin(), take.end(), n), take.end()) << hodnota << " " << n;
                    continue;
                }
                ASSERT_LT(dalsi, v.vysledky.size());
                const VysledekZapojeni& a = v.vysledky[dalsi++];
                EXPECT_EQ(a.druh, DruhVysledku::NejlepsiZPoctu);
                EXPECT_EQ(a.cislo, n);
                porovnej(a, b);
            }
            EXPECT_EQ(dalsi, v.vysledky.size());
        }
    }
}

// A divider's results are the divider search's, with what they give at the
// voltages typed.
TEST(NavrhZapojeni, DividerResultsAreTheEngines) {
    TextyZadani t;
    t.rezim = RezimZapojeni::Delic;
    t.rada = Rada::E24;
    t.vstup = "12";
    t.vystup = "3,3";
    t.celkemOd = "10k";
    t.celkemDo = "100k";
    const ZadaniZapojeni z = Precti(t);
    NavrhZapojeni navrh;
    const VysledkyZapojeni v = navrh.Najdi(z);
    HledaniSiti hledani(z.sada);
    ZadaniDelice vic = z.delic;
    vic.nejlepsich = kNejviceNejlepsich;
    const VysledekDelicu d = NajdiDelic(hledani.Hodnoty(), vic);
    // The engine's order, without a divider in another decade of one before it.
    std::vector<NalezenyDelic> karty;
    for (const NalezenyDelic& n : d.nejlepsi)
        if (static_cast<int>(karty.size()) < z.nejlepsich &&
            std::none_of(karty.begin(), karty.end(), [&](const NalezenyDelic& k) { return JeDekadou(k, n, z.sada); }))
            karty.push_back(n);
    const bool jedenMezi = std::any_of(karty.begin(), karty.end(), [&](const NalezenyDelic& n) {
        return d.nejlepsiJedenVeVetvi &&
               (n.delic == d.nejlepsiJedenVeVetvi->delic || JeDekadou(n, *d.nejlepsiJedenVeVetvi, z.sada));
    });
    ASSERT_EQ(v.vysledky.size(), karty.size() + (d.nejlepsiJedenVeVetvi && !jedenMezi ? 1 : 0));
    for (std::size_t i = 0; i < karty.size(); ++i) {
        const VysledekZapojeni& a = v.vysledky[i];
        const NalezenyDelic& b = karty[i];
        ASSERT_EQ(a.site.size(), 2U);
        EXPECT_EQ(a.site[0].vzorec, Vzorec(b.delic.horni, z.sada));
        EXPECT_EQ(a.site[1].vzorec, Vzorec(b.delic.dolni, z.sada));
        EXPECT_EQ(a.pomer, TextCisla(b.pomer, 6));
        EXPECT_EQ(a.vystup, TextVeliciny(NaVstupu(b, z.napeti).vystup, "V", 6));
        EXPECT_EQ(a.celek, b.Celkem());
    }
}

// Every card's range is the engine's range of its circuit at the parts'
// tolerances: a network's PasmoSite, a divider's PasmoPomeru turned into what
// it sets; the worst deviation from the request with it.
TEST(NavrhZapojeni, EachResultsRangeIsTheEngines) {
    NavrhZapojeni navrh;
    {
        TextyZadani t;
        t.hodnota = "3k57";
        t.rada = std::nullopt;
        t.zasoba = "1k 1%\n2k2\n3k3 0,1%\n270R 2 1%\n4k7\n68R 0,5%\n";
        for (const char* tolerance : {"", "0,1 %"}) {
            t.tolerance = tolerance;
            const ZadaniZapojeni z = Precti(t);
            const VysledkyZapojeni v = navrh.Najdi(z);
            HledaniSiti hledani(z.sada);
            const VysledekSiti s = hledani.Najdi(z.pozadovany, 3, kNejlepsichNavrhu);
            ASSERT_GE(v.vysledky.size(), s.nejlepsi.size());
            for (std::size_t i = 0; i < s.nejlepsi.size(); ++i) {
                const Pasmo p = PasmoSite(s.nejlepsi[i].sit, z.sada, z.tolerance);
                EXPECT_EQ(v.vysledky[i].pasmo.od, p.od) << i;
                EXPECT_EQ(v.vysledky[i].pasmo.po, p.po) << i;
                EXPECT_EQ(v.vysledky[i].nejhorsi, NejhorsiOdchylka(p, z.pozadovany.Presne()));
                EXPECT_FALSE(v.vysledky[i].pasmoText.empty());
            }
            // One tolerance typed for all: every card names it.
            if (*tolerance) {
                for (const VysledekZapojeni& r : v.vysledky) EXPECT_EQ(r.toleranceText, "±0,1 %");
            }
        }
    }
    // A stock's own tolerances: a card of parts that differ names none.
    {
        TextyZadani t;
        t.hodnota = "1k";
        t.odporu = 1;
        t.rada = std::nullopt;
        t.zasoba = "1k 1%\n";
        const VysledkyZapojeni v = navrh.Najdi(Precti(t));
        ASSERT_FALSE(v.vysledky.empty());
        EXPECT_EQ(v.vysledky[0].toleranceText, "±1 %");
        EXPECT_EQ(v.vysledky[0].pasmoText, "0,990–1,010 kΩ");
        t.odporu = 2;
        t.hodnota = "1k5";
        t.zasoba = "1k 1%\n500R\n";
        const VysledkyZapojeni dva = navrh.Najdi(Precti(t));
        ASSERT_FALSE(dva.vysledky.empty());
        EXPECT_EQ(dva.vysledky[0].site[0].vzorec, "500R + 1k");
        EXPECT_EQ(dva.vysledky[0].toleranceText, "");
        EXPECT_EQ(dva.vysledky[0].pasmo.od, mpq_class(990 + 475));
        EXPECT_EQ(dva.vysledky[0].pasmo.po, mpq_class(1010 + 525));
    }
    // Dividers: Vout at Vin, a regulator's Vout, the ratio.
    for (const ZpusobDelice zpusob : {ZpusobDelice::Napeti, ZpusobDelice::ZpetnaVazba, ZpusobDelice::Pomer}) {
        TextyZadani t;
        t.rezim = RezimZapojeni::Delic;
        t.zpusob = zpusob;
        t.rada = Rada::E96;
        t.vstup = zpusob == ZpusobDelice::ZpetnaVazba ? "1,25" : "12";
        t.vystup = zpusob == ZpusobDelice::ZpetnaVazba ? "5" : "3,3";
        t.pomer = "0,275";
        const ZadaniZapojeni z = Precti(t);
        const VysledkyZapojeni v = navrh.Najdi(z);
        HledaniSiti hledani(z.sada);
        const VysledekDelicu d = NajdiDelic(hledani.Hodnoty(), z.delic);
        ASSERT_FALSE(d.nejlepsi.empty());
        VelicinaZPomeru velicina;
        velicina.velicina = zpusob == ZpusobDelice::Napeti        ? VelicinaDelice::Vystup
                            : zpusob == ZpusobDelice::ZpetnaVazba ? VelicinaDelice::ZpetnaVazba
                                                                  : VelicinaDelice::Pomer;
        velicina.napeti = zpusob == ZpusobDelice::Pomer ? mpq_class(1) : z.napeti;
        const Pasmo p = velicina.ZPasma(PasmoPomeru(d.nejlepsi[0].delic, z.sada, z.tolerance));
        ASSERT_FALSE(v.vysledky.empty());
        EXPECT_EQ(v.vysledky[0].pasmo.od, p.od);
        EXPECT_EQ(v.vysledky[0].pasmo.po, p.po);
        EXPECT_EQ(v.vysledky[0].toleranceText, "±1 %");
        const mpq_class cil = velicina.Z(z.delic.pomer);
        EXPECT_EQ(v.vysledky[0].nejhorsi, NejhorsiOdchylka(p, cil));
    }
}

// A range's text holds the range: its ends rounded outwards.
TEST(NavrhZapojeni, RangeTexts) {
    struct Pripad {
        mpq_class od, po;
        const char* jednotka;
        int odPredpony, poPredpony;
        bool zaporne;
        const char* text;
    };
    const Pripad pripady[] = {
        {mpq_class(35343, 10), mpq_class(36057, 10), "Ω", 0, 9, false, "3,53–3,61 kΩ"},
        {mpq_class(356643, 100), mpq_class(357357, 100), "Ω", 0, 9, false, "3,566–3,574 kΩ"},
        {mpq_class(3245, 1000), mpq_class(3357, 1000), "V", -12, 9, false, "3,24–3,36 V"},
        {mpq_class(4653, 10000), mpq_class(4747, 10000), "Ω", 0, 9, false, "0,465–0,475 Ω"},
        {mpq_class(4653, 10000), mpq_class(4747, 10000), "V", -12, 9, false, "465–475 mV"},
        {mpq_class(27, 100), mpq_class(28, 100), "", 0, 0, false, "0,270–0,280"},
        {mpq_class(98, 10), mpq_class(102, 10), "", 0, 0, true, "−10,20 až −9,80"},
        {mpq_class(3570), mpq_class(3570), "Ω", 0, 9, false, "3,57000 kΩ"},
        {mpq_class(1200000), mpq_class(1300000), "Ω", 0, 9, false, "1,20–1,30 MΩ"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TextRozsahu({p.od, p.po}, p.jednotka, p.odPredpony, p.poPredpony, p.zaporne), p.text);
}

// With a band the designer lists what the engine's "good enough" search
// finds, in its order, each with its range; where nothing meets the band,
// the one that comes closest, marked.
TEST(NavrhZapojeni, TheBandSearchReachesTheModel) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.hodnota = "3k57";
    t.rada = Rada::E24;
    t.odporu = 3;
    t.tolerance = "1 %";
    t.vMezich = "2 %";
    ZadaniZapojeni z = Precti(t);
    VysledkyZapojeni v = navrh.Najdi(z);
    HledaniSiti hledani(z.sada);
    const Mez mez = Mez::Relativni(z.pozadovany.Presne(), mpq_class(1, 50));
    const SiteVMezich s = NajdiSiteVMezich(hledani, z.pozadovany, 3, z.nejlepsich, z.tolerance, mez);
    ASSERT_FALSE(s.vyhovujici.empty());
    EXPECT_TRUE(v.vMezich);
    EXPECT_EQ(v.mez, "±2 %");
    EXPECT_FALSE(v.nicVMezich);
    EXPECT_EQ(v.uplny, s.uplny);
    ASSERT_EQ(v.vysledky.size(), s.vyhovujici.size());
    EXPECT_EQ(v.nejlepsich, static_cast<int>(s.vyhovujici.size()));
    for (std::size_t i = 0; i < s.vyhovujici.size(); ++i) {
        EXPECT_EQ(v.vysledky[i].druh, DruhVysledku::VMezich);
        EXPECT_EQ(v.vysledky[i].cislo, static_cast<int>(i + 1));
        EXPECT_EQ(v.vysledky[i].site[0].vzorec, Vzorec(s.vyhovujici[i].obvod.sit, z.sada));
        EXPECT_EQ(v.vysledky[i].pasmo.od, s.vyhovujici[i].pasmo.od);
        EXPECT_EQ(v.vysledky[i].pasmo.po, s.vyhovujici[i].pasmo.po);
        EXPECT_EQ(v.vysledky[i].nejhorsi, s.vyhovujici[i].nejhorsi);
        EXPECT_TRUE(mez.Splnuje(v.vysledky[i].pasmo));
    }

    // A band narrower than the parts' tolerance: none meets it.
    t.vMezich = "0,5";
    z = Precti(t);
    v = navrh.Najdi(z);
    const SiteVMezich zadna = NajdiSiteVMezich(hledani, z.pozadovany, 3, z.nejlepsich, z.tolerance,
                                               Mez::Relativni(z.pozadovany.Presne(), mpq_class(1, 200)));
    ASSERT_TRUE(zadna.vyhovujici.empty());
    ASSERT_TRUE(zadna.nejmensiNejhorsi);
    EXPECT_TRUE(v.nicVMezich);
    ASSERT_EQ(v.vysledky.size(), 1U);
    EXPECT_EQ(v.vysledky[0].druh, DruhVysledku::NejmensiNejhorsi);
    EXPECT_EQ(v.vysledky[0].site[0].vzorec, Vzorec(zadna.nejmensiNejhorsi->obvod.sit, z.sada));
    EXPECT_EQ(v.vysledky[0].nejhorsi, zadna.nejmensiNejhorsi->nejhorsi);
    EXPECT_EQ(v.nejlepsich, 0);

    // Dividers: the band of Vout.
    TextyZadani d;
    d.rezim = RezimZapojeni::Delic;
    d.rada = Rada::E96;
    d.vstup = "12";
    d.vystup = "3,3";
    d.celkemOd = "10k";
    d.celkemDo = "100k";
    d.vMezich = "2 %";
    z = Precti(d);
    v = navrh.Najdi(z);
    HledaniSiti delice(z.sada);
    VelicinaZPomeru vystup{VelicinaDelice::Vystup, 12, {}};
    const mpq_class cil = mpq_class(33, 10);
    const DeliceVMezich dv =
        NajdiDeliceVMezich(delice.Hodnoty(), z.delic, vystup, cil, z.tolerance, Mez::Relativni(cil, mpq_class(1, 50)));
    ASSERT_FALSE(dv.vyhovujici.empty());
    ASSERT_EQ(v.vysledky.size(), dv.vyhovujici.size());
    for (std::size_t i = 0; i < dv.vyhovujici.size(); ++i) {
        EXPECT_EQ(v.vysledky[i].site[0].vzorec, Vzorec(dv.vyhovujici[i].obvod.delic.horni, z.sada));
        EXPECT_EQ(v.vysledky[i].site[1].vzorec, Vzorec(dv.vyhovujici[i].obvod.delic.dolni, z.sada));
        EXPECT_EQ(v.vysledky[i].pasmo.od, dv.vyhovujici[i].pasmo.od);
        EXPECT_EQ(v.vysledky[i].pasmo.po, dv.vyhovujici[i].pasmo.po);
    }
}

// A gain's circuits are the dividers of the matching ratio, legs Rf on top
// and Rg (Rin) below; the card gives the gain, its own deviation and range.
TEST(NavrhZapojeni, AGainIsTheDividerOfItsRatio) {
    NavrhZapojeni navrh;
    struct Pripad {
        const char* g;
        ZpusobZesileni zapojeni;
    };
    for (const Pripad& p : {Pripad{"10", ZpusobZesileni::Neinvertujici}, Pripad{"4,7", ZpusobZesileni::Invertujici},
                            Pripad{"-22", ZpusobZesileni::Invertujici}}) {
        TextyZadani t;
        t.rezim = RezimZapojeni::Zesileni;
        t.zesileni = p.g;
        t.zapojeniZesileni = p.zapojeni;
        t.rada = Rada::E24;
        t.celkemOd = "10k";
        t.celkemDo = "1M";
        const ZadaniZapojeni z = Precti(t);
        ZadaniZapojeni pomer = z;
        pomer.rezim = RezimZapojeni::Delic;
        pomer.zpusob = ZpusobDelice::Pomer;
        const VysledkyZapojeni g = navrh.Najdi(z);
        const VysledkyZapojeni d = navrh.Najdi(pomer);
        ASSERT_EQ(g.vysledky.size(), d.vysledky.size()) << p.g;
        const bool invertujici = p.zapojeni == ZpusobZesileni::Invertujici;
        const VelicinaZPomeru velicina{
            invertujici ? VelicinaDelice::ZesileniInvertujici : VelicinaDelice::Zesileni, 1, {}};
        for (std::size_t i = 0; i < g.vysledky.size(); ++i) {
            const VysledekZapojeni& a = g.vysledky[i];
            const VysledekZapojeni& b = d.vysledky[i];
            EXPECT_EQ(a.site[0].vzorec, b.site[0].vzorec);
            EXPECT_EQ(a.site[1].vzorec, b.site[1].vzorec);
            EXPECT_EQ(a.pomer, b.pomer);
            EXPECT_EQ(a.celek, b.celek);
            EXPECT_EQ(a.nazevHorni, "Rf");
            EXPECT_EQ(a.nazevDolni, invertujici ? "Rin" : "Rg");
            // The gain at the divider's exact ratio, and its deviation from the gain asked for.
            const mpq_class k = z.delic.pomer * (1 + b.odchylka);
            const mpq_class gain = velicina.Z(k);
            EXPECT_EQ(a.odchylka, (gain - z.zesileni) / z.zesileni) << p.g;
            EXPECT_EQ(a.zesileni, (invertujici ? "\u2212" : "") + TextCisla(gain, 6));
            const Pasmo pasmo = velicina.ZPasma(b.pasmo);
            EXPECT_EQ(a.pasmo.od, pasmo.od);
            EXPECT_EQ(a.pasmo.po, pasmo.po);
            EXPECT_EQ(a.nejhorsi, NejhorsiOdchylka(pasmo, z.zesileni));
        }
    }
}

// A divider is another's decade when its legs have the same shapes and every
// resistor is the other's times one power of ten, not 1.
TEST(NavrhZapojeni, ADecadeIsTheSameDividerTimesAPowerOfTen) {
    TextyZadani t;
    t.rezim = RezimZapojeni::Delic;
    t.rada = Rada::E24;
    t.zpusob = ZpusobDelice::Pomer;
    t.pomer = "0,5";
    const ZadaniZapojeni z = Precti(t);
    const SadaHodnot& s = z.sada;
    const auto jeden = [&](const char* kod) {
        const auto kde = std::find(s.hodnoty.begin(), s.hodnoty.end(), *CtiHodnotu(kod).hodnota);
        EXPECT_NE(kde, s.hodnoty.end()) << kod;
        Sit sit;
        sit.clen[0] = static_cast<std::uint16_t>(kde - s.hodnoty.begin());
        return sit;
    };
    const auto serie = [&](const char* a, const char* b) {
        Sit sit;
        sit.tvar = Tvar::Serie2;
        sit.clen[0] = jeden(a).clen[0];
        sit.clen[1] = jeden(b).clen[0];
        return sit;
    };
    const auto delic = [](Sit horni, Sit dolni) { return NalezenyDelic{{horni, dolni}, {}, {}, {}, {}}; };
    const NalezenyDelic zaklad = delic(jeden("4k7"), jeden("9k1"));
    EXPECT_TRUE(JeDekadou(zaklad, delic(jeden("47k"), jeden("91k")), s));
    EXPECT_TRUE(JeDekadou(zaklad, delic(jeden("4R7"), jeden("9R1")), s));
    EXPECT_FALSE(JeDekadou(zaklad, zaklad, s));
    EXPECT_FALSE(JeDekadou(zaklad, delic(jeden("47k"), jeden("9k1")), s));
    EXPECT_FALSE(JeDekadou(zaklad, delic(jeden("9k1"), jeden("4k7")), s));
    EXPECT_FALSE(JeDekadou(delic(jeden("1k"), jeden("1k")), delic(jeden("2k"), jeden("2k")), s));  // ratio alone
    const NalezenyDelic dva = delic(serie("1k", "4k7"), jeden("2k2"));
    EXPECT_TRUE(JeDekadou(dva, delic(serie("100R", "470R"), jeden("220R")), s));
    EXPECT_FALSE(JeDekadou(dva, delic(serie("10k", "4k7"), jeden("22k")), s));
    EXPECT_FALSE(JeDekadou(delic(jeden("2k"), jeden("2k")), delic(serie("10k", "10k"), jeden("20k")), s));
}

// A divider's decades share one card, listed there where the values, their
// pieces and the bounds allow them; the places go to other ratios.
TEST(NavrhZapojeni, DividersInOtherDecadesShareACard) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.rezim = RezimZapojeni::Delic;
    t.rada = Rada::E24;
    t.veVetvi = 1;
    t.vstup = "13,8 V";
    t.vystup = "9,1 V";  // 910 / (470 + 910)
    VysledkyZapojeni v = navrh.Najdi(Precti(t));
    ASSERT_EQ(v.nejlepsich, kNejlepsichNavrhu);
    EXPECT_EQ(v.vysledky[0].site[0].vzorec, "4R7");
    EXPECT_EQ(v.vysledky[0].site[1].vzorec, "9R1");
    EXPECT_EQ(v.vysledky[0].odchylka, 0);
    EXPECT_EQ(v.vysledky[0].dekady, (std::vector<std::string>{"47R / 91R", "470R / 910R", "4k7 / 9k1", "47k / 91k",
                                                              "470k / 910k", "4M7 / 9M1"}));
    for (std::size_t i = 1; i < v.vysledky.size(); ++i) EXPECT_NE(v.vysledky[i].pomer, v.vysledky[0].pomer) << i;

    t.celkemOd = "1k";
    t.celkemDo = "1M";  // 470k / 910k is 1M38 in all
    v = navrh.Najdi(Precti(t));
    EXPECT_EQ(v.vysledky[0].site[0].vzorec, "470R");
    EXPECT_EQ(v.vysledky[0].dekady, (std::vector<std::string>{"4k7 / 9k1", "47k / 91k"}));

    // The pieces count for the whole divider: 10k / 10k takes two.
    t.rada.reset();
    t.zasoba = "1k 2\n10k 1\n100k 2\n";
    t.celkemOd.clear();
    t.celkemDo.clear();
    t.zpusob = ZpusobDelice::Pomer;
    t.pomer = "0,5";
    v = navrh.Najdi(Precti(t));
    EXPECT_EQ(v.vysledky[0].site[0].vzorec, "1k");
    EXPECT_EQ(v.vysledky[0].dekady, std::vector<std::string>{"100k / 100k"});
    // Legs of two: a decade keeps the shapes.
    t.rada = Rada::E12;
    t.veVetvi = 2;
    t.pomer = "0,25";
    v = navrh.Najdi(Precti(t));
    for (std::size_t i = 0; i < static_cast<std::size_t>(v.nejlepsich); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(v.vysledky[i].site[0].vzorec == v.vysledky[j].site[0].vzorec &&
                         v.vysledky[i].site[1].vzorec == v.vysledky[j].site[1].vzorec);
}

// Results among the best exactly as close as each other (deviations of
// equal size, whichever their sign) are marked with the places they share;
// the number of the best follows the request.
TEST(NavrhZapojeni, TiesAmongTheBestAreMarked) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.rada = Rada::E24;
    t.odporu = 3;
    t.hodnota = "1k";  // 1k, 2k ‖ 2k, 3k ‖ 3k ‖ 3k, ...: all exact
    VysledkyZapojeni v = navrh.Najdi(Precti(t));
    ASSERT_EQ(v.nejlepsich, kNejlepsichNavrhu);
    for (int i = 0; i < v.nejlepsich; ++i) {
        const VysledekZapojeni& a = v.vysledky[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.odchylka, 0);
        EXPECT_EQ(std::pair(a.stejneOd, a.stejneDo), std::pair(1, kNejlepsichNavrhu)) << i;
    }
    EXPECT_EQ(v.vysledky[0].takeZPoctu, std::vector<int>{1});  // 1k itself

    // Elsewhere: a group is exactly the neighbours of equal |deviation|.
    for (const char* hodnota : {"4k7", "3k57", "12M5", "150R", "1k5"}) {
        for (const int nejlepsich : {1, 7, 20}) {
            t.hodnota = hodnota;
            t.nejlepsich = nejlepsich;
            t.odporu = 2;
            v = navrh.Najdi(Precti(t));
            ASSERT_EQ(v.nejlepsich, nejlepsich);
            for (int i = 0; i < v.nejlepsich; ++i) {
                const VysledekZapojeni& a = v.vysledky[static_cast<std::size_t>(i)];
                const auto stejne = [&](int j) {
                    return j >= 0 && j < v.nejlepsich &&
                           abs(v.vysledky[static_cast<std::size_t>(j)].odchylka) == abs(a.odchylka);
                };
                int od = i, po = i;
                while (stejne(od - 1)) --od;
                while (stejne(po + 1)) ++po;
                const std::pair ocekavane = od == po ? std::pair(0, 0) : std::pair(od + 1, po + 1);
                EXPECT_EQ(std::pair(a.stejneOd, a.stejneDo), ocekavane) << hodnota << " " << i;
            }
        }
    }
}

// The searches of a few sets are kept; going back to one gives the same.
// What the command line warns of comes with the results: a value left out
// that is not among the values, a request out of reach with the end it
// passes, and why no divider fits, with the totals the values reach.
TEST(NavrhZapojeni, WarningsComeWithTheResults) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.rada = Rada::E192;
    t.hodnota = "4k7";
    t.odporu = 2;
    t.vyjmout = "3k3; 3k32; 22M";  // 3k32 is E192's; 22M lies above the range
    VysledkyZapojeni v = navrh.Najdi(Precti(t));
    EXPECT_EQ(v.vyjmuteMimo, (std::vector<std::string>{"3k3", "22M"}));
    EXPECT_EQ(v.dosah, Dosah::VDosahu);
    EXPECT_TRUE(v.preskocene.empty());

    // A parts list pasted as the stock: its rows that are no resistors are
    // named, the others searched.
    TextyZadani seznam;
    seznam.rada.reset();
    seznam.hodnota = "14k7";
    seznam.odporu = 2;
    seznam.zasoba = "Value\tQty\n4k7 1%\t10\n100nF\t5\n10k 1%\t10\n";
    const VysledkyZapojeni s = navrh.Najdi(Precti(seznam));
    ASSERT_EQ(s.preskocene.size(), 1U);
    EXPECT_EQ(s.preskocene[0].radek, 3);
    EXPECT_EQ(s.preskocene[0].duvod, DuvodPreskoceni::NeniOdpor);
    EXPECT_EQ(s.pocetHodnot, 2U);

    const std::tuple<const char*, Dosah, std::string, std::string> pripady[] = {
        {"20G", Dosah::NadDosahem, "", "20,0000 MΩ"},
        {"20M", Dosah::VDosahu, "", ""},
        {"0R5", Dosah::VDosahu, "", ""},
        {"0R49", Dosah::PodDosahem, "0,500000 Ω", ""},
    };
    t.rada = Rada::E24;
    t.vyjmout.clear();
    for (const auto& [hodnota, dosah, od, po] : pripady) {
        t.hodnota = hodnota;
        v = navrh.Najdi(Precti(t));
        EXPECT_EQ(v.dosah, dosah) << hodnota;
        EXPECT_EQ(v.dosahOd, od) << hodnota;
        EXPECT_EQ(v.dosahPo, po) << hodnota;
        EXPECT_EQ(v.odporu, 2);
        EXPECT_TRUE(v.vyjmuteMimo.empty());
    }

    t.rezim = RezimZapojeni::Delic;
    t.zpusob = ZpusobDelice::Pomer;
    t.pomer = "0,5";
    t.celkemOd = "100M";
    t.celkemDo = "1G";
    v = navrh.Najdi(Precti(t));
    EXPECT_TRUE(v.vysledky.empty());
    EXPECT_EQ(v.dosah, Dosah::CelekMimo);
    EXPECT_EQ(v.dosahOd, "1,00000 Ω");   // (1R ‖ 1R) + (1R ‖ 1R)
    EXPECT_EQ(v.dosahPo, "40,0000 MΩ");  // 10M four times
    EXPECT_EQ(v.celkemOd, "100,000 MΩ");
    EXPECT_EQ(v.celkemDo, "1,00000 GΩ");
    t.celkemOd.clear();
    t.zasoba = "4k7 1\n";
    t.rada.reset();
    v = navrh.Najdi(Precti(t));
    EXPECT_EQ(v.dosah, Dosah::MaloNaDelic);
    t.zasoba = "4k7 2\n";
    v = navrh.Najdi(Precti(t));
    EXPECT_EQ(v.dosah, Dosah::VDosahu);
    ASSERT_FALSE(v.vysledky.empty());
}

// The reach counts each value's pieces, and splits the smallest ones
// between a divider's legs in the way that gives the least total.
TEST(NavrhZapojeni, ReachOfNetworksAndDividersCountsPieces) {
    const SadaHodnot sada = VytvorSadu({{Hodnota::Z(1, 3), 1}, {Hodnota::Z(2, 3), 1}, {Hodnota::Z(3, 3), 3}});
    const auto site = DosahSiti(sada, 4);
    ASSERT_TRUE(site);
    EXPECT_EQ(site->od, mpq_class(6000, 13));  // 1k ‖ 2k ‖ 3k ‖ 3k
    EXPECT_EQ(site->po, mpq_class(11000));     // 3k + 3k + 3k + 2k
    EXPECT_EQ(DosahSiti(sada, 1)->od, mpq_class(1000));
    EXPECT_EQ(DosahSiti(sada, 1)->po, mpq_class(3000));
    const auto delice = DosahDelicu(sada, 2);
    ASSERT_TRUE(delice);
    EXPECT_EQ(delice->od, mpq_class(1950));  // (1k ‖ 3k) + (2k ‖ 3k), less than (1k ‖ 2k) + (3k ‖ 3k)
    EXPECT_EQ(delice->po, mpq_class(11000));
    EXPECT_EQ(DosahDelicu(sada, 1)->od, mpq_class(3000));  // 1k + 2k
    EXPECT_FALSE(DosahDelicu(VytvorSadu({{Hodnota::Z(1, 3), 1}}), 2));
    EXPECT_FALSE(DosahSiti(SadaHodnot{}, 3));
}

TEST(NavrhZapojeni, KeptSearchesGiveTheSameResults) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.hodnota = "3k57";
    t.rada = Rada::E24;
    const VysledkyZapojeni prvni = navrh.Najdi(Precti(t));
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

// A stopped search leaves the kept searches whole. A set met for the first
// time and stopped while its table of groups was being made is not kept and
// pushes no other out; one whose table is whole stays kept when a later
// search over it is stopped; and whenever a search was stopped, the next one
// gives what a fresh designer gives.
TEST(NavrhZapojeni, AStoppedSearchLeavesTheKeptSearchesWhole) {
    NavrhZapojeni navrh;
    TextyZadani t;
    t.hodnota = "3k57";
    t.rada = Rada::E24;
    for (const char* po : {"1M", "100k", "10k"}) {
        t.po = po;
        navrh.Najdi(Precti(t));
    }
    const std::vector<std::string> drive = navrh.UlozenaHledani();
    ASSERT_EQ(drive.size(), 3U);

    TextyZadani velka;
    velka.hodnota = "3k57";
    velka.rada = Rada::E96;
    velka.odporu = 4;
    const ZadaniZapojeni z = Precti(velka);
    std::stop_source zastaveno;
    zastaveno.request_stop();
    EXPECT_THROW(navrh.Najdi(z, zastaveno.get_token()), HledaniZastaveno);
    EXPECT_EQ(navrh.UlozenaHledani(), drive);

    const VysledkyZapojeni ocekavane = NavrhZapojeni().Najdi(z);
    const auto stejne = [&](const VysledkyZapojeni& v) {
        ASSERT_EQ(v.vysledky.size(), ocekavane.vysledky.size());
        EXPECT_EQ(v.pocetHodnot, ocekavane.pocetHodnot);
        for (std::size_t i = 0; i < v.vysledky.size(); ++i) {
            EXPECT_EQ(v.vysledky[i].site[0].vzorec, ocekavane.vysledky[i].site[0].vzorec) << i;
            EXPECT_EQ(v.vysledky[i].celek, ocekavane.vysledky[i].celek) << i;
        }
    };
    // Stopped from another thread at moments from the table's making to the
    // search's end: the search is either stopped or whole, and so is what
    // stays kept.
    for (const int ms : {0, 1, 3, 10, 30, 100}) {
        SCOPED_TRACE(ms);
        std::stop_source zdroj;
        std::jthread zastavovac([&zdroj, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            zdroj.request_stop();
        });
        try {
            stejne(navrh.Najdi(z, zdroj.get_token()));
        } catch (const HledaniZastaveno&) {
        }
        zastavovac.join();
        const std::vector<std::string> klice = navrh.UlozenaHledani();
        if (klice != drive) {
            ASSERT_EQ(klice.size(), 3U);
            EXPECT_EQ(klice.front(), z.klicSady);
        }
    }
    stejne(navrh.Najdi(z));
    std::vector<std::string> klice = navrh.UlozenaHledani();
    ASSERT_EQ(klice.size(), 3U);
    EXPECT_EQ(klice.front(), z.klicSady);
    // Kept, with its table whole: a stopped search keeps it.
    EXPECT_THROW(navrh.Najdi(z, zastaveno.get_token()), HledaniZastaveno);
    EXPECT_EQ(navrh.UlozenaHledani(), klice);
    stejne(navrh.Najdi(z));
}

}  // namespace
}  // namespace trivalo
