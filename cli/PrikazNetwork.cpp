// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli network: the circuits of one to four resistors, joined in
// series and in parallel, from a series or a stock, that come closest to a
// requested resistance, ranked exactly.
#include "Cli.h"
#include "PrikazCli.h"
#include "VolbyHodnot.h"
#include "VystupSite.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace trivalo::cli {

namespace {

struct VolbySite {
    std::string pozadavek;
    VolbyHodnot hodnoty;
    int odporu = 3;
    int nejlepsich = 5;
    bool prouzky = false;
    bool ascii = false;
    bool json = false;
};

void PridejVolbySite(CLI::App& app, VolbySite& volby) {
    app.add_option("REQUEST", volby.pozadavek, "the requested resistance, " + NapovedaHodnot());
    PridejVolbyHodnot(app, volby.hodnoty);
    app.add_option("--resistors", volby.odporu, "circuits of 1 to N resistors (1 to 4)")
        ->check(CLI::Range(1, kNejviceOdporu))
        ->capture_default_str();
    app.add_option("--top", volby.nejlepsich, "list the K best distinct circuits (1 to 100)")
        ->check(CLI::Range(1, kNejviceNejlepsich))
        ->capture_default_str();
    PridejVolbyVypisu(app, volby.prouzky, volby.ascii, volby.json,
                      "write \"||\" for parallel and \"ohm\" for the ohm sign");
}

constexpr std::string_view kKlice =
    "JSON keys: request (REQUEST as typed), target (its value in ohms, an exact decimal), series (or stock, the "
    "file), min, max (the range, exact decimals), excluded (the values left out), value_count (values combined), "
    "resistors (N), top (K), warnings (texts), error (the text of an error that stopped the command, or null), "
    "best (the K best circuits, in order), best_by_size (\"1\" to \"N\": the best circuit of each size, or null "
    "where the values cannot make one). Each circuit: formula (as printed, with \"\u2016\"), resistors (the count), "
    "shape (nested groups: a value in ohms as an exact decimal string, or {\"series\": [...]} or "
    "{\"parallel\": [...]}), values (each resistor in ohms, exact decimal strings, in the formula's order), total "
    "and deviation (exact fractions as strings, \"p/q\" or a whole number; the deviation is total - target in "
    "ohms), total_decimal and deviation_ppm (numbers, rounded to 17 digits), and with --bands bands (for each "
    "value {\"five\": [...]} or {\"four\": [...]}, each band with index and name, or null where no colour code "
    "fits). With --batch each object also has line (the line read); a line that cannot be parsed gives line and "
    "error. Circuits of equal deviation: fewer resistors first, then the one below the target, then by shape in "
    "this order: a, a+b, a||b, a+b+c, a||b||c, a+(b||c), a||(b+c), a+b+c+d, a||b||c||d, a+b+(c||d), "
    "a||b||(c+d), a+(b||c||d), a||(b+c+d), (a||b)+(c||d), (a+b)||(c+d), a+(b||(c+d)), a||(b+(c||d)), then by "
    "the values in the formula's order, smaller first. Within a group the values ascend.";

// A request run: its JSON object and what the text needs.
struct ProvedenaSit {
    int kod = kSitNalezena;
    std::string chyba;
    std::vector<std::string> varovani;
    VybraneHodnoty hodnoty;
    Hodnota pozadovany;
    mpq_class g;
    VysledekSiti v;
    Json json;
};

ProvedenaSit Proved(const VolbySite& volby, ZdrojeHodnot& zdroje) {
    ProvedenaSit p;
    Json& json = p.json;
    json["request"] = volby.pozadavek;
    try {
        p.pozadovany = CtiHodnotuVolby(volby.pozadavek, "REQUEST");
        p.g = p.pozadovany.Presne();
        p.hodnoty = zdroje.Vyber(volby.hodnoty);
        p.varovani = p.hodnoty.varovani;
        const SadaHodnot& sada = p.hodnoty.hledani->Sada();
        if (sada.Pocet() == 0) {
            p.kod = kSitBezHodnot;
            p.chyba = "no value to combine: " + PopisHodnot(volby.hodnoty, p.hodnoty) + " leaves none";
        } else if (volby.odporu >= 3 && sada.Pocet() > TabulkaDvojic::kNejviceHodnot) {
            p.kod = kChybaVolani;
            p.chyba = "circuits of 3 or 4 resistors take at most " + std::to_string(TabulkaDvojic::kNejviceHodnot) +
                      " values, and " + PopisHodnot(volby.hodnoty, p.hodnoty) + " has " + std::to_string(sada.Pocet()) +
                      " (narrow them with --min and --max, or use --resistors 2)";
        } else {
            p.v = p.hodnoty.hledani->Najdi(p.pozadovany, volby.odporu, volby.nejlepsich);
        }
    } catch (const ChybaHodnot& e) {
        p.kod = kChybaVolani;
        p.chyba = e.what();
    } catch (const ChybaZasoby& e) {
        p.kod = kChybaVolani;
        p.chyba = e.what();
    }
    if (p.kod == kChybaVolani && !p.hodnoty.hledani) {
        json["error"] = p.chyba;
        return p;
    }
    json["target"] = DesetinnyZapis(p.pozadovany);
    HodnotyJson(json, volby.hodnoty, p.hodnoty);
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    json["resistors"] = volby.odporu;
    json["top"] = volby.nejlepsich;
    json["warnings"] = p.varovani;
    json["error"] = p.chyba.empty() ? Json() : Json(p.chyba);
    if (p.kod == kSitNalezena) {
        json["best"] = Json::array();
        for (const NalezenaSit& n : p.v.nejlepsi)
            json["best"].push_back(SitJson(n, sada, p.g, p.hodnoty.rada, volby.prouzky));
        json["best_by_size"] = Json::object();
        for (int velikost = 1; velikost <= volby.odporu; ++velikost) {
            const auto& n = p.v.podlePoctu[static_cast<std::size_t>(velikost - 1)];
            json["best_by_size"][std::to_string(velikost)] =
                n ? SitJson(*n, sada, p.g, p.hodnoty.rada, volby.prouzky) : Json();
        }
    }
    return p;
}

void VypisText(const ProvedenaSit& p, const VolbySite& volby, std::ostream& out) {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    out << volby.pozadavek << " = " << TextCelku(p.g, volby.ascii ? "ohm" : "\u03A9") << "; "
        << PopisHodnot(volby.hodnoty, p.hodnoty) << " (" << sada.Pocet() << (sada.Pocet() == 1 ? " value" : " values")
        << "), up to " << Odporu(volby.odporu) << '\n';

    struct Radek {
        std::string stitek;
        const NalezenaSit* sit;
        TextySite texty;
    };
    std::vector<Radek> podlePoctu, nejlepsi;
    for (int velikost = 1; velikost <= volby.odporu; ++velikost) {
        const auto& n = p.v.podlePoctu[static_cast<std::size_t>(velikost - 1)];
        podlePoctu.push_back({std::to_string(velikost) + ":", n ? &*n : nullptr,
                              n ? TextySiteZ(*n, sada, p.g, volby.ascii) : TextySite{}});
    }
    int poradi = 0;
    for (const NalezenaSit& n : p.v.nejlepsi)
        nejlepsi.push_back({"#" + std::to_string(++poradi), &n, TextySiteZ(n, sada, p.g, volby.ascii)});

    std::size_t vzorec = 0, celek = 0, procenta = 0, ppm = 0;
    for (const auto* radky : {&podlePoctu, &nejlepsi}) {
        for (const Radek& r : *radky) {
            vzorec = std::max(vzorec, Sirka(r.texty.vzorec));
            celek = std::max(celek, Sirka(r.texty.celek));
            procenta = std::max(procenta, Sirka(r.texty.procenta));
            ppm = std::max(ppm, Sirka(r.texty.ppm));
        }
    }
    const auto vypis = [&](const Radek& r, bool sPoctem) {
        out << Zarovnej(r.stitek, 4) << "  ";
        if (!r.sit) {
            out << "none\n";
            return;
        }
        out << Doleva(r.texty.vzorec, vzorec) << "  " << Zarovnej(r.texty.celek, celek) << "  "
            << Zarovnej(r.texty.procenta, procenta) << "  " << Zarovnej(r.texty.ppm, ppm);
        if (sPoctem) out << "  " << Odporu(r.sit->Pocet());
        out << '\n';
        if (volby.prouzky)
            for (const std::string& radek : ProuzkyText(r.sit->sit, sada, p.hodnoty.rada))
                out << "        " << radek << '\n';
    };
    out << "best of each size:\n";
    for (const Radek& r : podlePoctu) vypis(r, false);
    out << "best " << p.v.nejlepsi.size() << ":\n";
    for (const Radek& r : nejlepsi) vypis(r, true);
}

class Network final : public PrikazCli {
public:
    std::string_view Nazev() const override { return "network"; }

    CLI::App* Pridej(CLI::App& app) override {
        prikaz_ = app.add_subcommand(
            "network",
            "Find the circuits of 1 to N resistors, joined in series and in parallel in every way, from a series "
            "E3 to E192 or from a stock file, whose exact value comes closest to REQUEST, and list the best of each "
            "size and the K best overall: the formula (4k7 + (10k \u2016 22k)), the total (6 significant digits), "
            "the deviation in per cent and ppm and the number of resistors. Values are compared exactly. Exit "
            "status: 0 the circuits are listed, 1 no value is left to combine, 2 usage error (also a value or a "
            "stock line that cannot be read); with --batch the highest of the requests' statuses.");
        PridejVolbySite(*prikaz_, volby_);
        prikaz_->add_flag(
            "--batch", davka_,
            "read one request per line from standard input (REQUEST and options; options given here apply to "
            "every line unless the line gives them) and print one JSON object per line, in order; series tables "
            "and stock files are made once for the whole batch");
        prikaz_->footer(std::string(kKlice));
        return prikaz_;
    }

    int Spust(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    CLI::App* prikaz_ = nullptr;
    VolbySite volby_;
    bool davka_ = false;
    ZdrojeHodnot zdroje_;
};

int Network::Spust(std::istream& in, std::ostream& out, std::ostream& err) {
    const bool sPozadavkem = prikaz_->count("REQUEST") > 0;
    if (davka_) {
        if (sPozadavkem) {
            err << "network --batch takes its REQUEST from each line of standard input, none here\n";
            return kChybaVolani;
        }
        CLI::App radek{"one request of a batch", "network"};
        VolbySite volbyRadku;
        PridejVolbySite(radek, volbyRadku);
        return DavkaObvodu(
            in, out, radek, volbyRadku.hodnoty, [&] { volbyRadku = volby_; },
            [&] {
                if (radek.count("REQUEST") == 0) throw CLI::RequiredError("REQUEST");
            },
            [&](Json& json) {
                ProvedenaSit p = Proved(volbyRadku, zdroje_);
                json = std::move(p.json);
                return p.kod;
            });
    }
    if (!sPozadavkem) {
        err << "network: REQUEST is required\n";
        return kChybaVolani;
    }
    const ProvedenaSit p = Proved(volby_, zdroje_);
    return DokonciObvod("network", volby_.json, p.json, p.varovani, p.chyba, p.kod, out, err,
                        [&] { VypisText(p, volby_, out); });
}

}  // namespace

std::unique_ptr<PrikazCli> PrikazNetwork() { return std::make_unique<Network>(); }

}  // namespace trivalo::cli
