// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli series: a preferred-value series as the main window shows it.
#include "Cli.h"
#include "PrikazCli.h"
#include "Tabulky.h"
#include "Vystup.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace trivalo::cli {

namespace {

// Prints the values of one named series in rows of six. CLI11 checks the name against NazvyRad and
// stores it in rada_, so Spust has to run after parsing; VypisRadu then resolves the name, formats
// the values and returns the exit status.
int VypisRadu(const std::string& nazev, std::ostream& out) {
    const auto rada = RadaZNazvu(nazev);
    if (!rada) return kChybaVolani;  // the parser lets only the five names through
    const std::vector<std::string> texty = TextyRady(*rada);
    constexpr std::size_t kSloupcu = 6;
    // The values at indices 5, 11, 17 and so on end a row, so a list whose length is a multiple of
    // six finishes with a line break.
    for (std::size_t i = 0; i < texty.size(); ++i) out << texty[i] << (i % kSloupcu == kSloupcu - 1 ? "\n" : "  ");
    return kHotovo;
}

class Series final : public PrikazCli {
public:
    Series() : PrikazCli("series", "Print a preferred-value series as the main window shows it.") {}

    int Spust(std::istream&, std::ostream& out, std::ostream&) override { return VypisRadu(rada_, out); }

private:
    void PridejVolby(CLI::App& prikaz) override {
        // check only tests the name and leaves it as typed, so "e24" reaches RadaZNazvu in lower
        // case.
        prikaz.add_option("SERIES", rada_, "E6, E12, E24, E48 or E96")
            ->required()
            ->check(CLI::IsMember(NazvyRad(), CLI::ignore_case));
    }

    std::string rada_;
};

}  // namespace

std::unique_ptr<PrikazCli> PrikazSeries() { return std::make_unique<Series>(); }

}  // namespace trivalo::cli
