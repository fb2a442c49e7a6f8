// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a five-band resistor code: three digits, a multiplier and a
// tolerance, each band taking a colour dropped on it.
#pragma once

#include "Barvy.h"
#include "Real6.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivalo {

// The index of a colour in BarvyProuzku, if it is one of them.
std::optional<int> IndexBarvy(Barva barva);

// The tolerance that a colour means on band 5, if it means one.
std::optional<std::string> ToleranceText(Barva barva);

// What a drop says in the status text.
inline constexpr std::string_view kStavOK = "O.K.";
inline constexpr std::string_view kStavOdmitnuto = "Tuto barvu nelze použít";
inline constexpr std::string_view kStavUvodni = "Uchop myší barevný čtverec a přetáhní do proužku.";

// The decoder's state and its three texts. A new one is in the state the
// decoder window gives it when it is created: bands 1, 2, 4 and 5 white and
// not set, band 3 black and set, the value and tolerance texts "0" and the
// status text asking for a drag.
class DekoderBarev {
public:
    DekoderBarev();

    // A drop of `barva` on band `prouzek` (1 to 5; ChybaRozsahu otherwise).
    void Pusteni(int prouzek, Barva barva);

    Barva BarvaProuzku(int prouzek) const;  // 1 to 5
    bool Nastaven(int prouzek) const;       // 1 to 4: the band has taken a colour it accepts

    Real6 HodnotaOdporu() const { return HodnotaOdporu_; }
    std::int32_t Nasobek() const { return Nasobek_; }

    const std::string& TextHodnoty() const { return textHodnoty_; }
    const std::string& TextTolerance() const { return textTolerance_; }
    const std::string& TextStavu() const { return textStavu_; }

private:
    void PusteniNaCislici(int prouzek, Barva barva);
    void PusteniNaToleranci(Barva barva);
    void VypocetHodnoty();
    template <typename Dekoder>
    static auto& Priznak(Dekoder& dekoder, int prouzek);

    std::array<Barva, 5> barvy_;
    bool Prouzek1Nastaven_ = false;
    bool Prouzek2Nastaven_ = false;
    bool Prouzek3Nastaven_ = false;
    bool Prouzek4Nastaven_ = false;
    Real6 HodnotaOdporu_;
    std::int32_t Nasobek_ = 0;
    std::string textHodnoty_ = "0";
    std::string textTolerance_ = "0";
    std::string textStavu_;
};

}  // namespace trivalo
