// SPDX-License-Identifier: GPL-3.0-or-later
#include "CilDelice.h"

#include "ZapisHodnoty.h"

#include <string>

namespace trivalo {

namespace {

// Largest power of ten an exponent may give, either way.
constexpr int kNejvetsiExponent = 30;

bool JeCislice(char c) { return c >= '0' && c <= '9'; }
bool JeMezera(char c) { return c == ' ' || c == '\t'; }
// Folds ASCII letters only, whatever the locale; other bytes come back unchanged.
char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Orizni(std::string_view text) {
    while (!text.empty() && JeMezera(text.front())) text.remove_prefix(1);
    while (!text.empty() && JeMezera(text.back())) text.remove_suffix(1);
    return text;
}

// The text without the unit at its end (any case) and the spaces before it.
std::string_view BezJednotky(std::string_view text, std::string_view jednotka) {
    // The length test must come first: the unsigned subtraction below would wrap for a text
    // shorter than the unit.
    if (jednotka.empty() || text.size() < jednotka.size()) return text;
    const std::string_view konec = text.substr(text.size() - jednotka.size());
    for (std::size_t i = 0; i < jednotka.size(); ++i)
        if (Mala(konec[i]) != Mala(jednotka[i])) return text;
    return Orizni(text.substr(0, text.size() - jednotka.size()));
}

// Exact for either sign of n: -3 gives the fraction 1/1000.
mpq_class Mocnina10(int n) {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
    return n < 0 ? mpq_class(1, m) : mpq_class(m);
}

// Keeps the ratio even when it is refused; `mimo` lets each caller name the fault in its own
// terms. A ratio of exactly 1 is refused too.
CilDelice Cil(const mpq_class& pomer, VadaPomeru mimo) {
    CilDelice c;
    c.pomer = pomer;
    if (sgn(pomer) <= 0 || cmp(pomer, 1) >= 0) c.vada = mimo;
    return c;
}

}  // namespace

PrecteneCislo CtiKladneCislo(std::string_view text, std::string_view jednotka) {
    PrecteneCislo p;
    text = Orizni(text);
    if (text.empty()) {
        p.vada = VadaCisla::Prazdne;
        return p;
    }
    // A text that is only the unit becomes empty here and ends as NeniCislo, not Prazdne.
    text = BezJednotky(text, jednotka);
    std::string cislice;  // without leading zeros
    int desetinnych = 0;
    bool carka = false, nejakaCislice = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (JeCislice(c)) {
            nejakaCislice = true;
            // Counts zeros that are not stored as well: "0.05" leaves the digits "5" with two
            // decimals.
            if (carka) ++desetinnych;
            if (!cislice.empty() || c != '0') cislice.push_back(c);
        } else if ((c == '.' || c == ',') && !carka) {
            carka = true;
        } else {
            break;
        }
    }
    // Tells "." from "0", since both leave `cislice` empty.
    if (!nejakaCislice) {
        p.vada = VadaCisla::NeniCislo;
        return p;
    }
    int exponent = 0;
    if (i < text.size()) {
        if (Mala(text[i]) != 'e') {
            p.vada = VadaCisla::NeniCislo;
            return p;
        }
        ++i;
        bool zaporny = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) zaporny = text[i++] == '-';
        if (i == text.size()) {
            p.vada = VadaCisla::NeniCislo;
            return p;
        }
        for (; i < text.size(); ++i) {
            if (!JeCislice(text[i])) {
                p.vada = VadaCisla::NeniCislo;
                return p;
            }
            // Growth stops once the limit is passed, so a long exponent cannot overflow the int,
            // while its remaining characters are still checked as digits.
            if (exponent <= kNejvetsiExponent) exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponent > kNejvetsiExponent) {
            p.vada = VadaCisla::MocCislic;
            return p;
        }
        if (zaporny) exponent = -exponent;
    }
    // Trailing zeros of the fraction are not significant.
    while (desetinnych > 0 && !cislice.empty() && cislice.back() == '0') {
        // Digit and count go together, which keeps the value: "2.50" goes from 250 with two
        // decimals to 25 with one.
        cislice.pop_back();
        --desetinnych;
    }
    if (cislice.empty()) {
        p.vada = VadaCisla::NeniKladne;
        return p;
    }
    // A whole number's trailing zeros are left out of the count but stay in `cislice`: "4700"
    // counts as two digits and still reads as 4700.
    std::size_t platnych = cislice.size();
    if (desetinnych == 0)
        while (platnych > 1 && cislice[platnych - 1] == '0') --platnych;
    if (platnych > static_cast<std::size_t>(kNejviceCislic)) {
        p.vada = VadaCisla::MocCislic;
        return p;
    }
    // "2,5E2" has digits 25, one decimal and exponent 2, so it becomes 25 × 10^1 = 250.
    p.cislo = mpq_class(mpz_class(cislice, 10)) * Mocnina10(exponent - desetinnych);
    p.cislo.canonicalize();
    return p;
}

CilDelice CilZPomeru(const mpq_class& pomer) { return Cil(pomer, VadaPomeru::NeniVRozsahu); }

CilDelice CilZNapeti(const mpq_class& vstup, const mpq_class& vystup) {
    // Checked before the division, which a zero input voltage would break.
    if (sgn(vstup) <= 0 || sgn(vystup) <= 0) return {mpq_class(0), VadaPomeru::NeniVRozsahu};
    return Cil(vystup / vstup, VadaPomeru::VystupNadVstupem);
}

CilDelice CilZeZpetneVazby(const mpq_class& reference, const mpq_class& vystup) {
    if (sgn(reference) <= 0 || sgn(vystup) <= 0) return {mpq_class(0), VadaPomeru::NeniVRozsahu};
    // A 0.8 V reference and a 3.3 V output give k = 8/33.
    return Cil(reference / vystup, VadaPomeru::ReferenceNadVystupem);
}

ElektrickeHodnoty NaVstupu(const NalezenyDelic& d, const mpq_class& vstup) {
    ElektrickeHodnoty e;
    e.vystup = vstup * d.pomer;
    // The legs are in series with nothing drawn from the output, so this one current serves both
    // powers.
    e.proud = vstup / d.Celkem();
    e.vykonHorni = e.proud * e.proud * d.horni;
    e.vykonDolni = e.proud * e.proud * d.dolni;
    return e;
}

ElektrickeHodnoty VeZpetneVazbe(const NalezenyDelic& d, const mpq_class& reference) {
    ElektrickeHodnoty e;
    e.vystup = reference / d.pomer;
    // The reference voltage lies across the bottom leg, so that leg alone sets the current: 0.8 V
    // over 10 kΩ gives 80 µA.
    e.proud = reference / d.dolni;
    e.vykonHorni = e.proud * e.proud * d.horni;
    e.vykonDolni = e.proud * e.proud * d.dolni;
    return e;
}

std::string TextNapeti(const mpq_class& volty) {
    const std::string text = ZaokrouhliSeZnamenkem(volty, 3);
    // Drops a leading plus and writes out a bare zero with its three decimals; a minus sign would
    // stay.
    return (text == "0" ? "0.000" : text.front() == '+' ? text.substr(1) : text) + " V";
}

}  // namespace trivalo
