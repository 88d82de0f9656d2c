#pragma once

#include "res/Artwork.h"

#include <cstdint>

// Drawing primitives over a Bitmap. Everything is clipped to the bitmap, so
// the composing code can place shapes by their design coordinates.
//
// Coordinates are design pixels; the bitmap holds device pixels, `scale` of
// them to a design pixel (2 on a screen of twice the density). Every edge is
// rounded to a whole device pixel on one grid, the grid of the surface the
// bitmap is placed on at design point (atX, atY): pieces drawn separately and
// placed side by side meet without seams at fractional scales too.
class Canvas
{
public:
    Canvas(Bitmap& target, int width, int height, std::uint32_t colour, double scale = 1.0, int atX = 0, int atY = 0);

    // The design rectangle (x, y, w, h) of this canvas as a canvas of its
    // own: its origin is (x, y) and drawing is clipped to it.
    Canvas Region(int x, int y, int w, int h) const;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    double Scale() const { return m_scale; }
    // The bitmap's device column (row) where design x (y) of this canvas starts.
    int DeviceX(int x) const { return Snap(m_ox + x, m_atX) - m_devX; }
    int DeviceY(int y) const { return Snap(m_oy + y, m_atY) - m_devY; }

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

    // A ring centred on (cx, cy) between two radii, for the round mark;
    // drawn at the device resolution.
    void Ring(double cx, double cy, double rOuter, double rInner, std::uint32_t colour);

    // Copies a bitmap of the same scale with its top-left corner at (x, y).
    void Blit(const Bitmap& src, int x, int y);
    // Lays an image of device pixels over the canvas, its top-left corner
    // (dx, dy) device pixels from the canvas's, blended by its alpha.
    void Compose(const Bitmap& image, int dx, int dy);

private:
    struct DeviceRect
    {
        int x0, y0, x1, y1;
    };

    int Snap(int v, int at) const;
    DeviceRect Clip(DeviceRect r) const;

    Bitmap& m_bmp;
    double m_scale = 1.0;
    int m_atX = 0, m_atY = 0;      // the bitmap's place on its surface
    int m_devX = 0, m_devY = 0;    // that place in device pixels
    int m_ox = 0, m_oy = 0;        // this canvas's origin in the bitmap's design pixels
    int m_nWidth = 0, m_nHeight = 0;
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
