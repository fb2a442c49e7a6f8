// SPDX-License-Identifier: GPL-3.0-or-later
#include "SouborDesky.h"

#include "Mezery.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace trivalo {

namespace {

// Turns the text of a board into targets, reading a stream line by line as LABEL: REQUEST. Each
// line is trimmed, split at its first colon, its label checked and its request cut into words; the
// line then joins either the targets or the faulty lines, with its number and, if faulty, a
// reason. A faulty line doesn't stop the reading, except one that is too long or one target too
// many. Blank lines and lines beginning with "#" are skipped but still counted.
bool JePismeno(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool JeCislice(char c) { return c >= '0' && c <= '9'; }

std::string Mala(std::string_view text) {
    std::string mala(text);
    // std::tolower is undefined for negative values other than EOF, so a char must pass through
    // unsigned char first.
    std::transform(mala.begin(), mala.end(), mala.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return mala;
}

// The words of a text up to a comment.
std::vector<std::string> Slova(std::string_view text) {
    std::vector<std::string> slova;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && JeMezera(text[i])) ++i;
        // A "#" opens a comment only where a word would begin: "10k #x" gives one word, "10k",
        // while "10k#x" stays whole.
        if (i == text.size() || text[i] == '#') break;
        const std::size_t zacatek = i;
        while (i < text.size() && !JeMezera(text[i])) ++i;
        slova.emplace_back(text.substr(zacatek, i - zacatek));
    }
    return slova;
}

// What is wrong with a label; empty when nothing is.
std::string VadaStitku(std::string_view stitek) {
    // Must come first: front() on an empty view is undefined.
    if (stitek.empty()) return "no label before \":\" (write LABEL: REQUEST)";
    if (!JePismeno(stitek.front())) return "a label begins with a letter";
    if (stitek.size() > kNejdelsiStitek)
        return "a label has at most " + std::to_string(kNejdelsiStitek) + " characters";
    for (const char c : stitek)
        if (!JePismeno(c) && !JeCislice(c) && c != '_' && c != '-')
            return "a label holds only letters, digits, \"_\" and \"-\"";
    return {};
}

}  // namespace

PrectenaDeska CtiDesku(std::istream& in) {
    PrectenaDeska deska;
    std::vector<std::string> stitky;  // in lower case
    std::string radek;
    long cislo = 0;
    // Takes the line number by reference, so cislo must be raised before a fault is reported.
    const auto vadny = [&](std::string text, std::string duvod) {
        deska.vadne.push_back({cislo, std::move(text), std::move(duvod)});
    };
    while (true) {
        radek.clear();
        // A line up to its end, but never more than the longest allowed.
        char c = 0;
        // Stays true only if not one byte could be read, which tells the end of input from a blank
        // line; a last line without a newline is still handled.
        bool konec = true;
        while (in.get(c)) {
            konec = false;
            if (c == '\n') break;
            // Tested after the newline, so a line of exactly the longest length passes. A "\r"
            // counts towards that length.
            if (radek.size() == kNejdelsiRadekDesky) {
                ++cislo;
                vadny(radek.substr(0, 80) + "...", "the line is longer than " + std::to_string(kNejdelsiRadekDesky) +
                                                       " bytes; nothing after it is read");
                return deska;
            }
            radek += c;
        }
        if (konec && radek.empty()) break;
        ++cislo;
        if (!radek.empty() && radek.back() == '\r') radek.pop_back();
        const std::string_view text = Orizni(radek);
        if (text.empty() || text.front() == '#') continue;
        const std::size_t dvojtecka = text.find(':');
        if (dvojtecka == std::string_view::npos) {
            vadny(radek, "no label: write LABEL: REQUEST");
            continue;
        }
        const std::string stitek(Orizni(text.substr(0, dvojtecka)));
        if (std::string vada = VadaStitku(stitek); !vada.empty()) {
            vadny(radek, std::move(vada));
            continue;
        }
        std::vector<std::string> slova = Slova(text.substr(dvojtecka + 1));
        if (slova.empty()) {
            vadny(radek, "no request after the label");
            continue;
        }
        // Labels differing only in case clash, "r1" with "R1". Only accepted labels are
        // remembered, so one from a faulty line can be used again.
        if (std::find(stitky.begin(), stitky.end(), Mala(stitek)) != stitky.end()) {
            vadny(radek, "the label " + stitek + " names another target already");
            continue;
        }
        if (deska.cile.size() == kNejviceCilu) {
            vadny(radek, "a board has at most " + std::to_string(kNejviceCilu) + " targets");
            return deska;
        }
        stitky.push_back(Mala(stitek));
        deska.cile.push_back({cislo, radek, stitek, std::move(slova)});
    }
    return deska;
}

// The underscore keeps numbers apart: "R1" with 2 gives "R1_2", not "R12", which "R" with 12
// gives.
std::string Oznaceni(const std::string& stitek, int n) {
    const bool cislice = !stitek.empty() && JeCislice(stitek.back());
    return stitek + (cislice ? "_" : "") + std::to_string(n);
}

}  // namespace trivalo
