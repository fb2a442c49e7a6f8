// SPDX-License-Identifier: GPL-3.0-or-later
#include "CilDelice.h"

#include "CteniCisel.h"
#include "HledaniDelicu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

mpq_class Q(const char* text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

// 12 V to 3.3 V, a 3.3 V output from a 12 V input as a regulator's
// reference, and k itself: the same ratio three ways.
TEST(CilDelice, TheThreeWaysOfGivingTheTargetAgree) {
    const CilDelice zPomeru = CilZPomeru(Q("11/40"));
    const CilDelice zNapeti = CilZNapeti(12, Q("33/10"));
    const CilDelice zeZpetneVazby = CilZeZpetneVazby(Q("33/10"), 12);
    for (const CilDelice& c : {zPomeru, zNapeti, zeZpetneVazby}) {
        EXPECT_EQ(c.vada, VadaPomeru::Zadna);
        EXPECT_EQ(c.pomer, Q("11/40"));
    }
    EXPECT_EQ(CilZeZpetneVazby(Q("4/5"), Q("33/10")).pomer, Q("8/33"));
}

// An op-amp's gain as the ratio of its feedback divider, Rf on top.
TEST(CilDelice, GainsAsRatios) {
    EXPECT_EQ(CilZeZesileni(11, false).pomer, Q("1/11"));  // 1 + Rf / Rg = 11
    EXPECT_EQ(CilZeZesileni(10, true).pomer, Q("1/11"));   // Rf / Rin = 10
    EXPECT_EQ(CilZeZesileni(Q("1/2"), true).pomer, Q("2/3"));
    EXPECT_EQ(CilZeZesileni(Q("11/10"), false).pomer, Q("10/11"));
    EXPECT_EQ(CilZeZesileni(1, false).vada, VadaPomeru::ZesileniDoJedne);
    EXPECT_EQ(CilZeZesileni(Q("1/2"), false).vada, VadaPomeru::ZesileniDoJedne);
    EXPECT_EQ(CilZeZesileni(0, true).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZeZesileni(Q("10000000000000000"), false).vada, VadaPomeru::MimoRozsah);
}

TEST(CilDelice, RatiosOutsideZeroToOneAreRefusedSayingWhich) {
    EXPECT_EQ(CilZPomeru(0).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZPomeru(1).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZPomeru(Q("3/2")).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZNapeti(5, 12).vada, VadaPomeru::VystupNadVstupem);
    EXPECT_EQ(CilZNapeti(5, 5).vada, VadaPomeru::VystupNadVstupem);
    EXPECT_EQ(CilZNapeti(0, 5).vada, VadaPomeru::NeniVRozsahu);
    EXPECT_EQ(CilZeZpetneVazby(5, Q("33/10")).vada, VadaPomeru::ReferenceNadVystupem);
    EXPECT_EQ(CilZeZpetneVazby(Q("33/10"), Q("33/10")).vada, VadaPomeru::ReferenceNadVystupem);
}

// A number is read exactly wherever its digits sit; a ratio above 0 below
// the ratios a divider takes is refused as such, in each way of giving it.
TEST(CilDelice, FarDigitsReadExactlyAndTinyRatiosRefused) {
    const std::string daleko = "0." + std::string(400, '0') + "1";
    mpz_class mocnina;
    mpz_ui_pow_ui(mocnina.get_mpz_t(), 10, 401);
    EXPECT_EQ(CtiKladneCislo(daleko).cislo, mpq_class(1, mocnina));
    EXPECT_EQ(CtiKladneCislo(daleko + "e30 V", "V").cislo,
              mpq_class(mpz_class(1), mocnina / mpz_class("1000000000000000000000000000000")));
    EXPECT_EQ(CtiKladneCislo("1" + std::string(399, '0')).cislo, mocnina / 100);

    EXPECT_EQ(CilZPomeru(CtiKladneCislo(daleko).cislo).vada, VadaPomeru::MimoRozsah);
    EXPECT_EQ(CilZPomeru(Q("1/10000000000000000")).vada, VadaPomeru::MimoRozsah);
    EXPECT_EQ(CilZPomeru(Q("1/1000000000000000")).vada, VadaPomeru::Zadna);
    EXPECT_EQ(CilZPomeru(Q("999999999999999999/1000000000000000000")).vada, VadaPomeru::Zadna);
    EXPECT_EQ(CilZNapeti(Q("10000000000000000"), 1).vada, VadaPomeru::MimoRozsah);
    EXPECT_EQ(CilZeZpetneVazby(1, Q("10000000000000000")).vada, VadaPomeru::MimoRozsah);
}

// 30k over 10k: a quarter. At 12 V: 3 V out, 0.3 mA, 2.7 mW and 0.9 mW. In a
// regulator with a 0.8 V reference: 3.2 V out, 80 µA through both legs.
TEST(CilDelice, WhatADividerGivesAtItsVoltages) {
    NalezenyDelic d;
    d.horni = 30000;
    d.dolni = 10000;
    d.pomer = mpq_class(1, 4);
    const ElektrickeHodnoty vstup = NaVstupu(d, 12);
    EXPECT_EQ(vstup.vystup, 3);
    EXPECT_EQ(vstup.proud, Q("3/10000"));
    EXPECT_EQ(vstup.vykonHorni, Q("27/10000"));
    EXPECT_EQ(vstup.vykonDolni, Q("9/10000"));
    const ElektrickeHodnoty zpetna = VeZpetneVazbe(d, Q("4/5"));
    EXPECT_EQ(zpetna.vystup, Q("16/5"));
    EXPECT_EQ(zpetna.proud, Q("2/25000"));
    EXPECT_EQ(zpetna.vykonHorni, Q("24/125000"));
    EXPECT_EQ(zpetna.vykonDolni, Q("8/125000"));
}

}  // namespace
}  // namespace trivalo
