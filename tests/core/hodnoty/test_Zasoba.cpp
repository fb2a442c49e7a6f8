// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zasoba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace trivalo {
namespace {

// Checks how a parts list, one value per line with an optional count and tolerance, becomes a
// stock of merged values in ascending order. Cti feeds a text to CtiZasobu, which throws
// ChybaZasoby at a bad line, under a fixed file name that the expected messages repeat.
// CtiZasobuVcetneChyb reads the same format but collects the bad lines beside the good ones, and
// the later tests compare the two. Reading is bounded by line length, by the number of different
// values and by the range 0R1 to 1G.
std::vector<PolozkaZasoby> Cti(const std::string& text) {
    std::istringstream in(text);
    return CtiZasobu(in, "drawer.txt");
}

TEST(Zasoba, ValuesCountsCommentsAndRepeats) {
    const auto zasoba =
        Cti("\xEF\xBB\xBF# my drawer\n"
            "4k7 3\n"
            "10k x2\r\n"
            "\n"
            "   \t\n"
            "22k \u00D71  # one left\n"
            "1k\n"
            "4700 \u00D7 2\n"  // 4k7 again: 5 in all
            "470R 2\n"
            "470 X1\n"   // 3 in all
            "1k 4\n"     // 1k without a count stays unlimited
            "4.7 k 0\n"  // nothing added
            "0R47 x4\n"
            "2M2 ohm 1\n"
            "1G\n");
    struct Ocekavana {
        Hodnota h;
        long pocet;
    };
    // Sorted by value, not in the order of the lines. The 4k7 lines add up as 3 + 2 + 0 = 5, and
    // an unlimited value stays unlimited when a later line adds 4.
    const Ocekavana ocekavane[] = {
        {Hodnota::Z(47, -2), 4}, {Hodnota::Z(47, 1), 3}, {Hodnota::Z(1, 3), kNeomezene}, {Hodnota::Z(47, 2), 5},
        {Hodnota::Z(1, 4), 2},   {Hodnota::Z(22, 3), 1}, {Hodnota::Z(22, 5), 1},         {Hodnota::Z(1, 9), kNeomezene},
    };
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(zasoba.size(), std::size(ocekavane));
    for (std::size_t i = 0; i < zasoba.size(); ++i) {
        EXPECT_EQ(zasoba[i].hodnota, ocekavane[i].h) << i;
        EXPECT_EQ(zasoba[i].pocet, ocekavane[i].pocet) << i;
    }
}

// A tolerance after the value or its count; the widest of a value's lines,
// and whether some line gave none.
TEST(Zasoba, TolerancesOfTheirOwn) {
    const auto zasoba =
        Cti("4k7 10 1%\n"
            "4k7 2 0,5 %\n"
            "10k \u00B10.1%\n"
            "22k\n"
            "22k 3 2%\n"
            "1k x4 5%  # old ones\n");
    struct Ocekavana {
        long pocet;
        std::optional<std::int64_t> tolerance;
        bool bez;
    };
    // In order 1k, 4k7, 10k and 22k. One per cent is 1'000'000 parts, so 4k7 with lines of 1 % and
    // 0,5 % keeps 1'000'000, while its counts 10 and 2 add up to 12.
    const Ocekavana ocekavane[] = {
        {4, 5'000'000, false}, {12, 1'000'000, false}, {kNeomezene, 100'000, false}, {kNeomezene, 2'000'000, true}};
    ASSERT_EQ(zasoba.size(), std::size(ocekavane));
    for (std::size_t i = 0; i < zasoba.size(); ++i) {
        EXPECT_EQ(zasoba[i].pocet, ocekavane[i].pocet) << i;
        ASSERT_TRUE(zasoba[i].tolerance) << i;
        EXPECT_EQ(zasoba[i].tolerance->dilu, ocekavane[i].tolerance) << i;
        // True for 22k alone, which has one line without a tolerance and one with 2 %.
        EXPECT_EQ(zasoba[i].bezTolerance, ocekavane[i].bez) << i;
    }
    // 22k's pieces without one count at the tolerance given for all parts,
    // if it is the wider.
    EXPECT_EQ(ToleranceHodnoty(zasoba[3], ToleranceProcent(5)), ToleranceProcent(5));
    // The general 1 % is narrower than the 2 % given on a line of 22k, so the 2 % stands.
    EXPECT_EQ(ToleranceHodnoty(zasoba[3], ToleranceProcent(1)), ToleranceProcent(2));
    // Both 4k7 lines carry a tolerance, so the general 5 % is left aside although it is wider.
    EXPECT_EQ(ToleranceHodnoty(zasoba[1], ToleranceProcent(5)), ToleranceProcent(1));
    // With no tolerance on its line, a value takes the general one.
    EXPECT_EQ(ToleranceHodnoty(Cti("4k7\n")[0], ToleranceProcent(1)), ToleranceProcent(1));
    // The last text is a hundred-millionth of a per cent, finer than the smallest part that dilu
    // can hold.
    for (const char* spatne : {"4k7 10 100%\n", "4k7 10 -1%\n", "4k7 abc%\n", "4k7 0,00000001%\n"}) {
        try {
            Cti(spatne);
            // Reached if the bad line was accepted. It records the failure and lets the loop go on
            // to the next text.
            ADD_FAILURE() << spatne;
        } catch (const ChybaZasoby& e) {
            EXPECT_NE(std::string(e.what()).find("the tolerance must be a per cent"), std::string::npos) << e.what();
        }
    }
}

TEST(Tolerance, TextsReadAndWritten) {
    struct Pripad {
        const char* text;
        // Whether the per cent sign may be left out: "1" is read as 1 % when true and refused when
        // false.
        bool bezZnaku;
        std::optional<std::int64_t> dilu;
    };
    // The range goes from 0 % to just below 100 %, in steps of a millionth of a per cent. So
    // 99,999999 % is the highest value, 99'999'999 parts, and 0,0000001 % is refused instead of
    // being rounded to zero.
    const Pripad pripady[] = {
        {"1%", false, 1'000'000},
        {" 0,1 % ", false, 100'000},
        {"\u00B15%", false, 5'000'000},
        {"+-0.05%", false, 50'000},
        {"0%", false, 0},
        {"20 %", false, 20'000'000},
        {"1", true, 1'000'000},
        {"1", false, std::nullopt},
        {"100%", false, std::nullopt},
        {"-1%", false, std::nullopt},
        {"%", false, std::nullopt},
        {"0,0000001%", false, std::nullopt},
        {"99,999999%", false, 99'999'999},
    };
    for (const Pripad& p : pripady) {
        const PrectenaTolerance t = CtiToleranci(p.text, p.bezZnaku);
        EXPECT_EQ(t.vada == VadaTolerance::Zadna, p.dilu.has_value()) << p.text;
        if (p.dilu) {
            EXPECT_EQ(t.tolerance.dilu, *p.dilu) << p.text;
        }
    }
    // The comma is the default separator, and the last argument puts the plus-minus sign in front.
    EXPECT_EQ(TextTolerance(Tolerance{100'000}), "0,1 %");
    EXPECT_EQ(TextTolerance(ToleranceProcent(1), '.', true), "\u00B11 %");
    EXPECT_EQ(TextTolerance(Tolerance{500}, '.'), "0.0005 %");
    // The series' own: no band on E3 and E6 means ±20 %.
    EXPECT_EQ(ToleranceRady(Rada::E3), ToleranceProcent(20));
    EXPECT_EQ(ToleranceRady(Rada::E6), ToleranceProcent(20));
    EXPECT_EQ(ToleranceRady(Rada::E12), ToleranceProcent(10));
    EXPECT_EQ(ToleranceRady(Rada::E96), ToleranceProcent(1));
    // Half a per cent, given directly in parts: 0.5 * 1'000'000.
    EXPECT_EQ(ToleranceRady(Rada::E192), Tolerance{500'000});
}

TEST(Zasoba, AZeroCountKeepsTheValueWithNoPiece) {
    // A count of 0 is not the same as no count: the value is listed with 0 pieces, while a line
    // without a count means unlimited.
    const auto zasoba = Cti("4k7 0\n");
    ASSERT_EQ(zasoba.size(), 1U);
    EXPECT_EQ(zasoba[0].pocet, 0);
}

TEST(Zasoba, ALineThatCannotBeReadNamesFileLineTextAndReason) {
    struct Pripad {
        std::string text;
        // The line number counts comments and blank lines too. It is 0 when the fault lies with
        // the whole input, and the message then has no number after the file name.
        long radek;
        const char* zprava;
    };
    // The last word is taken as the count if it looks like one, and the rest must be the value.
    // "4k7 3 4" therefore complains about "4k7 3", while "4k7 three" is refused as a whole. An x
    // counts as a count sign after a space, so "4k7x3" fails as a value.
    const Pripad pripady[] = {
        {"4k7\n4x7\n", 2, "drawer.txt:2: \"4x7\": \"4x7\" is not a resistance: write it as 4k7"},
        {"# a\n\n4k7 three\n", 3, "\"4k7 three\" is not a resistance"},
        {"4k7 -3\n", 1, "\"4k7 -3\": the count must be a whole number from 0 to 1000000000"},
        {"4k7 3 4\n", 1, "\"4k7 3\" is not a resistance"},
        {"\u00D7 3\n", 1, "a count without a value"},
        {"4k7x3\n", 1, "\"4k7x3\" is not a resistance"},
        {"0R05\n", 1, "\"0R05\" is outside the values a search takes, 0R1 to 1G"},
        {"2G\n", 1, "outside the values"},
        {"0\n", 1, "must be above zero"},
        {"4k7 99999999999\n", 1, "the count is larger than 1000000000"},
        {"1k\n\xFF\xFE 4k7\n", 2, "drawer.txt:2: the line is not UTF-8 text"},
        {"1k\n4k7 \xC3\n", 2, "the line is not UTF-8 text"},
        {"", 0, "drawer.txt: the stock holds no value"},
        {"# only comments\n\n", 0, "drawer.txt: the stock holds no value"},
    };
    for (const auto& p : pripady) {
        try {
            Cti(p.text);
            ADD_FAILURE() << "read: " << p.text;
        } catch (const ChybaZasoby& e) {
            EXPECT_EQ(e.Radek(), p.radek) << p.text;
            EXPECT_NE(std::string(e.what()).find(p.zprava), std::string::npos) << e.what();
        }
    }
}

TEST(Zasoba, AtMostTenThousandValues) {
    std::string text;
    for (int i = 1; i <= kNejviceHodnotZasoby; ++i) text += std::to_string(i) + "\n";
    EXPECT_EQ(Cti(text).size(), static_cast<std::size_t>(kNejviceHodnotZasoby));
    // The limit is on different values, not on lines: 5000 is already there and merges with its
    // first line.
    EXPECT_EQ(Cti(text + "5000\n").size(), static_cast<std::size_t>(kNejviceHodnotZasoby));  // not a new value
    try {
        Cti(text + "10001\n");
        ADD_FAILURE();
    } catch (const ChybaZasoby& e) {
        // The line that brings in one value too many is the one named.
        EXPECT_EQ(e.Radek(), kNejviceHodnotZasoby + 1);
        EXPECT_NE(std::string(e.what()).find("more than 10000 different values"), std::string::npos);
    }
}

// An input whose line never ends (/dev/zero): the line is refused once it
// is too long, and nothing more is read.
class BezKonce : public std::streambuf {
protected:
    // The stream calls this when its block is used up. Handing out the same block again makes an
    // endless line, and the counter records how much was asked for.
    int_type underflow() override {
        setg(blok_, blok_, blok_ + sizeof blok_);
        ++bloku;
        return traits_type::to_int_type(blok_[0]);
    }

public:
    // Filled with the digit zero, so the input has no line break and no end.
    BezKonce() { std::fill(std::begin(blok_), std::end(blok_), '0'); }
    int bloku = 0;

private:
    char blok_[512];
};

TEST(Zasoba, ALineTooLongEndsTheReading) {
    BezKonce nuly;
    std::istream in(&nuly);
    try {
        CtiZasobu(in, "/dev/zero");
        ADD_FAILURE();
    } catch (const ChybaZasoby& e) {
        EXPECT_EQ(e.Radek(), 1);
        EXPECT_EQ(std::string(e.what()), "/dev/zero:1: the line is longer than 4096 bytes; nothing after it is read");
    }
    // The 4096 bytes allowed fill eight blocks of 512, and a ninth shows that the line goes on.
    // The bound of ten leaves a little room but still proves that reading stopped.
    EXPECT_LE(nuly.bloku, 10);

    // The longest line is read; one byte more, and the editor's reading stops there.
    const std::string komentar(kNejdelsiRadekZasoby - 4, ' ');
    EXPECT_EQ(Cti("1k" + komentar + "#x\n2k2\n").size(), 2U);
    std::istringstream dlouha("1k\n2k2" + komentar + "# x\n4k7\n10k\n");
    const PrectenaZasoba p = CtiZasobuVcetneChyb(dlouha);
    ASSERT_EQ(p.vadne.size(), 1U);
    EXPECT_EQ(p.vadne[0].radek, 2);
    EXPECT_EQ(p.vadne[0].vada, VadaRadkuZasoby::DlouhyRadek);
    // The text of an overlong line is not handed back; its number and the kind of fault must do.
    EXPECT_TRUE(p.vadne[0].text.empty());
    // Only the 1k before the long line is kept. Other faults let the reading go on, but this one
    // ends it.
    ASSERT_EQ(p.polozky.size(), 1U);  // the lines after it are not read
}

// The editor's reading: every bad line named with what is wrong, the good
// lines read as CtiZasobu reads them alone.
TEST(Zasoba, ReadingToTheEndListsEveryBadLine) {
    std::istringstream in(
        "4k7 3\n"
        "4x7\n"
        "# comment\n"
        "0\n"
        "10k\n"
        "\u00D7 3\n"
        "2G\n"
        "4k7 99999999999\n"
        "\xFF\n"
        "1234567890123456789\n"
        "22k x2\n"
        "1k5 -1\n"
        "1k5 x2,5\n");
    const PrectenaZasoba p = CtiZasobuVcetneChyb(in);
    const std::vector<std::pair<long, VadaRadkuZasoby>> ocekavane{
        {2, VadaRadkuZasoby::NeniOdpor},  {4, VadaRadkuZasoby::NeniKladna},   {6, VadaRadkuZasoby::PocetBezHodnoty},
        {7, VadaRadkuZasoby::MimoRozsah}, {8, VadaRadkuZasoby::VelkyPocet},   {9, VadaRadkuZasoby::NeniUtf8},
        {10, VadaRadkuZasoby::MocCislic}, {12, VadaRadkuZasoby::SpatnyPocet}, {13, VadaRadkuZasoby::SpatnyPocet},
    };
    // Checked before the loop, which uses the index on both lists.
    ASSERT_EQ(p.vadne.size(), ocekavane.size());
    for (std::size_t i = 0; i < ocekavane.size(); ++i) {
        EXPECT_EQ(p.vadne[i].radek, ocekavane[i].first);
        EXPECT_EQ(p.vadne[i].vada, ocekavane[i].second) << p.vadne[i].radek;
        EXPECT_FALSE(p.vadne[i].duvod.empty());
    }
    EXPECT_EQ(p.vadne[0].text, "4x7");
    // The good lines of the input above, alone. Bad lines between them must not change the values
    // or the counts.
    const auto dobre = Cti("4k7 3\n10k\n22k x2\n");
    ASSERT_EQ(p.polozky.size(), dobre.size());
    for (std::size_t i = 0; i < dobre.size(); ++i) {
        EXPECT_EQ(p.polozky[i].hodnota, dobre[i].hodnota);
        EXPECT_EQ(p.polozky[i].pocet, dobre[i].pocet);
    }

    std::string mnoho;
    // Two values more than the stock holds: both are reported as bad lines, and the 10000 already
    // taken stay.
    for (int i = 1; i <= kNejviceHodnotZasoby + 2; ++i) mnoho += std::to_string(i) + "\n";
    std::istringstream velka(mnoho);
    const PrectenaZasoba v = CtiZasobuVcetneChyb(velka);
    EXPECT_EQ(v.polozky.size(), static_cast<std::size_t>(kNejviceHodnotZasoby));
    ASSERT_EQ(v.vadne.size(), 2U);
    EXPECT_EQ(v.vadne[0].vada, VadaRadkuZasoby::MocHodnot);

    std::istringstream prazdna("# nothing\n\n");
    const PrectenaZasoba n = CtiZasobuVcetneChyb(prazdna);
    // An input without values gives an empty stock here and no bad line, whereas CtiZasobu throws
    // for it.
    EXPECT_TRUE(n.polozky.empty());
    EXPECT_TRUE(n.vadne.empty());
}

// A line's value is bounded by where its digits sit: "0.000…01" and a value
// of 400 digits lie outside 0R1 to 1G, whatever the letter says; the ends
// themselves are read however they are written.
TEST(Zasoba, ValuesFarFromThePointLieOutsideTheRange) {
    // This is 10^-401 and the next one 10^399, one far below the range and one far above it.
    const std::string daleko = "0." + std::string(400, '0') + "1";
    const std::string dlouhe = "1" + std::string(399, '0');
    // The third line is 10^-10 ohms despite its G, and the fourth is one ohm above 1G. The last
    // three lie on the ends: 10^-10 G is 0.1 ohm, and the zeros after the point leave 1G as it is.
    std::istringstream in(daleko + "\n" + dlouhe + " x2\n0.0000000000000000001G\n1000000001\n0.0000000001G\n" +
                          "1000000000.000000000R\n0,0000000001 G\n");
    const PrectenaZasoba p = CtiZasobuVcetneChyb(in);
    ASSERT_EQ(p.vadne.size(), 4U);
    for (long radek = 1; radek <= 4; ++radek) {
        const VadnyRadekZasoby& v = p.vadne[static_cast<std::size_t>(radek - 1)];
        EXPECT_EQ(v.radek, radek);
        EXPECT_EQ(v.vada, VadaRadkuZasoby::MimoRozsah) << radek;
        EXPECT_TRUE(v.duvod.ends_with("\" is outside the values a search takes, 0R1 to 1G")) << v.duvod;
    }
    // The message quotes the whole text, however long it is.
    EXPECT_EQ(p.vadne[0].duvod, "\"" + daleko + "\" is outside the values a search takes, 0R1 to 1G");
    // Three good lines give two entries, because the two spellings of 0.1 ohm merge.
    ASSERT_EQ(p.polozky.size(), 2U);
    EXPECT_EQ(p.polozky[0].hodnota, Hodnota::Z(1, -1));
    EXPECT_EQ(p.polozky[1].hodnota, Hodnota::Z(1, 9));
}

}  // namespace
}  // namespace trivalo
