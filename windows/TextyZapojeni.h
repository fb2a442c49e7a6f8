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

// The heading of a result: "1. nejlepší", "Nejlepší ze 2 odporů".
QString Nadpis(const VysledekZapojeni& v, RezimZapojeni rezim);
// The text copied and first announced: the formula of a network, or of a
// divider's two legs.
QString Vzorec(const VysledekZapojeni& v, RezimZapojeni rezim);
// The lines below the formula: the total and the deviation, and a divider's
// ratio, output, current and power.
QStringList Radky(const VysledekZapojeni& v, RezimZapojeni rezim);
// What a screen reader announces: the formula, the total and the deviation,
// and which result it is.
QString PristupnyNazev(const VysledekZapojeni& v, RezimZapojeni rezim);

// The labels at a divider's three nodes: input, tap and ground.
struct UzlyDelice {
    QString vstup, odbocka, zem;
};
UzlyDelice Uzly(ZpusobDelice zpusob);

// The label of the first voltage's input for the way a divider is given.
QString PopisVstupu(ZpusobDelice zpusob);
QString NazevVstupu(ZpusobDelice zpusob);

// The state of the search.
QString Hledam();
QString Nalezeno(std::size_t vysledku, std::size_t hodnot, qint64 ms);
QString NicNenalezeno();
QString OpravteZadani();

// The context menu's and the file dialog's texts.
QString KopirovatVzorec();
QString NacteniZasoby();
QString FiltrZasoby();
QString NelzeNacist(const QString& soubor, const QString& duvod);
QString NeniUtf8(const QString& soubor);

}  // namespace trivalo::texty
