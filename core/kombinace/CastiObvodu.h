// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the circuit R1 || R2 + R3 that both combination searches form
// (NajdiKombinaci and NajdiKombinaciVRade): the same steps, stored the same
// way, so that both give the same bits. Internal to the engine; the literal
// loop that checks them in the tests is written on its own on purpose.
#pragma once

#include "NajdiKombinaci.h"
#include "Pracovni.h"
#include "Real6.h"
#include "Tabulky.h"

namespace trivalo::obvod {

inline constexpr int kDekad = Tabulka<7>::Pocet;  // decades 1 to 1 000 000

// Whether candidate (index, dekada) is the value left out of the search.
inline bool JeVyloucen(const ZadaniHledani& z, int index, int dekada) {
    return index == z.VyloucenyIndex && dekada == z.VyloucenaDekada;
}

// The parallel pair from its resistors' reciprocals, 1 / (1/R2 + 1/R1), stored.
inline Real6 ParalelniDvojice(Pracovni prevracena1, Pracovni prevracena2) {
    return Real6::Uloz(1 / (prevracena2 + prevracena1));
}

// The parallel part of the circuit, stored: a parallel resistor that takes no
// part is an open circuit, both of them out a short circuit.
inline Real6 ParalelniCast(bool PouzitR1, bool PouzitR2, Pracovni odpor1, Pracovni odpor2) {
    if (PouzitR1 && PouzitR2) return ParalelniDvojice(1 / odpor1, 1 / odpor2);
    if (PouzitR1) return Real6::Uloz(odpor1);
    if (PouzitR2) return Real6::Uloz(odpor2);
    return Real6{};
}

// The relative deviation of T from G against the larger of the two, stored
// (OdchylkaOdporu without the guard: the caller holds one).
inline Real6 Odchylka(Real6 T, Real6 G) {
    const Pracovni t = T.Hodnota();
    const Pracovni g = G.Hodnota();
    if (t > g) return Real6::Uloz(1 - g / t);
    return Real6::Uloz(1 - t / g);
}

}  // namespace trivalo::obvod
