/*
 * Decodes an X Window Dump. The first 25 big-endian header words are read into an array and
 * checked for a version 7 ZPixmap with 24 or 32 bits a pixel and 8-bit red, green and blue masks.
 * The pixel rows are then copied, bytesPerLine apart, from after the header and colour records
 * into opaque pixels. CropBitmap cuts a rectangle out of any Bitmap.
 */
#include "XwdImage.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The fields of the file header, 32-bit big-endian words, in file order.
enum XwdField {
    kHeaderSize, kFileVersion, kPixmapFormat, kPixmapDepth, kWidth, kHeight, kXOffset,
    kByteOrder, kBitmapUnit, kBitmapBitOrder, kBitmapPad, kBitsPerPixel, kBytesPerLine,
    kVisualClass, kRedMask, kGreenMask, kBlueMask, kBitsPerRgb, kColormapEntries, kColourCount,
    // Only the first 20 words are named; 25 is the whole header, so the last five words are read
    // but not used.
    kFieldCount = 25,
};

constexpr std::uint32_t kZPixmap = 2;
// Bytes in each colour record lying between the header and the pixels.
constexpr std::uint32_t kColourRecordSize = 12;

std::uint32_t BigEndian32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// A pixel of `size` bytes (3 or 4) in the dump's byte order.
std::uint32_t PixelAt(const std::uint8_t* p, int size, bool bLeastFirst)
{
    std::uint32_t value = 0;
    // With bLeastFirst, the 4 bytes 30 20 10 00 are read back to front and give 0x00102030; most
    // significant first, 00 10 20 30 gives the same value.
    for (int i = 0; i < size; ++i)
        value = value << 8 | p[bLeastFirst ? size - 1 - i : i];
    return value;
}

int BytesPerPixel(const std::array<std::uint32_t, kFieldCount>& h)
{
    return int(h[kBitsPerPixel]) / 8;
}

// The row length check makes sure each row holds its pixels: 3 pixels of 4 bytes need at least 12
// bytes.
bool SupportedLayout(const std::array<std::uint32_t, kFieldCount>& h)
{
    return h[kFileVersion] == 7 && h[kPixmapFormat] == kZPixmap &&
           (h[kBitsPerPixel] == 24 || h[kBitsPerPixel] == 32) && h[kRedMask] == 0xFF0000 &&
           h[kGreenMask] == 0xFF00 && h[kBlueMask] == 0xFF && h[kBytesPerLine] >= h[kWidth] * (h[kBitsPerPixel] / 8);
}

bool CopyPixels(const std::vector<std::uint8_t>& bytes, const std::array<std::uint32_t, kFieldCount>& h, Bitmap& out)
{
    // kHeaderSize already covers the window name after the 25 words. For example, 105 + 2 colours
    // × 12 puts the pixels at byte 129.
    const std::size_t start = std::size_t(h[kHeaderSize]) + std::size_t(h[kColourCount]) * kColourRecordSize;
    const std::size_t stride = h[kBytesPerLine];
    const int size = BytesPerPixel(h);
    // The whole pixel area is checked before any pixel is read, so the indexing below stays inside
    // bytes.
    if (start + stride * h[kHeight] > bytes.size())
        return false;
    out = Bitmap{int(h[kWidth]), int(h[kHeight]), std::vector<std::uint32_t>(std::size_t(h[kWidth]) * h[kHeight])};
    // Byte order 0 means least significant byte first. The stride skips any padding at the end of
    // each row.
    for (int y = 0; y < out.nHeight; ++y)
        for (int x = 0; x < out.nWidth; ++x)
            out.pixels[std::size_t(y) * out.nWidth + x] =
                0xFF000000 | PixelAt(&bytes[start + y * stride + x * size], size, h[kByteOrder] == 0);
    return true;
}

}  // namespace

bool ReadXwd(const std::string& path, Bitmap& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file yields no bytes and fails the length check below.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < kFieldCount * 4) {
        error = path + ": not a screen dump";
        return false;
    }
    std::array<std::uint32_t, kFieldCount> h{};
    for (int i = 0; i < kFieldCount; ++i)
        h[i] = BigEndian32(&bytes[i * 4]);
    if (!SupportedLayout(h)) {
        error = path + ": only 24-bit true-colour dumps are understood";
        return false;
    }
    if (!CopyPixels(bytes, h, out)) {
        error = path + ": the dump is cut short";
        return false;
    }
    return true;
}

Bitmap CropBitmap(const Bitmap& image, int x, int y, int w, int h)
{
    // Pixels start opaque black, and only those whose source lies inside image are copied, so x
    // and y may be negative or reach past the edges.
    Bitmap part{w, h, std::vector<std::uint32_t>(std::size_t(w) * h, 0xFF000000)};
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (x + col >= 0 && x + col < image.nWidth && y + row >= 0 && y + row < image.nHeight)
                part.pixels[std::size_t(row) * w + col] = image.pixels[std::size_t(y + row) * image.nWidth + x + col];
    return part;
}
