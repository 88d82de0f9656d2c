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
    const int row = std::min(py, h - 1 - py);
    const int inset = row < r ? kCornerInsets[r][row] : 0;
    return {inset, w - 1 - inset};
}

} // namespace

Canvas::Canvas(Bitmap& target, int width, int height, std::uint32_t colour) : m_bmp(target)
{
    m_bmp.nWidth = width;
    m_bmp.nHeight = height;
    m_bmp.pixels.assign(static_cast<std::size_t>(width) * height, colour);
}

bool Canvas::Inside(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_bmp.nWidth && y < m_bmp.nHeight;
}

void Canvas::Plot(int x, int y, std::uint32_t colour)
{
    if (Inside(x, y))
        m_bmp.pixels[static_cast<std::size_t>(y) * m_bmp.nWidth + x] = colour;
}

std::uint32_t Canvas::At(int x, int y) const
{
    return Inside(x, y) ? m_bmp.pixels[static_cast<std::size_t>(y) * m_bmp.nWidth + x] : 0;
}

void Canvas::Fill(int x, int y, int w, int h, std::uint32_t colour)
{
    const int x0 = std::max(x, 0), x1 = std::min(x + w, m_bmp.nWidth);
    const int y0 = std::max(y, 0), y1 = std::min(y + h, m_bmp.nHeight);
    for (int py = y0; py < y1 && x0 < x1; ++py)
        std::fill_n(m_bmp.pixels.begin() + static_cast<std::ptrdiff_t>(py) * m_bmp.nWidth + x0, x1 - x0, colour);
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
        HLine(x + row.left, y + py, row.right - row.left + 1, edge);
        if (innerLeft <= innerRight)
            HLine(x + innerLeft, y + py, innerRight - innerLeft + 1, fill);
    }
}

void Canvas::Ring(double cx, double cy, double rOuter, double rInner, std::uint32_t colour)
{
    const int x0 = static_cast<int>(std::floor(cx - rOuter)), x1 = static_cast<int>(std::ceil(cx + rOuter));
    const int y0 = static_cast<int>(std::floor(cy - rOuter)), y1 = static_cast<int>(std::ceil(cy + rOuter));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
            if (d <= rOuter && d >= rInner)
                Plot(px, py, colour);
        }
    }
}

void Canvas::Blit(const Bitmap& src, int x, int y)
{
    const int x0 = std::max(x, 0), x1 = std::min(x + src.nWidth, m_bmp.nWidth);
    for (int py = std::max(y, 0); py < std::min(y + src.nHeight, m_bmp.nHeight) && x0 < x1; ++py) {
        const auto from = src.pixels.begin() + static_cast<std::ptrdiff_t>(py - y) * src.nWidth + (x0 - x);
        std::copy_n(from, x1 - x0, m_bmp.pixels.begin() + static_cast<std::ptrdiff_t>(py) * m_bmp.nWidth + x0);
    }
}

void DrawTriangle(Canvas& c, int x, int y, int w, int h, Direction dir, int size, std::uint32_t colour)
{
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
