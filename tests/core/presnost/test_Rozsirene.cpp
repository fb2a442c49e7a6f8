// SPDX-License-Identifier: GPL-3.0-or-later
// The working precision in software against the x87 unit, bit for bit, on
// random operands: the four operations, comparisons, the conversions the
// engine uses and the reading of decimal text, with ties, subnormals, tiny
// and huge exponents, overflow and underflow.
#include "Rozsirene.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace trivalo {
namespace {

static_assert(__LDBL_MANT_DIG__ == 64, "the reference is the x87 unit");

struct X87 {
    std::uint64_t m;
    std::uint16_t se;
};

X87 Bity(long double x) {
    X87 b{};
    std::memcpy(&b.m, &x, sizeof b.m);
    std::memcpy(&b.se, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof b.se);
    return b;
}

long double ZBitu(std::uint64_t m, std::uint16_t se) {
    long double x = 0;
    std::memcpy(&x, &m, sizeof m);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &se, sizeof se);
    return x;
}

// The same value, or both NaN (the x87 unit passes a NaN operand's payload
// on; the software gives its one default NaN).
::testing::AssertionResult Stejne(Rozsirene r, long double x) {
    const X87 b = Bity(x);
    if (std::isnan(x) && r.JeNaN()) return ::testing::AssertionSuccess();
    if (r.Signifikand() == b.m && r.ZnamenkoAExponent() == b.se) return ::testing::AssertionSuccess();
    char text[80];
    std::snprintf(text, sizeof text, "x87 %04x:%016llx, software %04x:%016llx", b.se,
                  static_cast<unsigned long long>(b.m), r.ZnamenkoAExponent(),
                  static_cast<unsigned long long>(r.Signifikand()));
    return ::testing::AssertionFailure() << text;
}

std::string Zapis(long double x) {
    const X87 b = Bity(x);
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", b.se, static_cast<unsigned long long>(b.m));
    return text;
}

// Random x87 values: exponents all over the range, near its ends (subnormal
// results, overflow), and close to each other (cancellation, ties); the
// significand often with long runs of zeros or ones, so that exact halves
// and carries turn up.
class Nahodne {
public:
    explicit Nahodne(std::uint64_t semeno) : nahoda_(semeno) {}

    std::uint64_t Signifikand() {
        std::uint64_t m = nahoda_();
        switch (nahoda_() % 6) {
            case 0: m &= ~0ULL << (nahoda_() % 64); break;       // trailing zeros
            case 1: m |= (1ULL << (nahoda_() % 64)) - 1; break;  // trailing ones
            case 2: m = (1ULL << 63) | (nahoda_() % 16); break;  // just above a power of two
            case 3: m = ~0ULL >> (nahoda_() % 3); break;         // all ones
            default: break;
        }
        return m;
    }

    int Exponent() {  // the biased exponent field, 0 for a subnormal
        switch (nahoda_() % 8) {
            case 0: return static_cast<int>(nahoda_() % 80);                 // tiny, subnormal results
            case 1: return 0x7FFE - static_cast<int>(nahoda_() % 80);        // huge, overflow
            case 2: return static_cast<int>(nahoda_() % 0x7FFF);             // anywhere
            default: return 16383 + static_cast<int>(nahoda_() % 161) - 80;  // the engine's range and around
        }
    }

    long double Hodnota() {
        const int e = Exponent();
        std::uint64_t m = Signifikand();
        if (e == 0)
            m &= ~(1ULL << 63);
        else
            m |= 1ULL << 63;
        const auto znamenko = static_cast<std::uint16_t>(nahoda_() % 2 ? 0x8000 : 0);
        if (nahoda_() % 200 == 0) {  // a zero or an infinity
            const bool nekonecno = nahoda_() % 2;
            return ZBitu(nekonecno ? 1ULL << 63 : 0, static_cast<std::uint16_t>(znamenko | (nekonecno ? 0x7FFF : 0)));
        }
        return ZBitu(m, static_cast<std::uint16_t>(znamenko | e));
    }

    // A second operand: often with an exponent near the first one's.
    long double Blizko(long double a) {
        long double b = Hodnota();
        if (nahoda_() % 2 && std::isfinite(a) && a != 0) {
            const int posun = static_cast<int>(nahoda_() % 140) - 70;
            b = std::ldexp(std::fabs(b) / std::ldexp(1.0L, std::ilogb(b)), std::ilogb(a) + posun);
            if (nahoda_() % 2) b = -b;
        }
        return b;
    }

    std::mt19937_64& Generator() { return nahoda_; }

private:
    std::mt19937_64 nahoda_;
};

TEST(Rozsirene, FourOperationsMatchTheX87UnitOnRandomOperands) {
    Nahodne n(20261217);
    constexpr int kPocet = 1'000'000;
    for (int k = 0; k < kPocet; ++k) {
        const long double a = n.Hodnota();
        const long double b = n.Blizko(a);
        const Rozsirene ra(a), rb(b);
        ASSERT_TRUE(Stejne(ra, a));
        ASSERT_TRUE(Stejne(ra + rb, a + b)) << Zapis(a) << " + " << Zapis(b);
        ASSERT_TRUE(Stejne(ra - rb, a - b)) << Zapis(a) << " - " << Zapis(b);
        ASSERT_TRUE(Stejne(ra * rb, a * b)) << Zapis(a) << " * " << Zapis(b);
        ASSERT_TRUE(Stejne(ra / rb, a / b)) << Zapis(a) << " / " << Zapis(b);
        ASSERT_EQ(ra < rb, a < b) << Zapis(a) << " < " << Zapis(b);
        ASSERT_EQ(ra == rb, a == b) << Zapis(a) << " == " << Zapis(b);
        ASSERT_EQ(ra > rb, a > b) << Zapis(a) << " > " << Zapis(b);
    }
}

// Products and quotients whose exact value lies halfway between two
// neighbours (ties to even), and sums one half unit off a value.
TEST(Rozsirene, HalfwayCasesRoundToEven) {
    Nahodne n(7);
    auto& nahoda = n.Generator();
    for (int k = 0; k < 200'000; ++k) {
        // a has a low bit set, b = 1 + 2^-j: a * b needs 64 + j bits.
        const long double a = std::ldexp(static_cast<long double>(n.Signifikand() | 1 | (1ULL << 63)),
                                         static_cast<int>(nahoda() % 200) - 100);
        const int j = 1 + static_cast<int>(nahoda() % 64);
        const long double b = 1 + std::ldexp(1.0L, -j);
        const long double pul = std::ldexp(1.0L, std::ilogb(a) - 64);  // half a unit of a
        const long double maly = std::ldexp(static_cast<long double>(n.Signifikand() | (1ULL << 63)),
                                            -16445 - static_cast<int>(nahoda() % 70));  // subnormal range and below
        const Rozsirene ra(a), rb(b), rp(pul);
        ASSERT_TRUE(Stejne(ra * rb, a * b)) << Zapis(a) << " * " << Zapis(b);
        ASSERT_TRUE(Stejne(ra + rp, a + pul)) << Zapis(a);
        ASSERT_TRUE(Stejne(ra - rp, a - pul)) << Zapis(a);
        ASSERT_TRUE(Stejne(-ra + rp * 3, -a + pul * 3)) << Zapis(a);
        ASSERT_TRUE(Stejne(Rozsirene(maly) / rb, maly / b)) << Zapis(maly);
        ASSERT_TRUE(Stejne(Rozsirene(a) / Rozsirene(std::ldexp(1.0L, 16300)), a / std::ldexp(1.0L, 16300)));
    }
}

TEST(Rozsirene, ConversionsAndRoundingHelpersMatch) {
    Nahodne n(99);
    auto& nahoda = n.Generator();
    for (int k = 0; k < 300'000; ++k) {
        // Values the engine converts: whole numbers, fractions, totals.
        const long double x = std::ldexp(static_cast<long double>(n.Signifikand() | (1ULL << 63)),
                                         static_cast<int>(nahoda() % 160) - 140) *
                              (nahoda() % 2 ? -1 : 1);
        const Rozsirene r(x);
        ASSERT_TRUE(Stejne(Dolni(r), std::floor(x))) << Zapis(x);
        if (std::fabs(x) < 0x1p62L) {
            ASSERT_EQ(static_cast<long long>(r), static_cast<long long>(x)) << Zapis(x);
            ASSERT_EQ(JeSude(Dolni(r)), std::fmod(std::floor(x), 2.0L) == 0) << Zapis(x);
        }
        ASSERT_EQ(static_cast<double>(r), static_cast<double>(x)) << Zapis(x);
        const double d = static_cast<double>(x);
        ASSERT_TRUE(Stejne(Rozsirene(d), static_cast<long double>(d)));
        const auto cele = static_cast<long long>(nahoda());
        ASSERT_TRUE(Stejne(Rozsirene(cele), static_cast<long double>(cele))) << cele;
    }
    for (const long long i : {0LL, 1LL, -1LL, 47LL, 6410256LL, -9223372036854775807LL, 9223372036854775807LL})
        EXPECT_TRUE(Stejne(Rozsirene(i), static_cast<long double>(i))) << i;
}

// The exact decimal expansion of m * 2^-k (m below 2^66, k up to 70).
std::string PresnyZapis(Rozsirene::Slovo m, int k) {
    const Rozsirene::Slovo maska = (static_cast<Rozsirene::Slovo>(1) << k) - 1;
    std::string text = std::to_string(static_cast<unsigned long long>(m >> k));
    Rozsirene::Slovo zlomek = m & maska;
    if (zlomek) text += '.';
    while (zlomek) {
        zlomek *= 10;
        text += static_cast<char>('0' + static_cast<int>(zlomek >> k));
        zlomek &= maska;
    }
    return text;
}

void PorovnejText(const std::string& text) {
    long double x87 = 0;
    const auto a = std::from_chars(text.data(), text.data() + text.size(), x87);
    Rozsirene r;
    const auto b = Rozsirene::ZTextu(text.data(), text.data() + text.size(), r);
    ASSERT_EQ(a.ec, b.ec) << text;
    ASSERT_EQ(a.ptr, b.ptr) << text;
    if (a.ec == std::errc{}) {
        ASSERT_TRUE(Stejne(r, x87)) << text;
    }
}

TEST(Rozsirene, DecimalTextReadsAsTheX87Value) {
    std::mt19937_64 nahoda(4951);
    // Random digits and exponents, up to and beyond both ends of the range.
    for (int k = 0; k < 700'000; ++k) {
        std::string text = nahoda() % 4 ? "" : "-";
        const int cele = static_cast<int>(nahoda() % 25);
        const int zlomek = static_cast<int>(nahoda() % 25);
        for (int i = 0; i < cele; ++i) text += static_cast<char>('0' + nahoda() % 10);
        if (cele == 0) text += '0';
        if (zlomek) text += '.';
        for (int i = 0; i < zlomek; ++i) text += static_cast<char>('0' + nahoda() % 10);
        int exponent = 0;
        switch (nahoda() % 4) {
            case 0: break;
            case 1: exponent = static_cast<int>(nahoda() % 40) - 20; break;
            case 2: exponent = static_cast<int>(nahoda() % 9900) - 4950; break;
            default: exponent = (nahoda() % 2 ? 4900 : -4970) + static_cast<int>(nahoda() % 60); break;
        }
        if (exponent != 0) {
            text += 'e';
            text += std::to_string(exponent);
        }
        ASSERT_NO_FATAL_FAILURE(PorovnejText(text));
    }
    // Exact halves between two neighbours, and a last digit either side.
    Nahodne n(12);
    for (int k = 0; k < 300'000; ++k) {
        const int exponent = static_cast<int>(nahoda() % 70);  // values from 2^-6 to 2^63
        const Rozsirene::Slovo m = (static_cast<Rozsirene::Slovo>(n.Signifikand() | (1ULL << 63)) << 1) | 1;
        std::string text = PresnyZapis(m, 64 + 6 - exponent);
        ASSERT_NO_FATAL_FAILURE(PorovnejText(text));
        if (text.find('.') == std::string::npos) text += ".0";
        std::string nad = text + "1";
        ASSERT_NO_FATAL_FAILURE(PorovnejText(nad));
        if (text.back() != '0') {
            --text.back();
            ASSERT_NO_FATAL_FAILURE(PorovnejText(text));
        }
    }
}

}  // namespace
}  // namespace trivalo
