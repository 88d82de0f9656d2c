#pragma once

#include "res/Artwork.h"

#include <string>

// Reads a binary portable pixmap (P6, 8 bits a channel: what `grim -t ppm`
// writes) into a Bitmap; anything else fails with a reason.
bool ReadPpm(const std::string& path, Bitmap& out, std::string& error);
