// SPDX-License-Identifier: GPL-3.0-or-later
#include "DavkaObvodu.h"

#include "Cli.h"
#include "Pomoc.h"
#include "VystupMezi.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace trivalo::fuzz {

using Json = nlohmann::json;

namespace {

// The stock files, in a folder of the user's that every run shares: libFuzzer
// ends a run without destroying statics, so a folder of each run's own would
// stay behind. Each file is written whole under a name of the process's own
// and then renamed, so a run that starts beside another never reads half of one.
class Zasoby {
public:
    // Writes the files for numbers 1 to 5 and leaves number 0 as a path into a subfolder that is
    // not created here, for a stock that cannot be opened. The user's id in the folder name keeps
    // users of one machine apart.
    Zasoby() {
        const std::filesystem::path slozka =
            std::filesystem::temp_directory_path() / ("trivalo-fuzz-zasoby-" + std::to_string(getuid()));
        std::error_code chyba;
        // The result is not looked at here; a folder that could not be made shows up as a failed
        // rename below.
        std::filesystem::create_directories(slozka, chyba);
        // Each text brings another condition: several ways to write counts, a word in place of a
        // count, comments alone, counts of zero, and values of extreme size or many digits.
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
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file gets its final name.
            std::ofstream(docasna, std::ios::binary) << obsahy[i];
            std::filesystem::rename(docasna, cesta, chyba);
            if (chyba) Nalez("cannot write the stock file " + cesta.string() + ": " + chyba.message());
            cesty_[i + 1] = cesta.string();
        }
        cesty_[0] = (slozka / "chybi" / "zasoba.txt").string();
    }

    // The index is not checked; DavkaObvodu passes only the digits 0 to 5.
    const std::string& Cesta(std::size_t i) const { return cesty_[i]; }

private:
    std::array<std::string, 6> cesty_;
};

// By default dump throws on a string that is not valid UTF-8, and that serves as the test.
bool JeUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// The value of a network's shape: a value, or {"series": [...]} or
// {"parallel": [...]} of two or more members.
mpq_class HodnotaTvaru(const Json& tvar, const std::string& odpoved) {
    // A text is a leaf and ends the recursion. "100" in series with "200" and "200" in parallel
    // gives 100 + 1 / (1/200 + 1/200) = 200.
    if (tvar.is_string()) return CtiDesetinne(tvar, odpoved);
    if (!tvar.is_object() || tvar.size() != 1) Nalez("a shape that is neither a value nor one joint: " + odpoved);
    const bool serie = tvar.contains("series");
    const Json& clenove = serie ? tvar["series"] : tvar["parallel"];
    if (!clenove.is_array() || clenove.size() < 2) Nalez("a joint of fewer than two members: " + odpoved);
    // Holds a sum of resistances for a series but a sum of reciprocals for a parallel joint, so a
    // zero member must be caught before it is divided by.
    mpq_class soucet;
    for (const Json& clen : clenove) {
        const mpq_class h = HodnotaTvaru(clen, odpoved);
        if (serie)
            soucet += h;
        else if (h == 0)
            Nalez("a parallel member of 0 ohms: " + odpoved);
        else
            soucet += 1 / h;
    }
    // The reciprocals are all positive, so their sum is not zero. The explicit mpq_class gives
    // both branches one type, since gmpxx arithmetic yields expression objects.
    return serie ? soucet : mpq_class(1 / soucet);
}

// A circuit's range at the parts' tolerance: of what a divider sets (its
// output voltage, else its ratio), or of a network's total.
std::pair<mpq_class, mpq_class> RozsahObvodu(const Json& obvod, const std::string& odpoved) {
    const std::string klic = obvod.contains("vout_min") ? "vout" : obvod.contains("ratio_min") ? "ratio" : "total";
    return {CtiZlomek(obvod[klic + "_min"], odpoved), CtiZlomek(obvod[klic + "_max"], odpoved)};
}

// The band of --within.
std::pair<mpq_class, mpq_class> Mez(const Json& objekt, const std::string& odpoved) {
    const Json& mez = objekt["within"];
    if (!mez.is_object()) Nalez("within is not a band: " + odpoved);
    return {CtiZlomek(mez["min"], odpoved), CtiZlomek(mez["max"], odpoved)};
}

}  // namespace

// Turns the fuzzer's bytes into the text of a batch, or gives nothing for an input that should not
// be run. The checks look at the raw bytes, before any path is put in.
std::optional<std::string> DavkaObvodu(std::string_view vstup, long nejviceRadku) {
    // Built on the first call, so the files are written once per process.
    static const Zasoby zasoby;
    // With slashes refused here, a path with a slash in it can come only from the replacement
    // below.
    if (vstup.find('/') != std::string_view::npos) return std::nullopt;
    std::string mala(vstup);
    std::transform(mala.begin(), mala.end(), mala.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // Sets of 96 or 192 values per decade and long batches are turned away, which limits the work
    // of one run. Line ends are counted, so a limit of 12 allows 11 of them and thus at most 12
    // lines.
    if (mala.find("e96") != std::string::npos || mala.find("e192") != std::string::npos ||
        std::count(vstup.begin(), vstup.end(), '\n') >= nejviceRadku)
        return std::nullopt;

    std::string davka;
    for (std::size_t i = 0; i < vstup.size(); ++i) {
        // "@3" becomes the path of stock 3, while "@7" or an "@" at the very end stays as it is.
        if (vstup[i] == '@' && i + 1 < vstup.size() && vstup[i + 1] >= '0' && vstup[i + 1] <= '5') {
            davka += zasoby.Cesta(static_cast<std::size_t>(vstup[i + 1] - '0'));
            ++i;
        } else {
            davka += vstup[i];
        }
    }
    return davka;
}

// Reads a decimal without rounding: the digits without the point over a power of ten, so "4.75" is
// 475/100 = 19/4. A sign, an exponent, a second point or a text without digits is reported.
mpq_class CtiDesetinne(const Json& hodnota, const std::string& odpoved) {
    if (!hodnota.is_string()) Nalez("a value that is not a decimal text: " + odpoved);
    const std::string text = hodnota.get<std::string>();
    const auto tecka = text.find('.');
    // Without a point, substr up to npos takes the whole text and the denominator stays 1.
    std::string cislice = text.substr(0, tecka);
    std::string jmenovatel = "1";
    if (tecka != std::string::npos) {
        cislice += text.substr(tecka + 1);
        jmenovatel.append(text.size() - tecka - 1, '0');
    }
    if (cislice.empty() || cislice.find_first_not_of("0123456789") != std::string::npos)
        Nalez("\"" + text + "\" is not an exact decimal: " + odpoved);
    mpq_class q{mpz_class(cislice, 10), mpz_class(jmenovatel, 10)};
    // GMP expects fractions in lowest terms when it compares them, and building one from two
    // integers does not reduce it.
    q.canonicalize();
    return q;
}

mpq_class CtiZlomek(const Json& hodnota, const std::string& odpoved) {
    if (!hodnota.is_string()) Nalez("a fraction that is not a text: " + odpoved);
    const std::string text = hodnota.get<std::string>();
    mpq_class q;
    // The characters are checked first because set_str by itself would skip white space; it still
    // has to reject misplaced signs and slashes.
    if (text.empty() || text.find_first_not_of("-0123456789/") != std::string::npos || q.set_str(text, 10) != 0)
        Nalez("\"" + text + "\" is not a fraction: " + odpoved);
    q.canonicalize();
    return q;
}

// Returns what libFuzzer expects of a target: -1 keeps a refused input out of the corpus, 0
// accepts it.
int SpustDavkuObvodu(const std::uint8_t* data, std::size_t size, std::string_view prikaz, StavRadku stavRadku) {
    constexpr long kNejviceRadku = 12;
    const std::optional<std::string> davka =
        DavkaObvodu(std::string_view(reinterpret_cast<const char*>(data), size), kNejviceRadku);
    if (!davka) return -1;
    ZkontrolujDavku(prikaz, *davka, stavRadku);
    return 0;
}

// Checks what all answers share, then sorts out those without a circuit and gives their status;
// nullopt means there is a result for the caller to check. The order counts: a request that did
// not parse, then an empty set, then nothing within the band, and only other errors go to
// stavChyby.
std::optional<int> StavBezObvodu(const Json& objekt, std::string_view radek, const std::string& odpoved,
                                 int (*stavChyby)(const std::string& chyba)) {
    namespace c = trivalo::cli;
    // The batch is split at line feeds alone, so a line ended by CR LF still carries its CR, which
    // the answer leaves out.
    if (radek.ends_with('\r')) radek.remove_suffix(1);
    // JSON text cannot repeat bytes that are not UTF-8, so for such a line any text is accepted.
    if (!objekt["line"].is_string() || (JeUtf8(radek) && objekt["line"].get<std::string>() != radek))
        Nalez("an object that does not give its line, \"" + std::string(radek) + "\": " + odpoved);
    const Json& chyba = objekt["error"];
    if (!(chyba.is_null() || (chyba.is_string() && !chyba.get<std::string>().empty())))
        Nalez("an error that is neither null nor a text: " + odpoved);

    if (!objekt.contains("value_count")) {
        if (!chyba.is_string()) Nalez("a line without its result or its error: " + odpoved);
        return c::kChybaVolani;
    }
    if (!objekt["value_count"].is_number_unsigned()) Nalez("value_count is not a count: " + odpoved);
    if (chyba.is_null()) return std::nullopt;
    if (objekt["value_count"].get<std::size_t>() == 0) return c::kSitBezHodnot;
    // This outcome is told from other errors by the words of its message, so a change of wording
    // there must be followed here.
    if (!objekt["within"].is_null() && chyba.get<std::string>().find(" lies within ") != std::string::npos) {
        if (!objekt["best"].is_array() || !objekt["best"].empty())
            Nalez("nothing within the band, but a list: " + odpoved);
        const Json& nejmensi = objekt["best_worst"];
        // The circuit offered instead must leave the band at one end at least, or it would have
        // belonged in the list.
        if (!nejmensi.is_null()) {
            const auto [od, po] = RozsahObvodu(nejmensi, odpoved);
            const auto [mezOd, mezDo] = Mez(objekt, odpoved);
            if (od >= mezOd && po <= mezDo)
                Nalez("nothing within the band, but the smallest worst case lies within it: " + odpoved);
        }
        return c::kNicVMezich;
    }
    return stavChyby(chyba.get<std::string>());
}

// The range comes from the answer, not from the input line, so ZkontrolujSit holds the networks to
// what the command says it used.
OkruhHodnot CtiOkruh(const Json& objekt, const std::string& odpoved) {
    OkruhHodnot o{CtiDesetinne(objekt["min"], odpoved), CtiDesetinne(objekt["max"], odpoved), {}};
    if (!objekt["excluded"].is_array()) Nalez("excluded is not a list: " + odpoved);
    for (const Json& h : objekt["excluded"]) o.vyjmute.push_back(CtiDesetinne(h, odpoved));
    return o;
}

// Checks a network against its own parts and returns its exact total, so callers can go on without
// rounding.
mpq_class ZkontrolujSit(const Json& sit, const OkruhHodnot& o, int nejviceOdporu, const std::string& odpoved) {
    if (!sit.is_object() || !sit["formula"].is_string() || !sit["resistors"].is_number_integer() ||
        !sit["values"].is_array() || !sit.contains("shape") || !sit["total_decimal"].is_number())
        Nalez("a network without its keys: " + odpoved);
    const int odporu = sit["resistors"].get<int>();
    // The count is known to be at least 1 before the cast, which would turn a negative one into a
    // huge size.
    if (odporu < 1 || odporu > nejviceOdporu || sit["values"].size() != static_cast<std::size_t>(odporu))
        Nalez("a network of " + std::to_string(odporu) + " resistors and " + std::to_string(sit["values"].size()) +
              " values: " + odpoved);
    for (const Json& hodnota : sit["values"]) {
        const mpq_class h = CtiDesetinne(hodnota, odpoved);
        // Both bounds belong to the range. The values are exact fractions, so "4.70" and "4.7" are
        // found equal.
        if (h < o.od || h > o.po || std::find(o.vyjmute.begin(), o.vyjmute.end(), h) != o.vyjmute.end())
            Nalez("a value outside the range or left out: " + hodnota.get<std::string>() + "\n" + odpoved);
    }
    // The total is read as a fraction because a parallel joint may have no finite decimal: 1000
    // beside 2000 gives 2000/3.
    const mpq_class celkem = CtiZlomek(sit["total"], odpoved);
    if (HodnotaTvaru(sit["shape"], odpoved) != celkem) Nalez("a total that is not its shape's value: " + odpoved);
    return celkem;
}

// Returns false when no band was asked for, leaving the list unchecked, and true once the whole
// list has passed. The function nominalni must give the same quantity as the ranges and cil, and
// cil must not be zero, as it is divided by.
bool ZkontrolujVMezich(const Json& objekt, const mpq_class& cil, const std::function<mpq_class(const Json&)>& nominalni,
                       const std::string& odpoved) {
    if (objekt["within"].is_null()) return false;
    const auto [mezOd, mezDo] = Mez(objekt, odpoved);
    if (!objekt["best_worst"].is_null()) Nalez("a list within the band beside a smallest worst case: " + odpoved);
    if (!objekt["complete"].is_boolean()) Nalez("a list within the band without complete: " + odpoved);
    const Json& seznam = objekt["best"];
    std::pair<int, mpq_class> predchozi;
    for (std::size_t i = 0; i < seznam.size(); ++i) {
        const Json& obvod = seznam[i];
        const auto [od, po] = RozsahObvodu(obvod, odpoved);
        const mpq_class nominalniHodnota = nominalni(obvod);
        // Tolerance spreads the range around the nominal value, so that value must lie between the
        // ends or on one.
        if (od > nominalniHodnota || po < nominalniHodnota) Nalez("a range without its nominal value: " + odpoved);
        if (od < mezOd || po > mezDo) Nalez("a circuit listed whose range leaves the band: " + odpoved);
        // The farther end counts, relative to the target: for 100 and a range of 98 to 103 it is
        // max(2, 3) / 100 = 3/100.
        const mpq_class nejhorsi = std::max<mpq_class>(abs(od - cil), abs(po - cil)) / cil;
        if (CtiZlomek(obvod["worst_deviation"], odpoved) != nejhorsi)
            Nalez("a worst deviation that is not the range's farther end's: " + odpoved);
        const std::pair<int, mpq_class> klic{obvod["resistors"].get<int>(), nejhorsi};
        // Pairs compare by resistors first, then by worst deviation: (1, 3/100) comes before (2,
        // 1/100). Equal keys may follow each other, and the first entry has nothing before it to
        // compare with.
        if (i > 0 && klic < predchozi)
            Nalez("the list within the band is not in its order at " + std::to_string(i + 1) + ": " + odpoved);
        predchozi = klic;
    }
    return true;
}

}  // namespace trivalo::fuzz
