// SPDX-License-Identifier: GPL-3.0-or-later
// search --batch on any standard input: one line of output per line of
// input, in order, each one JSON object, the request's own or its error; the
// exit status is the highest of the lines' statuses.
#include "Cli.h"
#include "Pomoc.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using trivalo::fuzz::Nalez;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace c = trivalo::cli;
    const std::string vstup(reinterpret_cast<const char*>(data), size);
    std::istringstream in(vstup);
    std::ostringstream out, err;
    const char* argv[] = {"trivalo-cli", "search", "--batch", nullptr};
    const int stav = c::SpustCli(3, argv, in, out, err);

    // The lines as a reader of lines sees them: the last one needs no line end.
    std::vector<std::string> radky;
    for (std::size_t zacatek = 0; zacatek < vstup.size();) {
        const std::size_t konec = std::min(vstup.find('\n', zacatek), vstup.size());
        radky.push_back(vstup.substr(zacatek, konec - zacatek));
        zacatek = konec + 1;
    }
    const std::string vystup = out.str();
    if (!vystup.empty() && vystup.back() != '\n') Nalez("the output does not end with a line end");
    std::vector<std::string> odpovedi;
    for (std::size_t zacatek = 0; zacatek < vystup.size();) {
        const std::size_t konec = vystup.find('\n', zacatek);
        odpovedi.push_back(vystup.substr(zacatek, konec - zacatek));
        zacatek = konec + 1;
    }
    if (odpovedi.size() != radky.size())
        Nalez(std::to_string(radky.size()) + " lines in, " + std::to_string(odpovedi.size()) + " out");

    int nejvyssi = c::kHledano;
    for (std::size_t i = 0; i < odpovedi.size(); ++i) {
        nlohmann::json objekt;
        try {
            objekt = nlohmann::json::parse(odpovedi[i]);
        } catch (const std::exception& e) {
            Nalez("line " + std::to_string(i + 1) + " is not JSON: " + e.what() + "\n" + odpovedi[i]);
        }
        if (!objekt.is_object()) Nalez("line " + std::to_string(i + 1) + " is not an object: " + odpovedi[i]);
        // A line that does not parse names itself; the others are searches.
        int kod = c::kChybaVolani;
        if (objekt.contains("request")) {
            if (!objekt["error"].is_string()) Nalez("an unparsed request without its error: " + odpovedi[i]);
        } else if (objekt.contains("input") && objekt.contains("searched") && objekt.contains("error")) {
            kod = !objekt["error"].is_null()   ? c::kChybaHledani
                  : objekt["searched"] == true ? c::kHledano
                                               : c::kZastaveno;
            if (kod == c::kHledano && !(objekt.contains("r1") && objekt.contains("total")))
                Nalez("a search without its result: " + odpovedi[i]);
        } else {
            Nalez("line " + std::to_string(i + 1) + " is neither a search nor an error: " + odpovedi[i]);
        }
        nejvyssi = std::max(nejvyssi, kod);
    }
    if (stav != nejvyssi)
        Nalez("exit status " + std::to_string(stav) + ", the lines' highest " + std::to_string(nejvyssi));
    if (!err.str().empty()) Nalez("a batch wrote to standard error: " + err.str());
    return 0;
}
