#pragma once

#include "res/Raster.h"

#include <cstdint>
#include <string_view>

// The built-in label font: capitals, digits, a lower-case "o" (for "No.")
// and the punctuation of the labels, seven pixels high, one pixel apart.
// Bold doubles every stroke sideways, for the big buttons.
inline constexpr int kFontHeight = 7;

bool HasGlyph(char ch);
int TextWidth(std::string_view text, bool bold = false);
void DrawText(Canvas& c, int x, int y, std::string_view text, std::uint32_t colour, bool bold = false);

// Centres the label in the box (x, y, w, h); odd leftovers go right and down.
void DrawTextCentred(Canvas& c, int x, int y, int w, int h, std::string_view text,
                     std::uint32_t colour, bool bold = false);
