// SPDX-License-Identifier: GPL-3.0-or-later
// What the search command needs of the window around it. The main window,
// the command line and the tests each give it their own.
#pragma once

#include "Zpravy.h"

#include <string_view>

namespace trivalo {

class OkoliHledani {
public:
    virtual ~OkoliHledani() = default;

    // A modal message box; returns the button chosen.
    virtual Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) = 0;

    // Ticks the single-decade box; the single-decade flag follows it.
    virtual void ZaskrtniJednuDekadu() = 0;
    virtual bool StavJedneDekady() const = 0;

    // The search starts: status texts, the third status panel emptied, the
    // progress bar shown.
    virtual void HledaniZacina(std::string_view stav, std::string_view procenta) = 0;
    // After every combination of the E12 search that reports them all: the
    // progress bar's position and the per-cent text.
    virtual void PrubehHledani(int pozice, std::string_view procenta) = 0;
    // Progress of a search over a series that does not report every
    // combination: thousandths done (rising to 1000) and the per-cent text.
    // Surroundings that show no progress need not follow it.
    virtual void PrubehPodilu(int promile, std::string_view procenta) {
        static_cast<void>(promile);
        static_cast<void>(procenta);
    }
    // The search has ended: the sound starts, the progress bar empties.
    virtual void HledaniSkoncilo(std::string_view stav, std::string_view procenta) = 0;
};

}  // namespace trivalo
