// SPDX-License-Identifier: GPL-3.0-or-later
// network --batch on any standard input (DavkaCli.h): each line gives one
// JSON object with the line read, either a line that did not parse, a
// request that ended in an error, or the circuits found; those are checked
// against each other exactly: each deviation is the total less the target,
// the list is in the ranking's order and starts with the best of the sizes,
// the values lie in the range asked for and none is one left out.
//
// Input: the lines. "@0" to "@5" stand for stock files that the target
// writes in the temporary folder (a drawer with counts, one with a line in
// error, one of comments only, one whose values have no piece, one of values
// of 18 digits, and a file that does not exist); an input with "/" is not run, so a line can name
// no other file but those of the working folder. The first request of E96
// or E192 with three or four resistors takes seconds under the sanitizers
// (the table of groups); an input that could ask for them is not run either,
// nor one of more than kNejviceRadku lines (each of which may need a table of
// its own, E48's or E24's up to 1G, half a second).
#include "Cli.h"
#include "DavkaCli.h"
#include "Pomoc.h"

#include <gmpxx.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

using trivalo::fuzz::Nalez;
using Json = nlohmann::json;

namespace {

constexpr long kNejviceRadku = 12;

// The stock files, in a folder of the user's that every run shares: libFuzzer
// ends a run without destroying statics, so a folder of each run's own would
// stay behind. Each file is written whole under a name of the process's own
// and then renamed, so a run that starts beside another never reads half of one.
class Zasoby {
public:
    Zasoby() {
        const std::filesystem::path slozka =
            std::filesystem::temp_directory_path() / ("trivalo-fuzz-zasoby-" + std::to_string(getuid()));
        std::error_code chyba;
        std::filesystem::create_directories(slozka, chyba);
        const std::array<std::string_view, 5> obsahy{
            "# the drawer\n10R 4\n22R \u00D72\n47R x3\n100R\n220R  2   # metal film\n470R\n1k 10\n2k2 1\n4k7 X3\n"
            "10k\n22k 2\n47k\n100k 1\n1M\n",
            "1k\n2k2\n4k7 pieces\n10k\n",
            "# nothing yet\n\n   # still nothing\n",
            "1k 0\n2k2 0\n4k7 0\n",
            "3k57\n1.00000000000000001k 2\n1k 1\n4k99 \u00D74\n0R1\n1G\n999999999999999999R 1\n",
        };
        for (std::size_t i = 0; i < obsahy.size(); ++i) {
            const std::filesystem::path cesta = slozka / ("zasoba" + std::to_string(i + 1) + ".txt");
            const std::filesystem::path docasna = cesta.string() + "." + std::to_string(getpid());
            std::ofstream(docasna, std::ios::binary) << obsahy[i];
            std::filesystem::rename(docasna, cesta, chyba);
            if (chyba) Nalez("cannot write the stock file " + cesta.string() + ": " + chyba.message());
            cesty_[i + 1] = cesta.string();
        }
        cesty_[0] = (slozka / "chybi" / "zasoba.txt").string();
    }

    const std::string& Cesta(std::size_t i) const { return cesty_[i]; }

private:
    std::array<std::string, 6> cesty_;
};

bool JeUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// An exact decimal text, "4700" or "0.47", as a fraction.
mpq_class Desetinne(const Json& hodnota, const std::string& odpoved) {
    if (!hodnota.is_string()) Nalez("a value that is not a decimal text: " + odpoved);
    const std::string text = hodnota.get<std::string>();
    const auto tecka = text.find('.');
    std::string cislice = text.substr(0, tecka);
    std::string jmenovatel = "1";
    if (tecka != std::string::npos) {
        cislice += text.substr(tecka + 1);
        jmenovatel.append(text.size() - tecka - 1, '0');
    }
    if (cislice.empty() || cislice.find_first_not_of("0123456789") != std::string::npos)
        Nalez("\"" + text + "\" is not an exact decimal: " + odpoved);
    mpq_class q{mpz_class(cislice, 10), mpz_class(jmenovatel, 10)};
    q.canonicalize();
    return q;
}

// A fraction text, "p/q" or a whole number, possibly negative.
mpq_class Zlomek(const Json& hodnota, const std::string& odpoved) {
    if (!hodnota.is_string()) Nalez("a fraction that is not a text: " + odpoved);
    const std::string text = hodnota.get<std::string>();
    mpq_class q;
    if (text.empty() || text.find_first_not_of("-0123456789/") != std::string::npos || q.set_str(text, 10) != 0)
        Nalez("\"" + text + "\" is not a fraction: " + odpoved);
    q.canonicalize();
    return q;
}

struct Okruh {
    mpq_class cil, od, po;
    std::vector<mpq_class> vyjmute;
};

// One circuit: its count, its values within the range and none left out, its
// deviation the total less the target. Returns the deviation.
mpq_class ZkontrolujSit(const Json& sit, const Okruh& o, const std::string& odpoved) {
    if (!sit.is_object() || !sit["formula"].is_string() || !sit["resistors"].is_number_integer() ||
        !sit["values"].is_array() || !sit.contains("shape") || !sit["total_decimal"].is_number() ||
        !sit["deviation_ppm"].is_number())
        Nalez("a circuit without its keys: " + odpoved);
    const int odporu = sit["resistors"].get<int>();
    if (odporu < 1 || odporu > 4 || sit["values"].size() != static_cast<std::size_t>(odporu))
        Nalez("a circuit of " + std::to_string(odporu) + " resistors and " + std::to_string(sit["values"].size()) +
              " values: " + odpoved);
    for (const Json& hodnota : sit["values"]) {
        const mpq_class h = Desetinne(hodnota, odpoved);
        if (h < o.od || h > o.po || std::find(o.vyjmute.begin(), o.vyjmute.end(), h) != o.vyjmute.end())
            Nalez("a value outside the range or left out: " + hodnota.get<std::string>() + "\n" + odpoved);
    }
    const mpq_class odchylka = Zlomek(sit["deviation"], odpoved);
    if (Zlomek(sit["total"], odpoved) - o.cil != odchylka) Nalez("a deviation that is not total - target: " + odpoved);
    return odchylka;
}

int StavSite(const Json& objekt, std::string_view radek, const std::string& odpoved) {
    namespace c = trivalo::cli;
    std::string_view bezCr = radek;
    if (bezCr.ends_with('\r')) bezCr.remove_suffix(1);
    if (!objekt["line"].is_string() || (JeUtf8(bezCr) && objekt["line"].get<std::string>() != bezCr))
        Nalez("an object that does not give its line, \"" + std::string(bezCr) + "\": " + odpoved);
    const Json& chyba = objekt["error"];
    if (!(chyba.is_null() || (chyba.is_string() && !chyba.get<std::string>().empty())))
        Nalez("an error that is neither null nor a text: " + odpoved);

    // A line that did not parse, or whose values could not be read.
    if (!objekt.contains("value_count")) {
        if (!chyba.is_string()) Nalez("a line without its result or its error: " + odpoved);
        return c::kChybaVolani;
    }
    if (!objekt["value_count"].is_number_unsigned()) Nalez("value_count is not a count: " + odpoved);
    if (chyba.is_string()) return objekt["value_count"].get<std::size_t>() == 0 ? c::kSitBezHodnot : c::kChybaVolani;

    Okruh o{
        Desetinne(objekt["target"], odpoved), Desetinne(objekt["min"], odpoved), Desetinne(objekt["max"], odpoved), {}};
    for (const Json& h : objekt["excluded"]) o.vyjmute.push_back(Desetinne(h, odpoved));
    const int odporu = objekt["resistors"].get<int>();
    const auto nejlepsich = objekt["top"].get<std::size_t>();
    const Json& nejlepsi = objekt["best"];
    if (!nejlepsi.is_array() || nejlepsi.empty() || nejlepsi.size() > nejlepsich)
        Nalez("a list of the best that is not 1 to top circuits: " + odpoved);

    // The list in the ranking's order: |deviation|, then fewer resistors.
    mpq_class predchozi;
    int predchozichOdporu = 0;
    for (std::size_t i = 0; i < nejlepsi.size(); ++i) {
        const mpq_class d = abs(ZkontrolujSit(nejlepsi[i], o, odpoved));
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
    const mpq_class prvni = abs(Zlomek(nejlepsi[0]["deviation"], odpoved));
    bool prvniMezi = false;
    for (int velikost = 1; velikost <= odporu; ++velikost) {
        const Json& sit = podlePoctu[std::to_string(velikost)];
        if (sit.is_null()) continue;
        const mpq_class d = abs(ZkontrolujSit(sit, o, odpoved));
        if (sit["resistors"].get<int>() != velikost) Nalez("best_by_size mixes up the sizes: " + odpoved);
        if (d < prvni) Nalez("a best of one size better than the first of the list: " + odpoved);
        if (sit == nejlepsi[0]) prvniMezi = true;
    }
    if (!prvniMezi) Nalez("the first of the list is not the best of its size: " + odpoved);
    return c::kSitNalezena;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Zasoby zasoby;
    const std::string_view vstup(reinterpret_cast<const char*>(data), size);
    if (vstup.find('/') != std::string_view::npos) return -1;
    std::string mala(vstup);
    std::transform(mala.begin(), mala.end(), mala.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (mala.find("e96") != std::string::npos || mala.find("e192") != std::string::npos ||
        std::count(vstup.begin(), vstup.end(), '\n') >= kNejviceRadku)
        return -1;

    std::string davka;
    for (std::size_t i = 0; i < vstup.size(); ++i) {
        if (vstup[i] == '@' && i + 1 < vstup.size() && vstup[i + 1] >= '0' && vstup[i + 1] <= '5') {
            davka += zasoby.Cesta(static_cast<std::size_t>(vstup[i + 1] - '0'));
            ++i;
        } else {
            davka += vstup[i];
        }
    }
    trivalo::fuzz::ZkontrolujDavku("network", davka, StavSite);
    return 0;
}
