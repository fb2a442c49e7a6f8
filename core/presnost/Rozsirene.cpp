// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rozsirene.h"

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <string>

namespace trivalo {

Rozsirene::operator double() const {
    if (JeNaN()) return std::nan("");
    if (JeZvlastni()) return Zaporne() ? -HUGE_VAL : HUGE_VAL;
    if (JeNula()) return Zaporne() ? -0.0 : 0.0;
    const Rozlozene r = Rozloz();
    // The 64-bit significand rounds to 53 bits in the conversion; scaling by a
    // power of two is exact down to the least normal double.
    const double velikost = std::ldexp(static_cast<double>(r.m), r.exponent);
    return r.zaporne ? -velikost : velikost;
}

#if __LDBL_MANT_DIG__ == 64

Rozsirene::Rozsirene(long double x) {
    std::memcpy(&m_, &x, sizeof m_);
    std::memcpy(&se_, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof se_);
}

Rozsirene::operator long double() const {
    long double x = 0;
    std::memcpy(&x, &m_, sizeof m_);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &se_, sizeof se_);
    return x;
}

#elif __LDBL_MANT_DIG__ == 113

// IEEE binary128: the sign, 15 exponent bits with the same bias, 112 fraction bits.
Rozsirene::Rozsirene(long double x) {
    Slovo bity;
    std::memcpy(&bity, &x, sizeof bity);
    const bool zaporne = (bity >> 127) != 0;
    const int pole = static_cast<int>((bity >> 112) & 0x7FFF);
    const Slovo zlomek = bity & ((static_cast<Slovo>(1) << 112) - 1);
    if (pole == 0x7FFF)
        *this = zlomek ? NaN() : Nekonecno(zaporne);
    else if (pole == 0)
        *this = Zaokrouhli(zaporne, 1 - kBias - 112, zlomek);
    else
        *this = Zaokrouhli(zaporne, pole - kBias - 112, zlomek | (static_cast<Slovo>(1) << 112));
}

Rozsirene::operator long double() const {
    if (JeNaN()) return std::nanl("");
    if (JeZvlastni()) return Zaporne() ? -HUGE_VALL : HUGE_VALL;
    if (JeNula()) return Zaporne() ? -0.0L : 0.0L;
    const Rozlozene r = Rozloz();
    const long double velikost = std::ldexp(static_cast<long double>(r.m), r.exponent);  // exact
    return r.zaporne ? -velikost : velikost;
}

#else
#error "no conversion between long double and Rozsirene for this format"
#endif

std::from_chars_result Rozsirene::ZTextu(const char* zacatek, const char* konec, Rozsirene& x) {
    // MPFR rounds the decimal text correctly at 64 bits. Its exponent range
    // set to the x87 one, with subnormals emulated, gives the x87 value; the
    // caller's range is put back.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-16444);  // the least subnormal, 2^-16445, is 0.5 * 2^-16444
    mpfr_set_emax(16384);   // 2^16384 overflows
    const std::string text(zacatek, konec);
    mpfr_t v;
    mpfr_init2(v, 64);
    char* dokud = nullptr;
    const int smer = mpfr_strtofr(v, text.c_str(), &dokud, 10, MPFR_RNDN);
    mpfr_subnormalize(v, smer, MPFR_RNDN);

    std::from_chars_result vysledek{zacatek + (dokud - text.c_str()), std::errc{}};
    if (dokud == text.c_str()) {
        vysledek = {zacatek, std::errc::invalid_argument};
    } else if (mpfr_nan_p(v)) {
        x = NaN();
    } else if (mpfr_inf_p(v)) {
        vysledek.ec = std::errc::result_out_of_range;
    } else if (mpfr_zero_p(v)) {
        if (smer != 0)
            vysledek.ec = std::errc::result_out_of_range;
        else
            x = Nula(mpfr_signbit(v) != 0);
    } else if (mpfr_get_exp(v) < -16381) {  // below 2^-16382, the least normal value
        vysledek.ec = std::errc::result_out_of_range;
    } else {
        mpz_t cele;
        mpz_init(cele);
        const mpfr_exp_t exponent = mpfr_get_z_2exp(cele, v);  // v = cele * 2^exponent, 64 bits
        const std::uint64_t m = mpz_getlimbn(cele, 0);
        x = Zaokrouhli(mpz_sgn(cele) < 0, static_cast<int>(exponent), m);
        mpz_clear(cele);
    }
    mpfr_clear(v);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return vysledek;
}

}  // namespace trivalo
