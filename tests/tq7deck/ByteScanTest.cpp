#include "ByteScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// Against a plain search, over texts of every length up to two and a half
// 16-byte blocks with the wanted bytes and high bytes (lead and trail bytes
// of UTF-8) mixed in at random places, so that every position within a word
// or a block is met.
TEST(Tq7deckByteScan, FindsTheFirstOfFourBytesWhereverItLies)
{
    const std::array<char, 4> wanted = {'\t', '\n', '\r', '\0'};
    const char alphabet[] = {'a', 'z', '\t', '\n', '\r', '\0', '\x80', '\xff', '\xe8', '\x0b', '"'};
    std::mt19937 rng(5);
    for (int round = 0; round < 20000; ++round) {
        std::string text(rng() % 41, 'x');
        for (char& c : text)
            if (rng() % 6 == 0)
                c = alphabet[rng() % sizeof alphabet];
        const char* begin = text.data();
        const char* end = begin + text.size();
        const char* expected = std::find_first_of(begin, end, wanted.begin(), wanted.end());
        ASSERT_EQ(FindAnyOf(begin, end, wanted), expected) << "round " << round;
        ASSERT_EQ(HasAnyOf(begin, text.size(), wanted), expected != end) << "round " << round;
    }
}

} // namespace
