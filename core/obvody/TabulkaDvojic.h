// SPDX-License-Identifier: GPL-3.0-or-later
// Every group of two values of a set, a + b and a ‖ b, in one table sorted by
// value, with an index that finds the place of any value in a few steps. The
// searches look up in it the partner group that completes a circuit.
#pragma once

#include "Dvojite.h"
#include "Sit.h"
#include "Zastaveni.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace trivalo {

class TabulkaDvojic {
public:
    // Members i <= j of the set; i == j only where the set has two pieces.
    // A stop request ends the making with HledaniZastaveno.
    explicit TabulkaDvojic(const SadaHodnot& sada, std::stop_token stop = {});

    std::size_t Velikost() const { return odpor_.size(); }

    // The group's value at place k: the double nearest a + b or a b / (a + b)
    // of the members' doubles. Ascending; equal doubles by Presneji, then by
    // Skupina.
    double Odpor(std::size_t k) const { return odpor_[k]; }
    // The group's value at place k in double-doubles, in ohms, from the
    // members' (ZeZlomku): a + b within 7 units of 2^-106 of the exact value,
    // a ‖ b within 35 (see Dvojite.h). Where doubles are equal, the places
    // ascend by it, so that a search can tell apart groups that its doubles
    // cannot: a group after place k in the same run of equal doubles is
    // exactly at least Presneji(k) (1 − 35 · 2^-106), one before it at most
    // Presneji(k) (1 + 35 · 2^-106).
    Dvojite Presneji(std::size_t k) const;
    // The end of the run of equal doubles that holds place k: the first
    // place after it with a larger double (Velikost() if there is none); and
    // its first place.
    std::size_t KonecBehu(std::size_t k) const;
    std::size_t ZacatekBehu(std::size_t k) const;
    // The group at place k: i | j << 15, and 1 << 30 for parallel.
    std::uint32_t Skupina(std::size_t k) const { return skupina_[k]; }

    static int I(std::uint32_t skupina) { return static_cast<int>(skupina & 0x7FFFU); }
    static int J(std::uint32_t skupina) { return static_cast<int>((skupina >> 15) & 0x7FFFU); }
    static bool Paralelne(std::uint32_t skupina) { return (skupina >> 30) != 0; }

    // The first place whose value is not below y (Velikost() if there is none).
    std::size_t Pozice(double y) const;
    // The same, looked for first next to `odhad`: quicker when it is near.
    std::size_t PoziceOd(std::size_t odhad, double y) const;

    // Most values a set may have for the table: about six million groups,
    // some 75 MB.
    static constexpr std::size_t kNejviceHodnot = 2500;

private:
    // The bucket of a value: by its leading bits, clamped to the buckets
    // there are. The doubles of parallel groups do not keep the order of
    // the exact values (a larger pair can round one unit lower than the
    // smallest), so a value may lie outside the range the buckets were laid
    // out for; clamping keeps the buckets in the order of the values.
    std::size_t Kos(double x) const;

    std::vector<double> odpor_;
    std::vector<std::uint32_t> skupina_;
    std::vector<Dvojite> hodnoty_;  // the set's values in double-doubles, in ohms
    // Places by the leading bits of the value: the places of values whose
    // bits, shifted right by posun_, equal prvniKlic_ + b are
    // [zacatky_[b], zacatky_[b + 1]) (the first and the last bucket also
    // hold whatever lies beyond them).
    std::uint64_t prvniKlic_ = 0;
    int posun_ = 52;
    std::vector<std::uint32_t> zacatky_;
};

// A set of values with its table of groups, made when a search first needs
// it: what the network and the divider searches over one set share, and what
// UlozeneSady keeps. Not for two threads at once.
class SadaSDvojicemi {
public:
    explicit SadaSDvojicemi(SadaHodnot sada);
    ~SadaSDvojicemi();
    SadaSDvojicemi(SadaSDvojicemi&&) noexcept;
    SadaSDvojicemi& operator=(SadaSDvojicemi&&) noexcept;

    const SadaHodnot& Sada() const { return sada_; }

    // The table, made on first use (a stop request ends the making with
    // HledaniZastaveno, and the next use makes it anew).
    const TabulkaDvojic& Dvojice(std::stop_token stop = {});
    bool MaDvojice() const { return dvojice_ != nullptr; }

private:
    SadaHodnot sada_;
    std::unique_ptr<TabulkaDvojic> dvojice_;
};

}  // namespace trivalo
