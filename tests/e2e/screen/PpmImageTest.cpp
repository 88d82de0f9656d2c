/*
 * Writes small P6 files into a temporary directory and checks two things: that ReadPpm decodes two
 * known pixels, and that it fails with the file's name in the error on headers and data it does
 * not accept.
 */
#include "PpmImage.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

std::string Write(const TempDir& dir, const std::string& bytes)
{
    const std::string path = dir.Path("screen.ppm");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Two by one pixels, #102030 and #C4DCF8, after the given header.
std::string Pixels(const std::string& header)
{
    return header + std::string("\x10\x20\x30\xC4\xDC\xF8", 6);
}

}  // namespace

TEST(PpmImage, ReadsTheCompositorsDumpWithOrWithoutComments)
{
    // The second header puts comments after the magic and between the fields, and splits the size
    // across two lines.
    for (const std::string header : {"P6\n2 1\n255\n", "P6 # grim\n2\n# size\n1 255\n"}) {
        SCOPED_TRACE(header);
        TempDir dir;
        Bitmap image;
        std::string error;
        ASSERT_TRUE(ReadPpm(Write(dir, Pixels(header)), image, error)) << error;
        ASSERT_EQ(image.nWidth, 2);
        ASSERT_EQ(image.nHeight, 1);
        EXPECT_EQ(image.pixels[0], 0xFF102030u);
        EXPECT_EQ(image.pixels[1], 0xFFC4DCF8u);
    }
}

TEST(PpmImage, RefusesWhatItCannotRead)
{
    // The 11-byte header cut at 14 bytes leaves 3 of the 6 pixel bytes. 65535 fails the maximum
    // check, P3 fails the magic, and a bare P6 fails on the missing size.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", Pixels("P6\n2 1\n255\n").substr(0, 14)},
        {"16 bits a channel", Pixels("P6\n2 1\n65535\n")},
        {"text pixels", "P3\n2 1\n255\n16 32 48 196 220 248\n"},
        {"no size", "P6\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        Bitmap image;
        std::string error;
        EXPECT_FALSE(ReadPpm(Write(dir, bytes), image, error));
        EXPECT_NE(error.find("screen.ppm"), std::string::npos) << error;
    }
}
