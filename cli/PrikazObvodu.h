// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of the circuit commands (network, divider): the options of one
// request, given on the command line or, with --batch, on each line of
// standard input, and how a single request ends. A command gives its options,
// how it runs a request and how it prints one.
#pragma once

#include "CilDesky.h"
#include "Cli.h"
#include "PrikazCli.h"
#include "TabulkaDvojic.h"
#include "VolbyHodnot.h"
#include "VystupSite.h"
#include "Zasoba.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace trivalo::cli {

// Volby: the options of one request, with `hodnoty` (VolbyHodnot) and `json`.
// Vysledek: one request's outcome, with `json`, `varovani`, `chyba`, `kod` and
// `hodnoty` (VybraneHodnoty).
template <class Volby, class Vysledek>
class PrikazObvodu : public PrikazCli, public CteniCile {
public:
    int Spust(std::istream& in, std::ostream& out, std::ostream& err) final {
        if (const std::optional<int> kod = Zkontroluj(davka_, err)) return *kod;
        if (davka_) {
            CLI::App radek{"one request of a batch", std::string(Nazev())};
            Volby volbyRadku;
            PridejVolbyObvodu(radek, volbyRadku);
            return DavkaObvodu(
                in, out, radek, volbyRadku.hodnoty, [&] { volbyRadku = volby_; },
                [&] { DoplnRadek(radek, volbyRadku); },
                [&](Json& json) {
                    Vysledek v = Proved(volbyRadku, zdroje_);
                    json = std::move(v.json);
                    return v.kod;
                });
        }
        const Vysledek v = Proved(volby_, zdroje_);
        return DokonciObvod(Nazev(), volby_.json, v.json, v.varovani, v.chyba, v.kod, out, err,
                            [&] { Vypis(v, volby_, out); });
    }

    CilDesky CilZRadku(const std::vector<std::string>& slova, const VolbyHodnot& hodnoty, int odporu, int nejvice,
                       ZdrojeHodnot& zdroje) final {
        CLI::App radek{"a target of a board", std::string(Nazev())};
        Volby volby;
        PridejVolbyObvodu(radek, volby);
        volby.hodnoty = hodnoty;
        if (odporu > 0) NastavOdporu(volby, odporu);
        std::vector<std::string> argumenty(slova.rbegin(), slova.rend());
        radek.parse(argumenty);
        DoplnRadek(radek, volby);
        CilDesky cil;
        if (!MaMez(volby)) {
            cil.kod = kChybaVolani;
            cil.chyba = "a target of a board needs --within: the band its circuit must meet";
            return cil;
        }
        NastavNejlepsich(volby, nejvice);
        Vysledek v;
        SpocitejSChybou(volby, zdroje, v);
        cil.kod = v.kod;
        cil.chyba = v.chyba;
        cil.varovani = v.varovani;
        if (v.kod == 0) Kandidati(v, volby, cil);
        return cil;
    }

protected:
    // The command's word, its help, the help of --batch and the footer that
    // lists the JSON keys.
    PrikazObvodu(std::string nazev, std::string popis, std::string davka, std::string klice)
        : PrikazCli(std::move(nazev), std::move(popis)), davkaPopis_(std::move(davka)), klice_(std::move(klice)) {}

    // Chooses the request's values (v.hodnoty, and their warnings); whether a
    // search can run on them: not where none is left (kSitBezHodnot), nor
    // where the search needs the table of groups of two (`dvojice`) and there
    // are more values than it takes (kChybaVolani; `co`: the circuits that need
    // it, `jinak`: the option that does without).
    bool VyberHodnoty(const VolbyHodnot& volby, ZdrojeHodnot& zdroje, bool dvojice, const std::string& co,
                      const std::string& jinak, Vysledek& v) const {
        v.hodnoty = zdroje.Vyber(volby);
        v.varovani = v.hodnoty.varovani;
        const std::size_t pocet = v.hodnoty.hledani->Sada().Pocet();
        if (pocet == 0) {
            v.kod = kSitBezHodnot;
            v.chyba = "no value to combine: " + PopisHodnot(volby, v.hodnoty) + " leaves none";
            return false;
        }
        if (dvojice && pocet > TabulkaDvojic::kNejviceHodnot) {
            v.kod = kChybaVolani;
            v.chyba = co + " take at most " + std::to_string(TabulkaDvojic::kNejviceHodnot) + " values, and " +
                      PopisHodnot(volby, v.hodnoty) + " has " + std::to_string(pocet) +
                      " (narrow them with --min and --max, or use " + jinak + ")";
            return false;
        }
        return true;
    }

    // For a command whose request is its positional argument `nazev`: given
    // on the command line, or with --batch on each line, not both.
    std::optional<int> ZkontrolujPozicni(bool davka, const std::string& nazev, std::ostream& err) const {
        const bool dano = Prikaz().count(nazev) > 0;
        if (davka && dano) {
            err << Nazev() << " --batch takes its " << nazev << " from each line of standard input, none here\n";
            return kChybaVolani;
        }
        if (!davka && !dano) {
            err << Nazev() << ": " << nazev << " is required\n";
            return kChybaVolani;
        }
        return std::nullopt;
    }

    // The options of one request, on the command or on a line of a batch.
    virtual void PridejVolbyObvodu(CLI::App& app, Volby& volby) = 0;
    // Whether the command line can run as it is (`davka`: with --batch); an
    // exit status where it cannot, with its message on `err`.
    virtual std::optional<int> Zkontroluj(bool davka, std::ostream& err) const = 0;
    // A line of a batch, read over a copy of the batch's options: what the
    // line must give, or what its options replace (throws CLI::ParseError).
    virtual void DoplnRadek(const CLI::App& radek, Volby& volbyRadku) const = 0;
    // One request up to its search, into `v` (its JSON object first), which
    // a value or a stock that cannot be read ends by throwing ChybaHodnot or
    // ChybaZasoby.
    virtual void Spocitej(const Volby& volby, ZdrojeHodnot& zdroje, Vysledek& v) const = 0;
    // The rest of the JSON object of a request whose values were read.
    virtual void ZapisJson(const Volby& volby, Vysledek& v) const = 0;
    // A request's table, without --json.
    virtual void Vypis(const Vysledek& v, const Volby& volby, std::ostream& out) const = 0;
    // For a board's target: the most resistors, the length of the list, and
    // whether --within was given.
    virtual void NastavOdporu(Volby& volby, int odporu) const = 0;
    virtual void NastavNejlepsich(Volby& volby, int nejlepsich) const = 0;
    virtual bool MaMez(const Volby& volby) const = 0;
    // A --within request's circuits, with its values, into `cil`.
    virtual void Kandidati(const Vysledek& v, const Volby& volby, CilDesky& cil) const = 0;

private:
    // Spocitej, with a value or a stock that cannot be read as its error.
    void SpocitejSChybou(const Volby& volby, ZdrojeHodnot& zdroje, Vysledek& v) const {
        try {
            Spocitej(volby, zdroje, v);
        } catch (const ChybaHodnot& e) {
            v.kod = kChybaVolani;
            v.chyba = e.what();
        } catch (const ChybaZasoby& e) {
            v.kod = kChybaVolani;
            v.chyba = e.what();
        }
    }

    // One request: its outcome, and its JSON object (only the error where
    // its values could not be read).
    Vysledek Proved(const Volby& volby, ZdrojeHodnot& zdroje) const {
        Vysledek v;
        SpocitejSChybou(volby, zdroje, v);
        if (v.kod == kChybaVolani && !v.hodnoty.hledani) {
            v.json["error"] = v.chyba;
            return v;
        }
        ZapisJson(volby, v);
        return v;
    }

    void PridejVolby(CLI::App& prikaz) final {
        PridejVolbyObvodu(prikaz, volby_);
        prikaz.add_flag("--batch", davka_, davkaPopis_);
        prikaz.footer(klice_);
    }

    Volby volby_;
    bool davka_ = false;
    ZdrojeHodnot zdroje_;
    std::string davkaPopis_;
    std::string klice_;
};

}  // namespace trivalo::cli
