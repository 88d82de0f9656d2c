#pragma once

#include "platform/DC.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

// The widths of single characters in one font, each measured once. The
// editor's fonts have whole-pixel advances and no pair that kerning widens,
// so a text is never wider than the sum of its characters: the list rows
// and the entry layout measure texts by that sum, many times a repaint,
// without shaping them again and again.
class CharWidths {
public:
    explicit CharWidths(const CFont& font) : m_font(font) { m_ascii.fill(-1); }

    // One character (its bytes).
    int Of(std::string_view ch);
    // A text, character by character.
    int Sum(std::string_view text);

private:
    int Measure(std::string_view ch) const;

    const CFont& m_font;
    std::array<int, 128> m_ascii;
    std::unordered_map<std::string, int> m_other;
};
