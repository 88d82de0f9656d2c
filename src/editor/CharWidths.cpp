/*
 * Caches the pixel width of each character in one font and sums those widths over UTF-8-style byte
 * runs. Single-byte ASCII widths sit in a fixed array where -1 means not yet measured. Any other
 * character's bytes key a map. Each character is measured once, the first time it is asked for.
 */
#include "editor/CharWidths.h"

#include "base/MultiByte.h"

int CharWidths::Of(std::string_view ch)
{
    if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 128) {
        int& width = m_ascii[static_cast<unsigned char>(ch[0])];
        if (width < 0)
            width = Measure(ch);
        return width;
    }
    // try_emplace stores 0 only when the key is new, so bNew alone decides whether to measure.
    const auto [it, bNew] = m_other.try_emplace(std::string(ch), 0);
    if (bNew)
        it->second = Measure(ch);
    return it->second;
}

int CharWidths::Sum(std::string_view text)
{
    int width = 0;
    const char* const end = text.data() + text.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = CharLength(text.data() + at, end);
        width += Of(text.substr(at, n));
        at += n;
    }
    return width;
}

int CharWidths::Measure(std::string_view ch) const
{
    CDC dc;
    dc.SelectObject(&m_font);
    return dc.GetTextExtent(std::string(ch)).cx;
}
