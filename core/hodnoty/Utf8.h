// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the characters of UTF-8 text as a reader sees them.
#pragma once

#include <cstddef>
#include <string_view>

namespace trivalo {

// The characters of a UTF-8 text as a reader sees them: each well-formed
// sequence is one, and so is each broken piece that a reader shows as one
// replacement character (U+FFFD): a stray byte, or the longest start of a
// sequence that a byte cuts short.
std::size_t PocetZnaku(std::string_view text);

}  // namespace trivalo
