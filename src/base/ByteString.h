#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A text as the deck stores it: raw bytes (never NUL), one pointer wide so
// that the 2,000,000-slot text arrays stay small. Empty is a null pointer,
// which makes a zero-filled array a valid array of empty texts.
//
// The pointer addresses a 4-byte length followed by the bytes. Its top bit
// marks a text that lives in a caller's block (the texts of a loaded deck
// share one block, laid out as the deck file has them) and is not freed here.
class ByteString {
public:
    static constexpr std::size_t kMaxLength = 0x7fffffff;

    ByteString() = default;
    explicit ByteString(std::string_view text);
    ByteString(const ByteString& other);
    ByteString(ByteString&& other) noexcept : m_p(other.m_p) { other.m_p = 0; }
    ByteString& operator=(const ByteString& other);
    ByteString& operator=(ByteString&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_p = other.m_p;
            other.m_p = 0;
        }
        return *this;
    }
    ~ByteString() { Release(); }

    // Adopts a text inside a block the caller keeps alive: `record` holds the
    // 4-byte little-endian length (below 2^31) and then the bytes.
    static ByteString Borrow(const char* record)
    {
        ByteString s;
        std::uint32_t length;
        std::memcpy(&length, record, 4);
        if (length != 0)
            s.m_p = reinterpret_cast<std::uintptr_t>(record) | kBorrowed;
        return s;
    }
    // The number of bytes a text of `length` bytes takes in such a block.
    static constexpr std::size_t RecordSize(std::size_t length) { return 4 + length; }

    std::size_t Length() const
    {
        if (!m_p)
            return 0;
        std::uint32_t length;
        std::memcpy(&length, Block(), 4);
        return length;
    }
    bool Empty() const { return m_p == 0; }
    const char* Data() const { return m_p ? Block() + 4 : nullptr; }
    std::string_view View() const { return {Data(), Length()}; }
    std::string Str() const { return std::string(View()); }
    // The text as a deck file stores it: its length, then its bytes.
    std::string_view Record() const;

    friend bool operator==(const ByteString& a, const ByteString& b) { return a.View() == b.View(); }

private:
    static constexpr std::uintptr_t kBorrowed = std::uintptr_t(1) << (8 * sizeof(std::uintptr_t) - 1);
    static_assert(sizeof(std::uintptr_t) == 8, "the borrowed mark needs a pointer bit that no address uses");

    const char* Block() const { return reinterpret_cast<const char*>(m_p & ~kBorrowed); }
    void Release()
    {
        if (m_p && !(m_p & kBorrowed))
            FreeOwned();
        m_p = 0;
    }
    void FreeOwned();

    std::uintptr_t m_p = 0;
};
