/*
 * Checks what the editor canvas draws as the pointer moves and presses, and the frames around
 * settings, heading editing and dropped files. The tests compare pixels at canvas points with
 * resource bitmaps through Shows and PixelAt. They also read the window's own fields:
 * m_nHoverDrawn for the lit region and m_bCaptureReleased for the mouse capture. Each test runs
 * inside RunWith on a freshly written deck.
 */
#include "EditorFixture.h"

#include "platform/Menu.h"
#include "res/Resource.h"

namespace {

using namespace PlatformTesting;
using R = EditRegions;

// CUT's bitmap sits at canvas {56, 285} and COPY's at {112, 285}; these points fall inside each
// button, and kInList falls on no button.
constexpr CPoint kOnCut{80, 290};
constexpr CPoint kOnCopy{140, 290};
constexpr CPoint kInList{200, 150};

TEST(EditorHover, ARegionLightsUnderThePointerAndHoldsTheCaptureMeanwhile)
{
    EditorDeck deck(DeckBuilder().Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Entering CUT draws its hover bitmap, records the cut bit as lit, and keeps the capture
        // (m_bCaptureReleased 0) while the pointer is over a region.
        Move(dlg, kOnCut);
        EXPECT_TRUE(Shows(dlg, IDB_CUT_HOVER, {56, 285}));
        EXPECT_EQ(dlg.m_nHoverDrawn, R::kBitCutButton);
        EXPECT_EQ(dlg.m_bCaptureReleased, 0);
        Move(dlg, kOnCopy);
        EXPECT_TRUE(Shows(dlg, IDB_CUT, {56, 285}, 56, 15));  // its right border is COPY's left one
        EXPECT_TRUE(Shows(dlg, IDB_COPY_HOVER, {112, 285}));
        KeepPicture(dlg, "hover.png");
        // Moving off every region clears m_nHoverDrawn to 0 and releases the capture.
        Move(dlg, kInList);
        EXPECT_TRUE(Shows(dlg, IDB_COPY, {112, 285}));
        EXPECT_EQ(dlg.m_nHoverDrawn, 0);
        EXPECT_EQ(dlg.m_bCaptureReleased, 1);
        Move(dlg, {743, 68});  // the arrows light by hovering
        EXPECT_TRUE(Shows(dlg, IDB_SCROLL_UP_HOVER, {736, 62}));
    });
}

TEST(EditorHover, APressedRegionStaysLitWhereverThePointerGoes)
{
    EditorDeck deck(DeckBuilder().Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::Move, EditorWindow::Client(kOnCut));
        // The events are sent one by one instead of through Click, so the checks can run while the
        // button is still down.
        SendMouse(dlg, Mouse::LeftDown, EditorWindow::Client(kOnCut), MK_LBUTTON);
        SendMouse(dlg, Mouse::Move, EditorWindow::Client(kOnCopy), MK_LBUTTON);
        EXPECT_TRUE(Shows(dlg, IDB_CUT_HOVER, {56, 285}));
        EXPECT_EQ(dlg.m_nHoverDrawn, R::kBitCutButton);  // COPY stays dark
        // The release lands outside CUT, so no item is cut and the count stays at 3.
        SendMouse(dlg, Mouse::LeftUp, EditorWindow::Client(kInList));
        Move(dlg, kInList);
        EXPECT_TRUE(Shows(dlg, IDB_CUT, {56, 285}));
        EXPECT_EQ(deck.Doc().m_nEditCount, 3);
    });
}

TEST(EditorHover, SettingFramesShowOneByOneAndSupportDisplay)
{
    EditorDeck deck(DeckBuilder().Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Right clicks on the setting frames change the document's settings; the checks below
        // expect page size 2, one-by-one on and drill mode 3.
        RightClick(dlg, {559, 290});  // page 2, one by one
        RightClick(dlg, {700, 290});  // [S] of II: support display B
        // The pointer moves into the list first, which clears any lit region, so the pixels read
        // are the frames' RGB(70, 70, 70) and not a hover bitmap.
        Move(dlg, kInList);
        EXPECT_EQ(deck.Doc().m_editSet.m_nPageSize, 2);
        EXPECT_EQ(deck.Doc().m_editSet.m_bOneByOne, 1);
        EXPECT_EQ(deck.Doc().m_editSet.m_nDrillMode, 3);
        EXPECT_EQ(PixelAt(dlg, {549, 285}), RGB(70, 70, 70));
        EXPECT_EQ(PixelAt(dlg, {690, 299}), RGB(70, 70, 70));
        EXPECT_NE(PixelAt(dlg, {610, 285}), RGB(70, 70, 70));  // [S] of I: no frame
    });
}

TEST(EditorHeadings, AHeadingIsEditedOverItsBoxAndCommittedWithEnter)
{
    EditorDeck deck(DeckBuilder().Headings("English", "日本語").Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // A click on the mark opens heading edit 1, focuses the heading edit, and places it over
        // the heading box at the given rect.
        Click(dlg, {70, 9});  // side A's mark
        EXPECT_EQ(dlg.m_nHeadingEdit, 1);
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_editHeadingA);
        EXPECT_EQ(dlg.m_editHeadingA.GetWindowRect(), (CRect{107, 9, 327, 21}));
        EXPECT_TRUE(Shows(dlg, IDB_HEADING_BOX, {85, 0}, 20, 3));
        KeepPicture(dlg, "heading.png");
        TypeText(dlg.m_editHeadingA, "Words");  // replaces the selected heading
        // Enter commits the text to the document, hides the edit (an empty rect) and hands focus
        // back to entry A. DrawnOver then confirms the new heading is painted over the skin.
        Key(dlg, VK_RETURN);
        EXPECT_EQ(dlg.m_nHeadingEdit, 0);
        EXPECT_EQ(deck.Doc().m_strEditHeadingA, "Words");
        EXPECT_EQ(dlg.m_editHeadingA.GetWindowRect(), CRect{});
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_editEntryA);
        EXPECT_TRUE(DrawnOver(dlg, {88, 4, 120, 19}, IDB_EDIT_SKIN));
    });
}

TEST(EditorFiles, ADroppedDeckIsOpened)
{
    EditorDeck deck(DeckBuilder().Items(3));
    // The second deck, with seven items, is written into the same temporary directory as the
    // first.
    const std::string other = DeckBuilder().Items(7).WriteTo(deck.PathOf("other.tq7"));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Two files are dropped, and only the first, `other`, ends up open.
        DropFiles(dlg, {other, deck.Path()});
        EXPECT_EQ(deck.Doc().m_strPath, other);
        EXPECT_EQ(deck.Doc().m_nEditCount, 7);
        EXPECT_EQ(dlg.GetWindowText(), "other.tq7 - TQ7 [edit]");
        // Seven items put the new entry at 8.
        EXPECT_EQ(dlg.m_nCurrent, 8);
    });
}

}  // namespace
