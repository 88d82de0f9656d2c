#include "entrytext/EntryWrap.h"

#include "base/MultiByte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A fixed-width font: 6 pixels a byte of ASCII, 12 a multi-byte character.
int FixedWidth(std::string_view ch)
{
    return CharLength(ch.data(), ch.data() + ch.size()) == 1 ? 6 : 12;
}

TEST(EntryEditWrap, CountsTheLinesTheEditShows)
{
    // Width 64: a line may reach 60 pixels (10 letters), 64 ending in a space.
    const struct {
        std::string text;
        int nWidth, nLines;
    } cases[] = {
        {"", 64, 1},
        {"abc", 64, 1},
        {"a\r\nb", 64, 2},
        {"a\r\n", 64, 2},  // the empty line after the break counts
        {"a\nb\nc", 64, 3},  // bare line feeds too
        {std::string(10, 'x'), 64, 1},
        {std::string(11, 'x'), 64, 2},
        {std::string(10, 'x') + " ", 66, 1},  // a space may reach the edge
        {std::string(11, 'x'), 66, 2},
        {std::string(21, 'x'), 64, 3},
        // Words move whole: "aaaaaa " | "bbbbbbbbb " | "ccc" (by letters: 2 lines).
        {"aaaaaa bbbbbbbbb ccc", 64, 3},
        {"aaaaaa-bbbbbbbbb-ccc", 64, 3},
        // "(" opens the next line: "aaaaaa" | "(bbbbbbbb" | "(ccc".
        {"aaaaaa(bbbbbbbb(ccc", 64, 3},
        // A word longer than the line breaks where it overflows.
        {std::string(25, 'w'), 64, 3},
        // Multi-byte characters: five a line; each may end one.
        {"日本語日本語", 64, 2},
        {"日本語日本語日本語日本語", 64, 3},
        // 266 pixels (44 letters) at the pare width, 601 (100) single.
        {std::string(44, 'x'), 270, 1},
        {std::string(45, 'x'), 270, 2},
        {std::string(100, 'x'), 605, 1},
        {std::string(101, 'x'), 605, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.text) << " at " << c.nWidth);
        EXPECT_EQ(CountDisplayLines(c.text, c.nWidth, kEntryEditWrap, FixedWidth), c.nLines);
    }
}

TEST(EntryEditWrap, AMultiByteCharacterThatOverflowsStartsTheLineAlone)
{
    // "abc defgh日" reaches 66 > 60 pixels: 日 goes down alone, not with
    // "defgh" after the space, so "日本語日本" fills the second line exactly.
    EXPECT_EQ(CountDisplayLines("abc defgh日本語日本", 64, kEntryEditWrap, FixedWidth), 2);
    EXPECT_EQ(CountDisplayLines("abc defghij本語日本", 64, kEntryEditWrap, FixedWidth), 3);  // "defghij" moves
}

}  // namespace
