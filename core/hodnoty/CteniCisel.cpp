// SPDX-License-Identifier: GPL-3.0-or-later
#include "CteniCisel.h"

#include "Mezery.h"
#include "MocninyDeseti.h"

#include <optional>

namespace trivalo {

namespace {

bool JeCislice(char c) { return c >= '0' && c <= '9'; }
char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The exponent that a multiplier letter stands for.
std::optional<int> Nasobitel(char c) {
    switch (c) {
        case 'R':
        case 'r': return 0;
        case 'k':
        case 'K': return 3;
        case 'M': return 6;
        case 'G': return 9;
        default: return std::nullopt;
    }
}

// The digits before and after the decimal place and the power of ten the
// suffix gives, if the text is a number.
struct Rozbor {
    std::string_view cela, desetinna;
    int exponent = 0;
};

// The digits from `i` on; `i` moves past them.
std::string_view Cislice(std::string_view s, std::size_t& i) {
    const std::size_t zacatek = i;
    while (i < s.size() && JeCislice(s[i])) ++i;
    return s.substr(zacatek, i - zacatek);
}

// An exponent from `i` on to the end: "e", a sign and digits, its value
// held up to just beyond kNejvetsiExponent.
bool RozeberExponent(std::string_view s, std::size_t i, int& exponent) {
    if (Mala(s[i]) != 'e') return false;
    ++i;
    bool zaporny = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) zaporny = s[i++] == '-';
    const std::string_view cislice = Cislice(s, i);
    if (cislice.empty() || i != s.size()) return false;
    int n = 0;
    for (const char c : cislice)
        if (n <= kNejvetsiExponent) n = n * 10 + (c - '0');
    exponent = zaporny ? -n : n;
    return true;
}

// A multiplier from `i` on to the end: spaces and the letter, or the letter
// and the digits after it in place of the decimal point.
bool RozeberNasobitel(std::string_view s, std::size_t i, bool oddelovac, Rozbor& r) {
    const std::size_t predMezerou = i;
    while (i < s.size() && JeMezera(s[i])) ++i;
    if (i == s.size()) return false;  // spaces, then nothing
    const auto exponent = Nasobitel(s[i]);
    if (!exponent) return false;
    r.exponent = *exponent;
    if (++i == s.size()) return true;
    // The letter code: digits after the letter, only straight after digits
    // without a decimal place or a space.
    if (oddelovac || predMezerou != i - 1) return false;
    r.desetinna = Cislice(s, i);
    return i == s.size();
}

std::optional<Rozbor> Rozeber(std::string_view s, Pripona pripona) {
    Rozbor r;
    std::size_t i = 0;
    r.cela = Cislice(s, i);
    bool oddelovac = false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        oddelovac = true;
        r.desetinna = Cislice(s, ++i);
    }
    if (i < s.size()) {
        const bool cislo =
            pripona == Pripona::Exponent ? RozeberExponent(s, i, r.exponent) : RozeberNasobitel(s, i, oddelovac, r);
        if (!cislo) return std::nullopt;
    }
    if (r.cela.empty() && r.desetinna.empty()) return std::nullopt;
    return r;
}

}  // namespace

DesetinneCislo CtiDesetinneCislo(std::string_view text, Pripona pripona) {
    DesetinneCislo d;
    const auto rozbor = Rozeber(text, pripona);
    if (!rozbor) {
        d.vada = VadaCisla::NeniCislo;
        return d;
    }
    if (rozbor->exponent > kNejvetsiExponent || rozbor->exponent < -kNejvetsiExponent) {
        d.vada = VadaCisla::MocCislic;
        return d;
    }
    // The digits without leading zeros; trailing zeros go into the exponent.
    std::string cislice = std::string(rozbor->cela).append(rozbor->desetinna);
    d.exponent = rozbor->exponent - static_cast<int>(rozbor->desetinna.size());
    const std::size_t prvni = cislice.find_first_not_of('0');
    if (prvni == std::string::npos) {
        d.vada = VadaCisla::NeniKladne;
        return d;
    }
    cislice.erase(0, prvni);
    while (cislice.back() == '0') {
        cislice.pop_back();
        ++d.exponent;
    }
    if (cislice.size() > static_cast<std::size_t>(kNejviceCislic)) {
        d.vada = VadaCisla::MocCislic;
        return d;
    }
    d.cislice = std::move(cislice);
    return d;
}

std::string_view BezJednotky(std::string_view text, std::string_view jednotka) {
    if (jednotka.empty() || text.size() < jednotka.size()) return text;
    const std::string_view konec = text.substr(text.size() - jednotka.size());
    for (std::size_t i = 0; i < jednotka.size(); ++i)
        if (Mala(konec[i]) != Mala(jednotka[i])) return text;
    return Orizni(text.substr(0, text.size() - jednotka.size()));
}

PrecteneCislo CtiKladneCislo(std::string_view text, std::string_view jednotka) {
    PrecteneCislo p;
    text = Orizni(text);
    if (text.empty()) {
        p.vada = VadaCisla::Prazdne;
        return p;
    }
    const DesetinneCislo d = CtiDesetinneCislo(BezJednotky(text, jednotka), Pripona::Exponent);
    p.vada = d.vada;
    if (d.vada == VadaCisla::Zadna) p.cislo = KratMocnina10(mpq_class(mpz_class(d.cislice, 10)), d.exponent);
    return p;
}

}  // namespace trivalo
