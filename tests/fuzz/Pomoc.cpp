// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pomoc.h"

#include <gmp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace trivalo::fuzz {

std::optional<Hodnota> HodnotaZeZlomku(const mpq_class& q) {
    mpq_class x(q);
    int exponent = 0;
    while (x.get_den() != 1) {
        x *= 10;
        --exponent;
        if (exponent < -60) return std::nullopt;
    }
    mpz_class n = x.get_num();
    if (n == 0) return std::nullopt;
    while (n % 10 == 0) {
        n /= 10;
        ++exponent;
    }
    if (n > mpz_class(999999999999999999UL)) return std::nullopt;
    return Hodnota::Z(n.get_ui(), exponent);
}

void Nalez(const std::string& popis) {
    std::cerr << "\n==== finding ====\n" << popis << "\n=================\n" << std::flush;
    std::abort();
}

std::uint64_t Bajty::Cislo(std::uint64_t nejvic) {
    std::uint64_t hodnota = 0;
    for (std::uint64_t rozsah = nejvic; rozsah != 0; rozsah >>= 8) hodnota = (hodnota << 8) | Bajt();
    return nejvic == UINT64_MAX ? hodnota : hodnota % (nejvic + 1);
}

std::string_view Bajty::Zbytek() {
    const std::string_view zbytek(reinterpret_cast<const char*>(data_) + std::min(poloha_, velikost_),
                                  velikost_ - std::min(poloha_, velikost_));
    poloha_ = velikost_;
    return zbytek;
}

namespace {

// GMP's rationals with their lifetime in a scope.
class Q {
public:
    Q() { mpq_init(q_); }
    explicit Q(const Zlomek& z) : Q() {
        mpz_set_str(mpq_numref(q_), z.citatel.c_str(), 10);
        mpz_set_str(mpq_denref(q_), z.jmenovatel.c_str(), 10);
        mpq_canonicalize(q_);
    }
    ~Q() { mpq_clear(q_); }
    Q(const Q&) = delete;
    Q& operator=(const Q&) = delete;
    mpq_ptr operator*() { return q_; }

private:
    mpq_t q_;
};

// q = m * 2^e.
void NastavNasobek(mpq_ptr q, std::uint64_t m, long e) {
    mpz_set_ui(mpq_numref(q), static_cast<unsigned long>(m));
    mpz_set_ui(mpq_denref(q), 1);
    if (e >= 0)
        mpz_mul_2exp(mpq_numref(q), mpq_numref(q), static_cast<unsigned long>(e));
    else
        mpz_mul_2exp(mpq_denref(q), mpq_denref(q), static_cast<unsigned long>(-e));
    mpq_canonicalize(q);
}

// Whether |x| = m * 2^e (m with `bitu` significant bits, its top bit set) is
// the nearest such value to |q|: within half a step above and below (a
// quarter below at a power of two); on a tie `remiza` says whether x is the
// chosen one.
bool JeNejblizsi(std::uint64_t m, long e, int bitu, mpq_ptr q, bool remiza) {
    Q x, rozdil, pul;
    NastavNasobek(*x, m, e);
    mpq_abs(q, q);
    mpq_sub(*rozdil, q, *x);  // q - x
    const bool nahoru = mpq_sgn(*rozdil) >= 0;
    mpq_abs(*rozdil, *rozdil);
    const bool mocnina = m == (std::uint64_t{1} << (bitu - 1));
    NastavNasobek(*pul, 1, e - 1 - (!nahoru && mocnina ? 1 : 0));
    const int c = mpq_cmp(*rozdil, *pul);
    return c < 0 || (c == 0 && remiza);
}

}  // namespace

Zlomek DesetinneCislo(bool zaporne, std::string_view cislice, long long exponent) {
    Zlomek z{zaporne ? "-" : "", "1"};
    z.citatel.append(cislice.empty() ? std::string_view("0") : cislice);
    if (exponent >= 0)
        z.citatel.append(static_cast<std::size_t>(exponent), '0');
    else
        z.jmenovatel.append(static_cast<std::size_t>(-exponent), '0');
    return z;
}

bool JeNejblizsiPracovni(Pracovni x, const Zlomek& z) {
    Q q(z);
    const bool zaporne = (ZnamenkoAExponent(x) & 0x8000) != 0;
    if (zaporne != (mpq_sgn(*q) < 0)) return false;
    const std::uint64_t m = Signifikand(x);
    const long e = static_cast<long>(ZnamenkoAExponent(x) & 0x7FFF) - 16383 - 63;
    if (m >> 63 == 0) return false;  // not a normal value
    return JeNejblizsi(m, e, 64, *q, (m & 1) == 0);
}

bool JeNejblizsiReal6(Real6 h, const Zlomek& z) {
    Q q(z);
    const double d = h.JakoDouble();
    if ((d < 0) != (mpq_sgn(*q) < 0)) return false;
    if (d == 0) return mpq_sgn(*q) == 0;
    int e = 0;
    const double f = std::frexp(std::fabs(d), &e);  // [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 40));
    // A tie goes away from zero: x is chosen when it lies above q.
    Q x;
    NastavNasobek(*x, m, e - 40);
    mpq_abs(*q, *q);
    const bool remiza = mpq_cmp(*x, *q) > 0;
    return JeNejblizsi(m, e - 40, 40, *q, remiza);
}

std::string Presne(Pracovni x) {
    char text[80];
    std::snprintf(text, sizeof text, "significand 0x%016llx, sign and exponent 0x%04x",
                  static_cast<unsigned long long>(Signifikand(x)), static_cast<unsigned>(ZnamenkoAExponent(x)));
    return text;
}

}  // namespace trivalo::fuzz
