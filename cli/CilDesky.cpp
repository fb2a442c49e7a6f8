// SPDX-License-Identifier: GPL-3.0-or-later
#include "CilDesky.h"

#include "VolbyHodnot.h"

#include <map>

namespace trivalo::cli {

// Index i names the same value in all four vectors, the indices that ObvodCile's members use.
void HodnotyCile(const VybraneHodnoty& h, CilDesky& cil) {
    const SadaHodnot& sada = h.hledani->Sada();
    cil.hodnoty = sada.hodnoty;
    cil.tolerance = h.tolerance;
    cil.kusu = h.kusu;
    cil.cislaDilu = h.cislaDilu;
}

ObvodCile ObvodZSiti(std::string vzorec, const std::vector<const Sit*>& site, Pasmo pasmo, mpq_class nejhorsi,
                     std::function<Pasmo()> znovu) {
    ObvodCile o{std::move(vzorec), {}, {}, 0, std::move(pasmo), std::move(nejhorsi), std::move(znovu)};
    // An ordered map, so that kusy comes out ascending by index: members 7, 2, 7 keep that order
    // in clenove and give kusy {2, 1}, {7, 2}, with odporu 3.
    std::map<std::size_t, long> kusy;
    for (const Sit* sit : site)
        for (int i = 0; i < sit->Pocet(); ++i) {
            o.clenove.push_back(sit->clen[static_cast<std::size_t>(i)]);
            ++kusy[o.clenove.back()];
        }
    o.kusy.assign(kusy.begin(), kusy.end());
    o.odporu = static_cast<int>(o.clenove.size());
    return o;
}

}  // namespace trivalo::cli
