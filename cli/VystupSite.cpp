// SPDX-License-Identifier: GPL-3.0-or-later
#include "VystupSite.h"

#include "Dekodovani.h"
#include "ProuzkyHodnoty.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace trivalo::cli {

std::string ZapisJson(const JsonSite& json, int odsazeni) {
    return json.dump(odsazeni, ' ', false, JsonSite::error_handler_t::replace);
}

JsonSite TvarJson(const Sit& sit, const SadaHodnot& sada) {
    const auto zapis = [&](const auto& sam, const UzelSite& uzel) -> JsonSite {
        if (uzel.spojeni == 0) return DesetinnyZapis(sada.hodnoty.at(sit.clen[static_cast<std::size_t>(uzel.clen)]));
        JsonSite clenove = JsonSite::array();
        for (const UzelSite& dite : uzel.deti) clenove.push_back(sam(sam, dite));
        return JsonSite{{uzel.spojeni == '+' ? "series" : "parallel", std::move(clenove)}};
    };
    return zapis(zapis, StromTvaru(sit.tvar));
}

mpq_class RelativniOdchylka(const NalezenaSit& n, const mpq_class& g) {
    mpq_class r = n.odchylka / g;
    r.canonicalize();
    return r;
}

JsonSite ProuzkyJson(const std::optional<ProuzkyHodnoty>& p) {
    if (!p) return nullptr;
    JsonSite barvy = JsonSite::array();
    for (const int b : p->barvy) barvy.push_back({{"index", b}, {"name", NazvyBarev[static_cast<std::size_t>(b)]}});
    return JsonSite{{p->triCislice ? "five" : "four", std::move(barvy)}};
}

JsonSite SitJson(const NalezenaSit& n, const SadaHodnot& sada, const mpq_class& g, std::optional<RadaE> rada,
                 bool prouzky) {
    JsonSite hodnoty = JsonSite::array();
    JsonSite prouzkyJson = JsonSite::array();
    for (int k = 0; k < n.Pocet(); ++k) {
        const Hodnota& h = sada.hodnoty.at(n.sit.clen[static_cast<std::size_t>(k)]);
        hodnoty.push_back(DesetinnyZapis(h));
        prouzkyJson.push_back(ProuzkyJson(ProuzkyOdporu(h, rada)));
    }
    JsonSite json = {
        {"formula", Vzorec(n.sit, sada)},
        {"resistors", n.Pocet()},
        {"shape", TvarJson(n.sit, sada)},
        {"values", std::move(hodnoty)},
        {"total", ZlomekText(n.celek)},
        {"deviation", ZlomekText(n.odchylka)},
        {"total_decimal", PriblizneCislo(n.celek)},
        {"deviation_ppm", PriblizneCislo(RelativniOdchylka(n, g) * 1'000'000)},
    };
    if (prouzky) json["bands"] = std::move(prouzkyJson);
    return json;
}

TextySite TextySiteZ(const NalezenaSit& n, const SadaHodnot& sada, const mpq_class& g, bool ascii) {
    const mpq_class r = RelativniOdchylka(n, g);
    return {Vzorec(n.sit, sada, ascii), TextCelku(n.celek, ascii ? "ohm" : "\u03A9"),
            ZaokrouhliSeZnamenkem(r * 100, 4) + " %", ZaokrouhliSeZnamenkem(r * 1'000'000, 3) + " ppm"};
}

std::vector<std::string> ProuzkyText(const Sit& sit, const SadaHodnot& sada, std::optional<RadaE> rada) {
    std::vector<std::string> radky;
    std::vector<std::uint16_t> videne;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const std::uint16_t clen = sit.clen[static_cast<std::size_t>(k)];
        if (std::find(videne.begin(), videne.end(), clen) != videne.end()) continue;
        videne.push_back(clen);
        const Hodnota& h = sada.hodnoty.at(clen);
        std::string radek = KodHodnoty(h);
        radek.append(":");
        const auto p = ProuzkyOdporu(h, rada);
        if (!p) radek.append(" no colour code");
        if (p)
            for (const int b : p->barvy) radek.append(" ").append(NazvyBarev[static_cast<std::size_t>(b)]);
        radky.push_back(std::move(radek));
    }
    return radky;
}

std::size_t SirkaTextu(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

int Davka(std::istream& in, std::ostream& out, const std::function<int(const std::string&, JsonSite&)>& zpracuj) {
    int nejhorsi = 0;
    std::string radek;
    while (std::getline(in, radek)) {
        if (!radek.empty() && radek.back() == '\r') radek.pop_back();
        JsonSite json = JsonSite::object();
        nejhorsi = std::max(nejhorsi, zpracuj(radek, json));
        out << ZapisJson(json, -1) << '\n';
    }
    out.flush();
    return nejhorsi;
}

}  // namespace trivalo::cli
