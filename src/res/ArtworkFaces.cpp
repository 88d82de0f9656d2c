#include "res/ArtworkDraw.h"

#include "res/Palette.h"
#include "res/PixelFont.h"

#include <iterator>
#include <string_view>

using namespace palette;

namespace {

struct Face
{
    std::uint32_t face;
    std::uint32_t edge;
    std::uint32_t ink;
};

// Indexed by Role.
constexpr Face kButtonFaces[] = {
    {kFace, kEdge, kText},
    {kBlueFace, kBlueEdge, kBlueText},
    {kDarkFace, kFrame, kWhite},
    {kFaceHover, kEdgeHover, kText},
    {kBlueFaceHover, kBlueEdgeHover, kBlueText},
    {kDarkFaceHover, kFrame, kWhite},
};

// Boxes are white when off, so that a marker reads as an empty check box.
constexpr Face kBoxFaces[] = {
    {kWhite, kEdge, kText},
    {kAccent, kBlueEdge, kWhite},
    {kDarkFace, kFrame, kWhite},
    {kWhite, kEdgeHover, kText},
    {kBlueFaceHover, kBlueEdgeHover, kBlueText},
    {kDarkFaceHover, kFrame, kWhite},
};

static_assert(std::size(kButtonFaces) == static_cast<std::size_t>(Role::DarkHover) + 1);
static_assert(std::size(kBoxFaces) == static_cast<std::size_t>(Role::DarkHover) + 1);

bool IsHover(Role role)
{
    return role == Role::Hover || role == Role::BlueHover || role == Role::DarkHover;
}

// Row marks, drawn on white: O (right), X (wrong), dash (right after the
// answer was shown), and the red triangle of a row inside the selected range.
void Circle(Canvas& c)
{
    c.Ring(c.Width() / 2.0, c.Height() / 2.0, 7.5, 5.2, kAccent);
}

// Both diagonals three pixels thick.
void Cross(Canvas& c)
{
    for (int t = 0; t <= 1; ++t) {
        c.Line(3 + t, 3, 13, 13 - t, kRed);
        c.Line(3, 3 + t, 13 - t, 13, kRed);
        c.Line(13 - t, 3, 3, 13 - t, kRed);
        c.Line(13, 3 + t, 3 + t, 13, kRed);
    }
}

void Dash(Canvas& c)
{
    c.Fill(3, 7, 11, 3, kDarkFace);
}

void RangeTriangle(Canvas& c)
{
    DrawTriangle(c, 0, 0, c.Width(), c.Height(), Direction::Right, 11, kRed);
}

struct NamedMark
{
    std::string_view name;
    void (*draw)(Canvas& c);
};

constexpr NamedMark kMarks[] = {
    {"O", Circle},
    {"X", Cross},
    {"-", Dash},
    {"triangle", RangeTriangle},
};

} // namespace

void DrawSolid(Canvas& c, const ArtworkEntry& entry)
{
    c.Fill(0, 0, c.Width(), c.Height(), std::string_view(entry.pszLabel) == "white" ? kWhite : kBackground);
}

void DrawButton(Canvas& c, const ArtworkEntry& entry)
{
    const Face& f = kButtonFaces[static_cast<int>(entry.role)];
    c.Fill(0, 0, c.Width(), c.Height(), f.face);
    c.Frame(0, 0, c.Width(), c.Height(), f.edge);
    if (!DrawGlyphLabel(c, entry.pszLabel, c.Width(), c.Height(), f.ink))
        DrawTextCentred(c, 0, 0, c.Width(), c.Height(), entry.pszLabel, f.ink);
}

void DrawBox(Canvas& c, const ArtworkEntry& entry)
{
    const Face& f = kBoxFaces[static_cast<int>(entry.role)];
    c.Fill(0, 0, c.Width(), c.Height(), f.face);
    c.Frame(0, 0, c.Width(), c.Height(), f.edge);
    if (IsHover(entry.role))
        c.Frame(1, 1, c.Width() - 2, c.Height() - 2, kRule);
}

// A solid square: it is copied over white rows and coloured markers alike,
// so it has no background of its own.
void DrawDot(Canvas& c, const ArtworkEntry& entry)
{
    c.Fill(0, 0, c.Width(), c.Height(), IsHover(entry.role) ? kAccent : kFrame);
}

// The overlay is combined by AND (mask) and OR (colour), so the mask is white
// outside the brackets and the colour bitmaps are black outside them.
void DrawBracket(Canvas& c, const ArtworkEntry& entry)
{
    const std::string_view kind = entry.pszLabel;
    const std::uint32_t ground = kind == "mask" ? kWhite : kBlack;
    const std::uint32_t ink = kind == "grey" ? kBracketGrey : kBlack;
    c.Fill(0, 0, c.Width(), c.Height(), ground);
    for (int x : {2, 12}) {
        c.VLine(x, 2, 11, ink);
        const int tick = x == 2 ? 3 : 11;
        c.Plot(tick, 2, ink);
        c.Plot(tick, 12, ink);
    }
}

void DrawMark(Canvas& c, const ArtworkEntry& entry)
{
    c.Fill(0, 0, c.Width(), c.Height(), kWhite);
    for (const NamedMark& m : kMarks)
        if (m.name == entry.pszLabel)
            m.draw(c);
}

// A white bar with a one-pixel edge; the vertical scroll track leaves its
// foot open because the arrow below it supplies that edge.
void DrawTrack(Canvas& c, const ArtworkEntry& entry)
{
    const bool vertical = std::string_view(entry.pszLabel) == "vertical";
    c.Fill(0, 0, c.Width(), c.Height(), vertical ? kFace : kWhite);
    c.Frame(0, 0, c.Width(), c.Height() + (vertical ? 1 : 0), kEdge);
}

void DrawFill(Canvas& c, const ArtworkEntry&)
{
    c.Fill(0, 0, c.Width(), c.Height(), kAccent);
}

void DrawPlate(Canvas& c, const ArtworkEntry&)
{
    c.Fill(0, 0, c.Width(), c.Height(), kWhite);
    c.RoundedPlate(0, 0, c.Width(), c.Height(), 3, kWhite, kPlateEdge);
}

// Two-pixel grey lines down both sides tell that the box scrolls.
void DrawPlateBordered(Canvas& c, const ArtworkEntry& entry)
{
    DrawPlate(c, entry);
    c.Fill(0, 3, 2, c.Height() - 6, kPlateBorder);
    c.Fill(c.Width() - 2, 3, 2, c.Height() - 6, kPlateBorder);
}

void DrawField(Canvas& c, const ArtworkEntry&)
{
    c.Fill(0, 0, c.Width(), c.Height(), kBackground);
    c.RoundedPlate(0, 0, c.Width(), c.Height(), 2, kWhite, kEdge);
}
