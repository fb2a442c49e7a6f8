// SPDX-License-Identifier: GPL-3.0-or-later
// A board file: one target a line, "LABEL: REQUEST", the request in the
// command line's own words ("FB: divider --vref 0,8 --vout 3,3 --within 2%",
// "PULLUP: fixed 10k"); "#" at the start of a word begins a comment, blank
// lines are skipped, CR LF ends a line as LF does. The label names the
// target's resistors on the board (FB1, FB2, ...): a letter, then letters,
// digits, "_" or "-", at most kNejdelsiStitek of them, each label once
// (letter case aside). What the words ask is the command line's to read.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace trivalo {

inline constexpr std::size_t kNejdelsiStitek = 32;
// Most targets of a board, and its longest line in bytes.
inline constexpr std::size_t kNejviceCilu = 200;
inline constexpr std::size_t kNejdelsiRadekDesky = 4096;

struct RadekDesky {
    long cislo = 0;    // from 1
    std::string text;  // as written, without its line end
    std::string stitek;
    std::vector<std::string> slova;  // the request's words, at least one
};

// A line that cannot be read, and why, in words.
struct VadnyRadekDesky {
    long cislo = 0;
    std::string text;
    std::string duvod;
};

struct PrectenaDeska {
    std::vector<RadekDesky> cile;
    std::vector<VadnyRadekDesky> vadne;  // in order; a board with any is not planned
};

// Reads a whole board file, listing every line that cannot be read; past
// kNejviceCilu targets, or at a line longer than kNejdelsiRadekDesky, the
// reading stops with that line listed.
PrectenaDeska CtiDesku(std::istream& in);

// The designator of a target's n-th resistor (from 1): "FB1", and with a
// label that ends in a digit "LED1_2", so that no two targets' designators
// meet.
std::string Oznaceni(const std::string& stitek, int n);

}  // namespace trivalo
