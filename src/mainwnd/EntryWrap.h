#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// The width in pixels of one character of the entry font (its bytes).
using CharWidth = std::function<int(std::string_view)>;

// How an entry box's text wraps in a column: lines, the width that fits it
// and the x that centres a one-line text.
struct EntryMeasure {
    int nLines = 1;
    int nWidth = 20;
    int nCentredX = 0;
};

// A box keeps at most this many logical lines.
inline constexpr int kMaxEntryLines = 100;

// The length the text keeps: all of it, or the part before its hundredth
// line break.
std::size_t EntryTextKept(std::string_view text);

// Predicts the word wrap of `text` (CR LF line breaks) in a column of
// `limit` pixels starting at `columnX`. The entry font has fixed advances,
// so a line's extent is the sum of its characters' widths.
EntryMeasure MeasureEntryText(std::string_view text, int limit, int columnX, const CharWidth& width);
