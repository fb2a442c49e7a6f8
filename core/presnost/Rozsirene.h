// SPDX-License-Identifier: GPL-3.0-or-later
// The working precision done in integer arithmetic: the x87 extended format
// (a 64-bit significand with its leading bit, a 15-bit exponent with bias
// 16383, subnormals, infinities) with every sum, difference, product and
// quotient rounded to nearest, ties to even, as the x87 unit rounds at 64-bit
// precision; an overflow gives an infinity. For machines whose long double is
// another format (arm64: IEEE binary128); on x86-64 it can be chosen instead
// of long double, so that the two are compared on one machine.
#pragma once

#include <bit>
#include <charconv>
#include <compare>
#include <cstdint>
#include <cstring>

namespace trivalo {

class Rozsirene {
public:
    __extension__ typedef unsigned __int128 Slovo;

    constexpr Rozsirene() = default;  // +0
    constexpr Rozsirene(int x) : Rozsirene(static_cast<long long>(x)) {}
    constexpr Rozsirene(long long x) {
        const bool zaporne = x < 0;
        const std::uint64_t velikost = zaporne ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
        *this = Zaokrouhli(zaporne, 0, velikost);
    }
    // Exact.
    constexpr Rozsirene(double x) {
        const auto bity = std::bit_cast<std::uint64_t>(x);
        const bool zaporne = (bity >> 63) != 0;
        const int exponent = static_cast<int>((bity >> 52) & 0x7FF);
        const std::uint64_t zlomek = bity & ((1ULL << 52) - 1);
        if (exponent == 0x7FF) {
            *this = zlomek ? NaN() : Nekonecno(zaporne);
        } else if (exponent == 0) {
            *this = Zaokrouhli(zaporne, -1074, zlomek);
        } else {
            m_ = (zlomek | (1ULL << 52)) << 11;
            se_ = static_cast<std::uint16_t>((zaporne ? 0x8000 : 0) | (exponent - 1023 + kBias));
        }
    }
    // The value of a long double: exact where it is the x87 format, rounded
    // to nearest where it is wider.
    Rozsirene(long double x);

    // The fields of the x87 format in memory.
    static constexpr Rozsirene ZBitu(std::uint64_t signifikand, std::uint16_t znamenkoAExponent) {
        Rozsirene r;
        r.m_ = signifikand;
        r.se_ = znamenkoAExponent;
        return r;
    }
    constexpr std::uint64_t Signifikand() const { return m_; }
    constexpr std::uint16_t ZnamenkoAExponent() const { return se_; }

    static constexpr Rozsirene Nekonecno(bool zaporne = false) {
        return ZBitu(1ULL << 63, static_cast<std::uint16_t>((zaporne ? 0x8000 : 0) | 0x7FFF));
    }
    static constexpr Rozsirene NaN() { return ZBitu(3ULL << 62, 0xFFFF); }

    // Rounded to the nearest double (ties to even).
    explicit operator double() const;
    // Cut toward zero; for values that fit.
    explicit constexpr operator long long() const {
        if (JeNula() || JeZvlastni()) return 0;
        const Rozlozene r = Rozloz();
        std::uint64_t cele = 0;
        if (r.exponent >= 0 && r.exponent < 64)
            cele = r.m << r.exponent;
        else if (r.exponent < 0 && r.exponent > -64)
            cele = r.m >> -r.exponent;
        return Zaporne() ? -static_cast<long long>(cele) : static_cast<long long>(cele);
    }
    explicit constexpr operator int() const { return static_cast<int>(static_cast<long long>(*this)); }
    explicit operator long double() const;

    constexpr bool Zaporne() const { return (se_ & 0x8000U) != 0; }
    constexpr bool JeNula() const { return m_ == 0 && (se_ & 0x7FFFU) == 0; }
    constexpr bool JeZvlastni() const { return (se_ & 0x7FFFU) == 0x7FFF; }  // infinity or NaN
    constexpr bool JeNaN() const { return JeZvlastni() && (m_ << 1) != 0; }

    constexpr Rozsirene operator-() const { return ZBitu(m_, static_cast<std::uint16_t>(se_ ^ 0x8000U)); }

    friend constexpr Rozsirene operator+(Rozsirene a, Rozsirene b) {
        if (a.JeZvlastni() || b.JeZvlastni()) {
            if (a.JeNaN() || b.JeNaN()) return NaN();
            if (a.JeZvlastni() && b.JeZvlastni()) return a.Zaporne() == b.Zaporne() ? a : NaN();
            return a.JeZvlastni() ? a : b;
        }
        if (b.JeNula()) return a.JeNula() ? Nula(a.Zaporne() && b.Zaporne()) : a;
        if (a.JeNula()) return b;
        Rozlozene x = a.Rozloz(), y = b.Rozloz();
        if (x.exponent < y.exponent || (x.exponent == y.exponent && x.m < y.m)) {
            const Rozlozene z = x;
            x = y;
            y = z;
        }
        // 62 bits below each significand: with the bits shifted out of the
        // smaller operand kept as one sticky bit, the sum rounds as the exact one.
        const Slovo vetsi = static_cast<Slovo>(x.m) << 62;
        Slovo mensi = static_cast<Slovo>(y.m) << 62;
        const int rozdil = x.exponent - y.exponent;
        if (rozdil >= 127) {
            mensi = 1;
        } else if (rozdil > 0) {
            const bool zbytek = (mensi & ((static_cast<Slovo>(1) << rozdil) - 1)) != 0;
            mensi = (mensi >> rozdil) | static_cast<Slovo>(zbytek);
        }
        const bool stejne = x.zaporne == y.zaporne;
        const Slovo vysledek = stejne ? vetsi + mensi : vetsi - mensi;
        if (vysledek == 0) return Rozsirene{};  // x - x is +0
        return Zaokrouhli(x.zaporne, x.exponent - 62, vysledek);
    }
    friend constexpr Rozsirene operator-(Rozsirene a, Rozsirene b) { return a + -b; }

    friend constexpr Rozsirene operator*(Rozsirene a, Rozsirene b) {
        const bool zaporne = a.Zaporne() != b.Zaporne();
        if (a.JeNaN() || b.JeNaN()) return NaN();
        if (a.JeZvlastni() || b.JeZvlastni()) return a.JeNula() || b.JeNula() ? NaN() : Nekonecno(zaporne);
        if (a.JeNula() || b.JeNula()) return Nula(zaporne);
        const Rozlozene x = a.Rozloz(), y = b.Rozloz();
        return Zaokrouhli(zaporne, x.exponent + y.exponent, static_cast<Slovo>(x.m) * y.m);
    }

    friend constexpr Rozsirene operator/(Rozsirene a, Rozsirene b) {
        const bool zaporne = a.Zaporne() != b.Zaporne();
        if (a.JeNaN() || b.JeNaN()) return NaN();
        if (a.JeZvlastni()) return b.JeZvlastni() ? NaN() : Nekonecno(zaporne);
        if (b.JeZvlastni()) return Nula(zaporne);
        if (b.JeNula()) return a.JeNula() ? NaN() : Nekonecno(zaporne);
        if (a.JeNula()) return Nula(zaporne);
        const Rozlozene x = a.Rozloz().Normalizovane(), y = b.Rozloz().Normalizovane();
        // Both significands in [2^63, 2^64): the quotient of x.m * 2^64 has 64
        // or 65 bits; one more bit by hand where it has 64, then the remainder
        // as a sticky bit below them.
        const Slovo delenec = static_cast<Slovo>(x.m) << 64;
        Slovo podil = delenec / y.m;
        Slovo zbytek = delenec - podil * y.m;
        int exponent = x.exponent - y.exponent - 64;
        if ((podil >> 64) == 0) {
            zbytek <<= 1;
            podil <<= 1;
            if (zbytek >= y.m) {
                zbytek -= y.m;
                podil |= 1;
            }
            --exponent;
        }
        return Zaokrouhli(zaporne, exponent - 1, (podil << 1) | static_cast<Slovo>(zbytek != 0));
    }

    friend constexpr std::partial_ordering operator<=>(Rozsirene a, Rozsirene b) {
        if (a.JeNaN() || b.JeNaN()) return std::partial_ordering::unordered;
        if (a.JeNula() && b.JeNula()) return std::partial_ordering::equivalent;
        if (a.Zaporne() != b.Zaporne())
            return a.Zaporne() ? std::partial_ordering::less : std::partial_ordering::greater;
        // Same sign: the magnitudes order as (exponent field, significand).
        const Slovo va = (static_cast<Slovo>(a.se_ & 0x7FFFU) << 64) | a.m_;
        const Slovo vb = (static_cast<Slovo>(b.se_ & 0x7FFFU) << 64) | b.m_;
        if (va == vb) return std::partial_ordering::equivalent;
        return (va < vb) != a.Zaporne() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    friend constexpr bool operator==(Rozsirene a, Rozsirene b) { return (a <=> b) == 0; }

    Rozsirene& operator+=(Rozsirene b) { return *this = *this + b; }
    Rozsirene& operator-=(Rozsirene b) { return *this = *this - b; }
    Rozsirene& operator*=(Rozsirene b) { return *this = *this * b; }
    Rozsirene& operator/=(Rozsirene b) { return *this = *this / b; }

    // The greatest whole number not above the value.
    friend constexpr Rozsirene Dolni(Rozsirene x) {
        if (x.JeNula() || x.JeZvlastni()) return x;
        const Rozlozene r = x.Rozloz();
        if (r.exponent >= 0) return x;
        if (r.exponent <= -64) return r.zaporne ? Rozsirene(-1) : Rozsirene{};
        const std::uint64_t zlomek = r.m & ((1ULL << -r.exponent) - 1);
        Slovo cele = r.m - zlomek;
        if (r.zaporne && zlomek != 0) cele += static_cast<Slovo>(1) << -r.exponent;
        if (cele == 0) return Rozsirene{};
        return Zaokrouhli(r.zaporne, r.exponent, cele);  // exact
    }
    // Whether a whole number is even.
    friend constexpr bool JeSude(Rozsirene x) {
        if (x.JeNula()) return true;
        const Rozlozene r = x.Rozloz();
        if (r.exponent > 0) return true;
        if (r.exponent <= -64) return true;
        return ((r.m >> -r.exponent) & 1U) == 0;
    }

    // The text in the form "[-]digits[.digits][e[-]digits]" read as from_chars
    // reads a long double of the x87 format: the nearest value (ties to even),
    // result_out_of_range for a value beyond the largest finite one or below
    // the least normal one (x is then left as it is).
    static std::from_chars_result ZTextu(const char* zacatek, const char* konec, Rozsirene& x);

private:
    static constexpr int kBias = 16383;

    struct Rozlozene {  // a finite non-zero value: (-1)^zaporne * m * 2^exponent
        bool zaporne;
        int exponent;
        std::uint64_t m;
        constexpr Rozlozene Normalizovane() const {
            const int posun = std::countl_zero(m);
            return {zaporne, exponent - posun, m << posun};
        }
    };

    constexpr Rozlozene Rozloz() const {
        const int pole = se_ & 0x7FFF;
        return {Zaporne(), (pole == 0 ? 1 : pole) - kBias - 63, m_};
    }

    static constexpr Rozsirene Nula(bool zaporne) { return ZBitu(0, zaporne ? 0x8000 : 0); }

    // (-1)^zaporne * velikost * 2^exponent rounded to the format: to nearest,
    // ties to even, with the bits below the least normal value rounded off as
    // one (subnormals); an overflow gives an infinity, an underflow a zero of
    // the sign. A sum or quotient keeps its sticky bit as the lowest bit of
    // velikost, well below the bit that decides the rounding.
    static constexpr Rozsirene Zaokrouhli(bool zaporne, int exponent, Slovo velikost) {
        if (velikost == 0) return Nula(zaporne);
        const std::uint64_t horni = static_cast<std::uint64_t>(velikost >> 64);
        const int delka =
            horni ? 128 - std::countl_zero(horni) : 64 - std::countl_zero(static_cast<std::uint64_t>(velikost));
        int zahodit = delka - 64;
        int pole = exponent + zahodit + 63 + kBias;
        if (pole < 1) {
            zahodit += 1 - pole;
            pole = 0;
        }
        std::uint64_t m = 0;
        if (zahodit <= 0) {
            m = static_cast<std::uint64_t>(velikost << -zahodit);
        } else if (zahodit <= 128) {
            const Slovo zbytek = zahodit == 128 ? velikost : velikost & ((static_cast<Slovo>(1) << zahodit) - 1);
            const Slovo pul = static_cast<Slovo>(1) << (zahodit - 1);
            m = zahodit == 128 ? 0 : static_cast<std::uint64_t>(velikost >> zahodit);
            if (zbytek > pul || (zbytek == pul && (m & 1U))) {
                if (++m == 0) {  // the carry runs out of the 64 bits
                    m = 1ULL << 63;
                    ++pole;
                } else if (pole == 0 && (m >> 63)) {
                    pole = 1;  // a subnormal rounded up to the least normal value
                }
            }
        }
        if (pole >= 0x7FFF) return Nekonecno(zaporne);
        if (m == 0) return Nula(zaporne);
        return ZBitu(m, static_cast<std::uint16_t>((zaporne ? 0x8000 : 0) | pole));
    }

    std::uint64_t m_ = 0;   // the significand, its leading bit explicit
    std::uint16_t se_ = 0;  // the sign (bit 15) and the exponent field
};

}  // namespace trivalo
