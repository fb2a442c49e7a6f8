// SPDX-License-Identifier: GPL-3.0-or-later
// Double-double arithmetic: a number as hi + lo, about 106 bits, each
// operation a few roundings of 2^-106 away from the exact result.
#pragma once

#include <gmpxx.h>

#include <cmath>
#include <limits>

namespace trivalo {

// A number as the unevaluated sum hi + lo of two doubles, |lo| <= u |hi|
// (u = 2^-53): about 106 bits. The searches use it as a finer filter
// after the doubles', and the table of groups of two orders the groups whose
// doubles are equal by it.
//
// With v = u u = 2^-106, a positive double-double "of k units" is
// its exact value times 1 + θ, |θ| <= k v (1 + 2^-40) (factors multiply, their
// units add: the slack covers the cross terms for every k here). Each result
// below keeps |lo| <= u |hi| (its lo is a TwoSum's or FastTwoSum's error).
// - A value of the set and the request: hi the truncated double, then lo the
//   truncated remainder (below 2u hi, off by below 2u of itself): 4 units (a
//   request below the doubles' range is off by less than 2^-1074).
// - X + Y: TwoSum of the highs (exact); the lows' sum rounds by at most
//   u (|xl| + |yl|) <= v (|xh| + |yh|), its sum with TwoSum's error (of at
//   most u |s|) by at most 2 v (|xh| + |yh|) (1 + 2u); the last TwoSum is
//   exact. So an error below 3.01 v (|xh| + |yh|) for any signs, and for
//   positive X, Y of j and k units the sum is of max(j, k) + 3.
// - X Y, positive: TwoProduct of the highs (exact, its error e <= u p); the
//   roundings of xh yl and xl yh (v xh yh each), of their sum (2 v xh yh), of
//   that plus e (3 v xh yh), and xl yl dropped (v xh yh): 8 units over the
//   inputs' (a fused multiply-add only takes a rounding away).
// - X / Y, positive: q = fl(xh / yh); the remainder R = X − q Y is below
//   3.01 u xh, and its computation (xh − p exact by Sterbenz, p + e = q yh
//   exact, then three sums and the product q yl) is off by at most
//   (3 + 4 + 1 + 5) v xh; its quotient by yh rounds (3 v) and takes yh for Y
//   (3 v more): q plus that is X / Y within 19.1 v xh / yh, 20 units.
// - x ‖ y = X Y / (X + Y): 8 + 3 + 20 = 31 units over the larger of its
//   inputs' (it is monotone in both and grows as its inputs scaled alike).
struct Dvojite {
    double hi = 0;
    double lo = 0;
};

// s + e = a + b exactly (TwoSum, Knuth).
[[gnu::always_inline]] inline Dvojite DvaSoucet(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// s + e = a + b exactly for |a| >= |b| or a = 0 (FastTwoSum, Dekker).
[[gnu::always_inline]] inline Dvojite RychlySoucet(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// p + e = a b exactly (TwoProduct), for products far from overflow and
// underflow. Dekker's split where the target has no fused multiply-add (plain
// x86-64): a = ah + al with halves of at most 26 bits, whose products are
// exact. Where it has one (arm64), the compiler may fuse a product with the
// sum that uses it (GCC does so by default, and so fuses 2^27 a + a − ... of
// the split into wrong halves); there the fused a b − p is itself exact.
[[gnu::always_inline]] inline Dvojite DvaSoucin(double a, double b) {
    const double p = a * b;
#ifdef __FP_FAST_FMA
    return {p, std::fma(a, b, -p)};
#else
    const auto rozdel = [](double x) {
        const double c = 134217729.0 * x;  // 2^27 + 1
        const double h = c - (c - x);
        return Dvojite{h, x - h};
    };
    const Dvojite x = rozdel(a), y = rozdel(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
#endif
}

[[gnu::always_inline]] inline Dvojite operator-(Dvojite x) { return {-x.hi, -x.lo}; }

[[gnu::always_inline]] inline Dvojite operator+(Dvojite x, Dvojite y) {
    const Dvojite s = DvaSoucet(x.hi, y.hi);
    return DvaSoucet(s.hi, s.lo + (x.lo + y.lo));
}

[[gnu::always_inline]] inline Dvojite operator*(Dvojite x, Dvojite y) {
    const Dvojite p = DvaSoucin(x.hi, y.hi);
    return RychlySoucet(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

[[gnu::always_inline]] inline Dvojite operator/(Dvojite x, Dvojite y) {
    const double q = x.hi / y.hi;
    const Dvojite p = DvaSoucin(q, y.hi);
    const double zbytek = (((x.hi - p.hi) - p.lo) + x.lo) - q * y.lo;  // X − q Y
    return RychlySoucet(q, zbytek / y.hi);
}

// A non-negative exact number as hi + lo: x itself within 4 v x, or,
// `nahoru`, not below it (and within 4 v x + 2^-1074).
inline Dvojite ZeZlomku(const mpq_class& x, bool nahoru = false) {
    const double hi = x.get_d();  // truncated: 0 <= x − hi < 2u hi
    const double lo = mpq_class(x - hi).get_d();
    return RychlySoucet(hi, nahoru ? std::nextafter(lo, std::numeric_limits<double>::infinity()) : lo);
}

}  // namespace trivalo
