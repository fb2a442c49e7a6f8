// SPDX-License-Identifier: GPL-3.0-or-later
// The user's stock of resistors, read from a text file: one value a line as
// CtiHodnotu reads it, optionally followed by a count ("4k7 3", "4k7 ×3",
// "4k7 x3": at most that many pieces in one circuit); "#" starts a comment,
// blank lines are ignored, a value on several lines adds up.
#pragma once

#include "ZapisHodnoty.h"

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo {

// Most distinct values a stock may hold.
inline constexpr int kNejviceHodnotZasoby = 10000;
// Highest count a line may give.
inline constexpr long kNejvetsiPocet = 1'000'000'000;
// Longest line of a stock, in bytes: a longer one ends the reading (a file
// such as /dev/zero has no line end at all).
inline constexpr std::size_t kNejdelsiRadekZasoby = 4096;
// The count of a value listed without one: as many pieces as a circuit needs.
inline constexpr long kNeomezene = -1;

struct PolozkaZasoby {
    Hodnota hodnota;
    long pocet = kNeomezene;  // pieces, or kNeomezene
};

// A line of a stock file that cannot be read. what() is
// "FILE:LINE: "TEXT": REASON", or "FILE: REASON" for the whole file.
class ChybaZasoby : public std::runtime_error {
public:
    ChybaZasoby(std::string_view soubor, long radek, std::string_view text, std::string_view duvod);
    long Radek() const { return radek_; }

private:
    long radek_;
};

// What is wrong with a line of a stock.
enum class VadaRadkuZasoby {
    NeniUtf8,         // the bytes are not UTF-8 text
    NeniOdpor,        // the value is not one of the accepted spellings
    NeniKladna,       // the value is zero
    MocCislic,        // the value has too many significant digits
    MimoRozsah,       // the value lies outside 0R1 to 1G
    VelkyPocet,       // the count is above kNejvetsiPocet
    PocetBezHodnoty,  // a count with no value before it
    MocHodnot,        // the line's value is one more than kNejviceHodnotZasoby
    DlouhyRadek,      // the line is longer than kNejdelsiRadekZasoby: nothing after it is read
};

// A line that cannot be read: its number (from 1), its text and what is
// wrong (the reason also in words, as ChybaZasoby gives it).
struct VadnyRadekZasoby {
    long radek = 0;
    std::string text;
    VadaRadkuZasoby vada = VadaRadkuZasoby::NeniOdpor;
    std::string duvod;
};

// A stock read to its end, past the lines that cannot be read.
struct PrectenaZasoba {
    std::vector<PolozkaZasoby> polozky;   // as CtiZasobu gives them, from the lines read
    std::vector<VadnyRadekZasoby> vadne;  // every line that cannot be read, in order
};

// Reads a whole stock as CtiZasobu does, but lists every line that cannot be
// read instead of stopping at the first; a stock with no value gives empty
// lists.
PrectenaZasoba CtiZasobuVcetneChyb(std::istream& in);

// Reads a whole stock; the values ascending, each once, with its pieces
// summed (kNeomezene if any line gives no count). Values must lie from 0.1
// ohm to 1 gigaohm. A line that cannot be read, or a stock of more than
// kNejviceHodnotZasoby values, or one with none, throws ChybaZasoby naming
// `soubor` and the line (0 for the whole file).
std::vector<PolozkaZasoby> CtiZasobu(std::istream& in, std::string_view soubor);

}  // namespace trivalo
