// SPDX-License-Identifier: GPL-3.0-or-later
#include "CteniCisel.h"

#include "CteniHodnot.h"
#include "ZapisHodnoty.h"
#include "ZlomekText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

// Texts are read as exact decimal numbers and compared either as reduced fractions or as
// significant digits with a power of ten, so no rounding can hide an error. The first tests take
// CtiKladneCislo with its optional unit, then CtiDesetinneCislo, the bare grammar without
// trimming. The later ones give the same text to CtiHodnotu and CtiKladneCislo side by side, to
// fix where the two agree and where they must differ. A refused text has to report the right kind
// of fault, not merely fail.
TEST(CteniCisel, NumbersReadExactly) {
    struct Pripad {
        const char* text;
        const char* jednotka;
        const char* cislo;
    };
    // The long cases show that the length of the text is not what is limited:
    // 1230000000000000000000 has 22 digits but only three significant ones, and
    // 12.500000000000000000000 comes down to 125 and a power of ten.
    for (const Pripad& p : std::vector<Pripad>{
             {"12", "", "12"},
             {"3.3", "", "33/10"},
             {"3,3", "", "33/10"},
             {" 0.8 ", "", "4/5"},
             {"3,3 V", "V", "33/10"},
             {"3.3v", "V", "33/10"},
             {"1e-3", "A", "1/1000"},
             {"2,5E2", "", "250"},
             {".5", "", "1/2"},
             {"5.", "", "5"},
             {"0.000000000000000001", "", "1/1000000000000000000"},
             {"123456789012345678", "", "123456789012345678"},
             {"1230000000000000000000", "", "1230000000000000000000"},
             {"12.500000000000000000000", "", "25/2"},
         }) {
        const PrecteneCislo c = CtiKladneCislo(p.text, p.jednotka);
        EXPECT_EQ(c.vada, VadaCisla::Zadna) << p.text;
        // The fraction is in lowest terms, so 0.8 must give 4/5 and not 8/10.
        EXPECT_EQ(ZlomekText(c.cislo), p.cislo) << p.text;
    }
}

TEST(CteniCisel, TextsThatAreNoPositiveNumberSayWhy) {
    struct Pripad {
        const char* text;
        VadaCisla vada;
    };
    // Nineteen significant digits are one more than the longest number accepted above. The
    // exponent of twenty digits would not fit a 64-bit integer, yet it must be reported as too
    // large, not as a text that is no number.
    for (const Pripad& p : std::vector<Pripad>{
             {"", VadaCisla::Prazdne},
             {"   ", VadaCisla::Prazdne},
             {"V", VadaCisla::NeniCislo},
             {"-3", VadaCisla::NeniCislo},
             {"+3", VadaCisla::NeniCislo},
             {"3,3,3", VadaCisla::NeniCislo},
             {"3 3", VadaCisla::NeniCislo},
             {"1e", VadaCisla::NeniCislo},
             {"1e+", VadaCisla::NeniCislo},
             {"3.3 mV", VadaCisla::NeniCislo},
             {"3.3 A", VadaCisla::NeniCislo},
             {"0x10", VadaCisla::NeniCislo},
             {".", VadaCisla::NeniCislo},
             {"0", VadaCisla::NeniKladne},
             {"0,000", VadaCisla::NeniKladne},
             {"0e5", VadaCisla::NeniKladne},
             {"1234567890123456789", VadaCisla::MocCislic},
             {"1e31", VadaCisla::MocCislic},
             {"1e-99999999999999999999", VadaCisla::MocCislic},
         }) {
        // The unit V is given for the whole table: 3.3 A and 3.3 mV fail because of their units,
        // and V alone fails because no digits come before it.
        EXPECT_EQ(CtiKladneCislo(p.text, "V").vada, p.vada) << p.text;
    }
}

// The one grammar, with each of the two things that may follow the digits:
// the significant digits and their power of ten, or the first fault.
TEST(CteniCisel, TheGrammarGivesSignificantDigitsOrTheFirstFault) {
    // A number read equals cislice times ten to the exponent, with outer zeros removed from the
    // digits: 4k7 is 47 and 2, which is 4700, and 007,500e+2 is 75 and 1, which is 750.
    struct Pripad {
        const char* text;
        Pripona pripona;
        VadaCisla vada;
        const char* cislice;
        int exponent;
    };
    constexpr auto E = Pripona::Exponent;
    constexpr auto N = Pripona::Nasobitel;
    // The order of the checks shows where a text has two faults. Bad spelling comes before size,
    // so 1e31x is NeniCislo although 31 is too large; size comes before zero, so 0e31 is MocCislic
    // and not NeniKladne. Spaces around the number and an empty text are plain spelling faults
    // here, since trimming is left to the caller.
    for (const Pripad& p : std::vector<Pripad>{
             {"4k7", N, VadaCisla::Zadna, "47", 2},        {"R47", N, VadaCisla::Zadna, "47", -2},
             {"4.70 k", N, VadaCisla::Zadna, "47", 2},     {"4.70", E, VadaCisla::Zadna, "47", -1},
             {"1200", E, VadaCisla::Zadna, "12", 2},       {"1200", N, VadaCisla::Zadna, "12", 2},
             {"007,500e+2", E, VadaCisla::Zadna, "75", 1}, {"1e-30", E, VadaCisla::Zadna, "1", -30},
             {"1e-31", E, VadaCisla::MocCislic, "", 0},    {"0e31", E, VadaCisla::MocCislic, "", 0},
             {"1e31x", E, VadaCisla::NeniCislo, "", 0},    {".e31", E, VadaCisla::NeniCislo, "", 0},
             {"0.000", N, VadaCisla::NeniKladne, "", 0},   {"1234567890123456789", E, VadaCisla::MocCislic, "", 0},
             {"4k", E, VadaCisla::NeniCislo, "", 0},       {"1e3", N, VadaCisla::NeniCislo, "", 0},
             {"4 k7", N, VadaCisla::NeniCislo, "", 0},     {"4.7k7", N, VadaCisla::NeniCislo, "", 0},
             {"4 ", N, VadaCisla::NeniCislo, "", 0},       {" 4", E, VadaCisla::NeniCislo, "", 0},
             {"", E, VadaCisla::NeniCislo, "", 0},
         }) {
        const DesetinneCislo d = CtiDesetinneCislo(p.text, p.pripona);
        EXPECT_EQ(d.vada, p.vada) << p.text;
        // Rows with a fault hold only fillers for the digits and the exponent, so these are
        // compared just for numbers that were read.
        if (p.vada != VadaCisla::Zadna) continue;
        EXPECT_EQ(d.cislice, p.cislice) << p.text;
        EXPECT_EQ(d.exponent, p.exponent) << p.text;
    }
}

// Where a resistance (CtiHodnotu) and a divider's number (CtiKladneCislo)
// are read differently from the same text: the multiplier letters and the
// ohm against the exponent and the given unit, nothing typed, and an
// exponent too large for a number that is zero.
TEST(CteniCisel, ResistancesAndNumbersDifferWhereTheirSpellingsDo) {
    struct Pripad {
        const char* text;
        const char* jednotka;  // for CtiKladneCislo
        VadaHodnoty vadaHodnoty;
        const char* ohmu;  // the value read by CtiHodnotu
        VadaCisla vadaCisla;
        const char* cislo;  // the number read by CtiKladneCislo
    };
    for (const Pripad& p : std::vector<Pripad>{
             {"4k7", "", VadaHodnoty::Zadna, "4700", VadaCisla::NeniCislo, ""},
             {"4.7 k", "", VadaHodnoty::Zadna, "4700", VadaCisla::NeniCislo, ""},
             {"R47", "", VadaHodnoty::Zadna, "0.47", VadaCisla::NeniCislo, ""},
             {"470R", "", VadaHodnoty::Zadna, "470", VadaCisla::NeniCislo, ""},
             {"4,7 \u03A9", "V", VadaHodnoty::Zadna, "4.7", VadaCisla::NeniCislo, ""},
             {"4,7 ohm", "", VadaHodnoty::Zadna, "4.7", VadaCisla::NeniCislo, ""},
             {"4,7 v", "V", VadaHodnoty::NeniOdpor, "", VadaCisla::Zadna, "47/10"},
             {"1e3", "", VadaHodnoty::NeniOdpor, "", VadaCisla::Zadna, "1000"},
             {"2,5E-2", "", VadaHodnoty::NeniOdpor, "", VadaCisla::Zadna, "1/40"},
             {"", "", VadaHodnoty::NeniOdpor, "", VadaCisla::Prazdne, ""},
             {" \t ", "", VadaHodnoty::NeniOdpor, "", VadaCisla::Prazdne, ""},
             {"1e31", "", VadaHodnoty::NeniOdpor, "", VadaCisla::MocCislic, ""},
             {"0e31", "", VadaHodnoty::NeniOdpor, "", VadaCisla::MocCislic, ""},
             {"0e5", "", VadaHodnoty::NeniOdpor, "", VadaCisla::NeniKladne, ""},
         }) {
        const PrectenaHodnota h = CtiHodnotu(p.text);
        EXPECT_EQ(h.vada, p.vadaHodnoty) << p.text;
        // A refused text must leave the optional empty, which is shown as an empty string; a value
        // returned along with a fault would fail here.
        EXPECT_EQ(h.hodnota ? DesetinnyZapis(*h.hodnota) : "", p.ohmu) << p.text;
        const PrecteneCislo c = CtiKladneCislo(p.text, p.jednotka);
        EXPECT_EQ(c.vada, p.vadaCisla) << p.text;
        // The number is looked at only when no fault was reported, so the test demands nothing of
        // cislo after a refusal.
        EXPECT_EQ(c.vada == VadaCisla::Zadna ? ZlomekText(c.cislo) : "", p.cislo) << p.text;
    }
}

// Both read the same spaces around a text, spaces and tabs: a line end or a
// no-break space pasted with the number is refused by both, as typed.
TEST(CteniCisel, ResistancesAndNumbersTakeTheSameSpacesAround) {
    for (const char* text : {" 4.7\t", "\t4,7 "}) {
        EXPECT_EQ(DesetinnyZapis(*CtiHodnotu(text).hodnota), "4.7") << text;
        EXPECT_EQ(ZlomekText(CtiKladneCislo(text).cislo), "47/10") << text;
    }
    for (const char* text : {"4.7\n", "\r4.7", "4.7\u00A0", "\u00A04.7", "4.7\u202F"}) {
        EXPECT_EQ(CtiHodnotu(text).vada, VadaHodnoty::NeniOdpor) << text;
        EXPECT_EQ(CtiKladneCislo(text).vada, VadaCisla::NeniCislo) << text;
    }
    EXPECT_EQ(CtiHodnotu("4k7\u00A0\u03A9").vada, VadaHodnoty::NeniOdpor);
    EXPECT_EQ(CtiKladneCislo("3.3\u00A0V", "V").vada, VadaCisla::NeniCislo);
}

}  // namespace
}  // namespace trivalo
