// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cli.h"

#include "PrikazCli.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo::cli {

namespace {

// The commands, in the order that --help lists them.
std::vector<std::unique_ptr<PrikazCli>> PrikazyCli() {
    std::vector<std::unique_ptr<PrikazCli>> prikazy;
    prikazy.push_back(PrikazSearch());
    prikazy.push_back(PrikazDecode());
    prikazy.push_back(PrikazSeries());
    prikazy.push_back(PrikazNetwork());
    prikazy.push_back(PrikazDivider());
    prikazy.push_back(PrikazGain());
    prikazy.push_back(PrikazBoard());
    return prikazy;
}

// "the commands are search, decode and series (trivalo-cli --help)"
std::string SeznamPrikazu(const std::vector<std::unique_ptr<PrikazCli>>& prikazy) {
    std::string seznam = "the commands are ";
    for (std::size_t i = 0; i < prikazy.size(); ++i) {
        if (i > 0) seznam += i + 1 == prikazy.size() ? " and " : ", ";
        seznam += prikazy[i]->Nazev();
    }
    return seznam + " (trivalo-cli --help)";
}

}  // namespace

// CLI11 reports a call for help as a ParseError too, with exit code 0. On a batch line that would
// carry no useful reason, so it gets a text of its own.
std::string ChybaRadkuDavky(const CLI::ParseError& chyba) {
    if (chyba.get_exit_code() == 0)
        return "--help is not a request: each line of a batch is one request (TEXT or REQUEST and the options "
               "of the command's --help)";
    return chyba.what();
}

CLI::App* PrikazCli::Pridej(CLI::App& app) {
    // The subcommand belongs to `app`; prikaz_ only points to it and must not be used once `app`
    // is gone.
    prikaz_ = app.add_subcommand(nazev_, popis_);
    PridejVolby(*prikaz_);
    return prikaz_;
}

int SpustCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Trivalo: resistor combinations from the series E6 to E96, exact series-parallel circuits of up to "
        "four resistors and voltage dividers from E3 to E192 or a stock, whole boards planned with the fewest "
        "distinct values, colour-band decoding and the preferred-value series.",
        "trivalo-cli"};
    app.set_version_flag("--version", TRIVALO_VERZE);
    app.require_subcommand(1);

    const std::vector<std::unique_ptr<PrikazCli>> prikazy = PrikazyCli();
    std::vector<CLI::App*> podprikazy;
    // Keeps podprikazy[i] the subcommand of prikazy[i]; the dispatch at the end relies on it.
    for (const auto& prikaz : prikazy) podprikazy.push_back(prikaz->Pridej(app));

    // A first word that names no command: say which, and what the commands are.
    PrikazCli* zvoleny = nullptr;
    // An option in first place is left to CLI11, with zvoleny null. An empty first word is not an
    // option and is reported as unknown.
    if (argc > 1 && argv[1][0] != '-') {
        const std::string_view slovo = argv[1];
        for (const auto& prikaz : prikazy)
            if (prikaz->Nazev() == slovo) zvoleny = prikaz.get();
        if (!zvoleny) {
            err << "unknown command '" << slovo << "': " << SeznamPrikazu(prikazy) << '\n';
            return kChybaVolani;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {  // --help, --version
            app.exit(e, out, err);
            return kHotovo;
        }
        // RequiredError also stands for a missing argument of a command, such as board without
        // FILE. Only where no subcommand was parsed is the command itself missing.
        if (app.get_subcommands().empty() && dynamic_cast<const CLI::RequiredError*>(&e)) {
            err << "a command is required: " << SeznamPrikazu(prikazy) << '\n';
        } else if (zvoleny && !zvoleny->RadaKNavicArgumentu().empty() && dynamic_cast<const CLI::ExtrasError*>(&e)) {
            err << e.what() << " (" << zvoleny->RadaKNavicArgumentu() << ")\n";
        } else {
            // CLI11 writes its message here; its own exit code is dropped, so that each usage
            // error ends with kChybaVolani.
            app.exit(e, out, err);
        }
        return kChybaVolani;
    }

    // require_subcommand(1) lets exactly one command through the parse, so the first one found
    // parsed is the one to run.
    for (std::size_t i = 0; i < prikazy.size(); ++i)
        if (podprikazy[i]->parsed()) return prikazy[i]->Spust(in, out, err);
    return kChybaVolani;
}

}  // namespace trivalo::cli
