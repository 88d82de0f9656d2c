#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The codecs look at nearly every byte of a table, and most fields are
// short, so the scans read sixteen or eight bytes at a time and are inlined.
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

#if defined(__SSE2__)
// Sixteen bytes at a time: a bit for each byte that is one of four.
class Find16 {
public:
    explicit Find16(const std::array<char, 4>& bytes)
        : m_b0(_mm_set1_epi8(bytes[0])), m_b1(_mm_set1_epi8(bytes[1])), m_b2(_mm_set1_epi8(bytes[2])),
          m_b3(_mm_set1_epi8(bytes[3]))
    {
    }
    unsigned Marks(const char* p) const
    {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i eq = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, m_b0), _mm_cmpeq_epi8(w, m_b1)),
                                        _mm_or_si128(_mm_cmpeq_epi8(w, m_b2), _mm_cmpeq_epi8(w, m_b3)));
        return static_cast<unsigned>(_mm_movemask_epi8(eq));
    }

private:
    __m128i m_b0, m_b1, m_b2, m_b3;
};
#endif

// Marks every byte of `word` that is one of `bytes` (see BytesEqual).
inline std::uint64_t BytesAnyOf(std::uint64_t word, const std::array<char, 4>& bytes)
{
    return BytesEqual(word, bytes[0]) | BytesEqual(word, bytes[1]) | BytesEqual(word, bytes[2]) |
           BytesEqual(word, bytes[3]);
}

} // namespace bytescan

// The first byte in [p, end) that is one of `bytes`, or `end`.
inline const char* FindAnyOf(const char* p, const char* end, const std::array<char, 4>& bytes)
{
    using namespace bytescan;
    static_assert(std::endian::native == std::endian::little, "the lowest mark must be the first byte");
#if defined(__SSE2__)
    if (end - p >= 16) {
        const Find16 find(bytes);
        for (; end - p >= 16; p += 16)
            if (const unsigned marks = find.Marks(p))
                return p + std::countr_zero(marks);
    }
#endif
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (const std::uint64_t marks = BytesAnyOf(word, bytes))
            return p + std::countr_zero(marks) / 8;
    }
    while (p < end && !IsAnyOf(*p, bytes))
        ++p;
    return p;
}

// Whether any of the `n` bytes at `p` is one of `bytes`. Fields are short:
// the last piece is read overlapping the one before, never past the end.
inline bool HasAnyOf(const char* p, std::size_t n, const std::array<char, 4>& bytes)
{
    using namespace bytescan;
#if defined(__SSE2__)
    if (n >= 16) {
        const Find16 find(bytes);
        const char* last = p + n - 16;
        for (; p < last; p += 16)
            if (find.Marks(p))
                return true;
        return find.Marks(last) != 0;
    }
#endif
    // A word with no true mark has no false one either. Four-byte pieces
    // count only their own four bytes.
    const auto marked = [&bytes](std::uint64_t word, std::uint64_t mask) {
        return (BytesAnyOf(word, bytes) & mask) != 0;
    };
    if (n >= 8) {
        std::uint64_t first, last;
        std::memcpy(&first, p, 8);
        std::memcpy(&last, p + n - 8, 8);
        return marked(first, ~0ull) || marked(last, ~0ull);
    }
    if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return marked(first, 0xFFFFFFFFull) || marked(last, 0xFFFFFFFFull);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (IsAnyOf(p[i], bytes))
            return true;
    return false;
}
