/*
 * Encodes a Bitmap as a PNG with no compression. The pixels become unfiltered scanlines, which are
 * wrapped in a zlib stream of stored deflate blocks. That stream goes into IHDR, IDAT and IEND
 * chunks after the eight-byte signature. Crc32 checks each chunk and Adler32 checks the zlib
 * stream. The colour type is RGB unless some pixel's top byte is below 0xFF, in which case it is
 * RGBA.
 */
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

// Builds the 256-entry table for the reflected CRC-32 that PNG chunks carry. Each entry is its
// index run through eight single-bit division steps.
std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, std::span<const std::uint8_t> data)
{
    // The length counts only the data, not the type or the CRC.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so it starts where the type is
    // written. An empty IEND gives 00 00 00 00, "IEND", then the CRC of those four letters.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

bool IsOpaque(const Bitmap& image)
{
    // The shifts here and in RawScanlines read pixels as alpha in the top byte, then red, green
    // and blue. A pixel with alpha below 0xFF switches the file to RGBA. An image with no pixels
    // counts as opaque.
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

// Each row: filter byte 0, then R, G, B (and A when the image has any
// transparency).
std::vector<std::uint8_t> RawScanlines(const Bitmap& image, bool alpha)
{
    std::vector<std::uint8_t> raw;
    // Each row is one filter byte plus 3 or 4 bytes a pixel, so a 10-pixel RGB row takes 31 bytes.
    raw.reserve(static_cast<std::size_t>(image.nHeight) * (1 + (alpha ? 4 : 3) * image.nWidth));
    for (int y = 0; y < image.nHeight; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.nWidth; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.nWidth + x];
            // PNG order: red from bits 16 to 23, then green, then blue, then alpha from the top
            // byte when present.
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
            if (alpha)
                raw.push_back(static_cast<std::uint8_t>(p >> 24));
        }
    }
    return raw;
}

// zlib header, stored blocks of at most 65535 bytes, Adler-32 trailer.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> raw)
{
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t at = 0;
    // A do-while loop, so empty input still gets one final, empty block.
    do {
        // A stored block's length field holds 16 bits, so 100000 raw bytes become blocks of 65535
        // and 34465.
        const std::size_t len = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + len == raw.size();
        // This byte sets the final-block bit only on the last block; its other bits select the
        // stored block type.
        z.push_back(last ? 1 : 0);
        // LEN is little-endian, followed by its ones' complement NLEN.
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + len);
        at += len;
    } while (at < raw.size());
    // Unlike the block lengths, the Adler-32 trailer is big-endian.
    PutBigEndian(z, Adler32(raw));
    return z;
}

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc)
{
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    // The value is inverted before and after the loop, so passing an earlier result as `crc`
    // continues the checksum over a further span.
    crc = ~crc;
    for (std::uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        // Both sums are reduced modulo 65521 at every byte, so they stay below 2^16 and can't
        // overflow.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& image)
{
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.nWidth));
    PutBigEndian(header, static_cast<std::uint32_t>(image.nHeight));
    const bool alpha = !IsOpaque(image);
    // 8 bits, RGB or RGBA, deflate, no filter, no interlace
    header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(RawScanlines(image, alpha)));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const Bitmap& image, const std::string& path)
{
    const std::vector<std::uint8_t> png = EncodePng(image);
    // `trunc` replaces an existing file. A failed open or write leaves the stream failed.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The stream is closed before it is tested, so a failing final flush also yields false.
    file.close();
    return static_cast<bool>(file);
}
