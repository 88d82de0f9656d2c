// The drawing primitives clip to their bitmap, so artwork and tools can place
// shapes partly outside it.
#include "res/PixelFont.h"
#include "res/Raster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Picture prints only kInk as '#', so any other colour, such as the grey plate fill, reads as '.'.
constexpr std::uint32_t kGround = 0xFF000000u;
constexpr std::uint32_t kInk = 0xFFFFFFFFu;

// The bitmap as rows of '#' (ink) and '.' (anything else), for readable expectations.
std::string Picture(const Canvas& c)
{
    std::string rows;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x)
            rows += c.At(x, y) == kInk ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

TEST(Raster, FillsAndFramesClipToTheBitmap)
{
    Bitmap bmp;
    Canvas c(bmp, 5, 4, kGround);
    // Covers x -2..1 and y -1..1, which leaves a 2x2 block at the top-left; the frame's right and
    // bottom edges fall off the bitmap.
    c.Fill(-2, -1, 4, 3, kInk);
    c.Frame(3, 2, 5, 5, kInk);
    EXPECT_EQ(Picture(c), "##...\n##...\n...##\n...#.\n");
    // One fill lies wholly outside and the other is zero wide, so neither changes a pixel.
    c.Fill(7, 0, 3, 3, kInk);
    c.Fill(0, 0, 0, 3, kInk);
    EXPECT_EQ(Picture(c), "##...\n##...\n...##\n...#.\n");
}

TEST(Raster, BlitClipsOnEverySide)
{
    Bitmap src;
    Canvas s(src, 3, 3, kInk);
    s.Plot(1, 1, kGround);
    // The source is ink with a ground centre; at (-1,-1) only its lower-right 2x2 lands, with the
    // centre at (0,0).
    const struct { int x, y; const char* picture; } cases[] = {
        {-1, -1, ".#..\n##..\n....\n"},
        {2, 1, "....\n..##\n..#.\n"},
        {-2, 1, "....\n#...\n#...\n"},
        {5, 0, "....\n....\n....\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        Bitmap bmp;
        Canvas dst(bmp, 4, 3, kGround);
        dst.Blit(src, c.x, c.y);
        EXPECT_EQ(Picture(dst), c.picture);
    }
}

TEST(Raster, RoundedPlateCutsItsCornersAndEdgesTheOutline)
{
    Bitmap bmp;
    Canvas c(bmp, 8, 6, kGround);
    // Radius 2 cuts each corner on a diagonal; the outline is ink and the inside is grey.
    c.RoundedPlate(0, 0, 8, 6, 2, 0xFF808080u, kInk);
    EXPECT_EQ(Picture(c),
              "..####..\n"
              ".#....#.\n"
              "#......#\n"
              "#......#\n"
              ".#....#.\n"
              "..####..\n");
    EXPECT_EQ(c.At(0, 0), kGround) << "the cut corner keeps what was there";
    EXPECT_EQ(c.At(3, 3), 0xFF808080u);
}

TEST(Raster, TrianglesPointTheirWay)
{
    // Right and Left widen by one column per row up to the full width at the middle row; Up widens
    // by two per row toward its base.
    const struct { Direction dir; const char* picture; } cases[] = {
        {Direction::Right, "#..\n##.\n###\n##.\n#..\n"},
        {Direction::Left, "..#\n.##\n###\n.##\n..#\n"},
    };
    for (const auto& t : cases) {
        Bitmap bmp;
        Canvas c(bmp, 3, 5, kGround);
        DrawTriangle(c, 0, 0, 3, 5, t.dir, 5, kInk);
        EXPECT_EQ(Picture(c), t.picture);
    }
    Bitmap bmp;
    Canvas c(bmp, 5, 3, kGround);
    DrawTriangle(c, 0, 0, 5, 3, Direction::Up, 5, kInk);
    EXPECT_EQ(Picture(c), "..#..\n.###.\n#####\n");
}

TEST(Raster, LinesIncludeBothEnds)
{
    Bitmap bmp;
    Canvas c(bmp, 4, 4, kGround);
    // A pure diagonal sets one pixel per row, endpoints included.
    c.Line(3, 0, 0, 3, kInk);
    EXPECT_EQ(Picture(c), "...#\n..#.\n.#..\n#...\n");
}

TEST(PixelFont, WidthsCountOnePixelBetweenGlyphsAndSkipUnknownCharacters)
{
    EXPECT_EQ(TextWidth(""), 0);
    // Glyphs are 3 wide with one pixel between them, so "II" is 3 + 1 + 3 = 7.
    EXPECT_EQ(TextWidth("I"), 3);
    EXPECT_EQ(TextWidth("II"), 7);
    EXPECT_EQ(TextWidth("II", true), 9);
    EXPECT_EQ(TextWidth("No."), 12);
    // '~' has no glyph and adds no width, not even a gap.
    EXPECT_EQ(TextWidth("I~I"), TextWidth("II"));
    EXPECT_FALSE(HasGlyph('~'));
}

TEST(PixelFont, TextIsDrawnWhereItsWidthSays)
{
    Bitmap bmp;
    Canvas c(bmp, 9, kFontHeight, kGround);
    // The 7-wide text centred in 9 columns leaves one free column on each side.
    DrawTextCentred(c, 0, 0, 9, kFontHeight, "II", kInk);
    EXPECT_EQ(Picture(c),
              ".###.###.\n"
              "..#...#..\n"
              "..#...#..\n"
              "..#...#..\n"
              "..#...#..\n"
              "..#...#..\n"
              ".###.###.\n");
}

} // namespace
