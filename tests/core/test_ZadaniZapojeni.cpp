// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZadaniZapojeni.h"

#include "TabulkaDvojic.h"

#include <gtest/gtest.h>

#include <string>

namespace trivalo {
namespace {

// Checks how typed texts become a request: PrectiZadani gives either the finished request or
// problems, each naming an input and what is wrong with it. Odpor and Delic build readable texts
// for the two modes, and a test then changes single inputs before reading them. Expected numbers
// are exact values and fractions, so a decimal comma, a unit or a space must not cost precision. H
// dereferences what it parsed at once, so it takes only texts that are values.
Hodnota H(const char* text) { return *CtiHodnotu(text).hodnota; }

// Leaves the range, the left-out values and the stock as they are by default, so a test's own
// change is the only other difference.
TextyZadani Odpor(const char* hodnota) {
    TextyZadani t;
    t.hodnota = hodnota;
    t.rada = RadaE::E24;
    return t;
}

// Fills the inputs of all three kinds: Pomer uses the ratio, the others the two voltages. For
// ZpetnaVazba the input voltage is the reference, which must stay below the 3,3 V, so the tests of
// that kind replace the 12 V.
TextyZadani Delic(ZpusobDelice zpusob) {
    TextyZadani t;
    t.rezim = RezimZapojeni::Delic;
    t.zpusob = zpusob;
    t.vstup = "12 V";
    t.vystup = "3,3 V";
    t.pomer = "0,25";
    t.celkemOd = "10k";
    t.celkemDo = "100k";
    t.rada = RadaE::E96;
    return t;
}

TEST(ZadaniZapojeni, AResistanceFromASeriesWithTheDefaultRange) {
    TextyZadani t = Odpor(" 3,57 k ");
    t.odporu = 9;  // clamped to four
    // Semicolons and line ends both separate, the blank item vanishes and 4,7k repeats 4k7, so two
    // values remain.
    t.vyjmout = "4k7; 10 k\n\n4,7k";
    const PrecteneZadani p = PrectiZadani(t);
    ASSERT_TRUE(p.zadani) << p.problemy.size();
    const ZadaniZapojeni& z = *p.zadani;
    EXPECT_EQ(z.pozadovany, H("3k57"));
    EXPECT_EQ(z.odporu, kNejviceOdporu);
    EXPECT_EQ(z.od, H("1R"));
    EXPECT_EQ(z.po, H("10M"));
    EXPECT_EQ(z.vyjmute, (std::vector<Hodnota>{H("4k7"), H("10k")}));
    const SadaHodnot sada = SadaRady(RadaE::E24, H("1R"), H("10M"), z.vyjmute);
    EXPECT_EQ(z.sada.hodnoty, sada.hodnoty);
    EXPECT_EQ(z.sada.kusy, sada.kusy);
    // The key tells sets apart, and only them.
    TextyZadani jina = t;
    jina.hodnota = "100";
    EXPECT_EQ(PrectiZadani(jina).zadani->klicSady, z.klicSady);
    jina.po = "1M";
    EXPECT_NE(PrectiZadani(jina).zadani->klicSady, z.klicSady);
}

TEST(ZadaniZapojeni, EveryInputThatCannotBeReadIsNamed) {
    struct Pripad {
        TextyZadani t;
        PoleZadani pole;
        VadaZadani vada;
    };
    std::vector<Pripad> pripady;
    // Each case may spoil one thing only, as the loop below demands exactly one problem.
    const auto pridej = [&](TextyZadani t, PoleZadani pole, VadaZadani vada) { pripady.push_back({t, pole, vada}); };
    pridej(Odpor(""), PoleZadani::Hodnota, VadaZadani::Prazdne);
    pridej(Odpor("4x7"), PoleZadani::Hodnota, VadaZadani::NeniOdpor);
    pridej(Odpor("0R0"), PoleZadani::Hodnota, VadaZadani::NeniKladne);
    pridej(Odpor("1234567890123456789"), PoleZadani::Hodnota, VadaZadani::MocCislic);
    TextyZadani t = Odpor("1k");
    // This one reads as a resistance but lies outside the values allowed, which is a different
    // problem from an unreadable text.
    t.od = "0R01";
    pridej(t, PoleZadani::Od, VadaZadani::MimoRozsah);
    t = Odpor("1k");
    t.od = "10k";
    t.po = "1k";
    // Bounds in the wrong order are reported once, at the lower one.
    pridej(t, PoleZadani::Od, VadaZadani::OdNadPo);
    t = Odpor("1k");
    t.vyjmout = "4k7; abc";
    pridej(t, PoleZadani::Vyjmout, VadaZadani::NeniOdpor);
    t = Odpor("1k");
    t.od = "1k11";
    t.po = "1k15";
    pridej(t, PoleZadani::Od, VadaZadani::ZadnaHodnota);  // E24 has nothing between
    t = Odpor("1k");
    // Without a series the values come from the stock text. The next case reuses t, so it has no
    // series either.
    t.rada.reset();
    t.zasoba = "# only a comment\n";
    pridej(t, PoleZadani::Zasoba, VadaZadani::PrazdnaZasoba);
    t.zasoba = "4k7\n4x7\n";
    pridej(t, PoleZadani::Zasoba, VadaZadani::VadneRadky);
    t = Delic(ZpusobDelice::Napeti);
    // Equal to the input voltage is already too high.
    t.vystup = "12 V";
    pridej(t, PoleZadani::Vystup, VadaZadani::VystupNadVstupem);
    t.vystup = "tři";
    pridej(t, PoleZadani::Vystup, VadaZadani::NeniCislo);
    t = Delic(ZpusobDelice::ZpetnaVazba);
    t.vstup = "5 V";
    pridej(t, PoleZadani::Vystup, VadaZadani::ReferenceNadVystupem);
    t = Delic(ZpusobDelice::Pomer);
    t.pomer = "1,5";
    pridej(t, PoleZadani::Pomer, VadaZadani::PomerMimo);
    t.pomer = " ";
    pridej(t, PoleZadani::Pomer, VadaZadani::Prazdne);
    t = Delic(ZpusobDelice::Pomer);
    // The upper bound is still 100k, so this turns the range around.
    t.celkemOd = "1M";
    pridej(t, PoleZadani::CelkemOd, VadaZadani::OdNadPo);
    for (const Pripad& p : pripady) {
        const PrecteneZadani precteno = PrectiZadani(p.t);
        EXPECT_FALSE(precteno.zadani) << p.t.hodnota;
        ASSERT_EQ(precteno.problemy.size(), 1U) << p.t.hodnota << " " << static_cast<int>(p.pole);
        EXPECT_EQ(precteno.problemy[0].pole, p.pole) << static_cast<int>(p.vada);
        EXPECT_EQ(precteno.problemy[0].vada, p.vada) << static_cast<int>(p.pole);
    }
}

// Nonsense in an input that the chosen mode, kind or source of values does not use must not block
// the request.
TEST(ZadaniZapojeni, TheOtherModesInputsAreNotRead) {
    TextyZadani t = Odpor("1k");
    t.vstup = "nonsense";
    EXPECT_TRUE(PrectiZadani(t).zadani);
    t = Delic(ZpusobDelice::Pomer);
    t.hodnota = "nonsense";
    t.vstup = "nonsense";
    EXPECT_TRUE(PrectiZadani(t).zadani);
    t.zasoba = "nonsense";  // a series is chosen
    EXPECT_TRUE(PrectiZadani(t).zadani);
}

TEST(ZadaniZapojeni, DividerTargets) {
    const PrecteneZadani napeti = PrectiZadani(Delic(ZpusobDelice::Napeti));
    ASSERT_TRUE(napeti.zadani);
    // The text 3,3 must arrive as exactly 33/10, not as the nearest binary fraction.
    EXPECT_EQ(napeti.zadani->delic.pomer, CilZNapeti(mpq_class(12), mpq_class(33, 10)).pomer);
    EXPECT_EQ(napeti.zadani->napeti, 12);
    EXPECT_EQ(napeti.zadani->delic.celkemOd, 10000);
    EXPECT_EQ(napeti.zadani->delic.celkemDo, 100000);
    EXPECT_EQ(napeti.zadani->delic.veVetvi, 2);

    TextyZadani t = Delic(ZpusobDelice::ZpetnaVazba);
    t.vstup = "1,25";
    t.celkemOd.clear();
    t.celkemDo.clear();
    t.veVetvi = 1;
    const PrecteneZadani vazba = PrectiZadani(t);
    ASSERT_TRUE(vazba.zadani);
    // The ratio is the reference over the output: 1.25 / 3.3 = 125/330 = 25/66.
    EXPECT_EQ(vazba.zadani->delic.pomer, mpq_class(25, 66));
    EXPECT_EQ(vazba.zadani->delic.veVetvi, 1);
    // Without bounds every divider of the values fits.
    const mpq_class nejmensi = NejmensiOdpor().Presne() / 2, nejvetsi = NejvetsiOdpor().Presne() * 4;
    // Two of the smallest in parallel give half its value, and four of the greatest in series give
    // four times its value; the open bounds must lie beyond both.
    EXPECT_LT(vazba.zadani->delic.celkemOd, nejmensi);
    EXPECT_GT(vazba.zadani->delic.celkemDo, nejvetsi);

    const PrecteneZadani pomer = PrectiZadani(Delic(ZpusobDelice::Pomer));
    ASSERT_TRUE(pomer.zadani);
    EXPECT_EQ(pomer.zadani->delic.pomer, mpq_class(1, 4));
}

// Circuits of three or four take a set small enough for the table of groups.
TEST(ZadaniZapojeni, TooManyValuesForTheTableOfGroups) {
    TextyZadani t = Odpor("1k");
    t.rada.reset();
    // Makes the distinct values 1R, 2R and so on, one more than the table takes.
    for (std::size_t i = 1; i <= TabulkaDvojic::kNejviceHodnot + 1; ++i) t.zasoba += std::to_string(i) + "R\n";
    t.odporu = 3;
    const PrecteneZadani tri = PrectiZadani(t);
    ASSERT_EQ(tri.problemy.size(), 1U);
    EXPECT_EQ(tri.problemy[0].vada, VadaZadani::MocHodnot);
    // The limit does not hold for circuits of two, so the same stock passes.
    t.odporu = 2;
    EXPECT_TRUE(PrectiZadani(t).zadani);
    t.odporu = 4;
    // The range is applied before the values are counted: those above 2k drop out, and even four
    // resistors are accepted.
    t.po = "2k";  // narrowed
    EXPECT_TRUE(PrectiZadani(t).zadani);
}

TEST(ZadaniZapojeni, ListItems) {
    // Items are trimmed at their ends only and stay text, so 4k7 and 4,7k both remain;
    // PrectiZadani is what merges equal values.
    EXPECT_EQ(PolozkySeznamu(" 4k7 ;; 10 k\n4,7k;"), (std::vector<std::string>{"4k7", "10 k", "4,7k"}));
    EXPECT_TRUE(PolozkySeznamu(" ; \n ").empty());
}

}  // namespace
}  // namespace trivalo
