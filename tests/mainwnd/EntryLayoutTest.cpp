/*
 * Checks the entry box layout. ColumnEdges picks each column's left edge and whether it is wide
 * from the display settings, and EntryRows gives the number of rows laid out. LayoutEntryBoxes
 * places six boxes with their plates and plate images, for a mask of boxes, their texts and the
 * focused box ID. Text is measured with FixedWidth, so widths and heights can be worked out by
 * hand. Index 0 to 2 are column A's rows and 3 to 5 column B's, as BoxesOfEmptyRowsAreHidden
 * shows.
 */
#include "ViewCases.h"
#include "mainwnd/EntryLayout.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A piece longer than one byte, such as a multibyte UTF-8 character, counts as 13 pixels and any
// other as 7, so "abc" measures 21.
int FixedWidth(std::string_view ch) { return ch.size() > 1 ? 13 : 7; }

struct ColumnCase {
    const char* what;
    Display d;
    int xA, xB;
    bool wideA, wideB;
};

TEST(EntryLayout, ColumnEdgesForEachDisplaySetting)
{
    // Display: mode, single A/B, line single A/B, reference A/B, reverse, numbering, selecting, solid.
    const ColumnCase cases[] = {
        {"pare display", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 170, 450, false, false},
        {"exchanged", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 450, 170, false, false},
        {"selection mode keeps numbering's place", {1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0}, 450, 170, false, false},
        {"support reference", {1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0}, 170, 450, false, false},
        {"single A is wide", {1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 170, 450, true, false},
        {"single B is wide at the left", {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, 170, 170, false, true},
        {"line single A in TEST is wide", {2, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, 170, 450, true, false},
        {"line single A in LEARNING: A at the right", {3, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, 450, 170, false, false},
        {"line single B in LEARNING: B at the right", {3, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0}, 170, 450, false, false},
        {"numbering off: 23 left", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 147, 427, false, false},
        {"solid pare in LIST: 23 and 35 left", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 112, 392, false, false},
        {"solid single A in LIST: 40 right", {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 187, 427, true, false},
        {"solid in TEST", {2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 147, 427, false, false},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Columns cols = ColumnEdges(PageWith(c.d));
        EXPECT_EQ(cols.xA, c.xA);
        // When column A is wide, xB is left unchecked.
        if (!c.wideA) {
            EXPECT_EQ(cols.xB, c.xB);
        }
        EXPECT_EQ(cols.wideA, c.wideA);
        EXPECT_EQ(cols.wideB, c.wideB);
    }
}

TEST(EntryLayout, RowsLaidOutForTheBoxes)
{
    DrillView v = OpenPage();
    v.set.m_nDrillMode = 3;
    // LEARNING mode (3) lays out two rows; line single B brings it to one, and selection mode to
    // three.
    EXPECT_EQ(EntryRows(v), 2);  // the question above, the answer below
    v.set.m_bLineSingleB = 1;
    EXPECT_EQ(EntryRows(v), 1);
    v.set.m_bSelectionMode = 1;
    EXPECT_EQ(EntryRows(v), 3);
}

// Lays out every box with `text` in box 1015 (bit 0) and short texts elsewhere.
std::array<BoxPlace, 6> Layout(const DrillView& v, const std::string& text, int focused = 0)
{
    EntryTexts in;
    in.texts = {text, "b", "c", "d", "e", "f"};
    in.nFocused = focused;
    return LayoutEntryBoxes(v, kAllEntryBoxes, in, FixedWidth);
}

std::string Lines(int n)
{
    // Lines are joined by CRLF; n of 1 or less gives a single "x".
    std::string s = "x";
    for (int i = 1; i < n; ++i)
        s += "\r\nx";
    return s;
}

TEST(EntryLayout, OneLineSitsCentredOrAtTheLeftEdge)
{
    DrillView v = OpenPage();
    v.set.m_nPageSize = 1;
    v.nShown = 1;
    v.set.m_bAlignLeftA = 0;
    BoxPlace a = Layout(v, "abc")[0];
    // The box is 21 + 4 = 25 wide, and its left edge is 170 + 122 = 292, centred in the column.
    EXPECT_EQ(a.rc, (CRect{170 + 122, 102, 170 + 122 + 25, 115}));  // 4 wider than the text, centred
    EXPECT_EQ(a.nPlate, IDB_PLATE_TALL);
    EXPECT_EQ(a.rcPlate, (CRect{157, 49, 431, 154}));
    v.set.m_bAlignLeftA = 1;
    a = Layout(v, "abc")[0];
    EXPECT_EQ(a.rc.left, 170);
    EXPECT_EQ(a.rc.Width(), 25);
    EXPECT_TRUE(Layout(v, "abc")[1].bHidden);  // one row: rows 1 and 2 hidden
}

TEST(EntryLayout, NineLinesInOneRowShowEightOnTheBorderedPlate)
{
    DrillView v = OpenPage();
    v.set.m_nPageSize = 1;
    v.nShown = 1;
    const BoxPlace eight = Layout(v, Lines(8))[0];
    EXPECT_EQ(eight.nPlate, IDB_PLATE_TALL);
    // Eight one-character lines measure 7 + 4 = 11, which is raised to the minimum of 20.
    EXPECT_EQ(eight.rc.Width(), 20);  // the widest line and 4, at least 20; not the column
    const BoxPlace nine = Layout(v, Lines(9))[0];
    EXPECT_EQ(nine.nPlate, IDB_PLATE_TALL_BORDERED);
    // From nine lines on, the box takes the column's width from 170 to 440 and a height of 104,
    // centred on y = 108.
    EXPECT_EQ(nine.rc, (CRect{170, 108 - 52, 440, 108 + 52}));
    v.set.m_bSingleA = 1;  // the wide column and its plates
    EXPECT_EQ(Layout(v, Lines(9))[0].nPlate, IDB_PLATE_TALL_WIDE_BORDERED);
    // The wide column gives the bordered wide plate and a box 400 wide.
    EXPECT_EQ(Layout(v, Lines(9))[0].rc.Width(), 400);
    EXPECT_TRUE(Layout(v, "x")[3].bHidden);  // the other side is hidden
}

TEST(EntryLayout, ThreeLinesInThreeRowsTakeTheColumnAndTheBorderedPlate)
{
    const DrillView v = OpenPage();
    const BoxPlace two = Layout(v, Lines(2))[0];
    EXPECT_EQ(two.nPlate, IDB_PLATE);
    EXPECT_LT(two.rc.Width(), 270);
    const BoxPlace three = Layout(v, Lines(3))[0];
    EXPECT_EQ(three.nPlate, IDB_PLATE_BORDERED);
    // With three rows, three lines fill the column's width and are 39 high, centred on y = 66.
    EXPECT_EQ(three.rc, (CRect{170, 66 - 19, 440, 66 + 20}));
    // Five lines are still 39 high, since at most three lines are shown here.
    EXPECT_EQ(Layout(v, Lines(5))[0].rc.Height(), 39);  // three lines at most
    const auto places = Layout(v, "x");
    EXPECT_EQ(places[5].rcPlate, (CRect{437, 124, 711, 164}));
}

TEST(EntryLayout, BoxesOfEmptyRowsAreHidden)
{
    DrillView v = OpenPage();
    // Two filled rows hide index 2 and index 5, which are the third row of each column.
    v.nShown = 2;
    auto places = Layout(v, "x");
    EXPECT_FALSE(places[1].bHidden);
    EXPECT_TRUE(places[2].bHidden);
    EXPECT_TRUE(places[5].bHidden);
    v.nShown = 0;
    places = Layout(v, "x");
    EXPECT_TRUE(places[0].bHidden);
    EXPECT_TRUE(places[3].bHidden);
}

TEST(EntryLayout, LearningPutsTheQuestionAloneAndTheAnswersBelow)
{
    DrillView v = OpenPage();
    v.set.m_nDrillMode = 3;
    // Side B asks, so index 3 (column B, row 0) holds the question and the second and third rows
    // of B are unused.
    v.set.m_nQuestionSide = 2;
    v.set.m_bSolid = 0;
    auto places = Layout(v, "x");
    EXPECT_EQ(places[3].rcPlate, (CRect{437, 82, 711, 122}));  // short question: the plate's top
    EXPECT_TRUE(places[4].bHidden);
    EXPECT_EQ(places[0].rc.top, 133 - 6);                       // answer row 0 at the bottom
    EXPECT_EQ(places[1].rc.top, 82 - 6);                        // answer row 1 on top
    EXPECT_TRUE(places[2].bHidden);
    const std::string question = Lines(4);
    EntryTexts in;
    in.texts = {"a", "b", "c", question, "e", "f"};
    places = LayoutEntryBoxes(v, kAllEntryBoxes, in, FixedWidth);
    // A four-line question grows the plate to the tall one, from y = 49 to 154, with a box 52
    // high.
    EXPECT_EQ(places[3].rcPlate, (CRect{437, 49, 711, 154}));
    EXPECT_EQ(places[3].rc.Height(), 52);
}

TEST(EntryLayout, TheFocusedBoxTakesTheColumnAndKeepsTypingCentred)
{
    DrillView v = OpenPage();
    v.set.m_bAlignLeftA = 0;
    // The focused box takes the full column width and the 13-pixel line height.
    const BoxPlace focused = Layout(v, "abc", 1015)[0];
    EXPECT_EQ(focused.rc, (CRect{170, 60, 440, 73}));
    EXPECT_TRUE(focused.bCentre);
    // Centring while typing holds only for one line of centred text: a second line, or left
    // alignment, turns it off.
    EXPECT_FALSE(Layout(v, Lines(2), 1015)[0].bCentre);
    v.set.m_bAlignLeftA = 1;
    EXPECT_FALSE(Layout(v, "abc", 1015)[0].bCentre);
}

TEST(EntryLayout, OnlyTheBoxesAskedForArePlaced)
{
    EntryTexts in;
    in.texts = {"a", "b", "c", "d", "e", "f"};
    // The mask's bit i asks for box i, so 1u << 4 places only index 4.
    const auto places = LayoutEntryBoxes(OpenPage(), 1u << 4, in, FixedWidth);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(places[i].bPlaced, i == 4) << i;
}

}  // namespace
