#include "Cli.h"

#include "Chyby.h"
#include "Dekodovani.h"
#include "PrikazHledani.h"
#include "Tabulky.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#ifndef TRIVALO_VERZE
#define TRIVALO_VERZE "0.0.0"
#endif

namespace trivalo::cli {

namespace {

using Json = nlohmann::ordered_json;

// JSON output never fails on bytes that are not UTF-8: they become U+FFFD.
std::string Zapis(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string_view NazevDruhu(DruhZpravy druh) {
    switch (druh) {
        case DruhZpravy::Chyba: return "error";
        case DruhZpravy::Varovani: return "warning";
        case DruhZpravy::Informace: return "information";
    }
    return "error";
}

// A message box's text on a terminal: its carriage returns as line breaks.
std::string ProTerminal(std::string_view text) {
    std::string vystup(text);
    std::replace(vystup.begin(), vystup.end(), '\r', '\n');
    return vystup;
}

// The search command's surroundings on the command line: messages go to
// standard error (or into the JSON), the E12 question gets the answer given,
// the single-decade box is a flag, and progress is not shown.
class OkoliCli final : public OkoliHledani {
public:
    OkoliCli(bool odpovedAno, bool jednaDekada, bool json, std::ostream& err)
        : odpovedAno_(odpovedAno), jednaDekada_(jednaDekada), json_(json), err_(err) {}

    Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) override {
        zpravy_.push_back({{"type", NazevDruhu(druh)},
                           {"buttons", tlacitka == Tlacitka::OK ? "ok" : "yes-no"},
                           {"text", text}});
        if (!json_) err_ << NazevDruhu(druh) << ": " << ProTerminal(text) << '\n';
        if (tlacitka == Tlacitka::OK) return Odpoved::OK;
        return odpovedAno_ ? Odpoved::Ano : Odpoved::Ne;
    }
    void ZaskrtniJednuDekadu() override { jednaDekada_ = true; }
    bool StavJedneDekady() const override { return jednaDekada_; }
    void HledaniZacina(std::string_view, std::string_view) override {}
    void PrubehHledani(int, std::string_view) override {}
    void HledaniSkoncilo(std::string_view, std::string_view) override {}

    const Json& Zpravy() const { return zpravy_; }

private:
    bool odpovedAno_;
    bool jednaDekada_;
    bool json_;
    std::ostream& err_;
    Json zpravy_ = Json::array();
};

struct VolbyHledani {
    std::string text;
    bool bezR1 = false, bezR2 = false, bezR3 = false;
    bool jednaDekada = false;
    std::string odpoved = "yes";
    bool json = false;
};

Json OdporJson(int index, int dekada, const PopisekOdporu& popisek) {
    return {{"index", index}, {"decade", dekada}, {"caption", popisek.Text}};
}

int Hledej(const VolbyHledani& volby, std::ostream& out, std::ostream& err) {
    OkoliCli okoli(volby.odpoved == "yes", volby.jednaDekada, volby.json, err);
    std::string OdporText = volby.text;
    Json json = {{"input", volby.text}};
    VysledekHledani v;
    std::string chyba;
    try {
        v = PrikazHledani(OdporText, {!volby.bezR1, !volby.bezR2, !volby.bezR3}, okoli);
    } catch (const ChybaRozsahu& e) {
        chyba = e.what();
    } catch (const ChybaPreteceni& e) {
        chyba = e.what();
    }

    json["messages"] = okoli.Zpravy();
    json["excluded"] = v.VyloucenyIndex ? Json::array({v.VyloucenyIndex, v.VyloucenaDekada}) : Json();
    json["one_decade"] = okoli.StavJedneDekady();
    json["searched"] = v.Hledano;
    json["error"] = chyba.empty() ? Json() : Json(chyba);
    if (v.Hledano) {
        const Kombinace& k = v.Nalezena;
        json["r1"] = OdporJson(k.IndexR1, k.DekadaR1, v.R1);
        json["r2"] = OdporJson(k.IndexR2, k.DekadaR2, v.R2);
        json["r3"] = OdporJson(k.IndexR3, k.DekadaR3, v.R3);
        json["total"] = v.Celkem;
        json["deviation"] = v.Odchylka;
        json["odchylka"] = PresnyRozvoj(k.Odchylka);
    }

    if (volby.json) {
        out << Zapis(json) << '\n';
    } else if (!chyba.empty()) {
        err << "error: " << chyba << '\n';
    } else if (v.Hledano) {
        out << "R1: " << v.R1.Text << '\n'
            << "R2: " << v.R2.Text << '\n'
            << "R3: " << v.R3.Text << '\n'
            << "total: " << v.Celkem << '\n'
            << "deviation: " << v.Odchylka << '\n';
    }
    if (!chyba.empty()) return kChybaPrikazu;
    return v.Hledano ? kHledano : kZastaveno;
}

// ----- colours --------------------------------------------------------------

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

constexpr std::array<std::string_view, kPocetBarev> kAnglickeNazvy{
    "black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "gold", "silver",
};

// Other spellings people type.
constexpr std::array<std::pair<std::string_view, int>, 3> kDalsiNazvy{{
    {"fialova", 7}, {"purple", 7}, {"gray", 8},
}};

std::optional<int> BarvaZeJmena(std::string_view jmeno) {
    const std::string klic = BezDiakritiky(jmeno);
    for (int i = 0; i < kPocetBarev; ++i) {
        if (klic == BezDiakritiky(NazvyBarev[i]) || klic == kAnglickeNazvy[i] || klic == std::to_string(i))
            return i;
    }
    for (const auto& [nazev, index] : kDalsiNazvy)
        if (klic == nazev) return index;
    return std::nullopt;
}

std::string PrijimaneBarvy() {
    std::string seznam;
    for (int i = 0; i < kPocetBarev; ++i) {
        seznam += "\n  " + std::to_string(i) + ": " + std::string(NazvyBarev[i]) + " (" +
                  BezDiakritiky(NazvyBarev[i]) + ", " + std::string(kAnglickeNazvy[i]) + ")";
    }
    return seznam;
}

int Dekoduj(const std::vector<std::string>& jmena, bool json, std::ostream& out, std::ostream& err) {
    std::vector<int> barvy;
    for (const std::string& jmeno : jmena) {
        const auto barva = BarvaZeJmena(jmeno);
        if (!barva) {
            err << "unknown colour '" << jmeno << "'; accepted colours, by name or index:" << PrijimaneBarvy()
                << '\n';
            return kChybaVolani;
        }
        barvy.push_back(*barva);
    }

    DekoderBarev dekoder;
    Json pusteni = Json::array();
    for (std::size_t k = 0; k < barvy.size(); ++k) {
        const int prouzek = static_cast<int>(k) + 1;
        dekoder.Pusteni(prouzek, BarvyProuzku[static_cast<std::size_t>(barvy[k])]);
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
    return kHledano;
}

// ----- series ---------------------------------------------------------------

int VypisRadu(const std::string& nazev, std::ostream& out) {
    const auto& rady = VsechnyRady();
    const auto popis = std::find_if(rady.begin(), rady.end(), [&](const PopisRady& p) {
        return BezDiakritiky(p.nazev) == BezDiakritiky(nazev);
    });
    if (popis == rady.end()) return kChybaVolani;  // the parser lets only the five names through
    const std::vector<std::string> texty = TextyRady(popis->rada);
    constexpr std::size_t kSloupcu = 6;
    for (std::size_t i = 0; i < texty.size(); ++i)
        out << texty[i] << (i % kSloupcu == kSloupcu - 1 ? "\n" : "  ");
    return kHledano;
}

}  // namespace

int SpustCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Trivalo: E12 resistor combinations, colour-band decoding and the preferred-value series.",
                 "trivalo-cli"};
    app.set_version_flag("--version", TRIVALO_VERZE);
    app.require_subcommand(1);

    VolbyHledani hledani;
    CLI::App* search = app.add_subcommand(
        "search",
        "Find the E12 resistors R1 || R2 + R3 closest to TEXT ohms (from 1 to 5 000 000), as the main "
        "window's search button does. A TEXT that begins with \"-\" goes after \"--\". Exit status: 0 the "
        "search ran, 1 a check stopped it, 2 usage error, 3 the command ended in an error.");
    search->add_option("TEXT", hledani.text, "the requested resistance, e.g. 123,45 or 1.23e6")->required();
    search->add_flag("--no-r1", hledani.bezR1, "R1 takes no part");
    search->add_flag("--no-r2", hledani.bezR2, "R2 takes no part");
    search->add_flag("--no-r3", hledani.bezR3, "R3 takes no part");
    search->add_flag("--one-decade", hledani.jednaDekada, "all three resistors in one decade");
    search->add_option("--answer", hledani.odpoved, "the answer to the question whether to leave out "
                                                    "an E12 value asked for exactly")
        ->check(CLI::IsMember({"yes", "no"}))
        ->capture_default_str();
    search->add_flag("--json", hledani.json, "print one JSON object");

    std::vector<std::string> barvy;
    bool dekodovaniJson = false;
    CLI::App* decode = app.add_subcommand(
        "decode", "Drop the colours on bands 1 to 5 of a five-band resistor, in order, and print the value, "
                  "tolerance and status texts. A colour is its Czech name (with or without diacritics), "
                  "its English name, or its index 0-11.");
    decode->add_option("COLOURS", barvy, "four or five colours")->required()->expected(4, 5);
    decode->add_flag("--json", dekodovaniJson, "print every drop as JSON");

    std::string rada;
    CLI::App* series = app.add_subcommand("series", "Print a preferred-value series as the main window shows it.");
    series->add_option("SERIES", rada, "E6, E12, E24, E48 or E96")
        ->required()
        ->check(CLI::IsMember({"E6", "E12", "E24", "E48", "E96"}, CLI::ignore_case));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int kod = app.exit(e, out, err);
        return kod == 0 ? kHledano : kChybaVolani;
    }

    if (search->parsed()) return Hledej(hledani, out, err);
    if (decode->parsed()) return Dekoduj(barvy, dekodovaniJson, out, err);
    if (series->parsed()) return VypisRadu(rada, out);
    return kChybaVolani;
}

}  // namespace trivalo::cli
