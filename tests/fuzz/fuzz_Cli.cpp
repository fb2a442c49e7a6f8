// SPDX-License-Identifier: GPL-3.0-or-later
// The whole command line of trivalo-cli: the fuzzer's bytes split at NUL
// bytes into arguments, run through the program's entry point with streams
// in memory. Whatever the arguments, the program ends with a documented exit
// status, and a search or decoding that runs with --json prints exactly one
// JSON document.
#include "Cli.h"
#include "Pomoc.h"
#include "VystupMezi.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using trivalo::fuzz::Nalez;

namespace {

std::string Popis(const std::vector<std::string>& argumenty, const std::string& out, const std::string& err) {
    std::string popis = "arguments:";
    for (const std::string& a : argumenty) popis += " [" + a + "]";
    return popis + "\nstdout: " + out.substr(0, 2000) + "\nstderr: " + err.substr(0, 2000);
}

// What the program prints for help and its version: text, whatever else the
// command line asks for (CLI11 takes --help=x and -h inside "-help" too).
const std::set<std::string>& Napovedy() {
    static const std::set<std::string> napovedy = [] {
        std::set<std::string> texty;
        const std::vector<std::vector<const char*>> zadosti{
            {"trivalo-cli", "--help"},           {"trivalo-cli", "--version"},
            {"trivalo-cli", "search", "--help"}, {"trivalo-cli", "decode", "--help"},
            {"trivalo-cli", "series", "--help"},
        };
        for (const auto& argv : zadosti) {
            std::istringstream in;
            std::ostringstream out, err;
            trivalo::cli::SpustCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
            texty.insert(out.str());
        }
        return texty;
    }();
    return napovedy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> argumenty{"trivalo-cli"};
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            argumenty.push_back(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    if (size > 0) argumenty.push_back(argument);
    if (argumenty.size() > 64) return -1;  // not kept in the corpus
    // board --bom writes a file where it is told: not here.
    if (std::any_of(argumenty.begin(), argumenty.end(), [](const std::string& a) { return a.starts_with("--bom"); }))
        return -1;
    std::vector<const char*> argv;
    for (const std::string& a : argumenty) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    std::istringstream in;
    std::ostringstream out, err;
    const int stav = trivalo::cli::SpustCli(static_cast<int>(argumenty.size()), argv.data(), in, out, err);
    namespace c = trivalo::cli;
    const int stavy[] = {c::kHledano, c::kZastaveno, c::kChybaVolani, c::kChybaHledani, c::kHotovo, c::kNicVMezich};
    if (std::find(std::begin(stavy), std::end(stavy), stav) == std::end(stavy))
        Nalez("exit status " + std::to_string(stav) + " is not a documented one\n" +
              Popis(argumenty, out.str(), err.str()));

    // --json as an option (before any "--") of a search or decoding that ran;
    // --batch takes its options from standard input.
    const auto konecVoleb = std::find(argumenty.begin() + 1, argumenty.end(), "--");
    const bool json =
        std::find(argumenty.begin() + 1, konecVoleb, "--json") != konecVoleb &&
        std::find(argumenty.begin() + 1, konecVoleb, "--batch") == konecVoleb &&
        std::none_of(argumenty.begin() + 1, konecVoleb, [](const std::string& a) { return a.starts_with("--json="); });
    const bool prikaz = argumenty.size() > 1 && (argumenty[1] == "search" || argumenty[1] == "decode");
    if (json && prikaz && stav != c::kChybaVolani && !Napovedy().contains(out.str())) {
        try {
            const auto dokument = nlohmann::json::parse(out.str());
            if (!dokument.is_object()) throw std::runtime_error("not an object");
        } catch (const std::exception& e) {
            Nalez(std::string("--json did not print one JSON object: ") + e.what() + "\n" +
                  Popis(argumenty, out.str(), err.str()));
        }
    }
    return 0;
}
