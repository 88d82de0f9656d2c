#pragma once

#include "base/MultiByte.h"

#include <functional>
#include <string_view>

// How wide a text is drawn, in pixels: the window passes its font's measure,
// tests a fixed-width one. The entry and dialog fonts have whole-pixel
// advances and no kerning, so a character is measured alone and a text is as
// wide as the sum of its characters.
using TextWidth = std::function<int(std::string_view)>;

// The sum of the widths of the characters of `text` (multi-byte characters
// whole, damaged bytes one by one), each measured by `charWidth`.
template <class CharWidthOf>
int SumOfCharacters(std::string_view text, CharWidthOf&& charWidth)
{
    int width = 0;
    const char* const end = text.data() + text.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = CharLength(text.data() + at, end);
        width += charWidth(text.substr(at, n));
        at += n;
    }
    return width;
}
