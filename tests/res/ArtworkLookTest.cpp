// Where the look of a bitmap carries meaning: active, hover and support
// faces, labels, the bracket overlay, and skins that match the faces drawn
// over them.
#include "res/Artwork.h"
#include "res/ArtworkDraw.h"
#include "res/ArtworkTable.h"
#include "res/PixelFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// A failed render is reported with its id through EXPECT, not ASSERT, so the calling test keeps
// going with whatever bmp holds.
Bitmap Render(int id)
{
    Bitmap bmp;
    EXPECT_TRUE(RenderBitmap(id, bmp)) << "bitmap " << id;
    return bmp;
}

// Pixels are stored row by row with nWidth per row; in a 15-wide bitmap, (2, 3) is index 47. There
// is no bounds check, so callers must keep x and y inside the bitmap. The cast to size_t keeps y *
// nWidth from overflowing int.
std::uint32_t Pixel(const Bitmap& bmp, int x, int y)
{
    return bmp.pixels[static_cast<std::size_t>(y) * bmp.nWidth + x];
}

// Alpha sits in the top byte (the tests compare against 0xFF...), then red, green and blue, which
// these shifts take out.
int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(std::uint32_t p) { return p & 0xFF; }
// Integer luminance weighted 3:6:1. 0xFFDCDCDC gives (660 + 1320 + 220) / 10 = 220, while pure
// blue at 255 gives only 25.
int Luminance(std::uint32_t p) { return (Red(p) * 3 + Green(p) * 6 + Blue(p)) / 10; }

// The four image ids of one setting control: normal, on (blue), and the hover of each.
struct FourFaces
{
    int nNormal, nBlue, nHover, nBlueHover;
};

// Buttons and boxes that show a setting: normal, blue (on), and their hovers.
constexpr FourFaces kSettingFaces[] = {
    {253, 238, 255, 256}, {336, 338, 337, 339}, {245, 247, 246, 248}, {307, 324, 323, 325},
    {280, 282, 281, 283}, {322, 342, 341, 343}, {332, 334, 333, 335}, {274, 276, 275, 277},
    {168, 174, 173, 175}, {182, 193, 188, 194}, {297, 299, 298, 300}, {176, 180, 179, 181},
    {249, 251, 250, 252}, {208, 212, 211, 213}, {202, 206, 205, 207},
};

// Hover is lighter, or the same face with a darker edge.
bool LooksLikeHoverOf(const Bitmap& hover, const Bitmap& normal)
{
    // (2, 2) is sampled as the face and (0, 0) as the edge. Both comparisons are strict, so a
    // hover identical to its normal face fails.
    return Luminance(Pixel(hover, 2, 2)) > Luminance(Pixel(normal, 2, 2)) ||
           Luminance(Pixel(hover, 0, 0)) < Luminance(Pixel(normal, 0, 0));
}

TEST(ArtworkLook, SettingFacesAreDistinctBlueWhenOnAndLighterOrFramedOnHover)
{
    for (const FourFaces& f : kSettingFaces) {
        SCOPED_TRACE(testing::Message() << "normal face " << f.nNormal);
        const Bitmap normal = Render(f.nNormal), blue = Render(f.nBlue);
        const Bitmap hover = Render(f.nHover), blueHover = Render(f.nBlueHover);
        const std::vector<const Bitmap*> all = {&normal, &blue, &hover, &blueHover};
        // All six pairs of the four faces must differ somewhere in their pixels.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_NE(all[i]->pixels, all[j]->pixels) << "faces " << i << " and " << j;
        const std::uint32_t plain = Pixel(normal, 2, 2), on = Pixel(blue, 2, 2);
        // Neutral means red, green and blue are exactly equal at the face sample point.
        EXPECT_TRUE(Red(plain) == Green(plain) && Green(plain) == Blue(plain)) << "normal face is neutral";
        // The on face's blue must exceed its red by more than 20.
        EXPECT_GT(Blue(on), Red(on) + 20) << "active face is blue";
        EXPECT_TRUE(LooksLikeHoverOf(hover, normal));
        EXPECT_TRUE(LooksLikeHoverOf(blueHover, blue));
    }
}

TEST(ArtworkLook, SupportFacesAreDarkGreyWithLightInk)
{
    // {normal, dark, dark hover}
    const int cases[][3] = {{202, 185, 204}, {168, 169, 170}, {182, 171, 172}, {208, 209, 210}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dark face " << c[1]);
        const Bitmap normal = Render(c[0]), dark = Render(c[1]), darkHover = Render(c[2]);
        const std::uint32_t face = Pixel(dark, 2, 2);
        // Only red and blue are compared, so green may differ slightly.
        EXPECT_EQ(Red(face), Blue(face)) << "dark grey, not tinted";
        // The dark face must be more than 60 luminance below the normal face.
        EXPECT_LT(Luminance(face), Luminance(Pixel(normal, 2, 2)) - 60);
        // The dark hover must lie strictly between the dark face and the normal face in luminance.
        EXPECT_GT(Luminance(Pixel(darkHover, 2, 2)), Luminance(face));
        EXPECT_LT(Luminance(Pixel(darkHover, 2, 2)), Luminance(Pixel(normal, 2, 2)));
    }
}

TEST(ArtworkLook, EveryHoverImageDiffersFromItsNormalImage)
{
    const int pairs[][2] = {
        {271, 292}, {290, 291}, {269, 273}, {270, 272}, {265, 266}, {330, 331}, {328, 329},
        {261, 262}, {326, 327}, {304, 305}, {214, 215}, {263, 264}, {235, 236}, {237, 239},
        {240, 241}, {191, 192}, {189, 190}, {306, 289}, {284, 285}, {223, 224}, {278, 279},
        {308, 309}, {348, 349}, {346, 347}, {377, 378}, {197, 198}, {242, 243}, {267, 268},
        {220, 203}, {218, 219}, {287, 288}, {221, 222}, {344, 345}, {295, 296}, {177, 178},
        {257, 258}, {301, 302}, {195, 196}, {169, 170}, {171, 172}, {185, 204}, {209, 210},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << "normal " << p[0] << ", hover " << p[1]);
        const Bitmap normal = Render(p[0]), hover = Render(p[1]);
        // Sizes are checked first, so the pixel comparison below compares images of equal shape.
        EXPECT_EQ(normal.nWidth, hover.nWidth);
        EXPECT_EQ(normal.nHeight, hover.nHeight);
        EXPECT_NE(normal.pixels, hover.pixels);
    }
}

TEST(ArtworkLook, BigButtonLabelsTellTheButtonsApart)
{
    // Every one of the 91 pairs among these 14 faces must differ. Each pair renders both faces
    // afresh.
    const int faces[] = {214, 263, 235, 237, 240, 191, 189, 306, 284, 223, 278, 301, 177, 257};
    for (std::size_t i = 0; i < std::size(faces); ++i)
        for (std::size_t j = i + 1; j < std::size(faces); ++j)
            EXPECT_NE(Render(faces[i]).pixels, Render(faces[j]).pixels) << faces[i] << " vs " << faces[j];
}

// The ink of a label: pixels much darker than the face at (2, 2).
struct InkBox
{
    // The box starts inverted, so an image with no ink keeps right below left; LabelsAreCentred
    // asserts against exactly that.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// Ink is any pixel at least 100 luminance darker than the face at (2, 2); a face of 220 counts
// pixels below 120. The outermost one-pixel border is never scanned.
InkBox FindInk(const Bitmap& bmp, int rowEnd = -1)
{
    const int face = Luminance(Pixel(bmp, 2, 2));
    InkBox box;
    // Rows run from 1 to nHeight - 2 by default. A non-negative rowEnd instead stops the scan
    // before that row.
    for (int y = 1; y < (rowEnd < 0 ? bmp.nHeight - 1 : rowEnd); ++y) {
        for (int x = 1; x < bmp.nWidth - 1; ++x) {
            if (Luminance(Pixel(bmp, x, y)) >= face - 100)
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST(ArtworkLook, LabelsAreCentred)
{
    for (int id : {269, 271, 253, 245, 307, 280, 274, 168, 182, 306, 189, 263, 242, 176, 308}) {
        SCOPED_TRACE(testing::Message() << "bitmap " << id);
        const Bitmap bmp = Render(id);
        const InkBox ink = FindInk(bmp);
        ASSERT_GE(ink.right, ink.left) << "no label ink";
        // Gaps run from each image edge to the ink. A 56-wide face with ink from 20 to 35 has gaps
        // of 20 and 56 - 1 - 35 = 20.
        const int leftGap = ink.left, rightGap = bmp.nWidth - 1 - ink.right;
        const int topGap = ink.top, bottomGap = bmp.nHeight - 1 - ink.bottom;
        // A gap difference of one pixel is allowed, which covers an odd leftover that cannot be
        // split evenly.
        EXPECT_LE(std::abs(leftGap - rightGap), 1);
        EXPECT_LE(std::abs(topGap - bottomGap), 1);
    }
}

TEST(ArtworkLook, EveryLabelIsAGlyphOrTextTheFontDrawsWithinTheFace)
{
    for (const ArtworkEntry& e : ArtworkEntries()) {
        // Only button entries carry labels to check here.
        if (e.kind != ArtKind::Button)
            continue;
        SCOPED_TRACE(testing::Message() << "bitmap " << e.nId << " label " << e.pszLabel);
        Bitmap scratch;
        // The scratch canvas only lets DrawGlyphLabel report whether the label is a glyph. The
        // drawn pixels are never inspected.
        Canvas c(scratch, e.nWidth, e.nHeight, 0xFF000000u);
        if (DrawGlyphLabel(c, e.pszLabel, e.nWidth, e.nHeight, 0xFFFFFFFFu))
            continue;
        for (char ch : std::string_view(e.pszLabel))
            EXPECT_TRUE(HasGlyph(ch)) << "no glyph for '" << ch << "'";
        // Two pixels of margin are required on each side, so text may be at most nWidth - 4 wide.
        EXPECT_LE(TextWidth(e.pszLabel), e.nWidth - 4);
    }
}

// Side marks get brackets by AND with the mask, then OR with black or grey.
TEST(ArtworkLook, BracketOverlayPaintsBracketsAndLeavesTheLabel)
{
    const Bitmap mask = Render(200), black = Render(201), grey = Render(199), mark = Render(193);
    // Only the RGB bits are compared, and alpha is masked off throughout.
    const std::uint32_t rgb = 0x00FFFFFFu;
    int bracketPixels = 0;
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) {
        // A mask pixel with black RGB marks a bracket. The next check allows only pure black or
        // pure white in the mask.
        const bool bracket = (mask.pixels[i] & rgb) == 0;
        EXPECT_TRUE(bracket || (mask.pixels[i] & rgb) == rgb) << "mask is black and white only";
        EXPECT_EQ(black.pixels[i] & rgb, 0u);
        const std::uint32_t anded = mark.pixels[i] & mask.pixels[i];
        // This reproduces the overlay: the mark is ANDed with the mask, then ORed with the grey
        // image.
        const std::uint32_t withGrey = (anded | grey.pixels[i]) & rgb;
        if (bracket) {
            ++bracketPixels;
            EXPECT_EQ((anded | black.pixels[i]) & rgb, 0u);
            EXPECT_NE(withGrey, 0u);
            EXPECT_EQ(Red(withGrey), Blue(withGrey)) << "grey brackets";
            // Under a bracket the mark itself must be light (above 150), so brackets never cover
            // label ink.
            EXPECT_GT(Luminance(mark.pixels[i]), 150) << "brackets lie on the face, not on the label";
        } else {
            // Where the mask is white, ORing with grey must add nothing, so the mark's RGB comes
            // through unchanged.
            EXPECT_EQ(withGrey, mark.pixels[i] & rgb) << "outside the brackets the mark is unchanged";
        }
    }
    // Requiring more than 20 bracket pixels keeps an all-white mask from passing trivially.
    EXPECT_GT(bracketPixels, 20);
}

struct Placed
{
    int nId, x, y;
};

// Drawing a normal face over the skin at its region changes nothing, so a
// hover restored by the normal image leaves no seam.
void ExpectSkinCarries(const Bitmap& skin, const Placed& p)
{
    SCOPED_TRACE(testing::Message() << "bitmap " << p.nId << " at " << p.x << "," << p.y);
    const Bitmap face = Render(p.nId);
    int mismatches = 0;
    for (int y = 0; y < face.nHeight; ++y)
        for (int x = 0; x < face.nWidth; ++x)
            mismatches += Pixel(skin, p.x + x, p.y + y) != Pixel(face, x, y);
    EXPECT_EQ(mismatches, 0);
}

TEST(ArtworkLook, MainSkinCarriesTheNormalFacesAtTheirRegions)
{
    const Placed regions[] = {
        {290, 0, 0}, {271, 14, 0}, {202, 54, 0}, {269, 68, 0}, {270, 108, 0}, {274, 720, 0},
        {265, 0, 186}, {330, 16, 186}, {312, 30, 186}, {328, 164, 186}, {261, 178, 186},
        {294, 254, 186}, {253, 590, 186}, {307, 645, 186}, {280, 690, 186}, {322, 710, 186},
        {332, 730, 186}, {263, 0, 207}, {306, 150, 207}, {284, 300, 207}, {223, 450, 207},
        {278, 600, 207},
    };
    const Bitmap skin = Render(183);
    for (const Placed& p : regions)
        ExpectSkinCarries(skin, p);
    // Fixed spots on the skin must hold exact colours: white, white, and the 0xFFDCDCDC
    // background.
    EXPECT_EQ(Pixel(skin, 375, 100), 0xFFFFFFFFu) << "white entry area";
    EXPECT_EQ(Pixel(skin, 220, 193), 0xFFFFFFFFu) << "white position box";
    EXPECT_EQ(Pixel(skin, 400, 7), 0xFFDCDCDCu) << "heading band on the background";
}

TEST(ArtworkLook, EditorSkinCarriesTheNormalFacesAtTheirRegions)
{
    const Placed regions[] = {
        {274, 0, 2}, {377, 736, 2}, {197, 736, 21}, {348, 736, 62}, {346, 736, 264},
        {267, 0, 285}, {220, 56, 285}, {218, 112, 285}, {287, 168, 285}, {221, 224, 285},
        {344, 280, 285}, {295, 336, 285}, {253, 399, 285}, {307, 454, 285}, {297, 499, 285},
        {280, 529, 285}, {322, 549, 285}, {332, 569, 285}, {168, 596, 285}, {176, 610, 285},
        {249, 640, 285}, {182, 676, 285}, {176, 690, 285}, {249, 720, 285}, {177, 0, 306},
        {306, 150, 306}, {284, 300, 306}, {301, 450, 306}, {278, 600, 306},
    };
    const Bitmap skin = Render(184);
    for (const Placed& p : regions)
        ExpectSkinCarries(skin, p);
}

TEST(ArtworkLook, SingleEntrySkinIsTheEditorBodyInOneColumn)
{
    // The single-entry skin must equal the editor skin shifted down 21 rows, for columns 0 to 399.
    // ASSERT stops at the first differing pixel.
    const Bitmap skin = Render(184), single = Render(254);
    for (int y = 0; y < single.nHeight; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(Pixel(single, x, y), Pixel(skin, x, y + 21)) << x << "," << y;
    // At x = 400 the editor skin is not white, while the single-entry skin is white there in both
    // the entry and the list rows.
    EXPECT_NE(Pixel(skin, 400, 40), 0xFFFFFFFFu) << "two entry columns";
    EXPECT_EQ(Pixel(single, 400, 19), 0xFFFFFFFFu) << "one wide entry column";
    EXPECT_EQ(Pixel(single, 400, 100), 0xFFFFFFFFu) << "one wide list column";
}

TEST(ArtworkLook, SearchPanelHasAWhiteFieldAndTheButtonFace)
{
    const Bitmap panel = Render(186);
    ExpectSkinCarries(panel, {308, 328, 24});
    EXPECT_EQ(Pixel(panel, 150, 33), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(panel, 150, 10), 0xFFDCDCDCu);
    // Passing 22 scans only rows 1 to 21, so only a label in the top band is found.
    const InkBox label = FindInk(panel, 22);
    EXPECT_GT(label.left, 315) << "the label sits right of the exact-match box";
    EXPECT_LT(label.bottom, 22) << "the label is in the top band";
}

TEST(ArtworkLook, RowHighlightMarksTheEditedColumn)
{
    // {image, a column x inside the edited cell, one outside it}
    const int cases[][3] = {{315, 30, 200}, {314, 200, 500}, {358, 500, 200}, {357, 500, 30},
                            {318, 30, 200}, {317, 200, 500}, {319, 500, 200}, {320, 200, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "highlight " << c[0]);
        const Bitmap bmp = Render(c[0]);
        // In row 9, the column inside the edited cell must be darker than the column outside it.
        EXPECT_LT(Luminance(Pixel(bmp, c[1], 9)), Luminance(Pixel(bmp, c[2], 9)));
    }
    // Main-entry highlight 314 is tinted blue at (200, 9), while support-entry highlight 317 has
    // equal red and blue there.
    const std::uint32_t blueCell = Pixel(Render(314), 200, 9), greyCell = Pixel(Render(317), 200, 9);
    EXPECT_GT(Blue(blueCell), Red(blueCell)) << "main entries: blue";
    EXPECT_EQ(Blue(greyCell), Red(greyCell)) << "support entries: grey";
    // Each insert-bar variant must differ from highlight 315 at (300, 1).
    for (int id : {313, 316, 356, 321})
        EXPECT_NE(Pixel(Render(id), 300, 1), Pixel(Render(315), 300, 1)) << "insert bar of " << id;
}

TEST(ArtworkLook, BorderedPlatesDifferOnlyByTheirSideLines)
{
    const int pairs[][2] = {{393, 395}, {394, 392}, {225, 230}, {227, 232}, {226, 231}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << "plate " << p[0]);
        const Bitmap plain = Render(p[0]), bordered = Render(p[1]);
        const int w = plain.nWidth, mid = plain.nHeight / 2;
        EXPECT_EQ(Pixel(plain, 0, 0), 0xFFFFFFFFu) << "rounded corner";
        EXPECT_EQ(Pixel(plain, w / 2, mid), 0xFFFFFFFFu) << "white plate";
        EXPECT_EQ(Pixel(plain, 1, mid), 0xFFFFFFFFu);
        EXPECT_LT(Luminance(Pixel(bordered, 1, mid)), 200) << "grey side line";
        EXPECT_LT(Luminance(Pixel(bordered, w - 2, mid)), 200);
        // Only columns 0, 1, w - 2 and w - 1 may differ between the two plates. Columns 2 to w - 3
        // must match on every row.
        for (int y = 0; y < plain.nHeight; ++y)
            for (int x = 2; x < w - 2; ++x)
                ASSERT_EQ(Pixel(plain, x, y), Pixel(bordered, x, y)) << x << "," << y;
    }
}

TEST(ArtworkLook, RowMarksAreColouredShapesOnWhite)
{
    const Bitmap circle = Render(260), cross = Render(259), dash = Render(286), triangle = Render(310);
    EXPECT_NE(circle.pixels, cross.pixels);
    EXPECT_NE(circle.pixels, dash.pixels);
    EXPECT_NE(cross.pixels, dash.pixels);
    for (const Bitmap* b : {&circle, &cross, &dash, &triangle})
        EXPECT_EQ(Pixel(*b, 0, 0), 0xFFFFFFFFu);
    // The circle's centre is white while its top edge at (8, 1) is blue-tinted, which makes it a
    // ring rather than a disc.
    EXPECT_EQ(Pixel(circle, 8, 8), 0xFFFFFFFFu) << "the O is a ring";
    EXPECT_GT(Blue(Pixel(circle, 8, 1)), Red(Pixel(circle, 8, 1)));
    EXPECT_GT(Red(Pixel(cross, 8, 8)), Blue(Pixel(cross, 8, 8)) + 100) << "the X is red";
    EXPECT_GT(Red(Pixel(triangle, 4, 6)), Blue(Pixel(triangle, 4, 6)) + 100) << "the triangle is red";
}

TEST(ArtworkLook, BackgroundsAndFillsAreSolid)
{
    const struct { int id; std::uint32_t colour; } solids[] = {
        {396, 0xFFDCDCDCu}, {398, 0xFFFFFFFFu}, {397, 0xFFFFFFFFu}, {167, 0xFFDCDCDCu}};
    // Every pixel must equal the listed colour exactly. ASSERT stops at the first one that does
    // not.
    for (const auto& s : solids)
        for (std::uint32_t p : Render(s.id).pixels)
            ASSERT_EQ(p, s.colour) << "bitmap " << s.id;
    for (int id : {311, 293, 350}) {
        const Bitmap fill = Render(id);
        // The first pixel must have blue more than 60 above red, and every other pixel must equal
        // it.
        EXPECT_GT(Blue(fill.pixels[0]), Red(fill.pixels[0]) + 60) << "blue fill " << id;
        for (std::uint32_t p : fill.pixels)
            ASSERT_EQ(p, fill.pixels[0]) << "uniform fill " << id;
    }
    for (int id : {312, 294, 340}) {
        const Bitmap bar = Render(id);
        // A bar is white at its centre but not at its corner (0, 0).
        EXPECT_EQ(Pixel(bar, bar.nWidth / 2, bar.nHeight / 2), 0xFFFFFFFFu) << "white bar " << id;
        EXPECT_NE(Pixel(bar, 0, 0), 0xFFFFFFFFu) << "edged bar " << id;
    }
}

} // namespace
