// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands of trivalo-cli print alike: JSON, aligned columns,
// colour bands and the names of the series.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo::cli {

using Json = nlohmann::ordered_json;

// JSON output never fails on bytes that are not UTF-8: they become U+FFFD.
// Indented by two, or with odsazeni -1 on one line.
std::string Zapis(const Json& json, int odsazeni = 2);

// The characters of a UTF-8 text, for aligning columns that hold "∞".
std::size_t Sirka(std::string_view text);

// The text right-aligned in a column of `sirka` characters.
std::string Zarovnej(std::string_view text, std::size_t sirka);
// The text left-aligned in a column of `sirka` characters.
std::string Doleva(std::string_view text, std::size_t sirka);

// The text with every `co` replaced by `cim`.
std::string Nahrad(std::string_view text, std::string_view co, std::string_view cim);

// A message box's text on a terminal: its carriage returns as line breaks.
std::string ProTerminal(std::string_view text);

// Colour bands (indices into the colour code) as JSON, each with its index
// and name, and as a line of names.
Json BarvyJson(const std::vector<int>& barvy);
std::string BarvyText(const std::vector<int>& barvy);

// The names of the series, "E6" ... "E96", for the options that take one.
std::vector<std::string> NazvyRad();

}  // namespace trivalo::cli
