#pragma once

#include <string>
#include <string_view>

// Control characters shown as \xNN and a backslash as \\, so that a value
// from a deck or a table, or a file's name, stays on its line.
std::string Printable(std::string_view text);
// The same, cut after 40 characters with "..." added, for a value quoted in
// a one-line error.
std::string ShortPrintable(std::string_view text);
