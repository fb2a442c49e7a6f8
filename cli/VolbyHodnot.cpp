// SPDX-License-Identifier: GPL-3.0-or-later
#include "VolbyHodnot.h"

#include "Cli.h"
#include "PrikazCli.h"
#include "VystupSite.h"
#include "ZadaniZapojeni.h"
#include "ZapisHodnoty.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace trivalo::cli {

namespace {

std::vector<std::string> NazvyRadE() {
    std::vector<std::string> nazvy;
    for (const PopisRadyE& p : VsechnyRadyE()) nazvy.emplace_back(p.nazev);
    return nazvy;
}

std::string Kod(const Hodnota& h) { return KodHodnoty(h); }

}  // namespace

void PridejVolbyVypisu(CLI::App& app, bool& prouzky, bool& ascii, bool& json, const std::string& textAscii) {
    app.add_flag("--bands", prouzky,
                 "the colour code of each resistor: five bands (three digits) from E48 up and for stock values "
                 "of three digits, four (two digits) below; the series' tolerance band, none for a stock");
    app.add_flag("--ascii", ascii, textAscii);
    app.add_flag("--json", json, "print one JSON object");
}

int DavkaObvodu(std::istream& in, std::ostream& out, CLI::App& radek, VolbyHodnot& hodnoty,
                const std::function<void()>& priprav, const std::function<void()>& poRozboru,
                const std::function<int(Json&)>& proved) {
    return Davka(in, out, [&](const std::string& text, Json& json) {
        priprav();
        try {
            radek.parse(text, false);
            poRozboru();
            // A line's series takes the place of a stock given for the batch.
            if (radek.count("--series") > 0 && radek.count("--stock") == 0) hodnoty.zasoba.clear();
        } catch (const CLI::ParseError& e) {
            json = {{"line", text}, {"error", ChybaRadkuDavky(e)}};
            return kChybaVolani;
        }
        Json objekt;
        const int kod = proved(objekt);
        json = {{"line", text}};
        json.update(objekt);
        return kod;
    });
}

std::string NapovedaHodnot() { return "a resistance as engineers write it: " + std::string(PrijimaneZapisy()); }

void PridejVolbyHodnot(CLI::App& app, VolbyHodnot& volby) {
    CLI::Option* rada =
        app.add_option("--series", volby.rada, "the series whose values to combine: E3, E6, E12, E24, E48, E96 or E192")
            ->transform(CLI::IsMember(NazvyRadE(), CLI::ignore_case))
            ->capture_default_str();
    app.add_option("--stock", volby.zasoba,
                   "combine the values of this stock file instead of a series: one value a line, optionally "
                   "followed by a count (4k7 3, 4k7 x3: at most that many pieces in one circuit); # starts a "
                   "comment")
        ->excludes(rada);
    app.add_option("--min", volby.od,
                   "the smallest value to use (default 1R for a series, 0R1 for a stock; not below 0R1)");
    app.add_option("--max", volby.po,
                   "the largest value to use (default 10M for a series, 1G for a stock; not above 1G)");
    app.add_option("--exclude", volby.vyjmout, "leave this value out (may be repeated)");
}

std::string PopisHodnot(const VolbyHodnot& volby, const VybraneHodnoty& h) {
    std::string popis = h.rada ? std::string(Popis(*h.rada).nazev) : "stock " + volby.zasoba;
    popis.append(" from ").append(KodHodnoty(h.od)).append(" to ").append(KodHodnoty(h.po));
    for (const Hodnota& x : h.vyjmute) popis.append(" without ").append(KodHodnoty(x));
    return popis;
}

std::string Odporu(int n) { return std::to_string(n) + (n == 1 ? " resistor" : " resistors"); }

Hodnota CtiHodnotuVolby(std::string_view text, std::string_view co) {
    const PrectenaHodnota h = CtiHodnotu(text);
    if (!h.hodnota) throw ChybaHodnot(std::string(co) + ": " + h.chyba);
    return *h.hodnota;
}

VybraneHodnoty ZdrojeHodnot::Vyber(const VolbyHodnot& volby) {
    VybraneHodnoty v;
    const bool zeZasoby = !volby.zasoba.empty();
    if (!zeZasoby) {
        v.rada = RadaEZNazvu(volby.rada);
        if (!v.rada) throw ChybaHodnot("--series: unknown series \"" + volby.rada + "\"");
    }
    v.od = volby.od.empty() ? VychoziOd(zeZasoby) : CtiHodnotuVolby(volby.od, "--min");
    v.po = volby.po.empty() ? VychoziPo(zeZasoby) : CtiHodnotuVolby(volby.po, "--max");
    for (const auto& [h, co] : {std::pair{v.od, "--min"}, std::pair{v.po, "--max"}}) {
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h)
            throw ChybaHodnot(std::string(co) + " " + Kod(h) + " is outside the values a search takes, 0R1 to 1G");
    }
    if (v.po < v.od) throw ChybaHodnot("--min " + Kod(v.od) + " is above --max " + Kod(v.po));
    for (const std::string& text : volby.vyjmout) v.vyjmute.push_back(CtiHodnotuVolby(text, "--exclude"));
    std::sort(v.vyjmute.begin(), v.vyjmute.end());
    v.vyjmute.erase(std::unique(v.vyjmute.begin(), v.vyjmute.end()), v.vyjmute.end());

    const std::vector<PolozkaZasoby>* zasoba = nullptr;
    if (zeZasoby) {
        auto kde = zasoby_.find(volby.zasoba);
        if (kde == zasoby_.end()) {
            std::ifstream soubor(volby.zasoba, std::ios::binary);
            if (!soubor) throw ChybaHodnot("--stock: cannot open \"" + volby.zasoba + "\": " + std::strerror(errno));
            kde = zasoby_.emplace(volby.zasoba, CtiZasobu(soubor, volby.zasoba)).first;
        }
        zasoba = &kde->second;
    }

    // Exclusions that change nothing are worth a word.
    std::vector<Hodnota> vsechny;
    if (zasoba) {
        for (const PolozkaZasoby& p : *zasoba)
            if (v.od <= p.hodnota && p.hodnota <= v.po) vsechny.push_back(p.hodnota);
    } else {
        vsechny = HodnotyRady(*v.rada, v.od, v.po);
    }
    for (const Hodnota& h : v.vyjmute)
        if (!std::binary_search(vsechny.begin(), vsechny.end(), h))
            v.varovani.push_back("--exclude " + Kod(h) + ": not among the values searched");

    std::string klic = zasoba ? "stock " + volby.zasoba : "series " + volby.rada;
    klic += " " + DesetinnyZapis(v.od) + " " + DesetinnyZapis(v.po);
    for (const Hodnota& h : v.vyjmute) klic += " -" + DesetinnyZapis(h);
    auto kde = hledani_.find(klic);
    if (kde == hledani_.end()) {
        if (hledani_.size() >= kNejviceHledani) hledani_.clear();
        SadaHodnot sada =
            zasoba ? SadaZasoby(*zasoba, v.od, v.po, v.vyjmute) : SadaRady(*v.rada, v.od, v.po, v.vyjmute);
        kde = hledani_.emplace(klic, HledaniSiti(std::move(sada))).first;
    }
    v.hledani = &kde->second;
    return v;
}

}  // namespace trivalo::cli
