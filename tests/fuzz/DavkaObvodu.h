// SPDX-License-Identifier: GPL-3.0-or-later
// What the batch targets of the circuit commands (network and divider) share:
// the stock files a line may name, the input that is run at all, and the
// exact checks of the JSON that both commands print for a circuit.
#pragma once

#include "DavkaCli.h"

#include <gmpxx.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivalo::fuzz {

// The batch text for the fuzzer's input: "@0" to "@5" replaced by the stock
// files that the target writes in the temporary folder (a drawer with counts,
// one with a line in error, one of comments only, one whose values have no
// piece, one of values of 18 digits, and a file that does not exist).
// Nothing for an input that is not run: one with "/" (a line names no other
// file but those of the working folder), one that could ask for E96 or E192
// (their first table of groups takes seconds under the sanitizers), or one of
// `nejviceRadku` lines or more (each may need a table of its own).
std::optional<std::string> DavkaObvodu(std::string_view vstup, long nejviceRadku);

// An exact decimal text, "4700" or "0.47", and a fraction text, "p/q" or a
// whole number, possibly negative; anything else is a finding.
mpq_class CtiDesetinne(const nlohmann::json& hodnota, const std::string& odpoved);
mpq_class CtiZlomek(const nlohmann::json& hodnota, const std::string& odpoved);

// Runs the command's batch (DavkaCli.h) on the fuzzer's input, where
// DavkaObvodu takes it, with at most 12 lines (each may need a table of its
// own, E48's or E24's up to 1G, half a second); `stavRadku` checks each
// line's object.
int SpustDavkuObvodu(const std::uint8_t* data, std::size_t size, std::string_view prikaz, StavRadku stavRadku);

// The status of a line that lists no circuits, checked: the object gives its
// line ("line", where that is UTF-8) and its "error" (null or a text); a line
// that did not parse or whose inputs could not be read has no "value_count"
// (status 2), a request with no value left has 0 (status 1), and any other
// error is the command's own, `stavChyby` of its text. Nothing for a line
// that lists circuits. With --within, a line where nothing lies within the
// band (status 4) lists none and may name the circuit of the smallest worst
// deviation, which then lies beyond the band.
std::optional<int> StavBezObvodu(const nlohmann::json& objekt, std::string_view radek, const std::string& odpoved,
                                 int (*stavChyby)(const std::string& chyba));

// The values a line may use: the range and the values left out.
struct OkruhHodnot {
    mpq_class od, po;
    std::vector<mpq_class> vyjmute;
};
OkruhHodnot CtiOkruh(const nlohmann::json& objekt, const std::string& odpoved);

// One network (a circuit, or a divider's leg): its keys, its count (1 to
// `nejviceOdporu`) and its values, each within the range and none left out,
// and its total the value of its shape. Returns the total.
mpq_class ZkontrolujSit(const nlohmann::json& sit, const OkruhHodnot& okruh, int nejviceOdporu,
                        const std::string& odpoved);

// With --within ("within" not null), the circuits listed: each one's range
// (of a network's total, or of what a divider sets: its output voltage or
// else its ratio) lies within the band and holds its nominal value
// `nominalni(circuit)`; its worst_deviation is the larger distance of the
// range's ends from `cil`, over `cil`; the list comes by fewer resistors, then
// the smaller worst deviation, and names no circuit of the smallest worst
// deviation. False where the line has no --within.
bool ZkontrolujVMezich(const nlohmann::json& objekt, const mpq_class& cil,
                       const std::function<mpq_class(const nlohmann::json&)>& nominalni, const std::string& odpoved);

}  // namespace trivalo::fuzz
