/*
 * Caches the widths of single characters: ASCII ones in an array where -1 means not yet measured,
 * and others of up to four bytes in a map. Sum adds the cached widths character by character.
 */
#include "entrytext/CharWidthCache.h"

#include <cstring>
#include <utility>

CharWidthCache::CharWidthCache(TextWidth measure) : m_measure(std::move(measure))
{
    m_ascii.fill(-1);
}

int CharWidthCache::Of(std::string_view ch)
{
    if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 128) {
        int& width = m_ascii[static_cast<unsigned char>(ch[0])];
        if (width < 0)
            width = m_measure(ch);
        return width;
    }
    // A character has at most four bytes; anything longer is not one.
    if (ch.size() > 4)
        return m_measure(ch);
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, ch.data(), ch.size());
    // The bytes fill the low 32 bits and the length sits above them, so equal bytes with different
    // lengths get different keys.
    const auto [it, bNew] = m_other.try_emplace(std::uint64_t{bytes} | std::uint64_t{ch.size()} << 32, 0);
    if (bNew)
        it->second = m_measure(ch);
    return it->second;
}

int CharWidthCache::Sum(std::string_view text)
{
    return SumOfCharacters(text, [this](std::string_view ch) { return Of(ch); });
}
