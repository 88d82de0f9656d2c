#pragma once

#include <string>
#include <string_view>

// Lines of an entry text, broken at line feeds (typed breaks are CR LF).
int LineCount(std::string_view text);
// Keeps the first `lines` lines: the text is cut before the line break that
// ends the last of them. Returns whether anything was cut.
bool CutToLines(std::string& text, int lines);
