// SPDX-License-Identifier: GPL-3.0-or-later
#include "RozsahyCisel.h"

#include "HodnotyRad.h"

#include <algorithm>

namespace trivalo {

namespace {

struct Meze {
    Hodnota od, po;
    bool bezHorni = false;      // the upper end itself lies outside
    bool kodem = false;         // the command line writes the ends in the letter code
    std::string_view jednotka;  // none for a ratio
    std::string_view co;        // what the range holds, for the command line
};

const Meze& MezeRozsahu(Rozsah r) {
    static const Meze hodnota{NejmensiOdpor(), NejvetsiOdpor(), false, true, "\u03A9", "the values a search takes"};
    static const Meze odpor{
        Hodnota::Z(1, -6), Hodnota::Z(1, 15), false, false, "\u03A9", "the resistances the program takes"};
    static const Meze pomer{Hodnota::Z(1, -15), Hodnota::Z(1, 0), true, false, "", "the ratios a divider takes"};
    static const Meze napeti{Hodnota::Z(1, -6), Hodnota::Z(1, 6), false, false, "V", "the voltages a divider takes"};
    static const Meze proud{
        Hodnota::Z(1, -12), Hodnota::Z(1, 3), false, false, "A", "the current limits a divider takes"};
    switch (r) {
        case Rozsah::Hodnota: return hodnota;
        case Rozsah::Odpor: return odpor;
        case Rozsah::Pomer: return pomer;
        case Rozsah::Napeti: return napeti;
        case Rozsah::Proud: return proud;
    }
    return hodnota;
}

// An end of a range: with the unit and the SI prefix of its leading digit
// ("1 µV", "1 GΩ", "0.1 Ω": below 1 down to a hundredth without one), or
// without a unit as a number ("1", "1e-15"); `carka` is the decimal sign.
std::string TextMeze(const Hodnota& h, std::string_view jednotka, char carka) {
    const int rad = h.Rad();
    if (jednotka.empty())
        return rad < -3 ? std::to_string(h.vyznam) + "e" + std::to_string(h.exponent) : DesetinnyZapis(h);
    static constexpr std::string_view kPredpony[] = {"p", "n", "\u00B5", "m", "", "k", "M", "G", "T", "P"};
    const int mocnina = std::clamp(rad >= 0 ? rad / 3 * 3 : rad >= -2 ? 0 : -((-rad + 2) / 3) * 3, -12, 15);
    std::string cislo = DesetinnyZapis(Hodnota::Z(h.vyznam, h.exponent - mocnina));
    std::replace(cislo.begin(), cislo.end(), '.', carka);
    return cislo + " " + std::string(kPredpony[(mocnina + 12) / 3]) + std::string(jednotka);
}

}  // namespace

bool VRozsahu(Rozsah r, const Hodnota& h) {
    const Meze& m = MezeRozsahu(r);
    return h.vyznam != 0 && m.od <= h && (m.bezHorni ? h < m.po : h <= m.po);
}

bool VRozsahu(Rozsah r, const mpq_class& x) {
    const Meze& m = MezeRozsahu(r);
    const int horni = cmp(x, m.po.Presne());
    return cmp(x, m.od.Presne()) >= 0 && (m.bezHorni ? horni < 0 : horni <= 0);
}

std::string TextRozsahu(Rozsah r) {
    const Meze& m = MezeRozsahu(r);
    const auto text = [&](const Hodnota& h) { return m.kodem ? KodHodnoty(h) : TextMeze(h, m.jednotka, '.'); };
    return text(m.od) + " to " + (m.bezHorni ? "below " : "") + text(m.po);
}

std::string CeskyTextRozsahu(Rozsah r) {
    const Meze& m = MezeRozsahu(r);
    const std::string po = TextMeze(m.po, m.jednotka, ',');
    return "od " + TextMeze(m.od, m.jednotka, ',') + " do " + po + (m.bezHorni ? " (bez " + po + ")" : "");
}

std::string MimoRozsah(Rozsah r, std::string_view co) {
    return std::string(co) + " is outside " + std::string(MezeRozsahu(r).co) + ", " + TextRozsahu(r);
}

}  // namespace trivalo
