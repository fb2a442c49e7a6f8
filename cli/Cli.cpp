// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cli.h"

#include "BarevnyKod.h"
#include "Chyby.h"
#include "Dekodovani.h"
#include "PrikazHledani.h"
#include "PrikazSit.h"
#include "Tabulky.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <sstream>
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
// Indented by two, or with odsazeni -1 on one line.
std::string Zapis(const Json& json, int odsazeni = 2) {
    return json.dump(odsazeni, ' ', false, Json::error_handler_t::replace);
}

// The names of the series, "E6" ... "E96", for the options that take one.
std::vector<std::string> NazvyRad() {
    std::vector<std::string> nazvy;
    for (const PopisRady& p : VsechnyRady()) nazvy.emplace_back(p.nazev);
    return nazvy;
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
        zpravy_.push_back(
            {{"type", NazevDruhu(druh)}, {"buttons", tlacitka == Tlacitka::OK ? "ok" : "yes-no"}, {"text", text}});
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

constexpr std::string_view kPomlcka = "a TEXT that begins with \"-\" goes after \"--\", as in trivalo-cli search -- -x";
const std::string kChybiText = "TEXT is required (" + std::string(kPomlcka) + ")";

struct VolbyHledani {
    std::string text;
    bool bezR1 = false, bezR2 = false, bezR3 = false;
    bool jednaDekada = false;
    std::string odpoved = "yes";
    std::string rada = "E12";
    int nejlepsich = 0;  // --top: 0 for none
    bool prouzky = false;
    bool json = false;
    bool davka = false;
};

// Characters of a UTF-8 text, for aligning columns that hold "∞".
std::size_t Sirka(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string Zarovnej(std::string_view text, std::size_t sirka) {
    const std::size_t mame = Sirka(text);
    return std::string(mame < sirka ? sirka - mame : 0, ' ').append(text);
}

Json BarvyJson(const std::vector<int>& barvy) {
    Json json = Json::array();
    for (const int b : barvy) json.push_back({{"index", b}, {"name", NazvyBarev[static_cast<std::size_t>(b)]}});
    return json;
}

std::string BarvyText(const std::vector<int>& barvy) {
    std::string text;
    for (const int b : barvy) text.append(text.empty() ? "" : " ").append(NazvyBarev[static_cast<std::size_t>(b)]);
    return text;
}

// One resistor of a combination; with its colour codes when asked and it takes part.
Json OdporJson(Rada rada, int index, int dekada, const PopisekOdporu& popisek, bool prouzky) {
    Json json = {{"index", index}, {"decade", dekada}, {"caption", popisek.Text}};
    if (prouzky && popisek.Pouzit) {
        const BarevnyKod kod = KodOdporu(rada, index, dekada);
        json["bands"] = {{"five", BarvyJson(kod.petProuzku)}};
        if (!kod.ctyriProuzky.empty()) json["bands"]["four"] = BarvyJson(kod.ctyriProuzky);
    }
    return json;
}

void KombinaceDoJson(Json& json, Rada rada, const Kombinace& k, const TextyKombinace& t, bool prouzky) {
    json["r1"] = OdporJson(rada, k.IndexR1, k.DekadaR1, t.R1, prouzky);
    json["r2"] = OdporJson(rada, k.IndexR2, k.DekadaR2, t.R2, prouzky);
    json["r3"] = OdporJson(rada, k.IndexR3, k.DekadaR3, t.R3, prouzky);
    json["total"] = t.Celkem;
    json["deviation"] = t.Odchylka;
    json["odchylka"] = PresnyRozvoj(k.Odchylka);
}

struct Alternativa {
    Kombinace kombinace;
    TextyKombinace texty;
};

// A search as the command line runs it: what it printed as JSON, and what
// the text form needs.
struct ProvedeneHledani {
    int kod = kHledano;
    std::string chyba;
    Rada rada = Rada::E12;
    VysledekHledani v;
    std::vector<Alternativa> alternativy;
    Json json;
};

ProvedeneHledani Proved(const VolbyHledani& volby, std::ostream& err) {
    ProvedeneHledani h;
    h.rada = RadaZNazvu(volby.rada).value_or(Rada::E12);  // the parser lets only the five names through
    const PouziteOdpory odpory{!volby.bezR1, !volby.bezR2, !volby.bezR3};
    OkoliCli okoli(volby.odpoved == "yes", volby.jednaDekada, volby.json, err);
    std::string OdporText = volby.text;
    try {
        h.v = PrikazHledani(OdporText, odpory, okoli, {h.rada, false});
        if (h.v.Hledano && volby.nejlepsich > 0) {
            for (const Kombinace& k : NejlepsiKombinace(h.rada, h.v.Zadani, volby.nejlepsich))
                h.alternativy.push_back({k, PopisKombinaci(h.rada, odpory, k, h.v.G)});
        }
    } catch (const ChybaRozsahu& e) {
        h.chyba = e.what();
    } catch (const ChybaPreteceni& e) {
        h.chyba = e.what();
    }
    h.kod = !h.chyba.empty() ? kChybaHledani : h.v.Hledano ? kHledano : kZastaveno;

    Json& json = h.json;
    json = {{"input", volby.text}, {"series", Popis(h.rada).nazev}};
    json["messages"] = okoli.Zpravy();
    json["excluded"] = h.v.VyloucenyIndex ? Json::array({h.v.VyloucenyIndex, h.v.VyloucenaDekada}) : Json();
    json["one_decade"] = okoli.StavJedneDekady();
    json["searched"] = h.v.Hledano;
    json["error"] = h.chyba.empty() ? Json() : Json(h.chyba);
    if (h.v.Hledano) {
        KombinaceDoJson(json, h.rada, h.v.Nalezena, h.v, volby.prouzky);
        if (volby.nejlepsich > 0) {
            json["alternatives"] = Json::array();
            for (const Alternativa& a : h.alternativy) {
                Json alternativa = Json::object();
                KombinaceDoJson(alternativa, h.rada, a.kombinace, a.texty, volby.prouzky);
                json["alternatives"].push_back(std::move(alternativa));
            }
        }
    }
    return h;
}

void VypisProuzky(std::ostream& out, Rada rada, std::string_view nazev, int index, int dekada,
                  const PopisekOdporu& popisek) {
    if (!popisek.Pouzit) return;
    const BarevnyKod kod = KodOdporu(rada, index, dekada);
    out << nazev << " bands: " << BarvyText(kod.petProuzku) << '\n';
    if (!kod.ctyriProuzky.empty()) out << nazev << " four bands: " << BarvyText(kod.ctyriProuzky) << '\n';
}

void VypisText(const ProvedeneHledani& h, const VolbyHledani& volby, std::ostream& out) {
    const VysledekHledani& v = h.v;
    out << "R1: " << v.R1.Text << '\n'
        << "R2: " << v.R2.Text << '\n'
        << "R3: " << v.R3.Text << '\n'
        << "total: " << v.Celkem << '\n'
        << "deviation: " << v.Odchylka << '\n';
    if (volby.prouzky) {
        const Kombinace& k = v.Nalezena;
        VypisProuzky(out, h.rada, "R1", k.IndexR1, k.DekadaR1, v.R1);
        VypisProuzky(out, h.rada, "R2", k.IndexR2, k.DekadaR2, v.R2);
        VypisProuzky(out, h.rada, "R3", k.IndexR3, k.DekadaR3, v.R3);
    }
    if (volby.nejlepsich > 0) {
        out << " #" << Zarovnej("R1", 10) << Zarovnej("R2", 10) << Zarovnej("R3", 10) << Zarovnej("total", 11)
            << Zarovnej("deviation", 11) << '\n';
        int poradi = 0;
        for (const Alternativa& a : h.alternativy) {
            const TextyKombinace& t = a.texty;
            out << Zarovnej(std::to_string(++poradi), 2) << Zarovnej(t.R1.Text, 10) << Zarovnej(t.R2.Text, 10)
                << Zarovnej(t.R3.Text, 10) << Zarovnej(t.Celkem, 11) << Zarovnej(t.Odchylka, 11) << '\n';
        }
    }
}

int Hledej(const VolbyHledani& volby, std::ostream& out, std::ostream& err) {
    const ProvedeneHledani h = Proved(volby, err);
    if (volby.json)
        out << Zapis(h.json) << '\n';
    else if (!h.chyba.empty())
        err << "error: " << h.chyba << '\n';
    else if (h.v.Hledano)
        VypisText(h, volby, out);
    return h.kod;
}

// The options of a search, on the command line and on each line of a batch.
void PridejVolbyHledani(CLI::App& app, VolbyHledani& volby) {
    app.add_option("TEXT", volby.text, "the requested resistance, e.g. 123,45 or 1.23e6");
    app.add_flag("--no-r1", volby.bezR1, "R1 takes no part");
    app.add_flag("--no-r2", volby.bezR2, "R2 takes no part");
    app.add_flag("--no-r3", volby.bezR3, "R3 takes no part");
    app.add_flag("--one-decade", volby.jednaDekada, "all three resistors in one decade");
    app.add_option("--answer", volby.odpoved,
                   "the answer to the question whether to leave out a value of the series asked for exactly")
        ->check(CLI::IsMember({"yes", "no"}))
        ->capture_default_str();
    app.add_option("--series", volby.rada, "the series whose values to combine: E6, E12, E24, E48 or E96")
        ->transform(CLI::IsMember(NazvyRad(), CLI::ignore_case))
        ->capture_default_str();
    app.add_option("--top", volby.nejlepsich,
                   "also list the N best distinct circuits (1 to 50), by deviation and then search order; "
                   "the first is the result")
        ->check(CLI::Range(1, 50));
    app.add_flag("--bands", volby.prouzky,
                 "the colour code of every resistor that takes part: five bands as the decoder reads them, "
                 "and four bands for E6 to E24 values");
    app.add_flag("--json", volby.json, "print one JSON object");
}

// One search per line of `in`, each printed as the JSON object of
// `search LINE --json`, one per line; a line that does not parse gives an
// object with its error and the batch goes on. The status is the highest of
// the lines' statuses.
int Davka(std::istream& in, std::ostream& out) {
    CLI::App radek{"one request of a batch", "search"};
    VolbyHledani volby;
    PridejVolbyHledani(radek, volby);
    std::ostringstream zahozeno;  // --json on a line changes nothing; messages are in the object
    int nejhorsi = kHledano;
    std::string text;
    while (std::getline(in, text)) {
        volby = VolbyHledani{};
        int kod = kHledano;
        try {
            radek.parse(text, false);
            if (radek.count("TEXT") == 0) throw CLI::RequiredError(kChybiText);
            volby.json = true;
            const ProvedeneHledani h = Proved(volby, zahozeno);
            out << Zapis(h.json, -1) << '\n';
            kod = h.kod;
        } catch (const CLI::ParseError& e) {
            out << Zapis(Json{{"request", text}, {"error", e.what()}}, -1) << '\n';
            kod = kChybaVolani;
        }
        nejhorsi = std::max(nejhorsi, kod);
    }
    out.flush();
    return nejhorsi;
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
    {"fialova", 7},
    {"purple", 7},
    {"gray", 8},
}};

std::optional<int> BarvaZeJmena(std::string_view jmeno) {
    const std::string klic = BezDiakritiky(jmeno);
    for (int i = 0; i < kPocetBarev; ++i) {
        if (klic == BezDiakritiky(NazvyBarev[i]) || klic == kAnglickeNazvy[i] || klic == std::to_string(i)) return i;
    }
    for (const auto& [nazev, index] : kDalsiNazvy)
        if (klic == nazev) return index;
    return std::nullopt;
}

std::string PrijimaneBarvy() {
    std::string seznam;
    for (int i = 0; i < kPocetBarev; ++i) {
        seznam += "\n  " + std::to_string(i) + ": " + std::string(NazvyBarev[i]) + " (" + BezDiakritiky(NazvyBarev[i]) +
                  ", " + std::string(kAnglickeNazvy[i]) + ")";
    }
    return seznam;
}

int Dekoduj(const std::vector<std::string>& jmena, bool json, std::ostream& out, std::ostream& err) {
    std::vector<int> barvy;
    for (const std::string& jmeno : jmena) {
        const auto barva = BarvaZeJmena(jmeno);
        if (!barva) {
            err << "unknown colour '" << jmeno << "'; accepted colours, by name or index:" << PrijimaneBarvy() << '\n';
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
    return kHotovo;
}

// ----- series ---------------------------------------------------------------

int VypisRadu(const std::string& nazev, std::ostream& out) {
    const auto rada = RadaZNazvu(nazev);
    if (!rada) return kChybaVolani;  // the parser lets only the five names through
    const std::vector<std::string> texty = TextyRady(*rada);
    constexpr std::size_t kSloupcu = 6;
    for (std::size_t i = 0; i < texty.size(); ++i) out << texty[i] << (i % kSloupcu == kSloupcu - 1 ? "\n" : "  ");
    return kHotovo;
}

}  // namespace

int SpustCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Trivalo: resistor combinations from the series E6 to E96, colour-band decoding and the "
        "preferred-value series.",
        "trivalo-cli"};
    app.set_version_flag("--version", TRIVALO_VERZE);
    app.require_subcommand(1);

    VolbyHledani hledani;
    CLI::App* search = app.add_subcommand(
        "search",
        "Find the resistors of a series, R1 || R2 + R3, closest to TEXT ohms (from 1 to 5 000 000), as the "
        "main window's search button does. A TEXT that begins with \"-\" goes after \"--\". Exit status: 0 the "
        "search ran, 1 a check stopped it, 2 usage error, 3 the command ended in an error; with --batch the "
        "highest of the requests' statuses.");
    PridejVolbyHledani(*search, hledani);
    search->add_flag("--batch", hledani.davka,
                     "read one request per line from standard input (TEXT and the options above) and print "
                     "one JSON object per line, in order; a line that does not parse gives an object with "
                     "\"request\" and \"error\" and the batch goes on");
    search->footer(
        "JSON keys: input (TEXT as given), series, messages (each with type, buttons, text), excluded "
        "([index, decade] of the value left out, or null), one_decade, searched, error (the text of an error "
        "that ended the command, or null); once searched r1, r2, r3 (index into the series, decade 1-7, "
        "caption, and with --bands the colours of the bands, five and four, each with index and name), "
        "total, deviation (the texts the window shows), odchylka (the exact stored deviation, as a "
        "fraction), and with --top alternatives (each with r1, r2, r3, total, deviation, odchylka).");

    std::vector<std::string> barvy;
    bool dekodovaniJson = false;
    CLI::App* decode =
        app.add_subcommand("decode",
                           "Drop the colours on bands 1 to 5 of a five-band resistor, in order, and print the value, "
                           "tolerance and status texts. A colour is its Czech name (with or without diacritics), "
                           "its English name, or its index 0-11.");
    decode->add_option("COLOURS", barvy, "four or five colours")->required()->expected(4, 5);
    decode->add_flag("--json", dekodovaniJson, "print every drop as JSON");

    std::string rada;
    CLI::App* series = app.add_subcommand("series", "Print a preferred-value series as the main window shows it.");
    series->add_option("SERIES", rada, "E6, E12, E24, E48 or E96")
        ->required()
        ->check(CLI::IsMember(NazvyRad(), CLI::ignore_case));

    PrikazSit network(app);

    // A first word that names no command: say which, and what the commands are.
    constexpr std::string_view kPrikazy = "the commands are search, decode, series and network (trivalo-cli --help)";
    if (argc > 1 && argv[1][0] != '-') {
        const std::string_view slovo = argv[1];
        if (slovo != "search" && slovo != "decode" && slovo != "series" && slovo != "network") {
            err << "unknown command '" << slovo << "': " << kPrikazy << '\n';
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
        if (app.get_subcommands().empty() && dynamic_cast<const CLI::RequiredError*>(&e)) {
            err << "a command is required: " << kPrikazy << '\n';
        } else if (std::string_view(argv[1]) == "search" && dynamic_cast<const CLI::ExtrasError*>(&e)) {
            err << e.what() << " (" << kPomlcka << ")\n";
        } else {
            app.exit(e, out, err);
        }
        return kChybaVolani;
    }

    if (search->parsed()) {
        const bool sTextem = search->count("TEXT") > 0;
        if (hledani.davka && (sTextem || search->get_options([](const CLI::Option* o) {
                                                   return o->count() > 0 && o->get_name() != "--batch";
                                               }).size() > 0)) {
            err << "search --batch takes its TEXT and options from each line of standard input, none here\n";
            return kChybaVolani;
        }
        if (hledani.davka) return Davka(in, out);
        if (!sTextem) {
            err << "search: " << kChybiText << '\n';
            return kChybaVolani;
        }
        return Hledej(hledani, out, err);
    }
    if (decode->parsed()) return Dekoduj(barvy, dekodovaniJson, out, err);
    if (series->parsed()) return VypisRadu(rada, out);
    if (network.Zvolen()) return network.Spust(in, out, err);
    return kChybaVolani;
}

}  // namespace trivalo::cli
