// SPDX-License-Identifier: GPL-3.0-or-later
#include "UlozeneSady.h"

namespace trivalo {

// Looks sets up by a text key in a short list ordered by last use, moving a hit to the front and
// adding a miss there.
std::string KlicSady(const SadaHodnot& sada) {
    std::string klic;
    for (std::size_t i = 0; i < sada.Pocet(); ++i)
        klic.append(DesetinnyZapis(sada.hodnoty[i])).append("x").append(std::to_string(sada.kusy[i])).append(" ");
    return klic;
}

std::shared_ptr<SadaSDvojicemi> UlozeneSady::Vezmi(SadaHodnot sada, bool sDvojicemi, std::stop_token stop) {
    // Taken before the set is moved into the new entry below.
    std::string klic = KlicSady(sada);
    for (auto i = sady_.begin(); i != sady_.end(); ++i) {
        if (i->first == klic) {
            // Splicing relinks the node without invalidating i, so i->second still names this
            // entry afterwards.
            sady_.splice(sady_.begin(), sady_, i);
            if (sDvojicemi) i->second->Dvojice(std::move(stop));
            return i->second;
        }
    }
    auto nova = std::make_shared<SadaSDvojicemi>(std::move(sada));
    if (sDvojicemi) nova->Dvojice(std::move(stop));
    sady_.emplace_front(std::move(klic), nova);
    // Each call adds at most one entry, so one removal suffices: 3 kept, 4 after adding, 3 again.
    if (sady_.size() > kNejviceSad) sady_.pop_back();
    return nova;
}

std::vector<std::string> UlozeneSady::Klice() const {
    std::vector<std::string> klice;
    for (const auto& s : sady_) klice.push_back(s.first);
    return klice;
}

}  // namespace trivalo
