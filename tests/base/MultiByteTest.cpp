#include "base/MultiByte.h"

#include <gtest/gtest.h>

#include <string>

TEST(CharLength, StepsOverWholeCharactersAndSingleBadBytes)
{
    struct Case {
        std::string text;
        std::size_t expect;
    };
    const Case cases[] = {
        {"a", 1},
        {"\xc3\xa9", 2},          // é
        {"\xe3\x81\x82", 3},      // あ
        {"\xf0\x9f\x98\x80", 4},  // an emoji
        {"\xe3\x81", 1},          // cut short at the end of the text
        {"\xe3" "a" "b", 1},      // lead without continuation
        {"\x80", 1},              // stray continuation
        {"\xc0\xaf", 1},          // overlong
        {"\xed\xa0\x80", 1},      // surrogate
        {"\xf4\x90\x80\x80", 1},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(CharLength(c.text.data(), c.text.data() + c.text.size()), c.expect);
    }
}
