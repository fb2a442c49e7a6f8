// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer's texts that its form does not hold: what is wrong
// with an input or a stock line, the results' headings, lines and accessible
// names, the labels of the diagrams and the state of the search. Every Czech
// text of the window lives either in its form or here.
#pragma once

#include "NavrhZapojeni.h"
#include "ZadaniZapojeni.h"
#include "Zasoba.h"

#include <QString>

namespace trivalo::texty {

// "Hodnota: „abc“ není odpor. Pište jej např. 4k7, 4,7 k, 470R nebo 2M2."
QString Problem(const ProblemZadani& problem);
// "Řádek 3: „abc“ není odpor …"
QString VadnyRadek(const VadnyRadekZasoby& radek);
// A row of a pasted parts list left out: "Řádek 7 vynechán: „100nF“ není odpor."
QString VynechanyRadek(const PreskocenyRadek& radek);

// A result's values alone (without its notes and other decades), as copied.
QStringList RadkyHodnot(const VysledekZapojeni& v, RezimZapojeni rezim);
// The heading of a result: "1. nejlepší", "Nejlepší ze 2 odporů".
QString Nadpis(const VysledekZapojeni& v, RezimZapojeni rezim);
// The text copied and first announced: the formula of a network, or of a
// divider's two legs.
QString Vzorec(const VysledekZapojeni& v, RezimZapojeni rezim);
// The range at the parts' tolerance: "při ±1 %: 3,53–3,61 kΩ (nejhůře o
// 1,1300 %)", "při tolerancích dílů: výstup 3,25–3,36 V (…)".
QString Pasmo(const VysledekZapojeni& v, RezimZapojeni rezim);
// The lines below the formula: the total and the deviation, and a divider's
// ratio, output, current and power (a gain's value, ratio and total); the
// range at the parts' tolerance.
QStringList Radky(const VysledekZapojeni& v, RezimZapojeni rezim);
// What a screen reader announces: the formula, the total and the deviation,
// and which result it is.
QString PristupnyNazev(const VysledekZapojeni& v, RezimZapojeni rezim);

// The labels at a divider's three nodes: input, tap and ground.
struct UzlyDelice {
    QString vstup, odbocka, zem;
};
UzlyDelice Uzly(ZpusobDelice zpusob);
// A gain's: the op-amp's output, its inverting input, and ground or (an
// inverting stage) the input.
UzlyDelice UzlyZesileni(bool invertujici);

// The label of the first voltage's input for the way a divider is given.
QString PopisVstupu(ZpusobDelice zpusob);
QString NazevVstupu(ZpusobDelice zpusob);

// What the results should be read with: values left out that are not among
// the values, a request beyond what the values make, why no divider fits.
QStringList Upozorneni(const VysledkyZapojeni& v);

// The state of the search.
QString Hledam();
// What the list shows: "5 nejlepších zapojení a nejlepší podle počtu
// odporů (hodnot: 169, 12 ms)".
QString Nalezeno(const VysledkyZapojeni& v, RezimZapojeni rezim, qint64 ms);
QString NicNenalezeno();
QString OpravteZadani();

// The context menu's and the file dialog's texts.
QString KopirovatVysledek();
QString KopirovatVse();
QString NacteniZasoby();
QString FiltrZasoby();
QString NelzeNacist(const QString& soubor, const QString& duvod);
QString NeniUtf8(const QString& soubor);

}  // namespace trivalo::texty
