// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeznamDilu.h"

#include "Zasoba.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace trivalo {
namespace {

// Parts lists exported as separated text are read into a stock, starting from the smallest pieces:
// the header line, the splitting of a row into fields, and the value and tolerance found in a
// part's description. Later tests run whole lists, where rows are merged by value, skipped with a
// reason or refused as wrong. CtiZasobuVcetneChyb, called through Precti, collects all three
// kinds, while CtiZasobu throws ChybaZasoby at the first wrong row. A text without a recognised
// header is read as an ordinary stock, so the header test decides which path the remaining lines
// take.
PrectenaZasoba Precti(const std::string& text) {
    std::istringstream in(text);
    return CtiZasobuVcetneChyb(in);
}

// A missing value becomes "none", so the tables can hold plain strings for both outcomes.
std::string Kod(const std::optional<Hodnota>& h) { return h ? KodHodnoty(*h) : "none"; }

// Comparing the whole-number dilu avoids rounding: 0,5% is exactly 500000, and a missing tolerance
// stays distinct from zero.
std::optional<std::int64_t> Dilu(const std::optional<Tolerance>& t) {
    return t ? std::optional<std::int64_t>(t->dilu) : std::nullopt;
}

TEST(SeznamDilu, HeaderNamesTheColumnsWhateverItsSeparator) {
    // Columns are counted from 0, and an empty optional means that the header has no such column.
    struct Pripad {
        const char* radek;
        char oddelovac;
        std::size_t hodnota;
        std::optional<std::size_t> pocet, cislo, tolerance;
    };
    // A separator is chosen by whether it splits off a value column, not by how often it occurs.
    // In the last row commas would leave "Value;Qty" as one field, so the semicolon wins; the
    // second field is then "Qty,x,y", which names no count column.
    const Pripad pripady[] = {
        {"Value,Quantity,LCSC Part #", ',', 0, 1, 2, {}},
        {"Designator;Comment;Footprint;Qty", ';', 1, 3, {}, {}},
        {"Comment\tValue\tStock\tMPN\tTol", '\t', 1, 2, 3, 4},  // Value before Comment
        {"  VALUE , qty ,part NUMBER", ',', 0, 1, 2, {}},
        {"Description,Resistance,Count,Tolerance", ',', 1, 2, {}, 3},
        {"Hodnota;Po\u010Det;\u010C\u00EDslo d\u00EDlu", ';', 0, 1, 2, {}},
        {"HODNOTA;PO\u010CET;\u010C\u00CDSLO D\u00CDLU", ';', 0, 1, 2, {}},
        {"hodnota,mnozstvi,cislo dilu", ',', 0, 1, 2, {}},
        {"\"Value\",\"Pieces\",\"Part, maker's\"", ',', 0, 1, {}, {}},
        {"Id,Value,LCSC,MPN", ',', 1, {}, 2, {}},  // the part column: LCSC before MPN
        // Two commas and a semicolon: the commas split no value column off.
        {"Value;Qty,x,y", ';', 0, {}, {}, {}},
    };
    for (const Pripad& p : pripady) {
        const auto h = HlavickaSeznamuDilu(p.radek);
        ASSERT_TRUE(h) << p.radek;
        EXPECT_EQ(h->oddelovac, p.oddelovac) << p.radek;
        EXPECT_EQ(h->hodnota, p.hodnota) << p.radek;
        EXPECT_EQ(h->pocet, p.pocet) << p.radek;
        EXPECT_EQ(h->cisloDilu, p.cislo) << p.radek;
        EXPECT_EQ(h->tolerance, p.tolerance) << p.radek;
    }
}

// Headers without a value column, and every line of an ordinary stock.
TEST(SeznamDilu, OtherLinesAreNoHeader) {
    // Column names must match whole fields, so "Values" and "Value x" do not count, and one column
    // alone, even "Value", makes no header. A quoted "Value,Qty" is a single field for the same
    // reason.
    for (const char* radek : {"Value", "Name,Footprint,Qty", "Part,Values", "Value x,Qty", "\"Value,Qty\"", "",
                              "4k7, 10", "4k7,10,1%", "4k7 10 1%", "# Value, Qty", "4k7 3 # value;count", "10k\t2",
                              "0R47 x4", "2M2 ohm 1", "\u00D7 3", "1k;2k2;4k7"})
        EXPECT_FALSE(HlavickaSeznamuDilu(radek)) << radek;
}

TEST(SeznamDilu, FieldsAsRfc4180QuotesThem) {
    using Pole = std::vector<std::string>;
    struct Pripad {
        const char* radek;
        char oddelovac;
        std::optional<Pole> pole;
    };
    // A quote has meaning only at the start of a field, so the inch mark in 12" ruler is kept. A
    // separator at the end adds an empty last field. In the last case the doubled quote is an
    // escaped one, which leaves the field still open.
    const Pripad pripady[] = {
        {"a,b,c", ',', Pole{"a", "b", "c"}},
        {"\"4,7 k\",3", ',', Pole{"4,7 k", "3"}},
        {"\"say \"\"hi\"\"\",x", ',', Pole{"say \"hi\"", "x"}},
        {"  \"a\" ,  b  ", ',', Pole{"a", "b"}},
        {"\" a \"", ',', Pole{" a "}},  // the quoted spaces stay
        {"a,,", ',', Pole{"a", "", ""}},
        {"", ',', Pole{""}},
        {"\"\"", ',', Pole{""}},
        {"12\" ruler,3", ',', Pole{"12\" ruler", "3"}},
        {"a\t\"b\tc\"\t", '\t', Pole{"a", "b\tc", ""}},
        {"a;\"b;c\";d,e", ';', Pole{"a", "b;c", "d,e"}},
        {"\"open,3", ',', std::nullopt},
        {"\"a\"b,3", ',', std::nullopt},
        {"x,\"a\"\"", ',', std::nullopt},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(PoleRadku(p.radek, p.oddelovac), p.pole) << p.radek;
}

TEST(SeznamDilu, ValueAndToleranceFromThePartsText) {
    struct Pripad {
        const char* text;
        const char* hodnota;  // KodHodnoty, or "none"
        std::optional<std::int64_t> tolerance;
        DuvodPreskoceni duvod = DuvodPreskoceni::NeniOdpor;
    };
    const std::int64_t procento = ToleranceProcent(1).dilu;
    const Pripad pripady[] = {
        {"10k\u03A9 \u00B11% 100mW", "10k", procento},
        {"4.7k", "4k7", {}},
        {"4,7 k\u03A9", "4k7", {}},
        {"100R", "100R", {}},
        {"0R47", "0R47", {}},
        {"RES 10K OHM 1% 0603", "10k", procento},
        {"1M\u03A9", "1M", {}},
        {"1M\u2126 1%", "1M", procento},
        {"470", "470R", {}},
        {"470 \u00B11%", "470R", procento},
        {"2k2 1 %", "2k2", procento},
        {"\u00B1 5% 330R", "330R", ToleranceProcent(5).dilu},
        {"10k\u03A9\u00B11%", "10k", procento},
        {"4k7/0603", "4k7", {}},
        {"4k7/1%", "4k7", procento},
        {"100mW 0603 22k", "22k", {}},
        {"1/4W 2.2 k 5%", "2k2", ToleranceProcent(5).dilu},
        {"0603 1k5", "1k5", {}},
        {"R47 1%", "0R47", procento},
        {"10KOHM", "10k", {}},
        {"470 ohms", "470R", {}},
        {"2M2, 0,5%", "2M2", 500'000},
        {"10k 1% 2%", "10k", procento},
        {"5G", "5G", {}},  // read; the range is the row's matter
        {"100nF", "none", {}},
        {"100nF 50V X7R 0603", "none", {}},
        {"LED red", "none", {}},
        {"BAT54", "none", {}},
        {"1kV 100nF", "none", {}},
        {"1.5kV", "none", {}},
        {"CAP 100 16V", "none", {}},
        {"M3 screw", "none", {}},
        {"1/4W", "none", {}},
        {"0R", "none", {}, DuvodPreskoceni::Nula},
        {"0 \u03A9", "none", {}, DuvodPreskoceni::Nula},
        {"1.0000000000000000001k", "none", {}, DuvodPreskoceni::MocCislic},
    };
    for (const Pripad& p : pripady) {
        const HodnotaDilu d = CtiHodnotuDilu(p.text);
        EXPECT_EQ(Kod(d.hodnota), p.hodnota) << p.text;
        EXPECT_EQ(Dilu(d.tolerance), p.tolerance) << p.text;
        // The reason is compared only when no value was found; for the other rows the table holds
        // just its default.
        if (!d.hodnota) {
            EXPECT_EQ(d.duvod, p.duvod) << p.text;
        }
        // Nothing in the table has a malformed percentage, so this must stay empty even for parts
        // that are not resistors.
        EXPECT_EQ(d.spatnaTolerance, "") << p.text;
    }
    // A word ending in "%" that is no tolerance is named, whatever else is read.
    EXPECT_EQ(CtiHodnotuDilu("10k 150%").spatnaTolerance, "150%");
    EXPECT_EQ(CtiHodnotuDilu("10k 1% x%").spatnaTolerance, "x%");
}

// Rows merged by value (counts added, the widest tolerance, the first part
// number), rows left out with their reasons, and the rows that are wrong.
TEST(SeznamDilu, RowsMergedSkippedAndRefused) {
    const PrectenaZasoba p = Precti(
        "\xEF\xBB\xBFValue;Qty;MPN;Tolerance\r\n"
        "4k7 1%;10;RC0603-4K7;\r\n"
        "4,7k;5;;\r\n"
        "10k;;;0,5\r\n"
        "10k 5%;3;RC-10K;1%\r\n"  // the column's tolerance wins
        "\r\n"
        " ; ; ;\r\n"
        "100nF;4;C1;\r\n"
        ";7;X;\r\n"
        "0R;1;;\r\n"
        "2G2;1;;\r\n"
        "1k;0;;\r\n"
        "1k;1 000;;\r\n"
        "1k;-1;;\r\n"
        "1k;99999999999;;\r\n"
        "1k;2;;abc\r\n"
        "1k 150%;2;;\r\n"
        "\"1k;2;;\r\n"
        "\"2k2 (\"\"metal\"\")\";\"3\";\"A;B\"\r\n");
    EXPECT_TRUE(p.seznamDilu);

    struct Polozka {
        const char* hodnota;
        long pocet;
        std::optional<std::int64_t> tolerance;
        bool bezTolerance;
        const char* cislo;
    };
    // The result is ordered by value, so 2k2 comes first although it is the last row. For 4k7 the
    // counts give 10 + 5 = 15, and bezTolerance is set because its second row states none. For 10k
    // an empty count means kNeomezene, which the 3 pieces of the other row do not change; the
    // wider of 0,5 and 1 is kept, and the part number comes from the second row because the first
    // has none.
    const Polozka polozky[] = {
        {"2k2", 3, {}, true, "A;B"},
        {"4k7", 15, ToleranceProcent(1).dilu, true, "RC0603-4K7"},
        {"10k", kNeomezene, ToleranceProcent(1).dilu, false, "RC-10K"},
    };
    ASSERT_EQ(p.polozky.size(), std::size(polozky));
    for (std::size_t i = 0; i < std::size(polozky); ++i) {
        const PolozkaZasoby& z = p.polozky[i];
        EXPECT_EQ(KodHodnoty(z.hodnota), polozky[i].hodnota);
        EXPECT_EQ(z.pocet, polozky[i].pocet) << polozky[i].hodnota;
        EXPECT_EQ(Dilu(z.tolerance), polozky[i].tolerance) << polozky[i].hodnota;
        EXPECT_EQ(z.bezTolerance, polozky[i].bezTolerance) << polozky[i].hodnota;
        EXPECT_EQ(z.cisloDilu, polozky[i].cislo) << polozky[i].hodnota;
    }

    struct Preskoceny {
        long radek;
        const char* text;
        DuvodPreskoceni duvod;
        const char* popis;
    };
    // A skipped row is reported with its value cell, not the whole line. The 1k row with a count
    // of 0 is skipped instead of merged, which is why no 1k appears among the items.
    const Preskoceny preskocene[] = {
        {8, "100nF", DuvodPreskoceni::NeniOdpor, "not a resistance"},
        {9, "", DuvodPreskoceni::BezHodnoty, "no value"},
        {10, "0R", DuvodPreskoceni::Nula, "zero ohms (a jumper)"},
        {11, "2G2", DuvodPreskoceni::MimoRozsah, "outside the values a search takes, 0R1 to 1G"},
        {12, "1k", DuvodPreskoceni::BezKusu, "no pieces"},
    };
    ASSERT_EQ(p.preskocene.size(), std::size(preskocene));
    for (std::size_t i = 0; i < std::size(preskocene); ++i) {
        EXPECT_EQ(p.preskocene[i].radek, preskocene[i].radek);
        EXPECT_EQ(p.preskocene[i].text, preskocene[i].text);
        EXPECT_EQ(p.preskocene[i].duvod, preskocene[i].duvod) << preskocene[i].radek;
        EXPECT_EQ(p.preskocene[i].popis, preskocene[i].popis);
    }

    struct Vadny {
        long radek;
        const char* text;
        VadaRadkuZasoby vada;
    };
    // The text is the part at fault: the count, the tolerance or the single word 150% out of the
    // value cell. Only the unclosed quote gives the whole line, as that line cannot be divided
    // into fields.
    const Vadny vadne[] = {
        {13, "1 000", VadaRadkuZasoby::SpatnyPocet},      {14, "-1", VadaRadkuZasoby::SpatnyPocet},
        {15, "99999999999", VadaRadkuZasoby::VelkyPocet}, {16, "abc", VadaRadkuZasoby::SpatnaTolerance},
        {17, "150%", VadaRadkuZasoby::SpatnaTolerance},   {18, "\"1k;2;;", VadaRadkuZasoby::Uvozovky},
    };
    // The lengths must match before the loop and the later look at vadne[5], or both could read
    // past the end.
    ASSERT_EQ(p.vadne.size(), std::size(vadne));
    for (std::size_t i = 0; i < std::size(vadne); ++i) {
        EXPECT_EQ(p.vadne[i].radek, vadne[i].radek);
        EXPECT_EQ(p.vadne[i].text, vadne[i].text) << vadne[i].radek;
        EXPECT_EQ(p.vadne[i].vada, vadne[i].vada) << vadne[i].radek;
    }
    EXPECT_EQ(p.vadne[5].duvod,
              "a quoted field does not end on its line, or something else than a separator follows its closing quote");

    // The file reader stops at the first wrong row.
    std::istringstream in("Value,Qty\n4k7,1\nLED,2\n1k,1 000\n");
    try {
        CtiZasobu(in, "parts.csv");
        // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE();
    } catch (const ChybaZasoby& e) {
        EXPECT_EQ(e.Radek(), 4);
        EXPECT_EQ(std::string(e.what()),
                  "parts.csv:4: \"1 000\": the quantity must be a whole number from 0 to 1000000000, without spaces "
                  "or separators");
    }
}

// The skipped rows come out of the file reader when asked for; a list of
// nothing but other parts is an empty stock, named by its first row.
TEST(SeznamDilu, TheFileReaderGivesTheSkippedRows) {
    std::istringstream in("Value\tQty\n10k\t2\nLED red\t1\n");
    // The list starts with an old entry to show that the reader replaces its contents: one row,
    // number 3, is left afterwards.
    std::vector<PreskocenyRadek> preskocene{{9, "old", DuvodPreskoceni::Nula, "old"}};
    const auto zasoba = CtiZasobu(in, "parts.tsv", preskocene);
    ASSERT_EQ(zasoba.size(), 1U);
    EXPECT_EQ(zasoba[0].pocet, 2);
    ASSERT_EQ(preskocene.size(), 1U);
    EXPECT_EQ(preskocene[0].radek, 3);
    EXPECT_EQ(preskocene[0].text, "LED red");

    struct Pripad {
        const char* text;
        const char* zprava;
    };
    // Blank lines are not counted as skipped, so the first list has 2 rows. A row without a value
    // is named by its number alone, with no quoted text. A header with no rows gets the message of
    // an empty stock, since nothing was skipped.
    const Pripad pripady[] = {
        {"Value,Qty\n100nF,4\n\n1N4148,2\n",
         "parts.csv: the parts list holds no resistor: 2 rows skipped, the first, row 2, \"100nF\": not a "
         "resistance"},
        {"Value,Qty\n,4\n", "parts.csv: the parts list holds no resistor: 1 row skipped, the first, row 2, no value"},
        {"Value,Qty\n", "parts.csv: the stock holds no value"},
        // No value column: an ordinary stock, refused at its first line.
        {"Name,Qty\n4k7,3\n", "parts.csv:1: \"Name,Qty\": \"Name,Qty\" is not a resistance"},
        {"Value\n4k7\n", "parts.csv:1: \"Value\": \"Value\" is not a resistance"},
    };
    for (const Pripad& p : pripady) {
        std::istringstream soubor(p.text);
        try {
            CtiZasobu(soubor, "parts.csv");
            ADD_FAILURE() << p.text;
        } catch (const ChybaZasoby& e) {
            // Only the beginning is compared, so a message may go on after the words given here.
            EXPECT_TRUE(std::string(e.what()).starts_with(p.zprava)) << e.what();
        }
    }
}

// An ordinary stock reads as it did, whatever its first line: a comment
// that names the columns, or commas.
TEST(SeznamDilu, OrdinaryStocksStayOrdinary) {
    const PrectenaZasoba p = Precti("\n# Value, Qty, LCSC Part #\n4k7 3 1%\n10k\n");
    EXPECT_FALSE(p.seznamDilu);
    EXPECT_TRUE(p.vadne.empty());
    EXPECT_TRUE(p.preskocene.empty());
    ASSERT_EQ(p.polozky.size(), 2U);
    EXPECT_EQ(p.polozky[0].pocet, 3);
    EXPECT_EQ(p.polozky[0].cisloDilu, "");

    // The comma makes this line neither a header nor a good stock line, so it is listed as wrong
    // instead of being taken for a parts list.
    const PrectenaZasoba c = Precti("4k7, 10\n");
    EXPECT_FALSE(c.seznamDilu);
    ASSERT_EQ(c.vadne.size(), 1U);
    EXPECT_EQ(c.vadne[0].radek, 1);
}

TEST(SeznamDilu, TheSampleListReadsWhole) {
    // The directory macro is a string literal joined to the file name by the compiler. Binary mode
    // passes the line ends on unchanged, so the reader has to deal with them itself.
    std::ifstream soubor(TRIVALO_DOCS "/dily.csv", std::ios::binary);
    ASSERT_TRUE(soubor);
    std::vector<PreskocenyRadek> preskocene;
    const auto zasoba = CtiZasobu(soubor, "dily.csv", preskocene);
    // A fatal check, because front() and back() below need a stock that is not empty.
    ASSERT_EQ(zasoba.size(), 34U);
    EXPECT_EQ(KodHodnoty(zasoba.front().hodnota), "10R");
    EXPECT_EQ(KodHodnoty(zasoba.back().hodnota), "1M");
    for (const PolozkaZasoby& p : zasoba) {
        EXPECT_EQ(Dilu(p.tolerance), ToleranceProcent(1).dilu) << KodHodnoty(p.hodnota);
        // Together with the line above: each row merged into a value stated a tolerance, and the
        // widest was 1%.
        EXPECT_FALSE(p.bezTolerance) << KodHodnoty(p.hodnota);
        EXPECT_TRUE(p.cisloDilu.starts_with("C1000")) << KodHodnoty(p.hodnota);
    }
    // The item is returned as a copy. An unknown code records a failure and gives an empty item,
    // so the remaining checks still run.
    const auto najdi = [&](const char* kod) {
        for (const PolozkaZasoby& p : zasoba)
            if (KodHodnoty(p.hodnota) == kod) return p;
        ADD_FAILURE() << kod;
        return PolozkaZasoby{};
    };
    EXPECT_EQ(najdi("1k5").pocet, 100);
    EXPECT_EQ(najdi("4k7").pocet, 250);  // two reels
    EXPECT_EQ(najdi("4k7").cisloDilu, "C100018");
    EXPECT_EQ(najdi("10k").pocet, kNeomezene);  // a drawer of them besides the reel
    EXPECT_EQ(najdi("10k").cisloDilu, "C100021");

    // Pairs of a line number and a reason, in the order of the list: one part with no pieces, one
    // jumper and four parts that are no resistors.
    const std::vector<std::pair<long, DuvodPreskoceni>> ocekavane{
        {18, DuvodPreskoceni::BezKusu},   {39, DuvodPreskoceni::Nula},      {40, DuvodPreskoceni::NeniOdpor},
        {41, DuvodPreskoceni::NeniOdpor}, {42, DuvodPreskoceni::NeniOdpor}, {43, DuvodPreskoceni::NeniOdpor},
    };
    ASSERT_EQ(preskocene.size(), ocekavane.size());
    for (std::size_t i = 0; i < ocekavane.size(); ++i) {
        EXPECT_EQ(preskocene[i].radek, ocekavane[i].first);
        EXPECT_EQ(preskocene[i].duvod, ocekavane[i].second) << preskocene[i].radek;
    }
}

}  // namespace
}  // namespace trivalo
