// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli: the search command, the colour decoder and the series tables
// from the command line, running the same engine as the windows.
#pragma once

#include <iosfwd>

namespace trivalo::cli {

// Exit statuses.
inline constexpr int kHledano = 0;        // the search ran (or another command succeeded)
inline constexpr int kZastaveno = 1;      // a check stopped the search
inline constexpr int kChybaVolani = 2;    // usage error
inline constexpr int kChybaPrikazu = 3;   // the command ended in an error

// Runs the command line argv[1 .. argc - 1]; argv[0] names the program.
// `in` is read only by search --batch.
int SpustCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace trivalo::cli
