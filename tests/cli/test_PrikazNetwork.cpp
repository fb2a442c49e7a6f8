// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehCli.h"
#include "Cli.h"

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
using test::SouborZasoby;
using test::Spust;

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
    EXPECT_EQ(b.out, "15k = 15.0000 k\u03A9; stock " + zasoba.Cesta() +
                         " from 0R1 to 1G (5 values), up to 3 resistors\n"
                         "best of each size:\n"
                         "  1:  10k               10.0000 k\u03A9  -33.3333 %  -333333.333 ppm\n"
                         "  2:  4k7 + 10k         14.7000 k\u03A9   -2.0000 %   -20000.000 ppm\n"
                         "  3:  470R + 4k7 + 10k  15.1700 k\u03A9   +1.1333 %   +11333.333 ppm\n"
                         "best 3:\n"
                         "  #1  470R + 4k7 + 10k  15.1700 k\u03A9   +1.1333 %   +11333.333 ppm  3 resistors\n"
                         "  #2  4k7 + 10k         14.7000 k\u03A9   -2.0000 %   -20000.000 ppm  2 resistors\n"
                         "  #3  1k + 4k7 + 10k    15.7000 k\u03A9   +4.6667 %   +46666.667 ppm  3 resistors\n");
}

TEST(PrikazSit, AsciiAndBands) {
    const Beh b = Spust({"network", "5k", "--series", "E12", "--resistors", "2", "--top", "1", "--ascii", "--bands"});
    EXPECT_EQ(b.kod, kSitNalezena);
    EXPECT_NE(b.out.find("  #1  10k || 10k  5.00000 kohm        0 %           0 ppm  2 resistors\n"
                         "        10k: Hnědá Černá Oranžová Stříbrná\n"),
              std::string::npos)
        << b.out;
    EXPECT_EQ(b.out.find("\u2016"), std::string::npos);
}

TEST(PrikazSit, JsonObjectsWithExactFractions) {
    const Beh b = Spust({"network", "4k7 + 1", "--series", "E24", "--min", "1k", "--max", "100k", "--exclude", "4k7",
                         "--resistors", "2", "--top", "2", "--bands", "--json"});
    // "4k7 + 1" is not a value: a usage error, in the object.
    EXPECT_EQ(b.kod, kChybaVolani);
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
    EXPECT_EQ(j["value_count"], 48);
    EXPECT_EQ(j["resistors"], 2);
    EXPECT_EQ(j["top"], 2);
    EXPECT_EQ(j["warnings"], Json::array());
    EXPECT_TRUE(j["error"].is_null());
    // 4k7 left out: 4k3 and 5k1 are 400 off, the one below first.
    const Json& s = j["best_by_size"]["1"];
    EXPECT_EQ(s["formula"], "4k3");
    EXPECT_EQ(s["resistors"], 1);
    EXPECT_EQ(s["shape"], "4300");
    EXPECT_EQ(s["values"], Json::array({"4300"}));
    EXPECT_EQ(s["total"], "4300");
    EXPECT_EQ(s["deviation"], "-400");
    EXPECT_EQ(s["total_decimal"], 4300.0);
    EXPECT_EQ(s["deviation_ppm"], -85106.382978723399);
    EXPECT_EQ(s["bands"], Json::parse(R"([{"four": [{"index": 4, "name": "Žlutá"}, {"index": 3, "name": "Oranžová"},
                                          {"index": 2, "name": "Červená"}, {"index": 10, "name": "Zlatá"}]}])"));
    const Json& d = j["best_by_size"]["2"];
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
        EXPECT_EQ(b.out, "") << p.argumenty[1];
    }
}

TEST(PrikazSit, ExclusionsAndAWarningForOneThatChangesNothing) {
    const Beh b = Spust({"network", "3k57", "--series", "E96", "--resistors", "1", "--exclude", "3k57", "--exclude",
                         "3k58", "--top", "1"});
    EXPECT_EQ(b.kod, kSitNalezena);
    EXPECT_EQ(b.err, "warning: --exclude 3k58: not among the values searched\n");
    EXPECT_NE(b.out.find("  #1  3k65"), std::string::npos) << b.out;  // 3k48 is further
}

TEST(PrikazSit, OneValueWithOnePiece) {
    const SouborZasoby jedna("4k7 1\n");
    const Beh b = Spust({"network", "1k", "--stock", jedna.Cesta(), "--resistors", "4", "--json"});
    EXPECT_EQ(b.kod, kSitNalezena);
    const Json j = Json::parse(b.out);
    EXPECT_EQ(j["best"].size(), 1U);
    EXPECT_EQ(j["best_by_size"]["1"]["formula"], "4k7");
    for (const char* n : {"2", "3", "4"}) EXPECT_TRUE(j["best_by_size"][n].is_null());
}

// Each line as `network LINE --json` prints it, on one line, with the line;
// options given with --batch apply to every line that does not give its own.
TEST(PrikazSit, BatchAsSingleRequests) {
    const SouborZasoby zasoba(kSuplik);
    const std::vector<std::string> radky = {
        "3k57 --series E96 --resistors 4 --top 3",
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
        j.erase("line");
        // The batch's options where the line gives none of its own.
        std::vector<std::string> argumenty = {"network", "--json"};
        std::istringstream slova(r);
        for (std::string s; slova >> s;) argumenty.push_back(s);
        if (r.find("--stock") == std::string::npos && r.find("--series") == std::string::npos)
            argumenty.insert(argumenty.end(), {"--series", "E12"});
        if (r.find("--resistors") == std::string::npos) argumenty.insert(argumenty.end(), {"--resistors", "3"});
        const Beh sam = Spust(argumenty);
        if (r == "1k --resistors 9") {
            EXPECT_EQ(j.size(), 1U);
            EXPECT_NE(j["error"].get<std::string>().find("--resistors"), std::string::npos);
            continue;
        }
        EXPECT_EQ(j, Json::parse(sam.out)) << r;
    }
    EXPECT_FALSE(std::getline(vystup, objekt));
}

TEST(PrikazSit, ThreeOrFourResistorsTakeAtMost2500Values) {
    std::string text;
    for (int i = 1; i <= 2600; ++i) text += std::to_string(i) + "\n";
    const SouborZasoby velka(text);
    const Beh b = Spust({"network", "1234.5", "--stock", velka.Cesta(), "--resistors", "3"});
    EXPECT_EQ(b.kod, kChybaVolani);
    EXPECT_NE(b.err.find("circuits of 3 or 4 resistors take at most 2500 values"), std::string::npos) << b.err;
    const Beh c = Spust({"network", "1234.5", "--stock", velka.Cesta(), "--resistors", "2", "--top", "1"});
    EXPECT_EQ(c.kod, kSitNalezena) << c.err;
    EXPECT_NE(c.out.find("  #1  2k469 \u2016 2k469"), std::string::npos) << c.out;
}

}  // namespace
}  // namespace trivalo::cli
