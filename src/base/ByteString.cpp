/*
 * Makes and frees the texts a ByteString owns. Each one is a single allocation holding its 4-byte
 * length and then its bytes, and the stored value points just past the length.
 */
#include "ByteString.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::uintptr_t Allocate(std::string_view text)
{
    if (text.empty())
        return 0;
    auto* p = static_cast<char*>(std::malloc(4 + text.size()));
    // The top bits of the pointer carry marks; no user address reaches them.
    if (!p || (reinterpret_cast<std::uintptr_t>(p) >> 47) != 0) {
        std::free(p);
        throw std::bad_alloc();
    }
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(p, &length, 4);
    std::memcpy(p + 4, text.data(), text.size());
    return reinterpret_cast<std::uintptr_t>(p + 4);
}

} // namespace

// Only the part before the first NUL is kept; an empty result stays a null pointer.
ByteString::ByteString(std::string_view text) : m_p(Allocate(text.substr(0, text.find('\0')))) {}

ByteString::ByteString(const ByteString& other) : m_p(Allocate(other.View())) {}

ByteString& ByteString::operator=(const ByteString& other)
{
    if (this != &other) {
        // Allocating before releasing leaves this text unchanged when the allocation throws.
        const std::uintptr_t p = Allocate(other.View());
        Release();
        m_p = p;
    }
    return *this;
}

void ByteString::FreeOwned() { std::free(const_cast<char*>(Data() - 4)); }
