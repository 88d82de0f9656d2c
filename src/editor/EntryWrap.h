#pragma once

#include "editor/RowText.h"

#include <string_view>

// How the editor's entry edits wrap their text, predicted so that each edit
// is sized to the lines it shows.

// The number of lines the entry shows in an edit nWidth pixels wide. A line
// may reach nWidth less 4 pixels, or nWidth with a space at its end. It
// breaks after a multi-byte character and after " !-|}?" and tab, or before
// "$%(\[{+"; a single-byte character that overflows takes the text after the
// line's last such place along to the next line, any other starts it alone.
// `width` measures one character; the entry font has no kerning, so a line
// is as wide as the sum of its characters.
int CountDisplayLines(std::string_view text, int nWidth, const TextWidth& width);
