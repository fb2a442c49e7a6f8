// SPDX-License-Identifier: GPL-3.0-or-later
// One command of trivalo-cli. Each lives in a file of its own
// (PrikazSearch.cpp, ...) and is listed once, in Cli.cpp's PrikazyCli; the
// dispatcher knows nothing else of it.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace trivalo::cli {

class PrikazCli {
public:
    virtual ~PrikazCli() = default;

    // The command's word on the command line: "search", ...
    virtual std::string_view Nazev() const = 0;

    // Adds the command with its options and help texts to `app`; the options
    // are read into the command itself.
    virtual CLI::App* Pridej(CLI::App& app) = 0;

    // Runs the command as the command line gave it; its exit status. `in` is
    // read only by the commands that take standard input.
    virtual int Spust(std::istream& in, std::ostream& out, std::ostream& err) = 0;

    // What to add to the parser's message when the command line has an
    // argument too many (a hint at "--"), or nothing.
    virtual std::string_view RadaKNavicArgumentu() const { return {}; }
};

std::unique_ptr<PrikazCli> PrikazSearch();
std::unique_ptr<PrikazCli> PrikazDecode();
std::unique_ptr<PrikazCli> PrikazSeries();
std::unique_ptr<PrikazCli> PrikazNetwork();
std::unique_ptr<PrikazCli> PrikazDivider();

// A batch line's parse error as the batch reports it. A request for help
// inside a batch is no request: the parser reports it as an error whose text
// is meant for the program, so it is said in words for the user.
std::string ChybaRadkuDavky(const CLI::ParseError& chyba);

}  // namespace trivalo::cli
