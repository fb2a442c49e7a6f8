// SPDX-License-Identifier: GPL-3.0-or-later
// The board file reader (CtiDesku) on any file: every line is a target, a
// line in error, or blank or a comment; targets and errors come in the
// file's order, each with the number of a line the file has; a target's
// label is a letter and then letters, digits, "_" or "-", no longer than
// kNejdelsiStitek, no two alike in any case; its words are not empty and
// hold no space; at most kNejviceCilu targets. The same file with Windows
// line ends reads the same.
//
// Input: the file.
#include "Pomoc.h"
#include "SouborDesky.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

PrectenaDeska Precti(const std::string& obsah) {
    std::istringstream in(obsah);
    return CtiDesku(in);
}

std::string Mala(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string obsah(reinterpret_cast<const char*>(data), size);
    const PrectenaDeska d = Precti(obsah);
    const long radku = static_cast<long>(std::count(obsah.begin(), obsah.end(), '\n')) + 1;

    if (d.cile.size() > kNejviceCilu) Nalez("more targets than a board may have");
    std::set<std::string> stitky;
    long predchozi = 0;
    for (const RadekDesky& r : d.cile) {
        if (r.cislo <= predchozi || r.cislo > radku) Nalez("a target's line number out of order or beyond the file");
        predchozi = r.cislo;
        if (r.stitek.empty() || r.stitek.size() > kNejdelsiStitek ||
            !std::isalpha(static_cast<unsigned char>(r.stitek[0])))
            Nalez("a label that is empty, too long or not begun by a letter: " + r.stitek);
        for (const char c : r.stitek)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
                Nalez("a label of other characters");
        if (!stitky.insert(Mala(r.stitek)).second) Nalez("two targets of one label: " + r.stitek);
        if (r.slova.empty()) Nalez("a target without a request");
        for (const std::string& s : r.slova)
            if (s.empty() || s.find_first_of(" \t") != std::string::npos || s.front() == '#')
                Nalez("a word that is empty, holds a space or begins a comment");
    }
    for (std::size_t i = 0; i < d.vadne.size(); ++i) {
        if (d.vadne[i].cislo < 1 || d.vadne[i].cislo > radku) Nalez("an error's line number beyond the file");
        if (i > 0 && d.vadne[i].cislo <= d.vadne[i - 1].cislo) Nalez("errors out of order");
        if (d.vadne[i].duvod.empty()) Nalez("an error without its reason");
    }

    // Windows line ends change nothing (a long line aside: CR is a byte more).
    std::string crlf;
    for (const char c : obsah) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const PrectenaDeska w = Precti(crlf);
    const bool dlouhy =
        std::any_of(d.vadne.begin(), d.vadne.end(),
                    [](const VadnyRadekDesky& v) { return v.duvod.find("longer than") != std::string::npos; }) ||
        std::any_of(w.vadne.begin(), w.vadne.end(),
                    [](const VadnyRadekDesky& v) { return v.duvod.find("longer than") != std::string::npos; });
    if (!dlouhy && obsah.find('\r') == std::string::npos) {
        if (w.cile.size() != d.cile.size() || w.vadne.size() != d.vadne.size())
            Nalez("the file reads otherwise with Windows line ends");
        for (std::size_t i = 0; i < d.cile.size(); ++i)
            if (w.cile[i].stitek != d.cile[i].stitek || w.cile[i].slova != d.cile[i].slova ||
                w.cile[i].text != d.cile[i].text)
                Nalez("a target reads otherwise with Windows line ends");
    }
    return 0;
}
