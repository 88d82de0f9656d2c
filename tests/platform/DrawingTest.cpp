/*
 * Checks drawing pixel by pixel: each test builds small surfaces with CreateCompatibleDC, paints
 * them, reads colours back with GetPixel and compares them exactly. BitBlt combines surfaces for
 * raster operations, overlays and clipping; other tests cover the viewport origin, frames, text
 * modes, loaded bitmaps and font mapping.
 */
#include "platform/DC.h"

#include <gtest/gtest.h>

namespace {

// A 2 x 1 surface with the given pixels.
void Paint(CDC& dc, COLORREF left, COLORREF right)
{
    // The surface exists before any fill; each rectangle's right and bottom are exclusive, so each
    // fill covers one pixel.
    dc.CreateCompatibleDC(2, 1);
    dc.FillSolidRect({0, 0, 1, 1}, left);
    dc.FillSolidRect({1, 0, 2, 1}, right);
}

struct RopCase {
    unsigned rop;
    COLORREF dst, src, expect;
};

TEST(Drawing, RasterOperationsAreBitExact)
{
    // Expectations are channel-wise bit operations, for instance SRCAND 0xF0&0x3C=0x30 and
    // 0xAA&0x55=0x00, SRCPAINT 0x30|0x0C=0x3C.
    const RopCase cases[] = {
        {SRCCOPY, RGB(10, 20, 30), RGB(200, 100, 50), RGB(200, 100, 50)},
        {SRCAND, RGB(0xF0, 0x0F, 0xAA), RGB(0x3C, 0xFF, 0x55), RGB(0x30, 0x0F, 0x00)},
        {SRCAND, RGB(220, 220, 220), RGB(255, 255, 255), RGB(220, 220, 220)},  // white mask keeps
        {SRCAND, RGB(220, 220, 220), RGB(0, 0, 0), RGB(0, 0, 0)},              // black mask cuts
        {SRCPAINT, RGB(0x30, 0x00, 0x00), RGB(0x0C, 0x81, 0x00), RGB(0x3C, 0x81, 0x00)},
        {SRCPAINT, RGB(0, 0, 0), RGB(1, 2, 3), RGB(1, 2, 3)},  // black hole filled
    };
    for (const RopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "rop " << std::hex << c.rop << " dst " << c.dst << " src " << c.src);
        CDC dst, src;
        Paint(dst, c.dst, c.dst);
        Paint(src, c.src, c.src);
        dst.BitBlt(0, 0, 1, 1, &src, 0, 0, c.rop);
        EXPECT_EQ(dst.GetPixel(0, 0), c.expect);
        EXPECT_EQ(dst.GetPixel(1, 0), c.dst);  // outside the blit
    }
}

TEST(Drawing, MaskThenPaintOverlaysOnlyTheShape)
{
    // The classic overlay: AND a white-background mask, OR the coloured shape.
    CDC dst, mask, shape;
    Paint(dst, RGB(220, 220, 220), RGB(220, 220, 220));
    Paint(mask, RGB(255, 255, 255), RGB(0, 0, 0));
    Paint(shape, RGB(0, 0, 0), RGB(40, 80, 200));
    // The white mask pixel keeps the background under AND and the black one clears it; OR then
    // leaves the left pixel as it was and puts the shape's colour onto the cleared right pixel.
    dst.BitBlt(0, 0, 2, 1, &mask, 0, 0, SRCAND);
    dst.BitBlt(0, 0, 2, 1, &shape, 0, 0, SRCPAINT);
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(220, 220, 220));
    EXPECT_EQ(dst.GetPixel(1, 0), RGB(40, 80, 200));
}

TEST(Drawing, BlitsClipAtEveryEdgeOfBothSurfaces)
{
    CDC dst, src;
    dst.CreateCompatibleDC(4, 4);
    dst.FillSolidRect({0, 0, 4, 4}, RGB(1, 1, 1));
    src.CreateCompatibleDC(2, 2);
    src.FillSolidRect({0, 0, 2, 2}, RGB(9, 9, 9));
    // Against the 4 x 4 destination this rectangle covers (-1,-1) to (0,0), so only (0,0) takes a
    // source pixel.
    dst.BitBlt(-1, -1, 2, 2, &src, 0, 0, SRCCOPY);  // only (0, 0) lands
    dst.BitBlt(3, 3, 5, 5, &src, 0, 0, SRCCOPY);    // only (3, 3) lands
    // Source columns 1 and 2 are asked for, but the source is two wide: only (1,2) changes and
    // (2,2) keeps the background.
    dst.BitBlt(1, 2, 2, 1, &src, 1, 0, SRCCOPY);    // source runs out after one pixel
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(9, 9, 9));
    EXPECT_EQ(dst.GetPixel(1, 0), RGB(1, 1, 1));
    EXPECT_EQ(dst.GetPixel(3, 3), RGB(9, 9, 9));
    EXPECT_EQ(dst.GetPixel(1, 2), RGB(9, 9, 9));
    EXPECT_EQ(dst.GetPixel(2, 2), RGB(1, 1, 1));
}

TEST(Drawing, ViewportOriginShiftsEveryCall)
{
    CDC dc;
    dc.CreateCompatibleDC(30, 30);
    // Fills are offset by the origin, so (0,0) lands at (11,6); with the origin back at zero
    // GetPixel reads device positions, and unfilled pixels read black.
    dc.SetViewportOrg(11, 6);
    dc.FillSolidRect({0, 0, 1, 1}, RGB(5, 6, 7));
    dc.SetViewportOrg(0, 0);
    EXPECT_EQ(dc.GetPixel(11, 6), RGB(5, 6, 7));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST(Drawing, FrameRectDrawsOnePixelInsideTheRectangle)
{
    CDC dc;
    dc.CreateCompatibleDC(6, 6);
    dc.FillSolidRect({0, 0, 6, 6}, RGB(255, 255, 255));
    // The frame runs along the inside edge of {1,1,5,5}: rows and columns 1 to 4, hollow in
    // between.
    dc.FrameRect({1, 1, 5, 5}, RGB(70, 70, 70));
    const COLORREF frame = RGB(70, 70, 70), white = RGB(255, 255, 255);
    const COLORREF expectRow1[] = {white, frame, frame, frame, frame, white};
    const COLORREF expectRow2[] = {white, frame, white, white, frame, white};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(dc.GetPixel(x, 1), expectRow1[x]) << x;
        EXPECT_EQ(dc.GetPixel(x, 2), expectRow2[x]) << x;
        EXPECT_EQ(dc.GetPixel(x, 5), white) << x;  // bottom is exclusive
    }
}

TEST(Drawing, TransparentTextLeavesTheBackgroundOpaqueTextFillsIt)
{
    CDC dc;
    dc.CreateCompatibleDC(80, 20);
    dc.FillSolidRect({0, 0, 80, 20}, RGB(220, 220, 220));
    const CSize extent = dc.GetTextExtent("No. 12");
    ASSERT_GT(extent.cx, 10);
    ASSERT_GT(extent.cy, 8);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, "No. 12");
    EXPECT_EQ(dc.GetPixel(extent.cx - 1, 0), RGB(220, 220, 220));  // above the glyphs
    // In opaque mode the background colour fills the whole text extent, so the pixel transparent
    // mode left grey turns white, while one past the extent stays grey.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 255, 255));
    dc.TextOut(0, 0, "No. 12");
    EXPECT_EQ(dc.GetPixel(extent.cx - 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(extent.cx + 1, 0), RGB(220, 220, 220));
}

TEST(Drawing, BitmapsComeFromTheArtworkAtTheirSize)
{
    CBitmap skin, missing;
    ASSERT_TRUE(skin.LoadBitmap(183));
    EXPECT_EQ(skin.GetSize(), (CSize{751, 233}));
    EXPECT_FALSE(missing.LoadBitmap(1));
    CDC dc;
    dc.CreateCompatibleDC(751, 233);
    dc.DrawBitmap(skin, 0, 0);
    EXPECT_EQ(dc.GetPixel(300, 100), skin.GetPixel(300, 100));
}

TEST(Drawing, DrawingIntoALoadedBitmapLeavesTheNextLoadAsDrawn)
{
    CBitmap first;
    ASSERT_TRUE(first.LoadBitmap(183));
    const COLORREF original = first.GetPixel(5, 5);
    CDC dc;
    dc.SelectObject(&first);
    // XOR with 0xFFFFFF inverts each channel, so the fill always differs; yet a second load still
    // returns the original.
    dc.FillSolidRect({0, 0, 10, 10}, original ^ 0xFFFFFF);
    CBitmap second;
    ASSERT_TRUE(second.LoadBitmap(183));
    EXPECT_EQ(second.GetPixel(5, 5), original);
    EXPECT_NE(first.GetPixel(5, 5), original);
}

TEST(Fonts, EntryAndDialogFontsMapToTheGothicFacesInWholePixels)
{
    CFont entry;
    entry.CreatePointFont(100, "MS ゴシック");
    // A size of 100 is expected to come out as a whole 13 pixels.
    EXPECT_EQ(entry.PixelSize(), 13);
    EXPECT_EQ(entry.ResolvedFamily(), "IPAGothic");
    EXPECT_EQ(DialogFont().PixelSize(), 12);
    EXPECT_EQ(DialogFont().ResolvedFamily(), "IPAPGothic");
}

}  // namespace
