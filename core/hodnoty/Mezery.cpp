// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mezery.h"

namespace trivalo {

bool JeMezera(char c, Mezery mezery) {
    return c == ' ' || c == '\t' || (mezery == Mezery::SKonciRadku && (c == '\r' || c == '\n'));
}

// The result is a view into the caller's characters, valid only as long as they are; a text of
// nothing but spaces comes back empty.
std::string_view Orizni(std::string_view text, Mezery mezery) {
    while (!text.empty() && JeMezera(text.front(), mezery)) text.remove_prefix(1);
    while (!text.empty() && JeMezera(text.back(), mezery)) text.remove_suffix(1);
    return text;
}

std::size_t PosledniMezera(std::string_view text, Mezery mezery) {
    // The index stays one ahead of the character tested, so the unsigned count can stop at 0.
    for (std::size_t i = text.size(); i > 0; --i)
        if (JeMezera(text[i - 1], mezery)) return i - 1;
    return std::string_view::npos;
}

}  // namespace trivalo
