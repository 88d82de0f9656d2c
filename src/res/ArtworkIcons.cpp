#include "res/ArtworkDraw.h"

#include "res/Palette.h"
#include "res/PixelFont.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

using namespace palette;

namespace {

// The icons are designed on a 32-pixel square and drawn at any size: shapes
// by their coverage of each pixel (smooth corners), edges of whole pixels.
constexpr double kDesign = 32.0;
constexpr std::string_view kLabel = "TQ7";

struct Box
{
    double x0, y0, x1, y1;

    Box Inset(double d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
};

using Inside = std::function<bool(double x, double y)>;

// A convex shape: where it lies and which points it holds.
struct Shape
{
    Box bounds;
    Inside inside;
};

std::uint32_t WithAlpha(std::uint32_t colour, double coverage)
{
    return (colour & 0x00FFFFFFu) | (static_cast<std::uint32_t>(std::lround(coverage * 255.0)) << 24);
}

// How many of the 4 x 4 samples of pixel (x, y) the shape holds. The shape
// is convex, so when the four outermost samples lie in it, all of them do.
int Hits(const Inside& inside, int x, int y)
{
    const auto at = [&](int s) { return inside(x + (s % 4 + 0.5) / 4, y + (s / 4 + 0.5) / 4) ? 1 : 0; };
    if (at(0) + at(3) + at(12) + at(15) == 4)
        return 16;
    int hits = 0;
    for (int s = 0; s < 16; ++s)
        hits += at(s);
    return hits;
}

// Lays `colour` over the canvas wherever the shape lies, by the part of each
// pixel it covers.
void FillShape(Canvas& c, const Shape& shape, std::uint32_t colour)
{
    Bitmap layer;
    Canvas l(layer, c.Width(), c.Height(), 0);
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y0)));
    const int x1 = std::min(c.Width(), static_cast<int>(std::ceil(shape.bounds.x1)));
    const int y1 = std::min(c.Height(), static_cast<int>(std::ceil(shape.bounds.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (const int hits = Hits(shape.inside, x, y); hits > 0)
                l.Plot(x, y, WithAlpha(colour, hits / 16.0));
        }
    }
    c.Compose(layer, 0, 0);
}

Shape RoundedBox(Box b, double r)
{
    return {b, [b, r](double x, double y) {
        if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1)
            return false;
        const double dx = std::max({b.x0 + r - x, x - (b.x1 - r), 0.0});
        const double dy = std::max({b.y0 + r - y, y - (b.y1 - r), 0.0});
        return dx * dx + dy * dy <= r * r;
    }};
}

// A page whose top-right corner is folded down by `fold`.
Shape FoldedPage(Box b, double fold)
{
    return {b, [b, fold](double x, double y) {
        return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1 && (x - (b.x1 - fold)) <= (y - b.y0);
    }};
}

// The design box at `size` pixels, its edges on whole pixels.
Box Place(int size, double x, double y, double w, double h)
{
    const double f = size / kDesign;
    return {std::round(x * f), std::round(y * f), std::round((x + w) * f), std::round((y + h) * f)};
}

// One pixel of edge up to 32 pixels, then in proportion.
double EdgeWidth(int size)
{
    return std::max(1.0, std::round(size / kDesign));
}

void EdgedBox(Canvas& c, Box b, double r, double edge, std::uint32_t fill, std::uint32_t ink)
{
    FillShape(c, RoundedBox(b, r), ink);
    FillShape(c, RoundedBox(b.Inset(edge), std::max(r - edge, 0.0)), fill);
}

// The label in the pixel font, as large as fits the box, bold where it can;
// false when even the smallest does not fit.
bool Label(Canvas& c, Box b, std::uint32_t colour)
{
    const int w = static_cast<int>(b.x1 - b.x0), h = static_cast<int>(b.y1 - b.y0);
    for (int scale = std::min(w, h) / kFontHeight; scale >= 1; --scale) {
        for (bool bold : {true, false}) {
            const int tw = TextWidth(kLabel, bold);
            if (tw * scale > w || kFontHeight * scale > h)
                continue;
            Bitmap text;
            Canvas t(text, tw, kFontHeight, 0, scale);
            DrawText(t, 0, 0, kLabel, colour, bold);
            c.Compose(text, static_cast<int>(b.x0) + (w - text.nWidth + 1) / 2,
                      static_cast<int>(b.y0) + (h - text.nHeight + 1) / 2);
            return true;
        }
    }
    return false;
}

// Where the label does not fit: two lines of "text".
void TextLines(Canvas& c, Box b, double edge, std::uint32_t colour)
{
    const double mid = std::round((b.y0 + b.y1) / 2);
    c.Fill(static_cast<int>(b.x0 + edge), static_cast<int>(mid - edge), static_cast<int>(b.x1 - b.x0 - 2 * edge),
           static_cast<int>(edge), colour);
    c.Fill(static_cast<int>(b.x0 + edge), static_cast<int>(mid + edge), static_cast<int>((b.x1 - b.x0) / 2),
           static_cast<int>(edge), colour);
}

void LabelOrLines(Canvas& c, Box card, double edge, std::uint32_t colour)
{
    const Box inner = card.Inset(2 * edge);
    if (!Label(c, inner, colour))
        TextLines(c, inner, edge, colour);
}

// Two cards, one behind the other, the front one naming the program, on a
// blue tile.
void ProgramIcon(Canvas& c, int n)
{
    const double f = n / kDesign, edge = EdgeWidth(n);
    FillShape(c, RoundedBox(Place(n, 0, 0, 32, 32), 3 * f), kAccent);
    EdgedBox(c, Place(n, 7, 4, 22, 16), 2 * f, edge, kBlueFaceHover, kBlueEdge);
    const Box front = Place(n, 3, 11, 26, 17);
    EdgedBox(c, front, 2 * f, edge, kWhite, kBlueEdgeHover);
    LabelOrLines(c, front, edge, kBlueText);
}

// A page with a folded corner and the program's card on it.
void DeckIcon(Canvas& c, int n)
{
    const double f = n / kDesign, edge = EdgeWidth(n);
    const Box page = Place(n, 5, 1, 22, 30);
    const double fold = std::round(7 * f);
    FillShape(c, FoldedPage(page, fold), kBlueEdge);
    FillShape(c, FoldedPage(page.Inset(edge), fold - edge * 0.4), kWhite);
    const Box flap{page.x1 - fold, page.y0, page.x1, page.y0 + fold};
    FillShape(c, {flap, [flap](double x, double y) { return x >= flap.x0 && y < flap.y1 && x - flap.x0 <= y - flap.y0; }},
              kBlueEdge);
    FillShape(c, {flap, [flap, edge](double x, double y) {
        return x >= flap.x0 + edge && y < flap.y1 - edge && x - flap.x0 <= y - flap.y0 - 2 * edge;
    }}, kBlueFaceHover);
    const Box card = Place(n, 7, 14, 18, 13);
    EdgedBox(c, card, 2 * f, edge, kAccent, kBlueEdge);
    LabelOrLines(c, card, edge, kWhite);
}

} // namespace

bool RenderIcon(IconKind kind, int size, Bitmap& out)
{
    if (size < 8 || size > 1024)
        return false;
    Canvas c(out, size, size, 0);
    (kind == IconKind::Program ? ProgramIcon : DeckIcon)(c, size);
    return true;
}

// The window's icon: the program icon at the screen's resolution, on the
// window background.
void DrawIcon(Canvas& c, const ArtworkEntry&)
{
    Bitmap icon;
    RenderIcon(IconKind::Program, c.DeviceX(c.Width()) - c.DeviceX(0), icon);
    c.Compose(icon, 0, 0);
}
