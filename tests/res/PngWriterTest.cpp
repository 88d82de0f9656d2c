/*
 * Checks the PNG encoder by taking its output apart again. ReadChunks walks the chunks after the
 * 8-byte signature and checks each CRC with Crc32, which the first test pins to known values.
 * InflateStored unpacks an IDAT payload made of stored deflate blocks and checks its Adler-32
 * trailer. The image tests compare the IHDR fields and the unpacked scanlines with the pixels.
 */
#include "PngWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

std::uint32_t ReadBigEndian(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

struct Chunk
{
    std::string type;
    std::vector<std::uint8_t> data;
};

// Splits a PNG into its chunks, checking each chunk's CRC on the way.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& png)
{
    std::vector<Chunk> chunks;
    // Each chunk is 4 length bytes, 4 type bytes, the data and a 4-byte CRC, so it takes 12 + len
    // bytes in all.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = ReadBigEndian(png, at);
        Chunk c{std::string(png.begin() + at + 4, png.begin() + at + 8),
                std::vector<std::uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + len)};
        // The CRC covers the type and the data but not the length, so both are copied out
        // together.
        const std::vector<std::uint8_t> typed(png.begin() + at + 4, png.begin() + at + 8 + len);
        EXPECT_EQ(ReadBigEndian(png, at + 8 + len), Crc32(typed)) << "CRC of " << c.type;
        chunks.push_back(std::move(c));
        at += 12 + len;
    }
    return chunks;
}

// Undoes the stored deflate blocks; returns the raw bytes and counts the blocks.
std::vector<std::uint8_t> InflateStored(const std::vector<std::uint8_t>& z, int& blocks)
{
    std::vector<std::uint8_t> raw;
    // Skips the two-byte zlib header.
    std::size_t at = 2;
    blocks = 0;
    for (bool last = false; !last;) {
        // The low bit of the header byte marks the last block; LEN and its one's complement NLEN
        // follow as little-endian 16-bit values.
        last = z.at(at) & 1;
        const unsigned len = z.at(at + 1) | (z.at(at + 2) << 8);
        const unsigned nlen = z.at(at + 3) | (z.at(at + 4) << 8);
        EXPECT_EQ(len ^ 0xFFFFu, nlen);
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
        ++blocks;
    }
    // The Adler-32 of the unpacked bytes follows the last block and must end the payload.
    EXPECT_EQ(ReadBigEndian(z, at), Adler32(raw));
    EXPECT_EQ(at + 4, z.size());
    return raw;
}

TEST(PngWriter, ChecksumsMatchKnownValues)
{
    EXPECT_EQ(Crc32(Bytes("IEND")), 0xAE426082u);
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(Adler32({}), 1u);
}

TEST(PngWriter, SmallImageRoundTrips)
{
    Bitmap image{2, 2, {0xFF102030u, 0xFFFFFFFFu, 0xFF000000u, 0xFFA0B0C0u}};
    const std::vector<std::uint8_t> png = EncodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width and height 2 as big-endian 32-bit values, bit depth 8, colour type 2 (RGB), then three
    // zero fields.
    EXPECT_EQ(chunks[0].data, (std::vector<std::uint8_t>{0, 0, 0, 2, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    int blocks = 0;
    // Each row is filter byte 0 plus 3 bytes per pixel with alpha dropped: 2 rows of 7 bytes.
    EXPECT_EQ(InflateStored(chunks[1].data, blocks),
              (std::vector<std::uint8_t>{0, 0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF,
                                         0, 0x00, 0x00, 0x00, 0xA0, 0xB0, 0xC0}));
    EXPECT_EQ(blocks, 1);
}

TEST(PngWriter, LargeImageSplitsIntoFullStoredBlocks)
{
    Bitmap image{200, 120, {}};
    for (int i = 0; i < 200 * 120; ++i)
        image.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
    const std::vector<Chunk> chunks = ReadChunks(EncodePng(image));
    ASSERT_EQ(chunks.size(), 3u);
    int blocks = 0;
    const std::vector<std::uint8_t> raw = InflateStored(chunks[1].data, blocks);
    // 120 rows of 1 filter byte and 600 colour bytes.
    ASSERT_EQ(raw.size(), 120u * (1 + 3 * 200));
    EXPECT_EQ(blocks, 2);  // 72120 bytes: one full block of 65535 and the rest
    const std::uint32_t last = image.pixels.back();
    // The last pixel's red byte is third from the end and its blue byte is last.
    EXPECT_EQ(raw[raw.size() - 3], static_cast<std::uint8_t>(last >> 16));
    EXPECT_EQ(raw.back(), static_cast<std::uint8_t>(last));
}

} // namespace
