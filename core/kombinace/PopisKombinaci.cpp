// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopisKombinaci.h"

#include "Formatovani.h"
#include "HodnotyRad.h"
#include "TextyHledani.h"

namespace trivalo {

namespace {

// A resistor that takes no part shows "∞" in the parallel pair, "0" in series.
PopisekOdporu Popisek(Rada rada, bool pouzit, std::string_view bezOdporu, int index, int dekada) {
    if (!pouzit) return {std::string(bezOdporu), false};
    return {TextOdporu(rada, Real6::Uloz(OdporRady(rada, index, dekada))), true};
}

}  // namespace

std::string TextOdporu(Rada rada, Real6 hodnota) {
    return Popis(rada).cislicKodu == 3 ? FormatOdporTriCislice(hodnota) : FormatOdpor(hodnota);
}

TextyKombinace PopisKombinaci(Rada rada, PouziteOdpory odpory, const Kombinace& k, Real6 G) {
    // Held throughout, since Popisek and the percentage below compute in working precision without
    // a guard of their own.
    StrazPresnosti straz;
    TextyKombinace t;
    t.R1 = Popisek(rada, odpory.R1, kNekonecno, k.IndexR1, k.DekadaR1);
    t.R2 = Popisek(rada, odpory.R2, kNekonecno, k.IndexR2, k.DekadaR2);
    t.R3 = Popisek(rada, odpory.R3, "0", k.IndexR3, k.DekadaR3);
    // Kombinace carries no total, so it is formed again from the indices; rada must be the series
    // they index.
    t.T = VyslednyOdporVRade(rada, odpory.R1, odpory.R2, odpory.R3, k.IndexR1, k.DekadaR1, k.IndexR2, k.DekadaR2,
                             k.IndexR3, k.DekadaR3);
    t.Celkem = FormatVysledek(t.T);
    // The deviation is an unsigned fraction: 0.01 becomes "   1.00", so a sign put in front stands
    // before the padding.
    const std::string procenta = FormatReal(Real6::Uloz(k.Odchylka.Hodnota() * 100), 7, 2) + "%";
    // Stored values are compared, not the text, so a tiny difference printed as 0.00 still gets
    // its sign.
    if (t.T > G)
        t.Odchylka = "+" + procenta;
    else if (t.T < G)
        t.Odchylka = "-" + procenta;
    else
        t.Odchylka = procenta;
    return t;
}

}  // namespace trivalo
