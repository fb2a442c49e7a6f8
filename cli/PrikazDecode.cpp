// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli decode: colours dropped on the decoder's bands, by name.
#include "Barvy.h"
#include "Cli.h"
#include "Dekodovani.h"
#include "PrikazCli.h"
#include "Vystup.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trivalo::cli {

namespace {

// Turns four or five colour words into the decoder's value, tolerance and status texts. Each word
// is folded to plain lower-case letters with this table and looked up among the Czech names, the
// English names, the indices and a few other spellings; the index found picks the colour dropped
// on the next band. All words are resolved before the first drop, so an unknown one ends the
// command with an error and no result. The decoder's texts are read back after each drop for the
// JSON list, and at the end for the plain output.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kCeskaPismena{{
    {"á", "a"}, {"Á", "a"}, {"č", "c"}, {"Č", "c"}, {"ď", "d"}, {"Ď", "d"}, {"é", "e"}, {"É", "e"},
    {"ě", "e"}, {"Ě", "e"}, {"í", "i"}, {"Í", "i"}, {"ň", "n"}, {"Ň", "n"}, {"ó", "o"}, {"Ó", "o"},
    {"ř", "r"}, {"Ř", "r"}, {"š", "s"}, {"Š", "s"}, {"ť", "t"}, {"Ť", "t"}, {"ú", "u"}, {"Ú", "u"},
    {"ů", "u"}, {"Ů", "u"}, {"ý", "y"}, {"Ý", "y"}, {"ž", "z"}, {"Ž", "z"},
}};

// Lower case without diacritics, so "Černá", "cerna" and "CERNA" meet.
std::string BezDiakritiky(std::string_view text) {
    std::string vystup;
    for (std::size_t i = 0; i < text.size();) {
        // The table holds whole letters as byte sequences, so a letter is matched as a prefix at
        // byte i and the index then moves on by its full length. In UTF-8 "č" takes two bytes; a
        // step of one would leave half a letter in the key.
        const auto pismeno = std::find_if(kCeskaPismena.begin(), kCeskaPismena.end(),
                                          [&](const auto& p) { return text.substr(i).starts_with(p.first); });
        if (pismeno != kCeskaPismena.end()) {
            vystup += pismeno->second;
            i += pismeno->first.size();
        } else {
            const char c = text[i++];
            vystup += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return vystup;
}

// Entry i must name the same colour as NazvyBarev[i], since BarvaZeJmena and PrijimaneBarvy read
// both arrays with one index.
constexpr std::array<std::string_view, kPocetBarev> kAnglickeNazvy{
    "black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "gold", "silver",
};

// Other spellings people type, and the one of the decoder's hint.
constexpr std::array<std::pair<std::string_view, int>, 3> kDalsiNazvy{{
    {"filalova", barvy::Fialova},
    {"purple", barvy::Fialova},
    {"gray", barvy::Seda},
}};

std::optional<int> BarvaZeJmena(std::string_view jmeno) {
    const std::string klic = BezDiakritiky(jmeno);
    for (int i = 0; i < kPocetBarev; ++i) {
        // Both sides of the Czech comparison are folded, so either spelling matches. "RED" is
        // found as "red", and "10" as index 10, gold; the index is compared as text, so "010"
        // matches nothing.
        if (klic == BezDiakritiky(NazvyBarev[i]) || klic == kAnglickeNazvy[i] || klic == std::to_string(i)) return i;
    }
    for (const auto& [nazev, index] : kDalsiNazvy)
        if (klic == nazev) return index;
    return std::nullopt;
}

std::string PrijimaneBarvy() {
    std::string seznam;
    for (int i = 0; i < kPocetBarev; ++i) {
        seznam += "\n  " + std::to_string(i) + ": " + std::string(NazvyBarev[i]) + " (" + BezDiakritiky(NazvyBarev[i]) +
                  ", " + std::string(kAnglickeNazvy[i]) + ")";
    }
    return seznam;
}

int Dekoduj(const std::vector<std::string>& jmena, bool json, std::ostream& out, std::ostream& err) {
    std::vector<int> barvy;
    for (const std::string& jmeno : jmena) {
        const auto barva = BarvaZeJmena(jmeno);
        if (!barva) {
            err << "unknown colour '" << jmeno << "'; accepted colours, by name or index:" << PrijimaneBarvy() << '\n';
            return kChybaVolani;
        }
        barvy.push_back(*barva);
    }

    DekoderBarev dekoder;
    Json pusteni = Json::array();
    for (std::size_t k = 0; k < barvy.size(); ++k) {
        // Bands count from 1 and the vector from 0: the first colour typed goes to band 1.
        const int prouzek = static_cast<int>(k) + 1;
        dekoder.Pusteni(prouzek, BarvyProuzku[static_cast<std::size_t>(barvy[k])]);
        // The texts are copied into the list between drops, so that each entry shows the decoder
        // as it stood after that band.
        pusteni.push_back({{"band", prouzek},
                           {"colour", NazvyBarev[static_cast<std::size_t>(barvy[k])]},
                           {"value", dekoder.TextHodnoty()},
                           {"tolerance", dekoder.TextTolerance()},
                           {"status", dekoder.TextStavu()}});
    }
    if (json) {
        out << Zapis(Json{{"drops", pusteni}}) << '\n';
    } else {
        out << "value: " << dekoder.TextHodnoty() << '\n'
            << "tolerance: " << dekoder.TextTolerance() << '\n'
            << "status: " << dekoder.TextStavu() << '\n';
    }
    return kHotovo;
}

class Decode final : public PrikazCli {
public:
    Decode()
        : PrikazCli("decode",
                    "Drop the colours on bands 1 to 5 of a five-band resistor, in order, and print the value, "
                    "tolerance and status texts. A colour is its Czech name (with or without diacritics), "
                    "its English name, or its index 0-11.") {}

    int Spust(std::istream&, std::ostream& out, std::ostream& err) override { return Dekoduj(barvy_, json_, out, err); }

private:
    void PridejVolby(CLI::App& prikaz) override {
        prikaz.add_option("COLOURS", barvy_, "four or five colours")->required()->expected(4, 5);
        prikaz.add_flag("--json", json_, "print every drop as JSON");
    }

    std::vector<std::string> barvy_;
    bool json_ = false;
};

}  // namespace

std::unique_ptr<PrikazCli> PrikazDecode() { return std::make_unique<Decode>(); }

}  // namespace trivalo::cli
