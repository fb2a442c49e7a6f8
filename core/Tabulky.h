// SPDX-License-Identifier: GPL-3.0-or-later
// The constant tables of preferred values (IEC 60063) and the decade
// multipliers, each indexed from 1 as the program uses them, and the text
// that the series pages show for an entry.
#pragma once

#include "Chyby.h"
#include "Real6.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo {

// A constant table of Real6 values indexed from 1 to N; an index outside
// raises ChybaRozsahu.
template <int N>
class Tabulka {
public:
    static constexpr int Pocet = N;

    // Each entry is stored from the working value nearest to the decimal given.
    explicit Tabulka(const std::array<Pracovni, N>& hodnoty) {
        for (int i = 0; i < N; ++i) hodnoty_[i] = Real6::Uloz(hodnoty[i]);
    }

    Real6 operator[](int i) const {
        if (i < 1 || i > N) throw ChybaRozsahu();
        return hodnoty_[i - 1];
    }

private:
    std::array<Real6, N> hodnoty_{};
};

extern const Tabulka<6> RadaE6;    // 1.0 to 6.8
extern const Tabulka<12> RadaE12;  // 1.0 to 8.2
extern const Tabulka<24> RadaE24;  // 1.0 to 9.1
extern const Tabulka<48> RadaE48;  // 100 to 953
extern const Tabulka<96> RadaE96;  // 100 to 976
extern const Tabulka<7> Dekady;    // 1 to 1 000 000

// The five series as the reference pages show them.
enum class Rada { E6, E12, E24, E48, E96 };

struct PopisRady {
    Rada rada;
    std::string_view nazev;  // "E6" ... "E96"
    int pocet;               // entries; the grid has pocet / 6 rows of 6
};

const std::array<PopisRady, 5>& VsechnyRady();
const PopisRady& Popis(Rada rada);

// Whether `zadany` names the series called `nazev` ("E12"): the same
// name, the letter in either case.
bool JeNazevRady(std::string_view zadany, std::string_view nazev);

// The series with this name ("E6" ... "E96", any case), if there is one.
std::optional<Rada> RadaZNazvu(std::string_view nazev);

// The searches' candidate resistors of a series: entry i from 1 to pocet,
// from 1 to below 10 ohms. E6 to E24 are the tables themselves; an E48 or E96
// entry is its three-digit value divided by 100 (1.05 for 105), the quotient
// nearest in working precision, stored as the tables' entries are.
Real6 ZakladRady(Rada rada, int index);

// A candidate resistor of the series, ZakladRady(rada, index) * Dekady[dekada],
// in working precision (the product is exact).
Pracovni OdporRady(Rada rada, int index, int dekada);

// The texts of a series' entries in order, entry i at index i - 1. E6 to E24
// show one digit, a full stop and one digit, whatever the locale; E48 and E96
// show the general decimal form, with `desetinnyOddelovac` should a fraction
// ever remain.
std::vector<std::string> TextyRady(Rada rada, char desetinnyOddelovac = '.');

}  // namespace trivalo
