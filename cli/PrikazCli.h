// SPDX-License-Identifier: GPL-3.0-or-later
// One command of trivalo-cli. Each lives in a file of its own
// (PrikazSearch.cpp, ...) and is listed once, in Cli.cpp's PrikazyCli; the
// dispatcher knows nothing else of it.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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
    std::string_view Nazev() const { return nazev_; }

    // Adds the command with its help text, options and arguments to `app`;
    // the options are read into the command itself.
    CLI::App* Pridej(CLI::App& app);

    // Runs the command as the command line gave it; its exit status. `in` is
    // read only by the commands that take standard input.
    virtual int Spust(std::istream& in, std::ostream& out, std::ostream& err) = 0;

    // What to add to the parser's message when the command line has an
    // argument too many (a hint at "--"), or nothing.
    virtual std::string_view RadaKNavicArgumentu() const { return {}; }

protected:
    PrikazCli(std::string nazev, std::string popis) : nazev_(std::move(nazev)), popis_(std::move(popis)) {}

    // The command's options, arguments and footer, added to its own parser.
    virtual void PridejVolby(CLI::App& prikaz) = 0;

    // The command's parser, once added.
    CLI::App& Prikaz() const { return *prikaz_; }

private:
    std::string nazev_;
    std::string popis_;
    CLI::App* prikaz_ = nullptr;
};

std::unique_ptr<PrikazCli> PrikazSearch();
std::unique_ptr<PrikazCli> PrikazDecode();
std::unique_ptr<PrikazCli> PrikazSeries();
std::unique_ptr<PrikazCli> PrikazNetwork();
std::unique_ptr<PrikazCli> PrikazDivider();
std::unique_ptr<PrikazCli> PrikazGain();
std::unique_ptr<PrikazCli> PrikazBoard();

// A batch line's parse error as the batch reports it. A request for help
// inside a batch is no request: the parser reports it as an error whose text
// is meant for the program, so it is said in words for the user.
std::string ChybaRadkuDavky(const CLI::ParseError& chyba);

}  // namespace trivalo::cli
