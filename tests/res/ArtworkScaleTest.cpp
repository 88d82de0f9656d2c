// The artwork at the device scale of a high-density screen, and the icons
// at the desktop's sizes: drawn by the same code for each, never enlarged.
#include "res/Artwork.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int Device(int v, double scale)
{
    return static_cast<int>(std::floor(v * scale + 0.5));
}

std::uint32_t Pixel(const Bitmap& b, int x, int y)
{
    return b.pixels[static_cast<std::size_t>(y) * b.nWidth + x];
}

// Each pixel of `small` as a factor x factor block.
Bitmap Enlarged(const Bitmap& small, int factor)
{
    Bitmap big{small.nWidth * factor, small.nHeight * factor, {}};
    for (int y = 0; y < big.nHeight; ++y)
        for (int x = 0; x < big.nWidth; ++x)
            big.pixels.push_back(Pixel(small, x / factor, y / factor));
    return big;
}

TEST(ArtworkScale, SizeIsTheSpanOfTheDeviceGridAtItsPlace)
{
    const struct { double scale; int at; int device; } cases[] = {
        {1.0, 0, 15}, {2.0, 0, 30}, {2.0, 7, 30}, {1.5, 0, 23}, {1.5, 1, 22}, {1.25, 0, 19}, {1.25, 2, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " at " << c.at);
        Bitmap b;
        ASSERT_TRUE(RenderBitmap(IDB_ANSWER, b, c.scale, c.at, c.at));
        EXPECT_EQ(b.nWidth, c.device);
        EXPECT_EQ(b.nHeight, c.device);
    }
}

// Straight edges land on whole pixels either way; the round mark is drawn
// round at the finer grid instead of in steps of two.
TEST(ArtworkScale, DoubleScaleDrawsCurvesFinerThanAnEnlargement)
{
    for (int id : {IDB_ANSWER, IDB_MAIN_SKIN}) {
        Bitmap one, two;
        RenderBitmap(id, one);
        RenderBitmap(id, two, 2.0);
        EXPECT_EQ(two.pixels, Enlarged(one, 2).pixels) << "bitmap " << id;
    }
    Bitmap one, two;
    RenderBitmap(260, one);
    RenderBitmap(260, two, 2.0);
    EXPECT_NE(two.pixels, Enlarged(one, 2).pixels);
}

// A button drawn over the skin for its place (hover, pressed) covers the
// skin's own face exactly, at fractional scales as well.
TEST(ArtworkScale, FacesDrawnForTheirPlaceMatchTheSkin)
{
    const struct { int id, x, y; } placed[] = {
        {IDB_PREV, 14, 0}, {IDB_NEXT_ARROW, 108, 0}, {IDB_RANGE_NEXT, 164, 186}, {IDB_SHUFFLE, 645, 186},
        {IDB_PAGE_3, 730, 186}, {IDB_EXIT, 600, 207},
    };
    for (double scale : {1.25, 1.5, 2.0}) {
        Bitmap skin;
        RenderBitmap(IDB_MAIN_SKIN, skin, scale);
        for (const auto& p : placed) {
            SCOPED_TRACE(testing::Message() << "bitmap " << p.id << " at " << scale);
            Bitmap face;
            ASSERT_TRUE(RenderBitmap(p.id, face, scale, p.x, p.y));
            int mismatches = 0;
            for (int y = 0; y < face.nHeight; ++y)
                for (int x = 0; x < face.nWidth; ++x)
                    mismatches += Pixel(face, x, y) != Pixel(skin, Device(p.x, scale) + x, Device(p.y, scale) + y);
            EXPECT_EQ(mismatches, 0);
        }
    }
}

TEST(ArtworkScale, IconsAreDrawnForEachSize)
{
    for (IconKind kind : {IconKind::Program, IconKind::Deck}) {
        for (int size : kIconSizes) {
            SCOPED_TRACE(testing::Message() << "icon " << static_cast<int>(kind) << " at " << size);
            Bitmap icon;
            ASSERT_TRUE(RenderIcon(kind, size, icon));
            ASSERT_EQ(icon.nWidth, size);
            ASSERT_EQ(icon.nHeight, size);
            EXPECT_LT(Pixel(icon, 0, 0) >> 24, 0xFFu) << "the corner shows the desktop";
            EXPECT_EQ(Pixel(icon, size / 2, size / 2) >> 24, 0xFFu);
        }
        Bitmap small, large;
        RenderIcon(kind, 32, small);
        RenderIcon(kind, 256, large);
        EXPECT_NE(large.pixels, Enlarged(small, 8).pixels) << "not the small one enlarged";
    }
    Bitmap none;
    EXPECT_FALSE(RenderIcon(IconKind::Program, 4, none));
}

// The window's icon is the program icon at its size, on the window colour.
TEST(ArtworkScale, WindowIconIsTheProgramIconOnTheBackground)
{
    Bitmap window, icon;
    RenderBitmap(IDR_MAINFRAME, window);
    RenderIcon(IconKind::Program, 32, icon);
    EXPECT_EQ(Pixel(window, 16, 16), Pixel(icon, 16, 16));
    EXPECT_EQ(Pixel(window, 0, 0) >> 24, 0xFFu);
}

} // namespace
