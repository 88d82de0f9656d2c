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
// The low bits address the bytes. A text of its own is allocated with its
// 4-byte length just before the bytes. The top bit marks a text that lives in
// a caller's block (the texts of a loaded deck share one block) and is not
// freed here; such a text keeps a length below 65536 in the bits between, so
// its block needs no length field, or else has its length before the bytes.
class ByteString {
public:
    static constexpr std::size_t kMaxLength = 0x7fffffff;
    static constexpr std::size_t kMaxInlineLength = 0xffff;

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
            s.m_p = reinterpret_cast<std::uintptr_t>(record + 4) | kBorrowed;
        return s;
    }
    // Whether `length` bytes at `bytes` can be borrowed with no length field.
    static bool FitsInline(const char* bytes, std::size_t length)
    {
        return length <= kMaxInlineLength && (reinterpret_cast<std::uintptr_t>(bytes) & ~kAddress) == 0;
    }
    // Adopts `length` bytes (1 .. kMaxInlineLength) that FitsInline accepted.
    static ByteString BorrowInline(const char* bytes, std::size_t length)
    {
        ByteString s;
        s.m_p = reinterpret_cast<std::uintptr_t>(bytes) | (std::uintptr_t(length) << kLengthShift) | kBorrowed;
        return s;
    }
    // The number of bytes a text of `length` bytes takes in a block of records.
    static constexpr std::size_t RecordSize(std::size_t length) { return 4 + length; }

    std::size_t Length() const
    {
        if (!m_p)
            return 0;
        if (const std::size_t inlined = (m_p >> kLengthShift) & kMaxInlineLength)
            return inlined;
        std::uint32_t length;
        std::memcpy(&length, Data() - 4, 4);
        return length;
    }
    bool Empty() const { return m_p == 0; }
    const char* Data() const { return m_p ? reinterpret_cast<const char*>(m_p & kAddress) : nullptr; }
    std::string_view View() const { return {Data(), Length()}; }
    std::string Str() const { return std::string(View()); }

    friend bool operator==(const ByteString& a, const ByteString& b) { return a.View() == b.View(); }

private:
    static_assert(sizeof(std::uintptr_t) == 8, "the marks need pointer bits that no user address uses");
    static constexpr int kLengthShift = 47;
    static constexpr std::uintptr_t kAddress = (std::uintptr_t(1) << kLengthShift) - 1;
    static constexpr std::uintptr_t kBorrowed = std::uintptr_t(1) << 63;

    void Release()
    {
        if (m_p && !(m_p & kBorrowed))
            FreeOwned();
        m_p = 0;
    }
    void FreeOwned();

    std::uintptr_t m_p = 0;
};
