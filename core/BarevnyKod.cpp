// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarevnyKod.h"

#include "Chyby.h"

namespace trivalo {

namespace {

// The multiplier band for 10^exponent, exponent from -2 to 7: gold for 0.1,
// silver for 0.01, otherwise the colour of the exponent's digit.
int BarvaNasobku(int exponent) {
    if (exponent == -1) return barvy::Zlata;
    if (exponent == -2) return barvy::Stribrna;
    if (exponent < 0 || exponent > 7) throw ChybaRozsahu();
    return exponent;
}

}  // namespace

std::optional<int> BarvaTolerance(Rada rada) {
    switch (rada) {
        case Rada::E6: return std::nullopt;
        case Rada::E12: return barvy::Stribrna;
        case Rada::E24: return barvy::Zlata;
        case Rada::E48: return barvy::Cervena;
        case Rada::E96: return barvy::Hneda;
    }
    throw ChybaRozsahu();
}

BarevnyKod KodOdporu(Rada rada, int index, int dekada) {
    if (dekada < 1 || dekada > Tabulka<7>::Pocet) throw ChybaRozsahu();
    // The value's three significant digits: the series entry, from 1 to
    // below 10, times a hundred and rounded (4.7 is held a little below).
    const int cislice = static_cast<int>(ZaokrouhliNaCele(ZakladRady(rada, index).Hodnota() * 100));
    const auto tolerance = BarvaTolerance(rada);

    // value = cislice * 10^(dekada - 3)
    BarevnyKod kod;
    kod.petProuzku = {cislice / 100, cislice / 10 % 10, cislice % 10, BarvaNasobku(dekada - 3)};
    if (tolerance) kod.petProuzku.push_back(*tolerance);
    if (rada == Rada::E6 || rada == Rada::E12 || rada == Rada::E24) {
        kod.ctyriProuzky = {cislice / 100, cislice / 10 % 10, BarvaNasobku(dekada - 2)};
        if (tolerance) kod.ctyriProuzky.push_back(*tolerance);
    }
    return kod;
}

}  // namespace trivalo
