// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

namespace trivalo {

namespace {

// The UTF-8 sequences by their first byte: the length, and the range its
// second byte must lie in (which rules out overlong forms, surrogates and code
// points beyond U+10FFFF); other bytes open none.
struct ZacatekUtf8 {
    unsigned char prvniOd, prvniDo;
    std::size_t delka;
    unsigned char od, po;
};
constexpr ZacatekUtf8 kZacatkyUtf8[] = {
    {0x00, 0x7F, 1, 0x80, 0xBF}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

}  // namespace

std::size_t PocetZnaku(std::string_view text) {
    std::size_t pocet = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t delka = 0;
        unsigned char od = 0x80, po = 0xBF;
        for (const ZacatekUtf8& z : kZacatkyUtf8)
            if (b >= z.prvniOd && b <= z.prvniDo) {
                delka = z.delka;
                od = z.od;
                po = z.po;
            }
        ++pocet;  // a character, or one replacement for what is not
        ++i;
        if (delka <= 1) continue;
        // Continuation bytes as far as they fit; a byte that does not fit
        // ends the broken sequence and starts the next one.
        for (std::size_t k = 1; k < delka && i < text.size(); ++k, ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < od || c > po) break;
            od = 0x80;
            po = 0xBF;
        }
    }
    return pocet;
}

}  // namespace trivalo
