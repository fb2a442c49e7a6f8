// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zaokrouhleni.h"

#include "MocninyDeseti.h"

#include <charconv>

namespace trivalo {

namespace {

// floor(x + 1/2) for x >= 0: to the nearest whole number, halves up.
mpz_class ZaokrouhliPulNahoru(const mpq_class& x) {
    // Adding 1/2 over the common denominator keeps the sum in integers: (2n + d) / 2d. For 5/2
    // this is 12 / 4, giving 3.
    mpz_class citatel = 2 * x.get_num() + x.get_den();
    mpz_class jmenovatel = 2 * x.get_den();
    mpz_class n;
    mpz_fdiv_q(n.get_mpz_t(), citatel.get_mpz_t(), jmenovatel.get_mpz_t());
    return n;
}

}  // namespace

PlatneCislice ZaokrouhliPlatne(const mpq_class& x, int platnych) {
    PlatneCislice v;
    // Zero has no leading digit, and the loop below that lowers rad would never end for it.
    if (sgn(x) == 0) {
        v.cislice.assign(static_cast<std::size_t>(platnych), '0');
        return v;
    }
    v.zaporne = sgn(x) < 0;
    const mpq_class a = abs(x);
    // The power of the leading digit: from the digit counts of numerator and
    // denominator (each exact or one too many), then settled exactly.
    int rad = static_cast<int>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
              static_cast<int>(mpz_sizeinbase(a.get_den_mpz_t(), 10));
    while (a >= KratMocnina10(mpq_class(1), rad + 1)) ++rad;
    while (a < KratMocnina10(mpq_class(1), rad)) --rad;
    const mpz_class strop = Mocnina10(static_cast<unsigned long>(platnych));
    // Scales the leading digit to the place platnych - 1, so the integer part holds just the
    // wanted digits: 1234.5 with platnych 3 has rad 3, becomes 123.45 and gives 123.
    mpz_class n = ZaokrouhliPulNahoru(KratMocnina10(a, platnych - 1 - rad));
    if (n >= strop) {  // 9.999995 became 10.0000
        ++rad;
        // Rounds again from the exact value, not from n, so that no digit is rounded twice. The
        // result is 1 followed by zeros, with platnych digits.
        n = ZaokrouhliPulNahoru(KratMocnina10(a, platnych - 1 - rad));
    }
    v.cislice = n.get_str();
    v.rad = rad;
    return v;
}

std::string TextPlatnych(const PlatneCislice& c, int exponent, char carka) {
    // The number of digits before the decimal sign; zero or less means the number is below 1. With
    // rad -4 and exponent 0 it is -3, so "470" gets three zeros after the sign: "0,000470".
    const int celych = c.rad - exponent + 1;
    std::string text(c.zaporne ? "-" : "");
    if (celych <= 0) {
        text.append(1, '0').append(1, carka).append(static_cast<std::size_t>(-celych), '0').append(c.cislice);
    } else if (celych >= static_cast<int>(c.cislice.size())) {
        text.append(c.cislice).append(static_cast<std::size_t>(celych) - c.cislice.size(), '0');
    } else {
        const auto cele = static_cast<std::size_t>(celych);
        text.append(c.cislice, 0, cele).append(1, carka).append(c.cislice, cele, std::string::npos);
    }
    return text;
}

std::string ZaokrouhliSeZnamenkem(const mpq_class& x, int desetinnych) {
    if (sgn(x) == 0) return "0";
    std::string cislice = ZaokrouhliPulNahoru(KratMocnina10(abs(x), desetinnych)).get_str();
    const auto desetin = static_cast<std::size_t>(desetinnych);
    // Pads so that at least one digit stands before the point: 0.0012 to four decimals gives "12",
    // then "00012", and finally "+0.0012".
    if (cislice.size() < desetin + 1) cislice = std::string(desetin + 1 - cislice.size(), '0') + cislice;
    std::string text(1, sgn(x) < 0 ? '-' : '+');
    text.append(cislice, 0, cislice.size() - desetin);
    if (desetin > 0) text.append(".").append(cislice, cislice.size() - desetin, desetin);
    return text;
}

double PriblizneCislo(const mpq_class& x) {
    if (sgn(x) == 0) return 0;
    const PlatneCislice c = ZaokrouhliPlatne(x, 17);
    // The 17 digits are written as a whole number, so the exponent is that of the last digit, 16
    // below the first. from_chars ignores the locale and rounds to the nearest double.
    const std::string text = (c.zaporne ? "-" : "") + c.cislice + "e" + std::to_string(c.rad - 16);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

}  // namespace trivalo
