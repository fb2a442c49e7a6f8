// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mezery.h"

#include <gtest/gtest.h>

#include <string_view>

namespace trivalo {
namespace {

// Within a line only spaces and tabs are trimmed; a text of several lines
// loses its line ends too. Spaces inside stay, and no other character (a
// no-break space, a narrow no-break space) counts as a space.
TEST(Mezery, TrimmingTakesTheSpacesOfItsSet) {
    // The text, trimmed within a line, trimmed of line ends too.
    const std::string_view pripady[][3] = {
        {"", "", ""},
        {" \t ", "", ""},
        {" 4k7\t", "4k7", "4k7"},
        {"4 k7", "4 k7", "4 k7"},
        {"4k7\r", "4k7\r", "4k7"},
        {"\n 4k7 \r\n", "\n 4k7 \r\n", "4k7"},
        {"\r\n", "\r\n", ""},
        {"\u00A04k7\u00A0", "\u00A04k7\u00A0", "\u00A04k7\u00A0"},
        {" 4k7\u202F", "4k7\u202F", "4k7\u202F"},
    };
    for (const auto& [text, vRadku, sKonciRadku] : pripady) {
        EXPECT_EQ(Orizni(text), vRadku) << text;
        EXPECT_EQ(Orizni(text, Mezery::SKonciRadku), sKonciRadku) << text;
    }
}

TEST(Mezery, TheLastSpaceIsFoundFromTheEnd) {
    EXPECT_EQ(PosledniMezera("4k7 \u00D7 3"), 6U);
    EXPECT_EQ(PosledniMezera("4k7\t3"), 3U);
    EXPECT_EQ(PosledniMezera(" 4k7"), 0U);
    EXPECT_EQ(PosledniMezera("4k7"), std::string_view::npos);
    EXPECT_EQ(PosledniMezera(""), std::string_view::npos);
    EXPECT_EQ(PosledniMezera("4k7\n3"), std::string_view::npos);
    EXPECT_EQ(PosledniMezera("4k7\n3", Mezery::SKonciRadku), 3U);
    EXPECT_EQ(PosledniMezera("4k7\u00A03"), std::string_view::npos);
}

}  // namespace
}  // namespace trivalo
