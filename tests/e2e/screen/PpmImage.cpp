/*
 * Reads a P6 portable pixmap. The header's magic, width, height and maximum value are parsed with
 * white space and # comments skipped between them, and only a maximum of 255 is accepted. The
 * remaining bytes are then packed three at a time into opaque 0xFFRRGGBB pixels.
 */
#include "PpmImage.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Skips white space and # comments between the header's fields.
void SkipSeparators(std::istream& in)
{
    for (int c = in.peek(); in && (std::isspace(c) || c == '#'); c = in.peek()) {
        if (c == '#')
            in.ignore(1 << 16, '\n');
        else
            in.get();
    }
}

// Any failed extraction leaves the stream false, which makes the result false.
bool ReadHeader(std::istream& in, int& width, int& height, int& maxValue)
{
    std::string magic;
    in >> magic;
    SkipSeparators(in);
    in >> width;
    SkipSeparators(in);
    in >> height;
    SkipSeparators(in);
    in >> maxValue;
    // Exactly one white-space byte ends the header.
    return in && magic == "P6" && in.get() != EOF;
}

}  // namespace

bool ReadPpm(const std::string& path, Bitmap& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    int width = 0, height = 0, maxValue = 0;
    if (!ReadHeader(in, width, height, maxValue) || width <= 0 || height <= 0 || maxValue != 255) {
        error = path + ": not an 8-bit binary PPM";
        return false;
    }
    // Bytes beyond the first width × height × 3 are read but ignored.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t count = std::size_t(width) * height;
    if (bytes.size() < count * 3) {
        error = path + ": the pixels end early";
        return false;
    }
    out = Bitmap{width, height, std::vector<std::uint32_t>(count)};
    for (std::size_t i = 0; i < count; ++i)
        out.pixels[i] = 0xFF000000 | std::uint32_t(bytes[3 * i]) << 16 | std::uint32_t(bytes[3 * i + 1]) << 8 |
                        bytes[3 * i + 2];
    return true;
}
