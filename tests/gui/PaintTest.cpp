/*
 * Checks what the main window paints and where it places its boxes, by comparing screen pixels
 * with bitmaps and panel colours after driving the window into a state. Each test writes a deck
 * and runs the window modally through OnFirstPage or OnFirstPageOf, which wait for the first
 * start-up timer before the body. Bodies then set flags or document settings directly, call
 * Refresh or OnPaint, and read back the rectangles the window keeps for its marks, buttons, boxes
 * and sliders.
 */
#include "MainWindowFixture.h"
#include "PanelPixels.h"
#include "res/Resource.h"
#include "search/SearchDlg.h"

#include <gtest/gtest.h>

namespace {

using namespace PlatformTesting;

// Expected colour of the frame around row marks and the entry area in the bookmark selection test.
constexpr COLORREF kDarkFrame = RGB(70, 70, 70);

// Runs `body` on the first page of a deck, once the start-up timer drew it.
void OnFirstPage(TestMainDlg& dlg, const std::string& path, const std::function<void()>& body)
{
    // Set before RunMainWindow so the window loads this deck as it starts.
    dlg.m_doc.m_strPath = path;
    RunMainWindow(dlg, [&] {
        // An ASSERT failing here returns from the lambda, so the body never runs on a window that
        // has no page yet.
        ASSERT_TRUE(WaitFor([&] { return !dlg.m_timers.empty(); }));
        body();
    });
}

// The same on a deck of items "a1" / "b1" onwards.
void OnFirstPageOf(int nItems, const std::function<void(TestMainDlg&)>& body)
{
    // The folder and window live on this frame until OnFirstPage returns after the modal loop
    // ends, so the body may hold references to them.
    TempDir dir;
    TestMainDlg dlg;
    OnFirstPage(dlg, WriteDeck(dir, "deck.tq7", nItems), [&] { body(dlg); });
}

TEST(Paint, TestPageShowsTheMarksOfEachRow)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        dlg.CycleDrillMode();  // TEST
        // Row masks by bit: a circle on row 0 (1), a cross on row 1 (2) and a dash on row 2 (4).
        dlg.m_nCircleRows = 1;
        dlg.m_nCrossRows = 2;
        dlg.m_nDashRows = 4;
        // OnPaint is called directly so these masks, set by hand rather than by checking answers,
        // are what gets drawn.
        dlg.OnPaint();
        const auto& marks = dlg.m_rcResultMark;
        EXPECT_EQ(marks[0], (CRect{59, 51, 76, 68}));
        EXPECT_EQ(ShowsBitmap(dlg, IDB_MARK_CIRCLE, marks[0].left, marks[0].top), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_MARK_CROSS, marks[1].left, marks[1].top), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_MARK_DASH, marks[2].left, marks[2].top), "");
        // The action button still shows CHECK here; it turns to NEXT only once every row carries a
        // mark.
        EXPECT_EQ(ShowsBitmap(dlg, IDB_ACTION_CHECK, 0, 207), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_MODE_TEST_BLUE, 590, 186), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_SIDE_A_BLUE, 159, 0), "");  // side A asks
        EXPECT_EQ(ShowsBitmap(dlg, IDB_BOX, dlg.m_rcRowMark[0].left, dlg.m_rcRowMark[0].top), "");
        // 6 marks rows 1 and 2 with a dash, and with the circle on row 0 all three rows of the
        // page now have a mark.
        dlg.m_nDashRows = 6;  // every row marked
        dlg.OnPaint();
        EXPECT_EQ(ShowsBitmap(dlg, IDB_ACTION_NEXT, 0, 207), "");
    });
}

// The focused box takes its column's width, its line in the plate's middle,
// and leaves the plate's border showing all round.
TEST(Paint, TheFocusedBoxLiesInsideItsPlate)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        dlg.CycleDrillMode();  // TEST: the answer boxes take typing
        dlg.EntryEdit(DrillEngine::kEditB1).SetFocus();
        ProcessEvents();
        const int plateX = 450 - 13, plateY = 40;  // row 0 of side B, on the panel
        CRect plate{plateX, plateY, plateX + 274, plateY + 40};
        EXPECT_EQ(ShowsBitmap(dlg, IDB_PLATE, plate.left, plate.top), "");
        plate.OffsetRect(CTQ7Dlg::kPanelOrigin.x, CTQ7Dlg::kPanelOrigin.y);
        const CRect focused = dlg.EntryEdit(DrillEngine::kEditB1).GetWindowRect();
        // The box is one 13-pixel line high, from 60 to 73, placed about y 66.
        EXPECT_EQ(focused, (CRect{450, 66 - 6, 720, 66 + 7}));
        // Together the four gaps put the plate at 448 to 722 by 46 to 86 in window coordinates,
        // which holds only if the panel origin is offset by 11 and 6.
        EXPECT_EQ(focused.left - plate.left, 2);
        EXPECT_EQ(plate.right - focused.right, 2);
        EXPECT_EQ(focused.top - plate.top, 14);
        EXPECT_EQ(plate.bottom - focused.bottom, 13);
    });
}

TEST(Paint, SingleDisplayWithoutNumberingShowsOneSide)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        dlg.m_doc.m_set.m_bSingleA = 1;
        dlg.m_doc.m_set.m_bNumbering = 0;
        // Settings are changed on the document alone, and Refresh lays the window out again from
        // them.
        dlg.Refresh(0, 0);
        EXPECT_EQ(dlg.m_rcSideAMark, (CRect{136, 0, 151, 15}));
        EXPECT_TRUE(dlg.m_rcSideBMark.IsRectEmpty());
        EXPECT_EQ(ShowsBitmap(dlg, IDB_SIDE_A_BLUE, 136, 0), "");  // side A asks
        EXPECT_EQ(ShowsBitmap(dlg, IDB_NUMBERING, 720, 0), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_ACTION_PLAY, 0, 207), "");
        // The A boxes take the wide column; the B boxes are gone.
        const CRect a = dlg.EntryEdit(DrillEngine::kEditA1).GetWindowRect();
        EXPECT_EQ(a.left, 147);
        EXPECT_TRUE(dlg.EntryEdit(DrillEngine::kEditB1).GetWindowRect().IsRectEmpty());
        EXPECT_EQ(ShowsBitmap(dlg, IDB_PLATE_WIDE, 134, 40), "");
        // Markers sit 30 right of their place in LIST.
        EXPECT_EQ(ShowsBitmap(dlg, IDB_BOX_BLUE, 55, 52), "");
    });
}

TEST(Paint, SelectionInTheBookmarkListFramesAndMarksTheRange)
{
    TempDir dir;
    DeckBuilder deck;
    deck.Headings("A", "B");
    for (int i = 1; i <= 6; ++i)
        deck.Item("a" + std::to_string(i), "b" + std::to_string(i), "", "", i % 2);
    TestMainDlg dlg;
    OnFirstPage(dlg, deck.WriteTo(dir.Path("bm.tq7")), [&] {
        dlg.BookmarkSelection();
        dlg.EnterSelectionMode();
        EXPECT_EQ(dlg.m_nShown, 3);
        EXPECT_EQ(ShowsBitmap(dlg, IDB_ACTION_EXIT_BMSEL, 0, 207), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_MODE_LIST, 590, 186), "");  // grey while selecting
        for (int k = 0; k < 3; ++k) {
            const CRect& rc = dlg.m_rcRangeMark[k];
            EXPECT_EQ(ShowsBitmap(dlg, IDB_RANGE_TRIANGLE, rc.left, rc.top), "") << "row " << k;
            EXPECT_EQ(PanelPixel(dlg, dlg.m_rcRowMark[k].left, dlg.m_rcRowMark[k].top), kDarkFrame);
            // Each item of the bookmark list carries its dot.
            EXPECT_EQ(ShowsBitmap(dlg, IDB_BOOKMARK_DOT, dlg.m_rcRowMark[k].left + 4, dlg.m_rcRowMark[k].top + 4), "");
        }
        EXPECT_EQ(dlg.m_rcRowMark[0].left, 40);
        EXPECT_EQ(PanelPixel(dlg, 0, 100), kDarkFrame);  // the entry area's frame
        EXPECT_GT(dlg.m_rcRowNumber[0].Width(), 15);      // covers "No. 1"
    });
}

TEST(Paint, SolidDisplayIsPlainWhiteWithTheBoxes)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        dlg.ToggleSolid();
        CClientDC dc(&dlg);
        EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));
        EXPECT_EQ(PanelPixel(dlg, 20, 5), RGB(255, 255, 255));     // no PREV button
        EXPECT_EQ(PanelPixel(dlg, 700, 190), RGB(255, 255, 255));  // no page buttons
        EXPECT_TRUE(dlg.PositionEdit().GetWindowRect().IsRectEmpty());
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "a1");
        EXPECT_FALSE(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowRect().IsRectEmpty());
        // No hover in solid display.
        dlg.UpdateHover(650, 215, false);
        EXPECT_EQ(dlg.m_nHoverDrawn, 0);
    });
}

TEST(Paint, TheOpenEditorLeavesTheBareSkinAndEmptyBoxes)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        const CRect before = dlg.EntryEdit(DrillEngine::kEditA1).GetWindowRect();
        // Painted again while the editor is up.
        PlatformTesting::RunLater(0, [&] {
            dlg.OnPaint();
            EXPECT_EQ(ShowsBitmap(dlg, IDB_MAIN_SKIN, 0, 0), "");
            EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "");
            EXPECT_EQ(dlg.PositionEdit().GetWindowText(), "");
            EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowRect(), before);
        });
        dlg.OpenEditor(0);
        // One recorded run shows the editor was asked for exactly once.
        EXPECT_EQ(dlg.m_editorRuns.size(), 1u);
    });
}

TEST(Paint, ALongTextLiesOnTheBorderedPlate)
{
    TempDir dir;
    std::string longText;
    for (int i = 0; i < 80; ++i)
        longText += "word" + std::to_string(i) + " ";
    DeckBuilder deck;
    deck.Headings("A", "B").Item(longText, "short").Items(3);
    TestMainDlg dlg;
    OnFirstPage(dlg, deck.WriteTo(dir.Path("long.tq7")), [&] {
        // With one item on the page the long text gets a tall plate, and only side A's plate is
        // the bordered one.
        dlg.SetPageSize(1, 0, 1);
        EXPECT_EQ(ShowsBitmap(dlg, IDB_PLATE_TALL_BORDERED, 157, 49), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_PLATE_TALL, 437, 49), "");
        const CRect a = dlg.EntryEdit(DrillEngine::kEditA1).GetWindowRect();
        // The box is 270 wide and eight 13-pixel lines, 104, high, however long the text is.
        EXPECT_EQ(a.Width(), 270);
        EXPECT_EQ(a.Height(), 8 * 13);
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), longText);  // nothing cut
    });
}

TEST(Paint, HoverLightsAButtonAndRestoresItWhenThePointerLeaves)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        // The point 650, 215 falls on EXIT, whose faces are drawn at 600, 207.
        dlg.UpdateHover(650, 215, false);
        EXPECT_EQ(ShowsBitmap(dlg, IDB_EXIT_HOVER, 600, 207), "");
        EXPECT_EQ(dlg.m_nHoverDrawn, static_cast<int>(kBitExitButton));
        // Lighting a button takes mouse capture so the pointer leaving the window is still seen;
        // leaving releases it and sets m_bCaptureReleased.
        EXPECT_TRUE(dlg.HasCapture());
        dlg.UpdateHover(350, 215, false);  // onto OPEN
        EXPECT_EQ(ShowsBitmap(dlg, IDB_EXIT, 600, 207), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_OPEN_HOVER, 300, 207), "");
        dlg.UpdateHover(-5, -5, false);  // out of the window
        EXPECT_EQ(ShowsBitmap(dlg, IDB_OPEN, 300, 207), "");
        EXPECT_EQ(dlg.m_nHoverDrawn, 0);
        EXPECT_FALSE(dlg.HasCapture());
        EXPECT_EQ(dlg.m_bCaptureReleased, 1);
        // A pressed button keeps its pressed face away from it.
        dlg.m_nPressed = static_cast<int>(kBitSearchButton);
        dlg.UpdateHover(650, 215, false);
        EXPECT_EQ(ShowsBitmap(dlg, IDB_SEARCH_HOVER, 150, 207), "");
        EXPECT_EQ(ShowsBitmap(dlg, IDB_EXIT, 600, 207), "");
        dlg.m_nPressed = 0;
        dlg.UpdateHover(0, 0, true);
        EXPECT_EQ(ShowsBitmap(dlg, IDB_SEARCH, 150, 207), "");
    });
}

TEST(Paint, SidemarkHoverKeepsItsBrackets)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        dlg.m_doc.m_set.m_bSupportListA = 1;
        dlg.Refresh(0, 0);
        CBitmap mask;
        ASSERT_TRUE(mask.LoadBitmap(IDB_BRACKET_MASK));
        // Side A's mark sits at 159, 0 and is 15 by 15, the size the mask loop walks.
        dlg.UpdateHover(160, 5, false);
        EXPECT_EQ(dlg.m_nHoverDrawn, static_cast<int>(kBitSideAMark));
        // Where the mask is black, the black bracket shows over the hover face.
        int bracketPixels = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x)
                if (mask.GetPixel(x, y) == RGB(0, 0, 0)) {
                    ++bracketPixels;
                    EXPECT_EQ(PanelPixel(dlg, 159 + x, y), RGB(0, 0, 0));
                }
        // Counting the black pixels keeps the test from passing on a mask with none, where the
        // loop would check nothing.
        EXPECT_GT(bracketPixels, 0);
    });
}

TEST(Paint, SlidersShowTheRangeAndThePosition)
{
    OnFirstPageOf(100, [](TestMainDlg& dlg) {
        CBitmap fill;
        ASSERT_TRUE(fill.LoadBitmap(IDB_RANGE_FILL));
        // Panel x 100 and 162 read fill columns 69 and 131, so the fill is drawn from panel x 31.
        EXPECT_EQ(PanelPixel(dlg, 100, 190), fill.GetPixel(69, 3));  // the whole list
        EXPECT_EQ(PanelPixel(dlg, 162, 190), fill.GetPixel(131, 3));
        EXPECT_EQ(ShowsBitmap(dlg, IDB_RANGE_THUMB, 30, 186), "");
        for (int i = 0; i < 10; ++i)
            dlg.NextPage();
        // Ten pages of three items from item 1 bring the position to 31.
        EXPECT_EQ(dlg.m_doc.m_main.nPos, 31);
        // The fill is 9870 / 97 rounded down, 101 pixels, from x 255; the next check finds its end
        // between 355 and 357.
        EXPECT_EQ(ShowsBitmap(dlg, IDB_POSITION_FILL, 255, 187, 101, 13), "");  // 329 x 30 / 97
        EXPECT_NE(PanelPixel(dlg, 255 + 102, 190), PanelPixel(dlg, 255 + 100, 190));
        dlg.m_bPositionSlider = 1;
        dlg.Refresh(0, 0);
        // 9450 / 97 rounds down to 97, plus 1 is 98 past 254, so 352.
        EXPECT_EQ(dlg.m_rcPositionThumb.left, 254 + 98);  // 315 x 30 / 97 + 1
        EXPECT_EQ(ShowsBitmap(dlg, IDB_THUMB, dlg.m_rcPositionThumb.left, 186), "");
    });
}

struct TypedCase {
    const char* typed;
    const char* shown;
    int sel;
};

TEST(Paint, ThePositionFieldJumpsToATypedNumber)
{
    const TypedCase cases[] = {
        {"007", "7", 7},    // leading zeros vanish
        {"0", "", 1},       // nothing left: stays empty
        {"500", "1", 1},    // beyond the list: the old number comes back
        {"", "", 1},
    };
    // Each case gets a fresh folder, deck and window, so one jump cannot leave its selection for
    // the next.
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir dir;
        TestMainDlg dlg;
        OnFirstPage(dlg, WriteDeck(dir, "jump.tq7", 20), [&] {
            CSpinPosEdit& field = dlg.PositionEdit();
            field.SetSel(0, -1);
            // The empty case deletes the selected text instead of typing, leaving the field with
            // nothing.
            if (*c.typed)
                TypeText(field, c.typed);
            else
                PressKey(field, VK_DELETE);
            EXPECT_EQ(field.GetWindowText(), c.shown);
            // Every case, even one that empties the field or brings the old number back, turns
            // selection mode on.
            EXPECT_EQ(dlg.m_doc.m_set.m_bSelectionMode, 1);
            EXPECT_EQ(dlg.m_doc.m_main.nSel, c.sel);
        });
    }
}

TEST(Paint, DamagedBytesAreDrawnAndMeasuredSafely)
{
    TempDir dir;
    const std::string damaged = "caf\xe9 \xff\xfe\xe3\x81";
    DeckBuilder deck;
    deck.Headings("h\xe9" "ading", "B").Item(damaged, damaged + damaged).Items(2);
    TestMainDlg dlg;
    OnFirstPage(dlg, deck.WriteTo(dir.Path("damaged.tq7")), [&] {
        // The same bytes must come back unchanged from the box and from the heading, and the box
        // must still be measured to a width of at least 20.
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), damaged);
        EXPECT_GE(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowRect().Width(), 20);
        EXPECT_EQ(dlg.m_doc.m_strHeadingA, "h\xe9" "ading");
    });
}


TEST(Paint, TheFocusedBoxTakesTheColumnAndTypingRelaysOnlyIt)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        // Side B is centred here, so the focused box carries ES_CENTER while typing, and drops it
        // when it shrinks back after focus leaves.
        dlg.m_doc.m_set.m_bAlignLeftB = 0;
        dlg.CycleDrillMode();  // TEST: the answers go into column B
        CABEdit& first = dlg.EntryEdit(DrillEngine::kEditB1);
        CABEdit& second = dlg.EntryEdit(DrillEngine::kEditB2);
        ASSERT_EQ(dlg.GetFocus(), &first);
        EXPECT_EQ(first.GetWindowRect().Width(), 270);
        TypeText(first, "b4");
        EXPECT_EQ(dlg.m_strTyped[0], "b4");
        EXPECT_EQ(first.GetWindowRect().Width(), 270);
        EXPECT_NE(first.GetStyle() & ES_CENTER, 0u);  // typing stays centred
        second.SetFocus();
        // The width change follows the focus through the event loop, so it is polled rather than
        // read at once.
        ASSERT_TRUE(WaitFor([&] { return second.GetWindowRect().Width() == 270; }));
        EXPECT_LT(first.GetWindowRect().Width(), 40);  // back to its text's width
        EXPECT_EQ(first.GetStyle() & ES_CENTER, 0u);
    });
}

TEST(Paint, ABoxKeepsAHundredLines)
{
    OnFirstPageOf(9, [](TestMainDlg& dlg) {
        dlg.CycleDrillMode();
        CABEdit& answer = dlg.EntryEdit(DrillEngine::kEditB1);
        std::string lines;
        for (int i = 0; i < 150; ++i)
            lines += "x\r\n";
        PasteText(answer, lines);
        const std::string kept = answer.GetWindowText();
        // 99 lines of "x\r\n" are 297 characters; the one more is the hundredth line's x, whose
        // line break is cut with everything after it.
        EXPECT_EQ(kept, lines.substr(0, 99 * 3 + 1));
        // The cut text, not the pasted one, is what the window stores and relays as typed for row
        // 0.
        EXPECT_EQ(dlg.m_strText1004, kept);
        EXPECT_EQ(dlg.m_strTyped[0], kept);
        // Three lines of 13 pixels stay visible however many the box holds.
        EXPECT_EQ(answer.GetWindowRect().Height(), 3 * 13);
    });
}


TEST(Paint, ASliderBarRedrawsAloneWithItsThumb)
{
    OnFirstPageOf(100, [](TestMainDlg& dlg) {
        dlg.TrackRangeSlider(1, 160, 190);  // right of the thumb: ten on
        EXPECT_EQ(dlg.m_doc.m_main.nSel, 11);
        EXPECT_EQ(dlg.m_rcRangeThumb.left, 30);  // a button down leaves the thumb
        // Releasing moves the thumb to the new selection: 1270 / 97 rounds down to 13, plus 1 is
        // 14 past 30, so 44.
        dlg.TrackRangeSlider(0, 0, 0);
        EXPECT_EQ(dlg.m_rcRangeThumb.left, 44);  // 127 x 10 / 97 + 1
        // A frame is drawn over the whole bar first, so the checks below show that the redraw
        // replaced it, thumb and bar edge alike.
        dlg.DrawFrameAt(30, 186, 134, 15);       // something over the bar
        dlg.RedrawRangeBar();
        EXPECT_EQ(ShowsBitmap(dlg, IDB_RANGE_THUMB, 44, 186), "");
        CBitmap rangeBar, positionBar;
        ASSERT_TRUE(rangeBar.LoadBitmap(IDB_RANGE_BAR));
        ASSERT_TRUE(positionBar.LoadBitmap(IDB_POSITION_BAR));
        EXPECT_EQ(PanelPixel(dlg, 100, 186), rangeBar.GetPixel(70, 0));  // the bar's own edge again
        // If the bar's own pixel had the frame colour, the check above could not tell the redraw
        // from the frame.
        ASSERT_NE(rangeBar.GetPixel(70, 0), CTQ7Dlg::kDarkFrame);
        // The same for the position bar, framed from 254 and read at x 300, column 46 of its
        // bitmap.
        dlg.DrawFrameAt(254, 186, 331, 15);
        dlg.RedrawPositionBar();
        EXPECT_EQ(PanelPixel(dlg, 300, 186), positionBar.GetPixel(46, 0));
        ASSERT_NE(positionBar.GetPixel(46, 0), CTQ7Dlg::kDarkFrame);
    });
}


TEST(Paint, AJumpFromTheSearchDisplayKeepsTheTypedNumber)
{
    OnFirstPageOf(20, [](TestMainDlg& dlg) {
        ScopedSearchHook search([](SearchRequest& request) {
            request.strSearch = "a1";
            request.bExact = 0;
            return true;
        });
        dlg.Search(true);
        ASSERT_EQ(dlg.m_doc.m_bSearchList, 1);
        CSpinPosEdit& field = dlg.PositionEdit();
        field.SetSel(0, -1);
        // Typing a number leaves the search list and selects that item in the main list, keeping
        // the typed 15 in the field.
        TypeText(field, "15");
        EXPECT_EQ(dlg.m_doc.m_bSearchList, 0);
        EXPECT_EQ(dlg.m_doc.m_set.m_bSelectionMode, 1);
        EXPECT_EQ(dlg.m_doc.m_main.nSel, 15);
        EXPECT_EQ(field.GetWindowText(), "15");
    });
}

}  // namespace
