/*
 * Checks MeasureEntryText against a fixed-pitch font for line count, box width and centred x
 * position, and checks KeptLength's 100-line cut. Each call gets the column width, the column's
 * left x and a per-character width function. The expected numbers are traced by hand from 7 or 13
 * pixels a character and a 4-pixel margin.
 */
#include "entrytext/EntryLines.h"
#include "entrytext/EntryWrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A fixed-pitch font: 7 pixels a byte character, 13 a multi-byte one.
int FixedWidth(std::string_view ch) { return ch.size() > 1 ? 13 : 7; }

// Builds a run of n copies of c, used to reach exact widths: 38 'a's fill 266 pixels.
std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Each "あ" is a three-byte character and counts 13 pixels.
std::string Kana(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "あ";
    return s;
}

struct WrapCase {
    const char* what;
    std::string text;
    int lines;
};

// In a 270-pixel column a line holds 38 byte characters (266 = 270 minus
// the 4-pixel margin) or 20 multi-byte ones.
TEST(EntryBoxWrap, PredictsTheDisplayLinesOfTheEditControl)
{
    // "Kana(19) + aa " is 19×13 + 2×7 = 261 pixels plus a 7-pixel space, 268 in all. That fits
    // only because a trailing space may use the margin; a third 'a' instead of the space wraps.
    const WrapCase cases[] = {
        {"empty text is one line", "", 1},
        {"38 characters fit", Repeat('a', 38), 1},
        {"the 39th wraps", Repeat('a', 39), 2},
        {"a word longer than the column breaks inside it", Repeat('a', 76), 2},
        {"and again after two full lines", Repeat('a', 77), 3},
        {"a break after a space keeps the word whole", Repeat('a', 30) + " " + Repeat('b', 40), 3},
        {"a hyphen breaks like a space", Repeat('a', 30) + "-" + Repeat('b', 40), 3},
        {"a bracket moves to the next line with its word", Repeat('a', 30) + "(" + Repeat('b', 38), 3},
        {"a line ending in a space may use the margin", Kana(19) + "aa ", 1},
        {"any other may not", Kana(19) + "aaa", 2},
        {"multi-byte characters break anywhere", Kana(41), 3},
        {"twenty of them fit", Kana(20), 1},
        {"line breaks start new lines", "one\r\ntwo\r\nthree", 3},
        {"a final line break opens an empty line", "one\r\n", 2},
        {"each logical line wraps on its own", Repeat('a', 39) + "\r\n" + Repeat('b', 39), 4},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 270 is the column width and 170 the column's left x. Only the line count is checked
        // here.
        EXPECT_EQ(MeasureEntryText(c.text, 270, 170, FixedWidth).nLines, c.lines);
    }
}

TEST(EntryBoxWrap, OneLineIsCentredInAFittingBox)
{
    const EntryMeasure m = MeasureEntryText("abc", 270, 170, FixedWidth);
    EXPECT_EQ(m.nLines, 1);
    // Three characters at 7 pixels give 21, plus the 4-pixel margin.
    EXPECT_EQ(m.nWidth, 25);                      // 21 + 4
    // (270 − 21) / 2 = 124, so 170 + 124 − 2 = 292.
    EXPECT_EQ(m.nCentredX, 170 + (270 - 21) / 2 - 2);
    // An empty text still gets the 20-pixel minimum width.
    EXPECT_EQ(MeasureEntryText("", 270, 170, FixedWidth).nWidth, 20);  // never narrower
}

TEST(EntryBoxWrap, SeveralLinesTakeTheWidestLineOrTheColumn)
{
    // The widest line, "abcdef", is 42 pixels, plus 4.
    EXPECT_EQ(MeasureEntryText("ab\r\nabcdef", 270, 170, FixedWidth).nWidth, 46);  // 42 + 4
    EXPECT_EQ(MeasureEntryText(Repeat('a', 39), 270, 170, FixedWidth).nWidth, 270);
    // (400 − 4) / 7 = 56 characters fit, so 58 need two lines.
    EXPECT_EQ(MeasureEntryText(Repeat('a', 58), 400, 170, FixedWidth).nLines, 2);  // a wide column: 56 fit
    const EntryMeasure full = MeasureEntryText(Repeat('a', 38), 270, 450, FixedWidth);
    EXPECT_EQ(full.nWidth, 270);  // 266 + 4
    // A box the full column wide has (270 − 266) / 2 = 2 to spare, so x is 450 + 2 − 2.
    EXPECT_EQ(full.nCentredX, 450 + 2 - 2);
}

TEST(EntryBoxWrap, KeepsAHundredLines)
{
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "x\r\n";
    const std::size_t kept = KeptLength(text);
    // Each "x\r\n" is 3 bytes. The cut keeps 99 of them plus the hundredth "x", 298 bytes, and
    // stops right before its break.
    EXPECT_EQ(kept, 99 * 3 + 1);  // 99 lines with their breaks, then the hundredth line
    EXPECT_EQ(text.substr(kept, 2), "\r\n");
    EXPECT_EQ(MeasureEntryText(text, 270, 170, FixedWidth).nLines, 100);
    // A text under 100 lines is kept whole.
    EXPECT_EQ(KeptLength("a\r\nb"), 4u);
}

TEST(EntryBoxWrap, DamagedBytesCountAsOneCharacterEach)
{
    // The two leading bytes and the broken two-byte tail each count as one 7-pixel character: 40 ×
    // 7 = 280 > 266, so two lines.
    const std::string damaged = "\xff\xfe" + Repeat('a', 36) + "\xe3\x81";  // 40 single bytes
    std::size_t bytes = 0;
    const auto counting = [&bytes](std::string_view ch) {
        bytes += ch.size();
        return FixedWidth(ch);
    };
    EXPECT_EQ(MeasureEntryText(damaged, 270, 170, counting).nLines, 2);
    // Shows the width function given as an argument was really called.
    EXPECT_GT(bytes, 0u);
    // A lone broken byte is 7 + 4 = 11 pixels, below the minimum, so the width is 20.
    EXPECT_EQ(MeasureEntryText("\xe3", 270, 170, FixedWidth).nWidth, 20);
}

}  // namespace
