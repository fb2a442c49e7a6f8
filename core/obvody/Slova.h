// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-width exact whole numbers for the circuit searches, and the same
// operations on GMP's, so that an exact computation is written once for
// both: in words where its bounds fit, in GMP beyond.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace trivalo {

// An unsigned whole number of up to kSlov words of 64 bits, lowest first,
// for the searches' exact ranking where the sizes of the set's values and the
// request prove that every result fits: far quicker than GMP for numbers of a
// few words. The widths are checked before use; nothing here checks them.
class Slova {
public:
    __extension__ typedef unsigned __int128 Dvojslovo;
    static constexpr int kSlov = 8;  // the bit bound every result must meet
    Slova() = default;
    // Copies only the words in use.
    Slova(const Slova& x) : n_(x.n_) { std::copy_n(x.w_.begin(), n_, w_.begin()); }
    Slova& operator=(const Slova& x) {
        n_ = x.n_;
        std::copy_n(x.w_.begin(), n_, w_.begin());
        return *this;
    }
    friend void swap(Slova& a, Slova& b) {
        const Slova t = a;
        a = b;
        b = t;
    }

    static Slova Z(const mpz_class& x) {
        Slova s;
        std::size_t n = 0;
        mpz_export(s.w_.data(), &n, -1, sizeof(std::uint64_t), 0, 0, x.get_mpz_t());
        s.n_ = static_cast<int>(n);
        return s;
    }
    mpz_class Mpz() const {
        mpz_class x;
        mpz_import(x.get_mpz_t(), static_cast<std::size_t>(n_), -1, sizeof(std::uint64_t), 0, 0, w_.data());
        return x;
    }
    void Jedna() {
        w_[0] = 1;
        n_ = 1;
    }

    // c = a b (c neither a nor b).
    friend void Nasob(Slova& c, const Slova& a, const Slova& b) {
        if (a.n_ == 0 || b.n_ == 0) {
            c.n_ = 0;
            return;
        }
        if (a.n_ == 1 && b.n_ == 1) {
            const Dvojslovo t = static_cast<Dvojslovo>(a.w_[0]) * b.w_[0];
            c.w_[0] = static_cast<std::uint64_t>(t);
            c.w_[1] = static_cast<std::uint64_t>(t >> 64);
            c.n_ = c.w_[1] != 0 ? 2 : 1;
            return;
        }
        const int n = a.n_ + b.n_;
        std::fill(c.w_.begin(), c.w_.begin() + n, 0);
        for (int i = 0; i < a.n_; ++i) {
            std::uint64_t prenos = 0;
            const auto ai = static_cast<Dvojslovo>(a.w_[U(i)]);
            for (int j = 0; j < b.n_; ++j) {
                const Dvojslovo t = ai * b.w_[U(j)] + c.w_[U(i + j)] + prenos;
                c.w_[U(i + j)] = static_cast<std::uint64_t>(t);
                prenos = static_cast<std::uint64_t>(t >> 64);
            }
            c.w_[U(i + b.n_)] = prenos;
        }
        c.n_ = n;
        c.Zkrat();
    }
    // c = a + b (c may be a or b).
    friend void Secti(Slova& c, const Slova& a, const Slova& b) {
        const int n = std::max(a.n_, b.n_);
        std::uint64_t prenos = 0;
        for (int i = 0; i < n; ++i) {
            const Dvojslovo t =
                static_cast<Dvojslovo>(i < a.n_ ? a.w_[U(i)] : 0) + (i < b.n_ ? b.w_[U(i)] : 0) + prenos;
            c.w_[U(i)] = static_cast<std::uint64_t>(t);
            prenos = static_cast<std::uint64_t>(t >> 64);
        }
        c.w_[U(n)] = prenos;
        c.n_ = n + 1;
        c.Zkrat();
    }
    // c = a − b for a >= b (c may be a or b).
    friend void Odecti(Slova& c, const Slova& a, const Slova& b) {
        std::uint64_t vypujcka = 0;
        for (int i = 0; i < a.n_; ++i) {
            const std::uint64_t y = i < b.n_ ? b.w_[U(i)] : 0;
            const std::uint64_t x = a.w_[U(i)];
            c.w_[U(i)] = x - y - vypujcka;
            vypujcka = (x < y || (x == y && vypujcka)) ? 1 : 0;
        }
        c.n_ = a.n_;
        c.Zkrat();
    }
    friend int Porovnej(const Slova& a, const Slova& b) {
        if (a.n_ != b.n_) return a.n_ < b.n_ ? -1 : 1;
        for (int i = a.n_; i-- > 0;)
            if (a.w_[U(i)] != b.w_[U(i)]) return a.w_[U(i)] < b.w_[U(i)] ? -1 : 1;
        return 0;
    }
    friend bool JeNula(const Slova& a) { return a.n_ == 0; }
    friend bool JeJedna(const Slova& a) { return a.n_ == 1 && a.w_[0] == 1; }

private:
    static std::size_t U(int i) { return static_cast<std::size_t>(i); }
    void Zkrat() {
        while (n_ > 0 && w_[U(n_ - 1)] == 0) --n_;
    }
    // Room for a product of two factors whose product has at most kSlov words.
    // Words from n_ on are never read: left unset, they cost nothing to copy.
    std::array<std::uint64_t, kSlov + 3> w_;
    int n_ = 0;
};

// The same operations for GMP, beyond the words' bound, so that an exact
// computation can be written once for both.
inline void Nasob(mpz_class& c, const mpz_class& a, const mpz_class& b) {
    mpz_mul(c.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}
inline void Secti(mpz_class& c, const mpz_class& a, const mpz_class& b) {
    mpz_add(c.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}
inline void Odecti(mpz_class& c, const mpz_class& a, const mpz_class& b) {
    mpz_sub(c.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}
inline int Porovnej(const mpz_class& a, const mpz_class& b) {
    const int c = cmp(a, b);
    return (c > 0) - (c < 0);
}
inline bool JeNula(const mpz_class& a) { return sgn(a) == 0; }
inline bool JeJedna(const mpz_class& a) { return a == 1; }
inline mpz_class Mpz(const mpz_class& a) { return a; }
inline mpz_class Mpz(const Slova& a) { return a.Mpz(); }
inline void Jedna(mpz_class& a) { a = 1; }
inline void Jedna(Slova& a) { a.Jedna(); }
template <typename Cislo>
Cislo ZMpz(const mpz_class& x) {
    if constexpr (std::is_same_v<Cislo, Slova>)
        return Slova::Z(x);
    else
        return x;
}

// The same as operators, for computations written as formulas.
inline Slova operator+(const Slova& a, const Slova& b) {
    Slova c;
    Secti(c, a, b);
    return c;
}
// a − b for a >= b.
inline Slova operator-(const Slova& a, const Slova& b) {
    Slova c;
    Odecti(c, a, b);
    return c;
}
inline Slova operator*(const Slova& a, const Slova& b) {
    Slova c;
    Nasob(c, a, b);
    return c;
}

}  // namespace trivalo
