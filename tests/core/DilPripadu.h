// SPDX-License-Identifier: GPL-3.0-or-later
// How many of their cases the random comparisons of the engine's tests run.
#pragma once

namespace trivalo::test {

// Under the sanitizers and under an emulator the random comparisons run a
// tenth of their cases: loops over N cases run N / kDil.
#if TRIVALO_KRATKE_TESTY
inline constexpr int kDil = 10;
#else
inline constexpr int kDil = 1;
#endif

}  // namespace trivalo::test
