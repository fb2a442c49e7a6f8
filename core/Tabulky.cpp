// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabulky.h"

#include <charconv>

namespace trivalo {

namespace {

// Entries given in tenths: each the working value nearest to it, that is the
// exact quotient by ten rounded once, worked out when the program is built.
template <std::size_t N>
constexpr std::array<Pracovni, N> Desetiny(const int (&desetiny)[N]) {
    std::array<Pracovni, N> hodnoty{};
    for (std::size_t i = 0; i < N; ++i) hodnoty[i] = Pracovni(desetiny[i]) / 10;
    return hodnoty;
}

constexpr auto kE6 = Desetiny({10, 15, 22, 33, 47, 68});
constexpr auto kE12 = Desetiny({10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82});
constexpr auto kE24 =
    Desetiny({10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91});

}  // namespace

// Static initialisation of these tables happens before main(); nothing else in
// the program reads them during static initialisation.
const Tabulka<6> RadaE6(kE6);

const Tabulka<12> RadaE12(kE12);

const Tabulka<24> RadaE24(kE24);

// Unlike the three tables above, E48 and E96 hold whole hundredths, 105 for 1.05. ZakladRady
// returns them divided by 100, while TextyRady shows the entries as they stand.
const Tabulka<48> RadaE48({100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                           215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                           464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953});

const Tabulka<96> RadaE96({100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                           147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                           215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                           316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                           464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                           681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976});

// Indexed from 1 like the series: Dekady[1] is 1 and Dekady[7] is 1000000.
const Tabulka<7> Dekady({1, 10, 100, 1000, 10000, 100000, 1000000});

const std::array<PopisRady, 5>& VsechnyRady() {
    static const std::array<PopisRady, 5> rady{{
        {Rada::E6, "E6", 6},
        {Rada::E12, "E12", 12},
        {Rada::E24, "E24", 24},
        {Rada::E48, "E48", 48},
        {Rada::E96, "E96", 96},
    }};
    return rady;
}

// The reference points into the static array of VsechnyRady, so it stays valid after the call. A
// value outside the enumeration raises ChybaRozsahu.
const PopisRady& Popis(Rada rada) {
    for (const PopisRady& p : VsechnyRady())
        if (p.rada == rada) return p;
    throw ChybaRozsahu();
}

// Only the first letter may differ in case, and the rest must match exactly, so "e24" finds E24.
// Equal lengths keep "E1" from matching "E12", and the test for empty text must come before
// zadany[0] and substr(1).
bool JeNazevRady(std::string_view zadany, std::string_view nazev) {
    return !zadany.empty() && zadany.size() == nazev.size() && (zadany[0] == 'E' || zadany[0] == 'e') &&
           zadany.substr(1) == nazev.substr(1);
}

std::optional<Rada> RadaZNazvu(std::string_view nazev) {
    for (const PopisRady& p : VsechnyRady())
        if (JeNazevRady(nazev, p.nazev)) return p.rada;
    return std::nullopt;
}

namespace {

template <int N>
std::array<Real6, N> SetinyTabulky(const Tabulka<N>& tabulka) {
    // The table counts from 1 and the array from 0, hence i - 1. Each quotient is stored as Real6,
    // so whatever is computed from it later starts from that stored value and not from the exact
    // decimal.
    std::array<Real6, N> zaklad{};
    StrazPresnosti straz;
    for (int i = 1; i <= N; ++i) zaklad[i - 1] = Real6::Uloz(tabulka[i].Hodnota() / 100);
    return zaklad;
}

template <std::size_t N>
Real6 Polozka(const std::array<Real6, N>& zaklad, int index) {
    // Checked before the subtraction and the cast, since an index of 0 would otherwise turn into a
    // huge unsigned position.
    if (index < 1 || index > static_cast<int>(N)) throw ChybaRozsahu();
    return zaklad[static_cast<std::size_t>(index - 1)];
}

}  // namespace

// The base value of a series member, from 1 to below 10 in every series. E6 to E24 are read
// straight from their tables; the quotients for E48 and E96 are worked out once, at the first
// request, and kept.
Real6 ZakladRady(Rada rada, int index) {
    switch (rada) {
        case Rada::E6: return RadaE6[index];
        case Rada::E12: return RadaE12[index];
        case Rada::E24: return RadaE24[index];
        case Rada::E48: {
            static const auto zaklad = SetinyTabulky(RadaE48);
            return Polozka(zaklad, index);
        }
        case Rada::E96: {
            static const auto zaklad = SetinyTabulky(RadaE96);
            return Polozka(zaklad, index);
        }
    }
    // Every case above returns, so only a value outside the enumeration gets here.
    throw ChybaRozsahu();
}

// The base value times the decade: E12 with index 9 and dekada 3 gives 4.7 * 100 = 470. The base
// has been through Real6, but the product is returned in working precision and not stored back.
Pracovni OdporRady(Rada rada, int index, int dekada) {
    const Real6 zaklad = ZakladRady(rada, index);
    StrazPresnosti straz;
    return zaklad.Hodnota() * Dekady[dekada].Hodnota();
}

namespace {

// "d.d": ten times the entry rounded to a whole number (halves to even).
std::string TextSJednouDesetinnou(Real6 hodnota) {
    // Rounding, not cutting, matters here: a stored 4.7 may lie slightly below the decimal value,
    // and cutting would then print 4.6. Rounded to 47, it splits into 4 and 7.
    const auto n = static_cast<long long>(ZaokrouhliNaCele(hodnota.Hodnota() * 10));
    return std::to_string(n / 10) + "." + std::to_string(n % 10);
}

// The general form: 15 significant digits, no trailing zeros of a fraction.
std::string TextObecny(Real6 hodnota, char desetinnyOddelovac) {
    char buf[64];
    // to_chars writes no terminating zero, so the text ends at vysledek.ptr. It always writes ".",
    // whatever the locale, which is why the separator is replaced afterwards.
    const auto vysledek = std::to_chars(buf, buf + sizeof buf, hodnota.JakoDouble(), std::chars_format::general, 15);
    std::string text(buf, vysledek.ptr);
    for (char& znak : text)
        if (znak == '.') znak = desetinnyOddelovac;
    return text;
}

// The texts keep the table's order: position k of the vector belongs to index k + 1 of the series.
template <int N, typename Prevod>
std::vector<std::string> Texty(const Tabulka<N>& tabulka, Prevod prevod) {
    std::vector<std::string> texty;
    texty.reserve(N);
    for (int i = 1; i <= N; ++i) texty.push_back(prevod(tabulka[i]));
    return texty;
}

}  // namespace

std::vector<std::string> TextyRady(Rada rada, char desetinnyOddelovac) {
    // Held until the return, because the conversions called through Texty do arithmetic without a
    // guard of their own.
    StrazPresnosti straz;
    const auto obecny = [desetinnyOddelovac](Real6 h) { return TextObecny(h, desetinnyOddelovac); };
    switch (rada) {
        case Rada::E6: return Texty(RadaE6, TextSJednouDesetinnou);
        case Rada::E12: return Texty(RadaE12, TextSJednouDesetinnou);
        case Rada::E24: return Texty(RadaE24, TextSJednouDesetinnou);
        case Rada::E48: return Texty(RadaE48, obecny);
        case Rada::E96: return Texty(RadaE96, obecny);
    }
    throw ChybaRozsahu();
}

}  // namespace trivalo
