// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarevnyKod.h"

#include "Dekodovani.h"
#include "PrikazHledani.h"
#include "ProuzkyHodnoty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace trivalo {
namespace {

// Every value of every series: its five-band code dropped on the decoder's
// bands reads back as the same value, with the series' tolerance.
TEST(BarevnyKod, TheDecoderReadsEveryFiveBandCodeBackAsItsValue) {
    // E6 ... E96; an E6 code leaves band 5 alone, so its text stays as it starts.
    const char* tolerance[] = {"0", "±10%", "±5%", "±2%", "±1%"};
    int rada = 0;
    for (const PopisRady& popis : RadyHledani()) {
        for (int i = 1; i <= popis.pocet; ++i)
            for (int d = 1; d <= 7; ++d) {
                const BarevnyKod kod = KodOdporu(popis.rada, i, d);
                ASSERT_EQ(kod.petProuzku.size(), popis.rada == Rada::E6 ? 4U : 5U);
                DekoderBarev dekoder;
                for (std::size_t p = 0; p < kod.petProuzku.size(); ++p) {
                    dekoder.Pusteni(static_cast<int>(p) + 1,
                                    BarvyProuzku.at(static_cast<std::size_t>(kod.petProuzku[p])));
                    ASSERT_EQ(dekoder.TextStavu(), kStavOK) << popis.nazev << " " << i << " " << d << " band " << p + 1;
                }
                const Real6 hodnota = Real6::Uloz(OdporRady(popis.rada, i, d));
                // The same value: the texts agree, and the two differ only in
                // the last bits (1.2 * 10 is held as 12.0000000000145, the code as 12).
                EXPECT_EQ(TextOdporu(popis.rada, dekoder.HodnotaOdporu()), TextOdporu(popis.rada, hodnota))
                    << popis.nazev << " " << i << " " << d;
                EXPECT_NEAR(dekoder.HodnotaOdporu().JakoDouble() / hodnota.JakoDouble(), 1.0, 1e-11);
                EXPECT_EQ(dekoder.TextTolerance(), tolerance[rada]);
            }
        ++rada;
    }
}

TEST(BarevnyKod, FourBandCodesOfTheTwoDigitSeries) {
    struct Pripad {
        Rada rada;
        int index, dekada;
        std::vector<int> pet, ctyri;
    };
    const Pripad pripady[] = {
        // 4.7 kΩ: yellow violet black brown silver / yellow violet red silver
        {Rada::E12, 9, 4, {4, 7, 0, 1, 11}, {4, 7, 2, 11}},
        // 1 Ω: brown black black silver gold / brown black gold gold
        {Rada::E24, 1, 1, {1, 0, 0, 11, 10}, {1, 0, 10, 10}},
        // 6.8 MΩ in E6: no tolerance band
        {Rada::E6, 6, 7, {6, 8, 0, 4}, {6, 8, 5}},
        // 9.76 MΩ: white violet blue yellow brown, no four-band form
        {Rada::E96, 96, 7, {9, 7, 6, 4, 1}, {}},
        // 1.05 Ω: brown black green silver red
        {Rada::E48, 2, 1, {1, 0, 5, 11, 2}, {}},
    };
    for (const Pripad& p : pripady) {
        const BarevnyKod kod = KodOdporu(p.rada, p.index, p.dekada);
        EXPECT_EQ(kod.petProuzku, p.pet) << Popis(p.rada).nazev << " " << p.index << " " << p.dekada;
        EXPECT_EQ(kod.ctyriProuzky, p.ctyri) << Popis(p.rada).nazev << " " << p.index << " " << p.dekada;
    }
}

// Each series' tolerance band, as the bands of a series value and the codes of
// the search show it, and the decoder reads it back as the series' tolerance.
TEST(BarevnyKod, EachSeriesCarriesTheBandOfItsTolerance) {
    struct Pripad {
        Rada rada;
        std::optional<int> barva;
        const char* text;  // what the decoder shows for the band
    };
    const Pripad pripady[] = {
        {Rada::E3, std::nullopt, ""},         {Rada::E6, std::nullopt, ""},       {Rada::E12, barvy::Stribrna, "±10%"},
        {Rada::E24, barvy::Zlata, "±5%"},     {Rada::E48, barvy::Cervena, "±2%"}, {Rada::E96, barvy::Hneda, "±1%"},
        {Rada::E192, barvy::Zelena, "±0.5%"},
    };
    for (const Pripad& p : pripady) {
        const PopisRady& popis = Popis(p.rada);
        EXPECT_EQ(BarvaTolerance(p.rada), p.barva) << popis.nazev;
        // 4.7 kΩ in the series' own code: the tolerance band comes last.
        const auto prouzky = ProuzkyOdporu(Hodnota::Z(47, 2), p.rada);
        ASSERT_TRUE(prouzky) << popis.nazev;
        EXPECT_EQ(prouzky->barvy.size(), static_cast<std::size_t>(popis.cislicKodu + (p.barva ? 2 : 1))) << popis.nazev;
        if (!p.barva) continue;
        EXPECT_EQ(prouzky->barvy.back(), *p.barva) << popis.nazev;
        EXPECT_EQ(ToleranceText(BarvyProuzku.at(static_cast<std::size_t>(*p.barva))), p.text) << popis.nazev;
    }
}

}  // namespace
}  // namespace trivalo
