// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer's searches: a request (ZadaniZapojeni) answered with
// the circuits to draw, each with its members, formula, colour codes and the
// texts of its total, deviation and, for a divider, what it gives. The
// searches of the last few sets of values are kept, so that a new request
// over the same values does not build their table of groups again.
#pragma once

#include "HledaniSiti.h"
#include "ProuzkyHodnoty.h"
#include "Sit.h"
#include "ZadaniZapojeni.h"

#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trivalo {

// A resistor of a circuit: its value, as the formula writes it, and its colour code.
struct ClenZapojeni {
    Hodnota hodnota;
    std::string kod;                        // "4k7"
    std::optional<ProuzkyHodnoty> prouzky;  // none where no colour code fits
};

// A network: its shape (StromTvaru gives it as a tree) and its members in
// the order of the formula.
struct SitZapojeni {
    Tvar tvar = Tvar::Jeden;
    std::vector<ClenZapojeni> cleny;
    std::string vzorec;  // as trivalo-cli network prints it: "4k7 + (10k ‖ 22k)"
};

enum class DruhVysledku : std::uint8_t {
    Nejlepsi,        // a place among the best
    NejlepsiZPoctu,  // the best of a number of resistors
    JedenVeVetvi,    // the best divider of one resistor a leg
};

// One circuit found, with its texts (decimal comma).
struct VysledekZapojeni {
    DruhVysledku druh = DruhVysledku::Nejlepsi;
    int cislo = 0;                  // the place from 1, or the number of resistors
    std::vector<SitZapojeni> site;  // the network, or the divider's top and bottom legs
    mpq_class celek;                // the network's value or the divider's total, ohms
    mpq_class odchylka;             // relative: (T − G) / G, or (k' − k) / k
    std::string celekText;          // "3,57000 kΩ"
    std::string procenta, ppm;      // "+0,0012 %", "+12,345 ppm"
    // A divider's: the ratio, and where voltages are given the output, the
    // current and each leg's power (empty otherwise).
    std::string pomer, vystup, proud, vykonHorni, vykonDolni;
};

struct VysledkyZapojeni {
    std::vector<VysledekZapojeni> vysledky;  // the best first, then the best of each size
    std::size_t pocetHodnot = 0;             // the values combined
};

// Not for two threads at once.
class NavrhZapojeni {
public:
    VysledkyZapojeni Najdi(const ZadaniZapojeni& zadani);

private:
    HledaniSiti& Hledani(const ZadaniZapojeni& zadani);

    // At most kNejviceHledani searches, the last used first.
    static constexpr std::size_t kNejviceHledani = 3;
    std::list<std::pair<std::string, HledaniSiti>> hledani_;
};

// The network's members and formula, as the designer draws it.
SitZapojeni ZapojeniSite(const Sit& sit, const SadaHodnot& sada, std::optional<RadaE> rada);

}  // namespace trivalo
