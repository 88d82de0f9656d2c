#pragma once

#include "res/Artwork.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A minimal PNG encoder: 8-bit RGB (RGBA for an image with transparency), no filtering, zlib stream of stored
// (uncompressed) deflate blocks. Enough for developer images; no library needed.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// The whole PNG file of `image`.
std::vector<std::uint8_t> EncodePng(const Bitmap& image);

// Writes the PNG of `image` to `path`; false when the file cannot be written.
bool WritePng(const Bitmap& image, const std::string& path);
