// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehCli.h"
#include "Cli.h"
#include "Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace trivalo::cli {
namespace {

using trivalo::PocetZnaku;

using Json = nlohmann::ordered_json;

using test::Beh;
using test::Spust;

// Splits printed output into lines without their newlines. The newline at the end adds no empty
// last entry, so size() is the number of printed lines: "a\nb\n" gives 2 and "" gives 0. An empty
// line in the middle is kept.
std::vector<std::string> Radky(const std::string& text) {
    std::vector<std::string> radky;
    std::istringstream in(text);
    for (std::string radek; std::getline(in, radek);) radky.push_back(radek);
    return radky;
}

TEST(Cli, SearchPrintsTheResultCaptions) {
    const Beh b = Spust({"search", "1000", "--no-r3"});
    // 1000 is itself a value of the default series E12, which raises a yes-or-no question. Without
    // --answer the search goes on as if it were answered yes; --answer no ends in kZastaveno
    // instead.
    EXPECT_EQ(b.kod, kHledano);
    // R1 and R2 are in parallel and R3 is in series with them: 1800 x 2200 / 4000 = 990. A
    // resistor left out must not change the total, so R3 shows as 0 here, while R1 or R2 left out
    // shows as ∞.
    EXPECT_EQ(b.out, "R1:     1.8 k\nR2:     2.2 k\nR3: 0\ntotal:   990.00\ndeviation: -   1.00%\n");
    EXPECT_EQ(b.err,
              "information:  Hodnota odporu je v řadě E12, mám přesto počítat s vyloučením této hodnot z řady "
              "E12? \n");
}

TEST(Cli, SearchAsJson) {
    const Beh b = Spust({"search", "1000", "--no-r3", "--json"});
    EXPECT_EQ(b.kod, kHledano);
    // With --json the question travels inside the object, so standard error has to stay empty.
    EXPECT_EQ(b.err, "");
    // Fragments are looked for in the raw text, which pins the spacing and the padded captions
    // too. "deviation" is rounded for display, while "odchylka" carries the computed number with
    // all its digits; a change in the arithmetic can show there even when the caption still reads
    // 1.00%.
    for (const char* cast :
         {R"("input": "1000")", R"("type": "information")", R"("buttons": "yes-no")", R"("excluded": [)",
          R"("one_decade": false)", R"("searched": true)", R"("error": null)", R"("caption": "    1.8 k")",
          R"("decade": 4)", R"("total": "  990.00")", R"("deviation": "-   1.00%")",
          R"("odchylka": "0.0100000000000051159076974727213382720947265625")"})
        EXPECT_NE(b.out.find(cast), std::string::npos) << cast << "\n" << b.out;
}

TEST(Cli, ExitStatusTellsHowTheCommandEnded) {
    // One command line with the status it must end in and a piece of text that standard error must
    // contain. The piece is matched anywhere in the output, so the wording around it may change
    // freely.
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        const char* vErr;
    };
    // The rows keep apart a text that was understood but stopped (kZastaveno), a search that
    // failed (kChybaHledani) and a command line that could not be used (kChybaVolani). For --top,
    // both 0 and 51 are refused, while 50 is accepted in a test further down. A batch takes
    // neither a text nor options such as --series beside it, as they belong to its lines.
    const Pripad pripady[] = {
        {{"search", "100", "--answer", "no"}, kZastaveno, "information:"},
        {{"search", "abc"}, kZastaveno, "error:  Hodnota není platné reálné číslo. \n\n Správně"},
        {{"search", "--", "-100"}, kZastaveno, "warning:  Hodnota je mimo povolenou mez!!! "},
        {{"search", "100", "--no-r1", "--no-r2", "--no-r3"}, kZastaveno, "Musí být vybrán"},
        {{"search", std::string(256, '9')}, kChybaHledani, "error: Chyba kontroly rozsahu."},
        {{"search", "1e39"}, kChybaHledani, "error: Přetečení"},
        {{"search", "-100"}, kZastaveno, "warning:"},  // a negative number is no option
        {{"search", "-abc"}, kChybaVolani, "expected: -abc (a TEXT that begins with \"-\" goes after \"--\""},
        {{"search", "-x"}, kChybaVolani, "trivalo-cli search -- -x"},
        {{"search"}, kChybaVolani, "goes after \"--\""},
        {{"search", "100", "--series", "E10"}, kChybaVolani, "E10"},
        {{"search", "100", "--top", "51"}, kChybaVolani, "51"},
        {{"search", "100", "--top", "0"}, kChybaVolani, "0"},
        {{"search", "100", "--batch"}, kChybaVolani, "each line"},
        {{"search", "--batch", "--series", "E6"}, kChybaVolani, "each line"},
        {{"search", "100", "--answer", "maybe"}, kChybaVolani, "maybe"},
        {{},
         kChybaVolani,
         "a command is required: the commands are search, decode, series, network, divider, gain and board"},
        {{"serach", "100"},
         kChybaVolani,
         "unknown command 'serach': the commands are search, decode, series, network, divider, gain and board"},
    };
    for (const auto& p : pripady) {
        const Beh b = Spust(p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << b.err;
        EXPECT_NE(b.err.find(p.vErr), std::string::npos) << p.vErr << " in: " << b.err;
    }
}

TEST(Cli, SearchInAnotherSeriesWithAlternativesAndColourCodes) {
    // The decimal comma and the lower-case series name are both part of the test. The expected
    // circuit is exact: 16.9 || 16.9 = 8.45, and 8.45 + 115 = 123.45.
    const Beh b = Spust({"search", "123,45", "--series", "e48", "--top", "3", "--bands"});
    EXPECT_EQ(b.kod, kHledano) << b.err;
    const std::vector<std::string> radky = Radky(b.out);
    const std::vector<std::string> ocekavane = {
        "R1:    16.9",
        "R2:    16.9",
        "R3:     115",
        "total:   123.45",
        "deviation:    0.00%",
        "R1 bands: Hnědá Modrá Bílá Zlatá Červená",
        "R2 bands: Hnědá Modrá Bílá Zlatá Červená",
        "R3 bands: Hnědá Hnědá Zelená Černá Červená",
        " #        R1        R2        R3      total  deviation",
        " 1      16.9      16.9       115     123.45      0.00%",
    };
    // The expected list ends with alternative 1, which is the result itself; --top 3 adds two more
    // rows, checked only by their number. This has to be an ASSERT, since the next line reads ten
    // entries from begin().
    ASSERT_EQ(radky.size(), ocekavane.size() + 2) << b.out;
    EXPECT_EQ(std::vector<std::string>(radky.begin(), radky.begin() + 10), ocekavane);

    // E6 to E24 values get the four-band form too; a resistor that takes no part gets no colours.
    const Beh e24 = Spust({"search", "5000", "--series", "E24", "--no-r1", "--no-r2", "--bands"});
    EXPECT_EQ(e24.kod, kHledano);
    // Both colour codes say 5.1 k: five bands read 510 x 10, four bands read 51 x 100. The
    // multiplier band therefore differs between the two forms.
    EXPECT_EQ(Radky(e24.out),
              (std::vector<std::string>{"R1: ∞", "R2: ∞", "R3:     5.1 k", "total:     5.10 k", "deviation: +   1.96%",
                                        "R3 bands: Zelená Hnědá Černá Hnědá Zlatá",
                                        "R3 four bands: Zelená Hnědá Červená Zlatá"}));
    // The deviation is taken from the larger of the wanted and the found value: 900 / 5600 =
    // 16.07%. With 4.7 k itself excluded, 3.9 k would be off by 800 / 4700 = 17.02%, so 5.6 k wins
    // although it is farther away in ohms.
    const Beh e12 = Spust({"search", "4700", "--no-r1", "--no-r2", "--bands"});
    EXPECT_EQ(Radky(e12.out),
              (std::vector<std::string>{"R1: ∞", "R2: ∞", "R3:     5.6 k", "total:     5.60 k", "deviation: +  16.07%",
                                        "R3 bands: Zelená Modrá Černá Hnědá Stříbrná",
                                        "R3 four bands: Zelená Modrá Červená Stříbrná"}));
}

TEST(Cli, AlternativesInTheJsonStartWithTheResult) {
    const Beh b = Spust({"search", "1000", "--series", "E96", "--no-r3", "--top", "50", "--bands", "--json"});
    EXPECT_EQ(b.kod, kHledano) << b.err;
    // Being const, the object cannot gain a null entry from a lookup with []. A key that may be
    // absent is asked for with contains().
    const Json json = Json::parse(b.out);
    EXPECT_EQ(json["series"], "E96");
    EXPECT_EQ(json["excluded"], Json::parse("[1, 4]"));
    EXPECT_EQ(json["r1"]["bands"]["five"][0], Json::parse(R"({"index": 1, "name": "Hnědá"})"));
    EXPECT_FALSE(json["r1"]["bands"].contains("four"));  // no four-band form for E96
    EXPECT_FALSE(json["r3"].contains("bands"));          // R3 takes no part

    const Json& alternativy = json["alternatives"];
    // The loop below reads alternativy[0], so a wrong size must end the test here.
    ASSERT_EQ(alternativy.size(), 50U);
    for (const char* klic : {"r1", "r2", "r3", "total", "deviation", "odchylka"})
        EXPECT_EQ(alternativy[0][klic], json[klic]) << klic;
    // By deviation, each circuit once (R1 || R2 either way round).
    long double predchozi = 0;
    // Holds the R1 and R2 captions of the circuits seen so far. R3 is not in the key because
    // --no-r3 leaves it out of them all.
    std::set<std::pair<std::string, std::string>> obvody;
    for (const Json& a : alternativy) {
        // Order is checked on the full digits, since two different deviations can round to the
        // same caption. Equal deviations may follow each other, hence GE and not GT.
        const long double odchylka = std::stold(a["odchylka"].get<std::string>());
        EXPECT_GE(odchylka, predchozi);
        predchozi = odchylka;
        std::string r1 = a["r1"]["caption"], r2 = a["r2"]["caption"];
        // Puts the pair in one fixed order, so that 1.8 k || 2.2 k and 2.2 k || 1.8 k give the
        // same key and the second insert fails. Comparing the captions as text is enough, as only
        // a consistent order matters, not the size of the values.
        if (r2 < r1) std::swap(r1, r2);
        EXPECT_TRUE(obvody.insert({r1, r2}).second) << r1 << " || " << r2;
    }
}

// Each line of a batch prints the very object that the same request prints
// on the command line with --json, on one line; a bad line its own error.
TEST(Cli, BatchAnswersEveryLineAsTheCommandLineWould) {
    // Goes with the list of arguments below entry by entry, so a request added here needs its
    // counterpart there at the same place. The quotes keep "1 000" one argument, and --json on the
    // last line makes no difference to the answer.
    const std::vector<std::string> pozadavky = {
        "100 --series E96 --top 2",
        "123,45",
        "abc",
        "100 --answer no",
        "4700 --no-r1 --no-r2 --series E6 --bands",
        "-- -5",
        "\"1 000\"",
        "7 --no-r1 --one-decade --series e24 --json",
    };
    std::string vstup;
    for (const auto& p : pozadavky) vstup += p + "\n";
    // Three more lines that have no counterpart below: an unknown option, an empty line and a
    // number too large. The empty line is not skipped but answered with an error, so the answers
    // to these three stand at 8, 9 and 10.
    vstup += "--bogus\n\n1e39\n";
    const Beh b = Spust({"search", "--batch"}, vstup);
    EXPECT_EQ(b.err, "");
    EXPECT_EQ(b.kod, kChybaHledani);  // the highest status: 1e39 ends in an error
    const std::vector<std::string> radky = Radky(b.out);
    ASSERT_EQ(radky.size(), pozadavky.size() + 3);

    const std::vector<std::vector<std::string>> argumenty = {
        {"100", "--series", "E96", "--top", "2"},
        {"123,45"},
        {"abc"},
        {"100", "--answer", "no"},
        {"4700", "--no-r1", "--no-r2", "--series", "E6", "--bands"},
        {"--", "-5"},
        {"1 000"},
        {"7", "--no-r1", "--one-decade", "--series", "e24"},
    };
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        // --json goes in front of the request's own arguments: after the "--" of "-- -5" it would
        // be taken as a text and not as an option.
        std::vector<std::string> jednotlive = {"search", "--json"};
        jednotlive.insert(jednotlive.end(), argumenty[i].begin(), argumenty[i].end());
        const Beh samostatne = Spust(jednotlive);
        ASSERT_FALSE(samostatne.out.empty()) << pozadavky[i];
        // The same object, keys in the same order, printed on one line.
        EXPECT_EQ(radky[i], Json::parse(samostatne.out).dump()) << pozadavky[i];
    }
    EXPECT_EQ(radky[8], R"({"request":"--bogus","error":"The following argument was not expected: --bogus"})");
    EXPECT_NE(radky[9].find(R"("error":"TEXT is required)"), std::string::npos) << radky[9];
    EXPECT_NE(radky[10].find(R"("error":"Přetečení)"), std::string::npos) << radky[10];

    EXPECT_EQ(Spust({"search", "--batch"}, "100\n12\n").kod, kHledano);
    // No line in means no line out, not even an empty object.
    EXPECT_EQ(Spust({"search", "--batch"}, "").out, "");
}

// Help asked for on a line of a batch is a usage error of that
// line, said in words for the user; the batch goes on.
TEST(Cli, HelpInsideABatchIsAUsageErrorOfItsLine) {
    for (const char* zadost : {"--help", "-h", "100 --help"}) {
        // The valid request after the bad one shows that the batch goes on; its success does not
        // lower the status, which stays that of the usage error.
        const Beh b = Spust({"search", "--batch"}, std::string(zadost) + "\n100\n");
        EXPECT_EQ(b.kod, kChybaVolani) << zadost;
        const std::vector<std::string> radky = Radky(b.out);
        ASSERT_EQ(radky.size(), 2U) << b.out;
        const Json chyba = Json::parse(radky[0]);
        EXPECT_EQ(chyba["request"], zadost);
        const std::string text = chyba["error"];
        EXPECT_EQ(text.find("main function"), std::string::npos) << text;
        EXPECT_NE(text.find("each line of a batch is one request"), std::string::npos) << text;
        EXPECT_EQ(Json::parse(radky[1])["searched"], true);
    }
}

// The 255-character limit counts what the JSON "input" shows: each broken
// piece of UTF-8 is one replacement character there, and one character here.
TEST(Cli, TextLengthCountsCharactersAsTheJsonShowsThem) {
    // Counts independently of PocetZnaku: the JSON library replaces broken UTF-8, and then each
    // byte that is not a continuation byte (10xxxxxx) starts one character. "\xc4\x8d\x8d" becomes
    // č and one replacement character, so 2. The cast to unsigned char keeps the mask independent
    // of whether char is signed.
    const auto ukazanych = [](const std::string& text) {
        const std::string ukazany =
            Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
        return static_cast<std::size_t>(std::count_if(
            ukazany.begin(), ukazany.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
    };
    // Besides valid text, the cases cover stray continuation bytes, sequences cut short, overlong
    // forms (c0 af, e0 80 80), a surrogate (ed a0 80) and a code point above U+10FFFF (f4 90 80
    // 80).
    const std::string pripady[] = {"abc",
                                   "č",
                                   "\x80",
                                   "\xff\xff",
                                   "\xc4",
                                   "\xc4\x8d\x8d",
                                   "\xe2\x88",
                                   "\xe2\x88\x9e",
                                   "\xe0\x80\x80",
                                   "\xed\xa0\x80",
                                   "\xf0\x9f\x98\x80",
                                   "\xf4\x90\x80\x80",
                                   "\xc0\xaf",
                                   "\xf0\x9f\x98",
                                   "1\xe2\x88x"};
    for (const std::string& text : pripady) EXPECT_EQ(PocetZnaku(text), ukazanych(text)) << text;
    // The seed is fixed and the generator's sequence is set by the standard, so a failing text
    // comes up again on the next run.
    std::mt19937 nahoda(3);
    for (int k = 0; k < 20000; ++k) {
        std::string text(nahoda() % 12, ' ');
        // A third of the bytes are forced to 0x80 or above and half of the rest fall there anyway,
        // about two thirds in all. Lead and continuation bytes thus meet often enough to form
        // valid, cut and broken sequences.
        for (char& c : text) c = static_cast<char>(nahoda() % 3 == 0 ? 0x80 + nahoda() % 0x80 : nahoda() % 256);
        // The text may be invalid UTF-8, on which a plain dump() throws, so the message needs the
        // replacing handler as well.
        ASSERT_EQ(PocetZnaku(text), ukazanych(text)) << Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // 255 stray bytes are 255 characters and pass the check; one more does not.
    EXPECT_EQ(Spust({"search", std::string(255, '\x80')}).kod, kZastaveno);
    EXPECT_EQ(Spust({"search", std::string(256, '\x80')}).kod, kChybaHledani);
    EXPECT_EQ(Spust({"search", std::string(256, '\xff')}).kod, kChybaHledani);
}

// --one-decade is not given here: with only R3 left the JSON reports it as true by itself, whereas
// the search with two resistors above reports false.
TEST(Cli, OneResistorTicksSingleDecadeInTheJson) {
    const Beh b = Spust({"search", "4700", "--no-r1", "--no-r2", "--json"});
    EXPECT_EQ(b.kod, kHledano);
    EXPECT_NE(b.out.find(R"("one_decade": true)"), std::string::npos);
    EXPECT_NE(b.out.find(R"("caption": "∞")"), std::string::npos);
    EXPECT_NE(b.out.find(R"("deviation": "+  16.07%")"), std::string::npos);
}

TEST(Cli, ErrorsAreInTheJsonToo) {
    const Beh b = Spust({"search", "1e39", "--json"});
    EXPECT_EQ(b.kod, kChybaHledani);
    EXPECT_NE(b.out.find(R"("error": "Přetečení)"), std::string::npos) << b.out;
    // A failed search still prints a whole object; "searched" tells it from a finished one, and
    // the exit status is the same as without --json.
    EXPECT_NE(b.out.find(R"("searched": false)"), std::string::npos);
}

TEST(Cli, NothingOnTheCommandLineCrashesIt) {
    const std::vector<std::vector<std::string>> pripady = {
        {"search", ""},
        {"search", std::string(10000, '7')},
        {"search", std::string("\xff\xfe\x01\x80 1", 6), "--json"},
        {"search", "--json"},
        {"decode"},
        {"decode", "red"},
        {"decode", "1", "2", "3", "4", "5", "6"},
        {"decode", "", "", "", ""},
        {"decode", std::string("\xc4\x8d\xff", 3), "1", "2", "3"},
        {"series"},
        {"series", "E7"},
        {"--help"},
        {"search", "--help"},
        {"--version"},
    };
    for (const auto& argumenty : pripady) {
        const Beh b = Spust(argumenty);
        // Only the range of the status and the presence of some output are checked, so these cases
        // hold whatever the wording. The bound of 3 fits search, decode and series; the board
        // command also ends with 4.
        EXPECT_GE(b.kod, 0);
        EXPECT_LE(b.kod, 3);
        EXPECT_FALSE(b.out.empty() && b.err.empty()) << "no word at all for " << argumenty.size() << " arguments";
    }
}

TEST(Cli, DecodeTakesCzechEnglishAndIndexNames) {
    // Every row spells the same five bands: digits 2, 3, 7, multiplier 1 and tolerance 1%, hence
    // 237 ±1%. Letter case and missing accents must not matter, nor does mixing them within a row.
    const std::vector<std::vector<std::string>> zapisy = {
        {"Červená", "Oranžová", "Fialová", "Černá", "Hnědá"},   // as the command line writes them
        {"červená", "oranžová", "filalová", "černá", "hnědá"},  // violet as the decoder's hint spells it
        {"CERVENA", "Oranzova", "fialova", "cerna", "HNĚDÁ"},  {"cervena", "oranzova", "FILALOVA", "cerna", "hneda"},
        {"red", "orange", "violet", "black", "brown"},         {"2", "3", "7", "0", "1"},
    };
    for (const auto& barvy : zapisy) {
        std::vector<std::string> argumenty = {"decode"};
        argumenty.insert(argumenty.end(), barvy.begin(), barvy.end());
        const Beh b = Spust(argumenty);
        EXPECT_EQ(b.kod, kHotovo) << b.err;
        EXPECT_EQ(b.out, "value:     237\ntolerance: ±1%\nstatus: O.K.\n");
    }
}

TEST(Cli, DecodeReportsEveryDropAndNamesTheAcceptedColours) {
    const Beh json = Spust({"decode", "red", "orange", "black", "gold", "black", "--json"});
    // A colour that cannot be used where it stands is reported in "status", not by the exit
    // status: the command still finishes and gives a value. An unknown colour word, as below, is a
    // usage error.
    EXPECT_EQ(json.kod, kHotovo);
    EXPECT_NE(json.out.find(R"("value": "     23")"), std::string::npos) << json.out;  // 230 x 0.1
    EXPECT_NE(json.out.find(R"("status": "Tuto barvu nelze použít")"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(R"("colour": "Zlatá")"), std::string::npos);

    const Beh neznama = Spust({"decode", "red", "pink", "black", "black"});
    EXPECT_EQ(neznama.kod, kChybaVolani);
    EXPECT_NE(neznama.err.find("pink"), std::string::npos);
    EXPECT_NE(neznama.err.find("Stříbrná (stribrna, silver)"), std::string::npos) << neznama.err;
}

// Violet is "Fialová" in everything the command line writes: the bands of a
// search, as text and as JSON, a decoding and the list of accepted colours.
TEST(Cli, VioletIsFialovaWhereverTheCommandLineNamesIt) {
    // 48 is no E12 value and 47 is the nearest, which puts violet in second place. Five bands read
    // 470 x 0.1 and four bands 47 x 1.
    const Beh text = Spust({"search", "48", "--no-r1", "--no-r2", "--bands"});
    EXPECT_EQ(text.kod, kHledano) << text.err;
    const std::vector<std::string> radky = Radky(text.out);
    ASSERT_EQ(radky.size(), 7U) << text.out;
    EXPECT_EQ(radky[5], "R3 bands: Žlutá Fialová Černá Zlatá Stříbrná");
    EXPECT_EQ(radky[6], "R3 four bands: Žlutá Fialová Černá Stříbrná");

    const Beh json = Spust({"search", "48", "--no-r1", "--no-r2", "--bands", "--json"});
    EXPECT_EQ(json.kod, kHledano) << json.err;
    EXPECT_EQ(Json::parse(json.out)["r3"]["bands"]["five"][1], Json::parse(R"({"index": 7, "name": "Fialová"})"));

    // Violet is given by its index, so the name in the answer must come from the program and not
    // from the input.
    const Beh dekodovani = Spust({"decode", "yellow", "7", "black", "brown", "--json"});
    EXPECT_EQ(Json::parse(dekodovani.out)["drops"][1]["colour"], "Fialová");

    // "pink" is there to bring up the list of accepted colours; "violet" itself is valid.
    const Beh neznama = Spust({"decode", "pink", "violet", "black", "black"});
    EXPECT_NE(neznama.err.find("7: Fialová (fialova, violet)"), std::string::npos) << neznama.err;
    // "Filal" begins the other spelling, which decode accepts as input but must not write back.
    // Both streams of all four runs are searched for it.
    for (const Beh* b : {&text, &json, &dekodovani, &neznama}) {
        EXPECT_EQ(b->out.find("Filal"), std::string::npos) << b->out;
        EXPECT_EQ(b->err.find("Filal"), std::string::npos) << b->err;
    }
}

TEST(Cli, VersionIsTheBuildsVersion) {
    const Beh b = Spust({"--version"});
    EXPECT_EQ(b.kod, kHotovo);
    // The macro has to be a string literal, as it is joined with the newline at compile time.
    EXPECT_EQ(b.out, TRIVALO_VERZE "\n");  // the project's version, as the build gives it
}

TEST(Cli, SeriesPrintsTheGridRows) {
    EXPECT_EQ(Spust({"series", "E12"}).out, "1.0  1.2  1.5  1.8  2.2  2.7\n3.3  3.9  4.7  5.6  6.8  8.2\n");
    const Beh e96 = Spust({"series", "e96"});
    EXPECT_EQ(e96.kod, kHotovo);
    // Six values of three digits, five gaps of two spaces and the newline make 18 + 10 + 1 = 29
    // characters, exactly the first row.
    EXPECT_EQ(e96.out.substr(0, 29), "100  102  105  107  110  113\n");
    // 96 values at six to a row give 16 rows, the last one ended by a newline too.
    EXPECT_EQ(std::count(e96.out.begin(), e96.out.end(), '\n'), 16);
}

}  // namespace
}  // namespace trivalo::cli
