// SPDX-License-Identifier: GPL-3.0-or-later
// The searches of bench_Hledani.cpp with the working precision in software,
// in the same program as the x87 ones: the engine is built a second time for
// it (trivalo_core_rozsirene), in a namespace of its own.
#define TRIVALO_PRENOSNA_PRESNOST 1
#define trivalo trivalo_rozsirene
#include "bench_Hledani.cpp"
