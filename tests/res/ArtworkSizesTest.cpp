// Every bitmap the windows draw exists at exactly the size they place it at.
#include "res/Artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// A group of ids that must all render at one width and height.
struct SizeCase
{
    std::vector<int> ids;
    int nWidth;
    int nHeight;
};

// The windows' artwork lists, group by group.
const std::vector<SizeCase>& ExpectedSizes()
{
    // Built once on first use and shared by both tests. The id test merges every group into one
    // set.
    static const std::vector<SizeCase> cases = {
        // Main window.
        {{183, 397}, 751, 233},
        {{396, 398}, 773, 255},
        {{202, 206, 185, 205, 207, 204}, 15, 15},
        {{168, 174, 173, 175, 182, 193, 188, 194}, 15, 15},
        {{200, 201, 199}, 15, 15},
        {{274, 276, 275, 277}, 31, 15},
        {{208, 209, 212, 211, 210, 213}, 15, 15},
        {{195, 196}, 7, 7},
        {{260, 259, 286}, 17, 17},
        {{310}, 13, 13},
        {{265, 266, 261, 262}, 17, 15},
        {{330, 331, 328, 329}, 15, 15},
        {{312}, 135, 15},
        {{311}, 133, 13},
        {{326, 327}, 7, 15},
        {{294}, 331, 15},
        {{293}, 329, 13},
        {{304, 305}, 15, 15},
        {{340}, 135, 11},
        {{350}, 133, 9},
        {{253, 238, 255, 256, 336, 338, 337, 339, 245, 247, 246, 248}, 56, 15},
        {{307, 324, 323, 325}, 46, 15},
        {{280, 282, 281, 283, 322, 342, 341, 343, 332, 334, 333, 335}, 21, 15},
        {{214, 215, 263, 264, 235, 236, 237, 239, 240, 241, 191, 192, 189, 190}, 151, 26},
        {{306, 289, 284, 285, 223, 224, 278, 279}, 151, 26},
        {{271, 292, 269, 273}, 41, 15},
        {{290, 291, 270, 272}, 15, 15},
        // Entry plates.
        {{393, 395}, 274, 105},
        {{394, 392}, 404, 105},
        {{225, 230}, 274, 40},
        {{227, 232}, 404, 40},
        {{226, 231}, 609, 40},
        // Search window.
        {{186}, 389, 43},
        {{169, 170, 171, 172}, 15, 15},
        {{308, 309}, 61, 19},
        // Editor.
        {{167, 184}, 751, 332},
        {{254}, 737, 258},
        {{244}, 240, 19},
        {{313, 316, 356, 321, 315, 318, 314, 317, 358, 319, 357, 320}, 735, 19},
        {{348, 349, 346, 347, 377, 378}, 15, 15},
        {{303}, 15, 188},
        {{197, 198}, 15, 42},
        {{242, 243, 267, 268, 220, 203, 218, 219, 287, 288, 221, 222, 344, 345, 295, 296}, 57, 15},
        {{297, 299, 298, 300, 176, 180, 179, 181, 249, 251, 250, 252}, 31, 15},
        {{177, 178, 257, 258, 301, 302}, 151, 26},
        // Program icon.
        {{128}, 32, 32},
    };
    return cases;
}

TEST(ArtworkSizes, EveryListedIdIsDrawnAtItsSize)
{
    for (const SizeCase& c : ExpectedSizes()) {
        for (int id : c.ids) {
            SCOPED_TRACE(testing::Message() << "bitmap " << id);
            Bitmap bmp;
            ASSERT_TRUE(RenderBitmap(id, bmp));
            EXPECT_EQ(bmp.nWidth, c.nWidth);
            EXPECT_EQ(bmp.nHeight, c.nHeight);
            // The pixel count must equal width times height before all_of walks the pixels. ASSERT
            // stops this id if it does not.
            ASSERT_EQ(bmp.pixels.size(), static_cast<std::size_t>(c.nWidth) * c.nHeight);
            // Every pixel must be fully opaque, with a top byte of 0xFF.
            EXPECT_TRUE(std::all_of(bmp.pixels.begin(), bmp.pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 0xFF; }));
        }
    }
}

TEST(ArtworkSizes, IdsAreExactlyTheListedOnesAscending)
{
    std::set<int> expected;
    for (const SizeCase& c : ExpectedSizes())
        expected.insert(c.ids.begin(), c.ids.end());
    const std::vector<int> ids = BitmapIds();
    // BitmapIds must be ascending and free of repeats, and must equal the union of the listed
    // groups exactly.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "an id is listed twice";
    EXPECT_EQ(std::vector<int>(expected.begin(), expected.end()), ids);
}

TEST(ArtworkSizes, UnknownIdsAreRefusedAndLeaveTheBitmapAlone)
{
    // Besides negatives and zero, several probes sit next to listed ids: 129 after 128, 166 before
    // 167, 187 after 186, 399 after 398.
    for (int id : {-1, 0, 1, 100, 102, 129, 166, 187, 399, 1000}) {
        SCOPED_TRACE(testing::Message() << "id " << id);
        Bitmap bmp;
        // The width is preset to 3 as a sentinel; a refused id must leave it untouched.
        bmp.nWidth = 3;
        EXPECT_FALSE(RenderBitmap(id, bmp));
        EXPECT_EQ(bmp.nWidth, 3);
    }
}

TEST(ArtworkSizes, DrawingTwiceGivesTheSamePixels)
{
    for (int id : {183, 184, 186, 254, 128}) {
        Bitmap first, second;
        ASSERT_TRUE(RenderBitmap(id, first));
        // The second bitmap starts with five stale pixels, so rendering must replace the vector
        // rather than append to it.
        second.pixels.assign(5, 0);
        ASSERT_TRUE(RenderBitmap(id, second));
        EXPECT_EQ(first.pixels, second.pixels) << "bitmap " << id;
    }
}

} // namespace
