#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The codecs look at nearly every byte of a table, and most fields are
// short, so the scan reads eight bytes at a time and is inlined.
namespace bytescan {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;

// Marks (bit 7 of the byte) every byte of `word` that equals `c`. Bytes
// above a true mark may be marked falsely, so only the lowest mark counts.
inline std::uint64_t BytesEqual(std::uint64_t word, char c)
{
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & (kOnes << 7);
}

inline bool IsAnyOf(char c, const std::array<char, 4>& bytes)
{
    return c == bytes[0] || c == bytes[1] || c == bytes[2] || c == bytes[3];
}

} // namespace bytescan

// The first byte in [p, end) that is one of `bytes`, or `end`.
inline const char* FindAnyOf(const char* p, const char* end, const std::array<char, 4>& bytes)
{
    using namespace bytescan;
    static_assert(std::endian::native == std::endian::little, "the lowest mark must be the first byte");
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t marks = BytesEqual(word, bytes[0]) | BytesEqual(word, bytes[1]) |
                                    BytesEqual(word, bytes[2]) | BytesEqual(word, bytes[3]);
        if (marks)
            return p + std::countr_zero(marks) / 8;
    }
    while (p < end && !IsAnyOf(*p, bytes))
        ++p;
    return p;
}
