// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZlomekText.h"

namespace trivalo {

std::string ZlomekText(const mpq_class& q) {
    // Reducing a copy leaves q untouched; 6/4 comes out as "3/2".
    mpq_class kanonicky(q);
    kanonicky.canonicalize();
    return kanonicky.get_str();
}

}  // namespace trivalo
