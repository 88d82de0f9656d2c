/*
 * Builds X Window Dumps in memory as xwd lays them out and writes them to a temporary file. It
 * checks that ReadXwd gives the same six pixels for each supported layout and refuses cut,
 * unsupported or inconsistent dumps with the file name in the error. It also checks that
 * CropBitmap blackens what lies outside the image.
 */
#include "XwdImage.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Layout {
    const char* name;
    std::uint32_t bitsPerPixel;
    std::uint32_t byteOrder;  // 0: least significant byte first
    // Row length in bytes, which may exceed width × bytes a pixel.
    std::uint32_t bytesPerLine;
};

// Appends v as 4 bytes, most significant first, the order of the header words.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// A dump of `pixels` (0xRRGGBB, `width` a row) as xwd writes it: header,
// window name, two colour records, rows padded to bytesPerLine.
std::vector<std::uint8_t> Dump(const Layout& l, int width, const std::vector<std::uint32_t>& pixels)
{
    const std::string name = "root";
    const int height = int(pixels.size()) / width;
    // The header size counts the 100 bytes of the 25 words plus the name and its NUL. The next
    // words are version 7, ZPixmap 2, masks for 8-bit red, green and blue, and 2 colour records;
    // the last 5 words stay 0.
    const std::uint32_t header[25] = {std::uint32_t(100 + name.size() + 1), 7, 2, 24, std::uint32_t(width),
                                      std::uint32_t(height), 0, l.byteOrder, 32, 0, 32, l.bitsPerPixel,
                                      l.bytesPerLine, 5, 0xFF0000, 0xFF00, 0xFF, 8, 256, 2};
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : header)
        Put32(out, v);
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
    // Two zeroed 12-byte colour records.
    out.resize(out.size() + 2 * 12);
    const int size = int(l.bitsPerPixel) / 8;
    for (int y = 0; y < height; ++y) {
        // Padding bytes are 0xEE, so a reader that strays into them gets wrong pixels.
        std::vector<std::uint8_t> row(l.bytesPerLine, 0xEE);
        // In byte order 0, the pixel 0x102030 over 3 bytes is written as 30 20 10.
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < size; ++i)
                row[x * size + i] = std::uint8_t(pixels[y * width + x] >> 8 * (l.byteOrder == 0 ? i : size - 1 - i));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::string Write(const TempDir& dir, const std::vector<std::uint8_t>& bytes)
{
    const std::string path = dir.Path("screen.xwd");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// Six pixels laid out three a row, so every dump here is 3 wide and 2 high.
const std::vector<std::uint32_t> kPixels = {0x102030, 0xFFFFFF, 0x000000, 0xC4DCF8, 0x427CC4, 0x010203};

}  // namespace

TEST(XwdImage, ReadsEveryTrueColourLayoutToTheSamePixels)
{
    // Xvfb's depth-24 screens come as three bytes a pixel in rows padded far
    // beyond them; other servers give four, in either byte order.
    const Layout layouts[] = {
        {"24 bits, padded rows", 24, 0, 64},
        {"32 bits", 32, 0, 12},
        {"32 bits, most significant first", 32, 1, 16},
    };
    // The first layout leaves 55 padding bytes after the 9 pixel bytes of each row, the second has
    // none, and the third has 4.
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        TempDir dir;
        Bitmap image;
        std::string error;
        ASSERT_TRUE(ReadXwd(Write(dir, Dump(layout, 3, kPixels)), image, error)) << error;
        ASSERT_EQ(image.nWidth, 3);
        ASSERT_EQ(image.nHeight, 2);
        for (std::size_t i = 0; i < kPixels.size(); ++i)
            EXPECT_EQ(image.pixels[i], 0xFF000000 | kPixels[i]) << "pixel " << i;
    }
}

TEST(XwdImage, RefusesWhatItCannotRead)
{
    TempDir dir;
    // Dropping the last byte leaves the final row one byte short of bytesPerLine.
    std::vector<std::uint8_t> cut = Dump({"", 32, 0, 12}, 3, kPixels);
    cut.resize(cut.size() - 1);
    // Byte 51 is the low byte of word 12, the row length, stored big-endian.
    std::vector<std::uint8_t> rowsTooShort = Dump({"", 32, 0, 12}, 3, kPixels);
    rowsTooShort[12 * 4 + 3] = 8;  // 8 bytes a row for three 4-byte pixels
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"cut short", cut},
        {"16 bits a pixel", Dump({"", 16, 0, 8}, 3, kPixels)},
        {"rows shorter than their pixels", rowsTooShort},
        {"no header", {1, 2, 3}},
    };
    // The 16-bit dump fails the layout check, and the 3-byte file is shorter than the 100-byte
    // header.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Bitmap image;
        std::string error;
        EXPECT_FALSE(ReadXwd(Write(dir, bytes), image, error));
        EXPECT_NE(error.find("screen.xwd"), std::string::npos) << error;
    }
}

TEST(XwdImage, CropKeepsTheRegionAndBlackensWhatLiesOutside)
{
    const Bitmap image{3, 2, {1, 2, 3, 4, 5, 6}};
    // Cropping 3 × 2 at (1, 1) takes 5 and 6 from the second row. The crop's third column and its
    // whole second row fall outside the image and stay 0xFF000000.
    const Bitmap part = CropBitmap(image, 1, 1, 3, 2);
    EXPECT_EQ(part.pixels, (std::vector<std::uint32_t>{5, 6, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}));
}
