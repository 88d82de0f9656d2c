/*
 * Pins down ByteString, a single pointer that owns a deep copy of its bytes or borrows them from a
 * block or a TextArena. Copying a borrowed string always yields an owned one, and TextArena keeps
 * texts alive after their source and their borrowers are gone.
 */
#include "base/ByteString.h"
#include "base/TextArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

TEST(ByteString, EmptyIsANullPointerAndAllZeroBytes)
{
    ByteString s;
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Length(), 0u);
    EXPECT_EQ(s.Data(), nullptr);
    // The whole string is one pointer, so its length has to live with the bytes it points to.
    EXPECT_EQ(sizeof(ByteString), sizeof(void*));
    EXPECT_TRUE(ByteString("").Empty());
}

TEST(ByteString, KeepsEveryByteButEndsAtNul)
{
    const std::string bytes("\x82\xa0\xff line\r\n", 9);
    EXPECT_EQ(ByteString(bytes).View(), bytes);
    // Construction stops at the first nul: "ab\0cd" keeps only "ab".
    EXPECT_EQ(ByteString(std::string_view("ab\0cd", 5)).View(), "ab");
}

TEST(ByteString, CopiesAreDeepAndMovesSteal)
{
    ByteString a("apple");
    ByteString b = a;
    EXPECT_NE(a.Data(), b.Data());
    EXPECT_EQ(b.View(), "apple");
    ByteString c = std::move(a);
    EXPECT_TRUE(a.Empty());
    EXPECT_EQ(c.View(), "apple");
    b = c;
    c = ByteString("pear");
    EXPECT_EQ(b.View(), "apple");
    EXPECT_EQ(c.View(), "pear");
}

TEST(ByteString, BorrowedTextLeavesItsBlockAloneAndCopiesOut)
{
    const char block[13] = {5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0};
    ByteString copy;
    {
        ByteString borrowed = ByteString::Borrow(block);
        // Borrow points four bytes into the block, past the leading bytes.
        EXPECT_EQ(borrowed.Data(), block + 4);
        EXPECT_EQ(borrowed.View(), "hello");
        copy = borrowed;
    }  // leaving scope must not free the block
    EXPECT_EQ(copy.View(), "hello");
    EXPECT_NE(copy.Data(), block + 4);
    EXPECT_TRUE(ByteString::Borrow(block + 9).Empty());
}

TEST(ByteString, BorrowedTextWithoutALengthFieldKeepsItsOwnLength)
{
    const std::string block = "applepear" + std::string(ByteString::kMaxInlineLength, 'x');
    // FitsInline accepts exactly kMaxInlineLength bytes and rejects one more.
    ASSERT_TRUE(ByteString::FitsInline(block.data(), ByteString::kMaxInlineLength));
    EXPECT_FALSE(ByteString::FitsInline(block.data(), ByteString::kMaxInlineLength + 1));
    // Both texts come from one buffer with no nul between them, so each keeps the length it was
    // given: 5 for apple and 4 for pear.
    const ByteString apple = ByteString::BorrowInline(block.data(), 5);
    const ByteString pear = ByteString::BorrowInline(block.data() + 5, 4);
    const ByteString longest = ByteString::BorrowInline(block.data() + 9, ByteString::kMaxInlineLength);
    EXPECT_EQ(apple.View(), "apple");
    EXPECT_EQ(pear.Data(), block.data() + 5);
    EXPECT_EQ(pear.View(), "pear");
    EXPECT_EQ(longest.Length(), ByteString::kMaxInlineLength);
    const ByteString copy = pear;
    EXPECT_EQ(copy.View(), "pear");
    // The copy owns new bytes while the borrowed pear still points into the block.
    EXPECT_NE(copy.Data(), pear.Data());
}

TEST(TextArena, KeepsTextsThatOutliveTheirSourceAcrossChunks)
{
    TextArena arena;
    std::vector<ByteString> texts;
    // That is 3 << 20 = 3,145,728 bytes.
    const std::string big(3 << 20, 'x');  // larger than a chunk
    for (int i = 0; i < 50000; ++i) {
        std::string source = "text " + std::to_string(i);
        texts.push_back(arena.Keep(source));
    }
    texts.push_back(arena.Keep(big));
    // Keep also stops at a nul, leaving "cut".
    texts.push_back(arena.Keep(std::string_view("cut\0here", 8)));
    texts.push_back(arena.Keep(""));
    EXPECT_EQ(texts[0].View(), "text 0");
    EXPECT_EQ(texts[49999].View(), "text 49999");
    EXPECT_EQ(texts[50000].Length(), big.size());
    EXPECT_EQ(texts[50001].View(), "cut");
    EXPECT_TRUE(texts[50002].Empty());
    const ByteString copy = texts[1];
    texts.clear();  // borrowed texts leave the arena alone
    EXPECT_EQ(copy.View(), "text 1");
}
