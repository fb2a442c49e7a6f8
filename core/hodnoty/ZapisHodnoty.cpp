// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZapisHodnoty.h"

#include <utility>

namespace trivalo {

namespace {

// The digits of v × 10^posun as an integer part and a fraction without
// trailing zeros.
std::pair<std::string, std::string> Rozdel(std::uint64_t v, int posun) {
    std::string cislice = std::to_string(v);
    if (posun >= 0) return {cislice + std::string(static_cast<std::size_t>(posun), '0'), ""};
    // How many digits stand before the decimal point. For 47, posun -1 leaves one and splits into
    // "4" and "7"; posun -2 leaves none and gives "0" and "47".
    const int mist = static_cast<int>(cislice.size()) + posun;
    std::string cela, desetinna;
    if (mist > 0) {
        cela = cislice.substr(0, static_cast<std::size_t>(mist));
        desetinna = cislice.substr(static_cast<std::size_t>(mist));
    } else {
        cela = "0";
        desetinna = std::string(static_cast<std::size_t>(-mist), '0') + cislice;
    }
    while (!desetinna.empty() && desetinna.back() == '0') desetinna.pop_back();
    return {cela, desetinna};
}

}  // namespace

std::string KodHodnoty(const Hodnota& h) {
    const int rad = h.Rad();
    // Picks the largest multiplier not above the value; anything with rad below 3, negative
    // included, takes R.
    const auto [exponent, pismeno] = rad >= 9   ? std::pair{9, 'G'}
                                     : rad >= 6 ? std::pair{6, 'M'}
                                     : rad >= 3 ? std::pair{3, 'k'}
                                                : std::pair{0, 'R'};
    // The exponent is taken relative to the letter's: 47 with exponent 2 under k has posun -1,
    // which gives "4k7".
    const auto [cela, desetinna] = Rozdel(h.vyznam, h.exponent - exponent);
    return cela + pismeno + desetinna;
}

std::string DesetinnyZapis(const Hodnota& h) {
    const auto [cela, desetinna] = Rozdel(h.vyznam, h.exponent);
    return desetinna.empty() ? cela : cela + "." + desetinna;
}

}  // namespace trivalo
