#include "TextMatch.h"

#include "base/MultiByte.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// Only continuation bytes can lie inside a character, and only when the
// nearest lead byte before them, at most three bytes back, reaches over them.
bool IsCharBoundary(std::string_view text, std::size_t at)
{
    if (at == 0 || at >= text.size() || !IsContinuation(text[at]))
        return true;
    std::size_t lead = at - 1;
    while (lead > 0 && at - lead < 3 && IsContinuation(text[lead]))
        --lead;
    if (IsContinuation(text[lead]))
        return true;
    const char* p = text.data() + lead;
    return CharLength(p, text.data() + text.size()) <= at - lead;
}

bool TextMatch::Contains(std::string_view text) const
{
    for (std::size_t at = text.find(m_needle); at != std::string_view::npos; at = text.find(m_needle, at + 1))
        if (IsCharBoundary(text, at) && IsCharBoundary(text, at + m_needle.size()))
            return true;
    return false;
}
