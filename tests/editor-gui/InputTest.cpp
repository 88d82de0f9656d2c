/*
 * Drives the editor through its mouse, wheel, number field, entry edits and keyboard, then checks
 * the window's fields and the document. m_nCurrent counts from 1, and one past the item count is
 * the new, unsaved entry. ScopedMessageBoxHook and ScopedMenuHook answer message boxes and popup
 * menus with a given ID and record each request. The tests check those records after RunWith
 * returns, once the window has closed.
 */
#include "EditorFixture.h"

#include "platform/FileDialog.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "res/Resource.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace PlatformTesting;
using R = EditRegions;

const std::string kInputting = "Inputting... \u3000\u3000\u3000\u3000\u3000\u3000";

// Builds n numbered lines joined by '\n', so it has n - 1 breaks. For example, ManyLines(3) is
// "1\n2\n3".
std::string ManyLines(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? "\n" : "") + std::to_string(i);
    return s;
}

// One less than the number of lines, so 99 means 100 lines.
int LineBreaks(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Mouse.

TEST(EditorInput, AClickOnCutReleasedElsewhereDoesNothing)
{
    EditorDeck deck(DeckBuilder().Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        Click(dlg, Row(0, 0));  // item 1 is current, as a new entry before it
        ASSERT_EQ(dlg.m_nCurrent, 1);
        // Press and release fall on different buttons, so neither acts, and the pressed state is
        // cleared afterwards.
        Click(dlg, {80, 290}, {140, 290});  // down on CUT, up on COPY
        EXPECT_EQ(deck.Doc().m_nEditCount, 3);
        EXPECT_EQ(dlg.m_bClipboardFull, 0);
        EXPECT_EQ(dlg.m_nPressed, 0);
        // Down and up both on CUT: item 1 leaves the deck and the item clipboard fills.
        Click(dlg, {80, 290});  // a whole click cuts
        EXPECT_EQ(deck.Doc().m_nEditCount, 2);
        EXPECT_EQ(dlg.m_bClipboardFull, 1);
    });
}

TEST(EditorInput, AClickBelowTheLastItemChangesNothing)
{
    EditorDeck deck(DeckBuilder().Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Row 6 lies below the three items, so the current entry stays at the new one, 4, still
        // inserting.
        Click(dlg, Row(6, 1));
        EXPECT_EQ(dlg.m_nCurrent, 4);
        EXPECT_EQ(dlg.m_bInsertMode, 1);
    });
}

TEST(EditorInput, RowClicksToggleBetweenInsertingAndModifying)
{
    EditorDeck deck(DeckBuilder().Items(5));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        Click(dlg, Row(1, 2));  // item 2, side B: a new entry before it
        EXPECT_EQ(dlg.m_nCurrent, 2);
        EXPECT_EQ(dlg.m_bInsertMode, 1);
        Click(dlg, Row(1, 2));  // again: modify it, side B highlighted
        EXPECT_EQ(dlg.m_bInsertMode, 0);
        EXPECT_EQ(dlg.m_nEntryColumn, 2);
        EXPECT_EQ(dlg.m_editEntryB.GetWindowText(), "b2");
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_editEntryB);
        // Only the 30 x 19 strip left of the number is checked, at row 1's top edge, 62 + 18.
        EXPECT_TRUE(Shows(dlg, IDB_ROW_B, {1, 62 + 18}, 30, 19));  // left of the number
        Click(dlg, Row(1, 2));  // and back to a new entry
        EXPECT_EQ(dlg.m_bInsertMode, 1);
        EXPECT_EQ(dlg.m_editEntryB.GetWindowText(), "");
    });
}

TEST(EditorInput, TypedTextRefusesListClicksWithInputting)
{
    EditorDeck deck(DeckBuilder().Items(5));
    EditorWindow dlg(deck);
    // The hook answers IDOK; both the click and the wheel should each raise one box.
    ScopedMessageBoxHook boxes(IDOK);
    dlg.RunWith([&] {
        Type(dlg.m_editEntryA, "half a word");
        Click(dlg, Row(2, 1));
        SendWheel(dlg, 120, EditorWindow::Client(Row(2, 0)));
        EXPECT_EQ(dlg.m_editEntryA.GetWindowText(), "half a word");
        // 6 is the new entry after five items; neither the click nor the wheel moved it.
        EXPECT_EQ(dlg.m_nCurrent, 6);
    });
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].strText, kInputting);
    EXPECT_EQ(boxes.Requests()[0].strCaption, "TQ7 [edit]");
    EXPECT_EQ(boxes.Requests()[1].strText, kInputting);
}

TEST(EditorInput, RowMenuActsOnTheRowsItem)
{
    EditorDeck deck(DeckBuilder().Items(4));
    EditorWindow dlg(deck);
    // The hook picks ID_CUT from the menu. Each menu entry is recorded as its ID followed by its
    // text.
    ScopedMenuHook menus(ID_CUT);
    dlg.RunWith([&] { RightClick(dlg, Row(1, 1)); });
    ASSERT_EQ(menus.Menus().size(), 1u);
    EXPECT_EQ(menus.Menus()[0],
              (std::vector<std::string>{"118 Check a bookmark", "132 cut", "131 copy", "145 paste", "133 delete",
                                        "115 support entry", "106 single entry"}));
    EXPECT_EQ(deck.Doc().m_nEditCount, 3);
    // GetItem counts from 1: with item 2 cut, a3 moves up to 2.
    EXPECT_EQ(deck.Doc().GetItem(2).mainA.Str(), "a3");
}

TEST(EditorInput, WheelScrollsTheListAndMovesTheCurrentItemOverTheNumbers)
{
    EditorDeck deck(DeckBuilder().Items(30));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // 31 entries (30 items plus the new one) in 13 visible rows put the top at 31 - 13 + 1 =
        // 19.
        EXPECT_EQ(dlg.m_nTop, 19);
        // Over side A the wheel scrolls the list up by one row and leaves the current item alone.
        SendWheel(dlg, 120, EditorWindow::Client(Row(3, 1)));
        EXPECT_EQ(dlg.m_nTop, 18);
        // The new entry (31) lies 13 rows below the top: the last row's item.
        SendWheel(dlg, 120, EditorWindow::Client(Row(3, 0)));
        // Over the numbers column the wheel moves the current item instead: up lowers it, down
        // raises it.
        EXPECT_EQ(dlg.m_nCurrent, 29);
        SendWheel(dlg, -120, EditorWindow::Client(Row(3, 0)));
        EXPECT_EQ(dlg.m_nCurrent, 30);
        SendWheel(dlg, 120, EditorWindow::Client(Row(3, 0)));
        EXPECT_EQ(dlg.m_nCurrent, 29);
    });
}

// The number field.

TEST(EditorInput, NumberFieldTakesANumberAndRefusesOneOutOfRange)
{
    EditorDeck deck(DeckBuilder().Items(10));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Each step gives the typed text, the current item expected afterwards and the text the
        // field should then show.
        const struct {
            const char* typed;  // "" clears the field
            int nCurrent;
            const char* shown;
        } steps[] = {{"007", 7, "7"}, {"12", 7, "7"}, {"", 7, ""}};
        dlg.m_editNumber.SetFocus();
        for (const auto& step : steps) {
            SCOPED_TRACE(step.typed);
            // Selecting everything first lets each step replace the field's text instead of adding
            // to it.
            dlg.m_editNumber.SetSel(0, -1);
            if (*step.typed)
                TypeText(dlg.m_editNumber, step.typed);
            else
                PressKey(dlg.m_editNumber, VK_BACK);
            EXPECT_EQ(dlg.m_nCurrent, step.nCurrent);
            EXPECT_EQ(dlg.m_editNumber.GetWindowText(), step.shown);
        }
    });
}

// The entry edits.

TEST(EditorInput, APastedEntryKeepsAHundredLinesAndShowsThreeOverTheBorderedPlate)
{
    EditorDeck deck(DeckBuilder().Items(2));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        dlg.m_editEntryA.SetFocus();
        // 150 lines go in and 100 are kept, the 99 breaks checked below.
        PasteText(dlg.m_editEntryA, ManyLines(150));
        EXPECT_EQ(LineBreaks(dlg.m_editEntryA.GetWindowText()), 99);
        // 39 pixels high: three lines of 13, the rest scrolling inside the edit.
        EXPECT_EQ(dlg.m_editEntryA.GetWindowRect(), (CRect{110, 29, 380, 68}));  // three lines of 13
        EXPECT_TRUE(Shows(dlg, IDB_PLATE_BORDERED, {96, 22}));
        EXPECT_TRUE(Shows(dlg, IDB_PLATE, {432, 22}));
        EXPECT_EQ(dlg.m_editEntryB.GetWindowRect(), (CRect{446, 42, 716, 55}));  // one line
    });
}

TEST(EditorInput, AutomaticSupportEntryThroughRealEnterKeys)
{
    EditorDeck deck(DeckBuilder().Items(2));
    EditorWindow dlg(deck);
    int nMenu = 0;
    // The first menu answers ID_AUTO_SUPPORT_A and every later one ID_AUTO_SUPPORT_B, matching the
    // two mark right-clicks that follow.
    ScopedMenuHook menus([&](const CMenu&, int, int) { return ++nMenu == 1 ? ID_AUTO_SUPPORT_A : ID_AUTO_SUPPORT_B; });
    dlg.RunWith([&] {
        RightClick(dlg, {70, 9});   // side A mark
        RightClick(dlg, {405, 9});  // side B mark
        ASSERT_EQ(deck.Doc().m_set.m_bAutoSupportA, 1);
        ASSERT_EQ(deck.Doc().m_set.m_bAutoSupportB, 1);
        EXPECT_EQ(PixelAt(dlg, {64, 2}), RGB(70, 70, 70));  // both marks framed
        EXPECT_EQ(PixelAt(dlg, {400, 2}), RGB(70, 70, 70));
        Type(dlg.m_editEntryA, "house");
        Key(dlg, VK_RETURN);
        // With auto support on, Enter after the main text moves on to the support text instead of
        // committing.
        EXPECT_EQ(dlg.m_bSupportStep, 1);
        Type(dlg.m_editEntryA, "a building");
        Key(dlg, VK_RETURN);
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_editEntryB);
        Type(dlg.m_editEntryB, "Haus");
        Key(dlg, VK_RETURN);
        Type(dlg.m_editEntryB, "ein Gebäude");
        Key(dlg, VK_RETURN);
        // Only after both sides and their supports are entered does the item join the deck as item
        // 3.
        EXPECT_EQ(deck.Doc().m_nEditCount, 3);
    });
    // Read after RunWith returns; the document belongs to `deck`, which lives beyond the window.
    const ItemView item = deck.Doc().GetItem(3);
    EXPECT_EQ(item.mainA.Str(), "house");
    EXPECT_EQ(item.supportA.Str(), "a building");
    EXPECT_EQ(item.mainB.Str(), "Haus");
    EXPECT_EQ(item.supportB.Str(), "ein Gebäude");
}

// Keys.

TEST(EditorInput, CtrlCCopiesSelectedTextOnceTheEntryIsTypedInto)
{
    EditorDeck deck(DeckBuilder().Items(2));
    EditorWindow dlg(deck);
    // The clipboard is set beforehand, so the check below shows that Ctrl+C replaced it.
    QGuiApplication::clipboard()->setText("before");
    dlg.RunWith([&] {
        Type(dlg.m_editEntryA, "hello");
        dlg.m_editEntryA.SetSel(0, -1);
        Key(dlg, 'C', true);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "hello");
        // Copying typed text goes only to the system clipboard; the item clipboard stays empty.
        EXPECT_EQ(dlg.m_bClipboardFull, 0);
        Key(dlg, VK_RETURN, true);  // Ctrl+Enter drops the typed item
        Click(dlg, Row(0, 0));
        Key(dlg, 'C', true);  // untouched: the item is copied
        EXPECT_EQ(dlg.m_bClipboardFull, 1);
    });
}

TEST(EditorInput, CtrlPPastesTextIntoTheFocusedEdit)
{
    EditorDeck deck(DeckBuilder().Items(2));
    EditorWindow dlg(deck);
    QGuiApplication::clipboard()->setText("pasted");
    dlg.RunWith([&] {
        dlg.m_editEntryB.SetFocus();
        Key(dlg, 'P', true);
        EXPECT_EQ(dlg.m_editEntryB.GetWindowText(), "pasted");
        // The paste counts as a change to the entry, just as typing does.
        EXPECT_EQ(dlg.m_bEntryChanged, 1);
    });
}

TEST(EditorInput, EscAndAltF4AskBeforeUnsavedItemsAreLost)
{
    const struct {
        const char* what;
        unsigned vk;
        bool bAlt;
    } cases[] = {{"Esc", VK_ESCAPE, false}, {"Alt+F4", VK_F4, true}};
    // Each case gets a fresh deck and window, so the second key is not affected by the first
    // case's commit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorDeck deck(DeckBuilder().Items(2));
        EditorWindow dlg(deck);
        // Answering IDCANCEL to the save question keeps the window open, which the body checks.
        ScopedMessageBoxHook boxes(IDCANCEL);
        dlg.RunWith([&] {
            Type(dlg.m_editEntryA, "new");
            Key(dlg, 'I', true);  // commit
            ASSERT_EQ(deck.Doc().m_nEditCount, 3);
            Key(dlg, c.vk, false, false, c.bAlt);
            EXPECT_TRUE(dlg.IsModalRunning());
        });
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].strText, "Do you save changes to deck.tq7?");
        // The question offers yes, no and cancel with an exclamation icon.
        EXPECT_EQ(boxes.Requests()[0].nType, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    }
}

TEST(EditorInput, ListKeysMoveTheNewEntryOnlyWhileItIsUntouched)
{
    EditorDeck deck(DeckBuilder().Items(40));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        Key(dlg, VK_HOME);
        EXPECT_EQ(dlg.m_nCurrent, 1);
        // Page Down moves the top by 12 rows, from 1 to 13, and moves the current item along with
        // it.
        Key(dlg, VK_NEXT);
        EXPECT_EQ(dlg.m_nTop, 13);
        EXPECT_EQ(dlg.m_nCurrent, 13);
        Key(dlg, VK_DOWN);
        EXPECT_EQ(dlg.m_nCurrent, 14);
        // Once the entry holds text, Down goes to the edit and the current item stays at 14.
        Type(dlg.m_editEntryA, "x");
        Key(dlg, VK_DOWN);  // goes to the edit now
        EXPECT_EQ(dlg.m_nCurrent, 14);
        Key(dlg, VK_RETURN, true);
        // After Ctrl+Enter drops the text, End goes to the new entry, 41. The top becomes 41 - 13
        // + 1 = 29, so the new entry is on the last of the 13 rows.
        Key(dlg, VK_END);
        EXPECT_EQ(dlg.m_nCurrent, 41);
        EXPECT_EQ(dlg.m_nTop, 29);
    });
}

}  // namespace
