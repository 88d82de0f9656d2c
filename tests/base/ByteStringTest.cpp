#include "base/ByteString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

TEST(ByteString, EmptyIsANullPointerAndAllZeroBytes)
{
    ByteString s;
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Length(), 0u);
    EXPECT_EQ(s.Data(), nullptr);
    EXPECT_EQ(sizeof(ByteString), sizeof(void*));
    EXPECT_TRUE(ByteString("").Empty());
}

TEST(ByteString, KeepsEveryByteButEndsAtNul)
{
    const std::string bytes("\x82\xa0\xff line\r\n", 9);
    EXPECT_EQ(ByteString(bytes).View(), bytes);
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
        EXPECT_EQ(borrowed.Data(), block + 4);
        EXPECT_EQ(borrowed.View(), "hello");
        copy = borrowed;
    }  // leaving scope must not free the block
    EXPECT_EQ(copy.View(), "hello");
    EXPECT_NE(copy.Data(), block + 4);
    EXPECT_TRUE(ByteString::Borrow(block + 9).Empty());
}
