// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabulky.h"

#include <charconv>

namespace trivalo {

namespace {

// A series' table from its significands: each divided by `delitel`, the
// working value nearest to the quotient (the exact quotient rounded once),
// worked out when the program is built.
template <std::size_t N>
constexpr std::array<Pracovni, N> Polozky(Rada rada, int delitel) {
    const PopisRady& popis = Popis(rada);
    if (popis.vyznamy.size() != N) throw ChybaRozsahu();
    std::array<Pracovni, N> hodnoty{};
    for (std::size_t i = 0; i < N; ++i) hodnoty[i] = Pracovni(popis.vyznamy[i]) / delitel;
    return hodnoty;
}

constexpr bool JsouRadyHledani() {
    for (const PopisRady& p : RadyHledani())
        if (!JeRadaHledani(p.rada)) return false;
    return RadyHledani().size() == 5 && RadyHledani().front().rada == Rada::E6 &&
           RadyHledani().back().rada == Rada::E96;
}
static_assert(JsouRadyHledani(), "the combination search takes E6 to E96");

// E6 to E24 from 1.0 to below 10, E48 and E96 as their three digits.
constexpr auto kE6 = Polozky<6>(Rada::E6, 100);
constexpr auto kE12 = Polozky<12>(Rada::E12, 100);
constexpr auto kE24 = Polozky<24>(Rada::E24, 100);
constexpr auto kE48 = Polozky<48>(Rada::E48, 1);
constexpr auto kE96 = Polozky<96>(Rada::E96, 1);

}  // namespace

// Static initialisation of these tables happens before main(); nothing else in
// the program reads them during static initialisation.
const Tabulka<6> RadaE6(kE6);

const Tabulka<12> RadaE12(kE12);

const Tabulka<24> RadaE24(kE24);

const Tabulka<48> RadaE48(kE48);

const Tabulka<96> RadaE96(kE96);

const Tabulka<7> Dekady({1, 10, 100, 1000, 10000, 100000, 1000000});

namespace {

template <int N>
std::array<Real6, N> SetinyTabulky(const Tabulka<N>& tabulka) {
    std::array<Real6, N> zaklad{};
    StrazPresnosti straz;
    for (int i = 1; i <= N; ++i) zaklad[i - 1] = Real6::Uloz(tabulka[i].Hodnota() / 100);
    return zaklad;
}

template <std::size_t N>
Real6 Polozka(const std::array<Real6, N>& zaklad, int index) {
    if (index < 1 || index > static_cast<int>(N)) throw ChybaRozsahu();
    return zaklad[static_cast<std::size_t>(index - 1)];
}

}  // namespace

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
        case Rada::E3:
        case Rada::E192: break;
    }
    throw ChybaRozsahu();
}

Pracovni OdporRady(Rada rada, int index, int dekada) {
    const Real6 zaklad = ZakladRady(rada, index);
    StrazPresnosti straz;
    return zaklad.Hodnota() * Dekady[dekada].Hodnota();
}

namespace {

// "d.d": ten times the entry rounded to a whole number (halves to even).
std::string TextSJednouDesetinnou(Real6 hodnota) {
    const auto n = static_cast<long long>(ZaokrouhliNaCele(hodnota.Hodnota() * 10));
    return std::to_string(n / 10) + "." + std::to_string(n % 10);
}

// The general form: 15 significant digits, no trailing zeros of a fraction.
std::string TextObecny(Real6 hodnota, char desetinnyOddelovac) {
    char buf[64];
    const auto vysledek = std::to_chars(buf, buf + sizeof buf, hodnota.JakoDouble(), std::chars_format::general, 15);
    std::string text(buf, vysledek.ptr);
    for (char& znak : text)
        if (znak == '.') znak = desetinnyOddelovac;
    return text;
}

template <int N, typename Prevod>
std::vector<std::string> Texty(const Tabulka<N>& tabulka, Prevod prevod) {
    std::vector<std::string> texty;
    texty.reserve(N);
    for (int i = 1; i <= N; ++i) texty.push_back(prevod(tabulka[i]));
    return texty;
}

}  // namespace

std::vector<std::string> TextyRady(Rada rada, char desetinnyOddelovac) {
    StrazPresnosti straz;
    const auto obecny = [desetinnyOddelovac](Real6 h) { return TextObecny(h, desetinnyOddelovac); };
    switch (rada) {
        case Rada::E6: return Texty(RadaE6, TextSJednouDesetinnou);
        case Rada::E12: return Texty(RadaE12, TextSJednouDesetinnou);
        case Rada::E24: return Texty(RadaE24, TextSJednouDesetinnou);
        case Rada::E48: return Texty(RadaE48, obecny);
        case Rada::E96: return Texty(RadaE96, obecny);
        case Rada::E3:
        case Rada::E192: break;
    }
    throw ChybaRozsahu();
}

}  // namespace trivalo
