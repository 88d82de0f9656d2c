/*
 * Draws small named glyphs used as labels. DrawGlyphLabel searches a name table and calls the
 * matching routine with the box size and colour. Each routine places its shape in (0, 0, w, h)
 * with integer offsets, so odd leftovers fall to the left or top. An unknown name returns false so
 * the caller can draw text instead.
 */
#include "res/ArtworkDraw.h"

namespace {

using GlyphRoutine = void (*)(Canvas& c, int w, int h, std::uint32_t colour);

void Left(Canvas& c, int w, int h, std::uint32_t colour)
{
    DrawTriangle(c, 0, 0, w, h, Direction::Left, 7, colour);
}

void Right(Canvas& c, int w, int h, std::uint32_t colour)
{
    DrawTriangle(c, 0, 0, w, h, Direction::Right, 7, colour);
}

void Up(Canvas& c, int w, int h, std::uint32_t colour)
{
    DrawTriangle(c, 0, 0, w, h, Direction::Up, 9, colour);
}

void ScrollUp(Canvas& c, int w, int h, std::uint32_t colour)
{
    DrawTriangle(c, 0, 0, w, h, Direction::Up, 7, colour);
}

void ScrollDown(Canvas& c, int w, int h, std::uint32_t colour)
{
    DrawTriangle(c, 0, 0, w, h, Direction::Down, 7, colour);
}

// A bar and a triangle pointing at it: to the first or the last item.
void First(Canvas& c, int w, int h, std::uint32_t colour)
{
    // Centres a shape 6 columns wide: with w 16, x is 5, the bar is at column 5 and the 4-wide
    // triangle spans 7 to 10.
    const int x = (w - 6) / 2, y = (h - 7) / 2;
    c.VLine(x, y, 7, colour);
    DrawTriangle(c, x + 2, y, 4, 7, Direction::Left, 7, colour);
}

void Last(Canvas& c, int w, int h, std::uint32_t colour)
{
    const int x = (w - 6) / 2, y = (h - 7) / 2;
    DrawTriangle(c, x, y, 4, 7, Direction::Right, 7, colour);
    // Mirror of First: the triangle spans x to x+3 and the bar stands at x+5.
    c.VLine(x + 5, y, 7, colour);
}

void Play(Canvas& c, int w, int h, std::uint32_t colour)
{
    DrawTriangle(c, 0, 0, w, h, Direction::Right, 13, colour);
}

void Cross(Canvas& c, int w, int h, std::uint32_t colour)
{
    // A 7 x 7 square whose two diagonals run corner to corner.
    const int x = (w - 7) / 2, y = (h - 7) / 2;
    c.Line(x, y, x + 6, y + 6, colour);
    c.Line(x + 6, y, x, y + 6, colour);
}

// Dotted text lines, centred or flush left: how a side aligns its one-line texts.
void DottedLines(Canvas& c, int w, int h, std::uint32_t colour, bool left)
{
    constexpr int kLengths[] = {13, 9, 13, 5};
    const int x = (w - 13) / 2, y = (h - 7) / 2;
    for (int i = 0; i < 4; ++i)
        c.DottedHLine(x + (left ? 0 : (13 - kLengths[i]) / 2), y + 2 * i, kLengths[i], colour);
}

void DotsCentred(Canvas& c, int w, int h, std::uint32_t colour)
{
    DottedLines(c, w, h, colour, false);
}

void DotsLeft(Canvas& c, int w, int h, std::uint32_t colour)
{
    DottedLines(c, w, h, colour, true);
}

// A ribbon with a notch at its foot.
void Bookmark(Canvas& c, int w, int h, std::uint32_t colour)
{
    const int x = (w - 7) / 2, y = (h - 13) / 2;
    // A 7 x 10 body, then three rows whose two halves shrink from the centre outward to form a V
    // notch. On row 10, columns x to x+2 and x+4 to x+6 are set, leaving x+3 open; on row 12 only
    // x and x+6 are. The body plus notch is 13 rows, matching the centring.
    c.Fill(x, y, 7, 10, colour);
    for (int i = 0; i < 3; ++i) {
        c.HLine(x, y + 10 + i, 3 - i, colour);
        c.HLine(x + 4 + i, y + 10 + i, 3 - i, colour);
    }
}

// Grip lines of a slider thumb: one on the narrow thumb, three on the wide one.
void Grip(Canvas& c, int w, int h, std::uint32_t colour)
{
    const int y = (h - 5) / 2;
    // A thumb narrower than 10 gets one line at its centre; wider ones get three lines, two
    // columns apart.
    if (w < 10) {
        c.VLine(w / 2, y, 5, colour);
        return;
    }
    for (int i = -1; i <= 1; ++i)
        c.VLine(w / 2 + 2 * i, y, 5, colour);
}

struct NamedGlyph
{
    std::string_view name;
    GlyphRoutine draw;
};

constexpr NamedGlyph kNamedGlyphs[] = {
    {"left", Left},
    {"right", Right},
    {"up", Up},
    {"first", First},
    {"last", Last},
    {"play", Play},
    {"cross", Cross},
    {"dots", DotsCentred},
    {"dots left", DotsLeft},
    {"bookmark", Bookmark},
    {"grip", Grip},
    {"scroll up", ScrollUp},
    {"scroll down", ScrollDown},
};

} // namespace

bool DrawGlyphLabel(Canvas& c, std::string_view name, int w, int h, std::uint32_t colour)
{
    for (const NamedGlyph& g : kNamedGlyphs) {
        // The first exact, case-sensitive name match wins.
        if (g.name == name) {
            g.draw(c, w, h, colour);
            return true;
        }
    }
    return false;
}
