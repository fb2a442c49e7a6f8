// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextVeliciny.h"

#include "Zaokrouhleni.h"

#include <array>
#include <utility>

namespace trivalo {

namespace {

// The text with every decimal point turned into `carka`.
std::string SOddelovacem(std::string text, char carka) {
    for (char& c : text)
        if (c == '.') c = carka;
    return text;
}

}  // namespace

std::string SCarkou(std::string text) { return SOddelovacem(std::move(text), ','); }

std::string TextVeliciny(const mpq_class& x, std::string_view jednotka, int platnych, char carka) {
    // Zero has no leading digit from which a prefix could be chosen.
    if (sgn(x) == 0) return "0 " + std::string(jednotka);
    static constexpr std::array<std::pair<int, std::string_view>, 8> kPredpony{{
        {-12, "p"},
        {-9, "n"},
        {-6, "\u00B5"},
        {-3, "m"},
        {0, ""},
        {3, "k"},
        {6, "M"},
        {9, "G"},
    }};
    const PlatneCislice c = ZaokrouhliPlatne(x, platnych);
    // Starts at "p", which therefore also serves for anything smaller.
    auto predpona = kPredpony.front();
    // The prefixes rise, so the last one not above c.rad stays: a c.rad of 4 passes "k" and stops
    // short of "M". Beyond "G" there is no larger one, and the digits before the separator grow.
    for (const auto& p : kPredpony)
        if (c.rad >= p.first) predpona = p;
    return TextPlatnych(c, predpona.first, carka).append(1, ' ').append(predpona.second).append(jednotka);
}

std::string TextCisla(const mpq_class& x, int platnych, char carka) {
    if (sgn(x) == 0) return "0";
    const PlatneCislice c = ZaokrouhliPlatne(x, platnych);
    return TextPlatnych(c, 0, carka);
}

std::string TextCelku(const mpq_class& ohmu, std::string_view jednotka) {
    const PlatneCislice c = ZaokrouhliPlatne(ohmu, 6);
    // Below a thousand no prefix is used, not even for fractions: 0.47 stays "0.470000 Ω" and does
    // not become milliohms.
    const auto [exponent, predpona] = c.rad >= 9   ? std::pair{9, "G"}
                                      : c.rad >= 6 ? std::pair{6, "M"}
                                      : c.rad >= 3 ? std::pair{3, "k"}
                                                   : std::pair{0, ""};
    return TextPlatnych(c, exponent, '.') + " " + predpona + std::string(jednotka);
}

std::string TextProcent(const mpq_class& relativni, char carka) {
    // A ratio of 0.01 becomes "+1,0000 %"; the sign comes from ZaokrouhliSeZnamenkem.
    return SOddelovacem(ZaokrouhliSeZnamenkem(relativni * 100, 4), carka) + " %";
}

std::string TextVelikostiProcent(const mpq_class& relativni, char carka) {
    std::string text = TextProcent(abs(relativni), carka);
    // After abs the sign can only be a plus, and a zero has none, hence the test before erasing.
    if (text.front() == '+') text.erase(0, 1);
    return text;
}

std::string TextPpm(const mpq_class& relativni, char carka) {
    // The ratio is scaled exactly, before the rounding: 0.000012345 gives "+12,345 ppm".
    return SOddelovacem(ZaokrouhliSeZnamenkem(relativni * 1'000'000, 3), carka) + " ppm";
}

}  // namespace trivalo
