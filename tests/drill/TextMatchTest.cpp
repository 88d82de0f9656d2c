#include "drill/TextMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(TextMatch, ExactAndPartMatchesAreByteExactAndCaseSensitive)
{
    const struct {
        const char* text;
        const char* needle;
        bool exact;
        bool expect;
    } cases[] = {
        {"Haus", "Haus", true, true},
        {"Haus", "haus", true, false},
        {"Hausaufgabe", "Haus", true, false},
        {"Hausaufgabe", "Haus", false, true},
        {"Hausaufgabe", "aufg", false, true},
        {"Hausaufgabe", "AUFG", false, false},
        {"Haus ", "Haus", true, false},
        {"", "Haus", false, false},
        {"ab", "abc", false, false},
        {"日本語の本", "本", false, true},
        {"日本語の本", "日本語の本", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.needle << (c.exact ? " exact" : ""));
        EXPECT_EQ(TextMatch(c.needle, c.exact).Matches(c.text), c.expect);
    }
}

TEST(TextMatch, APartNeverStartsOrEndsInsideACharacter)
{
    // 日 is E6 97 A5, 本 is E6 9C AC.
    const struct {
        std::string text;
        std::string needle;
        bool expect;
    } cases[] = {
        {"日本", "\x97\xA5", false},          // the tail of 日
        {"日本", "\xA5\xE6", false},          // across the two characters
        {"日本", "\xE6\x9C", false},          // the head of 本
        {"日本", "\xA5\xE6\x9C\xAC", false},  // starts inside 日, ends well
        {"x\x97\xA5", "\x97\xA5", true},      // stray bytes are characters of their own
        {"\xE3x", "x", true},                 // a cut-off lead byte stands alone
        {"\xE3\x81x\x81", "\x81", true},      // ... and so does a stray continuation byte
        {"日\x97本", "\x97", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.needle));
        EXPECT_EQ(TextMatch(c.needle, false).Matches(c.text), c.expect);
    }
}

TEST(TextMatch, BoundariesAgreeWithAWalkOverTheText)
{
    const std::string text = "a日\xE6\x97x\x80本\xF0\x9F\x98\x80z";
    // Offsets where a walk by characters stops: a, 日, E6, 97, x, 80, 本, 😀, z, end.
    const std::vector<std::size_t> walk = {0, 1, 4, 5, 6, 7, 8, 11, 15, 16};
    for (std::size_t at = 0; at <= text.size(); ++at) {
        SCOPED_TRACE(at);
        const bool expected = std::find(walk.begin(), walk.end(), at) != walk.end();
        EXPECT_EQ(IsCharBoundary(text, at), expected);
    }
}

} // namespace
