// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli network: the circuits of one to four resistors, joined in
// series and in parallel, from a series or a stock, that come closest to a
// requested resistance, ranked exactly.
#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <memory>

namespace trivalo::cli {

// network's exit statuses (2, a usage error, as for every command):
inline constexpr int kSitNalezena = 0;   // the circuits are listed
inline constexpr int kSitBezHodnot = 1;  // no value is left to combine (range, exclusions, stock)

class PrikazSit {
public:
    // Adds the command "network" and its options to `app`.
    explicit PrikazSit(CLI::App& app);
    ~PrikazSit();

    // Whether the command line chose it.
    bool Zvolen() const;

    // Runs it once the command line is parsed; `in` is read by --batch.
    int Spust(std::istream& in, std::ostream& out, std::ostream& err);

private:
    struct Stav;
    std::unique_ptr<Stav> stav_;
};

}  // namespace trivalo::cli
