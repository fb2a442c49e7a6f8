// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tolerance.h"

#include "CteniCisel.h"

#include <string>

namespace trivalo {

// Converts tolerances between text and whole millionths of a per cent, using integer arithmetic
// throughout. CtiToleranci strips spaces and the sign, hands the bare number to CtiDesetinneCislo
// and scales the digits it gets back, refusing what is too fine or reaches 100 %. TextTolerance
// goes the other way. ToleranceRady scales a series' hundredths by 10'000 and takes 2000, that is
// 20 %, for a series that states none.
Tolerance ToleranceRady(Rada rada) {
    const PopisRady& popis = Popis(rada);
    // The series' tolerance is in hundredths of a per cent.
    return {static_cast<std::int64_t>(popis.tolerance.value_or(2000)) * 10'000};
}

namespace {

std::string_view Orizni(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool JeTolerance(std::string_view slovo) { return !slovo.empty() && slovo.back() == '%'; }

PrectenaTolerance CtiToleranci(std::string_view text, bool bezZnaku) {
    std::string_view s = Orizni(text);
    // The sign is two bytes in UTF-8, so both spellings drop two bytes.
    if (s.starts_with("\u00B1")) {
        s.remove_prefix(2);
    } else if (s.starts_with("+-")) {
        s.remove_prefix(2);
    }
    if (s.ends_with('%')) {
        s = Orizni(s.substr(0, s.size() - 1));
    } else if (!bezZnaku) {
        return {{}, VadaTolerance::NeniTolerance};
    }
    const DesetinneCislo c = CtiDesetinneCislo(s, Pripona::Exponent);
    if (c.vada == VadaCisla::NeniKladne) return {{0}, VadaTolerance::Zadna};
    if (c.vada != VadaCisla::Zadna) return {{}, VadaTolerance::NeniTolerance};
    // cislice × 10^exponent per cent, in millionths of a per cent.
    const int posun = c.exponent + 6;
    if (posun < 0) return {{}, VadaTolerance::MocDesetin};
    // At most nine digits may result, so the loops below cannot overflow. Digits 5 with exponent
    // -1 give posun 5 and dilu 500'000, which is 0.5 %.
    if (static_cast<int>(c.cislice.size()) + posun > 9) return {{}, VadaTolerance::PrilisVelka};
    std::int64_t dilu = 0;
    for (const char ch : c.cislice) dilu = dilu * 10 + (ch - '0');
    for (int i = 0; i < posun; ++i) dilu *= 10;
    if (dilu >= Tolerance::kDiluCelku) return {{}, VadaTolerance::PrilisVelka};
    return {{dilu}, VadaTolerance::Zadna};
}

std::string TextTolerance(Tolerance t, char carka, bool plusMinus) {
    // Millionths of a per cent, with as many decimals as they need.
    std::string cele = std::to_string(t.dilu / 1'000'000);
    std::string desetiny = std::to_string(t.dilu % 1'000'000);
    // Restores the leading zeros that to_string drops: a remainder of 5'000 becomes "005000", then
    // "005" once trimmed.
    desetiny.insert(0, 6 - desetiny.size(), '0');
    while (!desetiny.empty() && desetiny.back() == '0') desetiny.pop_back();
    std::string text = plusMinus ? "\u00B1" : "";
    text += cele;
    if (!desetiny.empty()) text += carka + desetiny;
    return text + " %";
}

}  // namespace trivalo
