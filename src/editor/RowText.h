#pragma once

#include "entrytext/TextWidth.h"

#include <string>
#include <string_view>

// The room of one side's text in a list row: the whole row, and the part the
// main entry may take before its support entry.
struct RowRoom {
    int nTotal;
    int nMain;
};
inline constexpr RowRoom kPareRowRoom{307, 215};
inline constexpr RowRoom kSingleRowRoom{643, 450};

// One side of an item as a list row shows it: line breaks as spaces, the
// support entry in brackets after the main entry, and shortened with "..."
// (or "...]" inside the brackets) to fit its room. Never splits a character.
std::string ListRowText(std::string_view main, std::string_view support, RowRoom room, const TextWidth& width);

// The text with every CR LF pair replaced by one space.
std::string OneLine(std::string_view text);
