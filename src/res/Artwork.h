#pragma once

#include <cstdint>
#include <vector>

// The program's bitmaps are drawn by code at run time, so the tree carries no
// binary artwork and every image is exactly its listed size.

// 32-bit pixels 0xAARRGGBB (alpha 0xFF), row-major, top row first.
struct Bitmap
{
    int nWidth = 0;
    int nHeight = 0;
    std::vector<std::uint32_t> pixels;
};

// Draws bitmap `id` (or icon 128) at its own size; false for an id that does
// not exist. At a `scale` other than 1 it is drawn for a screen of that many
// device pixels to a pixel, from the same drawing code, with its edges on
// the device grid of a surface where it is placed at (atX, atY).
bool RenderBitmap(int id, Bitmap& out, double scale = 1.0, int atX = 0, int atY = 0);

// Every id that RenderBitmap knows, ascending.
std::vector<int> BitmapIds();

// The icons the desktop shows: the program's and that of a deck file. Each
// size is drawn for itself (outlines stay one or a few pixels wide, the
// label takes the largest size that fits), transparent around the shape.
enum class IconKind
{
    Program,
    Deck,
};

// The sizes the desktop asks for, in pixels.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Draws the icon `size` x `size` pixels (8 to 1024); false for another size.
bool RenderIcon(IconKind kind, int size, Bitmap& out);
