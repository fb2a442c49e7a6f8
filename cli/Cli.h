// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli: the search command, the colour decoder and the series tables
// from the command line, running the same engine as the windows.
#pragma once

#include <iosfwd>

namespace trivalo::cli {

// Exit statuses, by what they mean for each command.
// search:
inline constexpr int kHledano = 0;       // the search ran
inline constexpr int kZastaveno = 1;     // a check stopped it; its message says which
inline constexpr int kChybaHledani = 3;  // it ended in an error (a text too long, a number too large)
// network:
inline constexpr int kSitNalezena = 0;   // the circuits are listed
inline constexpr int kSitBezHodnot = 1;  // no value is left to combine (range, exclusions, stock)
// divider (and 1 as network, no value left to combine):
inline constexpr int kDelicNalezen = 0;   // the dividers are listed
inline constexpr int kDelicMimoMezi = 3;  // no divider's total lies within the bounds
// decode, series, --help and --version:
inline constexpr int kHotovo = 0;  // done
// every command:
inline constexpr int kChybaVolani = 2;  // usage error: the command line is not one the program takes

// Runs the command line argv[1 .. argc - 1]; argv[0] names the program.
// `in` is read only by search --batch.
int SpustCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace trivalo::cli
