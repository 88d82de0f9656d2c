/*
 * Implements Canvas, which maps design coordinates to device pixels of one Bitmap and draws into
 * it. Each coordinate passes through Snap, which rounds on the grid anchored at the bitmap's place
 * (atX, atY), and then through Clip, which cuts the device rectangle to the view and the bitmap.
 * Most shapes reduce to Fill. Ring and Compose write pixels directly, and Compose blends through
 * Over.
 */
#include "res/Raster.h"

#include <algorithm>
#include <cmath>

namespace {

// How far each top row of a rounded corner is cut in, by radius.
constexpr int kCornerInsets[5][4] = {
    {0, 0, 0, 0},
    {1, 0, 0, 0},
    {2, 1, 0, 0},
    {3, 1, 1, 0},
    {4, 2, 1, 1},
};

struct Span
{
    int left;
    int right;  // inclusive; left > right for an empty row
};

// The pixels of row `py` inside a w x h rectangle with rounded corners.
Span RoundedRowSpan(int py, int w, int h, int r)
{
    if (py < 0 || py >= h)
        return {w, -1};
    // Top and bottom corners mirror each other: with h = 10, row 8 counts as row 1 from the bottom
    // and takes the same inset as row 1.
    const int row = std::min(py, h - 1 - py);
    // Only the first r rows of a corner are cut; rows further in are full width. With r = 4, row 1
    // is cut by 2, giving the span [2, w - 3].
    const int inset = row < r ? kCornerInsets[r][row] : 0;
    return {inset, w - 1 - inset};
}

// One image over another, by the alpha of the one on top.
std::uint32_t Over(std::uint32_t top, std::uint32_t below)
{
    // The common cases, which the blend below gives exactly: nothing on top,
    // opaque on top, or nothing below.
    if ((top >> 24) == 0)
        return (below >> 24) ? below : 0;
    if ((top >> 24) == 0xFF || (below >> 24) == 0)
        return top;
    // Porter-Duff over on straight, not premultiplied, colours: b is the alpha below, weakened by
    // what the top lets through; alpha is the combined coverage, and each channel is the
    // alpha-weighted mean. A top of alpha 128 over an opaque pixel gives alpha 1.0, an opaque
    // result about halfway between the two colours.
    const double a = (top >> 24) / 255.0, b = (below >> 24) / 255.0 * (1.0 - a);
    const double alpha = a + b;
    if (alpha <= 0.0)
        return 0;
    std::uint32_t out = static_cast<std::uint32_t>(std::lround(alpha * 255.0)) << 24;
    for (int shift : {16, 8, 0}) {
        const double c = (((top >> shift) & 0xFF) * a + ((below >> shift) & 0xFF) * b) / alpha;
        out |= static_cast<std::uint32_t>(std::lround(c)) << shift;
    }
    return out;
}

} // namespace

Canvas::Canvas(Bitmap& target, int width, int height, std::uint32_t colour, double scale, int atX, int atY)
    : m_bmp(target), m_scale(scale), m_atX(atX), m_atY(atY), m_nWidth(width), m_nHeight(height)
{
    // The bitmap's own corner on the surface grid; subtracting it makes design 0 land on column 0.
    // With scale 1.5 and atX 3, m_devX = 5, and design x = 2 maps to floor(7.5 + 0.5) - 5 = 3, so
    // design pixel 0 is one device column wide and pixel 1 is two.
    m_devX = Snap(0, atX);
    m_devY = Snap(0, atY);
    m_bmp.nWidth = DeviceX(width);
    m_bmp.nHeight = DeviceY(height);
    m_bmp.pixels.assign(static_cast<std::size_t>(m_bmp.nWidth) * m_bmp.nHeight, colour);
}

Canvas Canvas::Region(int x, int y, int w, int h) const
{
    // The copy shares m_bmp and the grid fields, so the region draws into the same bitmap with the
    // same rounding; its bounds are clipped against the bitmap, not against the parent view.
    Canvas view(*this);
    view.m_ox = m_ox + x;
    view.m_oy = m_oy + y;
    view.m_nWidth = w;
    view.m_nHeight = h;
    return view;
}

int Canvas::Snap(int v, int at) const
{
    // floor(v + 0.5) rounds halves upward on both sides of zero, so -0.5 snaps to 0 just as 0.5
    // snaps to 1, and neighbouring edges stay on one grid.
    return static_cast<int>(std::floor((at + v) * m_scale + 0.5));
}

// To the view and to the bitmap.
Canvas::DeviceRect Canvas::Clip(DeviceRect r) const
{
    const int left = std::max(DeviceX(0), 0), top = std::max(DeviceY(0), 0);
    const int right = std::min(DeviceX(m_nWidth), m_bmp.nWidth), bottom = std::min(DeviceY(m_nHeight), m_bmp.nHeight);
    return {std::max(r.x0, left), std::max(r.y0, top), std::min(r.x1, right), std::min(r.y1, bottom)};
}

void Canvas::Plot(int x, int y, std::uint32_t colour)
{
    Fill(x, y, 1, 1, colour);
}

std::uint32_t Canvas::At(int x, int y) const
{
    const DeviceRect r = Clip({DeviceX(x), DeviceY(y), DeviceX(x + 1), DeviceY(y + 1)});
    if (r.x0 >= r.x1 || r.y0 >= r.y1)
        return 0;
    return m_bmp.pixels[static_cast<std::size_t>(r.y0) * m_bmp.nWidth + r.x0];
}

void Canvas::Fill(int x, int y, int w, int h, std::uint32_t colour)
{
    const DeviceRect r = Clip({DeviceX(x), DeviceY(y), DeviceX(x + w), DeviceY(y + h)});
    for (int py = r.y0; py < r.y1 && r.x0 < r.x1; ++py)
        std::fill_n(m_bmp.pixels.begin() + static_cast<std::ptrdiff_t>(py) * m_bmp.nWidth + r.x0, r.x1 - r.x0, colour);
}

void Canvas::Frame(int x, int y, int w, int h, std::uint32_t colour)
{
    HLine(x, y, w, colour);
    HLine(x, y + h - 1, w, colour);
    VLine(x, y, h, colour);
    VLine(x + w - 1, y, h, colour);
}

void Canvas::HLine(int x, int y, int w, std::uint32_t colour)
{
    Fill(x, y, w, 1, colour);
}

void Canvas::VLine(int x, int y, int h, std::uint32_t colour)
{
    Fill(x, y, 1, h, colour);
}

void Canvas::DottedHLine(int x, int y, int w, std::uint32_t colour)
{
    for (int px = x; px < x + w; px += 2)
        Plot(px, y, colour);
}

void Canvas::Line(int x0, int y0, int x1, int y1, std::uint32_t colour)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Integer error term of Bresenham's line; both endpoints are plotted. From (0, 0) to (3, 1) it
    // plots (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    for (;;) {
        Plot(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::RoundedPlate(int x, int y, int w, int h, int r, std::uint32_t fill, std::uint32_t edge)
{
    r = std::clamp(r, 0, 4);
    for (int py = 0; py < h; ++py) {
        const Span row = RoundedRowSpan(py, w, h, r);
        const Span above = RoundedRowSpan(py - 1, w, h, r), below = RoundedRowSpan(py + 1, w, h, r);
        // A pixel is on the edge where the row above or below does not reach.
        const int innerLeft = std::max({above.left, below.left, row.left + 1});
        const int innerRight = std::min({above.right, below.right, row.right - 1});
        // The whole row is painted as edge first, then the inner run is filled over it. With r = 2
        // and w = 10, row 0 spans [2, 7] with nothing above it, so it stays all edge; row 1 spans
        // [1, 8] under [2, 7], so only 1 and 8 stay edge.
        HLine(x + row.left, y + py, row.right - row.left + 1, edge);
        if (innerLeft <= innerRight)
            HLine(x + innerLeft, y + py, innerRight - innerLeft + 1, fill);
    }
}

void Canvas::Ring(double cx, double cy, double rOuter, double rInner, std::uint32_t colour)
{
    const auto lo = [](double v) { return static_cast<int>(std::floor(v)); };
    const DeviceRect r = Clip({DeviceX(lo(cx - rOuter)), DeviceY(lo(cy - rOuter)), DeviceX(lo(cx + rOuter) + 2),
                               DeviceY(lo(cy + rOuter) + 2)});
    // Each device pixel is tested at its centre, in design coordinates.
    const double left = m_atX + m_ox, top = m_atY + m_oy;
    for (int py = r.y0; py < r.y1; ++py) {
        for (int px = r.x0; px < r.x1; ++px) {
            // px + m_devX is the surface's device column. Dividing it by the scale and subtracting
            // the canvas's surface origin gives a design coordinate relative to the canvas. Pixels
            // are set whole, with no blending.
            const double d = std::hypot((px + m_devX + 0.5) / m_scale - left - cx,
                                        (py + m_devY + 0.5) / m_scale - top - cy);
            if (d <= rOuter && d >= rInner)
                m_bmp.pixels[static_cast<std::size_t>(py) * m_bmp.nWidth + px] = colour;
        }
    }
}

void Canvas::Blit(const Bitmap& src, int x, int y)
{
    const int dx = DeviceX(x), dy = DeviceY(y);
    const DeviceRect r = Clip({dx, dy, dx + src.nWidth, dy + src.nHeight});
    for (int py = r.y0; py < r.y1 && r.x0 < r.x1; ++py) {
        const auto from = src.pixels.begin() + static_cast<std::ptrdiff_t>(py - dy) * src.nWidth + (r.x0 - dx);
        std::copy_n(from, r.x1 - r.x0, m_bmp.pixels.begin() + static_cast<std::ptrdiff_t>(py) * m_bmp.nWidth + r.x0);
    }
}

void Canvas::Compose(const Bitmap& image, int dx, int dy)
{
    // The offset counts from the canvas's device origin, so it is first moved into bitmap columns.
    dx += DeviceX(0);
    dy += DeviceY(0);
    const DeviceRect r = Clip({dx, dy, dx + image.nWidth, dy + image.nHeight});
    for (int py = r.y0; py < r.y1; ++py) {
        for (int px = r.x0; px < r.x1; ++px) {
            std::uint32_t& below = m_bmp.pixels[static_cast<std::size_t>(py) * m_bmp.nWidth + px];
            below = Over(image.pixels[static_cast<std::size_t>(py - dy) * image.nWidth + (px - dx)], below);
        }
    }
}

void DrawTriangle(Canvas& c, int x, int y, int w, int h, Direction dir, int size, std::uint32_t colour)
{
    // Each step towards the point is two pixels shorter: size 7 gives depth 4 and lengths 7, 5, 3,
    // 1, while size 6 gives depth 3 and lengths 6, 4, 2, a flat tip.
    const int depth = (size + 1) / 2;
    const bool across = dir == Direction::Left || dir == Direction::Right;
    const int bx = x + (w - (across ? depth : size)) / 2;
    const int by = y + (h - (across ? size : depth)) / 2;
    for (int i = 0; i < depth; ++i) {
        // Step i counts from the base towards the point.
        const int lo = i, len = size - 2 * i;
        switch (dir) {
        case Direction::Right: c.VLine(bx + i, by + lo, len, colour); break;
        case Direction::Left: c.VLine(bx + depth - 1 - i, by + lo, len, colour); break;
        case Direction::Down: c.HLine(bx + lo, by + i, len, colour); break;
        case Direction::Up: c.HLine(bx + lo, by + depth - 1 - i, len, colour); break;
        }
    }
}
