// SPDX-License-Identifier: GPL-3.0-or-later
// The working precision of the engine: a 64-bit significand with its leading
// bit, the exponent range of the x87 extended format, every operation rounded
// to nearest with ties to even.
//
// `Pracovni` is long double on x86, where it is that format and the x87 unit
// computes it; elsewhere (arm64) it is Rozsirene, the same arithmetic in
// software. The CMake option TRIVALO_PORTABLE_PRECISION chooses Rozsirene on
// x86 too. Both give the same bits.
//
// The x87 unit rounds to the precision and in the direction of its control
// word, which any code in the process can change. StrazPresnosti sets 64-bit
// precision and rounding to nearest for the engine's entry points and gives
// the caller back its own setting.
#pragma once

#include <charconv>
#include <cstdint>

#if TRIVALO_PRENOSNA_PRESNOST
#include "Rozsirene.h"
#else
#if __LDBL_MANT_DIG__ != 64 || !(defined(__x86_64__) || defined(__i386__))
#error "long double here is not the x87 extended format: configure with -DTRIVALO_PORTABLE_PRECISION=ON"
#endif
#include <fpu_control.h>
#include <cmath>
#include <cstring>
#include <limits>
#endif

namespace trivalo {

#if TRIVALO_PRENOSNA_PRESNOST

using Pracovni = Rozsirene;
inline constexpr Pracovni kPracovniNekonecno = Rozsirene::Nekonecno();

// The fields of the x87 format: the significand and the sign with the exponent.
inline std::uint64_t Signifikand(Pracovni x) { return x.Signifikand(); }
inline std::uint16_t ZnamenkoAExponent(Pracovni x) { return x.ZnamenkoAExponent(); }

// Reads "[-]digits[.digits][e[-]digits]" as from_chars reads a long double
// of the x87 format.
inline std::from_chars_result PrectiPracovni(const char* zacatek, const char* konec, Pracovni& x) {
    return Rozsirene::ZTextu(zacatek, konec, x);
}

// Nothing to guard: the arithmetic is done in integers.
class StrazPresnosti {
public:
    StrazPresnosti() noexcept {}
    ~StrazPresnosti() {}
    StrazPresnosti(const StrazPresnosti&) = delete;
    StrazPresnosti& operator=(const StrazPresnosti&) = delete;

    template <typename Funkce>
    void Venku(Funkce&& funkce) {
        funkce();
    }
};

#else

using Pracovni = long double;
inline constexpr Pracovni kPracovniNekonecno = std::numeric_limits<long double>::infinity();

inline std::uint64_t Signifikand(Pracovni x) {
    std::uint64_t s;
    std::memcpy(&s, &x, sizeof s);
    return s;
}
inline std::uint16_t ZnamenkoAExponent(Pracovni x) {
    std::uint16_t se;
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof se);
    return se;
}

inline std::from_chars_result PrectiPracovni(const char* zacatek, const char* konec, Pracovni& x) {
    return std::from_chars(zacatek, konec, x);
}

inline long double Dolni(long double x) { return std::floor(x); }
inline bool JeSude(long double x) { return std::fmod(x, 2.0L) == 0; }

// Sets the precision control to 64 bits and the rounding control to nearest
// for its lifetime, where they are not so already, then puts back what the
// caller had. Reading the control word costs about a nanosecond; it is
// written only where it differs. The other fields (the exception masks) stay
// as the caller set them.
class StrazPresnosti {
public:
    StrazPresnosti() noexcept {
        _FPU_GETCW(volajici_);
        Nastav();
    }
    ~StrazPresnosti() {
        fpu_control_t ted;
        _FPU_GETCW(ted);
        if (ted != volajici_) _FPU_SETCW(volajici_);
    }
    StrazPresnosti(const StrazPresnosti&) = delete;
    StrazPresnosti& operator=(const StrazPresnosti&) = delete;

    // Runs the caller's code (a progress report, a question to the user)
    // under the caller's setting, then sets the engine's again: whatever that
    // code or a library under it changes stays out of the engine's arithmetic.
    template <typename Funkce>
    void Venku(Funkce&& funkce) {
        fpu_control_t ted;
        _FPU_GETCW(ted);
        if (ted != volajici_) _FPU_SETCW(volajici_);
        funkce();
        _FPU_GETCW(volajici_);
        Nastav();
    }

private:
    void Nastav() noexcept {
        constexpr unsigned kPole = _FPU_EXTENDED | _FPU_RC_ZERO;  // the precision and rounding fields
        fpu_control_t nase = static_cast<fpu_control_t>((volajici_ & ~kPole) | _FPU_EXTENDED | _FPU_RC_NEAREST);
        if (nase != volajici_) _FPU_SETCW(nase);
    }

    fpu_control_t volajici_;
};

#endif

}  // namespace trivalo
