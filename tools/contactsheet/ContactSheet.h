#pragma once

#include "res/Artwork.h"

#include <vector>

// Lays the bitmaps `ids` out on one sheet, each under a caption with its id
// and size, tallest first, in rows no wider than `sheetWidth`, every pixel
// drawn `scale` times (the captions stay at their own size).
Bitmap MakeContactSheet(const std::vector<int>& ids, int sheetWidth, int scale);
