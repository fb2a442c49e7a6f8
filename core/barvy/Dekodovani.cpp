// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dekodovani.h"

#include "Chyby.h"
#include "Formatovani.h"

#include <algorithm>
#include <initializer_list>

namespace trivalo {

namespace {

using namespace barvy;

// Which colour indices bands 1 to 4 refuse.
bool Odmita(int prouzek, int index) {
    const auto mezi = [index](std::initializer_list<int> odmitnute) {
        return std::find(odmitnute.begin(), odmitnute.end(), index) != odmitnute.end();
    };
    switch (prouzek) {
        case 1: return mezi({Cerna, Zlata, Stribrna});
        case 2:
        case 3: return mezi({Zlata, Stribrna});
        case 4: return mezi({Seda, Bila});
    }
    // Reached only for a band outside 1 to 4, since each case above returns.
    throw ChybaRozsahu();
}

}  // namespace

std::optional<int> IndexBarvy(Barva barva) {
    const auto it = std::find(BarvyProuzku.begin(), BarvyProuzku.end(), barva);
    if (it == BarvyProuzku.end()) return std::nullopt;
    return static_cast<int>(it - BarvyProuzku.begin());
}

std::optional<std::string> ToleranceText(Barva barva) {
    const auto index = IndexBarvy(barva);
    // An empty index equals no entry, so an unknown colour falls through to nullopt, as does a
    // known one without a tolerance, such as black.
    for (const KodTolerance& kod : KodyTolerance)
        if (index == kod.barva) return std::string(kod.text);
    return std::nullopt;
}

DekoderBarev::DekoderBarev()
    : barvy_{BarvyProuzku[barvy::Bila], BarvyProuzku[barvy::Bila], BarvyProuzku[barvy::Cerna],
             BarvyProuzku[barvy::Bila], BarvyProuzku[barvy::Bila]},
      Prouzek3Nastaven_(true),
      textStavu_(kStavUvodni) {}

Barva DekoderBarev::BarvaProuzku(int prouzek) const {
    if (prouzek < 1 || prouzek > 5) throw ChybaRozsahu();
    return barvy_[prouzek - 1];
}

// Dekoder is deduced as const or non-const, so one switch gives Nastaven a read-only flag and
// PusteniNaCislici one it can write.
template <typename Dekoder>
auto& DekoderBarev::Priznak(Dekoder& dekoder, int prouzek) {
    switch (prouzek) {
        case 1: return dekoder.Prouzek1Nastaven_;
        case 2: return dekoder.Prouzek2Nastaven_;
        case 3: return dekoder.Prouzek3Nastaven_;
        case 4: return dekoder.Prouzek4Nastaven_;
    }
    throw ChybaRozsahu();
}

bool DekoderBarev::Nastaven(int prouzek) const { return Priznak(*this, prouzek); }

void DekoderBarev::Pusteni(int prouzek, Barva barva) {
    if (prouzek == 5)
        PusteniNaToleranci(barva);
    else
        PusteniNaCislici(prouzek, barva);
}

void DekoderBarev::PusteniNaCislici(int prouzek, Barva barva) {
    // Taken first because it throws for a band outside 1 to 4, before any text, flag or colour has
    // changed.
    bool& nastaven = Priznak(*this, prouzek);
    const auto index = IndexBarvy(barva);
    // A refused colour leaves the band's earlier colour and flag as they were.
    if (!index || Odmita(prouzek, *index)) {
        textHodnoty_ = " 0";
        textStavu_ = kStavOdmitnuto;
    } else {
        nastaven = true;
        barvy_[prouzek - 1] = barva;
        textStavu_ = kStavOK;
    }
    // Runs after a refusal too: with all four flags set, the value of the unchanged colours
    // replaces the " 0", while the status still tells of the refusal. Band 3 starts set, so bands
    // 1, 2 and 4 are enough for a first value.
    if (Prouzek1Nastaven_ && Prouzek2Nastaven_ && Prouzek3Nastaven_ && Prouzek4Nastaven_) {
        VypocetHodnoty();
        textHodnoty_ = FormatOdpor(HodnotaOdporu_);
    }
}

void DekoderBarev::PusteniNaToleranci(Barva barva) {
    // Stored before the check, so unlike bands 1 to 4 this band keeps a refused colour.
    barvy_[4] = barva;
    if (const auto text = ToleranceText(barva)) {
        textTolerance_ = *text;
        textStavu_ = kStavOK;
    } else {
        // GCC 12 reports a false overlap in the inlined string copy here (GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        textTolerance_ = " ";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        textStavu_ = kStavOdmitnuto;
    }
}

void DekoderBarev::VypocetHodnoty() {
    // The working values nearest to 0.1 and 0.01.
    constexpr Pracovni kDesetina = Pracovni(1) / 10;
    constexpr Pracovni kSetina = Pracovni(1) / 100;
    StrazPresnosti straz;
    // The value is rebuilt from all four bands; without this reset the sums would add to the last
    // result.
    HodnotaOdporu_ = Real6{};
    Nasobek_ = 0;
    const auto pricti = [this](Pracovni kolik) { HodnotaOdporu_ = Real6::Uloz(HodnotaOdporu_.Hodnota() + kolik); };
    // Yellow, violet, black, red: 400 + 70 + 0 gives 470 with Nasobek_ 2, and two multiplications
    // by ten below make 47000.
    for (int i = 0; i < kPocetBarev; ++i) {
        if (barvy_[0] == BarvyProuzku[i]) pricti(100 * i);
        if (barvy_[1] == BarvyProuzku[i]) pricti(10 * i);
        if (barvy_[2] == BarvyProuzku[i]) pricti(i);
        if (barvy_[3] == BarvyProuzku[i]) Nasobek_ = i;
    }
    // Grey and white (8 and 9) have no branch: Odmita refuses them on band 4, and its initial
    // white is gone once its flag lets this run.
    if (Nasobek_ >= 0 && Nasobek_ <= 7) {
        for (int k = 0; k < Nasobek_; ++k) HodnotaOdporu_ = Real6::Uloz(HodnotaOdporu_.Hodnota() * 10);
    } else if (Nasobek_ == barvy::Zlata) {
        HodnotaOdporu_ = Real6::Uloz(HodnotaOdporu_.Hodnota() * kDesetina);
    } else if (Nasobek_ == barvy::Stribrna) {
        HodnotaOdporu_ = Real6::Uloz(HodnotaOdporu_.Hodnota() * kSetina);
    }
}

}  // namespace trivalo
