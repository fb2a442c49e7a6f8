// SPDX-License-Identifier: GPL-3.0-or-later
// The engineers' value spellings (CtiHodnotu) on any text. A value read
// must read back the same from its letter code and from its plain decimal,
// order like the exact numbers it stands for, and, on a short text, equal
// the value of the same text read here by a regular expression of the
// accepted forms; a text refused gets a message that quotes it.
//
// Input: the text.
#include "CteniCisel.h"
#include "CteniHodnot.h"
#include "HodnotyRad.h"
#include "Pomoc.h"
#include "ZapisHodnoty.h"

#include <gmpxx.h>

#include <compare>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

std::string Popis(std::string_view text) {
    std::string o = "text (" + std::to_string(text.size()) + " bytes): \"";
    for (char c : text.substr(0, 300)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
            o += c;
        } else {
            o += "\\x";
            o += "0123456789abcdef"[b >> 4];
            o += "0123456789abcdef"[b & 15];
        }
    }
    return o + (text.size() > 300 ? "\"..." : "\"");
}

std::string Text(const Hodnota& h) {
    return std::to_string(h.vyznam) + "e" + std::to_string(h.exponent) + " (" + DesetinnyZapis(h) + ")";
}

// The value as digits and a power of ten, the way the text writes it.
struct Zapis {
    std::string cislice;
    long exponent = 0;
};

// The accepted forms, written as one pattern: spaces, then digits with an
// optional decimal point or comma and an optional multiplier letter (spaces
// allowed before it), or the letter code (digits, the letter, digits); then
// an optional unit (Ω, the ohm sign, or "ohm"/"ohms" in any case) and spaces.
std::optional<Zapis> PrectiVzorem(std::string_view text) {
    static const std::regex vzor(
        "[ \\t]*"
        "(?:([0-9]*)(?:[.,]([0-9]*))?[ \\t]*([RrkKMG])?|([0-9]*)([RrkKMG])([0-9]+))"
        "(?:[ \\t]*(?:\xCE\xA9|\xE2\x84\xA6|[oO][hH][mM][sS]?))?"
        "[ \\t]*");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, vzor)) return std::nullopt;
    const auto nasobek = [](const std::string& pismeno) -> long {
        if (pismeno.empty() || pismeno == "R" || pismeno == "r") return 0;
        return pismeno == "M" ? 6 : pismeno == "G" ? 9 : 3;
    };
    Zapis z;
    std::string desetinna;
    if (m[5].matched) {
        z.cislice = m[4].str();
        desetinna = m[6].str();
        z.exponent = nasobek(m[5].str());
    } else {
        z.cislice = m[1].str();
        desetinna = m[2].str();
        z.exponent = nasobek(m[3].str());
    }
    if (z.cislice.empty() && desetinna.empty()) return std::nullopt;
    z.cislice += desetinna;
    z.exponent -= static_cast<long>(desetinna.size());
    return z;
}

// a <=> b for the exact numbers behind the values.
std::strong_ordering Porovnej(const Hodnota& a, const Hodnota& b) {
    const auto presne = [](const Hodnota& h) {
        mpz_class m;
        mpz_ui_pow_ui(m.get_mpz_t(), 10, static_cast<unsigned long>(h.exponent < 0 ? -h.exponent : h.exponent));
        const mpq_class v = mpq_class(mpz_class(static_cast<unsigned long>(h.vyznam)));
        return h.exponent < 0 ? mpq_class(v / m) : mpq_class(v * m);
    };
    return cmp(presne(a), presne(b)) <=> 0;
}

void ZpetZeZapisu(const Hodnota& h, const std::string& zapis, std::string_view jaky, std::string_view text) {
    const PrectenaHodnota znovu = CtiHodnotu(zapis);
    if (!znovu.hodnota || *znovu.hodnota != h)
        Nalez(std::string(jaky) + " \"" + zapis + "\" of " + Text(h) +
              " does not read back: " + (znovu.hodnota ? Text(*znovu.hodnota) : znovu.chyba) + "\n" + Popis(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrectenaHodnota p = CtiHodnotu(text);

    if (!p.hodnota) {
        const std::string vUvozovkach = "\"" + std::string(text) + "\"";
        if (p.chyba.empty() || p.chyba.find(vUvozovkach) == std::string::npos)
            Nalez("a refusal that does not quote the text: \"" + p.chyba + "\"\n" + Popis(text));
    } else {
        const Hodnota& h = *p.hodnota;
        if (!p.chyba.empty()) Nalez("a value read with an error message: " + p.chyba + "\n" + Popis(text));
        if (h.vyznam == 0 || h.vyznam % 10 == 0 || h.PocetCislic() > kNejviceCislic)
            Nalez("a value not above zero, not normalised or of too many digits: " + Text(h) + "\n" + Popis(text));
        ZpetZeZapisu(h, KodHodnoty(h), "the letter code", text);
        ZpetZeZapisu(h, DesetinnyZapis(h), "the decimal", text);

        // The order of values is the order of the numbers.
        const Hodnota vedle[] = {NejmensiOdpor(),
                                 NejvetsiOdpor(),
                                 Hodnota::Z(1, 0),
                                 Hodnota::Z(h.vyznam, h.exponent - 1),
                                 Hodnota::Z(h.vyznam + 1, h.exponent),
                                 Hodnota::Z(h.vyznam * 10 - 1, h.exponent - 1)};
        for (const Hodnota& v : vedle)
            if ((h <=> v) != Porovnej(h, v))
                Nalez("the order of " + Text(h) + " and " + Text(v) + " is not the numbers' order");
    }

    // A short text against the pattern; long ones would only test the
    // pattern engine's recursion.
    if (text.size() > 80) return 0;
    const std::optional<Zapis> zapis = PrectiVzorem(text);
    if (!zapis) {
        if (p.hodnota) Nalez("a text that is none of the forms was read as " + Text(*p.hodnota) + "\n" + Popis(text));
        return 0;
    }
    std::string cislice = zapis->cislice;
    long exponent = zapis->exponent;
    cislice.erase(
        0, cislice.find_first_not_of('0') == std::string::npos ? cislice.size() : cislice.find_first_not_of('0'));
    while (!cislice.empty() && cislice.back() == '0') {
        cislice.pop_back();
        ++exponent;
    }
    if (cislice.empty() || cislice.size() > 18) {
        if (p.hodnota) Nalez("a zero or a value of more than 18 digits was read: " + Popis(text));
        return 0;
    }
    if (!p.hodnota) Nalez("a text of an accepted form was refused: " + p.chyba + "\n" + Popis(text));
    if (std::to_string(p.hodnota->vyznam) != cislice || p.hodnota->exponent != exponent)
        Nalez("read as " + Text(*p.hodnota) + ", the text says " + cislice + "e" + std::to_string(exponent) + "\n" +
              Popis(text));
    return 0;
}
