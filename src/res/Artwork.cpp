/*
 * Looks an id up in the artwork table and runs the drawing routine chosen by its kind.
 * RenderBitmap draws into a fresh Bitmap through a canvas of the entry's size, given the
 * background colour. DrawArtwork draws into a region of an existing canvas.
 */
#include "res/Artwork.h"

#include "res/ArtworkDraw.h"
#include "res/ArtworkTable.h"
#include "res/Palette.h"

#include <iterator>

namespace {

using DrawRoutine = void (*)(Canvas& c, const ArtworkEntry& entry);

// Indexed by ArtKind.
constexpr DrawRoutine kRoutines[] = {
    DrawSolid, DrawButton, DrawBox, DrawDot, DrawBracket, DrawMark, DrawTrack,
    DrawFill, DrawPlate, DrawPlateBordered, DrawField, DrawRowHighlight, DrawSkin, DrawIcon,
};

static_assert(std::size(kRoutines) == static_cast<std::size_t>(ArtKind::Icon) + 1,
              "one drawing routine per kind of artwork");

} // namespace

bool RenderBitmap(int id, Bitmap& out, double scale, int atX, int atY)
{
    const ArtworkEntry* entry = FindArtwork(id);
    if (!entry)
        return false;
    Canvas canvas(out, entry->nWidth, entry->nHeight, palette::kBackground, scale, atX, atY);
    // The kind is used directly as an index; the static_assert ties the table's length to
    // ArtKind::Icon.
    kRoutines[static_cast<int>(entry->kind)](canvas, *entry);
    return true;
}

bool DrawArtwork(Canvas& c, int id, int x, int y)
{
    const ArtworkEntry* entry = FindArtwork(id);
    if (!entry)
        return false;
    Canvas region = c.Region(x, y, entry->nWidth, entry->nHeight);
    // Filling first gives routines that leave pixels untouched the same ground that RenderBitmap
    // starts from.
    region.Fill(0, 0, entry->nWidth, entry->nHeight, palette::kBackground);
    kRoutines[static_cast<int>(entry->kind)](region, *entry);
    return true;
}

std::vector<int> BitmapIds()
{
    std::vector<int> ids;
    // The order is the one ArtworkEntries yields.
    for (const ArtworkEntry& e : ArtworkEntries())
        ids.push_back(e.nId);
    return ids;
}
