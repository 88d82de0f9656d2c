#pragma once

#include "res/Artwork.h"

#include <string>

// Reads a screen dump in the X Window Dump format (what `xwd -root` writes)
// into a Bitmap. Only the 24-bit true-colour screens of Xvfb, Xephyr and
// ordinary displays are understood; anything else fails with a reason.
bool ReadXwd(const std::string& path, Bitmap& out, std::string& error);

// The part of `image` at (x, y), w x h; pixels outside it are black.
Bitmap CropBitmap(const Bitmap& image, int x, int y, int w, int h);
