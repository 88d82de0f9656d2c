/*
 * Checks that CharWidthCache measures each distinct character once. It keeps whole UTF-8
 * characters together, treats a lone broken byte as a character of its own, and Sum adds their
 * widths.
 */
#include "entrytext/CharWidthCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(CharWidthCache, MeasuresEachCharacterOnceAndSumsTexts)
{
    std::map<std::string, int> measured;
    CharWidthCache widths([&measured](std::string_view ch) {
        ++measured[std::string(ch)];
        // Five pixels a byte, so the three-byte 日 measures 15.
        return static_cast<int>(ch.size()) * 5;
    });
    // Multi-byte characters whole, a damaged byte alone, each kept apart.
    EXPECT_EQ(widths.Sum("ab日a\xe3" "b日"), 5 + 5 + 15 + 5 + 5 + 5 + 15);
    EXPECT_EQ(widths.Of("\xe3"), 5);
    EXPECT_EQ(widths.Of("日"), 15);
    const std::map<std::string, int> once = {{"a", 1}, {"b", 1}, {"日", 1}, {"\xe3", 1}};
    EXPECT_EQ(measured, once);
}

}  // namespace
