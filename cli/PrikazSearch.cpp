// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli search: the main window's search from the command line, one
// request or a batch of them.
#include "BarevnyKod.h"
#include "Chyby.h"
#include "Cli.h"
#include "NajdiKombinaciVRade.h"
#include "PrikazCli.h"
#include "PrikazHledani.h"
#include "Real6.h"
#include "Tabulky.h"
#include "Vystup.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace trivalo::cli {

namespace {

// The same words serve as "type" in the JSON messages and as the prefix on standard error, so
// changing one changes both outputs. The switch has no default, which lets the compiler warn when
// DruhZpravy gains a value; the return after it covers a value outside the enumerators.
std::string_view NazevDruhu(DruhZpravy druh) {
    switch (druh) {
        case DruhZpravy::Chyba: return "error";
        case DruhZpravy::Varovani: return "warning";
        case DruhZpravy::Informace: return "information";
    }
    return "error";
}

// The search command's surroundings on the command line: messages go to
// standard error (or into the JSON), the E12 question gets the answer given,
// the single-decade box is a flag, and progress is not shown.
class OkoliCli final : public OkoliHledani {
public:
    OkoliCli(bool odpovedAno, bool jednaDekada, bool json, std::ostream& err)
        : odpovedAno_(odpovedAno), jednaDekada_(jednaDekada), json_(json), err_(err) {}

    // Never waits for a user. Each message is kept for the JSON whether or not --json was given,
    // and a question with buttons other than OK is answered at once from --answer.
    Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) override {
        zpravy_.push_back(
            {{"type", NazevDruhu(druh)}, {"buttons", tlacitka == Tlacitka::OK ? "ok" : "yes-no"}, {"text", text}});
        // With --json the text goes only into the object. ProTerminal is applied just to the
        // terminal copy; the JSON keeps the text as it came.
        if (!json_) err_ << NazevDruhu(druh) << ": " << ProTerminal(text) << '\n';
        if (tlacitka == Tlacitka::OK) return Odpoved::OK;
        return odpovedAno_ ? Odpoved::Ano : Odpoved::Ne;
    }
    // The search can tick the box itself, so after it jednaDekada_ may be true without
    // --one-decade. Proved reads the state back for "one_decade" once the search is over.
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
    // Starts as an array so that a search without messages gives [] and not null.
    Json zpravy_ = Json::array();
};

constexpr std::string_view kPomlcka = "a TEXT that begins with \"-\" goes after \"--\", as in trivalo-cli search -- -x";
const std::string kChybiText = "TEXT is required (" + std::string(kPomlcka) + ")";

// The initial values are what an omitted option means. Davka relies on this by assigning a fresh
// object before each line, and capture_default_str shows them in the help, so they must be set
// before the options are added.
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

// One resistor of a combination; with its colour codes when asked and it takes part.
Json OdporJson(Rada rada, int index, int dekada, const PopisekOdporu& popisek, bool prouzky) {
    Json json = {{"index", index}, {"decade", dekada}, {"caption", popisek.Text}};
    // A resistor that takes no part has no "bands" key at all, even with --bands; "four" is
    // likewise left out where KodOdporu gives no four-band code.
    if (prouzky && popisek.Pouzit) {
        const BarevnyKod kod = KodOdporu(rada, index, dekada);
        json["bands"] = {{"five", BarvyJson(kod.petProuzku)}};
        if (!kod.ctyriProuzky.empty()) json["bands"]["four"] = BarvyJson(kod.ctyriProuzky);
    }
    return json;
}

// Writes into an object the caller already has, so the main result lands beside "input" and
// "series" while each alternative gets an object of its own with the same keys. k and t must
// describe the same circuit: "deviation" is the text from t, "odchylka" the exact value from k.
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

// Runs one request for both the single command and a batch line. The two search exceptions become
// h.chyba and do not reach the caller; the JSON object is built in either output form, and the
// caller picks the status, the object or the text from the result.
ProvedeneHledani Proved(const VolbyHledani& volby, std::ostream& err) {
    ProvedeneHledani h;
    h.rada = RadaZNazvu(volby.rada).value_or(Rada::E12);  // the parser lets only the five names through
    const PouziteOdpory odpory{!volby.bezR1, !volby.bezR2, !volby.bezR3};
    OkoliCli okoli(volby.odpoved == "yes", volby.jednaDekada, volby.json, err);
    // The search gets a copy, so "input" below is TEXT as given, whatever the call does with its
    // argument.
    std::string OdporText = volby.text;
    try {
        h.v = PrikazHledani(OdporText, odpory, okoli, {h.rada, false});
        // The list needs Zadani and G from the finished search, so it comes second. An exception
        // thrown here leaves Hledano true: the status is then kChybaHledani, yet the object holds
        // both "error" and the main result.
        if (h.v.Hledano && volby.nejlepsich > 0) {
            for (const Kombinace& k : NejlepsiKombinace(h.rada, h.v.Zadani, volby.nejlepsich))
                h.alternativy.push_back({k, PopisKombinaci(h.rada, odpory, k, h.v.G)});
        }
    } catch (const ChybaRozsahu& e) {
        h.chyba = e.what();
    } catch (const ChybaPreteceni& e) {
        h.chyba = e.what();
    }
    // An error outranks the search having run; kZastaveno is left for a search that did not run
    // and raised no error, which is a check stopping it.
    h.kod = !h.chyba.empty() ? kChybaHledani : h.v.Hledano ? kHledano : kZastaveno;

    Json& json = h.json;
    json = {{"input", volby.text}, {"series", Popis(h.rada).nazev}};
    json["messages"] = okoli.Zpravy();
    // A zero VyloucenyIndex means no value was left out and gives null; index 3 in decade 2 gives
    // [3,2]. The key is present either way.
    json["excluded"] = h.v.VyloucenyIndex ? Json::array({h.v.VyloucenyIndex, h.v.VyloucenaDekada}) : Json();
    json["one_decade"] = okoli.StavJedneDekady();
    json["searched"] = h.v.Hledano;
    json["error"] = h.chyba.empty() ? Json() : Json(h.chyba);
    // The resistors, total and deviations exist only once searched, so a reader of the JSON must
    // look at "searched" first. "alternatives" further needs --top.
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

// Hledej calls this only for a search that ran without an error, so the texts and the combination
// in h.v are filled in.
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
        // The heading and the rows must use the same widths: " #" is two characters to match the
        // rank's 2, then three columns of 10 and two of 11.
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

// With --json an error or a stopped search is still one object on `out`. Without it a stopped
// search prints nothing here, since OkoliCli has already sent its messages to `err` during Proved.
// The status is the same in both forms.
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
    // Not marked as required, because --batch runs without it; Search::Spust and Davka each check
    // the count themselves and answer with kChybiText.
    app.add_option("TEXT", volby.text, "the requested resistance, e.g. 123,45 or 1.23e6");
    app.add_flag("--no-r1", volby.bezR1, "R1 takes no part");
    app.add_flag("--no-r2", volby.bezR2, "R2 takes no part");
    app.add_flag("--no-r3", volby.bezR3, "R3 takes no part");
    app.add_flag("--one-decade", volby.jednaDekada, "all three resistors in one decade");
    app.add_option("--answer", volby.odpoved,
                   "the answer to the question whether to leave out a value of the series asked for exactly")
        ->check(CLI::IsMember({"yes", "no"}))
        ->capture_default_str();
    // transform, unlike check, replaces what was typed with the spelling in the list, so "e24"
    // reaches RadaZNazvu as "E24".
    app.add_option("--series", volby.rada, "the series whose values to combine: E6, E12, E24, E48 or E96")
        ->transform(CLI::IsMember(NazvyRad(), CLI::ignore_case))
        ->capture_default_str();
    // The range is checked only on a value that was given, so the default 0 can stand for no list
    // while --top 0 is refused.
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
    // One parser serves all lines. Its options are bound to the fields of `volby`, which therefore
    // has to outlive the parsing and be reset in place.
    CLI::App radek{"one request of a batch", "search"};
    VolbyHledani volby;
    PridejVolbyHledani(radek, volby);
    std::ostringstream zahozeno;  // --json on a line changes nothing; messages are in the object
    int nejhorsi = kHledano;
    std::string text;
    while (std::getline(in, text)) {
        // The parser leaves the field of an option that is not given untouched, so without this
        // reset a --no-r1 on one line would still hold on the next.
        volby = VolbyHledani{};
        int kod = kHledano;
        try {
            // The false says that the line does not begin with the program's name. An empty line
            // parses, then fails the TEXT check below, so it too gets its object and output lines
            // stay paired with input lines.
            radek.parse(text, false);
            if (radek.count("TEXT") == 0) throw CLI::RequiredError(kChybiText);
            // Set after the parse, so that Proved keeps messages off the error stream whatever the
            // line says.
            volby.json = true;
            const ProvedeneHledani h = Proved(volby, zahozeno);
            out << Zapis(h.json, -1) << '\n';
            kod = h.kod;
        } catch (const CLI::ParseError& e) {
            out << Zapis(Json{{"request", text}, {"error", ChybaRadkuDavky(e)}}, -1) << '\n';
            kod = kChybaVolani;
        }
        // Relies on the statuses growing with severity: lines ending in 0, 2 and 1 give 2. Empty
        // input gives kHledano.
        nejhorsi = std::max(nejhorsi, kod);
    }
    out.flush();
    return nejhorsi;
}

class Search final : public PrikazCli {
public:
    Search()
        : PrikazCli("search",
                    "Find the resistors of a series, R1 || R2 + R3, closest to TEXT ohms (from 1 to 5 000 000), as "
                    "the main window's search button does. A TEXT that begins with \"-\" goes after \"--\". Exit "
                    "status: 0 the search ran, 1 a check stopped it, 2 usage error, 3 the command ended in an error; "
                    "with --batch the highest of the requests' statuses.") {}

    int Spust(std::istream& in, std::ostream& out, std::ostream& err) override {
        const bool sTextem = Prikaz().count("TEXT") > 0;
        // Options beside --batch are refused because Davka starts each line from defaults and
        // would ignore them: search --batch --top 5 is a usage error. count() sees only options
        // actually given, so defaults do not trigger this.
        if (volby_.davka && (sTextem || Prikaz().get_options([](const CLI::Option* o) {
                                                    return o->count() > 0 && o->get_name() != "--batch";
                                                })
                                                .size() > 0)) {
            err << "search --batch takes its TEXT and options from each line of standard input, none here\n";
            return kChybaVolani;
        }
        if (volby_.davka) return Davka(in, out);
        if (!sTextem) {
            err << "search: " << kChybiText << '\n';
            return kChybaVolani;
        }
        return Hledej(volby_, out, err);
    }

    std::string_view RadaKNavicArgumentu() const override { return kPomlcka; }

private:
    void PridejVolby(CLI::App& prikaz) override {
        PridejVolbyHledani(prikaz, volby_);
        // Added here and not in PridejVolbyHledani, so the parser of batch lines does not know
        // --batch and a line cannot start another batch.
        prikaz.add_flag("--batch", volby_.davka,
                        "read one request per line from standard input (TEXT and the options above) and print "
                        "one JSON object per line, in order; a line that does not parse gives an object with "
                        "\"request\" and \"error\" and the batch goes on");
        prikaz.footer(
            "JSON keys: input (TEXT as given), series, messages (each with type, buttons, text), excluded "
            "([index, decade] of the value left out, or null), one_decade, searched, error (the text of an error "
            "that ended the command, or null); once searched r1, r2, r3 (index into the series, decade 1-7, "
            "caption, and with --bands the colours of the bands, five and four, each with index and name), "
            "total, deviation (the texts the window shows), odchylka (the exact stored deviation, as a "
            "fraction), and with --top alternatives (each with r1, r2, r3, total, deviation, odchylka).");
    }

    // PridejVolby binds the parser to these fields by reference, so this object must stay in place
    // for as long as the parser is used.
    VolbyHledani volby_;
};

}  // namespace

std::unique_ptr<PrikazCli> PrikazSearch() { return std::make_unique<Search>(); }

}  // namespace trivalo::cli
