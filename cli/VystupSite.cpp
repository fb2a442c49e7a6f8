// SPDX-License-Identifier: GPL-3.0-or-later
#include "VystupSite.h"

#include "Dekodovani.h"
#include "ProuzkyHodnoty.h"
#include "RelativniOdchylka.h"
#include "TextVeliciny.h"
#include "Zaokrouhleni.h"
#include "ZlomekText.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

namespace trivalo::cli {

// Shows resistor networks as JSON and as table texts, and provides the common ending of a single
// request and the loop of a batch. A network stores indices into a SadaHodnot, so the set it was
// found in must be passed along with it to look up its values. SitJson and VetevJson assemble
// their objects from TvarJson and HodnotyAProuzky; DokonciObvod prints one finished result, while
// Davka prints one object for each input line.
Json TvarJson(const Sit& sit, const SadaHodnot& sada) {
    // A lambda cannot call itself by name, so it receives itself as `sam`. For 1k in series with
    // 2k2 and 4k7 in parallel, the result is {"series": ["1000", {"parallel": ["2200", "4700"]}]}.
    const auto zapis = [&](const auto& sam, const UzelSite& uzel) -> Json {
        if (uzel.spojeni == 0) return DesetinnyZapis(sada.hodnoty.at(sit.clen[static_cast<std::size_t>(uzel.clen)]));
        Json clenove = Json::array();
        for (const UzelSite& dite : uzel.deti) clenove.push_back(sam(sam, dite));
        return Json{{uzel.spojeni == '+' ? "series" : "parallel", std::move(clenove)}};
    };
    return zapis(zapis, StromTvaru(sit.tvar));
}

Json ProuzkyJson(const std::optional<ProuzkyHodnoty>& p) {
    // A value without a colour code becomes null instead of being left out, so "bands" keeps the
    // same length and positions as "values".
    if (!p) return nullptr;
    return Json{{p->triCislice ? "five" : "four", BarvyJson(p->barvy)}};
}

namespace {

// A network's values in the formula's order (ohms, exact decimal strings) and
// their colour codes.
std::pair<Json, Json> HodnotyAProuzky(const Sit& sit, const SadaHodnot& sada, std::optional<Rada> rada) {
    Json hodnoty = Json::array();
    Json prouzky = Json::array();
    // Fills both arrays in one pass, so entry k of each describes the same resistor.
    for (int k = 0; k < sit.Pocet(); ++k) {
        const Hodnota& h = sada.hodnoty.at(sit.clen[static_cast<std::size_t>(k)]);
        hodnoty.push_back(DesetinnyZapis(h));
        prouzky.push_back(ProuzkyJson(ProuzkyOdporu(h, rada)));
    }
    return {std::move(hodnoty), std::move(prouzky)};
}

}  // namespace

Json VetevJson(const Sit& sit, const SadaHodnot& sada, const mpq_class& celek, std::optional<Rada> rada, bool prouzky) {
    auto [hodnoty, prouzkyJson] = HodnotyAProuzky(sit, sada, rada);
    Json json = {
        {"formula", Vzorec(sit, sada)}, {"resistors", sit.Pocet()},   {"shape", TvarJson(sit, sada)},
        {"values", std::move(hodnoty)}, {"total", ZlomekText(celek)}, {"total_decimal", PriblizneCislo(celek)},
    };
    if (prouzky) json["bands"] = std::move(prouzkyJson);
    return json;
}

Json SitJson(const NalezenaSit& n, const SadaHodnot& sada, const mpq_class& g, std::optional<Rada> rada, bool prouzky) {
    auto [hodnoty, prouzkyJson] = HodnotyAProuzky(n.sit, sada, rada);
    Json json = {
        {"formula", Vzorec(n.sit, sada)},
        {"resistors", n.Pocet()},
        {"shape", TvarJson(n.sit, sada)},
        {"values", std::move(hodnoty)},
        {"total", ZlomekText(n.celek)},
        {"deviation", ZlomekText(n.odchylka)},
        {"total_decimal", PriblizneCislo(n.celek)},
        {"deviation_ppm", PriblizneCislo(RelativniOdchylka(n.odchylka, g) * 1'000'000)},
    };
    // The codes are worked out in either case, but the key appears only on request, so its absence
    // means that bands were not asked for.
    if (prouzky) json["bands"] = std::move(prouzkyJson);
    return json;
}

TextySite TextySiteZ(const NalezenaSit& n, const SadaHodnot& sada, const mpq_class& g, bool ascii) {
    // The percentage and the ppm text come from the same exact ratio, so rounding one does not
    // affect the other.
    const mpq_class r = RelativniOdchylka(n.odchylka, g);
    return {Vzorec(n.sit, sada, ascii), TextCelku(n.celek, ascii ? "ohm" : "\u03A9"), TextProcent(r, '.'),
            TextPpm(r, '.')};
}

std::vector<std::string> ProuzkyText(const Sit& sit, const SadaHodnot& sada, std::optional<Rada> rada) {
    std::vector<std::string> radky;
    std::vector<std::uint16_t> videne;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const std::uint16_t clen = sit.clen[static_cast<std::size_t>(k)];
        // Repeats are recognised by their index in the set: a network of 4k7, 4k7 and 1k gives two
        // lines, in the order of first use.
        if (std::find(videne.begin(), videne.end(), clen) != videne.end()) continue;
        videne.push_back(clen);
        const Hodnota& h = sada.hodnoty.at(clen);
        std::string radek = KodHodnoty(h);
        radek.append(":");
        const auto p = ProuzkyOdporu(h, rada);
        radek.append(" ").append(p ? BarvyText(p->barvy) : "no colour code");
        radky.push_back(std::move(radek));
    }
    return radky;
}

// Needs a result of Vyber, because the count is read through h.hledani, which must hold a search.
// The limits are those actually used, defaults included.
void HodnotyJson(Json& json, const VolbyHodnot& volby, const VybraneHodnoty& h) {
    if (h.rada)
        json["series"] = Popis(*h.rada).nazev;
    else
        json["stock"] = volby.zasoba;
    json["min"] = DesetinnyZapis(h.od);
    json["max"] = DesetinnyZapis(h.po);
    json["excluded"] = Json::array();
    for (const Hodnota& x : h.vyjmute) json["excluded"].push_back(DesetinnyZapis(x));
    json["value_count"] = h.hledani->Sada().Pocet();
}

int DokonciObvod(std::string_view prikaz, bool json, const Json& objekt, const std::vector<std::string>& varovani,
                 const std::string& chyba, int kod, std::ostream& out, std::ostream& err,
                 const std::function<void()>& text) {
    // With JSON neither the warnings nor the error is printed separately, so the caller has to put
    // into `objekt` whatever the reader should learn.
    if (json) {
        out << Zapis(objekt) << '\n';
        return kod;
    }
    for (const std::string& v : varovani) err << "warning: " << v << '\n';
    // An error takes the place of the table: `text` is not called, while the warnings have already
    // been written.
    if (!chyba.empty()) {
        err << prikaz << ": " << chyba << '\n';
        return kod;
    }
    text();
    return kod;
}

// `zpracuj` has to turn a bad line into JSON and a status itself, since an exception would end the
// batch. Statuses 0, 4 and 1 give 4; empty input prints nothing and gives 0.
int Davka(std::istream& in, std::ostream& out, const std::function<int(const std::string&, Json&)>& zpracuj) {
    int nejhorsi = 0;
    std::string radek;
    while (std::getline(in, radek)) {
        // getline removes only the line feed, so a file with Windows line ends would otherwise
        // pass a carriage return into the request. Blank lines are handed on too, which keeps
        // output lines matched to input lines.
        if (!radek.empty() && radek.back() == '\r') radek.pop_back();
        Json json = Json::object();
        nejhorsi = std::max(nejhorsi, zpracuj(radek, json));
        out << Zapis(json, -1) << '\n';
    }
    out.flush();
    return nejhorsi;
}

}  // namespace trivalo::cli
