// SPDX-License-Identifier: GPL-3.0-or-later
// The check that every batch command of trivalo-cli (COMMAND --batch) must
// pass on any standard input: one line of output per line of input, in
// order, each one JSON object; a line that does not parse gives an object
// with "request" and "error"; the exit status is the highest of the lines'
// statuses; nothing on standard error.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace trivalo::fuzz {

// The exit status that the JSON object printed for the input line `radek`
// stands for; calls Nalez for an object that its command never prints there.
// `odpoved` is the object's line, for the message.
using StavRadku = int (*)(const nlohmann::json& objekt, std::string_view radek, const std::string& odpoved);

void ZkontrolujDavku(std::string_view prikaz, std::string_view vstup, StavRadku stavRadku);

}  // namespace trivalo::fuzz
