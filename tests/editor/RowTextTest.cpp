#include "editor/RowText.h"

#include "base/MultiByte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A fixed-width font: 6 pixels a byte of ASCII, 12 a multi-byte character.
int FixedWidth(std::string_view text)
{
    int w = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = CharLength(text.data() + at, text.data() + text.size());
        w += n == 1 ? 6 : 12;
        at += n;
    }
    return w;
}

std::string Repeat(std::string_view s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

TEST(ListRowText, TextsThatFitAreShownWholeOnOneLine)
{
    const struct {
        const char* main;
        const char* support;
        const char* expect;
    } cases[] = {
        {"house", "", "house"},
        {"house", "a building", "house [a building]"},
        {"line one\r\nline two", "", "line one line two"},
        {"a\r\n\r\nb", "x\r\ny", "a  b [x y]"},
        {"lone\rcarriage\nreturn", "", "lone\rcarriage\nreturn"},  // only pairs become spaces
        {"", "note", " [note]"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        EXPECT_EQ(ListRowText(c.main, c.support, kPareRowRoom, FixedWidth), c.expect);
    }
}

TEST(ListRowText, ShortensToTheLongestFittingPrefixInEveryForm)
{
    const std::string w200(200, 'W');
    const struct {
        std::string main, support;
        RowRoom room;
        std::string expect;
    } cases[] = {
        // No support entry: 48 W and "..." are 306 pixels.
        {w200, "", kPareRowRoom, std::string(48, 'W') + "..."},
        {w200, "", kSingleRowRoom, std::string(104, 'W') + "..."},
        // A long main entry keeps 32 W + "..." (210 of 215); the support
        // entry is cut inside its brackets.
        {w200, std::string(100, 's'), kPareRowRoom, std::string(32, 'W') + "... [" + std::string(10, 's') + "...]"},
        // ... and stays whole when it fits after the shortened main entry.
        {w200, "hint", kPareRowRoom, std::string(32, 'W') + "... [hint]"},
        // A main entry within its room stays whole; only the support is cut.
        {"word", std::string(100, 's'), kPareRowRoom, "word [" + std::string(41, 's') + "...]"},
        // No room at all: the marks alone.
        {w200, "", RowRoom{10, 5}, "..."},
        {"word", "support", RowRoom{10, 50}, "...]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        const std::string shown = ListRowText(c.main, c.support, c.room, FixedWidth);
        EXPECT_EQ(shown, c.expect);
        EXPECT_LE(FixedWidth(shown), std::max(c.room.nTotal, FixedWidth("...]")));
    }
}

TEST(ListRowText, NeverCutsInsideACharacter)
{
    const std::string japanese = Repeat("日本語", 40);  // 3 bytes, 12 pixels each
    const std::string shownMain = ListRowText(japanese, "", kPareRowRoom, FixedWidth);
    EXPECT_EQ(shownMain, Repeat("日本語", 8) + "...");  // 24 characters and the dots: 306 pixels
    const std::string shownSupport = ListRowText("a", japanese, kPareRowRoom, FixedWidth);
    ASSERT_GE(shownSupport.size(), 7u);
    const std::string inner = shownSupport.substr(3, shownSupport.size() - 3 - 4);  // between "a [" and "...]"
    EXPECT_EQ(japanese.compare(0, inner.size(), inner), 0);
    EXPECT_EQ(inner.size() % 3, 0u);
    EXPECT_LE(FixedWidth(shownSupport), 307);
}

}  // namespace
