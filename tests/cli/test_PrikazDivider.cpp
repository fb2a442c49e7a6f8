// SPDX-License-Identifier: GPL-3.0-or-later
#include "BehCli.h"
#include "Cli.h"
#include "VystupMezi.h"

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
using test::DalekoZaTeckou;
using test::OcekavejDesetinne;
using test::SouborZasoby;
using test::Spust;
using test::Zlomek;

// Expects an empty error stream and parses what the run printed. The expectation is not fatal, so
// a run that wrote a warning still goes on to the parse, and output that is no JSON fails the test
// through the parser's exception. Use it only for requests that should warn of nothing.
Json JsonZ(const Beh& b) {
    EXPECT_EQ(b.err, "");
    return Json::parse(b.out);
}

// a / b in lowest terms.
mpq_class P(long a, long b) {
    mpq_class q(a, b);
    // GMP neither reduces a fraction built from two integers nor compares unreduced ones
    // correctly, so without this step P(2, 4) would not equal 1/2. The denominator must not be
    // zero.
    q.canonicalize();
    return q;
}

// Reads one of the JSON's exact fractions, such as "9/5" or a whole number such as "5". The value
// must be a JSON string that GMP can read as a fraction: a JSON number or a text such as "0.5"
// throws, so a field that changed its form fails the test instead of passing as a rounded value.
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
    // The whole output is compared, so column widths and the headings count too. In #1 the bottom
    // is 1100 · 1800 / 2900 = 682.76 Ω, the total 2482.76 Ω and the ratio 0.275 exactly. At ±5 %
    // Vout is lowest with the bottom low and the top high: 12 · 0.26125 / (0.26125 + 0.76125) =
    // 3.0660 V. The single pair's 910 / 3310 misses 0.275 by 274.65 ppm of the target, not of 1.
    EXPECT_EQ(
        b.out,
        "12 V to 3.3 V: k = 0.2750000; E24 from 1R to 10M (169 values), 1 or 2 resistors a leg, total "
        "1.00000 k\u03A9 to 1.00000 M\u03A9; parts at \u00B15 %\n"
        "      top  bottom          total      ratio     deviation     Vout   current     P top  P bottom"
        "       Vout range\n"
        "best of one resistor a leg:\n"
        "      2k4  910R       3.31000 k\u03A9  0.2749245  -274.650 ppm  3.299 V  3.625 mA  31.54 mW  11.96 mW"
        "  3.0651\u20133.5438 V\n"
        "best 3:\n"
        "  #1  1k8  1k1 \u2016 1k8  2.48276 k\u03A9  0.2750000         0 ppm  3.300 V  4.833 mA  42.05 mW  15.95 mW"
        "  3.0660\u20133.5448 V  3 resistors\n"
        "  #2  3k   1k2 \u2016 22k  4.13793 k\u03A9  0.2750000         0 ppm  3.300 V  2.900 mA  25.23 mW  9.570 mW"
        "  3.0660\u20133.5448 V  3 resistors\n"
        "  #3  3k6  2k2 \u2016 3k6  4.96552 k\u03A9  0.2750000         0 ppm  3.300 V  2.417 mA  21.03 mW  7.975 mW"
        "  3.0660\u20133.5448 V  3 resistors\n");
}

TEST(PrikazDelic, AsciiAndBands) {
    // The comma in "3,3" is read as a decimal point. The target is 0.8 / 3.3 = 8/33, which 7k5
    // over 2k4 meets exactly: 2400 / 9900 = 0.2424242.
    const Beh b = Spust({"divider", "--vref", "0.8", "--vout", "3,3", "--series", "E24", "--top", "1",
                         "--leg-resistors", "1", "--ascii", "--bands"});
    EXPECT_EQ(b.kod, kDelicNalezen);
    // With a reference the range is that of the regulated output: at ±5 % the low end is 0.8 · (1
    // + 7125 / 2520) = 3.0619 V. The names of the colours keep their accents under --ascii; only
    // the signs for units, ranges and the like are replaced.
    EXPECT_NE(b.out.find("  #1  7k5  2k4     9.90000 kohm  0.2424242      0 ppm  3.300 V  333.3 uA  833.3 uW  "
                         "266.7 uW  3.0619-3.5632 V  2 resistors\n"
                         "      7k5: Fialov\u00E1 Zelen\u00E1 \u010Cerven\u00E1 Zlat\u00E1\n"
                         "      2k4: \u010Cerven\u00E1 \u017Dlut\u00E1 \u010Cerven\u00E1 Zlat\u00E1\n"),
              std::string::npos)
        << b.out;
    // The table has currents and powers in micro units and a total in kilo-ohms, so both signs
    // would appear here if --ascii missed them.
    EXPECT_EQ(b.out.find("\u00B5"), std::string::npos);
    EXPECT_EQ(b.out.find("\u03A9"), std::string::npos);
}

// A ratio, two voltages and a regulator's reference that mean the same k
// give the same dividers.
TEST(PrikazDelic, TheThreeWaysOfGivingTheTargetAgree) {
    const std::vector<std::string> spolecne{"--series", "E48", "--top", "4", "--json"};
    std::vector<Json> nejlepsi;
    // All three mean k = 11/40: 0.275 directly, 3.3 / 12 as Vout / Vin, and 3.3 / 12 again as Vref
    // / Vout. The loop variable is a copy, so the command name and the shared options can be added
    // around each target in place.
    for (std::vector<std::string> cil :
         {std::vector<std::string>{"--ratio", "0,275"}, std::vector<std::string>{"--vin", "12V", "--vout", "3.3 V"},
          std::vector<std::string>{"--vref", "3.3", "--vout", "12"}}) {
        cil.insert(cil.begin(), "divider");
        cil.insert(cil.end(), spolecne.begin(), spolecne.end());
        const Json j = JsonZ(Spust(cil));
        EXPECT_EQ(j["ratio_target"], "11/40");
        Json best = j["best"];
        // Removes what depends on the voltages or on the way the target was given, so that the
        // rest can be compared whole. A plain ratio has no voltage to derive such fields from, and
        // erasing a key that is absent does nothing. The loop changes the copy, not the parsed
        // output.
        for (Json& d : best)
            for (const char* klic : {"vout",
                                     "current",
                                     "power_top",
                                     "power_bottom",
                                     "vout_decimal",
                                     "current_decimal",
                                     "power_top_decimal",
                                     "power_bottom_decimal",
                                     "vout_min",
                                     "vout_max",
                                     "vout_min_decimal",
                                     "vout_max_decimal",
                                     "worst_deviation",
                                     "worst_deviation_ppm",
                                     "current_max",
                                     "current_max_decimal",
                                     "power_top_max",
                                     "power_top_max_decimal",
                                     "power_bottom_max",
                                     "power_bottom_max_decimal"})
                d.erase(klic);
        nejlepsi.push_back(best);
    }
    // Without this check three empty lists would compare equal and the test would prove nothing.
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
    // Voltages given as decimals come back as reduced fractions: 1.8 is 18/10, written 9/5.
    EXPECT_EQ(j["vout"], "9/5");
    EXPECT_EQ(j["total_min"], "10000");
    EXPECT_EQ(j["total_max"], "47000");
    ASSERT_EQ(j["best"].size(), 3U);
    // A copy takes the best divider of one resistor a leg as a fourth entry, so the same
    // identities are checked on it as on the three ranked ones.
    Json vsechny = j["best"];
    vsechny.push_back(j["best_one_per_leg"]);
    for (const Json& d : vsechny) {
        const mpq_class horni = Q(d["top"]["total"]), dolni = Q(d["bottom"]["total"]), celkem = Q(d["total"]);
        EXPECT_EQ(celkem, horni + dolni);
        EXPECT_GE(celkem, 10000);
        EXPECT_LE(celkem, 47000);
        EXPECT_EQ(Q(d["ratio"]), dolni / celkem);
        // The deviation in the exact field is the plain difference from k = 1.8 / 5 = 9/25. It is
        // not divided by the target, unlike deviation_ppm.
        EXPECT_EQ(Q(d["deviation"]), Q(d["ratio"]) - mpq_class(9, 25));
        EXPECT_EQ(Q(d["vout"]), 5 * Q(d["ratio"]));
        // The named type matters: GMP's C++ operators return unevaluated expressions, and storing
        // the result as mpq_class computes the quotient once, in lowest terms. The comparisons
        // below are therefore exact and need no margin.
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
    // The bound follows from the whole divider being across Vin: 24 V / 1 mA = 24000 Ω. No
    // --total-min is given, so the value found in the output comes from the current limit.
    const Json j =
        JsonZ(Spust({"divider", "--vin", "24", "--vout", "5", "--current-max", "1e-3", "--series", "E24", "--json"}));
    EXPECT_EQ(j["current_max"], "1/1000");
    EXPECT_EQ(j["total_min"], "24000");
    // A total of exactly 24 kΩ draws exactly 1 mA and is allowed, hence "at most" and not "below".
    for (const Json& d : j["best"]) EXPECT_LE(Q(d["current"]), mpq_class(1, 1000));
}

// Counts hold for the whole divider: 1/3 exactly from 1k needs three.
TEST(PrikazDelic, StockCountsHoldForTheWholeDivider) {
    const auto najdi = [](const std::string& zasoba) {
        // The stock object is named and lives to the end of the lambda, so its path is in use only
        // while the object exists.
        const SouborZasoby soubor(zasoba);
        // The target has 18 digits because "1/3" is not accepted as a number and 18 significant
        // digits are the most a number may have. --total-min is lowered to 1 because the default
        // of 1 kΩ belongs to the request and not to what is tested here.
        const Json j = JsonZ(Spust({"divider", "--ratio", "0.333333333333333333", "--stock", soubor.Cesta(),
                                    "--total-min", "1", "--top", "1", "--json"}));
        return j["best"][0]["top"]["formula"].get<std::string>() + " / " +
               j["best"][0]["bottom"]["formula"].get<std::string>();
    };
    // 1k over two 1k in parallel is 500 / 1500 = 1/3 and takes three pieces. With two pieces each
    // leg by itself would still fit the count, one on top and two at the bottom, so the second
    // line fails if the pieces are counted for each leg separately.
    EXPECT_EQ(najdi("1k 3\n4k7 1\n"), "1k / 1k \u2016 1k");
    EXPECT_NE(najdi("1k 2\n4k7 1\n"), "1k / 1k \u2016 1k");
}

TEST(PrikazDelic, RefusedRequestsSayWhy) {
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        const char* zprava;
    };
    // The expected text is a fragment of the message, so wording around it may change. Three
    // statuses are told apart: a request that makes no sense, a total that no divider can meet,
    // and a range without any value. For the second, even two 2M in parallel in both legs total 2
    // MΩ, above the 1 MΩ asked. For the third, E24 steps from 5M1 to 5M6, so 5M2 to 5M5 is empty.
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
        // A refused request leaves standard output empty, so a script that reads the table never
        // takes an error for a result.
        EXPECT_EQ(b.out, "");
    }
}

// No divider within the bounds: the totals the values reach are a warning
// beside the error, in the text and in JSON.
TEST(PrikazDelic, NoDividerWithinTheBoundsNamesTheTotalsReached) {
    // The bounds lie wholly above what E24 from 1R to 10M can make with two resistors a leg. The
    // largest leg is 10M + 10M, which gives a total of 40 MΩ; the smallest is 1R ‖ 1R, which gives
    // 1 Ω.
    const std::vector<std::string> argumenty{"divider",     "--ratio", "0.5",         "--series", "E24",
                                             "--total-min", "100M",    "--total-max", "1G"};
    const Beh b = Spust(argumenty);
    EXPECT_EQ(b.kod, kDelicMimoMezi);
    // Takes the first line with its newline, which must be the warning; the error comes after it.
    // If there were no newline at all, the length would wrap to zero and the comparison would
    // fail.
    EXPECT_EQ(b.err.substr(0, b.err.find('\n') + 1),
              "warning: the dividers of these values have totals from 1.00000 ohm to 40.0000 Mohm\n");
    std::vector<std::string> json = argumenty;
    json.push_back("--json");
    EXPECT_EQ(Json::parse(Spust(json).out)["warnings"],
              Json::array({"the dividers of these values have totals from 1.00000 ohm to 40.0000 Mohm"}));
    // A request that can be met says nothing of the totals reached.
    EXPECT_EQ(Spust({"divider", "--ratio", "0.5", "--series", "E24", "--json"}).err, "");
}

// One JSON object a line; a line's target replaces the batch's; a line that
// cannot be read says so; the status is the worst.
TEST(PrikazDelic, Batch) {
    // The second line is empty and is still a request: it takes everything from the command line,
    // so six lines give six objects. The lines mix success, usage errors and an unreachable total
    // to show that one failing line does not stop those after it.
    const Beh b = Spust({"divider", "--batch", "--series", "E12", "--vin", "12", "--vout", "5", "--top", "1"},
                        "--ratio 0.5\n"
                        "\n"
                        "--vref 0.8 --vout 3.3 --leg-resistors 1\n"
                        "--vin 5 --vout 12\n"
                        "--min 2M --total-max 1M\n"
                        "--bogus\n");
    // Both a usage error and a total out of bounds occur among the lines, and the latter decides
    // the status although the last line is a usage error. The order of the lines therefore does
    // not matter, only the ranking of the statuses.
    EXPECT_EQ(b.kod, kDelicMimoMezi);
    std::istringstream radky(b.out);
    std::vector<Json> j;
    for (std::string r; std::getline(radky, r);) j.push_back(Json::parse(r));
    ASSERT_EQ(j.size(), 6U);
    EXPECT_EQ(j[0]["line"], "--ratio 0.5");
    // The line's --ratio displaces the batch's --vin and --vout together. Merging them would run
    // into the rule that --ratio gives the target alone.
    EXPECT_EQ(j[0]["mode"], "ratio");
    EXPECT_EQ(j[0]["best"][0]["ratio"], "1/2");
    EXPECT_EQ(j[1]["mode"], "divider");  // the batch's own target
    EXPECT_EQ(j[1]["ratio_target"], "5/12");
    EXPECT_EQ(j[2]["mode"], "feedback");
    EXPECT_EQ(j[2]["leg_resistors"], 1);
    EXPECT_NE(j[3]["error"].get<std::string>().find("not below --vin"), std::string::npos);
    // This line has no target of its own. It keeps the batch's 12 V to 5 V and fails only because
    // of its own bounds.
    EXPECT_NE(j[4]["error"].get<std::string>().find("no divider of E12 from 2M"), std::string::npos);
    EXPECT_TRUE(j[5].contains("error"));
    EXPECT_FALSE(j[5].contains("best"));
}

// Every number is bounded by where its digits sit: a ratio from 1e-15 to
// below 1, voltages from 1 µV to 1 MV, a current limit from 1 pA to 1 kA,
// the totals from 0R1 to 1G.
TEST(PrikazDelic, MagnitudesFarFromThePointAreRefusedNamingTheRange) {
    const std::string daleko = DalekoZaTeckou(400);          // 10^-401
    const std::string dlouhe = "1" + std::string(399, '0');  // 400 digits before the point
    const std::string pomery = " is outside the ratios a divider takes, 1e-15 to below 1";
    const std::string napeti = " is outside the voltages a divider takes, 1 \u00B5V to 1 MV";
    const std::string proudy = " is outside the current limits a divider takes, 1 pA to 1 kA";
    const std::string hodnoty = " is outside the values a search takes, 0R1 to 1G";
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        // Empty for a request that succeeds; searching for an empty text finds it at once, so the
        // message check then passes whatever was written.
        std::string vErr;  // for an error, a part of the message
    };
    // Each limit is tried from both sides and in more than one notation: 9e-16 is refused while
    // 1e-15 passes, written out or with an exponent. What counts is the value, so a long row of
    // zeros with a large positive exponent can be in range. 1e-400 is refused earlier, for its
    // exponent, and so has another message. Resistances are named in their own notation:
    // 0.0000000001G is 0R1 and passes.
    for (const Pripad& p : std::vector<Pripad>{
             {{"--ratio", daleko}, kChybaVolani, "divider: --ratio " + daleko + pomery},
             {{"--ratio", "1e-16"}, kChybaVolani, "--ratio 1e-16" + pomery},
             {{"--ratio", "0.0000000000000009"}, kChybaVolani, "--ratio 0.0000000000000009" + pomery},
             {{"--ratio", "0.000000000000001"}, kDelicNalezen, ""},
             {{"--ratio", "1e-15"}, kDelicNalezen, ""},
             {{"--ratio", "0.999999999999999999"}, kDelicNalezen, ""},
             {{"--ratio", "1e-400"},
              kChybaVolani,
              "--ratio \"1e-400\": more than 18 significant digits, or an exponent"},
             {{"--vin", daleko, "--vout", "1"}, kChybaVolani, "--vin " + daleko + napeti},
             {{"--vin", dlouhe, "--vout", "5"}, kChybaVolani, "--vin " + dlouhe + napeti},
             {{"--vin", "1000001", "--vout", "5"}, kChybaVolani, "--vin 1000001" + napeti},
             {{"--vin", "12", "--vout", "1e-30"}, kChybaVolani, "--vout 1e-30" + napeti},
             {{"--vin", "12", "--vout", "0.0000009 V"}, kChybaVolani, "--vout 0.0000009 V" + napeti},
             {{"--vin", "0.0000000000000000000000002e19", "--vout", "0.000001"}, kDelicNalezen, ""},
             {{"--vin", "1e6", "--vout", "1e-6"}, kDelicNalezen, ""},
             {{"--vref", "0.0000009", "--vout", "3.3"}, kChybaVolani, "--vref 0.0000009" + napeti},
             {{"--vref", "0.8", "--vout", daleko + "e30"}, kChybaVolani, "--vout " + daleko + "e30" + napeti},
             {{"--vin", "12", "--vout", "5", "--current-max", "1e-13"}, kChybaVolani, "--current-max 1e-13" + proudy},
             {{"--vin", "12", "--vout", "5", "--current-max", daleko},
              kChybaVolani,
              "--current-max " + daleko + proudy},
             {{"--vin", "12", "--vout", "5", "--current-max", "1001 A"}, kChybaVolani, "--current-max 1001 A" + proudy},
             {{"--vin", "12", "--vout", "5", "--current-max", "1e3"}, kDelicNalezen, ""},
             {{"--ratio", "0.5", "--total-max", "0.0000000000000000001G"},
              kChybaVolani,
              "divider: --total-max 0R0000000001" + hodnoty},
             {{"--ratio", "0.5", "--total-max", dlouhe}, kChybaVolani, hodnoty},
             {{"--ratio", "0.5", "--total-min", daleko},
              kChybaVolani,
              "--total-min 0R" + std::string(400, '0') + "1" + hodnoty},
             {{"--ratio", "0.5", "--total-max", "1000000001"}, kChybaVolani, "--total-max 1G000000001" + hodnoty},
             {{"--ratio", "0.5", "--total-min", "0.0000000001G", "--total-max", "1000000000R"}, kDelicNalezen, ""},
         }) {
        std::vector<std::string> argumenty = p.argumenty;
        argumenty.insert(argumenty.begin(), "divider");
        // One result is enough here, since only the status and the message are checked.
        argumenty.insert(argumenty.end(), {"--top", "1"});
        const Beh b = Spust(argumenty);
        EXPECT_EQ(b.kod, p.kod) << argumenty[1] << " " << argumenty[2] << " " << b.err;
        EXPECT_NE(b.err.find(p.vErr), std::string::npos) << b.err;
        EXPECT_EQ(b.out.empty(), p.kod != kDelicNalezen) << b.out;
    }
    // With --json the refusal goes to standard output as the object's error, without the "divider:
    // " that starts the plain message.
    const Beh b = Spust({"divider", "--ratio", daleko, "--json"});
    EXPECT_EQ(b.kod, kChybaVolani);
    EXPECT_EQ(Json::parse(b.out)["error"], "--ratio " + daleko + pomery);
}

// Every decimal of the JSON stands for its exact fraction at the ends of the
// ranges: never 0 or infinite for a quantity that is not.
TEST(PrikazDelic, JsonDecimalsAtTheEndsOfTheRanges) {
    // The cases push the derived quantities as well as the inputs. With 0R1 as the only value and
    // the only total, both legs are 0R1 ‖ 0R1 = 0.05 Ω and 1 MV drives 10^7 A. With 1G and 2 µV
    // the current is 2·10^-15 A and each leg takes 2·10^-21 W.
    const std::vector<std::vector<std::string>> pripady{
        {"--ratio", "1e-15"},
        {"--ratio", DalekoZaTeckou(14)},  // 1e-15 again
        {"--ratio", "0.999999999999999999"},
        {"--ratio", "0.5", "--min", "0R1", "--max", "1G", "--total-min", "0R1", "--total-max", "1G"},
        {"--vin", "1000000", "--vout", "0.000001"},
        {"--vin", "0.000001000000000001", "--vout", "0.000001"},
        {"--vref", "0.000001", "--vout", "1000000"},
        {"--vref", "999999.999999999999", "--vout", "1000000"},
        {"--vin", "1e6", "--vout", "5e5", "--series", "E3", "--min", "0R1", "--max", "0R1", "--total-min", "0R1",
         "--total-max", "0R1"},
        {"--vin", "2e-6", "--vout", "1e-6", "--series", "E3", "--min", "1G", "--max", "1G", "--total-min", "1G",
         "--total-max", "1G"},
        {"--vin", "1e6", "--vout", "1", "--current-max", "1000", "--total-max", "1G"},
    };
    for (const std::vector<std::string>& pripad : pripady) {
        std::vector<std::string> argumenty{"divider"};
        argumenty.insert(argumenty.end(), pripad.begin(), pripad.end());
        argumenty.insert(argumenty.end(), {"--top", "10", "--json"});
        const Beh b = Spust(argumenty);
        ASSERT_EQ(b.kod, kDelicNalezen) << pripad[0] << " " << pripad[1] << " " << b.err;
        const Json j = Json::parse(b.out);
        std::string co;
        for (const std::string& slovo : pripad) co += slovo + " ";
        const mpq_class k = Zlomek(j["ratio_target"]);
        OcekavejDesetinne(j["ratio_target_decimal"], k, co + " ratio_target");
        std::vector<Json> delice(j["best"].begin(), j["best"].end());
        // The best of one resistor a leg can be missing: two 0R1 in series make 0.2 Ω, above a
        // total limited to 0R1.
        if (!j["best_one_per_leg"].is_null()) delice.push_back(j["best_one_per_leg"]);
        ASSERT_FALSE(delice.empty()) << co;
        for (const Json& d : delice) {
            // Voltage, current and powers are there only when the request gives voltages, so a
            // plain ratio is checked on fewer fields.
            for (const char* klic : {"total", "ratio", "vout", "current", "power_top", "power_bottom"})
                if (d.contains(klic))
                    OcekavejDesetinne(d[std::string(klic) + "_decimal"], Zlomek(d[klic]), co + " " + klic);
            // The ppm figure is relative to the target. At k = 1e-15 even a tiny difference
            // becomes a very large number, which must still come out finite.
            OcekavejDesetinne(d["deviation_ppm"], Zlomek(d["deviation"]) / k * 1'000'000, co + " ppm");
            for (const char* vetev : {"top", "bottom"})
                OcekavejDesetinne(d[vetev]["total_decimal"], Zlomek(d[vetev]["total"]), co + " " + vetev);
        }
    }
}

// A regulator's feedback at 1 % parts and a ±1 % reference, within ±3 %:
// Vout's range takes both, and a band in volts means the same.
TEST(PrikazDelic, FeedbackWithinABandAtThePartsTolerance) {
    const Json j = JsonZ(Spust({"divider", "--vref", "0,8", "--vout", "3,3", "--vref-tolerance", "1%", "--series",
                                "E96", "--tolerance", "1%", "--within", "3%", "--top", "3", "--json"}));
    EXPECT_EQ(j["tolerance"], "1 %");
    EXPECT_EQ(j["vref_tolerance"], "1 %");
    EXPECT_EQ(j["complete"], true);
    EXPECT_TRUE(j["best_one_per_leg"].is_null());
    ASSERT_EQ(j["best"].size(), 3U);
    const mpq_class cil(33, 10), vref(4, 5);
    // Starts at zero, which no worst case can be below, and then holds the one before, so the loop
    // checks that the results are sorted by worst case.
    mpq_class predchozi = 0;
    for (const Json& d : j["best"]) {
        const mpq_class horni = Q(d["top"]["total"]), dolni = Q(d["bottom"]["total"]);
        // One resistor a leg at ±1 %: Vout = Vref (1 + Rt / Rb) at its corners, Vref ±1 %.
        EXPECT_EQ(Q(d["vout_min"]), vref * P(99, 100) * (1 + horni * P(99, 100) / (dolni * P(101, 100))));
        EXPECT_EQ(Q(d["vout_max"]), vref * P(101, 100) * (1 + horni * P(101, 100) / (dolni * P(99, 100))));
        // 3 % around 3.3 V is 3.201 V to 3.399 V. Both ends of the range must lie inside; a
        // nominal value inside the band is not enough.
        EXPECT_GE(Q(d["vout_min"]), cil * P(97, 100));
        EXPECT_LE(Q(d["vout_max"]), cil * P(103, 100));
        const mpq_class nejhorsi = Q(d["worst_deviation"]);
        EXPECT_GE(nejhorsi, predchozi);
        predchozi = nejhorsi;
        // The regulator holds Vref across the bottom leg, so the largest current depends on the
        // highest reference and the lowest bottom alone, not on the top.
        EXPECT_EQ(Q(d["current_max"]), vref * P(101, 100) / (dolni * P(99, 100)));
    }
    const Json v = JsonZ(Spust({"divider", "--vref", "0,8", "--vout", "3,3", "--vref-tolerance", "1%", "--series",
                                "E96", "--tolerance", "1%", "--within", "3,201..3,399 V", "--top", "3", "--json"}));
    EXPECT_EQ(v["within"]["min"], "3201/1000");
    // The band in volts has the same ends as ±3 %, so the whole list must match, worst cases
    // included.
    EXPECT_EQ(v["best"], j["best"]);

    // Nothing of 5 % parts within ±1 %: status 4, the smallest worst case named.
    const Beh nic = Spust({"divider", "--vin", "12", "--vout", "3,3", "--series", "E24", "--within", "1%"});
    EXPECT_EQ(nic.kod, kNicVMezich);
    EXPECT_NE(nic.err.find("no divider of E24 from 1R to 10M lies within 3.267 V to 3.333 V at \u00B15 %; the "
                           "smallest worst case is "),
              std::string::npos)
        << nic.err;
    // Ratios below 2^-24, where a regulator's Vout and a gain grow without
    // bound towards a ratio of 0: nothing within, as any other request.
    for (const std::vector<std::string>& maly :
         {std::vector<std::string>{"divider", "--vref", "0.000001", "--vout", "20", "--total-max", "1G"},
          std::vector<std::string>{"gain", "100000000"}}) {
        std::vector<std::string> a = maly;
        a.insert(a.end(), {"--within", "1%"});
        const Beh b = Spust(a);
        EXPECT_EQ(b.kod, kNicVMezich) << maly[0] << b.err;
        EXPECT_NE(b.err.find("the smallest worst case"), std::string::npos) << b.err;
    }
    // In turn: a reference tolerance without a reference, a tolerance that is no number, and a
    // band whose lower end is above its upper one.
    for (const std::vector<std::string>& spatne :
         {std::vector<std::string>{"--vin", "12", "--vout", "3.3", "--vref-tolerance", "1%"},
          std::vector<std::string>{"--vref", "0.8", "--vout", "3.3", "--vref-tolerance", "x"},
          std::vector<std::string>{"--ratio", "0.5", "--within", "0.6..0.4"}}) {
        std::vector<std::string> a{"divider"};
        a.insert(a.end(), spatne.begin(), spatne.end());
        EXPECT_EQ(Spust(a).kod, kChybaVolani) << spatne.back();
    }
}

// gain: the divider's search with Rf on top and Rg (Rin) at the bottom.
TEST(PrikazDelic, GainIsTheDividerOfItsRatio) {
    // A non-inverting gain is 1 + Rf / Rg, the total over the bottom, and so the inverse of the
    // divider's ratio. Gain 10 and ratio 0.1 must give the same parts in the same order.
    const Json g = JsonZ(Spust({"gain", "10", "--series", "E24", "--top", "5", "--json"}));
    const Json d = JsonZ(Spust({"divider", "--ratio", "0.1", "--series", "E24", "--top", "5", "--json"}));
    ASSERT_TRUE(d["best"].is_array()) << d;
    EXPECT_EQ(g["mode"], "non-inverting");
    EXPECT_EQ(g["gain_target"], "10");
    EXPECT_EQ(g["ratio_target"], "1/10");
    // Fatal on purpose, since the loop indexes both lists by the same counter.
    ASSERT_EQ(g["best"].size(), d["best"].size());
    for (std::size_t i = 0; i < g["best"].size(); ++i) {
        EXPECT_EQ(g["best"][i]["rf"], d["best"][i]["top"]);
        EXPECT_EQ(g["best"][i]["rg"], d["best"][i]["bottom"]);
        EXPECT_EQ(Q(g["best"][i]["gain"]), 1 / Q(d["best"][i]["ratio"]));
    }
    // Inverting: |G| = Rf / Rin, the ratio 1 / (1 + |G|).
    const Json i = JsonZ(Spust({"gain", "10", "--inverting", "--series", "E12", "--top", "2", "--json"}));
    EXPECT_EQ(i["mode"], "inverting");
    EXPECT_EQ(i["ratio_target"], "1/11");
    EXPECT_EQ(Q(i["best"][0]["gain"]), Q(i["best"][0]["rf"]["total"]) / Q(i["best"][0]["rin"]["total"]));
    // Within 1 % from E24 at 0,1 %: the gain's range inside 10,89 to 11,11.
    const Beh w = Spust({"gain", "11", "--series", "E24", "--tolerance", "0,1%", "--within", "1%", "--top", "2"});
    EXPECT_EQ(w.kod, kDelicNalezen);
    // 910R over 91R gives 1 + 10 = 11 exactly. At 0.1 % the gain runs from 1 + 10 · 0.999 / 1.001
    // = 10.980 to 1 + 10 · 1.001 / 0.999 = 11.020, and the larger distance, 0.02002 / 11, is the
    // 0.1820 % shown.
    EXPECT_NE(w.out.find("  #1  910R  91R   1.00100 k\u03A9  11.00000      0 ppm  10.980\u201311.020  \u00B10.1820 %"
                         "  2 resistors\n"),
              std::string::npos)
        << w.out;
    // A non-inverting gain of 1 would need a ratio of 1, and 0.5 a ratio of 2; a divider's ratio
    // is below 1.
    for (const char* spatne : {"1", "0,5", "x"}) EXPECT_EQ(Spust({"gain", spatne}).kod, kChybaVolani) << spatne;
    EXPECT_EQ(Spust({"gain"}).kod, kChybaVolani);
    const Beh davka = Spust({"gain", "--batch", "--series", "E12"}, "11\n10 --inverting --within 50%\n0,5\n");
    // Two lines succeed; the usage error of the third sets the status.
    EXPECT_EQ(davka.kod, kChybaVolani);
    std::istringstream radky(davka.out);
    std::string radek;
    std::vector<Json> objekty;
    while (std::getline(radky, radek)) objekty.push_back(Json::parse(radek));
    ASSERT_EQ(objekty.size(), 3U);
    EXPECT_EQ(objekty[0]["mode"], "non-inverting");
    EXPECT_EQ(objekty[1]["mode"], "inverting");
    EXPECT_FALSE(objekty[1]["within"].is_null());
    // Indexing a missing key here would insert a null, so the check fails both for an absent error
    // and for a null one.
    EXPECT_FALSE(objekty[2]["error"].is_null());
}

}  // namespace
}  // namespace trivalo::cli
