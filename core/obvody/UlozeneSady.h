// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of values of the last few requests, each with its table of groups
// once a search has made it, so that a new request over the same values does
// not make the table again: the designer's model and trivalo-cli keep one
// each.
#pragma once

#include "Sit.h"
#include "TabulkaDvojic.h"
#include "Zastaveni.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trivalo {

// A set's key: its values and their pieces as text, "4.7x4 10x1 ", equal
// exactly for sets of the same values and pieces.
std::string KlicSady(const SadaHodnot& sada);

// Not for two threads at once: the designer runs its searches one at a time,
// under its model's lock.
class UlozeneSady {
public:
    // Most sets kept: each may hold a table of up to some 75 MB
    // (TabulkaDvojic::kNejviceHodnot).
    static constexpr std::size_t kNejviceSad = 3;

    // The kept set of these values, now the last used; or a new one, kept
    // first, which pushes out the set used longest ago beyond kNejviceSad.
    // With `sDvojicemi` the set's table is made first: a stop request while
    // it is made ends with HledaniZastaveno, and a new set is then not kept
    // and pushes no other out (a kept one stays, and makes its table at its
    // next use). What it returns stays whole while the caller holds it,
    // kept or not.
    std::shared_ptr<SadaSDvojicemi> Vezmi(SadaHodnot sada, bool sDvojicemi = false, std::stop_token stop = {});

    // The keys of the sets kept (KlicSady), the last used first.
    std::vector<std::string> Klice() const;

private:
    std::list<std::pair<std::string, std::shared_ptr<SadaSDvojicemi>>> sady_;
};

}  // namespace trivalo
