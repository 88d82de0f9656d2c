/*
 * Checks what the editor window paints and where. Each test builds a deck with DeckBuilder, wraps
 * it in an EditorDeck and an EditorWindow, and runs its checks inside RunWith while the window is
 * up. The checks read the window's own fields (scroll thumb rectangle, top item, side marks, edit
 * rectangles) and test the picture with Shows and DrawnOver, which take a bitmap id and a point or
 * a rectangle. The list rows are 18 pixels high and start at y 62, so row r spans 62 + 18 r to 62
 * + 18 (r + 1).
 */
#include "EditorFixture.h"

#include "platform/Menu.h"
#include "res/Resource.h"

#include <cstdlib>

namespace {

using R = EditRegions;

TEST(EditorPaint, AnEmptyDeckShowsNoRowsTheThumbAtTheTopAndNumberOne)
{
    EditorDeck deck(DeckBuilder().Headings("English", "日本語"));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        KeepPicture(dlg, "empty.png");
        // The client area is 775 by 352 pixels; every coordinate below is measured in it.
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 775, 352}));
        EXPECT_EQ(dlg.m_editNumber.GetWindowText(), "1");
        // With nothing to scroll, the thumb sits at the top of its track, y 76, and is drawn at x
        // 736.
        EXPECT_EQ(dlg.m_rcScrollThumb.top, 76);
        EXPECT_TRUE(Shows(dlg, IDB_THUMB, {736, 76}));
        // The rectangle reaches y 279, just past the twelfth row's bottom at 62 + 18 * 12 = 278.
        EXPECT_FALSE(DrawnOver(dlg, {0, 62, 736, 279}, IDB_EDIT_SKIN));  // no rows, no highlight
        // The caption has no asterisk because nothing has been changed yet.
        EXPECT_EQ(dlg.GetWindowText(), "deck.tq7 - TQ7 [edit]");
    });
}

}  // namespace

namespace {

// Eight items, some with supports and some without, so the rows show both cases; two of them pass
// a 1 as their last argument.
DeckBuilder Vocabulary()
{
    DeckBuilder deck;
    deck.Headings("English", "日本語");
    deck.Item("house", "家", "a building for people to live in", "いえ");
    deck.Item("river", "川", "", "かわ", 1);
    deck.Item("mountain", "山", "Mount Fuji is the highest mountain in Japan", "やま");
    deck.Item("to read", "読む", "", "よむ");
    deck.Item("to write", "書く", "", "かく", 1);
    deck.Item("library", "図書館", "a place where books are lent", "としょかん");
    deck.Item("station", "駅", "", "えき");
    deck.Item("weather", "天気", "", "てんき");
    return deck;
}

TEST(EditorPaint, TheNewItemPositionHasNoHighlight)
{
    EditorDeck deck(Vocabulary());
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Eight items put the current position at 9, the new-item position one past the last item.
        ASSERT_EQ(dlg.m_nCurrent, 9);
        // Each of the 12 rows is checked from x 16 to 40, inset 2 pixels from its top and 2 from
        // its bottom.
        for (int r = 0; r < 12; ++r)
            EXPECT_FALSE(DrawnOver(dlg, {16, 62 + 18 * r + 2, 40, 62 + 18 * r + 16}, IDB_EDIT_SKIN)) << "row " << r;
        Key(dlg, VK_UP);  // item 8: its row lights
        // Item 8 is drawn on row index 7, y 62 + 18 * 7 = 188, and the bitmap is checked over 30
        // by 19 pixels.
        EXPECT_TRUE(Shows(dlg, IDB_ROW_INSERT, {1, 62 + 18 * 7}, 30, 19));
    });
}

TEST(EditorPaint, LongTextsStayWithinTheirColumn)
{
    // Two hundred wide letters are far more than a column can show, so any overflow would paint
    // past the column's end.
    const std::string w200(200, 'W');
    EditorDeck deck(DeckBuilder().Item(w200, w200, "support " + w200, "").Item("日本語" + std::string(100, 'x'), ""));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        KeepPicture(dlg, "long.png");
        // Side A's column starts at x 78; row 0 spans y 62 to 80.
        EXPECT_TRUE(DrawnOver(dlg, {78, 62, 300, 80}, IDB_EDIT_SKIN));
        EXPECT_FALSE(DrawnOver(dlg, {78 + 308, 62, 400, 80}, IDB_EDIT_SKIN));  // side A ends within 307
        // Side B's column starts at x 414 and likewise ends within 308 pixels, before 722.
        EXPECT_FALSE(DrawnOver(dlg, {414 + 308, 62, 736, 80}, IDB_EDIT_SKIN));
    });
}

TEST(EditorPaint, SingleEntryBTakesSideAsPlaces)
{
    EditorDeck deck(Vocabulary());
    EditorWindow dlg(deck);
    // The hook answers the right-click's popup menu with the single-entry command for side B.
    ScopedMenuHook menus(ID_SINGLE_ENTRY_B);
    dlg.RunWith([&] {
        RightClick(dlg, {405, 9});  // side B's mark: "single entry"
        ASSERT_EQ(dlg.m_bSingleEntryB, 1);
        KeepPicture(dlg, "single-b.png");
        // Side B's mark moves to the left edge, where side A's mark stood, and side A's mark
        // rectangle is empty.
        EXPECT_EQ(dlg.m_rcSideBMark, (CRect{64, 2, 79, 17}));
        EXPECT_TRUE(dlg.m_rcSideAMark.IsRectEmpty());
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_B_BLUE, {64, 2}));  // side B's edit has the focus
        EXPECT_FALSE(DrawnOver(dlg, {400, 0, 736, 19}, IDB_EDIT_SKIN));  // nothing where side B was
        EXPECT_EQ(dlg.m_editEntryB.GetWindowRect(), (CRect{110, 42, 715, 55}));
        // Side A's edit gets an empty rectangle, so only side B's edit can take input.
        EXPECT_EQ(dlg.m_editEntryA.GetWindowRect(), CRect{});
        EXPECT_TRUE(Shows(dlg, IDB_PLATE_SINGLE, {96, 22}));
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_editEntryB);
    });
}

TEST(EditorPaint, TwelveItemsFillTheListAndThirteenMoveTheThumb)
{
    const struct {
        int nItems, nTop, nThumbTop;
    } cases[] = {{12, 1, 76}, {13, 2, 250}};  // at the bottom the thumb loses a row
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nItems);
        EditorDeck deck(DeckBuilder().Items(c.nItems));
        EditorWindow dlg(deck);
        dlg.RunWith([&] {
            EXPECT_EQ(dlg.m_nTop, c.nTop);
            EXPECT_EQ(dlg.m_rcScrollThumb.top, c.nThumbTop);
            // The thumb bitmap is checked over 15 by 14 pixels at its top.
            EXPECT_TRUE(Shows(dlg, IDB_THUMB, {736, c.nThumbTop}, 15, 14));
            // Row 11 is drawn in both cases, so the list is full.
            EXPECT_TRUE(DrawnOver(dlg, {78, 62 + 18 * 11, 100, 62 + 18 * 12}, IDB_EDIT_SKIN));  // the last row
            // With 12 items the list is already at the top, so the click leaves it there; with 13
            // it scrolls up one.
            Click(dlg, {743, 68});  // the up arrow
            EXPECT_EQ(dlg.m_nTop, 1);
            EXPECT_EQ(dlg.m_rcScrollThumb.top, 76);
            // The down arrow returns to the same top as before.
            Click(dlg, {743, 270});  // and down
            EXPECT_EQ(dlg.m_nTop, c.nTop);
        });
    }
}

TEST(EditorPaint, DraggingTheThumbScrollsTheList)
{
    // A thousand items make the track stand for far more positions than it has pixels.
    EditorDeck deck(DeckBuilder().Items(1000));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Home puts the list at its first item, so the drag starts with the thumb at the track's
        // top.
        Key(dlg, VK_HOME);
        ASSERT_EQ(dlg.m_rcScrollThumb.top, 76);
        using namespace PlatformTesting;
        // The press at y 80 falls inside the thumb, which spans 76 to 90.
        SendMouse(dlg, Mouse::LeftDown, EditorWindow::Client({743, 80}), MK_LBUTTON);
        EXPECT_EQ(dlg.m_bDragging, 1);
        // The thumb's top can run from 76 to 250, 174 pixels, so moving 87 pixels is halfway and
        // gives top item 495.
        SendMouse(dlg, Mouse::Move, EditorWindow::Client({743, 80 + 87}), MK_LBUTTON);  // half the track
        EXPECT_EQ(dlg.m_nTop, 495);
        EXPECT_TRUE(Shows(dlg, IDB_THUMB_HOVER, {736, 76 + 87}));
        // Releasing ends the drag without moving the list.
        SendMouse(dlg, Mouse::LeftUp, EditorWindow::Client({743, 80 + 87}));
        EXPECT_EQ(dlg.m_bDragging, 0);
        EXPECT_EQ(dlg.m_nTop, 495);
    });
}

TEST(EditorPaint, TourPicture)
{
    EditorDeck deck(Vocabulary());
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Both clicks hit the same point; the first sets the insert position before item 3.
        Click(dlg, Row(2, 1));  // item 3: a new entry before it
        Click(dlg, Row(2, 1));  // again: modify it
        KeepPicture(dlg, "tour.png");
        // After the second click the item is loaded for modifying, so insert mode is off and entry
        // A shows item 3's main text.
        EXPECT_EQ(dlg.m_bInsertMode, 0);
        EXPECT_EQ(dlg.m_editEntryA.GetWindowText(), "mountain");
    });
}

}  // namespace

namespace {

// The rows and the entry layout measure a text by its characters; that must
// never come out narrower than the text as drawn, or a row could overflow.
TEST(EditorPaint, TextsAreNoWiderThanTheirCharacters)
{
    // The texts mix kerning pairs, Japanese characters and punctuation, narrow and wide letters.
    const char* const texts[] = {
        "AVAVAV To Ty Wa LT", "The quick brown fox jumps over the lazy dog.", "日本語のテキスト、句読点。",
        "mixed 日本 text [support]...]", "WWWWWWWW iiiiiiii ....",
    };
    CFont entryFont;
    // CreatePointFont takes tenths of a point, so 100 is a 10-point font.
    entryFont.CreatePointFont(100, "MS ゴシック");
    // Both fonts that lay out texts are checked with the same strings.
    for (const CFont* pFont : {&DialogFont(), static_cast<const CFont*>(&entryFont)}) {
        CharWidthCache widths(FontWidth(*pFont));
        CDC dc;
        dc.SelectObject(pFont);
        for (const char* pText : texts) {
            SCOPED_TRACE(pText);
            EXPECT_GE(widths.Sum(pText), dc.GetTextExtent(pText).cx);
            // The sum may run over the drawn width by at most 2 pixels, so the measure stays close
            // as well as safe.
            EXPECT_LE(widths.Sum(pText), dc.GetTextExtent(pText).cx + 2);
        }
    }
}

}  // namespace
