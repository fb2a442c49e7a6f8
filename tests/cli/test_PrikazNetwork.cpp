// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehCli.h"
#include "Cli.h"
#include "VystupMezi.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace trivalo::cli {
namespace {

using Json = nlohmann::ordered_json;

using test::Beh;
using test::DalekoZaTeckou;
using test::OcekavejDesetinne;
using test::SouborZasoby;
using test::Spust;
using test::Zlomek;

// The lines write their counts in different ways: a bare number, "x2", "×1", none at all, and one
// followed by a comment. They hold five values, which is the number the table's heading must show.
const char* kSuplik =
    "# the drawer\n"
    "4k7 3\n"
    "10k x2\n"
    "22k \u00D71\n"
    "1k\n"
    "470R 2  # two left\n";

TEST(PrikazSit, TextTableOfAStock) {
    const SouborZasoby zasoba(kSuplik);
    const Beh b = Spust({"network", "15k", "--stock", zasoba.Cesta(), "--resistors", "3", "--top", "3"});
    EXPECT_EQ(b.kod, kSitNalezena);
    EXPECT_EQ(b.err, "");
    // The deviations are relative to the request: 470 + 4700 + 10000 = 15170 is 170 / 15000 =
    // 1.1333 % above it. The ranges apply ±5 % to the circuit's own total, so 15.17 kΩ runs from
    // 14.412 to 15.929. The best single value is 10k, 5 kΩ away, as 22k is 7 kΩ away. The ranked
    // list goes by deviation and not by the number of resistors.
    EXPECT_EQ(b.out,
              "15k = 15.0000 k\u03A9; stock " + zasoba.Cesta() +
                  " from 0R1 to 1G (5 values), up to 3 resistors; parts at \u00B15 %\n"
                  "best of each size:\n"
                  "  1:  10k               10.0000 k\u03A9  -33.3333 %  -333333.333 ppm  9.5000\u201310.500 k\u03A9\n"
                  "  2:  4k7 + 10k         14.7000 k\u03A9   -2.0000 %   -20000.000 ppm  13.965\u201315.435 k\u03A9\n"
                  "  3:  470R + 4k7 + 10k  15.1700 k\u03A9   +1.1333 %   +11333.333 ppm  14.412\u201315.929 k\u03A9\n"
                  "best 3:\n"
                  "  #1  470R + 4k7 + 10k  15.1700 k\u03A9   +1.1333 %   +11333.333 ppm  14.412\u201315.929 k\u03A9"
                  "  3 resistors\n"
                  "  #2  4k7 + 10k         14.7000 k\u03A9   -2.0000 %   -20000.000 ppm  13.965\u201315.435 k\u03A9"
                  "  2 resistors\n"
                  "  #3  1k + 4k7 + 10k    15.7000 k\u03A9   +4.6667 %   +46666.667 ppm  14.915\u201316.485 k\u03A9"
                  "  3 resistors\n");
}

TEST(PrikazSit, AsciiAndBands) {
    // Two 10k in parallel make 5k exactly, so the row shows a zero deviation without a sign. The
    // range uses the 10 % that belongs to E12, as no --tolerance is given.
    const Beh b = Spust({"network", "5k", "--series", "E12", "--resistors", "2", "--top", "1", "--ascii", "--bands"});
    EXPECT_EQ(b.kod, kSitNalezena);
    EXPECT_NE(b.out.find("  #1  10k || 10k  5.00000 kohm        0 %           0 ppm  4.5000-5.5000 kohm  2 resistors\n"
                         "        10k: Hnědá Černá Oranžová Stříbrná\n"),
              std::string::npos)
        << b.out;
    // The parallel sign, the ohm and the plus-minus sign all have a plain spelling under --ascii:
    // "||", "kohm" and "+-".
    EXPECT_EQ(b.out.find("\u2016"), std::string::npos);
    EXPECT_NE(b.out.find("parts at +-10 %"), std::string::npos) << b.out;
}

TEST(PrikazSit, JsonObjectsWithExactFractions) {
    const Beh b = Spust({"network", "4k7 + 1", "--series", "E24", "--min", "1k", "--max", "100k", "--exclude", "4k7",
                         "--resistors", "2", "--top", "2", "--bands", "--json"});
    // "4k7 + 1" is not a value: a usage error, in the object.
    EXPECT_EQ(b.kod, kChybaVolani);
    // With --json a usage error is still a JSON object on standard output, so a reader parses the
    // same stream whether the request worked or not.
    EXPECT_NE(Json::parse(b.out)["error"].get<std::string>().find("\"4k7 + 1\" is not a resistance"),
              std::string::npos);

    const Beh c = Spust({"network", "4k7", "--series", "E24", "--min", "1k", "--max", "100k", "--exclude", "4k7",
                         "--resistors", "2", "--top", "2", "--bands", "--json"});
    ASSERT_EQ(c.kod, kSitNalezena) << c.err;
    const Json j = Json::parse(c.out);
    EXPECT_EQ(j["request"], "4k7");
    EXPECT_EQ(j["target"], "4700");
    EXPECT_EQ(j["series"], "E24");
    EXPECT_EQ(j["min"], "1000");
    EXPECT_EQ(j["max"], "100000");
    EXPECT_EQ(j["excluded"], Json::array({"4700"}));
    // E24 from 1k to 100k has two decades of 24 values and the 100k at the end, 49 in all; leaving
    // out 4k7 makes 48.
    EXPECT_EQ(j["value_count"], 48);
    EXPECT_EQ(j["resistors"], 2);
    EXPECT_EQ(j["top"], 2);
    EXPECT_EQ(j["warnings"], Json::array());
    EXPECT_TRUE(j["error"].is_null());
    // 4k7 left out: 4k3 and 5k1 are 400 off, the one below first.
    const Json& s = j["best_by_size"]["1"];
    EXPECT_EQ(s["formula"], "4k3");
    EXPECT_EQ(s["resistors"], 1);
    // A single resistor's shape is the bare value. A combination is an object with "series" or
    // "parallel" as its key, as the checks below show.
    EXPECT_EQ(s["shape"], "4300");
    EXPECT_EQ(s["values"], Json::array({"4300"}));
    EXPECT_EQ(s["total"], "4300");
    EXPECT_EQ(s["deviation"], "-400");
    EXPECT_EQ(s["total_decimal"], 4300.0);
    // -400 / 4700 · 10^6. The exact field above holds the plain difference in ohms, and this one
    // is relative to the request.
    EXPECT_EQ(s["deviation_ppm"], -85106.382978723399);
    // One entry for each resistor of the circuit. The four bands read 4, 3 and two zeros, which is
    // 4300, followed by gold for 5 %.
    EXPECT_EQ(s["bands"], Json::parse(R"([{"four": [{"index": 4, "name": "Žlutá"}, {"index": 3, "name": "Oranžová"},
                                          {"index": 2, "name": "Červená"}, {"index": 10, "name": "Zlatá"}]}])"));
    const Json& d = j["best_by_size"]["2"];
    // 1100 + 3600 meets 4700 exactly, so the best circuit of two is also the best of all, and both
    // places must hold the same object.
    EXPECT_EQ(d, j["best"][0]);
    EXPECT_EQ(d["formula"], "1k1 + 3k6");
    EXPECT_EQ(d["shape"], Json::parse(R"({"series": ["1100", "3600"]})"));
    EXPECT_EQ(d["deviation"], "0");

    // A total that is no whole number.
    const Beh p = Spust({"network", "687R5", "--series", "E3", "--resistors", "2", "--top", "1", "--json"});
    const Json pj = Json::parse(p.out);
    const Json& q = pj["best"][0];
    EXPECT_EQ(q["formula"], "1k ‖ 2k2");
    EXPECT_EQ(q["shape"], Json::parse(R"({"parallel": ["1000", "2200"]})"));
    EXPECT_EQ(q["values"], Json::parse(R"(["1000", "2200"])"));
    EXPECT_EQ(q["total"], "1375/2");
    EXPECT_EQ(q["deviation"], "0");
    EXPECT_EQ(q["total_decimal"], 687.5);
    EXPECT_EQ(q["deviation_ppm"], 0.0);
    EXPECT_FALSE(q.contains("bands"));
    // The parallel pair is only second here: 220R + 470R = 690 is 10 below 700, while 687.5 is
    // 12.5 below.
    const Beh r = Spust({"network", "700", "--series", "E3", "--resistors", "2", "--top", "3", "--json"});
    EXPECT_EQ(Json::parse(r.out)["best"][1]["deviation"], "-25/2");  // 1k ‖ 2k2 again
}

TEST(PrikazSit, ExitStatusesAndMessages) {
    const SouborZasoby zlaZasoba("4k7\n\n10k 2\n4x7\n");
    const SouborZasoby jedna("4k7 1\n");
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        std::string vErr;
    };
    // The text is a fragment of the message and the status tells two kinds of failure apart: a
    // request that cannot be read, and one that leaves no value to combine. E3 has nothing between
    // 4.7 and 10, so 5 to 9 is empty; excluding the only value of a stock has the same result.
    // /dev/zero never ends and has no newline, so it is the limit on a line's length that stops
    // the reading.
    const Pripad pripady[] = {
        {{"network", "4x7"},
         kChybaVolani,
         "network: REQUEST: \"4x7\" is not a resistance: write it as 4k7, 4K7, 4,7k, 4.7 k, 4700"},
        {{"network", "0"}, kChybaVolani, "a resistance must be above zero"},
        {{"network"}, kChybaVolani, "REQUEST is required"},
        {{"network", "1k", "--resistors", "5"}, kChybaVolani, "--resistors"},
        {{"network", "1k", "--top", "101"}, kChybaVolani, "--top"},
        {{"network", "1k", "--series", "E5"}, kChybaVolani, "--series"},
        {{"network", "1k", "--min", "10k", "--max", "1k"}, kChybaVolani, "network: --min 10k is above --max 1k"},
        {{"network", "1k", "--min", "0R01"},
         kChybaVolani,
         "--min 0R01 is outside the values a search takes, 0R1 to 1G"},
        {{"network", "1k", "--max", "2G"}, kChybaVolani, "--max 2G is outside"},
        {{"network", "1k", "--exclude", "4,7,1"}, kChybaVolani, "--exclude: \"4,7,1\" is not a resistance"},
        {{"network", "1k", "--series", "E3", "--min", "5", "--max", "9"},
         kSitBezHodnot,
         "network: no value to combine: E3 from 5R to 9R leaves none"},
        {{"network", "1k", "--stock", jedna.Cesta(), "--exclude", "4k7"}, kSitBezHodnot, "leaves none"},
        {{"network", "1k", "--stock", "/nonexistent/drawer"},
         kChybaVolani,
         "--stock: cannot open \"/nonexistent/drawer\""},
        {{"network", "1k", "--stock", zlaZasoba.Cesta()}, kChybaVolani, zlaZasoba.Cesta() + ":4: \"4x7\": "},
        {{"network", "1k", "--stock", "/dev/zero"}, kChybaVolani, "/dev/zero:1: the line is longer than 4096 bytes"},
        {{"network", "1k", "--stock", jedna.Cesta(), "--series", "E12"}, kChybaVolani, "excludes"},
        {{"network", "1k", "--batch"}, kChybaVolani, "network --batch takes its REQUEST from each line"},
    };
    for (const auto& p : pripady) {
        const Beh b = Spust(p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << p.argumenty[1] << " " << b.err;
        EXPECT_NE(b.err.find(p.vErr), std::string::npos) << b.err;
        // Nothing of a refused request reaches standard output.
        EXPECT_EQ(b.out, "") << p.argumenty[1];
    }
}

TEST(PrikazSit, ExclusionsAndAWarningForOneThatChangesNothing) {
    // 3k57 is an E96 value and its exclusion takes effect. 3k58 lies between two values of the
    // series, so excluding it changes nothing; that is worth a warning but does not alter the
    // status.
    const Beh b = Spust({"network", "3k57", "--series", "E96", "--resistors", "1", "--exclude", "3k57", "--exclude",
                         "3k58", "--top", "1"});
    EXPECT_EQ(b.kod, kSitNalezena);
    EXPECT_EQ(b.err, "warning: --exclude 3k58: not among the values searched\n");
    // 3k65 is 80 Ω from the request and 3k48 is 90 Ω from it.
    EXPECT_NE(b.out.find("  #1  3k65"), std::string::npos) << b.out;  // 3k48 is further
}

// A request beyond the largest (or below the smallest) network the values
// make is answered, and said to be out of reach, in the text and in JSON.
TEST(PrikazSit, ARequestOutOfReachIsWarnedOf) {
    // The limit depends on the number of resistors as well as on the values: two 10M in series
    // make 20 MΩ at most.
    const Beh b = Spust({"network", "20G", "--series", "E24", "--resistors", "2", "--top", "1"});
    EXPECT_EQ(b.kod, kSitNalezena);
    EXPECT_EQ(b.err,
              "warning: REQUEST 20G is out of reach: up to 2 resistors of these values make at most "
              "20.0000 M\u03A9\n");
    EXPECT_NE(b.out.find("10M + 10M"), std::string::npos) << b.out;
    // The lower limit is the smallest value in parallel with itself: 1R ‖ 1R = 0.5 Ω. The unit in
    // the warning follows --ascii too.
    const Beh a = Spust({"network", "0R1", "--series", "E24", "--resistors", "2", "--ascii"});
    EXPECT_EQ(a.err,
              "warning: REQUEST 0R1 is out of reach: up to 2 resistors of these values make at least "
              "0.500000 ohm\n");
    const Beh j = Spust({"network", "20G", "--series", "E24", "--resistors", "2", "--json"});
    EXPECT_EQ(Json::parse(j.out)["warnings"],
              Json::array({"REQUEST 20G is out of reach: up to 2 resistors of these values make at most "
                           "20.0000 M\u03A9"}));
    // Just within reach: no word.
    for (const char* pozadavek : {"20M", "0R5"})
        EXPECT_EQ(Spust({"network", pozadavek, "--series", "E24", "--resistors", "2"}).err, "") << pozadavek;
    // A stock's pieces count: one 4k7 makes 4k7 at most.
    const SouborZasoby jedna("4k7 1\n");
    // Four resistors are allowed but only one piece exists, so the reach is 4k7 and not four times
    // that.
    EXPECT_NE(Spust({"network", "5k", "--stock", jedna.Cesta(), "--resistors", "4"}).err.find("at most 4.70000 k"),
              std::string::npos);
}

TEST(PrikazSit, OneValueWithOnePiece) {
    const SouborZasoby jedna("4k7 1\n");
    const Beh b = Spust({"network", "1k", "--stock", jedna.Cesta(), "--resistors", "4", "--json"});
    EXPECT_EQ(b.kod, kSitNalezena);
    const Json j = Json::parse(b.out);
    // One piece makes one circuit, however many resistors and results the request allows. The
    // sizes that cannot be built are present as null rather than left out.
    EXPECT_EQ(j["best"].size(), 1U);
    EXPECT_EQ(j["best_by_size"]["1"]["formula"], "4k7");
    for (const char* n : {"2", "3", "4"}) EXPECT_TRUE(j["best_by_size"][n].is_null());
}

// Each line as `network LINE --json` prints it, on one line, with the line;
// options given with --batch apply to every line that does not give its own.
// Each circuit's range at its parts' tolerance: a stock line's own wins,
// --tolerance serves the lines without one, a series' own by default.
TEST(PrikazSit, RangesAtThePartsTolerance) {
    const SouborZasoby zasoba("4k7 3 1%\n10k x2\n470R 2 0,5 %\n");
    const Beh b = Spust(
        {"network", "15k", "--stock", zasoba.Cesta(), "--resistors", "2", "--top", "1", "--tolerance", "2%", "--json"});
    ASSERT_EQ(b.kod, kSitNalezena) << b.err;
    const Json j = Json::parse(b.out);
    // The parts have no single tolerance when the stock gives its own, so the field names the
    // source instead of a percentage.
    EXPECT_EQ(j["tolerance"], "stock");
    const Json& n = j["best"][0];
    ASSERT_EQ(n["formula"], "4k7 + 10k");
    // 4k7 at 1 %, 10k at the 2 % given for the rest.
    EXPECT_EQ(n["total_min"], "14453");
    EXPECT_EQ(n["total_max"], "14947");
    // The worst case is the end of the range further from the request, relative to it: 15000 −
    // 14453 = 547, against 53 at the upper end.
    EXPECT_EQ(n["worst_deviation"], "547/15000");
    EXPECT_EQ(j["best_by_size"]["1"]["total_min"], "9800");

    const Beh e12 = Spust({"network", "5k", "--series", "E12", "--resistors", "2", "--json"});
    EXPECT_EQ(Json::parse(e12.out)["tolerance"], "10 %");
    // 10k ‖ 10k meets 5k exactly, so only the 10 % of E12 remains.
    EXPECT_EQ(Json::parse(e12.out)["best"][0]["worst_deviation"], "1/10");

    for (const char* spatne : {"abc", "100%", "-1%"}) {
        const Beh c = Spust({"network", "5k", "--tolerance", spatne});
        EXPECT_EQ(c.kod, kChybaVolani) << spatne;
        EXPECT_NE(c.err.find("--tolerance \"" + std::string(spatne) + "\": not a tolerance"), std::string::npos)
            << c.err;
    }
}

// --within: the circuits whose whole range lies within the band, fewest
// resistors first; nothing within it is a status of its own naming the best
// worst case.
TEST(PrikazSit, WithinABand) {
    const Beh b = Spust({"network", "3k57", "--series", "E96", "--resistors", "4", "--tolerance", "0,5%", "--within",
                         "1%", "--top", "4"});
    ASSERT_EQ(b.kod, kSitNalezena) << b.err;
    // 1 % around 3570 Ω is 3534.3 to 3605.7. The single resistor comes first, then the pairs by
    // their worst case. The last pair is 3740 · 78700 / 82440 = 3570.33 Ω, 92 ppm high, and that
    // offset together with the 0.5 % of the parts gives 0.5093 %.
    EXPECT_EQ(
        b.out,
        "3k57 = 3.57000 k\u03A9; E96 from 1R to 10M (673 values), up to 4 resistors; parts at \u00B10.5 %\n"
        "within 3.53430 k\u03A9 to 3.60570 k\u03A9 (range, worst case):\n"
        "  #1  3k57         3.57000 k\u03A9        0 %        0 ppm  3.5522\u20133.5879 k\u03A9  \u00B10.5000 %"
        "  1 resistor\n"
        "  #2  1k02 + 2k55  3.57000 k\u03A9        0 %        0 ppm  3.5522\u20133.5879 k\u03A9  \u00B10.5000 %"
        "  2 resistors\n"
        "  #3  1k47 + 2k1   3.57000 k\u03A9        0 %        0 ppm  3.5522\u20133.5879 k\u03A9  \u00B10.5000 %"
        "  2 resistors\n"
        "  #4  3k74 \u2016 78k7  3.57033 k\u03A9  +0.0092 %  +92.419 ppm  3.5525\u20133.5882 k\u03A9  \u00B10.5093 %"
        "  2 resistors\n");

    // The tolerance is written without a percent sign and still means percent, as the worst case
    // of 1/1000 shows.
    const Beh j = Spust(
        {"network", "3k57", "--series", "E96", "--within", "3k5..3k6", "--tolerance", "0.1", "--top", "2", "--json"});
    ASSERT_EQ(j.kod, kSitNalezena) << j.err;
    const Json o = Json::parse(j.out);
    EXPECT_EQ(o["within"]["min"], "3500");
    EXPECT_EQ(o["within"]["max"], "3600");
    EXPECT_EQ(o["complete"], true);
    // With a band the results are not grouped by size, and best_worst is filled only when no
    // circuit lies within it.
    EXPECT_TRUE(o["best_by_size"].is_null());
    EXPECT_EQ(o["best"][0]["worst_deviation"], "1/1000");
    EXPECT_TRUE(o["best_worst"].is_null());

    // E96's own 1 % cannot be within 0,5 %.
    const Beh nic = Spust({"network", "3k57", "--series", "E96", "--within", "0,5%"});
    EXPECT_EQ(nic.kod, kNicVMezich);
    EXPECT_EQ(nic.out, "");
    EXPECT_NE(nic.err.find("no circuit of up to 3 resistors lies within 3.55215 k\u03A9 to 3.58785 k\u03A9 at "
                           "\u00B11 %; the smallest worst case is 3k57, \u00B11.0000 %"),
              std::string::npos)
        << nic.err;
    // JSON keeps the list, empty, and names the closest circuit beside it.
    const Json n = Json::parse(Spust({"network", "3k57", "--series", "E96", "--within", "0,5%", "--json"}).out);
    EXPECT_EQ(n["best"].size(), 0U);
    EXPECT_EQ(n["best_worst"]["formula"], "3k57");

    // A band upside down, no number at all, a band of zero width, and a band with only one
    // readable end.
    for (const char* spatne : {"3k6..3k5", "abc", "0%", "1k..x"}) {
        const Beh c = Spust({"network", "3k57", "--within", spatne});
        EXPECT_EQ(c.kod, kChybaVolani) << spatne;
        EXPECT_NE(c.err.find("--within"), std::string::npos) << c.err;
    }
}

TEST(PrikazSit, BatchAsSingleRequests) {
    const SouborZasoby zasoba(kSuplik);
    // The lines mix options that replace the batch's, lines that take them all, and three
    // failures: a value that cannot be read, an option out of range, and a range without values.
    // The failures stand last but the range without values comes after the usage errors, so the
    // status below is not simply that of the last line.
    const std::vector<std::string> radky = {
        "3k57 --series E96 --resistors 4 --top 3",
        "3k57 --series E96 --within 1% --tolerance 0,5%",
        "15k",
        "15k --stock " + zasoba.Cesta() + " --resistors 2",
        "0R33 --bands --top 2",
        "1M --min 10 --max 1M --exclude 1M",
        "4x7",
        "1k --resistors 9",
        "1k --series E3 --min 5 --max 9",
    };
    std::string vstup;
    for (const auto& r : radky) vstup += r + "\n";
    const Beh b = Spust({"network", "--batch", "--series", "E12", "--resistors", "3"}, vstup);
    EXPECT_EQ(b.kod, kChybaVolani);
    std::istringstream vystup(b.out);
    std::string objekt;
    for (const std::string& r : radky) {
        ASSERT_TRUE(std::getline(vystup, objekt));
        Json j = Json::parse(objekt);
        EXPECT_EQ(j["line"], r);
        // The line's text is the one field a single run does not print; without it the two objects
        // can be compared whole.
        j.erase("line");
        // The batch's options where the line gives none of its own.
        std::vector<std::string> argumenty = {"network", "--json"};
        std::istringstream slova(r);
        // Splits at white space only, which is enough as no line here uses quotes. An option
        // containing a space would need another way.
        for (std::string s; slova >> s;) argumenty.push_back(s);
        // A stock and a series exclude each other, so a line with its own --stock must not take
        // the batch's series. The single run is built by the same rule.
        if (r.find("--stock") == std::string::npos && r.find("--series") == std::string::npos)
            argumenty.insert(argumenty.end(), {"--series", "E12"});
        if (r.find("--resistors") == std::string::npos) argumenty.insert(argumenty.end(), {"--resistors", "3"});
        const Beh sam = Spust(argumenty);
        // When an option itself is refused, the object holds nothing but the error once the line
        // is removed, so it is checked here instead of against a single run. A request such as
        // "4x7" has readable options and goes through the full comparison.
        if (r == "1k --resistors 9") {
            EXPECT_EQ(j.size(), 1U);
            EXPECT_NE(j["error"].get<std::string>().find("--resistors"), std::string::npos);
            continue;
        }
        EXPECT_EQ(j, Json::parse(sam.out)) << r;
    }
    // One object for each line and nothing after the last.
    EXPECT_FALSE(std::getline(vystup, objekt));
}

TEST(PrikazSit, ThreeOrFourResistorsTakeAtMost2500Values) {
    std::string text;
    // Every whole number of ohms from 1 to 2600, all different, so the number of values is above
    // the limit by 100.
    for (int i = 1; i <= 2600; ++i) text += std::to_string(i) + "\n";
    const SouborZasoby velka(text);
    const Beh b = Spust({"network", "1234.5", "--stock", velka.Cesta(), "--resistors", "3"});
    EXPECT_EQ(b.kod, kChybaVolani);
    EXPECT_NE(b.err.find("circuits of 3 or 4 resistors take at most 2500 values"), std::string::npos) << b.err;
    const Beh c = Spust({"network", "1234.5", "--stock", velka.Cesta(), "--resistors", "2", "--top", "1"});
    EXPECT_EQ(c.kod, kSitNalezena) << c.err;
    // The limit is on larger circuits, so the same stock serves two resistors. 2469 / 2 = 1234.5
    // exactly, and it takes the same value twice: a stock line without a count is not limited to
    // one piece.
    EXPECT_NE(c.out.find("  #1  2k469 \u2016 2k469"), std::string::npos) << c.out;
}

// A value is bounded by where its digits sit, not by how it is written: a
// request from 1 µΩ to 1 PΩ, the values and the range's ends from 0R1 to 1G.
TEST(PrikazSit, MagnitudesFarFromThePointAreRefusedNamingTheRange) {
    const std::string daleko = DalekoZaTeckou(400);          // 10^-401
    const std::string dlouhe = "1" + std::string(399, '0');  // 400 digits before the point
    // Two ranges apply: the wide one to the request and to excluded values, the narrow one to the
    // ends of the search and to a stock's values.
    const std::string pozadavek = "is outside the resistances the program takes, 1 \u00B5\u03A9 to 1 P\u03A9";
    const std::string hodnoty = "is outside the values a search takes, 0R1 to 1G";
    const SouborZasoby zasoba(daleko + "\n4k7\n");
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        std::string vErr;  // for an error, a part of the message
    };
    // Messages name the value in resistor notation, not as typed: the 400 digits become a 1 with
    // 390 zeros before the G, and 0.0000000000000009G becomes 0R0000009. Rows that succeed have an
    // empty text, which is found in any message. Excluding 10G succeeds with a warning, since it
    // lies within the wide range though no search can use it.
    const Pripad pripady[] = {
        {{daleko}, kChybaVolani, "network: REQUEST 0R" + std::string(400, '0') + "1 " + pozadavek},
        {{dlouhe}, kChybaVolani, "network: REQUEST 1" + std::string(390, '0') + "G " + pozadavek},
        {{"0.0000000000000009G"}, kChybaVolani, "REQUEST 0R0000009 " + pozadavek},
        {{"1000001G"}, kChybaVolani, "REQUEST 1000001G " + pozadavek},
        {{"0.000000000000001G"}, kSitNalezena, ""},  // 1 µΩ
        {{"1000000G"}, kSitNalezena, ""},            // 1 PΩ
        {{"1k", "--min", "0.0000000000000000001G"}, kChybaVolani, "network: --min 0R0000000001 " + hodnoty},
        {{"1k", "--min", daleko}, kChybaVolani, hodnoty},
        {{"1k", "--min", "0.0000000001G"}, kSitNalezena, ""},  // 0R1
        {{"1k", "--max", "1000000001"}, kChybaVolani, "network: --max 1G000000001 " + hodnoty},
        {{"1k", "--max", dlouhe}, kChybaVolani, hodnoty},
        {{"1k", "--max", "1000000000.000000000"}, kSitNalezena, ""},  // 1G
        {{"1k", "--exclude", daleko}, kChybaVolani, "network: --exclude 0R" + std::string(400, '0') + "1 " + pozadavek},
        {{"1k", "--exclude", "10G"}, kSitNalezena, "warning: --exclude 10G: not among the values searched"},
        {{"1k", "--stock", zasoba.Cesta()},
         kChybaVolani,
         zasoba.Cesta() + ":1: \"" + daleko + "\": \"" + daleko + "\" " + hodnoty},
    };
    for (const Pripad& p : pripady) {
        std::vector<std::string> argumenty{"network"};
        argumenty.insert(argumenty.end(), p.argumenty.begin(), p.argumenty.end());
        argumenty.insert(argumenty.end(), {"--resistors", "2", "--top", "1"});
        const Beh b = Spust(argumenty);
        EXPECT_EQ(b.kod, p.kod) << p.argumenty[0] << " " << b.err;
        EXPECT_NE(b.err.find(p.vErr), std::string::npos) << b.err;
        EXPECT_EQ(b.out.empty(), p.kod != kSitNalezena) << b.out;
    }
    // In a batch and with --json the refusal is the object's error.
    const Beh b = Spust({"network", "--batch"}, daleko + "\n1k\n");
    // The refused first line sets the status of the batch even though the second line is a good
    // request.
    EXPECT_EQ(b.kod, kChybaVolani);
    std::istringstream radky(b.out);
    std::string radek;
    ASSERT_TRUE(std::getline(radky, radek));
    EXPECT_NE(Json::parse(radek)["error"].get<std::string>().find(pozadavek), std::string::npos) << radek;
    const Beh j = Spust({"network", daleko, "--json"});
    EXPECT_EQ(j.kod, kChybaVolani);
    // The JSON error is the plain message without the leading "network: ".
    EXPECT_EQ(Json::parse(j.out)["error"], "REQUEST 0R" + std::string(400, '0') + "1 " + pozadavek);
}

// Every decimal of the JSON stands for its exact fraction, also at the ends
// of the ranges: never 0 or infinite for a quantity that is not.
TEST(PrikazSit, JsonDecimalsAtTheEndsOfTheRanges) {
    // The two ends of the allowed values, ten decades apart and without counts, so up to four of
    // either can be combined. That reaches 0R025 with four 0R1 in parallel and 4G with four 1G in
    // series, and both are among the requests. The others lie at the limits of a request, far out
    // of reach, so their deviations are very large.
    const SouborZasoby zasoba("0R1\n1G\n");
    for (const char* pozadavek :
         {"0R000001", "0.000000000000001G", "1000000G", "0R1", "1G", "0R025", "4G", "0R11", "999999999.999999999"}) {
        const Beh b =
            Spust({"network", pozadavek, "--stock", zasoba.Cesta(), "--resistors", "4", "--top", "10", "--json"});
        ASSERT_EQ(b.kod, kSitNalezena) << pozadavek << " " << b.err;
        const Json j = Json::parse(b.out);
        const mpq_class cil = Zlomek(j["target"]);
        std::vector<Json> site(j["best"].begin(), j["best"].end());
        // Adds the best circuit of each size, leaving out null entries, which have no fields to
        // check. A circuit may then be checked twice, which does no harm.
        for (const auto& [velikost, sit] : j["best_by_size"].items())
            if (!sit.is_null()) site.push_back(sit);
        ASSERT_FALSE(site.empty());
        for (const Json& sit : site) {
            const std::string co = std::string(pozadavek) + " " + sit["formula"].get<std::string>();
            OcekavejDesetinne(sit["total_decimal"], Zlomek(sit["total"]), co + " total");
            OcekavejDesetinne(sit["deviation_ppm"], Zlomek(sit["deviation"]) / cil * 1'000'000, co + " ppm");
        }
    }
}

// A parts list as the stock: the rows that are not resistors are warnings,
// the first ten of them by row, the rest counted; a list of none is refused.
TEST(PrikazSit, APartsListWarnsOfTheRowsItSkips) {
    const SouborZasoby dily(
        "Value,Qty,LCSC Part #\n"
        "10k\u03A9 \u00B11% 100mW,2,C100021\n"
        "4k7 1%,3,C100018\n"
        "100nF 50V,10,C100038\n"
        ",5,C1\n");
    // 4k7 + 10k meets 14k7 from the two rows that are resistors, so the skipped rows do not change
    // the status.
    const Beh b = Spust({"network", "14k7", "--stock", dily.Cesta(), "--resistors", "2", "--top", "1"});
    EXPECT_EQ(b.kod, kSitNalezena);
    // Rows are counted with the heading as row 1, so the capacitor is row 4. An empty value cell
    // has a reason of its own.
    EXPECT_EQ(b.err, "warning: stock " + dily.Cesta() + ": row 4 skipped: \"100nF 50V\": not a resistance\n" +
                         "warning: stock " + dily.Cesta() + ": row 5 skipped: no value\n");
    EXPECT_NE(b.out.find("4k7 + 10k"), std::string::npos) << b.out;
    // The tolerance comes from the values' own text, "±1%" and "1%", instead of a default.
    EXPECT_NE(b.out.find("parts at \u00B11 %"), std::string::npos) << b.out;

    std::string mnoho = "Comment;Quantity\n4k7;1\n";
    // Thirteen rows without a resistor give eleven warnings: ten named ones and a last one that
    // counts the other three. The first LED is row 3, after the heading and the 4k7. This list is
    // separated by semicolons and has other headings than the one above.
    for (int i = 0; i < 13; ++i) mnoho += "LED " + std::to_string(i) + ";1\n";
    const SouborZasoby ledky(mnoho);
    const Beh j = Spust({"network", "4k7", "--stock", ledky.Cesta(), "--json"});
    EXPECT_EQ(j.kod, kSitNalezena) << j.err;
    const Json varovani = Json::parse(j.out)["warnings"];
    ASSERT_EQ(varovani.size(), 11U) << varovani;
    EXPECT_EQ(varovani[0], "stock " + ledky.Cesta() + ": row 3 skipped: \"LED 0\": not a resistance");
    EXPECT_EQ(varovani[10], "stock " + ledky.Cesta() + ": and 3 more rows skipped");

    // A list without a single resistor is an error and not a search without values: the status is
    // that of a usage error, and the message names the first skipped row with its reason.
    const SouborZasoby zadne("Value,Qty\nLED red,4\n");
    const Beh z = Spust({"network", "1k", "--stock", zadne.Cesta()});
    EXPECT_EQ(z.kod, kChybaVolani);
    EXPECT_NE(z.err.find(zadne.Cesta() + ": the parts list holds no resistor: 1 row skipped, the first, row 2, "
                                         "\"LED red\": not a resistance"),
              std::string::npos)
        << z.err;
}

}  // namespace
}  // namespace trivalo::cli
