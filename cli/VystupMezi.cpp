// SPDX-License-Identifier: GPL-3.0-or-later
#include "VystupMezi.h"

#include "TextVeliciny.h"
#include "Tolerance.h"
#include "VolbyHodnot.h"
#include "Zaokrouhleni.h"
#include "ZlomekText.h"

namespace trivalo::cli {

// Reads the band of --within and writes ranges and worst deviations as text or JSON. Values stay
// exact mpq_class fractions until they are formatted; the JSON gives each limit both as a fraction
// and as a rounded number, so a reader can choose precision or convenience.
Mez CtiMez(const std::string& text, const mpq_class& cil,
           const std::function<mpq_class(const std::string&)>& ctiKonec) {
    const std::size_t tecky = text.find("..");
    if (tecky == std::string::npos) {
        const PrectenaTolerance t = CtiToleranci(text, true);
        // A tolerance of zero is refused here, but a band with equal ends, such as 1k..1k, passes
        // the check below.
        if (t.vada != VadaTolerance::Zadna || t.tolerance.dilu == 0)
            throw ChybaHodnot("--within \"" + text +
                              "\": give a per cent above 0 and below 100 (1%, 0.5%) or a band A..B");
        return Mez::Relativni(cil, t.tolerance.Podil());
    }
    // For "900..1100" the dots are found at index 3, so the ends are "900" and "1100", the second
    // starting two characters further on.
    const mpq_class od = ctiKonec(text.substr(0, tecky)), po = ctiKonec(text.substr(tecky + 2));
    if (od > po) throw ChybaHodnot("--within \"" + text + "\": the band's lower end is above its upper end");
    return {od, po};
}

std::string TextPasma(const Pasmo& p, const std::function<std::string(const mpq_class&)>& text, bool ascii) {
    std::string od = text(p.od), po = text(p.po);
    // The last space separates number and unit. The first unit is dropped only if both match;
    // "999.50 Ω" and "1.0005 kΩ" each keep theirs.
    const std::size_t a = od.rfind(' '), b = po.rfind(' ');
    const std::string pomlcka = ascii ? "-" : "\u2013";
    if (a != std::string::npos && b != std::string::npos && od.substr(a) == po.substr(b))
        return od.substr(0, a) + pomlcka + po;
    return od + pomlcka + po;
}

std::string TextNejhorsi(const mpq_class& relativni, bool ascii) {
    return (ascii ? "+-" : "\u00B1") + TextVelikostiProcent(relativni, '.');
}

std::string BezPlusMinus(std::string_view text) { return Nahrad(text, "\u00B1", "+-"); }

void PasmoJson(Json& json, std::string_view klic, const Pasmo& p, const mpq_class& nejhorsi) {
    const std::string k(klic);
    json[k + "_min"] = ZlomekText(p.od);
    json[k + "_max"] = ZlomekText(p.po);
    json[k + "_min_decimal"] = PriblizneCislo(p.od);
    json[k + "_max_decimal"] = PriblizneCislo(p.po);
    json["worst_deviation"] = ZlomekText(nejhorsi);
    // A worst deviation of 1/100 becomes 10000 ppm, rounded only after the exact multiplication.
    json["worst_deviation_ppm"] = PriblizneCislo(nejhorsi * 1'000'000);
}

Json MezJson(const Mez& m) {
    return {{"min", ZlomekText(m.od)},
            {"max", ZlomekText(m.po)},
            {"min_decimal", PriblizneCislo(m.od)},
            {"max_decimal", PriblizneCislo(m.po)}};
}

}  // namespace trivalo::cli
