#pragma once

#include "entrytext/TextWidth.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

// The widths of single characters in one font, each measured once by the
// font's own measure: the wrap prediction and the list rows measure texts by
// the sum of their characters, many times a repaint, without shaping them
// again and again.
class CharWidthCache {
public:
    explicit CharWidthCache(TextWidth measure);

    // One character (its bytes).
    int Of(std::string_view ch);
    // A text, character by character.
    int Sum(std::string_view text);

private:
    TextWidth m_measure;
    std::array<int, 128> m_ascii;
    std::unordered_map<std::uint64_t, int> m_other;  // by the character's bytes and length
};
