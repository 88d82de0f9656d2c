/*
 * Checks that CutToLines keeps the first N lines and drops the break that ends the last kept line,
 * along with everything after it. Both CRLF and bare LF count as breaks, and a text already within
 * N lines is left as it is.
 */
#include "entrytext/EntryLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EntryLines, LinesAreCutBeforeTheBreakThatEndsTheLast)
{
    struct Case {
        const char* text;
        int lines;
        const char* expect;
    };
    const Case cases[] = {
        {"a\r\nb\r\nc", 2, "a\r\nb"}, {"a\nb\nc", 2, "a\nb"}, {"a\r\nb", 2, "a\r\nb"}, {"a\r\n", 1, "a"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CutToLines(text, c.lines);
        EXPECT_EQ(text, c.expect);
        // Whatever the cut leaves must not count more lines than asked.
        EXPECT_LE(LineCount(text), c.lines);
    }
}

}  // namespace
