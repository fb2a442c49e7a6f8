// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chyby.h"
#include "DoslovnaSmycka.h"
#include "Real6.h"
#include "Tabulky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace trivalo {
namespace {

// Byte 0 is the exponent plus 129, and zero there means the value zero. Bytes 1 to 5 hold 39
// fraction bits, lowest byte first, with the sign in the top bit of byte 5; the leading one is not
// stored. For example 10 = 1.25 * 2^3 gives 0x84, and the fraction .25 gives 0x20 in byte 5.
struct PripadBajtu {
    long double hodnota;
    Real6::Bajty6 bajty;
};

TEST(Real6, ByteLayoutOfKnownValues) {
    const PripadBajtu pripady[] = {
        {1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},  {10.0L, {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}},
        {4.7L, {0x83, 0x66, 0x66, 0x66, 0x66, 0x16}},  {6.8L, {0x83, 0x9A, 0x99, 0x99, 0x99, 0x59}},
        {8.2L, {0x84, 0x33, 0x33, 0x33, 0x33, 0x03}},  {1000000.0L, {0x94, 0x00, 0x00, 0x00, 0x24, 0x74}},
        {-1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}}, {0.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(static_cast<double>(p.hodnota));
        const Real6 r = Real6::Uloz(p.hodnota);
        EXPECT_EQ(r.Bajty(), p.bajty);
        EXPECT_EQ(Real6::ZBajtu(p.bajty), r);
    }
}

TEST(Real6, ZeroExponentMeansZeroWhateverTheFraction) {
    // The sign bit is set here too, and the result still equals zero.
    EXPECT_EQ(Real6::ZBajtu({0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}).Hodnota(), 0.0L);
}

TEST(Real6, NearestValuesLieOnTheSidesTheTablesShow) {
    // The series tables count from 1, so 4.7 is entry 9 and 6.8 entry 11. The literals are long
    // double, finer than the forty bits held, which is what lets a strict comparison see the side.
    EXPECT_LT(RadaE12[9].Hodnota(), 4.7L);   // 4.69999999999709...
    EXPECT_GT(RadaE12[11].Hodnota(), 6.8L);  // 6.80000000000291...
    EXPECT_EQ(PresnyRozvoj(RadaE12[9]).substr(0, 15), "4.6999999999970");
    EXPECT_EQ(PresnyRozvoj(RadaE12[11]).substr(0, 15), "6.8000000000029");
}

TEST(Real6, StoreRoundsTiesAwayFromZeroAndCarriesIntoTheExponent) {
    const long double jednotka = std::ldexp(1.0L, -39);  // one unit in the last place of [1, 2)
    // Exactly half a unit above 1: up, away from zero (ties to even would keep 1).
    EXPECT_EQ(Real6::Uloz(1 + jednotka / 2).Hodnota(), 1 + jednotka);
    // The magnitude is rounded, so a negative tie moves down, not towards plus infinity.
    EXPECT_EQ(Real6::Uloz(-(1 + jednotka / 2)).Hodnota(), -(1 + jednotka));
    // Just below half: down.
    EXPECT_EQ(Real6::Uloz(1 + jednotka / 2 - std::ldexp(1.0L, -63)).Hodnota(), 1.0L);
    // All forty bits set and a half more: the carry makes 2.
    EXPECT_EQ(Real6::Uloz(2 - jednotka / 2).Hodnota(), 2.0L);
}

TEST(Real6, LimitsUnderflowToZeroAndOverflowRaises) {
    EXPECT_EQ(Real6::Uloz(std::ldexp(1.0L, -128)).Hodnota(), std::ldexp(1.0L, -128));
    // Half of the smallest value is not rounded up to it, although ties elsewhere go away from
    // zero: below 2^-128 the result is zero.
    EXPECT_EQ(Real6::Uloz(std::ldexp(1.0L, -129)).Hodnota(), 0.0L);
    EXPECT_EQ(Real6::Uloz(std::ldexp(1.0L, -12000)).Hodnota(), 0.0L);
    // A negative underflow leaves no sign bit behind; all six bytes are zero.
    EXPECT_EQ(Real6::Uloz(-std::ldexp(1.0L, -200)).Bajty(), Real6::Bajty6{});
    // 0xFF stands for 2^126, so 2^127 would need an exponent that no longer fits in the byte.
    EXPECT_EQ(Real6::Uloz(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 100)).Bajty()[0], 0xFF);
    EXPECT_THROW(Real6::Uloz(std::ldexp(1.0L, 127)), ChybaPreteceni);
    // The largest value, all forty bits set; half a unit more rounds up to 2^127.
    EXPECT_NO_THROW(Real6::Uloz(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87)));
    // One unit in the top range is 2^(126-39) = 2^87, so this lies exactly half a unit below 2^127
    // and the tie carries out of the range.
    EXPECT_THROW(Real6::Uloz(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86)), ChybaPreteceni);
    EXPECT_THROW(Real6::Uloz(1e39L), ChybaPreteceni);
    EXPECT_THROW(Real6::Uloz(-1e39L), ChybaPreteceni);
    EXPECT_THROW(Real6::Uloz(std::numeric_limits<long double>::infinity()), ChybaPreteceni);
    EXPECT_THROW(Real6::Uloz(std::numeric_limits<long double>::quiet_NaN()), ChybaPreteceni);
}

TEST(Real6, FastStoreAgreesWithPlainArithmeticOnRandomValues) {
    std::mt19937_64 nahoda(20261217);
    // Reaches past both ends of the range, 2^-128 and 2^127, so underflow and overflow are drawn
    // as well.
    std::uniform_int_distribution<int> exponent(-140, 130);
    for (int k = 0; k < 200000; ++k) {
        // A random 64-bit significand, with runs of zeros and ones to hit ties.
        std::uint64_t bity = nahoda() | (1ULL << 63);
        // Storing keeps the top 40 of 64 bits and drops 24, so bit 23 is worth half a unit. This
        // case leaves either an exact value or a tie, the next one a tie each time, and the last
        // one just under a whole unit, which must round up.
        if (k % 4 == 1) bity &= ~((1ULL << 23) - 1);
        if (k % 4 == 2) bity = (bity & ~((1ULL << 24) - 1)) | (1ULL << 23);
        if (k % 4 == 3) bity |= (1ULL << 24) - 1;
        long double x = std::ldexp(static_cast<long double>(bity), exponent(nahoda) - 63);
        if (nahoda() & 1) x = -x;
        long double ocekavano = 0;
        bool preteceni = false;
        try {
            // The slow reference decides first whether the value overflows; the fast store then
            // has to raise for the same values and no others.
            ocekavano = test::UlozPomalu(x);
        } catch (const ChybaPreteceni&) {
            preteceni = true;
        }
        if (preteceni) {
            EXPECT_THROW(Real6::Uloz(x), ChybaPreteceni);
        } else {
            const Real6 r = Real6::Uloz(x);
            ASSERT_EQ(r.Hodnota(), ocekavano) << "x = " << static_cast<double>(x);
            ASSERT_EQ(Real6::ZBajtu(r.Bajty()), r);
        }
    }
}

TEST(Real6, RoundingToAWholeNumberTakesHalvesToEven) {
    // Unlike Uloz, which takes ties away from zero, 2.5 goes to 2 and -2.5 to -2. The last pair
    // needs 61 significant bits, so it also shows that a half is still seen beside a large whole
    // part.
    const std::pair<Pracovni, Pracovni> pripady[] = {
        {2.5L, 2},   {3.5L, 4},       {0.5L, 0},       {1.5L, 2}, {-2.5L, -2},
        {-3.5L, -4}, {2.4999999L, 2}, {2.5000001L, 3}, {7.0L, 7}, {1e18L + 0.5L, 1e18L},
    };
    for (const auto& [x, ocekavano] : pripady) EXPECT_EQ(ZaokrouhliNaCele(x), ocekavano) << static_cast<double>(x);
}

TEST(Real6, ExactDecimalExpansion) {
    EXPECT_EQ(PresnyRozvoj(Real6::Uloz(0.01L)), "0.0100000000000051159076974727213382720947265625");
    EXPECT_EQ(PresnyRozvoj(Real6::Uloz(100)), "100");
    EXPECT_EQ(PresnyRozvoj(Real6::Uloz(-0.5L)), "-0.5");
    EXPECT_EQ(PresnyRozvoj(Real6{}), "0");
    const std::string nejmensi = PresnyRozvoj(Real6::Uloz(std::ldexp(1.0L, -128)));
    EXPECT_EQ(nejmensi.size(), 2 + 128u);  // "0." and 128 fraction digits, the last a 5
    EXPECT_EQ(nejmensi.back(), '5');
}

}  // namespace
}  // namespace trivalo
