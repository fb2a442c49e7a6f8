// SPDX-License-Identifier: GPL-3.0-or-later
// A target of a board as a circuit command (network, divider, gain) reads
// and searches it: the circuits whose whole range lies within its band, each
// with the values it uses, for the board's planner (PrikazBoard.cpp).
#pragma once

#include "Hodnota.h"
#include "PasmoObvodu.h"
#include "Sit.h"
#include "Tolerance.h"

#include <gmpxx.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trivalo::cli {

// One circuit a target may use.
struct ObvodCile {
    std::string vzorec;  // as its command prints it: "4k7 + 10k", "Rtop over Rbottom"
    // Its resistors' values (indices into CilDesky::hodnoty) in the order
    // its formula names them, and the pieces of each value, ascending by
    // index.
    std::vector<std::size_t> clenove;
    std::vector<std::pair<std::size_t, long>> kusy;
    int odporu = 0;
    Pasmo pasmo;         // the range of what it sets, at its parts' tolerance
    mpq_class nejhorsi;  // its worst deviation from the target
    // The range worked out again from the circuit itself (the final check of
    // a plan).
    std::function<Pasmo()> znovu;
};

struct CilDesky {
    int kod = 0;        // the command's status: 0 with circuits, else why none
    std::string chyba;  // the reason where there are none
    std::vector<std::string> varovani;
    std::vector<Hodnota> hodnoty;        // the values of its set
    std::vector<Tolerance> tolerance;    // each one's
    std::vector<long> kusu;              // each one's pieces in the stock, or kNeomezene
    std::vector<std::string> cislaDilu;  // each one's part number in the stock, or empty
    std::vector<ObvodCile> obvody;       // fewest resistors first, then the smallest worst deviation
    bool uplny = true;                   // false where more circuits lie within the band than are listed
    mpq_class cil;                       // what it asks, in its own unit
    Mez mez;                             // its band
    // The quantity in words with its unit ("3.30 V", "150 Ω", "11.0").
    std::function<std::string(const mpq_class&)> text;
};

struct VolbyHodnot;
struct VybraneHodnoty;
class ZdrojeHodnot;

// The target's values from those its command chose (its set, their
// tolerances and pieces).
void HodnotyCile(const VybraneHodnoty& h, CilDesky& cil);
// A circuit of these networks (a divider's top leg, then its bottom one):
// its formula, its members in that order with the pieces of each value, its
// range, worst deviation and how to work the range out again.
ObvodCile ObvodZSiti(std::string vzorec, const std::vector<const Sit*>& site, Pasmo pasmo, mpq_class nejhorsi,
                     std::function<Pasmo()> znovu);

// A circuit command as the reader of a board's targets.
class CteniCile {
public:
    virtual ~CteniCile() = default;
    // `slova`, the words of a target's line after the command's word, read
    // over the board's value options `hodnoty` and the most resistors
    // `odporu` (a network's, or a divider's a leg; 0: the command's own
    // default), run as a --within search that lists up to `nejvice`
    // circuits. Throws CLI::ParseError where the words do not parse.
    virtual CilDesky CilZRadku(const std::vector<std::string>& slova, const VolbyHodnot& hodnoty, int odporu,
                               int nejvice, ZdrojeHodnot& zdroje) = 0;
};

// network, divider and gain as readers of targets.
std::unique_ptr<CteniCile> CteniSite();
std::unique_ptr<CteniCile> CteniDelice();
std::unique_ptr<CteniCile> CteniZesileni();

}  // namespace trivalo::cli
