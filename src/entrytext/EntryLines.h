#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The hundred-line rule of both windows: an entry keeps at most this many
// logical lines.
inline constexpr int kMaxEntryLines = 100;

// Lines of an entry text, broken at line feeds (typed breaks are CR LF).
int LineCount(std::string_view text);

// The length the text keeps when it is cut to its first `lines` lines: all of
// it, or the part before the line break (a CR LF pair whole) that ends the
// last of them.
std::size_t KeptLength(std::string_view text, int lines = kMaxEntryLines);

// Cuts the text to its first `lines` lines; returns whether anything was cut.
bool CutToLines(std::string& text, int lines = kMaxEntryLines);
