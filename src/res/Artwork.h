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

// Draws bitmap `id` (or icon 128) at its own size; false for an id that does not exist.
bool RenderBitmap(int id, Bitmap& out);

// Every id that RenderBitmap knows, ascending.
std::vector<int> BitmapIds();
