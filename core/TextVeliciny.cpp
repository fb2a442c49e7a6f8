// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextVeliciny.h"

#include "ZapisHodnoty.h"

#include <array>
#include <utility>

namespace trivalo {

namespace {

// The digits with a comma after `celych` of them (padded with zeros either side).
std::string Rozmisti(const std::string& cislice, int celych, char carka) {
    std::string text;
    // With no whole digits, the count below zero becomes zeros after the comma: "47" with celych
    // -1 gives "0,047".
    if (celych <= 0) {
        text.append(1, '0').append(1, carka).append(static_cast<std::size_t>(-celych), '0').append(cislice);
    } else if (celych >= static_cast<int>(cislice.size())) {
        // The number is whole here, so zeros fill it up and no comma is written: "12" with celych
        // 4 gives "1200".
        text.append(cislice).append(static_cast<std::size_t>(celych) - cislice.size(), '0');
    } else {
        const auto cele = static_cast<std::size_t>(celych);
        text.append(cislice, 0, cele).append(1, carka).append(cislice, cele, std::string::npos);
    }
    return text;
}

// The text with every decimal point turned into `carka`.
std::string SOddelovacem(std::string text, char carka) {
    for (char& c : text)
        if (c == '.') c = carka;
    return text;
}

}  // namespace

std::string SCarkou(std::string text) { return SOddelovacem(std::move(text), ','); }

std::string TextVeliciny(const mpq_class& x, std::string_view jednotka, int platnych, char carka) {
    // Zero has no leading digit to choose a prefix by, so it leaves before rounding, with the bare
    // unit and no padding zeros.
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
    // Starting from "p" keeps a prefix for values below 10^-12. The table must stay ascending,
    // because the last entry that fits wins. The power is taken after rounding, so 999.96 to four
    // digits becomes "1,000 k", not "1000".
    auto predpona = kPredpony.front();
    for (const auto& p : kPredpony)
        if (c.rad >= p.first) predpona = p;
    std::string text(c.zaporne ? "-" : "");
    text.append(Rozmisti(c.cislice, c.rad - predpona.first + 1, carka)).append(1, ' ');
    return text.append(predpona.second).append(jednotka);
}

std::string TextCisla(const mpq_class& x, int platnych, char carka) {
    if (sgn(x) == 0) return "0";
    const PlatneCislice c = ZaokrouhliPlatne(x, platnych);
    std::string text(c.zaporne ? "-" : "");
    // Without a prefix the power alone places the comma: 0.05 to three digits has rad -2 and gives
    // "0,0500".
    return text.append(Rozmisti(c.cislice, c.rad + 1, carka));
}

std::string TextProcent(const mpq_class& relativni, char carka) {
    // A ratio of 0.0012 becomes "+0,1200 %", and an exact zero "0 %".
    return SOddelovacem(ZaokrouhliSeZnamenkem(relativni * 100, 4), carka) + " %";
}

std::string TextPpm(const mpq_class& relativni, char carka) {
    return SOddelovacem(ZaokrouhliSeZnamenkem(relativni * 1'000'000, 3), carka) + " ppm";
}

}  // namespace trivalo
