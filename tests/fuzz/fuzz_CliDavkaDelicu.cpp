// SPDX-License-Identifier: GPL-3.0-or-later
// divider --batch on any standard input (DavkaCli.h): each line gives one
// JSON object with the line read, either a line that did not parse, a
// request that ended in an error, or the dividers found; those are checked
// against each other exactly: each leg is a network of the values asked for
// whose total is its shape's value, the divider's total and count are its
// legs', its ratio the bottom leg over the total, its deviation the ratio
// less the target, its total within the bounds; the list is in the
// ranking's order and starts with a divider no worse than the best of one
// resistor a leg; with voltages, the output voltage, the current and the
// powers are those of the legs. With --within, the list holds the dividers
// whose range lies within the band, in its own order (DavkaObvodu.h).
//
// Input: the lines, with "@0" to "@5" for the stock files of DavkaObvodu.h,
// which also says which inputs are not run.
#include "Cli.h"
#include "DavkaCli.h"
#include "DavkaObvodu.h"
#include "Pomoc.h"

#include <string>
#include <string_view>

namespace f = trivalo::fuzz;
using f::Nalez;
using Json = nlohmann::json;

namespace {

struct Pozadavek {
    f::OkruhHodnot okruh;
    mpq_class cil, celkemOd, celkemDo;
    int veVetvi = 0;
    std::string rezim;
    mpq_class vstup, reference;
};

// A fraction that the object gives when `je`, and null otherwise.
mpq_class ZlomekNeboNull(const Json& hodnota, bool je, const std::string& odpoved) {
    if (!je) {
        if (!hodnota.is_null()) Nalez("a voltage that the mode does not use: " + odpoved);
        return 0;
    }
    return f::CtiZlomek(hodnota, odpoved);
}

// One divider: its legs, totals, ratio, deviation and, with voltages, what it
// gives. Returns |deviation| and the count of its resistors.
std::pair<mpq_class, int> ZkontrolujDelic(const Json& d, const Pozadavek& p, const std::string& odpoved) {
    if (!d.is_object() || !d["resistors"].is_number_integer() || !d["ratio_decimal"].is_number() ||
        !d["deviation_ppm"].is_number() || !d["total_decimal"].is_number())
        Nalez("a divider without its keys: " + odpoved);
    const mpq_class horni = f::ZkontrolujSit(d["top"], p.okruh, p.veVetvi, odpoved);
    const mpq_class dolni = f::ZkontrolujSit(d["bottom"], p.okruh, p.veVetvi, odpoved);
    const int pocet = d["resistors"].get<int>();
    if (pocet != d["top"]["resistors"].get<int>() + d["bottom"]["resistors"].get<int>())
        Nalez("a divider's count that is not its legs': " + odpoved);
    const mpq_class celkem = horni + dolni;
    if (f::CtiZlomek(d["total"], odpoved) != celkem) Nalez("a total that is not the legs' sum: " + odpoved);
    if (celkem < p.celkemOd || celkem > p.celkemDo) Nalez("a total outside the bounds: " + odpoved);
    const mpq_class pomer = dolni / celkem;
    if (f::CtiZlomek(d["ratio"], odpoved) != pomer) Nalez("a ratio that is not bottom / total: " + odpoved);
    const mpq_class odchylka = pomer - p.cil;
    if (f::CtiZlomek(d["deviation"], odpoved) != odchylka) Nalez("a deviation that is not ratio - target: " + odpoved);

    if (p.rezim == "ratio") {
        for (const char* klic : {"vout", "current", "power_top", "power_bottom"})
            if (d.contains(klic)) Nalez(std::string("a ratio's divider with ") + klic + ": " + odpoved);
    } else {
        const bool naVstupu = p.rezim == "divider";
        const mpq_class vystup = naVstupu ? mpq_class(p.vstup * pomer) : mpq_class(p.reference / pomer);
        const mpq_class proud = naVstupu ? mpq_class(p.vstup / celkem) : mpq_class(p.reference / dolni);
        const std::pair<const char*, mpq_class> ocekavane[] = {
            {"vout", vystup},
            {"current", proud},
            {"power_top", proud * proud * horni},
            {"power_bottom", proud * proud * dolni},
        };
        for (const auto& [klic, hodnota] : ocekavane) {
            if (f::CtiZlomek(d[klic], odpoved) != hodnota) Nalez(std::string("a wrong ") + klic + ": " + odpoved);
            if (!d[std::string(klic) + "_decimal"].is_number())
                Nalez(std::string("no ") + klic + "_decimal: " + odpoved);
        }
    }
    return {abs(odchylka), pocet};
}

int StavDelice(const Json& objekt, std::string_view radek, const std::string& odpoved) {
    namespace c = trivalo::cli;
    // An error with values left: no divider within the bounds, or a usage error.
    const auto stavChyby = [](const std::string& chyba) {
        return chyba.starts_with("no divider") ? c::kDelicMimoMezi : c::kChybaVolani;
    };
    if (const auto stav = f::StavBezObvodu(objekt, radek, odpoved, stavChyby)) return *stav;

    Pozadavek p{f::CtiOkruh(objekt, odpoved),
                f::CtiZlomek(objekt["ratio_target"], odpoved),
                f::CtiZlomek(objekt["total_min"], odpoved),
                f::CtiZlomek(objekt["total_max"], odpoved),
                objekt["leg_resistors"].get<int>(),
                objekt["mode"].get<std::string>(),
                0,
                0};
    if (p.cil <= 0 || p.cil >= 1) Nalez("a target ratio not between 0 and 1: " + odpoved);
    if (p.veVetvi < 1 || p.veVetvi > 2) Nalez("leg_resistors not 1 or 2: " + odpoved);
    if (p.rezim != "ratio" && p.rezim != "divider" && p.rezim != "feedback") Nalez("an unknown mode: " + odpoved);
    p.vstup = ZlomekNeboNull(objekt["vin"], p.rezim == "divider", odpoved);
    p.reference = ZlomekNeboNull(objekt["vref"], p.rezim == "feedback", odpoved);
    const mpq_class vystup = ZlomekNeboNull(objekt["vout"], p.rezim != "ratio", odpoved);
    if (p.rezim == "divider" && vystup / p.vstup != p.cil) Nalez("a target that is not vout / vin: " + odpoved);
    if (p.rezim == "feedback" && p.reference / vystup != p.cil) Nalez("a target that is not vref / vout: " + odpoved);

    const auto nejlepsich = objekt["top"].get<std::size_t>();
    const Json& nejlepsi = objekt["best"];
    if (!nejlepsi.is_array() || nejlepsi.empty() || nejlepsi.size() > nejlepsich)
        Nalez("a list of the best that is not 1 to top dividers: " + odpoved);

    // With --within: the dividers whose range of what they set lies within
    // the band, in that list's own order, and no best of one a leg.
    for (const Json& d : nejlepsi) ZkontrolujDelic(d, p, odpoved);
    const bool pomerem = p.rezim == "ratio";
    if (f::ZkontrolujVMezich(
            objekt, pomerem ? p.cil : vystup,
            [&](const Json& d) { return f::CtiZlomek(d[pomerem ? "ratio" : "vout"], odpoved); }, odpoved)) {
        if (!objekt["best_one_per_leg"].is_null()) Nalez("a best of one a leg with --within: " + odpoved);
        return c::kDelicNalezen;
    }

    // The list in the ranking's order: |deviation|, then fewer resistors.
    std::pair<mpq_class, int> predchozi;
    for (std::size_t i = 0; i < nejlepsi.size(); ++i) {
        const auto dalsi = ZkontrolujDelic(nejlepsi[i], p, odpoved);
        if (i > 0 &&
            (dalsi.first < predchozi.first || (dalsi.first == predchozi.first && dalsi.second < predchozi.second)))
            Nalez("the list is not in the ranking's order at " + std::to_string(i + 1) + ": " + odpoved);
        predchozi = dalsi;
    }

    // The best of one resistor a leg: no better than the first of the list,
    // and the first itself when that has one a leg.
    const Json& jeden = objekt["best_one_per_leg"];
    const auto prvni = ZkontrolujDelic(nejlepsi[0], p, odpoved);
    if (jeden.is_null()) {
        if (prvni.second == 2) Nalez("no best of one a leg, while the first has one a leg: " + odpoved);
    } else {
        const auto d = ZkontrolujDelic(jeden, p, odpoved);
        if (d.second != 2) Nalez("the best of one a leg has " + std::to_string(d.second) + " resistors: " + odpoved);
        if (d.first < prvni.first) Nalez("the best of one a leg is better than the first of the list: " + odpoved);
        if (prvni.second == 2 && jeden != nejlepsi[0])
            Nalez("the first of the list has one a leg but is not the best of one a leg: " + odpoved);
    }
    return c::kDelicNalezen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return f::SpustDavkuObvodu(data, size, "divider", StavDelice);
}
