#include "TextMatch.h"

#include "base/MultiByte.h"

#include <cstring>

bool TextMatch::Matches(std::string_view text) const
{
    if (m_bExact)
        return text == m_needle;
    if (m_needle.empty())
        return true;
    if (text.size() < m_needle.size())
        return false;
    return ContainsWholeCharacters(text);
}

// Candidates come from memmem; only a text with a candidate is walked
// character by character, once, to see where its characters begin.
bool TextMatch::ContainsWholeCharacters(std::string_view text) const
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* boundary = begin;
    const char* from = begin;
    while (const void* found = memmem(from, end - from, m_needle.data(), m_needle.size())) {
        const char* match = static_cast<const char*>(found);
        while (boundary < match)
            boundary += CharLength(boundary, end);
        if (boundary == match) {
            const char* stop = match + m_needle.size();
            const char* b = boundary;
            while (b < stop)
                b += CharLength(b, end);
            if (b == stop)
                return true;
        }
        from = match + 1;
        if (end - from < static_cast<std::ptrdiff_t>(m_needle.size()))
            return false;
    }
    return false;
}
