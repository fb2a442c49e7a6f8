// SPDX-License-Identifier: GPL-3.0-or-later
#include "CilDelice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

// GMP does not reduce a fraction read from text, and its comparison expects reduced ones. Without
// canonicalize, 24/125000 would not reliably equal 3/15625.
mpq_class Q(const char* text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

TEST(CilDelice, NumbersReadExactly) {
    struct Pripad {
        const char* text;
        const char* jednotka;
        const char* cislo;
    };
    // A comma or a point separates the decimals, the unit may be in either case, and outer blanks
    // are ignored. Zeros that only place the number don't count as digits: 123 followed by
    // nineteen zeros is read, although it is longer than the 19-digit number refused in the next
    // test.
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
        // Compared as exact fractions, so a detour through floating point would show up: 3.3 has
        // to be 33/10 itself.
        EXPECT_EQ(c.cislo, Q(p.cislo)) << p.text;
    }
}

TEST(CilDelice, TextsThatAreNoPositiveNumberSayWhy) {
    struct Pripad {
        const char* text;
        VadaCisla vada;
    };
    // A unit alone is not an empty text, and a prefix as in mV is not read. MocCislic also covers
    // exponents that are too large, even one too long for a 64-bit integer.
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
        EXPECT_EQ(CtiKladneCislo(p.text, "V").vada, p.vada) << p.text;
    }
}

// 12 V to 3.3 V, a 3.3 V output from a 12 V input as a regulator's
// reference, and k itself: the same ratio three ways.
TEST(CilDelice, TheThreeWaysOfGivingTheTargetAgree) {
    const CilDelice zPomeru = CilZPomeru(Q("11/40"));
    // The input comes first here, while the feedback form below takes the reference first and then
    // the output: 3.3 / 12 = 11/40 both ways.
    const CilDelice zNapeti = CilZNapeti(12, Q("33/10"));
    const CilDelice zeZpetneVazby = CilZeZpetneVazby(Q("33/10"), 12);
    for (const CilDelice& c : {zPomeru, zNapeti, zeZpetneVazby}) {
        EXPECT_EQ(c.vada, VadaPomeru::Zadna);
        EXPECT_EQ(c.pomer, Q("11/40"));
    }
    EXPECT_EQ(CilZeZpetneVazby(Q("4/5"), Q("33/10")).pomer, Q("8/33"));
}

TEST(CilDelice, RatiosOutsideZeroToOneAreRefusedSayingWhich) {
    EXPECT_EQ(CilZPomeru(0).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZPomeru(1).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZPomeru(Q("3/2")).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZNapeti(5, 12).vada, VadaPomeru::VystupNadVstupem);
    EXPECT_EQ(CilZNapeti(5, 5).vada, VadaPomeru::VystupNadVstupem);
    // With a zero input the ratio can't be formed. That is reported as out of range, although the
    // output is above the input as well.
    EXPECT_EQ(CilZNapeti(0, 5).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZeZpetneVazby(5, Q("33/10")).vada, VadaPomeru::ReferenceNadVystupem);
    EXPECT_EQ(CilZeZpetneVazby(Q("33/10"), Q("33/10")).vada, VadaPomeru::ReferenceNadVystupem);
}

// 30k over 10k: a quarter. At 12 V: 3 V out, 0.3 mA, 2.7 mW and 0.9 mW. In a
// regulator with a 0.8 V reference: 3.2 V out, 80 µA through both legs.
TEST(CilDelice, WhatADividerGivesAtItsVoltages) {
    NalezenyDelic d;
    d.horni = 30000;
    d.dolni = 10000;
    // Set by hand, so it has to match the legs: 10000 / (30000 + 10000).
    d.pomer = mpq_class(1, 4);
    const ElektrickeHodnoty vstup = NaVstupu(d, 12);
    EXPECT_EQ(vstup.vystup, 3);
    // The current is 12 V over the 40k total, and each leg's power is the current squared times
    // its resistance: 0.0003^2 * 30000 = 0.0027 W.
    EXPECT_EQ(vstup.proud, Q("3/10000"));
    EXPECT_EQ(vstup.vykonHorni, Q("27/10000"));
    EXPECT_EQ(vstup.vykonDolni, Q("9/10000"));
    const ElektrickeHodnoty zpetna = VeZpetneVazbe(d, Q("4/5"));
    // Here vystup is the regulator's output, the reference divided by the ratio: 0.8 / (1/4) =
    // 3.2. The current follows from the lower leg, which has the reference across it: 0.8 / 10000.
    EXPECT_EQ(zpetna.vystup, Q("16/5"));
    EXPECT_EQ(zpetna.proud, Q("2/25000"));
    EXPECT_EQ(zpetna.vykonHorni, Q("24/125000"));
    EXPECT_EQ(zpetna.vykonDolni, Q("8/125000"));
}

}  // namespace
}  // namespace trivalo
