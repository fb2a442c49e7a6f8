// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehCli.h"
#include "Cli.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace trivalo::cli {
namespace {

using Json = nlohmann::ordered_json;

using test::Beh;
using test::SouborZasoby;
using test::Spust;

Json JsonZ(const Beh& b) {
    EXPECT_EQ(b.err, "");
    return Json::parse(b.out);
}

mpq_class Q(const Json& text) {
    mpq_class q(text.get<std::string>());
    q.canonicalize();
    return q;
}

// 12 V to 3.3 V from E24: no single pair hits 0.275, three resistors do.
TEST(PrikazDelic, TextTableWithVoltages) {
    const Beh b = Spust({"divider", "--vin", "12", "--vout", "3.3", "--series", "E24", "--top", "3"});
    EXPECT_EQ(b.kod, kDelicNalezen);
    EXPECT_EQ(b.err, "");
    EXPECT_EQ(
        b.out,
        "12 V to 3.3 V: k = 0.2750000; E24 from 1R to 10M (169 values), 1 or 2 resistors a leg, total "
        "1.00000 k\u03A9 to 1.00000 M\u03A9\n"
        "      top  bottom          total      ratio     deviation     Vout   current     P top  P bottom\n"
        "best of one resistor a leg:\n"
        "      2k4  910R       3.31000 k\u03A9  0.2749245  -274.650 ppm  3.299 V  3.625 mA  31.54 mW  11.96 mW\n"
        "best 3:\n"
        "  #1  1k8  1k1 \u2016 1k8  2.48276 k\u03A9  0.2750000         0 ppm  3.300 V  4.833 mA  42.05 mW  15.95 mW"
        "  3 resistors\n"
        "  #2  3k   1k2 \u2016 22k  4.13793 k\u03A9  0.2750000         0 ppm  3.300 V  2.900 mA  25.23 mW  9.570 mW"
        "  3 resistors\n"
        "  #3  3k6  2k2 \u2016 3k6  4.96552 k\u03A9  0.2750000         0 ppm  3.300 V  2.417 mA  21.03 mW  7.975 mW"
        "  3 resistors\n");
}

TEST(PrikazDelic, AsciiAndBands) {
    const Beh b = Spust({"divider", "--vref", "0.8", "--vout", "3,3", "--series", "E24", "--top", "1",
                         "--leg-resistors", "1", "--ascii", "--bands"});
    EXPECT_EQ(b.kod, kDelicNalezen);
    EXPECT_NE(b.out.find("  #1  7k5  2k4     9.90000 kohm  0.2424242      0 ppm  3.300 V  333.3 uA  833.3 uW  "
                         "266.7 uW  2 resistors\n"
                         "      7k5: Fialov\u00E1 Zelen\u00E1 \u010Cerven\u00E1 Zlat\u00E1\n"
                         "      2k4: \u010Cerven\u00E1 \u017Dlut\u00E1 \u010Cerven\u00E1 Zlat\u00E1\n"),
              std::string::npos)
        << b.out;
    EXPECT_EQ(b.out.find("\u00B5"), std::string::npos);
    EXPECT_EQ(b.out.find("\u03A9"), std::string::npos);
}

// A ratio, two voltages and a regulator's reference that mean the same k
// give the same dividers.
TEST(PrikazDelic, TheThreeWaysOfGivingTheTargetAgree) {
    const std::vector<std::string> spolecne{"--series", "E48", "--top", "4", "--json"};
    std::vector<Json> nejlepsi;
    for (std::vector<std::string> cil :
         {std::vector<std::string>{"--ratio", "0,275"}, std::vector<std::string>{"--vin", "12V", "--vout", "3.3 V"},
          std::vector<std::string>{"--vref", "3.3", "--vout", "12"}}) {
        cil.insert(cil.begin(), "divider");
        cil.insert(cil.end(), spolecne.begin(), spolecne.end());
        const Json j = JsonZ(Spust(cil));
        EXPECT_EQ(j["ratio_target"], "11/40");
        Json best = j["best"];
        for (Json& d : best)
            for (const char* klic : {"vout", "current", "power_top", "power_bottom", "vout_decimal", "current_decimal",
                                     "power_top_decimal", "power_bottom_decimal"})
                d.erase(klic);
        nejlepsi.push_back(best);
    }
    ASSERT_EQ(nejlepsi[0].size(), 4U);
    EXPECT_EQ(nejlepsi[0], nejlepsi[1]);
    EXPECT_EQ(nejlepsi[0], nejlepsi[2]);
}

// The JSON's exact fractions agree with each other: ratio = bottom / total,
// deviation = ratio − target, and at Vin: Vout = Vin ratio, I = Vin / total,
// P = I² R.
TEST(PrikazDelic, JsonFractionsAgree) {
    const Json j = JsonZ(Spust({"divider", "--vin", "5", "--vout", "1.8", "--series", "E12", "--top", "3",
                                "--total-min", "10k", "--total-max", "47k", "--json", "--bands"}));
    EXPECT_EQ(j["mode"], "divider");
    EXPECT_EQ(j["vin"], "5");
    EXPECT_EQ(j["vout"], "9/5");
    EXPECT_EQ(j["total_min"], "10000");
    EXPECT_EQ(j["total_max"], "47000");
    ASSERT_EQ(j["best"].size(), 3U);
    Json vsechny = j["best"];
    vsechny.push_back(j["best_one_per_leg"]);
    for (const Json& d : vsechny) {
        const mpq_class horni = Q(d["top"]["total"]), dolni = Q(d["bottom"]["total"]), celkem = Q(d["total"]);
        EXPECT_EQ(celkem, horni + dolni);
        EXPECT_GE(celkem, 10000);
        EXPECT_LE(celkem, 47000);
        EXPECT_EQ(Q(d["ratio"]), dolni / celkem);
        EXPECT_EQ(Q(d["deviation"]), Q(d["ratio"]) - mpq_class(9, 25));
        EXPECT_EQ(Q(d["vout"]), 5 * Q(d["ratio"]));
        const mpq_class proud = 5 / celkem;
        EXPECT_EQ(Q(d["current"]), proud);
        EXPECT_EQ(Q(d["power_top"]), proud * proud * horni);
        EXPECT_EQ(Q(d["power_bottom"]), proud * proud * dolni);
        EXPECT_EQ(d["resistors"], d["top"]["resistors"].get<int>() + d["bottom"]["resistors"].get<int>());
        EXPECT_TRUE(d["top"].contains("bands"));
    }
    EXPECT_EQ(j["best_one_per_leg"]["resistors"], 2);
}

// --current-max with --vin bounds the total from below by Vin / I.
TEST(PrikazDelic, CurrentBoundsTheTotal) {
    const Json j =
        JsonZ(Spust({"divider", "--vin", "24", "--vout", "5", "--current-max", "1e-3", "--series", "E24", "--json"}));
    EXPECT_EQ(j["current_max"], "1/1000");
    EXPECT_EQ(j["total_min"], "24000");
    for (const Json& d : j["best"]) EXPECT_LE(Q(d["current"]), mpq_class(1, 1000));
}

// Counts hold for the whole divider: 1/3 exactly from 1k needs three.
TEST(PrikazDelic, StockCountsHoldForTheWholeDivider) {
    const auto najdi = [](const std::string& zasoba) {
        const SouborZasoby soubor(zasoba);
        const Json j = JsonZ(Spust({"divider", "--ratio", "0.333333333333333333", "--stock", soubor.Cesta(),
                                    "--total-min", "1", "--top", "1", "--json"}));
        return j["best"][0]["top"]["formula"].get<std::string>() + " / " +
               j["best"][0]["bottom"]["formula"].get<std::string>();
    };
    EXPECT_EQ(najdi("1k 3\n4k7 1\n"), "1k / 1k \u2016 1k");
    EXPECT_NE(najdi("1k 2\n4k7 1\n"), "1k / 1k \u2016 1k");
}

TEST(PrikazDelic, RefusedRequestsSayWhy) {
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        const char* zprava;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {{"--ratio", "0"}, kChybaVolani, "--ratio \"0\": must be above zero"},
             {{"--ratio", "1"}, kChybaVolani, "--ratio 1 is not above 0 and below 1"},
             {{"--ratio", "-0.5"},
              kChybaVolani,
              "--ratio \"-0.5\": not a number (digits with \".\" or \",\", an exponent such as 1e-3)"},
             {{"--ratio", "1/3"}, kChybaVolani, "--ratio \"1/3\": not a number"},
             {{"--vin", "5", "--vout", "12"}, kChybaVolani, "--vout 12 is not below --vin 5"},
             {{"--vin", "5", "--vout", "5"}, kChybaVolani, "--vout 5 is not below --vin 5"},
             {{"--vref", "5", "--vout", "3.3"}, kChybaVolani, "--vref 5 is not below --vout 3.3"},
             {{"--vin", "0", "--vout", "3.3"}, kChybaVolani, "--vin \"0\": must be above zero"},
             {{}, kChybaVolani, "no target"},
             {{"--vin", "12"}, kChybaVolani, "--vin needs --vout"},
             {{"--vout", "3.3"}, kChybaVolani, "--vout needs --vin"},
             {{"--ratio", "0.5", "--vin", "12"}, kChybaVolani, "--ratio gives the target alone"},
             {{"--vin", "12", "--vref", "0.8", "--vout", "3.3"}, kChybaVolani, "--vin and --vref cannot both"},
             {{"--ratio", "0.5", "--current-max", "0.01"}, kChybaVolani, "--current-max needs --vin"},
             {{"--ratio", "0.5", "--total-min", "10k", "--total-max", "1k"}, kChybaVolani, "is above --total-max"},
             {{"--ratio", "0.5", "--total-max", "2G"}, kChybaVolani, "--total-max 2G is outside"},
             {{"--ratio", "0.5", "--leg-resistors", "3"}, kChybaVolani, "--leg-resistors"},
             {{"--ratio", "0.5", "--series", "E24", "--min", "2M", "--total-max", "1M"},
              kDelicMimoMezi,
              "no divider of E24 from 2M to 10M has a total from 1.00000 kohm to 1.00000 Mohm"},
             {{"--vin", "12", "--vout", "5", "--current-max", "1e-6"},
              kDelicMimoMezi,
              "--current-max asks for a total of at least 12.0000 Mohm"},
             {{"--ratio", "0.5", "--min", "5M2", "--max", "5M5"}, kSitBezHodnot, "no value to combine"},
         }) {
        std::vector<std::string> argumenty = p.argumenty;
        argumenty.insert(argumenty.begin(), "divider");
        const Beh b = Spust(argumenty);
        EXPECT_EQ(b.kod, p.kod) << argumenty[1];
        EXPECT_NE(b.err.find(p.zprava), std::string::npos) << b.err;
        EXPECT_EQ(b.out, "");
    }
}

// One JSON object a line; a line's target replaces the batch's; a line that
// cannot be read says so; the status is the worst.
TEST(PrikazDelic, Batch) {
    const Beh b = Spust({"divider", "--batch", "--series", "E12", "--vin", "12", "--vout", "5", "--top", "1"},
                        "--ratio 0.5\n"
                        "\n"
                        "--vref 0.8 --vout 3.3 --leg-resistors 1\n"
                        "--vin 5 --vout 12\n"
                        "--min 2M --total-max 1M\n"
                        "--bogus\n");
    EXPECT_EQ(b.kod, kDelicMimoMezi);
    std::istringstream radky(b.out);
    std::vector<Json> j;
    for (std::string r; std::getline(radky, r);) j.push_back(Json::parse(r));
    ASSERT_EQ(j.size(), 6U);
    EXPECT_EQ(j[0]["line"], "--ratio 0.5");
    EXPECT_EQ(j[0]["mode"], "ratio");
    EXPECT_EQ(j[0]["best"][0]["ratio"], "1/2");
    EXPECT_EQ(j[1]["mode"], "divider");  // the batch's own target
    EXPECT_EQ(j[1]["ratio_target"], "5/12");
    EXPECT_EQ(j[2]["mode"], "feedback");
    EXPECT_EQ(j[2]["leg_resistors"], 1);
    EXPECT_NE(j[3]["error"].get<std::string>().find("not below --vin"), std::string::npos);
    EXPECT_NE(j[4]["error"].get<std::string>().find("no divider of E12 from 2M"), std::string::npos);
    EXPECT_TRUE(j[5].contains("error"));
    EXPECT_FALSE(j[5].contains("best"));
}

}  // namespace
}  // namespace trivalo::cli
