// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine asks of a message box: its kind, its buttons, and the
// answer that comes back.
#pragma once

#include <cstdint>

namespace trivalo {

enum class DruhZpravy { Chyba, Varovani, Informace };
enum class Tlacitka { OK, AnoNe };

// A message box's answer; the command goes on only while its decision is Ano.
enum class Odpoved : std::uint16_t { OK = 1, Ano = 6, Ne = 7 };

}  // namespace trivalo
