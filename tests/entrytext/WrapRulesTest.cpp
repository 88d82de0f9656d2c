#include "entrytext/EntryWrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The entry font at its real advances: 7 pixels a byte character, 13 a
// multi-byte one. A 270-pixel line holds 38 byte characters (266 pixels),
// 39 when the last is a space.
int FixedWidth(std::string_view ch) { return ch.size() > 1 ? 13 : 7; }

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Where the main window and the editor count different lines, and the one
// rule that makes each difference: the main window's rules with only that
// rule turned give the editor's count.
struct RuleCase {
    const char* what;
    std::string text;
    int limit;
    int boxLines;   // kEntryBoxWrap, the main window
    int editLines;  // kEntryEditWrap, the editor
    bool WrapRules::*rule;
};

TEST(WrapRules, WhereTheTwoWordingsDiffer)
{
    const RuleCase cases[] = {
        // "-" overflows: it stays at the end of line 1 (main window), or
        // moves on and pushes the 38 b's one character too far (editor).
        {"an overflowing hyphen", Repeat('a', 38) + "-" + Repeat('b', 38), 270, 2, 3,
         &WrapRules::bOverflowBreaksAfterItself},
        {"an overflowing space, past even the margin a space may use", Repeat('a', 38) + " " + Repeat('b', 38), 270,
         2, 3, &WrapRules::bOverflowBreaksAfterItself},
        {"an overflowing tab", Repeat('a', 38) + "\t" + Repeat('b', 38), 270, 2, 3,
         &WrapRules::bOverflowBreaksAfterItself},
        // The editor moves "bbb...?" after the space along to line 2.
        {"an overflowing question mark after a word", "aaaaa " + Repeat('b', 32) + "?" + Repeat('c', 34), 270, 2, 3,
         &WrapRules::bOverflowBreaksAfterItself},
        // The main window may break before the "(" that opens the line: the
        // whole line moves, overflows again at the same place and is counted
        // twice.
        {"a long word in brackets opens its line", "(" + Repeat('a', 45), 270, 3, 2,
         &WrapRules::bBreakBeforeLineStart},
        // A kana (13 pixels) is wider than a 16-pixel line (12 allowed).
        // The main window measures it again alone, keeps it on its own line
        // and starts "a" afresh; the editor measures "a" together with it.
        {"a character wider than the line, then another", "あa", 16, 2, 3, &WrapRules::bRemeasureMoved},
        // Main window: the kana moves, is measured again, overflows alone
        // and stays: one more line after it. Editor: it just moves.
        {"a character wider than the line, last", "aあ", 16, 3, 2, &WrapRules::bRemeasureMoved},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountDisplayLines(c.text, c.limit, kEntryBoxWrap, FixedWidth), c.boxLines);
        EXPECT_EQ(CountDisplayLines(c.text, c.limit, kEntryEditWrap, FixedWidth), c.editLines);
        WrapRules turned = kEntryBoxWrap;
        turned.*c.rule = !(turned.*c.rule);
        EXPECT_EQ(CountDisplayLines(c.text, c.limit, turned, FixedWidth), c.editLines);
    }
}

TEST(WrapRules, WhereTheTwoWordingsAgree)
{
    const struct {
        const char* what;
        std::string text;
        int limit, lines;
    } cases[] = {
        {"a space may use the margin", Repeat('a', 37) + " " + Repeat('b', 38), 270, 2},
        {"a word moves after the last break", "aaaaa " + Repeat('b', 34), 270, 2},
        {"a bracket carried to a new line opens it, no second break", "xxx [" + Repeat('a', 45), 270, 3},
        {"an overflowing kana moves alone", Repeat('a', 37) + "あ" + Repeat('b', 36), 270, 2},
        {"the wide column", Repeat('a', 56) + " " + Repeat('b', 10), 400, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountDisplayLines(c.text, c.limit, kEntryBoxWrap, FixedWidth), c.lines);
        EXPECT_EQ(CountDisplayLines(c.text, c.limit, kEntryEditWrap, FixedWidth), c.lines);
    }
}

}  // namespace
