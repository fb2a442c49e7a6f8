// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextyPrubehu.h"

#include "Chyby.h"
#include "NajdiKombinaci.h"
#include "NajdiKombinaciVRade.h"
#include "Pracovni.h"

#include <array>

namespace trivalo {

// The first call builds the texts for all positions; later calls only index that static table, so
// the returned reference stays valid.
const std::string& TextProcent(int pozice) {
    static const auto texty = [] {
        constexpr Pracovni kKrok = Pracovni(6410256) / 10000000;  // the working value nearest to 0.6410256
        StrazPresnosti straz;
        std::array<std::string, kPosledniPozice - kPrvniPozice + 1> t;
        for (int p = kPrvniPozice; p <= kPosledniPozice; ++p) {
            // Rounded, not cut off: 78 * 0.6410256 = 49.9999968 becomes "50 %".
            const auto cele = static_cast<long long>(ZaokrouhliNaCele(p * kKrok));
            t[static_cast<std::size_t>(p - kPrvniPozice)] = std::to_string(cele) + " %";
        }
        return t;
    }();
    // Must come before the cast below, which would turn a negative offset into a huge index.
    if (pozice < kPrvniPozice || pozice > kPosledniPozice) throw ChybaRozsahu();
    return texty[static_cast<std::size_t>(pozice - kPrvniPozice)];
}

std::string TextPodilu(int promile) {
    if (promile < 0 || promile > kCelyPrubeh) throw ChybaRozsahu();
    // Integer division drops the last digit, so 999 still gives "99 %".
    return std::to_string(promile / 10) + " %";
}

}  // namespace trivalo
