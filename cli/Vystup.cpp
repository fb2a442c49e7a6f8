// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vystup.h"

#include "Barvy.h"
#include "Tabulky.h"

#include <algorithm>

namespace trivalo::cli {

// Formats text, JSON, colour names and series names for the commands to print. The functions keep
// no state; Zarovnej and Doleva both measure with Sirka, so columns line up by characters instead
// of bytes.
std::string Zapis(const Json& json, int odsazeni) {
    return json.dump(odsazeni, ' ', false, Json::error_handler_t::replace);
}

std::size_t Sirka(std::string_view text) {
    // Skips UTF-8 continuation bytes, those of the form 10xxxxxx: "kΩ" has three bytes and counts
    // as two.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string Zarovnej(std::string_view text, std::size_t sirka) {
    const std::size_t mame = Sirka(text);
    // A text wider than the column is kept whole; the test also stops the unsigned subtraction
    // from wrapping round.
    return std::string(mame < sirka ? sirka - mame : 0, ' ').append(text);
}

std::string Doleva(std::string_view text, std::size_t sirka) {
    std::string s(text);
    const std::size_t mame = Sirka(text);
    if (mame < sirka) s.append(sirka - mame, ' ');
    return s;
}

// Scans from left to right without looking again at what it inserted. `co` must not be empty, or i
// would never advance.
std::string Nahrad(std::string_view text, std::string_view co, std::string_view cim) {
    std::string vysledek;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, co.size()) == co) {
            vysledek += cim;
            i += co.size();
        } else {
            vysledek += text[i++];
        }
    }
    return vysledek;
}

std::string ProTerminal(std::string_view text) {
    std::string vystup(text);
    std::replace(vystup.begin(), vystup.end(), '\r', '\n');
    return vystup;
}

Json BarvyJson(const std::vector<int>& barvy) {
    Json json = Json::array();
    // The number indexes the table of names unchecked, so it must be a valid colour index.
    for (const int b : barvy) json.push_back({{"index", b}, {"name", NazvyBarev[static_cast<std::size_t>(b)]}});
    return json;
}

std::string BarvyText(const std::vector<int>& barvy) {
    std::string text;
    for (const int b : barvy) text.append(text.empty() ? "" : " ").append(NazvyBarev[static_cast<std::size_t>(b)]);
    return text;
}

std::vector<std::string> NazvyRad() {
    std::vector<std::string> nazvy;
    for (const PopisRady& p : RadyHledani()) nazvy.emplace_back(p.nazev);
    return nazvy;
}

}  // namespace trivalo::cli
