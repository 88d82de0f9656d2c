#pragma once

#include "res/Artwork.h"

#include <cstdint>

// Drawing primitives over a Bitmap. Everything is clipped to the bitmap, so
// the composing code can place shapes by their design coordinates.
class Canvas
{
public:
    Canvas(Bitmap& target, int width, int height, std::uint32_t colour);

    int Width() const { return m_bmp.nWidth; }
    int Height() const { return m_bmp.nHeight; }

    void Plot(int x, int y, std::uint32_t colour);
    std::uint32_t At(int x, int y) const;
    void Fill(int x, int y, int w, int h, std::uint32_t colour);
    void Frame(int x, int y, int w, int h, std::uint32_t colour);
    void HLine(int x, int y, int w, std::uint32_t colour);
    void VLine(int x, int y, int h, std::uint32_t colour);
    // Every other pixel, starting on x.
    void DottedHLine(int x, int y, int w, std::uint32_t colour);
    void Line(int x0, int y0, int x1, int y1, std::uint32_t colour);

    // A rectangle with corners cut to radius r (r <= 4), filled, with an
    // optional one-pixel edge along the rounded outline.
    void RoundedPlate(int x, int y, int w, int h, int r, std::uint32_t fill, std::uint32_t edge);

    // A ring centred on (cx, cy) between two radii, for the round mark.
    void Ring(double cx, double cy, double rOuter, double rInner, std::uint32_t colour);

    // Copies another bitmap with its top-left corner at (x, y).
    void Blit(const Bitmap& src, int x, int y);

private:
    bool Inside(int x, int y) const;

    Bitmap& m_bmp;
};

// Solid triangles, the glyphs of the arrow buttons. `size` is the length of
// the base; the point lies size / 2 pixels away from it.
enum class Direction
{
    Left,
    Right,
    Up,
    Down,
};

// Draws a triangle whose base is centred on the box (x, y, w, h).
void DrawTriangle(Canvas& c, int x, int y, int w, int h, Direction dir, int size, std::uint32_t colour);
