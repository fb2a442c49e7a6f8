// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZadaniZapojeni.h"

#include "CteniHodnot.h"
#include "TabulkaDvojic.h"

#include <gtest/gtest.h>

#include <string>

namespace trivalo {
namespace {

// Checks how the typed texts of a circuit request become either an exact request or a list of
// problems, each naming a field and a fault. Small builders supply a complete set of texts for a
// resistance, a divider or a gain; a test changes a few fields and hands the result to
// PrectiZadani. Success is read through the optional zadani, failure through problemy. The tests
// share no state, but within a test one t is often changed step by step, so a later case can
// depend on what earlier lines left in it.
Hodnota H(const char* text) { return *CtiHodnotu(text).hodnota; }

// Sets just the value and the series. Mode, range, part count and tolerances keep the defaults of
// TextyZadani, so a test that expects one problem relies on those defaults being readable.
TextyZadani Odpor(const char* hodnota) {
    TextyZadani t;
    t.hodnota = hodnota;
    t.rada = Rada::E24;
    return t;
}

// Fills the texts of the three ways at once, so a test can pick a way and spoil one field. With
// ZpetnaVazba the field vstup holds the reference, and 12 V would lie above the 3,3 V output, so
// such a test has to set a lower vstup before it expects success.
TextyZadani Delic(ZpusobDelice zpusob) {
    TextyZadani t;
    t.rezim = RezimZapojeni::Delic;
    t.zpusob = zpusob;
    t.vstup = "12 V";
    t.vystup = "3,3 V";
    t.pomer = "0,25";
    t.celkemOd = "10k";
    t.celkemDo = "100k";
    t.rada = Rada::E96;
    return t;
}

// Starts from the divider's texts because a gain is solved as a divider and takes its total from
// celkemOd and celkemDo. The mode has to be overwritten after the call, since Delic sets its own.
TextyZadani Zesileni(const char* zesileni, ZpusobZesileni zapojeni) {
    TextyZadani t = Delic(ZpusobDelice::Napeti);
    t.rezim = RezimZapojeni::Zesileni;
    t.zesileni = zesileni;
    t.zapojeniZesileni = zapojeni;
    return t;
}

TEST(ZadaniZapojeni, AResistanceFromASeriesWithTheDefaultRange) {
    TextyZadani t = Odpor(" 3,57 k ");
    t.odporu = 9;  // clamped to four
    // Semicolons and line ends both separate, and the empty line gives no item. 4k7 and 4,7k are
    // the same value, so three items leave two excluded values.
    t.vyjmout = "4k7; 10 k\n\n4,7k";
    const PrecteneZadani p = PrectiZadani(t);
    ASSERT_TRUE(p.zadani) << p.problemy.size();
    const ZadaniZapojeni& z = *p.zadani;
    EXPECT_EQ(z.pozadovany, H("3k57"));
    EXPECT_EQ(z.odporu, kNejviceOdporu);
    EXPECT_EQ(z.od, H("1R"));
    EXPECT_EQ(z.po, H("10M"));
    EXPECT_EQ(z.vyjmute, (std::vector<Hodnota>{H("4k7"), H("10k")}));
    // Built apart from the reader, from the same series, ends and exclusions, so that both the
    // values and their piece counts can be compared.
    const SadaHodnot sada = SadaRady(Rada::E24, H("1R"), H("10M"), z.vyjmute);
    EXPECT_EQ(z.sada.hodnoty, sada.hodnoty);
    EXPECT_EQ(z.sada.kusy, sada.kusy);
    // The key tells sets apart, and only them.
    TextyZadani jina = t;
    jina.hodnota = "100";
    EXPECT_EQ(PrectiZadani(jina).zadani->klicSady, z.klicSady);
    // Lowering the upper end from 10M to 1M takes E24 values out of the set, so the key has to
    // change, while the other wanted value above left it alone.
    jina.po = "1M";
    EXPECT_NE(PrectiZadani(jina).zadani->klicSady, z.klicSady);
}

// Each row spoils one field and leaves the rest readable, because the loop at the end demands
// exactly one problem per row.
TEST(ZadaniZapojeni, EveryInputThatCannotBeReadIsNamed) {
    struct Pripad {
        TextyZadani t;
        PoleZadani pole;
        VadaZadani vada;
    };
    std::vector<Pripad> pripady;
    // Takes t by value, so a row keeps the texts as they were at the call and t can be changed for
    // the next row.
    const auto pridej = [&](TextyZadani t, PoleZadani pole, VadaZadani vada) { pripady.push_back({t, pole, vada}); };
    pridej(Odpor(""), PoleZadani::Hodnota, VadaZadani::Prazdne);
    pridej(Odpor("4x7"), PoleZadani::Hodnota, VadaZadani::NeniOdpor);
    pridej(Odpor("0R0"), PoleZadani::Hodnota, VadaZadani::NeniKladne);
    pridej(Odpor("1234567890123456789"), PoleZadani::Hodnota, VadaZadani::MocCislic);
    TextyZadani t = Odpor("1k");
    // 0.01 ohm is under the lowest end a range may have, 0R1.
    t.od = "0R01";
    pridej(t, PoleZadani::Od, VadaZadani::MimoRozsah);
    t = Odpor("1k");
    // Both ends read well on their own; the reversed order is reported once, at the lower end.
    t.od = "10k";
    t.po = "1k";
    pridej(t, PoleZadani::Od, VadaZadani::OdNadPo);
    t = Odpor("1k");
    t.vyjmout = "4k7; abc";
    pridej(t, PoleZadani::Vyjmout, VadaZadani::NeniOdpor);
    t = Odpor("1k");
    // The E24 neighbours 1k1 and 1k2 lie just outside these ends.
    t.od = "1k11";
    t.po = "1k15";
    pridej(t, PoleZadani::Od, VadaZadani::ZadnaHodnota);  // E24 has nothing between
    t = Odpor("1k");
    // Without a series the values come from the stock text. The series stays unset for the next
    // row too, where one good line does not make up for a bad one.
    t.rada.reset();
    t.zasoba = "# only a comment\n";
    pridej(t, PoleZadani::Zasoba, VadaZadani::PrazdnaZasoba);
    t.zasoba = "4k7\n4x7\n";
    pridej(t, PoleZadani::Zasoba, VadaZadani::VadneRadky);
    t = Delic(ZpusobDelice::Napeti);
    // Equal voltages would need a ratio of 1, which no divider of two real legs gives, so equality
    // is refused as well.
    t.vystup = "12 V";
    pridej(t, PoleZadani::Vystup, VadaZadani::VystupNadVstupem);
    t.vystup = "tři";
    pridej(t, PoleZadani::Vystup, VadaZadani::NeniCislo);
    t = Delic(ZpusobDelice::ZpetnaVazba);
    // Here vstup is the reference: 5 V against the 3,3 V output. The problem is placed at the
    // output.
    t.vstup = "5 V";
    pridej(t, PoleZadani::Vystup, VadaZadani::ReferenceNadVystupem);
    t = Delic(ZpusobDelice::Pomer);
    t.pomer = "1,5";
    pridej(t, PoleZadani::Pomer, VadaZadani::PomerMimo);
    t.pomer = " ";
    pridej(t, PoleZadani::Pomer, VadaZadani::Prazdne);
    t = Delic(ZpusobDelice::Pomer);
    t.celkemOd = "1M";
    pridej(t, PoleZadani::CelkemOd, VadaZadani::OdNadPo);
    t = Odpor("1k");
    t.tolerance = "jedno procento";
    pridej(t, PoleZadani::Tolerance, VadaZadani::NeniProcento);
    // A tolerance is held in whole steps of a millionth of a percent (0,1 % is 100'000 below), so
    // this value is a tenth of a step and cannot be stored exactly.
    t.tolerance = "0,0000001 %";
    pridej(t, PoleZadani::Tolerance, VadaZadani::MocDesetinProcenta);
    // The limit itself is refused: a part at minus 100 % would have no resistance left.
    t.tolerance = "100 %";
    pridej(t, PoleZadani::Tolerance, VadaZadani::ProcentoPrilisVelke);
    t = Odpor("1k");
    t.vMezich = "1 %%";
    pridej(t, PoleZadani::VMezich, VadaZadani::NeniProcento);
    t.vMezich = "150";
    pridej(t, PoleZadani::VMezich, VadaZadani::ProcentoPrilisVelke);
    // A non-inverting gain G needs the ratio 1 / G. A gain of 1 gives 1 and 0,5 gives 2, both
    // outside the open interval from 0 to 1.
    t = Zesileni("1", ZpusobZesileni::Neinvertujici);
    pridej(t, PoleZadani::Zesileni, VadaZadani::ZesileniDoJedne);
    t = Zesileni("0,5", ZpusobZesileni::Neinvertujici);
    pridej(t, PoleZadani::Zesileni, VadaZadani::ZesileniDoJedne);
    // The ratio would be 1e-16, under the smallest accepted ratio of 1e-15.
    t = Zesileni("1e16", ZpusobZesileni::Neinvertujici);
    pridej(t, PoleZadani::Zesileni, VadaZadani::ZesileniPrilisVelke);
    t = Zesileni("-10", ZpusobZesileni::Neinvertujici);  // a minus only for an inverting stage
    pridej(t, PoleZadani::Zesileni, VadaZadani::NeniCislo);
    t = Zesileni("", ZpusobZesileni::Invertujici);
    pridej(t, PoleZadani::Zesileni, VadaZadani::Prazdne);
    for (const Pripad& p : pripady) {
        const PrecteneZadani precteno = PrectiZadani(p.t);
        EXPECT_FALSE(precteno.zadani) << p.t.hodnota;
        // An assertion, not an expectation, because the next lines index the first problem. A
        // wrong count therefore ends the test and the rows after it are not run.
        ASSERT_EQ(precteno.problemy.size(), 1U) << p.t.hodnota << " " << static_cast<int>(p.pole);
        EXPECT_EQ(precteno.problemy[0].pole, p.pole) << static_cast<int>(p.vada);
        EXPECT_EQ(precteno.problemy[0].vada, p.vada) << static_cast<int>(p.pole);
    }
}

TEST(ZadaniZapojeni, TheOtherModesInputsAreNotRead) {
    TextyZadani t = Odpor("1k");
    t.vstup = "nonsense";
    EXPECT_TRUE(PrectiZadani(t).zadani);
    // A divider given by its ratio needs neither the resistance nor the voltages, so nonsense
    // there must not block it.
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
    // 3.3 / 12 is 11/40. The expected side is built from exact fractions, so a reader that went
    // through floating point would fail here.
    EXPECT_EQ(napeti.zadani->delic.pomer, CilZNapeti(mpq_class(12), mpq_class(33, 10)).pomer);
    EXPECT_EQ(napeti.zadani->napeti, 12);
    EXPECT_EQ(napeti.zadani->delic.celkemOd, 10000);
    EXPECT_EQ(napeti.zadani->delic.celkemDo, 100000);
    EXPECT_EQ(napeti.zadani->delic.veVetvi, 2);

    TextyZadani t = Delic(ZpusobDelice::ZpetnaVazba);
    // The reference over the output: 1.25 / 3.3 = 25/66.
    t.vstup = "1,25";
    t.celkemOd.clear();
    t.celkemDo.clear();
    t.veVetvi = 1;
    const PrecteneZadani vazba = PrectiZadani(t);
    ASSERT_TRUE(vazba.zadani);
    EXPECT_EQ(vazba.zadani->delic.pomer, mpq_class(25, 66));
    EXPECT_EQ(vazba.zadani->delic.veVetvi, 1);
    // Without bounds every divider of the values fits.
    const mpq_class nejmensi = NejmensiOdpor().Presne() / 2, nejvetsi = NejvetsiOdpor().Presne() * 4;
    // Two parts per leg allow four in series, at most four times the largest value. Two in
    // parallel per leg add up to at least the smallest value, so half of it lies below any total.
    // Empty bounds must reach past both.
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
    // Gives 1R, 2R and so on, all distinct, one value more than the table of pairs can hold.
    for (std::size_t i = 1; i <= TabulkaDvojic::kNejviceHodnot + 1; ++i) t.zasoba += std::to_string(i) + "R\n";
    t.odporu = 3;
    const PrecteneZadani tri = PrectiZadani(t);
    ASSERT_EQ(tri.problemy.size(), 1U);
    EXPECT_EQ(tri.problemy[0].vada, VadaZadani::MocHodnot);
    // The same stock passes with two parts, so the limit belongs to the larger circuits and not to
    // the stock itself.
    t.odporu = 2;
    EXPECT_TRUE(PrectiZadani(t).zadani);
    t.odporu = 4;
    // The limit counts the values left within the range: at most the 2000 whole values up to 2k
    // remain, and even four parts are accepted.
    t.po = "2k";  // narrowed
    EXPECT_TRUE(PrectiZadani(t).zadani);
}

TEST(ZadaniZapojeni, ListItems) {
    // Items are trimmed at their ends but keep inner spaces, empty ones vanish, and equal values
    // stay as separate items because nothing is read as a value yet.
    EXPECT_EQ(PolozkySeznamu(" 4k7 ;; 10 k\n4,7k;"), (std::vector<std::string>{"4k7", "10 k", "4,7k"}));
    EXPECT_TRUE(PolozkySeznamu(" ; \n ").empty());
}

// A list item that no value reads whole is split at a comma and a space, or
// else at spaces, where every part is a value; a comma without a space is a
// decimal one, and such an item stays one bad value.
TEST(ZadaniZapojeni, ListItemsSplitAtCommasAndSpaces) {
    using Casti = std::optional<std::vector<std::string>>;
    // A whole reading comes first, so "4,7 k" is not cut into 4,7 and k. Splitting at comma and
    // space comes before splitting at spaces, which keeps both values of "4,7 k, 10 k" in one
    // piece. An empty optional means that no split gives values throughout.
    const std::pair<const char*, Casti> pripady[] = {
        {"4,7 k", Casti({"4,7 k"})},
        {"3k12, 3k09", Casti({"3k12", "3k09"})},
        {"4,7 k, 10 k", Casti({"4,7 k", "10 k"})},
        {"4k7 10k  22k", Casti({"4k7", "10k", "22k"})},
        {"3k12 ,3k09", std::nullopt},
        {"4,7,10k", std::nullopt},
        {"4k7 abc", std::nullopt},
    };
    for (const auto& [polozka, casti] : pripady) EXPECT_EQ(CastiPolozky(polozka), casti) << polozka;

    TextyZadani t;
    t.hodnota = "1k";
    t.rada = Rada::E24;
    t.vyjmout = "1k2, 1k5; 2k2 4k7";
    const PrecteneZadani p = PrectiZadani(t);
    ASSERT_TRUE(p.zadani);
    // Semicolons divide first, then each item is split further, in the order typed. Hodnota::Z(12,
    // 2) is 12 times ten squared, or 1k2.
    EXPECT_EQ(p.zadani->vyjmute,
              (std::vector<Hodnota>{Hodnota::Z(12, 2), Hodnota::Z(15, 2), Hodnota::Z(22, 2), Hodnota::Z(47, 2)}));
    t.vyjmout = "1k2; 4,7,10k";
    const PrecteneZadani spatne = PrectiZadani(t);
    ASSERT_EQ(spatne.problemy.size(), 1U);
    EXPECT_EQ(spatne.problemy[0].pole, PoleZadani::Vyjmout);
    // The problem quotes the bad item alone, not the whole list, so the good 1k2 is left out.
    EXPECT_EQ(spatne.problemy[0].text, "4,7,10k");
}

// Every input is bounded by where its digits sit, not by how it is written:
// the resistance from 1 µΩ to 1 PΩ, the range's ends and the divider's
// totals from 0R1 to 1G, voltages from 1 µV to 1 MV, a ratio from 1e-15.
TEST(ZadaniZapojeni, MagnitudesOutsideTheRangesAreNamedProblems) {
    const std::string daleko = "0," + std::string(400, '0') + "1";  // 10^-401
    const std::string dlouhe = "1" + std::string(399, '0');         // 400 digits before the point
    struct Pripad {
        TextyZadani t;
        std::vector<PoleZadani> pole;  // the fields named, in order; none: read
    };
    std::vector<Pripad> pripady;
    const auto pridej = [&](TextyZadani t, std::vector<PoleZadani> pole) { pripady.push_back({t, pole}); };
    pridej(Odpor(daleko.c_str()), {PoleZadani::Hodnota});
    pridej(Odpor(dlouhe.c_str()), {PoleZadani::Hodnota});
    // 0.9 µΩ, just under the lower limit; the next row is just over the upper one. The two rows
    // after that sit exactly on the limits and must be read.
    pridej(Odpor("0,0000000000000009G"), {PoleZadani::Hodnota});
    pridej(Odpor("1000001G"), {PoleZadani::Hodnota});
    pridej(Odpor("0,000000000000001G"), {});
    pridej(Odpor("1000000G"), {});
    TextyZadani t = Odpor("1k");
    t.od = "0,0000000000000000001G";
    pridej(t, {PoleZadani::Od});
    t.od = "0,0000000001G";
    pridej(t, {});
    t = Odpor("1k");
    t.po = dlouhe;
    pridej(t, {PoleZadani::Po});
    t = Odpor("1k");
    t.vyjmout = "4k7; " + daleko;
    pridej(t, {PoleZadani::Vyjmout});
    t.vyjmout = "4k7; 10G";  // outside the values, but a value: nothing to leave out
    pridej(t, {});
    // The divider's totals as --total-min and --total-max take them.
    t = Delic(ZpusobDelice::Napeti);
    // Both ends exceed 1G, so each field gets its own problem, the lower end first.
    t.celkemOd = "1,5G";
    t.celkemDo = "2G";
    pridej(t, {PoleZadani::CelkemOd, PoleZadani::CelkemDo});
    t.celkemOd = "0,0000000000000000001G";
    t.celkemDo = "1000000001";
    pridej(t, {PoleZadani::CelkemOd, PoleZadani::CelkemDo});
    t.celkemOd = daleko;
    t.celkemDo = dlouhe;
    pridej(t, {PoleZadani::CelkemOd, PoleZadani::CelkemDo});
    // Exactly 0R1 and 1G, written in unusual units: both limits belong to the range.
    t.celkemOd = "0,0000000001G";
    t.celkemDo = "1000000000R";
    pridej(t, {});
    t = Delic(ZpusobDelice::Napeti);
    t.vstup = daleko + " V";
    pridej(t, {PoleZadani::Vstup});
    // One volt above 1 MV and 0.9 µV, so both fields are named for their range.
    t.vstup = "1000001";
    t.vystup = "0,0000009";
    pridej(t, {PoleZadani::Vstup, PoleZadani::Vystup});
    // Both voltages sit on their limits. Their ratio is 1e-12, still above 1e-15, so the request
    // is accepted.
    t.vstup = "1e6";
    t.vystup = "1e-6";
    pridej(t, {});
    t = Delic(ZpusobDelice::ZpetnaVazba);
    t.vstup = "0,8";
    // The exponent lifts 10^-401 to 10^-371, still far too small. It is also below the 0,8
    // reference, yet the range is the fault expected, and no second problem about the reference
    // may follow.
    t.vystup = daleko + "e30";
    pridej(t, {PoleZadani::Vystup});
    t = Delic(ZpusobDelice::Pomer);
    t.pomer = daleko;
    pridej(t, {PoleZadani::Pomer});
    t.pomer = "1e-16";
    pridej(t, {PoleZadani::Pomer});
    t.pomer = "1e-15";
    pridej(t, {});
    for (const Pripad& p : pripady) {
        const PrecteneZadani precteno = PrectiZadani(p.t);
        // Many rows share the same resistance, so a failure message joins the texts that vary to
        // show which row it was.
        const std::string co = p.t.hodnota + " " + p.t.od + " " + p.t.po + " " + p.t.celkemOd + " " + p.t.celkemDo +
                               " " + p.t.vstup + " " + p.t.vystup + " " + p.t.pomer + " " + p.t.vyjmout;
        // A request and problems exclude each other: zadani is set exactly when no field is named.
        EXPECT_EQ(precteno.zadani.has_value(), p.pole.empty()) << co;
        ASSERT_EQ(precteno.problemy.size(), p.pole.size()) << co;
        for (std::size_t i = 0; i < p.pole.size(); ++i) {
            EXPECT_EQ(precteno.problemy[i].pole, p.pole[i]) << co;
            EXPECT_EQ(precteno.problemy[i].vada, VadaZadani::MimoRozsah) << co;
        }
    }
}

// A problem of range carries the field's range in the designer's words.
TEST(ZadaniZapojeni, ARangeProblemNamesTheRange) {
    TextyZadani t = Delic(ZpusobDelice::Napeti);
    t.vstup = "2000000";
    t.celkemDo = "2G";
    const PrecteneZadani napeti = PrectiZadani(t);
    ASSERT_EQ(napeti.problemy.size(), 2U);
    EXPECT_EQ(napeti.problemy[0].pole, PoleZadani::Vstup);
    EXPECT_EQ(napeti.problemy[0].text, "2000000");
    EXPECT_EQ(napeti.problemy[0].mez, "od 1 \u00B5V do 1 MV");
    EXPECT_EQ(napeti.problemy[1].pole, PoleZadani::CelkemDo);
    EXPECT_EQ(napeti.problemy[1].mez, "od 0,1 \u03A9 do 1 G\u03A9");
    t = Delic(ZpusobDelice::Pomer);
    t.pomer = "1e-16";
    const PrecteneZadani pomer = PrectiZadani(t);
    ASSERT_EQ(pomer.problemy.size(), 1U);
    // The upper end of a ratio is open, and the text says so, since a ratio of 1 is refused.
    EXPECT_EQ(pomer.problemy[0].mez, "od 1e-15 do 1 (bez 1)");
    const PrecteneZadani odpor = PrectiZadani(Odpor("1000001G"));
    ASSERT_EQ(odpor.problemy.size(), 1U);
    EXPECT_EQ(odpor.problemy[0].mez, "od 1 \u00B5\u03A9 do 1 P\u03A9");
    // Other problems carry none.
    const PrecteneZadani jine = PrectiZadani(Odpor("4x7"));
    ASSERT_EQ(jine.problemy.size(), 1U);
    // An empty mez is how a caller can tell that there is no range to show.
    EXPECT_TRUE(jine.problemy[0].mez.empty());
}

// A gain is the divider of the matching ratio: k = 1 / G, or 1 / (1 + |G|)
// for an inverting stage, whose gain may carry its minus.
TEST(ZadaniZapojeni, GainTargets) {
    struct Pripad {
        const char* text;
        ZpusobZesileni zapojeni;
        mpq_class g, k;
    };
    // The gain is kept without its sign: -4,7 gives g = 47/10 and k = 1 / 5.7 = 10/57. Both the
    // hyphen and the typographic minus are accepted. An inverting gain may be below 1, since 0,5
    // gives k = 2/3, still under 1.
    const Pripad pripady[] = {
        {"10", ZpusobZesileni::Neinvertujici, 10, mpq_class(1, 10)},
        {"1,5", ZpusobZesileni::Neinvertujici, mpq_class(3, 2), mpq_class(2, 3)},
        {"10", ZpusobZesileni::Invertujici, 10, mpq_class(1, 11)},
        {"-4,7", ZpusobZesileni::Invertujici, mpq_class(47, 10), mpq_class(10, 57)},
        {" \u22122 ", ZpusobZesileni::Invertujici, 2, mpq_class(1, 3)},
        {"0,5", ZpusobZesileni::Invertujici, mpq_class(1, 2), mpq_class(2, 3)},
    };
    for (const Pripad& p : pripady) {
        const PrecteneZadani precteno = PrectiZadani(Zesileni(p.text, p.zapojeni));
        ASSERT_TRUE(precteno.zadani) << p.text;
        const ZadaniZapojeni& z = *precteno.zadani;
        EXPECT_EQ(z.rezim, RezimZapojeni::Zesileni);
        EXPECT_EQ(z.zesileni, p.g) << p.text;
        EXPECT_EQ(z.delic.pomer, p.k) << p.text;
        EXPECT_EQ(z.delic.celkemOd, 10000);  // the legs and their total as a divider's
        EXPECT_EQ(z.delic.veVetvi, 2);
        EXPECT_EQ(CilVeliciny(z), p.g);
        // The way back from ratio to gain must be exact and respect the stage: 1/11 gives 10 when
        // inverting, while 1/10 gives 10 when not.
        EXPECT_EQ(VelicinaZadani(z).Z(z.delic.pomer), p.g) << p.text;
    }
}

// The parts' tolerance: a series' own, a stock line's own or else ±5 %, or
// the one typed for every part; the band as a fraction.
TEST(ZadaniZapojeni, TolerancesOfThePartsAndTheBand) {
    TextyZadani t = Odpor("1k");
    t.rada = Rada::E96;
    ZadaniZapojeni z = *PrectiZadani(t).zadani;
    EXPECT_EQ(z.tolerance, ToleranceVsech(z.sada, ToleranceProcent(1)));
    EXPECT_FALSE(z.vlastniTolerance);
    EXPECT_FALSE(z.vMezich);
    t.rada = Rada::E6;
    EXPECT_EQ(PrectiZadani(t).zadani->tolerance, ToleranceVsech(PrectiZadani(t).zadani->sada, ToleranceProcent(20)));

    t.rada.reset();
    // The first line carries its own 1 %, the second has none and falls back to kToleranceZasoby,
    // and the third carries 0,1 %.
    t.zasoba = "1k 10 1%\n2k2\n4k7 ±0,1 %\n";
    z = *PrectiZadani(t).zadani;
    ASSERT_EQ(z.sada.Pocet(), 3U);
    EXPECT_EQ(z.tolerance, (ToleranceSady{ToleranceProcent(1), kToleranceZasoby, Tolerance{100'000}}));

    // Typed, it holds for every part, the stock's lines too.
    t.tolerance = " 0,1 ";
    // The sign and the percent mark are optional, as the bare 0,1 above shows. The band is
    // compared as an exact fraction, 2 % being 1/50.
    t.vMezich = "±2 %";
    z = *PrectiZadani(t).zadani;
    EXPECT_EQ(z.vlastniTolerance, Tolerance{100'000});
    EXPECT_EQ(z.tolerance, ToleranceVsech(z.sada, Tolerance{100'000}));
    ASSERT_TRUE(z.vMezich);
    EXPECT_EQ(z.vMezich->Podil(), mpq_class(1, 50));

    // The text describing the default depends on the source of the values: a series names its own
    // tolerance, no series points to the stock lines.
    EXPECT_EQ(VychoziTolerance(Rada::E24), "5 % (řada)");
    EXPECT_EQ(VychoziTolerance(std::nullopt), "z řádků zásoby, jinak 5 %");
}

}  // namespace
}  // namespace trivalo
