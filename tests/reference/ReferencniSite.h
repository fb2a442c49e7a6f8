// SPDX-License-Identifier: GPL-3.0-or-later
// The network search done the literal way: every network of the set listed
// shape by shape, each with its exact value from its own formula, and every
// one's deviation compared exactly with the best found. The engine's search
// (HledaniSiti) must return exactly what this returns.
#pragma once

#include "HledaniSiti.h"
#include "Sit.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace trivalo::test {

// Every network of 1 to `odporu` resistors that the set's pieces allow,
// each once, written canonically: for each shape, every choice of members with
// the members of a group ascending and like groups in ascending order.
std::vector<Sit> VsechnySite(const SadaHodnot& sada, int odporu);

// How many networks of 1 to `odporu` resistors n values make when each may
// repeat as often as wanted: the number the literal search goes through,
// counted by formula (for the sets it cannot go through in time).
long double PocetSiti(long double n, int odporu);

// The exact value of a network in ohms, from the formula of its shape.
mpq_class HodnotaSite(const Sit& sit, const SadaHodnot& sada);

// Whether two results are the same, network for network and fraction for
// fraction; a result and a set as text for the message that says they are not.
bool Stejne(const VysledekSiti& a, const VysledekSiti& b);
std::string Text(const NalezenaSit& n, const SadaHodnot& sada);
std::string Text(const VysledekSiti& v, const SadaHodnot& sada);
std::string PopisSady(const SadaHodnot& sada);  // "1k 4k7x2 10k "

class ReferencniSite {
public:
    // Lists the networks and their values once, for any number of requests.
    ReferencniSite(const SadaHodnot& sada, int odporu);

    std::size_t PocetSiti() const { return site_.size(); }

    // The `nejlepsich` best networks and the best of each size, by the
    // ranking of HledaniSiti.h.
    VysledekSiti Najdi(const Hodnota& pozadovany, int nejlepsich) const;

private:
    const SadaHodnot& sada_;
    int odporu_;
    std::vector<Sit> site_;
    std::vector<mpq_class> hodnoty_;
};

}  // namespace trivalo::test
