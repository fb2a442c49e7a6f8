// SPDX-License-Identifier: GPL-3.0-or-later
// search --batch on any standard input (DavkaCli.h): each line a search
// that ran, stopped or ended in an error, or a line that did not parse.
#include "Cli.h"
#include "DavkaCli.h"
#include "Pomoc.h"

#include <string_view>

namespace {

int StavHledani(const nlohmann::json& objekt, std::string_view, const std::string& radek) {
    namespace c = trivalo::cli;
    // A line that does not parse.
    if (objekt.contains("request")) {
        if (!objekt["error"].is_string()) trivalo::fuzz::Nalez("an unparsed request without its error: " + radek);
        return c::kChybaVolani;
    }
    if (!(objekt.contains("input") && objekt.contains("searched") && objekt.contains("error")))
        trivalo::fuzz::Nalez("a line that is neither a search nor an error: " + radek);
    if (!objekt["error"].is_null()) return c::kChybaHledani;
    if (objekt["searched"] != true) return c::kZastaveno;
    if (!(objekt.contains("r1") && objekt.contains("total")))
        trivalo::fuzz::Nalez("a search without its result: " + radek);
    return c::kHledano;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trivalo::fuzz::ZkontrolujDavku("search", std::string_view(reinterpret_cast<const char*>(data), size), StavHledani);
    return 0;
}
