// SPDX-License-Identifier: GPL-3.0-or-later
// The spaces around a typed text, and the text without them. Two sets: a
// text of one line (an option, a field of one line, a line of a stock) is
// trimmed of spaces and tabs only; a text from an input that may hold several
// lines (the designer's fields, a list pasted from a file with CR LF line
// ends) of line ends as well. Nothing else counts as a space: a no-break
// space or another Unicode space stays, and the text is refused as typed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trivalo {

enum class Mezery : std::uint8_t {
    VRadku,       // ' ' and '\t'
    SKonciRadku,  // ' ', '\t', '\r' and '\n'
};

bool JeMezera(char c, Mezery mezery = Mezery::VRadku);

// The text without the spaces at its start and its end.
std::string_view Orizni(std::string_view text, Mezery mezery = Mezery::VRadku);

// Where the last space in the text is; std::string_view::npos if none.
std::size_t PosledniMezera(std::string_view text, Mezery mezery = Mezery::VRadku);

}  // namespace trivalo
