#include "res/ArtworkDraw.h"

#include "res/Artwork.h"
#include "res/Palette.h"
#include "res/PixelFont.h"
#include "res/Resource.h"

#include <span>
#include <string_view>

using namespace palette;

namespace {

// A button image placed on a skin at its region's top-left corner.
struct Placement
{
    int nId;
    int x;
    int y;
};

constexpr Placement kMainSkin[] = {
    {IDB_PREV_ARROW, 0, 0}, {IDB_PREV, 14, 0}, {IDB_ANSWER, 54, 0}, {IDB_NEXT, 68, 0},
    {IDB_NEXT_ARROW, 108, 0}, {IDB_NUMBERING, 720, 0},
    {IDB_FIRST, 0, 186}, {IDB_RANGE_PREV, 16, 186}, {IDB_RANGE_BAR, 30, 186},
    {IDB_RANGE_NEXT, 164, 186}, {IDB_LAST, 178, 186}, {IDB_POSITION_BAR, 254, 186},
    {IDB_MODE_LIST, 590, 186}, {IDB_SHUFFLE, 645, 186},
    {IDB_PAGE_1, 690, 186}, {IDB_PAGE_2, 710, 186}, {IDB_PAGE_3, 730, 186},
    {IDB_ACTION_PLAY, 0, 207}, {IDB_SEARCH, 150, 207}, {IDB_OPEN, 300, 207},
    {IDB_EDIT, 450, 207}, {IDB_EXIT, 600, 207},
};

// The side marks and headings are not on the editor skin: they move with
// the entry mode, and the window draws them.
constexpr Placement kEditSkin[] = {
    {IDB_NUMBERING, 0, 2}, {IDB_CLEAR, 736, 2}, {IDB_BOOKMARK, 736, 21},
    {IDB_SCROLL_UP, 736, 62}, {IDB_SCROLL_TRACK, 736, 76}, {IDB_SCROLL_DOWN, 736, 264},
    {IDB_MODIFY, 0, 285}, {IDB_CUT, 56, 285}, {IDB_COPY, 112, 285}, {IDB_PASTE, 168, 285},
    {IDB_DELETE, 224, 285}, {IDB_UNDO, 280, 285}, {IDB_REDO, 336, 285},
    {IDB_MODE_LIST, 399, 285}, {IDB_SHUFFLE, 454, 285}, {IDB_REVERSE, 499, 285},
    {IDB_PAGE_1, 529, 285}, {IDB_PAGE_2, 549, 285}, {IDB_PAGE_3, 569, 285},
    {IDB_SIDE_A, 596, 285}, {IDB_ASSIST, 610, 285}, {IDB_ALIGN, 640, 285},
    {IDB_SIDE_B, 676, 285}, {IDB_ASSIST, 690, 285}, {IDB_ALIGN, 720, 285},
    {IDB_SENTRY, 0, 306}, {IDB_SEARCH, 150, 306}, {IDB_OPEN, 300, 306},
    {IDB_SAVE, 450, 306}, {IDB_EXIT, 600, 306},
};

constexpr Placement kSearchSkin[] = {
    {IDB_SEARCH_BUTTON, 328, 24},
};

void Place(Canvas& c, std::span<const Placement> placements)
{
    // Drawn in place rather than copied, so that at any scale the faces
    // fall on the same device pixels as the skin around them.
    for (const Placement& p : placements)
        DrawArtwork(c, p.nId, p.x, p.y);
}

void DrawMainSkin(Canvas& c)
{
    c.Fill(0, 0, c.Width(), c.Height(), kBackground);
    c.Fill(0, 21, 751, 158, kWhite);
    c.Frame(0, 21, 751, 158, kRule);
    c.Fill(194, 186, 55, 15, kWhite);
    c.Frame(194, 186, 55, 15, kEdge);
    Place(c, kMainSkin);
}

// Entry area (number box, one or two entry boxes) and the list of twelve
// rows. `top` is where the entry area starts: 21 on the editor skin, 0 on
// the single-entry body that is copied to that place.
void DrawEditorBody(Canvas& c, int top, bool single)
{
    const int list = top + 41;
    c.Fill(0, top, 737, 42, kWhite);
    c.Frame(0, top, 737, 42, kEdge);
    c.VLine(64, top, 42, kEdge);
    c.Fill(0, list, 737, 217, kWhite);
    c.Frame(0, list, 737, 217, kEdge);
    for (int row = 1; row < 12; ++row)
        c.DottedHLine(1, list + 18 * row, 735, kRule);
    c.VLine(64, list + 1, 215, kRule);
    if (!single) {
        c.VLine(400, top, 42, kEdge);
        c.VLine(400, list + 1, 215, kRule);
    }
}

void DrawEditSkin(Canvas& c)
{
    c.Fill(0, 0, c.Width(), c.Height(), kBackground);
    DrawEditorBody(c, 21, false);
    Place(c, kEditSkin);
}

void DrawEditSingleSkin(Canvas& c)
{
    DrawEditorBody(c, 0, true);
}

void DrawSearchSkin(Canvas& c)
{
    c.Fill(0, 0, c.Width(), c.Height(), kBackground);
    const std::string_view label = "EXACT MATCH";
    DrawText(c, c.Width() - TextWidth(label) - 3, 6, label, kText);
    c.Fill(0, 24, 329, 19, kWhite);
    c.Frame(0, 24, 329, 19, kEdge);
    c.VLine(17, 25, 17, kRule);
    Place(c, kSearchSkin);
}

struct NamedSkin
{
    std::string_view name;
    void (*draw)(Canvas& c);
};

constexpr NamedSkin kSkins[] = {
    {"main", DrawMainSkin},
    {"edit", DrawEditSkin},
    {"edit single", DrawEditSingleSkin},
    {"search", DrawSearchSkin},
};

// Columns of the editor list in highlight coordinates (canvas x - 1).
struct HighlightLayout
{
    std::string_view name;
    int nCellLeft;   // -1: no column cell
    int nCellRight;
    bool bInsert;
    bool bSingle;
};

constexpr HighlightLayout kHighlights[] = {
    {"insert", -1, -1, true, false},
    {"insert single", -1, -1, true, true},
    {"number", 0, 63, false, false},
    {"a", 63, 399, false, false},
    {"b", 399, 734, false, false},
    {"single", 63, 734, false, true},
};

const HighlightLayout* FindHighlight(std::string_view name)
{
    for (const HighlightLayout& h : kHighlights)
        if (h.name == name)
            return &h;
    return nullptr;
}

struct HighlightColours
{
    std::uint32_t tint;
    std::uint32_t cell;
    std::uint32_t edge;
};

void DrawHighlightCell(Canvas& c, const HighlightLayout& layout, const HighlightColours& colours)
{
    const int w = layout.nCellRight - layout.nCellLeft + 1;
    c.Fill(layout.nCellLeft, 0, w, c.Height(), colours.cell);
    c.Frame(layout.nCellLeft, 0, w, c.Height(), colours.edge);
}

} // namespace

void DrawSkin(Canvas& c, const ArtworkEntry& entry)
{
    for (const NamedSkin& s : kSkins)
        if (s.name == entry.pszLabel)
            s.draw(c);
}

// A tinted band with the column being edited in a stronger tint; a new item
// shows a bar along the top, where it will be inserted.
void DrawRowHighlight(Canvas& c, const ArtworkEntry& entry)
{
    const HighlightLayout* layout = FindHighlight(entry.pszLabel);
    if (!layout)
        return;
    const HighlightColours colours = entry.role == Role::Dark
                                         ? HighlightColours{kSupportTint, kSupportCell, kSupportEdge}
                                         : HighlightColours{kRowTint, kRowCell, kBlueEdge};
    c.Fill(0, 0, c.Width(), c.Height(), colours.tint);
    c.VLine(63, 1, c.Height() - 2, colours.cell);
    if (!layout->bSingle)
        c.VLine(399, 1, c.Height() - 2, colours.cell);
    if (layout->nCellLeft >= 0)
        DrawHighlightCell(c, *layout, colours);
    c.Frame(0, 0, c.Width(), c.Height(), colours.edge);
    if (layout->bInsert) {
        c.HLine(0, 1, c.Width(), colours.edge);
        DrawTriangle(c, 2, 3, 5, 13, Direction::Right, 9, colours.edge);
    }
}
