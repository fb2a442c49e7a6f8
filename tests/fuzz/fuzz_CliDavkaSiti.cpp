// SPDX-License-Identifier: GPL-3.0-or-later
// network --batch on any standard input (DavkaCli.h): each line gives one
// JSON object with the line read, either a line that did not parse, a
// request that ended in an error, or the circuits found; those are checked
// against each other exactly: each deviation is the total less the target,
// each total its shape's value, the list is in the ranking's order and
// starts with the best of the sizes, the values lie in the range asked for
// and none is one left out. With --within, the list holds the circuits whose
// range lies within the band, in its own order (DavkaObvodu.h).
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

// One circuit: a network of the values asked for, its deviation the total
// less the target. Returns the deviation.
mpq_class ZkontrolujObvod(const Json& sit, const Json& objekt, const f::OkruhHodnot& okruh,
                          const std::string& odpoved) {
    const mpq_class celkem = f::ZkontrolujSit(sit, okruh, objekt["resistors"].get<int>(), odpoved);
    if (!sit["deviation_ppm"].is_number()) Nalez("a circuit without its deviation in ppm: " + odpoved);
    const mpq_class odchylka = f::CtiZlomek(sit["deviation"], odpoved);
    if (celkem - f::CtiDesetinne(objekt["target"], odpoved) != odchylka)
        Nalez("a deviation that is not total - target: " + odpoved);
    return odchylka;
}

int StavSite(const Json& objekt, std::string_view radek, const std::string& odpoved) {
    namespace c = trivalo::cli;
    // An error with values left is a usage error.
    if (const auto stav = f::StavBezObvodu(objekt, radek, odpoved, [](const std::string&) { return c::kChybaVolani; }))
        return *stav;

    const f::OkruhHodnot o = f::CtiOkruh(objekt, odpoved);
    const int odporu = objekt["resistors"].get<int>();
    const auto nejlepsich = objekt["top"].get<std::size_t>();
    const Json& nejlepsi = objekt["best"];
    if (!nejlepsi.is_array() || nejlepsi.empty() || nejlepsi.size() > nejlepsich)
        Nalez("a list of the best that is not 1 to top circuits: " + odpoved);

    // With --within: the circuits whose range lies within the band, in that
    // list's own order, and no best of each size.
    for (const Json& sit : nejlepsi) ZkontrolujObvod(sit, objekt, o, odpoved);
    if (f::ZkontrolujVMezich(
            objekt, f::CtiDesetinne(objekt["target"], odpoved),
            [&](const Json& sit) { return f::CtiZlomek(sit["total"], odpoved); }, odpoved)) {
        if (!objekt["best_by_size"].is_null()) Nalez("a best of each size with --within: " + odpoved);
        return c::kSitNalezena;
    }

    // The list in the ranking's order: |deviation|, then fewer resistors.
    mpq_class predchozi;
    int predchozichOdporu = 0;
    for (std::size_t i = 0; i < nejlepsi.size(); ++i) {
        const mpq_class d = abs(ZkontrolujObvod(nejlepsi[i], objekt, o, odpoved));
        const int pocet = nejlepsi[i]["resistors"].get<int>();
        if (pocet > odporu) Nalez("a circuit of more resistors than asked: " + odpoved);
        if (i > 0 && (d < predchozi || (d == predchozi && pocet < predchozichOdporu)))
            Nalez("the list is not in the ranking's order at " + std::to_string(i + 1) + ": " + odpoved);
        predchozi = d;
        predchozichOdporu = pocet;
    }

    // The best of each size: the first of the list is the best of them.
    const Json& podlePoctu = objekt["best_by_size"];
    if (!podlePoctu.is_object() || podlePoctu.size() != static_cast<std::size_t>(odporu))
        Nalez("best_by_size without a place for each size: " + odpoved);
    const mpq_class prvni = abs(f::CtiZlomek(nejlepsi[0]["deviation"], odpoved));
    bool prvniMezi = false;
    for (int velikost = 1; velikost <= odporu; ++velikost) {
        const Json& sit = podlePoctu[std::to_string(velikost)];
        if (sit.is_null()) continue;
        const mpq_class d = abs(ZkontrolujObvod(sit, objekt, o, odpoved));
        if (sit["resistors"].get<int>() != velikost) Nalez("best_by_size mixes up the sizes: " + odpoved);
        if (d < prvni) Nalez("a best of one size better than the first of the list: " + odpoved);
        if (sit == nejlepsi[0]) prvniMezi = true;
    }
    if (!prvniMezi) Nalez("the first of the list is not the best of its size: " + odpoved);
    return c::kSitNalezena;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return f::SpustDavkuObvodu(data, size, "network", StavSite);
}
