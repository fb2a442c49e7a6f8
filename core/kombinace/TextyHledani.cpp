// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextyHledani.h"

namespace trivalo {

std::string ZpravaHodnotaVRade(Rada rada) {
    std::string zprava(kZpravaHodnotaVRade);
    // Searching on from misto + 1 ends the loop even when the name put in is itself "E12".
    for (auto misto = zprava.find("E12"); misto != std::string::npos; misto = zprava.find("E12", misto + 1))
        zprava.replace(misto, 3, Popis(rada).nazev);
    return zprava;
}

}  // namespace trivalo
