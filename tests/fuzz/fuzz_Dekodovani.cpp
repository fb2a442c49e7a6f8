// SPDX-License-Identifier: GPL-3.0-or-later
// The colour decoder under any sequence of drops, each checked against the
// decoding rules as written down here in their plain form: which band takes
// which colour, the three-digit number times the multiplier, the tolerance
// texts and the status texts.
//
// Input: pairs of bytes, a band and a colour. Bands 1 to 5, and 0 or 6 now and
// then, which the decoder must refuse with ChybaRozsahu and no change; colours
// 0 to 11 of the table, and now and then a value that is none of them.
#include "Chyby.h"
#include "Dekodovani.h"
#include "Formatovani.h"
#include "Pomoc.h"

#include <array>
#include <string>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

// The colour values of the code, black to silver, and four that are none.
constexpr std::array<Barva, 16> kBarvy{0x00000000, 0x00000080, 0x000000FF, 0x0249A6FA, 0x0000FFFF, 0x00008000,
                                       0x00FF0000, 0x00800080, 0x00808080, 0x00FFFFFF, 0x0200CFFF, 0x00C0C0C0,
                                       0x02FFFFFF, 0x0049A6FA, 0xFFFFFFFF, 0x00000001};
constexpr int kCerna = 0, kSeda = 8, kBila = 9, kZlata = 10, kStribrna = 11;

// The tolerance each colour means on band 5; empty where it means none.
constexpr std::array<const char*, 12> kTolerance{
    "", "±1%", "±2%", "", "", "±0.5%", "±0.25%", "±0.10%", "±0.05%", "", "±5%", "±10%",
};

bool Prijme(int prouzek, int barva) {
    if (barva >= 12) return false;
    if (prouzek == 1) return barva != kCerna && barva != kZlata && barva != kStribrna;
    if (prouzek <= 3) return barva != kZlata && barva != kStribrna;
    return barva != kSeda && barva != kBila;
}

// The decoder as the rules describe it, colours by their index.
struct Model {
    std::array<int, 6> barva{0, kBila, kBila, kCerna, kBila, kBila};  // [1] ... [5]
    std::array<bool, 5> nastaven{false, false, false, true, false};   // [1] ... [4]
    std::string hodnota = "0", tolerance = "0", stav = "Uchop myší barevný čtverec a přetáhní do proužku.";
    bool hotovo = false;  // the value has been computed at least once

    void Pust(int prouzek, int b) {
        if (prouzek == 5) {
            barva[5] = b;
            const bool ma = b < 12 && kTolerance[static_cast<std::size_t>(b)][0] != '\0';
            tolerance = ma ? kTolerance[static_cast<std::size_t>(b)] : " ";
            stav = ma ? "O.K." : "Tuto barvu nelze použít";
            return;
        }
        if (Prijme(prouzek, b)) {
            barva[static_cast<std::size_t>(prouzek)] = b;
            nastaven[static_cast<std::size_t>(prouzek)] = true;
            stav = "O.K.";
        } else {
            hodnota = " 0";
            stav = "Tuto barvu nelze použít";
        }
        hotovo = nastaven[1] && nastaven[2] && nastaven[3] && nastaven[4];
    }
    // The value N * 10^m, or N / 10 and N / 100 for gold and silver.
    fuzz::Zlomek Presne() const {
        const long long N = 100 * barva[1] + 10 * barva[2] + barva[3];
        const int m = barva[4];
        if (m == kZlata) return {std::to_string(N), "10"};
        if (m == kStribrna) return {std::to_string(N), "100"};
        std::string citatel = std::to_string(N);
        citatel.append(static_cast<std::size_t>(m), '0');
        return {citatel, "1"};
    }
};

std::string Krok(int cislo, int prouzek, int barva) {
    return "drop " + std::to_string(cislo) + " (colour " + std::to_string(barva) + " on band " +
           std::to_string(prouzek) + "): ";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    DekoderBarev dekoder;
    Model model;
    for (int cislo = 1; !b.Konec(); ++cislo) {
        const std::uint8_t p = b.Bajt();
        const int prouzek = p % 16 == 15 ? (p & 16 ? 6 : 0) : p % 5 + 1;
        const int barva = b.Bajt() % 16;
        if (prouzek < 1 || prouzek > 5) {
            try {
                dekoder.Pusteni(prouzek, kBarvy[static_cast<std::size_t>(barva)]);
                Nalez(Krok(cislo, prouzek, barva) + "a band that does not exist was taken");
            } catch (const ChybaRozsahu&) {
            }
        } else {
            dekoder.Pusteni(prouzek, kBarvy[static_cast<std::size_t>(barva)]);
            model.Pust(prouzek, barva);
        }
        const std::string krok = Krok(cislo, prouzek, barva);
        for (int i = 1; i <= 5; ++i)
            if (dekoder.BarvaProuzku(i) != kBarvy[static_cast<std::size_t>(model.barva[static_cast<std::size_t>(i)])])
                Nalez(krok + "band " + std::to_string(i) + " shows another colour");
        for (int i = 1; i <= 4; ++i)
            if (dekoder.Nastaven(i) != model.nastaven[static_cast<std::size_t>(i)])
                Nalez(krok + "band " + std::to_string(i) + "'s flag differs");
        if (dekoder.TextTolerance() != model.tolerance)
            Nalez(krok + "tolerance \"" + dekoder.TextTolerance() + "\", the rules give \"" + model.tolerance + "\"");
        if (dekoder.TextStavu() != model.stav)
            Nalez(krok + "status \"" + dekoder.TextStavu() + "\", the rules give \"" + model.stav + "\"");
        if (prouzek >= 1 && prouzek <= 4 && model.hotovo) {
            // Every drop on bands 1 to 4 with all four set computes the value anew.
            if (dekoder.Nasobek() != model.barva[4]) Nalez(krok + "the multiplier index differs");
            if (!fuzz::JeNejblizsiReal6(dekoder.HodnotaOdporu(), model.Presne()))
                Nalez(krok + "the value " + PresnyRozvoj(dekoder.HodnotaOdporu()) + " is not the nearest to " +
                      model.Presne().citatel + "/" + model.Presne().jmenovatel);
            model.hodnota = FormatOdpor(dekoder.HodnotaOdporu());
        }
        if (dekoder.TextHodnoty() != model.hodnota)
            Nalez(krok + "value text \"" + dekoder.TextHodnoty() + "\", the rules give \"" + model.hodnota + "\"");
    }
    return 0;
}
