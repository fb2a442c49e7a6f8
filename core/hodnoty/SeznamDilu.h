// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list as a stock: the CSV that a spreadsheet or an assembly house's
// parts library exports, a header line and a row a part. The stock reader
// (Zasoba.h) takes a file for one when its first line that is not blank is
// such a header, and then reads each row as below; a row that is not a
// resistor is left out with the reason, not refused.
//
// The header: fields separated by commas, semicolons or tabs (the separator
// is the one of the three that the line holds most often, outside quotes,
// that gives a value column; a line with none of them is not a header), of
// which one names the value column. The names are matched whole, trimmed,
// in any case (the Czech letters too), in this order of preference:
//   value     "Value", "Hodnota", "Resistance", "Comment", "Description"
//   quantity  "Quantity", "Qty", "Stock", "Count", "Pieces", "Počet",
//             "Množství" (also without the accents)
//   part      "LCSC Part #", "LCSC Part", "LCSC", "Part Number", "Part #",
//             "MPN", "Manufacturer Part", "Číslo dílu"
//   tolerance "Tolerance", "Tol"
// An ordinary stock line never reads as a header: it begins with a value,
// and no name is a value.
//
// The rows: fields as RFC 4180 has them ("a ""b"", c" is one field), spaces
// around a field ignored; a quote that does not end on its line makes the
// row bad (a field may not span lines). A row of empty fields is blank.
//   - The value: the value field's text read by CtiHodnotuDilu (below); a row
//     whose text holds no resistance, or zero ohms, or one outside the values
//     a search takes, is left out.
//   - The quantity: digits alone (no sign, no spaces, no thousands
//     separators: "1 000" and "1,000" make the row bad), at most
//     kNejvetsiPocet; an empty field, or no quantity column, gives
//     kNeomezene; a row of 0 pieces is left out.
//   - The tolerance: the tolerance column's per cent ("1%", "1", "±0.5 %")
//     when the row gives it, else the one in the value's text, else none.
//   - The part number: the part column's text, trimmed.
#pragma once

#include "PolozkaZasoby.h"
#include "Tolerance.h"
#include "Zasoba.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trivalo {

// The columns of a parts list, by their place in a row (from 0).
struct HlavickaSeznamu {
    char oddelovac = ',';
    std::size_t hodnota = 0;
    std::optional<std::size_t> pocet;
    std::optional<std::size_t> cisloDilu;
    std::optional<std::size_t> tolerance;
};

// The columns, if the line (without its line end) is the header of a parts
// list.
std::optional<HlavickaSeznamu> HlavickaSeznamuDilu(std::string_view radek);

// The fields of a line separated by `oddelovac`, unquoted as RFC 4180 says,
// or none if a quoted field does not end on the line or is followed by
// something else than the separator. A quote inside an unquoted field is
// taken as it stands (12" ruler).
std::optional<std::vector<std::string>> PoleRadku(std::string_view radek, char oddelovac);

// What the text of a part's value says of the part.
struct HodnotaDilu {
    std::optional<Hodnota> hodnota;  // none: not a resistance
    std::optional<Tolerance> tolerance;
    // Why there is no value: NeniOdpor, Nula, MocCislic.
    DuvodPreskoceni duvod = DuvodPreskoceni::NeniOdpor;
    std::string spatnaTolerance;  // a word ending in "%" that is not a tolerance, if the text has one
};

// Reads the value and the tolerance from a part's text: "10kΩ ±1% 100mW",
// "4,7 kΩ", "RES 10K OHM 1% 0603", "0R47", "470". The words are split at
// spaces and tabs (a comma or semicolon ending one is dropped).
//   - The tolerance is the first word ending in "%" that CtiToleranci reads
//     ("±1%"; "1 %" and "± 1%" as two or three words); another such word
//     that is not a tolerance is named in `spatnaTolerance`.
//   - The value is the first word, besides those, that CtiHodnotu reads and
//     that has a multiplier letter or a unit after its digits ("10k", "0R47",
//     "1MΩ", "10KOHM"), also with the next word when the two read as one
//     ("4,7 kΩ", "470 ohm"); a word that begins with a digit, or with R
//     before digits ("R47"), so that "M3" or "X7R" are not values. Failing
//     a whole word, the longest start of it that is such a value, where what
//     follows is neither a letter nor a digit ("10kΩ±1%", "4k7/0603"; not
//     "1kV" or "100nF"); what follows may be the tolerance ("±1%").
//   - Only when no word is such a value, a bare number ("470", "4.7") is a
//     value in ohms, and then only if it is the text's only word besides the
//     tolerance: "100mW", "0603" and "1/4W" never are, nor is "CAP 100 16V".
// A value outside the values a search takes is given as read.
HodnotaDilu CtiHodnotuDilu(std::string_view text);

// A row of a parts list read: the entry it gives (count, tolerance, part
// number), or why it is left out, or what is wrong with it (with line 0: the
// reader numbers it). A blank row gives std::monostate.
std::variant<std::monostate, PolozkaZasoby, PreskocenyRadek, VadnyRadekZasoby> CtiRadekSeznamu(
    std::string_view radek, const HlavickaSeznamu& hlavicka);

}  // namespace trivalo
