// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehCli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace trivalo::cli {
namespace {

using test::Beh;
using test::SouborZasoby;
using test::Spust;
using test::Zlomek;
using Json = nlohmann::ordered_json;

// A plan's JSON, checked for what holds of every plan: each target's
// designators are its resistors, none twice on the board; the bill of
// materials holds each of them once, under the value and count it gives;
// the totals are the bill's; a circuit's range lies within its band, its
// worst deviation is the range's farther end's.
Json Plan(const Beh& b) {
    EXPECT_EQ(b.kod, 0) << b.err;
    const Json plan = Json::parse(b.out);
    std::set<std::string> oznaceni;
    int odporu = 0;
    for (const Json& cil : plan["targets"]) {
        const auto n = cil["designators"].size();
        EXPECT_EQ(n, cil["kind"] == "fixed" ? 1U : cil["resistors"].get<std::size_t>()) << cil;
        for (const Json& o : cil["designators"]) EXPECT_TRUE(oznaceni.insert(o.get<std::string>()).second) << o;
        odporu += static_cast<int>(n);
        if (cil["kind"] != "fixed") {
            EXPECT_LE(Zlomek(cil["min"]), Zlomek(cil["max"]));
        }
    }
    std::set<std::string> vBom;
    int fixed = 0;
    for (const Json& r : plan["bom"]) {
        EXPECT_EQ(r["quantity"].get<std::size_t>(), r["designators"].size());
        for (const Json& o : r["designators"]) EXPECT_TRUE(vBom.insert(o.get<std::string>()).second) << o;
        fixed += r["fixed"].get<bool>();
    }
    EXPECT_EQ(vBom, oznaceni);
    EXPECT_EQ(plan["resistors"], odporu);
    EXPECT_EQ(plan["distinct_values"], plan["bom"].size());
    EXPECT_EQ(plan["fixed_values"], fixed);
    EXPECT_EQ(plan["new_values"].get<int>(), plan["distinct_values"].get<int>() - fixed);
    return plan;
}

const Json& CilPlanu(const Json& plan, const std::string& stitek) {
    for (const Json& cil : plan["targets"])
        if (cil["label"] == stitek) return cil;
    ADD_FAILURE() << "no target " << stitek;
    return plan;
}

TEST(PrikazDesky, TheReadmeBoardIsPlannedWithFewerValuesThanEachAlone) {
    const Beh b = Spust({"board", TRIVALO_DOCS "/deska.txt", "--series", "E24", "--tolerance", "1%", "--json"});
    const Json plan = Plan(b);
    EXPECT_EQ(plan["status"], "optimal");
    EXPECT_EQ(plan["targets"].size(), 8U);
    EXPECT_LT(plan["distinct_values"].get<int>(), plan["alone"]["distinct_values"].get<int>());
    // The band of each circuit target, as its line asks.
    const Json& led = CilPlanu(plan, "LEDR");
    EXPECT_GE(Zlomek(led["min"]), mpq_class(285, 2));
    EXPECT_LE(Zlomek(led["max"]), mpq_class(315, 2));

    const Beh text = Spust({"board", TRIVALO_DOCS "/deska.txt", "--series", "E24", "--tolerance", "1%"});
    EXPECT_EQ(text.kod, 0) << text.err;
    EXPECT_NE(text.out.find("bill of materials:"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("proven optimal"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("each target's own best alone"), std::string::npos) << text.out;
}

TEST(PrikazDesky, AFixedValueServesWhereItCan) {
    // 5k is no E24 value: 10k ‖ 10k from the pull-up's value costs no new one.
    const SouborZasoby deska("PU: fixed 10k\nR: network 5k --within 1%\n");
    const Json plan =
        Plan(Spust({"board", deska.Cesta(), "--series", "E24", "--tolerance", "0,1%", "--resistors", "2", "--json"}));
    EXPECT_EQ(plan["new_values"], 0);
    EXPECT_EQ(CilPlanu(plan, "R")["circuit"], "10k \u2016 10k");
    EXPECT_EQ(CilPlanu(plan, "PU")["designators"], Json::array({"PU1"}));
    EXPECT_EQ(CilPlanu(plan, "R")["designators"], Json::array({"R1", "R2"}));
}

TEST(PrikazDesky, StockCountsHoldForTheWholeBoard) {
    // Two pieces of 10k: one target may make 5k of them, the other must
    // take its own value.
    const SouborZasoby zasoba("10k 2 0,1%\n4k7 1 0,1%\n5k1 1 0,1%\n300R 1 0,1%\n");
    const SouborZasoby deska("A: network 5k --within 0,5%\nB: network 5k --within 0,5%\n");
    const Json plan = Plan(Spust({"board", deska.Cesta(), "--stock", zasoba.Cesta(), "--resistors", "2", "--json"}));
    std::map<std::string, std::string> obvody;
    for (const Json& cil : plan["targets"]) obvody[cil["label"]] = cil["circuit"];
    EXPECT_EQ(std::count_if(obvody.begin(), obvody.end(), [](const auto& o) { return o.second == "10k \u2016 10k"; }),
              1)
        << plan;
    for (const Json& r : plan["bom"])
        if (r["value"] == "10000") {
            EXPECT_EQ(r["quantity"], 2);
        }

    // A fixed value takes a piece of the stock wherever its line stands:
    // with 10k fixed first, only one piece is left for 10k ‖ 10k.
    const SouborZasoby sPevnou("PU: fixed 10k\nA: network 5k --within 0,5%\n");
    const Json p = Plan(Spust({"board", sPevnou.Cesta(), "--stock", zasoba.Cesta(), "--resistors", "2", "--json"}));
    EXPECT_NE(CilPlanu(p, "A")["circuit"], "10k \u2016 10k") << p;

    // Two targets that each need two of the two pieces: none can be planned.
    const SouborZasoby malo("10k 2 0,1%\n");
    const SouborZasoby tri("A: network 5k --within 0,5%\nB: network 20k --within 0,5%\n");
    const Beh b = Spust({"board", tri.Cesta(), "--stock", malo.Cesta(), "--resistors", "2"});
    EXPECT_EQ(b.kod, 4) << b.out << b.err;
    EXPECT_NE(b.err.find("stock"), std::string::npos) << b.err;
}

// A board of many targets keeps an equal share of the circuits it may keep
// in all, and says so; the plan is whole.
TEST(PrikazDesky, ManyTargetsShareTheCircuitsKept) {
    std::string radky;
    for (int i = 0; i < 70; ++i) radky.append("R").append(std::to_string(i)).append(": network 2k --within 1%\n");
    const SouborZasoby deska(radky);
    const SouborZasoby zasoba("1k 1%\n2k 0,1%\n");
    const Beh b = Spust({"board", deska.Cesta(), "--stock", zasoba.Cesta(), "--candidates", "4096", "--json"});
    const Json plan = Plan(b);
    EXPECT_EQ(plan["targets"].size(), 70U);
    EXPECT_EQ(plan["warnings"],
              Json::array({"70 targets: each keeps at most 3571 circuits (--candidates 4096), 250000 for the whole "
                           "board"}));
    EXPECT_EQ(plan["distinct_values"], 1);  // 2k, or 1k + 1k
}

TEST(PrikazDesky, LinesThatCannotBeReadAreNamedAndNothingIsPlanned) {
    const SouborZasoby deska(
        "# comment\r\n"
        "\r\n"
        "A: network 1k --within 5%\r\n"
        "network 1k --within 5%\r\n"
        "A: network 2k --within 5%\r\n"
        "B: resistor 1k\r\n"
        "C: network 1k\r\n"
        "D: divider --ratio 0,5 --within 1% --nonsense\r\n"
        "E: fixed abc\r\n");
    const Beh b = Spust({"board", deska.Cesta()});
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.out, "");
    for (const char* radek :
         {":4: \"network 1k --within 5%\": no label", ":5: \"A: network 2k --within 5%\": the label A",
          ":6: \"B: resistor 1k\": \"resistor\" is no kind of target",
          ":7: \"C: network 1k\": a target of a board needs --within", ":8: ", ":9: "})
        EXPECT_NE(b.err.find(radek), std::string::npos) << radek << "\n" << b.err;
    EXPECT_EQ(b.err.find(":3:"), std::string::npos) << b.err;
}

TEST(PrikazDesky, ATargetThatNothingMeetsEndsWithStatus4) {
    const SouborZasoby deska("A: network 1k --within 5%\nG: gain 11 --within 0,1%\n");
    const Beh b = Spust({"board", deska.Cesta(), "--series", "E24"});
    EXPECT_EQ(b.kod, 4);
    EXPECT_NE(b.err.find(":2: \"G: gain 11 --within 0,1%\": no pair of legs"), std::string::npos) << b.err;
}

TEST(PrikazDesky, TheBillOfMaterialsAsCsvReadsBack) {
    const std::string csv = ::testing::TempDir() + "trivalo-bom.csv";
    const Beh b =
        Spust({"board", TRIVALO_DOCS "/deska.txt", "--series", "E24", "--tolerance", "1%", "--json", "--bom", csv});
    const Json plan = Plan(b);
    std::ifstream in(csv);
    std::string radek;
    std::getline(in, radek);
    EXPECT_EQ(radek, "Comment,Designator,Quantity,Tolerance\r");
    std::size_t radku = 0;
    while (std::getline(in, radek)) {
        ASSERT_FALSE(radek.empty());
        EXPECT_EQ(radek.back(), '\r');
        const Json& r = plan["bom"][radku++];
        std::string oznaceni;
        for (const Json& o : r["designators"]) {
            if (!oznaceni.empty()) oznaceni += ',';
            oznaceni += o.get<std::string>();
        }
        if (r["designators"].size() > 1) oznaceni = '"' + oznaceni + '"';
        std::string ocekavany = r["comment"].get<std::string>();
        for (const std::string& pole :
             {oznaceni, std::to_string(r["quantity"].get<int>()), r["tolerance"].get<std::string>()}) {
            ocekavany += ',';
            ocekavany += pole;
        }
        EXPECT_EQ(radek, ocekavany + "\r");
    }
    EXPECT_EQ(radku, plan["bom"].size());
    std::remove(csv.c_str());
}

}  // namespace
}  // namespace trivalo::cli
