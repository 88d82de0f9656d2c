#pragma once

#include "res/ArtworkTable.h"
#include "res/Raster.h"

#include <cstdint>
#include <string_view>

// The drawing routine of each kind of artwork. Each one draws the whole
// bitmap of `entry` onto a canvas of the entry's size.
void DrawSolid(Canvas& c, const ArtworkEntry& entry);
void DrawButton(Canvas& c, const ArtworkEntry& entry);
void DrawBox(Canvas& c, const ArtworkEntry& entry);
void DrawDot(Canvas& c, const ArtworkEntry& entry);
void DrawBracket(Canvas& c, const ArtworkEntry& entry);
void DrawMark(Canvas& c, const ArtworkEntry& entry);
void DrawTrack(Canvas& c, const ArtworkEntry& entry);
void DrawFill(Canvas& c, const ArtworkEntry& entry);
void DrawPlate(Canvas& c, const ArtworkEntry& entry);
void DrawPlateBordered(Canvas& c, const ArtworkEntry& entry);
void DrawField(Canvas& c, const ArtworkEntry& entry);
void DrawRowHighlight(Canvas& c, const ArtworkEntry& entry);
void DrawSkin(Canvas& c, const ArtworkEntry& entry);
void DrawIcon(Canvas& c, const ArtworkEntry& entry);

// Draws bitmap `id` with its top-left corner at (x, y) of `c`, as
// RenderBitmap draws it on its own; false for an unknown id.
bool DrawArtwork(Canvas& c, int id, int x, int y);

// Draws the glyph called `name` centred in (0, 0, w, h); false when no glyph
// has that name (the label is then text).
bool DrawGlyphLabel(Canvas& c, std::string_view name, int w, int h, std::uint32_t colour);
