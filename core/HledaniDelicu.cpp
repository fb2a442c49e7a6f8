// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniDelicu.h"

#include "Chyby.h"

namespace trivalo {

bool JeLepsi(const NalezenyDelic& a, const NalezenyDelic& b) {
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    if (a.delic.horni != b.delic.horni) return a.delic.horni < b.delic.horni;
    return a.delic.dolni < b.delic.dolni;
}

VysledekDelicu NajdiDelic(const SadaHodnot&, const TabulkaDvojic*, const ZadaniDelice&) { return {}; }

VysledekDelicu NajdiDelic(HledaniSiti& hledani, const ZadaniDelice& zadani) {
    return NajdiDelic(hledani.Sada(), zadani.veVetvi >= 2 ? &hledani.Dvojice() : nullptr, zadani);
}

}  // namespace trivalo
