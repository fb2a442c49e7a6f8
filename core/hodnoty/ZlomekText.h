// SPDX-License-Identifier: GPL-3.0-or-later
// An exact fraction's text, as the command line and its JSON give it.
#pragma once

#include <gmpxx.h>

#include <string>

namespace trivalo {

// An exact fraction as "p/q" in lowest terms, or an integer "p".
std::string ZlomekText(const mpq_class& q);

}  // namespace trivalo
