// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the search command shows: its messages and its status texts.
#pragma once

#include "Tabulky.h"

#include <string>
#include <string_view>

namespace trivalo {

inline constexpr std::string_view kZpravaNeniCislo =
    " Hodnota není platné reálné číslo. \r\r Správně např: 123,45 nebo 1,23e6 ";
inline constexpr std::string_view kZpravaMimoMez = " Hodnota je mimo povolenou mez!!! ";
inline constexpr std::string_view kZpravaHodnotaVRade =
    " Hodnota odporu je v řadě E12, mám přesto počítat s vyloučením této hodnot z řady E12? ";
// The same question for any series: its name in place of "E12", both times.
std::string ZpravaHodnotaVRade(Rada rada);
inline constexpr std::string_view kZpravaZadnyOdpor =
    " Musí být vybrán alespoň jeden odpor, aby mělo smysl něco hledat! ";
inline constexpr std::string_view kZpravaJedenOdpor =
    " Pokud je vybrán jen jeden odpor, program najde nejbližší hodnotu z řady. ";

inline constexpr std::string_view kStavPocitam = "Počítám...";
inline constexpr std::string_view kStavHotovo = "Mám to!";
inline constexpr std::string_view kNekonecno = "∞";

}  // namespace trivalo
