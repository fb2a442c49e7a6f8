// SPDX-License-Identifier: GPL-3.0-or-later
#include "CteniHodnot.h"

#include "Mezery.h"

namespace trivalo {

namespace {

// The text without a trailing unit: "Ω" (U+03A9 or U+2126), "ohm" or "ohms".
std::string_view BezOhmu(std::string_view text) {
    // At most one unit is removed, so "4k7 ohm ohm" keeps an "ohm" and is refused as a number.
    for (const std::string_view jednotka : {"\u03A9", "\u2126", "ohms", "ohm"}) {
        const std::string_view bez = BezJednotky(text, jednotka);
        // BezJednotky returns its input unchanged when the unit is not there, so a shorter result
        // is the sign of a match.
        if (bez.size() != text.size()) return bez;
    }
    return text;
}

std::string VUvozovkach(std::string_view text) {
    std::string s(1, '"');
    s.append(text);
    s += '"';
    return s;
}

}  // namespace

std::string_view PrijimaneZapisy() {
    return "4k7, 4K7, 4,7k, 4.7 k, 4700, 4700R, 470R, 0R47, 2M2 or 1G, optionally followed by \u03A9 or ohm";
}

PrectenaHodnota CtiHodnotu(std::string_view text) {
    // The unit goes before the number is read, because the grammar takes the text as all number. A
    // unit alone leaves an empty text, which ends in the default case.
    const DesetinneCislo d = CtiDesetinneCislo(BezOhmu(Orizni(text)), Pripona::Nasobitel);
    switch (d.vada) {
        case VadaCisla::Zadna: break;
        case VadaCisla::NeniKladne:
            return {std::nullopt, VUvozovkach(text) + " is not a resistance: a resistance must be above zero",
                    VadaHodnoty::NeniKladna};
        case VadaCisla::MocCislic:
            // A multiplier letter gives an exponent of 9 at most, so here MocCislic can only mean
            // too many digits.
            return {std::nullopt,
                    VUvozovkach(text) + " has more than " + std::to_string(kNejviceCislic) + " significant digits",
                    VadaHodnoty::MocCislic};
        default:
            return {std::nullopt,
                    VUvozovkach(text) + " is not a resistance: write it as " + std::string(PrijimaneZapisy()),
                    VadaHodnoty::NeniOdpor};
    }
    static_assert(kNejviceCislic <= 19, "the digits fit in 64 bits");
    std::uint64_t vyznam = 0;
    for (const char c : d.cislice) vyznam = vyznam * 10 + static_cast<std::uint64_t>(c - '0');
    // "4k7" arrives as digits "47" and exponent 3 - 1 = 2, so 47 × 10^2. The digits have no
    // trailing zero, so the value is already normalised without Hodnota::Z.
    return {Hodnota{vyznam, d.exponent}, {}};
}

}  // namespace trivalo
