// SPDX-License-Identifier: GPL-3.0-or-later
#include "DavkaCli.h"

#include "Cli.h"
#include "Pomoc.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace trivalo::fuzz {

// Runs one batch command in memory and holds its output, exit status and error stream against the
// input. Both texts are cut into lines and the counts compared first, so that answer i belongs to
// line i. The callback then judges each parsed object with its line and returns a status, and the
// highest of these must be the exit status.
void ZkontrolujDavku(std::string_view prikaz, std::string_view vstup, StavRadku stavRadku) {
    namespace c = trivalo::cli;
    std::istringstream in{std::string(vstup)};
    std::ostringstream out, err;
    // A string_view need not end with a zero byte, which an argv entry needs.
    const std::string jmeno(prikaz);
    const char* argv[] = {"trivalo-cli", jmeno.c_str(), "--batch", nullptr};
    const int stav = c::SpustCli(3, argv, in, out, err);

    // The lines as a reader of lines sees them: the last one needs no line end.
    std::vector<std::string_view> radky;
    for (std::size_t zacatek = 0; zacatek < vstup.size();) {
        // The min turns npos into the end of the text: "a\nb" and "a\nb\n" both give two lines,
        // and "\n" gives one empty line.
        const std::size_t konec = std::min(vstup.find('\n', zacatek), vstup.size());
        radky.push_back(vstup.substr(zacatek, konec - zacatek));
        zacatek = konec + 1;
    }
    const std::string vystup = out.str();
    if (!vystup.empty() && vystup.back() != '\n') Nalez("the output does not end with a line end");
    std::vector<std::string> odpovedi;
    for (std::size_t zacatek = 0; zacatek < vystup.size();) {
        // No min is needed here, as the output was checked to end with a line end.
        const std::size_t konec = vystup.find('\n', zacatek);
        odpovedi.push_back(vystup.substr(zacatek, konec - zacatek));
        zacatek = konec + 1;
    }
    if (odpovedi.size() != radky.size())
        Nalez(std::to_string(radky.size()) + " lines in, " + std::to_string(odpovedi.size()) + " out");

    // Starting from 0 means that an empty input must exit with 0.
    int nejvyssi = 0;
    for (std::size_t i = 0; i < odpovedi.size(); ++i) {
        nlohmann::json objekt;
        try {
            objekt = nlohmann::json::parse(odpovedi[i]);
        } catch (const std::exception& e) {
            Nalez("line " + std::to_string(i + 1) + " is not JSON: " + e.what() + "\n" + odpovedi[i]);
        }
        if (!objekt.is_object()) Nalez("line " + std::to_string(i + 1) + " is not an object: " + odpovedi[i]);
        nejvyssi = std::max(nejvyssi, stavRadku(objekt, radky[i], odpovedi[i]));
    }
    if (stav != nejvyssi)
        Nalez("exit status " + std::to_string(stav) + ", the lines' highest " + std::to_string(nejvyssi));
    if (!err.str().empty()) Nalez("a batch wrote to standard error: " + err.str());
}

}  // namespace trivalo::fuzz
