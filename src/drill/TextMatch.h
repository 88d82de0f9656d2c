#pragma once

#include <string_view>

// Whether a stored text matches the search text: byte-exact and
// case-sensitive, either the whole text or a part of it that starts and ends
// on character boundaries (a character is never matched in halves).
class TextMatch {
public:
    TextMatch(std::string_view needle, bool exact) : m_needle(needle), m_bExact(exact) {}

    bool Matches(std::string_view text) const
    {
        if (m_bExact)
            return text == m_needle;
        return Contains(text);
    }

private:
    bool Contains(std::string_view text) const;

    std::string_view m_needle;
    bool m_bExact;
};

// Whether offset `at` of `text` begins a character (or is its end), as a walk
// over the text by CharLength would find.
bool IsCharBoundary(std::string_view text, std::size_t at);
