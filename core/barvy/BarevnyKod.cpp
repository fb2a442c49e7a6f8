// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarevnyKod.h"

#include "Chyby.h"
#include "ProuzkyHodnoty.h"

namespace trivalo {

namespace {

// The band of a tolerance given in hundredths of a per cent; a tolerance that
// no band stands for raises ChybaRozsahu.
constexpr std::optional<int> BarvaProTolerance(std::optional<int> setinyProcenta) {
    if (!setinyProcenta) return std::nullopt;
    for (const KodTolerance& kod : KodyTolerance)
        if (kod.setinyProcenta == *setinyProcenta) return kod.barva;
    throw ChybaRozsahu();
}

constexpr bool KazdaToleranceMaBarvu() {
    for (const PopisRady& popis : VsechnyRady()) BarvaProTolerance(popis.tolerance);
    return true;
}
static_assert(KazdaToleranceMaBarvu(), "every series' tolerance has its band");

// The multiplier band for 10^exponent, exponent from -2 to 7.
int Nasobek(int exponent) {
    const auto barva = BarvaNasobku(exponent);
    if (!barva || exponent > 7) throw ChybaRozsahu();
    return *barva;
}

}  // namespace

std::optional<int> BarvaTolerance(Rada rada) { return BarvaProTolerance(Popis(rada).tolerance); }

BarevnyKod KodOdporu(Rada rada, int index, int dekada) {
    if (dekada < 1 || dekada > Tabulka<7>::Pocet) throw ChybaRozsahu();
    // The value's three significant digits: the series entry, from 1 to
    // below 10, times a hundred and rounded (4.7 is held a little below).
    const int cislice = static_cast<int>(ZaokrouhliNaCele(ZakladRady(rada, index).Hodnota() * 100));
    const auto tolerance = BarvaTolerance(rada);

    // value = cislice * 10^(dekada - 3)
    BarevnyKod kod;
    kod.petProuzku = {cislice / 100, cislice / 10 % 10, cislice % 10, Nasobek(dekada - 3)};
    if (tolerance) kod.petProuzku.push_back(*tolerance);
    if (Popis(rada).cislicKodu == 2) {
        kod.ctyriProuzky = {cislice / 100, cislice / 10 % 10, Nasobek(dekada - 2)};
        if (tolerance) kod.ctyriProuzky.push_back(*tolerance);
    }
    return kod;
}

}  // namespace trivalo
