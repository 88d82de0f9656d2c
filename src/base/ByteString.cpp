#include "ByteString.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::uint32_t kBorrowedBit = 0x80000000u;

std::uint32_t ReadHeader(const char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void WriteHeader(char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

char* Allocate(std::string_view text)
{
    if (text.empty())
        return nullptr;
    auto* p = static_cast<char*>(std::malloc(4 + text.size()));
    if (!p)
        throw std::bad_alloc();
    WriteHeader(p, static_cast<std::uint32_t>(text.size()));
    std::memcpy(p + 4, text.data(), text.size());
    return p;
}

} // namespace

ByteString::ByteString(std::string_view text) : m_p(Allocate(text.substr(0, text.find('\0')))) {}

ByteString::ByteString(const ByteString& other) : m_p(Allocate(other.View())) {}

ByteString& ByteString::operator=(const ByteString& other)
{
    if (this != &other) {
        char* p = Allocate(other.View());
        Release();
        m_p = p;
    }
    return *this;
}

ByteString& ByteString::operator=(ByteString&& other) noexcept
{
    if (this != &other) {
        Release();
        m_p = other.m_p;
        other.m_p = nullptr;
    }
    return *this;
}

ByteString ByteString::Borrow(char* record)
{
    ByteString s;
    const std::uint32_t length = ReadHeader(record);
    if (length != 0) {
        WriteHeader(record, length | kBorrowedBit);
        s.m_p = record;
    }
    return s;
}

std::size_t ByteString::Length() const { return m_p ? (ReadHeader(m_p) & ~kBorrowedBit) : 0; }

void ByteString::Release()
{
    if (m_p && !(ReadHeader(m_p) & kBorrowedBit))
        std::free(m_p);
    m_p = nullptr;
}
