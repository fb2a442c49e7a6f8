// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer's searches: a request (ZadaniZapojeni) answered with
// the circuits to draw, each with its members, formula, colour codes and the
// texts of its total, deviation and, for a divider, what it gives, and its
// range at its parts' tolerance. A request with a band lists the circuits
// whose whole range lies within it (HledaniVMezich.h) instead. The
// searches of the last few sets of values are kept, so that a new request
// over the same values does not build their table of groups again. A
// stopped search leaves no half table: one of a set met for the first time,
// stopped before its table was whole, keeps nothing of that set and leaves
// the kept searches as they were.
#pragma once

#include "HledaniDelicu.h"
#include "HledaniSiti.h"
#include "HledaniVMezich.h"
#include "ProuzkyHodnoty.h"
#include "Sit.h"
#include "UlozeneSady.h"
#include "ZadaniZapojeni.h"

#include <optional>
#include <string>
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
    Nejlepsi,          // a place among the best
    NejlepsiZPoctu,    // the best of a number of resistors
    JedenVeVetvi,      // the best divider of one resistor a leg
    VMezich,           // a place among those within the band
    NejmensiNejhorsi,  // none is within the band: the one that comes closest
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
    // Among the best: the first and the last place of the results exactly as
    // close to the request as this one (deviations of equal size); 0 when no
    // other is.
    int stejneOd = 0, stejneDo = 0;
    // Among the best: the numbers of resistors whose best this is too (it
    // has no card of its own then), and for a divider whether it is also the
    // best of one resistor a leg.
    std::vector<int> takeZPoctu;
    bool takeJedenVeVetvi = false;
    // A divider's other decades: the same divider with every resistor a
    // power of ten larger or smaller, within the values, their pieces and the
    // bounds of the total, smallest first, as "4k7 / 9k1" (top / bottom). The
    // list of the best shows them here instead of on cards of their own.
    std::vector<std::string> dekady;
    // The gain's: its value, "10,0000", or "−10,0000" for an inverting stage
    // (odchylka then that of the gain).
    std::string zesileni;
    // A gain's legs by their names, "Rf" and "Rg" (or "Rin" where
    // `invertujici`); empty for a divider.
    std::string nazevHorni, nazevDolni;
    bool invertujici = false;
    // The range at the parts' tolerance: of the network's value, or of what
    // the divider sets (the ratio, Vout, the gain); its worst deviation from
    // the request, relative.
    Pasmo pasmo;
    mpq_class nejhorsi;
    // The members' tolerance where all have the same, "±1 %", else empty
    // (tolerances of their own); the range rounded outwards, "3,53–3,61 kΩ",
    // "0,272–0,279", "−10,2 až −9,80"; the worst deviation, "1,1300 %".
    std::string toleranceText, pasmoText, nejhorsiText;
};

// Whether the request lies within what the values can make at all.
enum class Dosah : std::uint8_t {
    VDosahu,      // it does (or a divider was found)
    NadDosahem,   // a resistance above the largest network of the values
    PodDosahem,   // a resistance below the smallest one
    CelekMimo,    // no divider has a total within the bounds
    MaloNaDelic,  // fewer than two pieces: no divider at all
};

struct VysledkyZapojeni {
    std::vector<VysledekZapojeni> vysledky;  // the best first, then the best of each size
    std::size_t pocetHodnot = 0;             // the values combined
    int nejlepsich = 0;                      // the results among the best (the first ones)
    // The values left out that are not among the values anyway, as the
    // formulas write them ("3k3").
    std::vector<std::string> vyjmuteMimo;
    // The rows of a pasted parts list left out, with why.
    std::vector<PreskocenyRadek> preskocene;
    Dosah dosah = Dosah::VDosahu;
    // NadDosahem, PodDosahem: the largest or the smallest network of up to
    // `odporu` resistors; CelekMimo: the totals the dividers reach, and the
    // bounds asked for (empty where none was given). Texts as celekText.
    int odporu = 0;
    std::string dosahOd, dosahPo;
    std::string celkemOd, celkemDo;
    // A request with a band: the band ("±1 %"); whether none meets it (the
    // list then holds the one that comes closest, NejmensiNejhorsi), and
    // whether the list was proven whole (false: it may be short).
    bool vMezich = false;
    std::string mez;
    bool nicVMezich = false;
    bool uplny = true;
};

// Whether divider `b` is divider `a` in another decade: legs of the same
// shapes whose every resistor is that of `a` times one power of ten (not 1).
bool JeDekadou(const NalezenyDelic& a, const NalezenyDelic& b, const SadaHodnot& sada);

// Not for two threads at once.
class NavrhZapojeni {
public:
    // A stop request ends the search with HledaniZastaveno.
    VysledkyZapojeni Najdi(const ZadaniZapojeni& zadani, std::stop_token stop = {});

    // The sets whose searches are kept (their klicSady), the last used first.
    std::vector<std::string> UlozenaHledani() const { return sady_.Klice(); }

private:
    UlozeneSady sady_;
};

// A range's text, its ends rounded outwards (the true range lies within the
// text's) to a step of a power of ten no larger than a fifth of its width,
// with at least three significant digits: "3,53–3,61 kΩ", with the SI
// prefix of its middle between 10^odPredpony and 10^poPredpony (0 and 0:
// none; `jednotka` may be empty); for the range of −x (`zaporne`)
// "−10,2 až −9,80". Both ends above zero.
std::string TextRozsahu(const Pasmo& p, std::string_view jednotka, int odPredpony, int poPredpony,
                        bool zaporne = false);

// The network's members and formula, as the designer draws it.
SitZapojeni ZapojeniSite(const Sit& sit, const SadaHodnot& sada, std::optional<Rada> rada);

}  // namespace trivalo
