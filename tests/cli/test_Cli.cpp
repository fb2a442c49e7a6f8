#include "Cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace trivalo::cli {
namespace {

struct Beh {
    int kod;
    std::string out, err;
};

Beh Spust(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), "trivalo-cli");
    std::vector<const char*> argv;
    for (const auto& a : argumenty) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int kod = SpustCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {kod, out.str(), err.str()};
}

TEST(Cli, SearchPrintsTheResultCaptions) {
    const Beh b = Spust({"search", "1000", "--no-r3"});
    EXPECT_EQ(b.kod, kHledano);
    EXPECT_EQ(b.out, "R1:     1.8 k\nR2:     2.2 k\nR3: 0\ntotal:   990.00\ndeviation: -   1.00%\n");
    EXPECT_EQ(b.err, "information:  Hodnota odporu je v řadě E12, mám přesto počítat s vyloučením této hodnot z řady "
                     "E12? \n");
}

TEST(Cli, SearchAsJson) {
    const Beh b = Spust({"search", "1000", "--no-r3", "--json"});
    EXPECT_EQ(b.kod, kHledano);
    EXPECT_EQ(b.err, "");
    for (const char* cast : {R"("input": "1000")", R"("type": "information")", R"("buttons": "yes-no")",
                             R"("excluded": [)", R"("one_decade": false)", R"("searched": true)",
                             R"("error": null)", R"("caption": "    1.8 k")", R"("decade": 4)",
                             R"("total": "  990.00")", R"("deviation": "-   1.00%")",
                             R"("odchylka": "0.0100000000000051159076974727213382720947265625")"})
        EXPECT_NE(b.out.find(cast), std::string::npos) << cast << "\n" << b.out;
}

TEST(Cli, ExitStatusTellsHowTheCommandEnded) {
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        const char* vErr;
    };
    const Pripad pripady[] = {
        {{"search", "100", "--answer", "no"}, kZastaveno, "information:"},
        {{"search", "abc"}, kZastaveno, "error:  Hodnota není platné reálné číslo. \n\n Správně"},
        {{"search", "--", "-100"}, kZastaveno, "warning:  Hodnota je mimo povolenou mez!!! "},
        {{"search", "100", "--no-r1", "--no-r2", "--no-r3"}, kZastaveno, "Musí být vybrán"},
        {{"search", std::string(256, '9')}, kChybaPrikazu, "error: Chyba kontroly rozsahu."},
        {{"search", "1e39"}, kChybaPrikazu, "error: Přetečení"},
        {{"search", "-100"}, kZastaveno, "warning:"},  // a negative number is no option
        {{"search", "-abc"}, kChybaVolani, ""},
        {{"search"}, kChybaVolani, "TEXT"},
        {{"search", "100", "--answer", "maybe"}, kChybaVolani, "maybe"},
        {{}, kChybaVolani, ""},
        {{"unknown"}, kChybaVolani, ""},
    };
    for (const auto& p : pripady) {
        const Beh b = Spust(p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << b.err;
        EXPECT_NE(b.err.find(p.vErr), std::string::npos) << b.err;
    }
}

TEST(Cli, OneResistorTicksSingleDecadeInTheJson) {
    const Beh b = Spust({"search", "4700", "--no-r1", "--no-r2", "--json"});
    EXPECT_EQ(b.kod, kHledano);
    EXPECT_NE(b.out.find(R"("one_decade": true)"), std::string::npos);
    EXPECT_NE(b.out.find(R"("caption": "∞")"), std::string::npos);
    EXPECT_NE(b.out.find(R"("deviation": "+  16.07%")"), std::string::npos);
}

TEST(Cli, ErrorsAreInTheJsonToo) {
    const Beh b = Spust({"search", "1e39", "--json"});
    EXPECT_EQ(b.kod, kChybaPrikazu);
    EXPECT_NE(b.out.find(R"("error": "Přetečení)"), std::string::npos) << b.out;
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
        EXPECT_GE(b.kod, 0);
        EXPECT_LE(b.kod, 3);
        EXPECT_FALSE(b.out.empty() && b.err.empty()) << "no word at all for " << argumenty.size() << " arguments";
    }
}

TEST(Cli, DecodeTakesCzechEnglishAndIndexNames) {
    const std::vector<std::vector<std::string>> zapisy = {
        {"červená", "oranžová", "filalová", "černá", "hnědá"},
        {"CERVENA", "Oranzova", "fialova", "cerna", "HNĚDÁ"},
        {"red", "orange", "violet", "black", "brown"},
        {"2", "3", "7", "0", "1"},
    };
    for (const auto& barvy : zapisy) {
        std::vector<std::string> argumenty = {"decode"};
        argumenty.insert(argumenty.end(), barvy.begin(), barvy.end());
        const Beh b = Spust(argumenty);
        EXPECT_EQ(b.kod, kHledano) << b.err;
        EXPECT_EQ(b.out, "value:     237\ntolerance: ±1%\nstatus: O.K.\n");
    }
}

TEST(Cli, DecodeReportsEveryDropAndNamesTheAcceptedColours) {
    const Beh json = Spust({"decode", "red", "orange", "black", "gold", "black", "--json"});
    EXPECT_EQ(json.kod, kHledano);
    EXPECT_NE(json.out.find(R"("value": "     23")"), std::string::npos) << json.out;  // 230 x 0.1
    EXPECT_NE(json.out.find(R"("status": "Tuto barvu nelze použít")"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(R"("colour": "Zlatá")"), std::string::npos);

    const Beh neznama = Spust({"decode", "red", "pink", "black", "black"});
    EXPECT_EQ(neznama.kod, kChybaVolani);
    EXPECT_NE(neznama.err.find("pink"), std::string::npos);
    EXPECT_NE(neznama.err.find("Stříbrná (stribrna, silver)"), std::string::npos) << neznama.err;
}

TEST(Cli, VersionIsTheBuildsVersion) {
    const Beh b = Spust({"--version"});
    EXPECT_EQ(b.kod, kHledano);
    EXPECT_EQ(b.out, "2.0.0\n");
}

TEST(Cli, SeriesPrintsTheGridRows) {
    EXPECT_EQ(Spust({"series", "E12"}).out, "1.0  1.2  1.5  1.8  2.2  2.7\n3.3  3.9  4.7  5.6  6.8  8.2\n");
    const Beh e96 = Spust({"series", "e96"});
    EXPECT_EQ(e96.kod, kHledano);
    EXPECT_EQ(e96.out.substr(0, 29), "100  102  105  107  110  113\n");
    EXPECT_EQ(std::count(e96.out.begin(), e96.out.end(), '\n'), 16);
}

}  // namespace
}  // namespace trivalo::cli
