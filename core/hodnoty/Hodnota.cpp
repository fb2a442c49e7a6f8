// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hodnota.h"

#include "MocninyDeseti.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace trivalo {

Hodnota Hodnota::Z(std::uint64_t vyznam, int exponent) {
    // Zero has to leave first: 0 % 10 is 0, so the loop below would never end.
    if (vyznam == 0) return {};
    while (vyznam % 10 == 0) {
        vyznam /= 10;
        ++exponent;
    }
    return {vyznam, exponent};
}

int Hodnota::PocetCislic() const {
    // Starting at 1 counts the last digit, which the loop leaves, and gives zero its one digit.
    int n = 1;
    for (std::uint64_t v = vyznam; v >= 10; v /= 10) ++n;
    return n;
}

int Hodnota::Rad() const { return exponent + PocetCislic() - 1; }

double Hodnota::Priblizne() const {
    // Going through decimal text lets from_chars round once, to the nearest double; scaling by a
    // power of ten in floating point could round more than once.
    const std::string text = std::to_string(vyznam) + "e" + std::to_string(exponent);
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

mpq_class Hodnota::Presne() const {
    static_assert(sizeof(unsigned long) == 8, "the exact arithmetic takes 64-bit unsigned long");
    return KratMocnina10(mpq_class(mpz_class(static_cast<unsigned long>(vyznam))), exponent);
}

std::strong_ordering operator<=>(const Hodnota& a, const Hodnota& b) {
    // Zero is settled apart because its Rad() is 0, which would rank it above 0.47 with Rad() -1.
    if (a.vyznam == 0 || b.vyznam == 0) return (a.vyznam != 0) <=> (b.vyznam != 0);
    if (a.Rad() != b.Rad()) return a.Rad() <=> b.Rad();
    // The same leading power: the digits, padded to the same count.
    std::string da = std::to_string(a.vyznam), db = std::to_string(b.vyznam);
    const std::size_t delka = std::max(da.size(), db.size());
    // 4700 is 47 × 10^2 and 4750 is 475 × 10^1, both of Rad() 3: "47" becomes "470", which sorts
    // before "475".
    da.resize(delka, '0');
    db.resize(delka, '0');
    return da.compare(db) <=> 0;
}

}  // namespace trivalo
