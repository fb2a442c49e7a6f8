// SPDX-License-Identifier: GPL-3.0-or-later
// What the circuit searches walk over: the set's values or its groups of two,
// by place, with their runs of equal doubles.
#pragma once

#include "Behy.h"
#include "Sit.h"
#include "TabulkaDvojic.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trivalo {

// The members a search's walk goes over, sorted by their doubles: the set's
// values (a network's single members, a divider's legs of one), which ascend
// exactly, or the table's groups of two, which ascend by their double-doubles
// within each run of equal doubles.
class RadaClenu {
public:
    explicit RadaClenu(const SadaHodnot& sada) : hodnoty_(&sada.priblizne) {}
    explicit RadaClenu(const TabulkaDvojic& dvojice) : dvojice_(&dvojice) {}

    std::size_t Velikost() const { return hodnoty_ ? hodnoty_->size() : dvojice_->Velikost(); }
    bool Dvojice() const { return dvojice_ != nullptr; }
    double Odpor(std::size_t k) const { return hodnoty_ ? (*hodnoty_)[k] : dvojice_->Odpor(k); }

    // The first place whose value is not below y: by halving, which takes
    // few steps however the values cluster.
    std::size_t Pozice(double y) const {
        std::size_t od = 0, po = Velikost();
        while (od < po) {
            const std::size_t s = od + (po - od) / 2;
            if (Odpor(s) < y)
                od = s + 1;
            else
                po = s;
        }
        return od;
    }

    // The run of equal doubles that holds place k (Behy.h). Within a run the
    // single values ascend exactly, the groups of two by their double-doubles
    // (TabulkaDvojic::Presneji).
    std::size_t KonecBehu(std::size_t k) const {
        if (dvojice_) return dvojice_->KonecBehu(k);
        return trivalo::KonecBehu([this](std::size_t i) { return (*hodnoty_)[i]; }, hodnoty_->size(), k);
    }
    std::size_t ZacatekBehu(std::size_t k) const {
        if (dvojice_) return dvojice_->ZacatekBehu(k);
        return trivalo::ZacatekBehu([this](std::size_t i) { return (*hodnoty_)[i]; }, k);
    }

    Sit SitNa(std::size_t k) const {
        if (hodnoty_) return {Tvar::Jeden, {static_cast<std::uint16_t>(k), 0, 0, 0}};
        const std::uint32_t s = dvojice_->Skupina(k);
        return {
            TabulkaDvojic::Paralelne(s) ? Tvar::Paralel2 : Tvar::Serie2,
            {static_cast<std::uint16_t>(TabulkaDvojic::I(s)), static_cast<std::uint16_t>(TabulkaDvojic::J(s)), 0, 0}};
    }

private:
    const std::vector<double>* hodnoty_ = nullptr;
    const TabulkaDvojic* dvojice_ = nullptr;
};

}  // namespace trivalo
