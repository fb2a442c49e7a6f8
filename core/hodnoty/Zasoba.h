// SPDX-License-Identifier: GPL-3.0-or-later
// The user's stock of resistors, read from a text file: one value a line as
// CtiHodnotu reads it, optionally followed by a count ("4k7 3", "4k7 ×3",
// "4k7 x3": at most that many pieces in one circuit) and by the parts'
// tolerance ("4k7 10 1%", "4k7 ±0,1 %"); "#" starts a comment, blank lines
// are ignored, a value on several lines adds up (its tolerance the widest).
// A file whose first line that is not blank is the header of a parts list
// (a spreadsheet's or an assembly house's, as CSV) is read as one instead:
// SeznamDilu.h says how.
#pragma once

#include "PolozkaZasoby.h"
#include "ZapisHodnoty.h"

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo {

// Highest count a line may give.
inline constexpr long kNejvetsiPocet = 1'000'000'000;
// Longest line of a stock, in bytes: a longer one ends the reading (a file
// such as /dev/zero has no line end at all).
inline constexpr std::size_t kNejdelsiRadekZasoby = 4096;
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
    MimoRozsah,       // the value lies outside the values a search takes (Rozsah::Hodnota)
    VelkyPocet,       // the count is above kNejvetsiPocet
    SpatnyPocet,      // a value followed by a number that is not a count ("1k5 -1", "1k5 2,5")
    PocetBezHodnoty,  // a count with no value before it
    MocHodnot,        // the line's value is one more than kNejviceHodnotZasoby
    SpatnaTolerance,  // a word ending in "%" that is not a tolerance below 100 %
    DlouhyRadek,      // the line is longer than kNejdelsiRadekZasoby: nothing after it is read
    Uvozovky,         // a parts list's quoted field does not end on its line, or text follows its closing quote
};

// A line that cannot be read: its number (from 1), its text and what is
// wrong (the reason also in words, as ChybaZasoby gives it).
struct VadnyRadekZasoby {
    long radek = 0;
    std::string text;
    VadaRadkuZasoby vada = VadaRadkuZasoby::NeniOdpor;
    std::string duvod;
};

// Why a row of a parts list gives no value of the stock, though nothing is
// wrong with it: the list holds other parts too.
enum class DuvodPreskoceni {
    NeniOdpor,   // no word of the value's text is a resistance ("100nF", "LED red")
    BezHodnoty,  // the value's field is empty
    Nula,        // zero ohms: a jumper
    MocCislic,   // the value has too many significant digits
    MimoRozsah,  // the value lies outside the values a search takes (Rozsah::Hodnota)
    BezKusu,     // the quantity is 0
};

// A row of a parts list left out: its line's number (from 1, the header
// being one), the text of its value field and why, also in words ("not a
// resistance").
struct PreskocenyRadek {
    long radek = 0;
    std::string text;
    DuvodPreskoceni duvod = DuvodPreskoceni::NeniOdpor;
    std::string popis;
};

// A stock read to its end, past the lines that cannot be read.
struct PrectenaZasoba {
    std::vector<PolozkaZasoby> polozky;       // as CtiZasobu gives them, from the lines read
    std::vector<VadnyRadekZasoby> vadne;      // every line that cannot be read, in order
    std::vector<PreskocenyRadek> preskocene;  // a parts list's rows left out, in order
    bool seznamDilu = false;                  // the stock is a parts list (SeznamDilu.h)
};

// Reads a whole stock as CtiZasobu does, but lists every line that cannot be
// read instead of stopping at the first; a stock with no value gives empty
// lists.
PrectenaZasoba CtiZasobuVcetneChyb(std::istream& in);

// Reads a whole stock; the values ascending, each once, with its pieces
// summed (kNeomezene if any line gives no count). Values must lie within
// the values a search takes (Rozsah::Hodnota, 0R1 to 1G). A line that cannot be read, or a stock of more than
// kNejviceHodnotZasoby values, or one with none, throws ChybaZasoby naming
// `soubor` and the line (0 for the whole file).
std::vector<PolozkaZasoby> CtiZasobu(std::istream& in, std::string_view soubor);

// The same, and the rows of a parts list that it leaves out, in order, in
// `preskocene` (an ordinary stock leaves none). A parts list of which every
// row is left out throws as an empty stock does, naming the first of them.
std::vector<PolozkaZasoby> CtiZasobu(std::istream& in, std::string_view soubor,
                                     std::vector<PreskocenyRadek>& preskocene);

}  // namespace trivalo
