// SPDX-License-Identifier: GPL-3.0-or-later
// The search command behind the button "Vyhledat odpory": it reads the typed
// resistance, checks it, offers to leave out a series value that was asked
// for exactly, checks the chosen resistors, runs the search with progress
// reports and makes the result texts. Everything it shows goes through
// OkoliHledani, so the main window and the command line run the very same
// steps.
#pragma once

#include "NajdiKombinaci.h"
#include "OkoliHledani.h"
#include "PopisKombinaci.h"
#include "Real6.h"
#include "Tabulky.h"

#include <cstddef>
#include <string>

namespace trivalo {

// The longest text the command takes, in characters (PocetZnaku); a longer
// one raises ChybaRozsahu.
inline constexpr std::size_t kNejdelsiText = 255;

// The command's outcome; the texts of the combination found when searched.
struct VysledekHledani : TextyKombinace {
    bool Hledano = false;          // the search ran
    Rada RadaHledani = Rada::E12;  // the series searched
    int VyloucenyIndex = 0;        // the series value left out, 0 and 0 for none
    int VyloucenaDekada = 0;
    Real6 G;               // the requested resistance as stored
    ZadaniHledani Zadani;  // what was searched, when searched
    Kombinace Nalezena;    // when searched
};

// How the command searches: in which series, and whether an E12 search
// reports every combination (the window's progress bar) or takes the fast
// search, which gives the same result.
struct ZpusobHledani {
    Rada rada = Rada::E12;
    bool kazdaKombinace = true;
};

// Runs the command on OdporText, which it rewrites in place ("." becomes ",").
// Raises ChybaRozsahu for a text of more than 255 characters and
// ChybaPreteceni for a number too large to store; both end the command.
VysledekHledani PrikazHledani(std::string& OdporText, PouziteOdpory odpory, OkoliHledani& okoli,
                              ZpusobHledani zpusob = {});

}  // namespace trivalo
