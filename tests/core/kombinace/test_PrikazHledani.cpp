// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chyby.h"
#include "NajdiKombinaciVRade.h"
#include "PrevedNaCislo.h"
#include "PrikazHledani.h"
#include "TextyHledani.h"
#include "TextyPrubehu.h"
#include "ZaznamOkoli.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace trivalo {
namespace {

using test::ZaznamOkoli;

// Checks the search command from typed text to result labels, and then the conversion of typed
// text by itself. A recording environment stands in for the user: it supplies the answer and the
// single-decade setting, and logs boxes and progress in order. The command turns full stops into
// commas, converts and stores the number, checks its range, may ask about leaving out a series
// value, and searches only if nothing has stopped it. The tests compare that log, the label texts
// and the caller's text, which the command changes in place.
const std::string kOtazka = "info?:" + std::string(kZpravaHodnotaVRade);
// Log entries begin with the kind of box and a colon; the question mark in kOtazka sets apart the
// one box whose answer matters.
const std::string kNeniCislo = "chyba:" + std::string(kZpravaNeniCislo);
const std::string kMimoMez = "varovani:" + std::string(kZpravaMimoMez);
const std::string kZadny = "varovani:" + std::string(kZpravaZadnyOdpor);
const std::string kJeden = "info:" + std::string(kZpravaJedenOdpor);
// Progress entries join the message and the per cent text with a bar.
const std::string kZacatek = "zacatek:Počítám...|0 %";
const std::string kKonec = "konec:Mám to!|100 %";

// An empty popisky means that no search may take place; otherwise it holds five texts, padded
// exactly as the labels show them.
struct PripadPrikazu {
    const char* nazev;
    std::string text;
    PouziteOdpory odpory;
    bool jednaDekada;
    Odpoved odpoved;
    std::vector<std::string> udalosti;
    // when searched: R1, R2, R3, total, deviation
    std::vector<std::string> popisky;
};

void PrintTo(const PripadPrikazu& p, std::ostream* os) { *os << p.nazev << " \"" << p.text << '"'; }

class Prikaz : public ::testing::TestWithParam<PripadPrikazu> {};

TEST_P(Prikaz, ShowsItsBoxesInOrderAndTheResultTexts) {
    const PripadPrikazu& p = GetParam();
    ZaznamOkoli okoli;
    // The single-decade setting and the answer belong to the environment, not to the command's
    // arguments, so they must be set before the call.
    okoli.jednaDekada = p.jednaDekada;
    okoli.odpoved = p.odpoved;
    // The command takes the text by reference and may rewrite it, so it gets a copy of the
    // constant parameter.
    std::string OdporText = p.text;
    const VysledekHledani v = PrikazHledani(OdporText, p.odpory, okoli);
    EXPECT_EQ(okoli.udalosti, p.udalosti);
    EXPECT_EQ(v.Hledano, !p.popisky.empty());
    if (v.Hledano) {
        EXPECT_EQ((std::vector<std::string>{v.R1.Text, v.R2.Text, v.R3.Text, v.Celkem, v.Odchylka}), p.popisky);
        // The first report of an E12 search is 13 out of 156, or 8.3 per cent, so the text starts
        // at 8 and not at 0.
        EXPECT_EQ(okoli.prvniProcenta, "8 %");
        EXPECT_EQ(okoli.posledniProcenta, "100 %");
    } else {
        // A command that ends early must not send a single progress report.
        EXPECT_EQ(okoli.hlaseni, 0);
    }
}

const PouziteOdpory kVsechny{true, true, true};
const PouziteOdpory kR1R2{true, true, false};
const PouziteOdpory kJenR3{false, false, true};
const PouziteOdpory kR2R3{false, true, true};
const PouziteOdpory kJenR1{true, false, false};
// The trailing underscore keeps this apart from kZadny, the expected warning.
const PouziteOdpory kZadny_{false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Hledani, Prikaz,
    ::testing::Values(
        PripadPrikazu{"Sto",
                      "100",
                      kVsechny,
                      false,
                      Odpoved::Ano,
                      {kOtazka, kZacatek, kKonec},
                      {"    120", "    330", "     12", "  100.00", "   0.00%"}},
        PripadPrikazu{"StoOdpovedNe", "100", kVsechny, false, Odpoved::Ne, {kOtazka}, {}},
        PripadPrikazu{"TeckaVCisle",
                      "123.45",
                      kVsechny,
                      false,
                      Odpoved::Ano,
                      {kZacatek, kKonec},
                      {"     56", "    5.6 k", "     68", "  123.45", "-   0.00%"}},
        PripadPrikazu{"TeckaJednaDekada",
                      "123.45",
                      kVsechny,
                      true,
                      Odpoved::Ano,
                      {kZacatek, kKonec},
                      {"     82", "     82", "     82", "  123.00", "-   0.36%"}},
        PripadPrikazu{"TisicParalelne",
                      "1000",
                      kR1R2,
                      false,
                      Odpoved::Ano,
                      {kOtazka, kZacatek, kKonec},
                      {"    1.8 k", "    2.2 k", "0", "  990.00", "-   1.00%"}},
        PripadPrikazu{"JenR3",
                      "4700",
                      kJenR3,
                      false,
                      Odpoved::Ano,
                      {kOtazka, kJeden, "dekada", kZacatek, kKonec},
                      {"∞", "∞", "    5.6 k", "    5.60 k", "+  16.07%"}},
        PripadPrikazu{"SedmR2R3",
                      "7",
                      kR2R3,
                      true,
                      Odpoved::Ano,
                      {kZacatek, kKonec},
                      {"∞", "    1.5", "    5.6", "    7.10", "+   1.41%"}},
        PripadPrikazu{"Jedna",
                      "1",
                      kVsechny,
                      false,
                      Odpoved::Ano,
                      {kOtazka, kZacatek, kKonec},
                      {"    1.2", "    1.2", "    1.2", "    1.80", "+  44.44%"}},
        PripadPrikazu{"Pismena", "abc", kVsechny, false, Odpoved::Ano, {kNeniCislo}, {}},
        PripadPrikazu{"PismenaJedenOdpor", "abc", kJenR1, false, Odpoved::Ano, {kNeniCislo, kJeden, "dekada"}, {}},
        PripadPrikazu{"PrazdnyText", "", kVsechny, false, Odpoved::Ano, {kNeniCislo}, {}},
        PripadPrikazu{"NadMezi", "6800000", kVsechny, false, Odpoved::Ano, {kMimoMez, kOtazka}, {}},
        PripadPrikazu{"NadMeziNe", "6800000", kVsechny, false, Odpoved::Ne, {kMimoMez, kOtazka}, {}},
        PripadPrikazu{"Zaporne", "-100", kVsechny, false, Odpoved::Ano, {kMimoMez}, {}},
        PripadPrikazu{"HorniMez",
                      "5000000",
                      kVsechny,
                      false,
                      Odpoved::Ano,
                      {kZacatek, kKonec},
                      {"    2.2 M", "    2.2 M", "    3.9 M", "    5.00 M", "   0.00%"}},
        PripadPrikazu{"TesneNadHorniMezi", "5000000,00001", kVsechny, false, Odpoved::Ano, {kMimoMez}, {}},
        PripadPrikazu{"HorniMezPoUlozeni",
                      "5000000,000001",
                      kVsechny,
                      false,
                      Odpoved::Ano,
                      {kZacatek, kKonec},
                      {"    2.2 M", "    2.2 M", "    3.9 M", "    5.00 M", "   0.00%"}},
        PripadPrikazu{"JednaPoUlozeni",
                      "0,9999999999999",
                      kVsechny,
                      false,
                      Odpoved::Ano,
                      {kOtazka, kZacatek, kKonec},
                      {"    1.2", "    1.2", "    1.2", "    1.80", "+  44.44%"}},
        PripadPrikazu{"SamotnaCarka", ",", kVsechny, false, Odpoved::Ano, {kMimoMez}, {}},
        PripadPrikazu{"SamotnaTecka", ".", kVsechny, false, Odpoved::Ano, {kMimoMez}, {}},
        PripadPrikazu{"ZadnyOdpor", "100", kZadny_, false, Odpoved::Ano, {kOtazka, kZadny}, {}},
        PripadPrikazu{"MocValuePreteceniPrevodu", "1e5000", kVsechny, false, Odpoved::Ano, {kNeniCislo}, {}},
        PripadPrikazu{"MaloValueJeNula", "1e-5000", kVsechny, false, Odpoved::Ano, {kMimoMez}, {}}),
    [](const ::testing::TestParamInfo<PripadPrikazu>& pripad) { return std::string(pripad.param.nazev); });

// The question comes only when ten times the stored value is whole; Yes
// leaves that value out, also when the value is out of range and no search
// follows (8 200 000).
TEST(PrikazHledani, TheE12QuestionComesOnlyForValuesHeldExactly) {
    struct Pripad {
        const char* text;
        bool otazka;
        int index, dekada;  // left out after Yes
    };
    // 1,2 is an E12 value but has no exact binary form, so ten times the stored number is not
    // exactly 12 and no question comes. 1,5 is held exactly and gives 15. 1,23e6 is whole but not
    // in the series.
    const Pripad pripady[] = {{"1,5", true, 3, 1}, {"1.5", true, 3, 1},     {"1,2", false, 0, 0},
                              {"12", true, 2, 2},  {"1,23e6", false, 0, 0}, {"8200000", true, 12, 7}};
    for (const auto& p : pripady) {
        // The answer is left at its default here, which the expected exclusions show to be Yes.
        ZaznamOkoli okoli;
        std::string text = p.text;
        const VysledekHledani v = PrikazHledani(text, kVsechny, okoli);
        EXPECT_EQ(std::count(okoli.udalosti.begin(), okoli.udalosti.end(), kOtazka), p.otazka ? 1 : 0) << p.text;
        // Without the question both numbers stay 0, meaning that nothing is excluded.
        EXPECT_EQ(v.VyloucenyIndex, p.index) << p.text;
        EXPECT_EQ(v.VyloucenaDekada, p.dekada) << p.text;
    }
}

// The command over the other series: the question names the series, the
// excluded value indexes it, E48 and E96 values keep three digits, and the
// progress comes in thousandths.
TEST(PrikazHledani, SearchesInTheChosenSeries) {
    struct Pripad {
        Rada rada;
        const char* text;
        PouziteOdpory odpory;
        bool otazka;
        int index, dekada;  // the value left out after Yes
        std::vector<std::string> popisky;
    };
    // In the E6 row 4700 is index 5 of decade 4. Once it is left out, 3.3k wins with 1 - 3300/4700
    // = 29.79 % against 30.88 % for 6.8k. In the first E48 row two 16.9 in parallel give 8.45, and
    // 115 more makes 123.45.
    const Pripad pripady[] = {
        {Rada::E48, "123.45", kVsechny, false, 0, 0, {"   16.9", "   16.9", "    115", "  123.45", "   0.00%"}},
        {Rada::E96, "10.2", kJenR1, false, 0, 0, {"   10.2", "∞", "0", "   10.20", "+   0.00%"}},
        {Rada::E96, "10,5", kJenR1, true, 3, 2, {"   10.7", "∞", "0", "   10.70", "+   1.87%"}},
        {Rada::E48, "1", kJenR1, true, 1, 1, {"   1.05", "∞", "0", "    1.05", "+   4.76%"}},
        {Rada::E24, "1000", kR1R2, true, 1, 4, {"    1.1 k", "     11 k", "0", "    1.00 k", "   0.00%"}},
        {Rada::E6, "4700", kJenR3, true, 5, 4, {"∞", "∞", "    3.3 k", "    3.30 k", "-  29.79%"}},
        {Rada::E12, "100", kVsechny, true, 1, 3, {"    120", "    330", "     12", "  100.00", "   0.00%"}},
    };
    for (const Pripad& p : pripady) {
        ZaznamOkoli okoli;
        std::string text = p.text;
        const VysledekHledani v = PrikazHledani(text, p.odpory, okoli, {p.rada, false});
        const std::string otazka = "info?:" + ZpravaHodnotaVRade(p.rada);
        // Only the question is counted, because the other boxes differ from row to row: a single
        // resistor, for instance, adds its own message.
        EXPECT_EQ(std::count(okoli.udalosti.begin(), okoli.udalosti.end(), otazka), p.otazka ? 1 : 0) << p.text;
        EXPECT_EQ(v.RadaHledani, p.rada);
        EXPECT_EQ(v.VyloucenyIndex, p.index) << p.text;
        EXPECT_EQ(v.VyloucenaDekada, p.dekada) << p.text;
        // If no search took place, the label texts below would mean nothing, so the test stops
        // here.
        ASSERT_TRUE(v.Hledano) << p.text;
        EXPECT_EQ((std::vector<std::string>{v.R1.Text, v.R2.Text, v.R3.Text, v.Celkem, v.Odchylka}), p.popisky)
            << p.text;
        // Progress goes through the second counter for every row, E12 included; the one that
        // counts single combinations stays at zero.
        EXPECT_EQ(okoli.hlaseni, 0);
        EXPECT_GE(okoli.hlaseniPodilu, 100);
        EXPECT_EQ(okoli.posledniPromile, kCelyPrubeh);
        EXPECT_EQ(okoli.posledniProcenta, "100 %");
    }
    // The loop above builds its expected question with the same function, so a wrong wording would
    // pass there. This literal text pins it down.
    EXPECT_EQ(ZpravaHodnotaVRade(Rada::E96),
              " Hodnota odporu je v řadě E96, mám přesto počítat s vyloučením této hodnot z řady E96? ");
    // The general function must give the same E12 text as the constant used in the earlier tests.
    EXPECT_EQ(ZpravaHodnotaVRade(Rada::E12), kZpravaHodnotaVRade);
}

// Ten times a typed 1, 1,5 or 2 is whole, and so is ten times a rounded
// 1.05, 1.47, 1.54 or 1.96; the three-digit series are compared at a hundred,
// so that only their own values bring the question, once.
TEST(PrikazHledani, TheQuestionInTheThreeDigitSeriesComesOnlyForTheirOwnValues) {
    struct Pripad {
        Rada rada;
        const char* text;
        int otazek;
    };
    // A question needs a value that is both in the series and held exactly. 1,05 is in E96 but has
    // no exact binary form, while 10,5 has one. 1,5 is in E96 but falls between 1.47 and 1.54 in
    // E48. 9760000 brings the question in E96 although it is above the range.
    const Pripad pripady[] = {
        {Rada::E48, "1", 1},    {Rada::E48, "1,5", 0},  {Rada::E48, "2", 0},       {Rada::E96, "1,5", 1},
        {Rada::E96, "1,05", 0}, {Rada::E96, "10,5", 1}, {Rada::E96, "9760000", 1}, {Rada::E48, "9760000", 0},
        {Rada::E24, "1,5", 1},  {Rada::E24, "1,1", 0},  {Rada::E6, "1,5", 1},      {Rada::E6, "12", 0},
    };
    for (const Pripad& p : pripady) {
        ZaznamOkoli okoli;
        // Answering No ends the command before the search, which keeps these cases quick.
        okoli.odpoved = Odpoved::Ne;
        std::string text = p.text;
        PrikazHledani(text, kVsechny, okoli, {p.rada, false});
        const std::string otazka = "info?:" + ZpravaHodnotaVRade(p.rada);
        EXPECT_EQ(std::count(okoli.udalosti.begin(), okoli.udalosti.end(), otazka), p.otazek)
            << Popis(p.rada).nazev << " " << p.text;
    }
}

TEST(PrikazHledani, RewritesFullStopsInTheTextItWasGiven) {
    ZaznamOkoli okoli;
    std::string text = "1.2.3";
    PrikazHledani(text, kVsechny, okoli);
    // The stops are replaced before the conversion is tried, so the caller sees the commas even
    // though the text is then refused.
    EXPECT_EQ(text, "1,2,3");
    EXPECT_EQ(okoli.udalosti, std::vector<std::string>{kNeniCislo});
}

TEST(PrikazHledani, OneResistorTicksSingleDecadeWhichStaysForLaterSearches) {
    ZaznamOkoli okoli;
    std::string text = "4700";
    PrikazHledani(text, kJenR3, okoli);
    ASSERT_TRUE(okoli.jednaDekada);
    // This empties the event log only. The ticked setting and the report counter carry over to the
    // second command.
    okoli.udalosti.clear();
    text = "123.45";
    const VysledekHledani v = PrikazHledani(text, kVsechny, okoli);
    // 82 parallel to 82 is 41, and 82 more makes 123. A full search would come closer, with
    // 123.4455.
    EXPECT_EQ(v.Celkem, "  123.00");  // the single-decade result
    // Both commands add to the same counter. The first one also makes 6552 reports, as the setting
    // is ticked before its search begins.
    EXPECT_EQ(okoli.hlaseni, 6552 + 6552);
}

TEST(PrikazHledani, TooLongTextAndOverflowEndTheCommandWithAnError) {
    ZaznamOkoli okoli;
    std::string dlouhy(256, '1');
    EXPECT_THROW(PrikazHledani(dlouhy, kVsechny, okoli), ChybaRozsahu);
    // The length is checked before the stops are replaced or anything else is done to the text.
    EXPECT_EQ(dlouhy, std::string(256, '1'));  // unchanged

    // One digit, the stop and 253 zeros make exactly 255 characters, the longest text accepted;
    // its value is simply 1.
    std::string presne255 = "1." + std::string(253, '0');
    EXPECT_NO_THROW(PrikazHledani(presne255, kJenR1, okoli));

    // Czech letters count as one character each.
    std::string cesky;
    // The letter takes two bytes in UTF-8, so the text has 510 bytes but 255 characters. A limit
    // on bytes would throw here.
    for (int i = 0; i < 255; ++i) cesky += "č";
    EXPECT_NO_THROW(PrikazHledani(cesky, kVsechny, okoli));

    okoli.udalosti.clear();
    // 2^127 is about 1.701e38, so the conversion still succeeds and the number fails only when it
    // is stored.
    std::string velke = "1.8e38";  // above 2^127
    EXPECT_THROW(PrikazHledani(velke, kVsechny, okoli), ChybaPreteceni);
    // Unlike the text that is too long, this one has already had its stop replaced when the error
    // comes.
    EXPECT_EQ(velke, "1,8e38");
    EXPECT_TRUE(okoli.udalosti.empty());
}

// The texts of the E12 progress positions (the rounding of exact halves is
// tested on ZaokrouhliNaCele itself: no position lands on one) and of the
// thousandths of the other searches.
TEST(PrikazHledani, PerCentTextsRunFromTheFirstReportToOneHundred) {
    // The position is taken out of 156: 13 gives 8.33, 78 gives exactly 50 and 155 gives 99.36 per
    // cent. Positions 11 and 157 lie outside the accepted range and throw.
    EXPECT_EQ(TextProcent(13), "8 %");
    EXPECT_EQ(TextProcent(78), "50 %");
    EXPECT_EQ(TextProcent(155), "99 %");
    EXPECT_EQ(TextProcent(156), "100 %");
    EXPECT_THROW(TextProcent(157), ChybaRozsahu);
    EXPECT_THROW(TextProcent(11), ChybaRozsahu);
    EXPECT_EQ(TextPodilu(0), "0 %");
    // Thousandths are cut down to whole per cents, not rounded: 9 is 0.9 per cent and still shows
    // 0.
    EXPECT_EQ(TextPodilu(9), "0 %");
    EXPECT_EQ(TextPodilu(999), "99 %");  // 100 % only at the end
    EXPECT_EQ(TextPodilu(1000), "100 %");
    EXPECT_THROW(TextPodilu(1001), ChybaRozsahu);
}

// ----- the conversion of typed text ------------------------------------------

struct PripadPrevodu {
    const char* text;
    // Empty when the text must be refused, which differs from a text that converts to zero.
    std::optional<Pracovni> hodnota;
};

TEST(PrevedNaCislo, AcceptsTheNumberFormsAndNothingElse) {
    // A lone comma counts as zero, and digits may be missing on one side of it. Spaces are allowed
    // at the ends only, and a tab is refused. A full stop is refused too, because the command
    // replaces it beforehand. Too large a number is refused, while one too small becomes zero. A
    // zero mantissa gives zero whatever its exponent, so 0,000e99999999999999999999 does not
    // overflow.
    const PripadPrevodu pripady[] = {
        {"100", 100.0L},
        {"  100  ", 100.0L},
        {"+100", 100.0L},
        {"-100", -100.0L},
        {"123,45", 123.45L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {",", 0.0L},
        {"1,23e6", 1.23e6L},
        {"1E6", 1e6L},
        {"1e+6", 1e6L},
        {"1e-3", 1e-3L},
        {",e5", 0.0L},
        {"007", 7.0L},
        {"1e5000", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.5", std::nullopt},
        {"1 000", std::nullopt},
        {"\t1", std::nullopt},
        {"1x", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e5 e", std::nullopt},
        {"1,5e-4999", 0.0L},
        {"0,000e99999999999999999999", 0.0L},
    };
    for (const auto& p : pripady) {
        const auto h = PrevedNaCislo(p.text);
        // This has to be fatal, since the comparison below reads both optionals.
        ASSERT_EQ(h.has_value(), p.hodnota.has_value()) << '"' << p.text << '"';
        if (h) {
            // The match is exact, with no tolerance: the conversion must give the same long double
            // as the compiler does for the literal.
            EXPECT_EQ(*h, *p.hodnota) << p.text;
        }
    }
}

// Any text either converts or is refused, never crashes; whatever converts
// has the number's form and the value the C library reads from it.
TEST(PrevedNaCislo, RandomTextsConvertOrFailCleanly) {
    // The first alternative needs a digit before an optional comma; the second starts with the
    // comma and lets a lone one through. An exponent must have digits.
    const std::regex tvar(R"(^ *[+-]?(\d+,?\d*|,\d*)([eE][+-]?\d+)? *$)");
    // strtold follows the current locale's decimal sign, so the reference reads under an explicit
    // C locale, where it is a point.
    locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(cLocale, static_cast<locale_t>(0));
    const std::string abeceda = " +-0123456789,eE.x\xff\x01";
    // The standard fixes this generator's output, and the plain remainders below avoid the
    // library's distributions, so the same texts appear on every platform.
    std::mt19937 nahoda(7);
    int prijato = 0;
    for (int k = 0; k < 100000; ++k) {
        std::string text;
        const int delka = static_cast<int>(nahoda() % 14);
        for (int i = 0; i < delka; ++i) {
            // Weigh digits, so that many texts are numbers.
            const auto r = nahoda() % 30;
            // Values 0 to 11 give a digit at once, and 12 to 29 pick from the 20 characters of the
            // alphabet, where 8 of the 18 are digits too. Together that makes 20 in 30, or two
            // thirds.
            text += r < 12 ? static_cast<char>('0' + r % 10) : abeceda[r % abeceda.size()];
        }
        const auto h = PrevedNaCislo(text);
        const bool maTvar = std::regex_match(text, tvar);
        if (!maTvar) {
            ASSERT_FALSE(h.has_value()) << '"' << text << '"';
            continue;
        }
        ++prijato;
        std::string zapis = text;
        std::replace(zapis.begin(), zapis.end(), ',', '.');
        const auto tecka = zapis.find('.');
        // For example "," becomes "." and then "0.", and ",e5" becomes "0.e5". The text has
        // already matched the pattern, so isdigit meets plain ASCII characters only.
        if (tecka != std::string::npos && (tecka + 1 == zapis.size() || !std::isdigit(zapis[tecka + 1])) &&
            (tecka == 0 || !std::isdigit(zapis[tecka - 1])))
            zapis.insert(tecka, "0");  // strtold wants a digit beside a lone point
        const long double ocekavano = strtold_l(zapis.c_str(), nullptr, cLocale);
        if (std::isinf(ocekavano)) {
            ASSERT_FALSE(h.has_value()) << '"' << text << '"';  // beyond the working precision
            continue;
        }
        ASSERT_TRUE(h.has_value()) << '"' << text << '"';
        // Below the smallest normal number the two conversions need not agree bit for bit; it is
        // enough that the value becomes zero when stored.
        if (std::fabs(ocekavano) < LDBL_MIN) {
            ASSERT_EQ(Real6::Uloz(*h), Real6{}) << '"' << text << '"';  // too small: zero once stored
        } else {
            ASSERT_EQ(*h, ocekavano) << '"' << text << '"';
        }
    }
    freelocale(cLocale);
    // Guards the generator: if a change to the alphabet or the weights left hardly any numbers,
    // the value checks above would pass almost unused.
    EXPECT_GT(prijato, 5000);
}

}  // namespace
}  // namespace trivalo
